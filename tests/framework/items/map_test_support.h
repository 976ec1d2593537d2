// Field items and item texts for the map list tests.
#pragma once

#include <climits>
#include <cstdio>
#include <memory>
#include <string>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"

// Cells shown at start: every cell of the row.
inline std::unique_ptr<FI_INTEGER> MakeInteger(int cells = 1, FI_ROW_ARRAY* parent = nullptr,
                                               const char* identifier = "number") {
    // The full 32-bit range keeps test values clear of any limit. The cell count is passed twice,
    // as the cells there are and as the cells shown, and has to fit in a byte.
    return std::make_unique<FI_INTEGER>(0, nullptr, INT32_MIN, INT32_MAX, 1, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, identifier, parent, 0, 0, 0,
                                        static_cast<std::uint8_t>(cells), 0,
                                        static_cast<std::uint8_t>(cells), 0);
}

// Entries "A" 0, "B" 5, "C" 0x1234, "D" -1 (stored as 0xFFFFFFFF); default "A".
template <class CHOICE>
std::unique_ptr<CHOICE> MakeChoice(int cells = 1, FI_ROW_ARRAY* parent = nullptr) {
    // CHOICE may be any field type with this constructor and an AddEntry of this form.
    auto choice = std::make_unique<CHOICE>(4, 0, 0, 1, nullptr, nullptr, "choice", parent, 0,
                                           static_cast<std::uint8_t>(cells), 0,
                                           static_cast<std::uint8_t>(cells), 0);
    choice->AddEntry(0, "A", 0);
    choice->AddEntry(1, "B", 5);
    choice->AddEntry(2, "C", 0x1234);
    choice->AddEntry(3, "D", -1);
    return choice;
}

inline std::unique_ptr<FI_STRING> MakeString(int maxLength, int cells = 1,
                                             FI_ROW_ARRAY* parent = nullptr,
                                             const char* defaultText = "") {
    // As in MakeInteger, the cells are given twice so that all of them are shown at first.
    // maxLength must fit in a byte.
    return std::make_unique<FI_STRING>(defaultText, nullptr, nullptr, nullptr, nullptr,
                                       static_cast<std::uint8_t>(maxLength), "text", parent, 0, 0,
                                       static_cast<std::uint8_t>(cells), 0,
                                       static_cast<std::uint8_t>(cells), 0);
}

// The item's bytes as upper-case hex pairs separated by blanks; "-" for no item.
inline std::string Hex(const RADIO_ITEM* item) {
    // Keeps a missing item apart from one without bytes, which gives an empty text.
    if (item == nullptr) return "-";
    std::string text;
    for (int i = 0; i < item->GetSize(); ++i) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", item->GetBuffer()[i]);
        if (!text.empty()) text += ' ';
        text += pair;
    }
    return text;
}

// An item made from such a text.
inline RADIO_ITEM* AddHex(ITEM_LIST& items, int number, const std::string& hex) {
    // A text of n pairs has 3n - 1 characters, so adding 1 and dividing by 3 gives n: 8 characters
    // make 3 bytes, and an empty text makes an item of 0 bytes.
    RADIO_ITEM* item = items.AddItem(number, static_cast<int>((hex.size() + 1) / 3));
    // Runs over the item's size. An item already in the list under this number must not be longer
    // than the text, or reading past the text throws.
    for (int i = 0; i < item->GetSize(); ++i) {
        // Pair i starts at character 3 * i, so exactly one blank must stand between pairs.
        // std::stoi throws if a pair does not begin with a hex digit.
        item->SetData(i, static_cast<std::uint8_t>(std::stoi(
                             hex.substr(static_cast<std::size_t>(3 * i), 2), nullptr, 16)));
    }
    return item;
}
