/*
 * Keeps, for each cell of a choice field, a position in the entry table, and translates between
 * position, value and text. Setting by value or text searches the table and stores the position
 * found; reading goes from the stored position back to the entry. The shared class reaches
 * positions through the virtual accessors of the two kinds, which differ in how they report a bad
 * cell. Positions are stored as they are, so a lookup checks them against the table again.
 */
#include "framework/fields/fi_enum.h"

#include <cstring>

#include "framework/fields/fi_enum_view.h"
#include "framework/report_message.h"

namespace {

// EntryAt hands out a reference to this, so it has to exist as long as the program runs.
const FI_ENUM_ENTRY NO_ENTRY{0, ""};

}  // namespace

// The base class is built first, so cellCount is ready when positions gets one slot per cell, each
// on the default position.
FI_CHOICE::FI_CHOICE(std::uint8_t kind, std::uint8_t entryCount, std::uint8_t defaultValue,
                     std::uint8_t defaultPosition, std::uint8_t textWidth,
                     FI_CHECK_CALLBACK checkCallback, FI_NOTIFY_CALLBACK notifyCallback,
                     const char* identifier, FI_ROW_ARRAY* parentArray, std::uint8_t baseFlags,
                     std::uint8_t cellsPerRow, std::uint8_t minShown, std::uint8_t defaultShown,
                     std::uint8_t cellSpacing)
    : FI_CELL_ITEM(kind, identifier, parentArray, baseFlags, cellsPerRow, minShown, defaultShown,
                   cellSpacing),
      entryCount(entryCount),
      entries(entryCount),
      checkCallback(checkCallback),
      notifyCallback(notifyCallback),
      textWidth(textWidth),
      defaultValue(defaultValue),
      defaultPosition(defaultPosition),
      positions(cellCount, defaultPosition) {
    // Gives the default entry its value before any AddEntry; a later AddEntry at that position
    // replaces it. A default position outside the table is skipped here, and EntryAt answers it
    // with NO_ENTRY.
    if (defaultPosition < entryCount) entries[defaultPosition].value = defaultValue;
}

int FI_CHOICE::AddEntry(int position, const char* text, std::int16_t value) {
    if (position < 0 || position >= entryCount) return 0;
    entries[static_cast<std::size_t>(position)] = FI_ENUM_ENTRY{value, text};
    return 1;
}

void FI_CHOICE::StorePosition(int position, int cell) {
    positions[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(position);
}

int FI_CHOICE::TrySetEnumPosition(int position, int cell) {
    if (!IsCell(cell) || position < 0 || position >= entryCount) return 0;
    StorePosition(position, cell);
    return 1;
}

int FI_CHOICE::SetValue(std::int16_t value, int cell) {
    // Without the entryCount test an empty table would fall through to the last line and store
    // position -1.
    if (!IsCell(cell) || entryCount == 0) return 0;
    for (int position = 0; position < entryCount; ++position) {
        // With values 0, 5 and 9, SetValue(5) stores position 1 and returns 1. SetValue(7) stores
        // position 2 and returns 0, and GetValue then gives 9, not 7.
        if (entries[static_cast<std::size_t>(position)].value == value) {
            StorePosition(position, cell);
            return 1;
        }
    }
    StorePosition(entryCount - 1, cell);
    return 0;
}

int FI_CHOICE::FindText(const char* text) const {
    if (text == nullptr) return -1;
    for (int position = 0; position < entryCount; ++position) {
        const char* entry = entries[static_cast<std::size_t>(position)].text;
        // Entries not yet added have a null text, which strcmp cannot take, so they are passed
        // over.
        if (entry != nullptr && std::strcmp(entry, text) == 0) return position;
    }
    return -1;
}

const FI_ENUM_ENTRY& FI_CHOICE::EntryAt(int position) const {
    if (position < 0 || position >= entryCount) return NO_ENTRY;
    return entries[static_cast<std::size_t>(position)];
}

const char* FI_CHOICE::EntryText(int position) const {
    const char* text = EntryAt(position).text;
    return text != nullptr ? text : "";
}

int FI_CHOICE::PositionOf(int cell) const {
    return IsCell(cell) ? positions[static_cast<std::size_t>(cell)] : 0;
}

int FI_CHOICE::SetDefault(int cell) {
    // Goes through the kind's own accessor, so a bad cell gives that kind's message. A default
    // position outside the table leaves the cell as it was and returns 0.
    return SetEnumPosition(defaultPosition, cell);
}

std::int32_t FI_CHOICE::GetValue(int cell) {
    // For a bad cell GetEnumPosition answers 0, so the value of the first entry comes back, not
    // necessarily 0.
    return EntryAt(GetEnumPosition(cell)).value;
}

const char* FI_CHOICE::GetEnumString(int cell) {
    return EntryText(GetEnumPosition(cell));
}

void FI_CHOICE::MoveValue(int from, int to) {
    // Neither index is checked, so both must be valid cells. The source cell keeps its position.
    positions[static_cast<std::size_t>(to)] = positions[static_cast<std::size_t>(from)];
}

// ---- FI_ENUM -----------------------------------------------------------------------------------

int FI_ENUM::GetEnumPosition(int cell) {
    if (!IsCell(cell)) {
        ReportOkMessage("Error! Index %d is invalid in FI_ENUM::GetEnumPosition()", cell);
        return 0;
    }
    return positions[static_cast<std::size_t>(cell)];
}

int FI_ENUM::SetEnumPosition(int position, int cell) {
    if (!IsCell(cell)) {
        ReportOkMessage("Error! Index %d is invalid in FI_ENUM::SetEnumPosition()", cell);
        return 0;
    }
    return TrySetEnumPosition(position, cell);
}

KIT_WINDOW_OBJECT* FI_ENUM::CreateView(int x, int y, int width, int helpContext, int cell) {
    // The entry count itself is the list height here; AddEnumRow instead limits it through
    // EnumListHeight.
    return new FI_ENUM_VIEW(this, x, y, width + 1, entryCount, helpContext, cell);
}

// ---- FI_BUTT -----------------------------------------------------------------------------------

int FI_BUTT::GetEnumPosition(int cell) {
    return PositionOf(cell);
}

int FI_BUTT::SetEnumPosition(int position, int cell) {
    if (!IsCell(cell)) {
        ReportOkMessage("ERROR! Index %d is invalid in FI_BUTT::SetEnumPosition()", cell);
        return 0;
    }
    return TrySetEnumPosition(position, cell);
}

int FI_BUTT::SetValueByStr(const char* text, int cell) {
    if (!IsCell(cell)) {
        ReportOkMessage("ERROR! Index %d is invalid in FI_BUTT::SetValueByStr()", cell);
        return 0;
    }
    const int position = FindText(text);
    if (position < 0) {
        // FindText answers -1 for a null text as well, and %s needs a real string, hence the empty
        // one.
        ReportOkMessage("ERROR! Str %s is invalid in FI_BUTT::SetValueByStr()",
                        text != nullptr ? text : "");
        return 0;
    }
    StorePosition(position, cell);
    return 1;
}

KIT_WINDOW_OBJECT* FI_BUTT::CreateView(int x, int y, int width, int helpContext, int cell) {
    return new FI_BUTT_VIEW(this, x, y, width + 1, helpContext, cell);
}
