// Text fields: FI_STRING holds one text per cell (names, identities, digit sequences) in the
// tool's own storage, cellCount texts of textSize bytes each. Its default is a constant text or
// comes from a provider at every use. The tool owns the storage and the default text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/fields/fi_view.h"

// stringFlags: the default comes from a FI_TEXT_PROVIDER.
inline constexpr std::uint8_t FI_STRING_PROVIDER = 8;

class FI_STRING : public FI_CELL_ITEM {
  public:
    // Every cell gets the default, cut to maxLength characters without a message. `texts` must
    // hold cellCount x (maxLength + 1) bytes; null gives the item storage of its own.
    FI_STRING(const char* defaultText, FI_TEXT_PROVIDER defaultProvider,
              FI_CHECK_CALLBACK checkCallback, FI_NOTIFY_CALLBACK notifyCallback, char* texts,
              std::uint8_t maxLength, const char* identifier, FI_ROW_ARRAY* parentArray = nullptr,
              std::uint8_t stringFlags = 0, std::uint8_t baseFlags = 0,
              std::uint8_t cellsPerRow = 1, std::uint8_t minShown = 1,
              std::uint8_t defaultShown = 1, std::uint8_t cellSpacing = 0);

    // FI_STRING::SetValue of the default (a default too long reports as SetValue does).
    int SetDefault(int cell) override;
    KIT_WINDOW_OBJECT* CreateView(int x, int y, int width, int helpContext, int cell) override;

    // The cell's text in the storage (the rules may change it in place). A bad cell: "ERROR!
    // Function FI_STRING::GetValue\nIndex %d out of bounds, index should be no greater than %d"
    // and an empty text.
    char* GetValue(int cell);
    // 1 when copied (the rest of the cell's bytes become NUL). A bad cell, or a text longer than
    // maxLength, reports and answers 0; the cell keeps its text.
    int SetValue(const char* text, int cell);
    // The provider's answer (it may fill the buffer of textSize bytes) or the default text.
    const char* GetDefault(char* buffer);
    // The default as a text of its own.
    std::string GetDefaultCopy();

    int MaxLength() const { return textSize - 1; }

    std::uint8_t stringFlags;
    FI_CHECK_CALLBACK checkCallback;
    FI_NOTIFY_CALLBACK notifyCallback;
    // maxLength + 1: the bytes one cell takes in the storage.
    std::int16_t textSize;
    char* texts;
    const char* defaultText;
    FI_TEXT_PROVIDER defaultProvider;

  protected:
    void MoveValue(int from, int to) override;

  private:
    char* CellText(int cell) { return texts + static_cast<std::ptrdiff_t>(cell) * textSize; }
    std::vector<char> ownTexts_;
};
