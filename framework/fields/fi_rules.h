// The small steps every tool's field rules share: the notify reasons a rule validates on,
// refusing an edit or noting it with a message, a choice read by its text, a field's text turned
// to upper case in its own storage, and the rows of a table a rule looks at. Plain functions over
// the field items and texts; they own nothing.
#pragma once

#include <cstdint>
#include <cstring>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "platform/kit/kit_codes.h"

// The reasons on which a rule validates its field: the focus left it, Enter or a press, a
// validation pass. Entering a field (SYS_CURRENT) is not among them.
inline bool IsValidatingReason(std::int16_t reason) {
    return reason == SYS_NON_CURRENT || reason == EVT_SELECT || reason == CMD_VALIDATE;
}

// Posts the message on the field and answers -1, so that the old value comes back.
inline std::int16_t RefuseEdit(FI_ITEM* item, const char* message) {
    PostFieldMessage(item, message, nullptr);
    return -1;
}

// A note or a warning: the message is posted and the edit stands.
inline void Tell(FI_ITEM* item, const char* message) {
    PostFieldMessage(item, message, nullptr);
}

// The choice of the cell shows this text (the rules compare choices by their texts).
inline bool Shows(FI_CHOICE* item, const char* text, int cell = 0) {
    return item != nullptr && std::strcmp(item->GetEnumString(cell), text) == 0;
}

// Text rules check the text as the radio holds it: in capitals, changed in the field itself.
// Only "a" to "z" change, whatever the locale, as the radio knows no other letters.
inline void UpperCaseInPlace(char* text) {
    for (; text != nullptr && *text != '\0'; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

// Cell 0's text turned to upper case in its own storage, and that text.
inline char* UpperCaseField(FI_STRING* field) {
    char* text = field->GetValue(0);
    UpperCaseInPlace(text);
    return text;
}

// ---- Rows of a row array ------------------------------------------------------------------------
// The rows in use of an array (0 before it is made), never more than it holds.
inline int RowsOf(const FI_ROW_ARRAY* array) {
    if (array == nullptr) return 0;
    return array->RowsInUse() < array->MaximumRows() ? array->RowsInUse() : array->MaximumRows();
}

// The row a rule of the array works on: the current row of its table window (0 while the page
// is not open).
inline int CurrentRowOf(const FI_ROW_ARRAY* array) {
    return array != nullptr ? array->GetCurrentRow() : 0;
}

// The row of a column's cell being edited (the cell its view last took part in an edit with).
inline int EditedRow(const FI_ITEM* column) {
    return column != nullptr ? column->RowOf(column->currentCell) : 0;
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

// ---- Frequencies (Hz) ---------------------------------------------------------------------------
// Outside lower .. upper (the edges themselves inside) by no more than the margin: the radio
// takes it, but the user is told. In 64 bits, so that no edge and margin can overflow.
inline bool IsJustOutsideBand(std::int64_t frequency, std::int64_t lower, std::int64_t upper,
                              std::int64_t margin) {
    const std::int64_t below = lower - frequency;
    const std::int64_t above = frequency - upper;
    return (below > 0 && below <= margin) || (above > 0 && above <= margin);
}
