/*
 * Keeps the texts of a field's cells in one flat block, cell n starting n x textSize bytes in, and
 * fills, reads, replaces and moves these slots. The constructor, SetDefault and GetDefaultCopy
 * take the default through GetDefault, lending it a zeroed buffer that has to outlive the pointer
 * they get back. GetValue hands out the slot itself, so a caller can change a text without passing
 * SetValue's length check.
 */
#include "framework/fields/fi_string.h"

#include <cstring>

#include "framework/fields/fi_string_view.h"
#include "framework/report_message.h"

namespace {

// What a bad cell reads: an empty text a rule may even write into.
char noText[1];

}  // namespace

FI_STRING::FI_STRING(const char* defaultText, FI_TEXT_PROVIDER defaultProvider,
                     FI_CHECK_CALLBACK checkCallback, FI_NOTIFY_CALLBACK notifyCallback,
                     char* texts, std::uint8_t maxLength, const char* identifier,
                     FI_ROW_ARRAY* parentArray, std::uint8_t stringFlags, std::uint8_t baseFlags,
                     std::uint8_t cellsPerRow, std::uint8_t minShown, std::uint8_t defaultShown,
                     std::uint8_t cellSpacing)
    : FI_CELL_ITEM(FI_KIND_STRING, identifier, parentArray, baseFlags, cellsPerRow, minShown,
                   defaultShown, cellSpacing),
      stringFlags(stringFlags),
      checkCallback(checkCallback),
      notifyCallback(notifyCallback),
      textSize(static_cast<std::int16_t>(maxLength + 1)),
      texts(texts),
      defaultText(defaultText),
      defaultProvider(defaultProvider) {
    if (this->texts == nullptr) {
        // texts points into this vector from here on, so it must not be resized afterwards.
        ownTexts_.assign(static_cast<std::size_t>(cellCount) * textSize, '\0');
        this->texts = ownTexts_.data();
    }
    std::vector<char> buffer(static_cast<std::size_t>(textSize), '\0');
    for (int cell = 0; cell < cellCount; ++cell) {
        std::memset(buffer.data(), 0, buffer.size());
        const char* text = GetDefault(buffer.data());
        char* target = CellText(cell);
        std::memset(target, 0, static_cast<std::size_t>(textSize));
        // At most maxLength bytes go into a zeroed slot of maxLength + 1, so even a cut text keeps
        // its closing NUL.
        if (text != nullptr) std::strncpy(target, text, maxLength);
    }
}

const char* FI_STRING::GetDefault(char* buffer) {
    if ((stringFlags & FI_STRING_PROVIDER) != 0) {
        // Without a provider the buffer comes back as it was lent, which reads as an empty text
        // because the callers zero it.
        return defaultProvider != nullptr ? defaultProvider(buffer) : buffer;
    }
    return defaultText;
}

std::string FI_STRING::GetDefaultCopy() {
    std::vector<char> buffer(static_cast<std::size_t>(textSize), '\0');
    const char* text = GetDefault(buffer.data());
    return text != nullptr ? std::string(text) : std::string();
}

int FI_STRING::SetDefault(int cell) {
    std::vector<char> buffer(static_cast<std::size_t>(textSize), '\0');
    const char* text = GetDefault(buffer.data());
    return SetValue(text != nullptr ? text : "", cell);
}

char* FI_STRING::GetValue(int cell) {
    if (!IsCell(cell)) {
        ReportOkMessage(
            "ERROR! Function FI_STRING::GetValue\nIndex %d out of bounds, index should be no "
            "greater than %d",
            cell, cellCount - 1);
        // A caller may have written into this shared byte, so it is emptied again before each use.
        noText[0] = '\0';
        return noText;
    }
    return CellText(cell);
}

int FI_STRING::SetValue(const char* text, int cell) {
    if (!IsCell(cell)) {
        ReportOkMessage(
            "ERROR! Function FI_STRING::SetValue\nIndex %d out of bounds, index should be no "
            "greater than %d",
            cell, cellCount - 1);
        return 0;
    }
    if (text == nullptr) text = "";
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(MaxLength())) {
        ReportOkMessage(
            "ERROR! Function FI_STRING::SetValue\nString %s should be no longer than %d", text,
            MaxLength());
        return 0;
    }
    char* target = CellText(cell);
    // The text may be the cell's own (a rule passing GetValue back).
    std::memmove(target, text, length);
    // With maxLength 8, "AB" fills bytes 0 and 1 and the other 7 become NUL; a text of 8 still
    // leaves one NUL.
    std::memset(target + length, 0, static_cast<std::size_t>(textSize) - length);
    return 1;
}

// Both cells must be valid: MoveCell checks them before calling, and nothing here does.
void FI_STRING::MoveValue(int from, int to) {
    std::memmove(CellText(to), CellText(from), static_cast<std::size_t>(textSize));
}

KIT_WINDOW_OBJECT* FI_STRING::CreateView(int x, int y, int width, int helpContext, int cell) {
    return new FI_STRING_VIEW(this, x, y, width + 1, helpContext, cell);
}
