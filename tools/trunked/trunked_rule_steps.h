// Small steps the trunked unit rules share: the reasons on which a rule validates, refusing an
// edit with its message, a note that lets it stand, a choice read by its text, texts put in
// capitals in place, and the rows of a table that hold a number. Plain helpers over the field
// items; they own nothing.
#pragma once

#include <cstdint>
#include <cstring>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "platform/kit/kit_codes.h"

// The focus left the cell, Enter or a press, or a validation pass.
inline bool IsValidatingReason(std::int16_t reason) {
    return reason == SYS_NON_CURRENT || reason == EVT_SELECT || reason == CMD_VALIDATE;
}

// Posts the message on the field and answers -1: the edit is refused and the old value comes
// back.
inline std::int16_t Refuse(FI_ITEM* item, const char* message) {
    PostFieldMessage(item, message, nullptr);
    return -1;
}

// A note or a warning: the edit stands.
inline void Tell(FI_ITEM* item, const char* message) {
    PostFieldMessage(item, message, nullptr);
}

// The choice of the cell shows this text (the rules compare choices by their texts).
inline bool Shows(FI_CHOICE* item, const char* text, int cell = 0) {
    return item != nullptr && std::strcmp(item->GetEnumString(cell), text) == 0;
}

// "a" to "z" in capitals, in the field's own storage.
inline void ToCapitalsInPlace(char* text) {
    for (; text != nullptr && *text != '\0'; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

// ---- Rows of a row array ------------------------------------------------------------------------
// The rows in use of an array (0 before it is made), never more than it holds.
inline int RowsOf(const FI_ROW_ARRAY* array) {
    if (array == nullptr) return 0;
    return array->RowsInUse() < array->MaximumRows() ? array->RowsInUse() : array->MaximumRows();
}

// The row a rule of the array works on: the current row of its table window.
inline int CurrentRowOf(const FI_ROW_ARRAY* array) {
    return array != nullptr ? array->GetCurrentRow() : 0;
}

// The rows in use other than `except` whose cell of the column holds the value.
inline int OtherRowsHolding(const FI_ROW_ARRAY* array, FI_INTEGER* column, std::int32_t value,
                            int except) {
    int count = 0;
    for (int row = 0; column != nullptr && row < RowsOf(array); ++row)
        if (row != except && column->GetStoredValue(row) == value) ++count;
    return count;
}

// The lowest number of first .. last that no row in use but `skipped` holds; -1 when all are
// taken. The row just opened is skipped: it still holds the value of the row it was moved from.
inline std::int32_t LowestFreeNumber(const FI_ROW_ARRAY* array, FI_INTEGER* column,
                                     std::int32_t first, std::int32_t last, int skipped) {
    for (std::int32_t number = first; number <= last; ++number)
        if (OtherRowsHolding(array, column, number, skipped) == 0) return number;
    return -1;
}

// A row a decoder fills: every column shows it again, as a row the table window inserts does.
inline void UseDecodedRow(FI_ROW_ARRAY* array, int row) {
    for (FI_ITEM* column : array->columns)
        if (column != nullptr) column->SetShownCount(column->defaultShown, row);
}
