/*
 * Looks up help macros by name and computes their values from field items. A caller finds the
 * table row with FindHelpMacro, resolves an identifier to an item with FindHelpField, then calls
 * the row's function with that item and an index. Functions that use the index check it first;
 * kind-specific ones then probe the item's class by dynamic cast, and an item that fits no case
 * yields an empty result. Nothing is cached, so each call reads the item's present state.
 */
#include "framework/help/help_macros.h"

#include <cmath>
#include <string_view>

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/framework_globals.h"

namespace {

using KIND = HELP_RESULT::KIND;

HELP_RESULT Number(std::int64_t number) {
    return {KIND::NUMBER, number, {}};
}

// A null pointer becomes the empty NOTHING result rather than an empty text. The characters are
// copied into the result, so it doesn't depend on the source buffer; a 40-character text keeps its
// first 32.
HELP_RESULT Text(const char* text) {
    if (text == nullptr) return {};
    const std::string_view whole(text);
    return {KIND::TEXT, 0, std::string(whole.substr(0, HELP_TEXT_RESULT_LENGTH))};
}

HELP_RESULT BadIndex() {
    return {KIND::BAD_INDEX, 0, {}};
}

// The cell an index names, or -1 when the item has no such cell.
int CellOf(const FI_ITEM* item, std::int64_t index) {
    // The range is tested on the 64-bit value before narrowing, so a huge index can't wrap into a
    // valid cell. With cellCount 4, indexes 0 to 3 pass and 4 gives -1.
    return index >= 0 && index < item->cellCount ? static_cast<int>(index) : -1;
}

// The rows an item has: a column one per row of its array, any other item one.
int RowCount(const FI_ITEM* item) {
    return item->IsColumn() && item->parentArray != nullptr ? item->parentArray->MaximumRows() : 1;
}

// Gives null when the item is not a T, which lets the functions below try one class after another.
template <typename T>
T* As(FI_ITEM* item) {
    return dynamic_cast<T*>(item);
}

HELP_RESULT GetAccessLevel(FI_ITEM*, std::int64_t) {
    return Number(accessLevel);
}

// The index is checked before the item's kind, so a bad index gives BAD_INDEX even for an item
// that none of the casts match.
HELP_RESULT GetData(FI_ITEM* item, std::int64_t index) {
    const int cell = CellOf(item, index);
    if (cell < 0) return BadIndex();
    if (auto* number = As<FI_INTEGER>(item)) return Number(number->GetScaledValue(cell));
    if (auto* choice = As<FI_CHOICE>(item)) return Number(choice->GetValue(cell));
    if (auto* text = As<FI_STRING>(item)) return Text(text->GetValue(cell));
    return {};
}

HELP_RESULT GetEnumString(FI_ITEM* item, std::int64_t index) {
    const int cell = CellOf(item, index);
    if (cell < 0) return BadIndex();
    if (auto* choice = As<FI_CHOICE>(item)) return Text(choice->GetEnumString(cell));
    return {};
}

// Here the index is a row, not a cell, so it is checked against RowCount: an item that isn't a
// column of an array accepts only row 0.
HELP_RESULT NumberFieldsDisplayed(FI_ITEM* item, std::int64_t row) {
    if (row < 0 || row >= RowCount(item)) return BadIndex();
    return Number(item->GetShownCount(static_cast<int>(row)));
}

HELP_RESULT GetDefaultData(FI_ITEM* item, std::int64_t) {
    if (auto* number = As<FI_INTEGER>(item)) {
        // The fraction is cut off toward zero: 2.7 gives 2 and -2.7 gives -2.
        return Number(static_cast<std::int64_t>(std::trunc(number->GetDefault())));
    }
    // Must stay ahead of the FI_ENUM test: a button has no default to report, whatever the later
    // casts would match.
    if (As<FI_BUTT>(item) != nullptr) return {};
    if (auto* choice = As<FI_ENUM>(item)) return Number(choice->defaultValue);
    // Text copies the characters within this expression, while the string returned by
    // GetDefaultCopy still exists.
    if (auto* text = As<FI_STRING>(item)) return Text(text->GetDefaultCopy().c_str());
    return {};
}

HELP_RESULT GetLowerBound(FI_ITEM* item, std::int64_t) {
    auto* number = As<FI_INTEGER>(item);
    return number != nullptr ? Number(number->GetLowerBound()) : HELP_RESULT{};
}

HELP_RESULT GetUpperBound(FI_ITEM* item, std::int64_t) {
    auto* number = As<FI_INTEGER>(item);
    return number != nullptr ? Number(number->GetUpperBound()) : HELP_RESULT{};
}

HELP_RESULT GetBetweenBound(FI_ITEM* item, std::int64_t) {
    auto* number = As<FI_INTEGER>(item);
    return number != nullptr ? Number(number->GetStep()) : HELP_RESULT{};
}

// The focus is asked of the window that shows the item's first cell: without that view (its
// page is not open) there is no answer.
HELP_RESULT GetCurrentIndexOf(FI_ITEM* item, std::int64_t) {
    if (item->GetView(0) == nullptr) return {};
    return Number(GetCurrentIndex(item));
}

HELP_RESULT NumEnumInList(FI_ITEM* item, std::int64_t) {
    auto* choice = As<FI_CHOICE>(item);
    return choice != nullptr ? Number(choice->entryCount) : HELP_RESULT{};
}

HELP_RESULT NumberFieldsInList(FI_ITEM* item, std::int64_t) {
    return Number(item->cellsPerRow);
}

HELP_RESULT GetCurrentFieldIdentifierOf(FI_ITEM* item, std::int64_t) {
    return Text(GetCurrentFieldIdentifier(item));
}

// Only a table window that shows the array has a current row.
HELP_RESULT GetCurrentRow(FI_ITEM* item, std::int64_t) {
    // The static_cast is unchecked: the caller must pass a row array, as A::ARRAY in the table
    // demands. The same holds for the two functions below.
    if (static_cast<FI_ROW_ARRAY*>(item)->tableWindow == nullptr) return {};
    return Number(item->GetCurrentRow());
}

HELP_RESULT NumberRowsInArray(FI_ITEM* item, std::int64_t) {
    return Number(static_cast<FI_ROW_ARRAY*>(item)->RowsInUse());
}

HELP_RESULT NumberColumnsInArray(FI_ITEM* item, std::int64_t) {
    return Number(static_cast<FI_ROW_ARRAY*>(item)->columnCount);
}

using A = HELP_ARGUMENTS;

// The argument kind tells the caller what to resolve before the call. Apart from GET_ACCESS_LEVEL,
// the functions use the item without a null check, so a wrong kind here would break them.
constexpr HELP_MACRO HELP_MACROS[] = {
    {"GET_ACCESS_LEVEL", A::NONE, GetAccessLevel},
    {"GET_DATA", A::FIELD_AND_INDEX, GetData},
    {"GET_ENUM_STRING", A::FIELD_AND_INDEX, GetEnumString},
    {"NUMBER_FIELDS_DISPLAYED", A::FIELD_AND_INDEX, NumberFieldsDisplayed},
    {"GET_DEFAULT_DATA", A::FIELD, GetDefaultData},
    {"GET_LOWER_BOUND", A::FIELD, GetLowerBound},
    {"GET_UPPER_BOUND", A::FIELD, GetUpperBound},
    {"GET_BETWEEN_BOUND", A::FIELD, GetBetweenBound},
    {"GET_CURRENT_INDEX", A::FIELD, GetCurrentIndexOf},
    {"NUM_ENUM_IN_LIST", A::FIELD, NumEnumInList},
    {"NUMBER_FIELDS_IN_LIST", A::FIELD, NumberFieldsInList},
    {"GET_CURRENT_FIELD_IDENTIFIER", A::FIELD, GetCurrentFieldIdentifierOf},
    {"GET_CURRENT_ROW", A::ARRAY, GetCurrentRow},
    {"NUMBER_ROWS_IN_ARRAY", A::ARRAY, NumberRowsInArray},
    {"NUMBER_COLUMNS_IN_ARRAY", A::ARRAY, NumberColumnsInArray},
};

constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i < std::size(HELP_MACROS); ++i) {
        for (std::size_t j = i + 1; j < std::size(HELP_MACROS); ++j) {
            // Making one side a string_view compares the characters; two plain pointers would
            // compare addresses.
            if (std::string_view(HELP_MACROS[i].name) == HELP_MACROS[j].name) return false;
        }
    }
    return true;
}
// FindHelpMacro returns the first match, so a repeated name would hide the later row; this stops
// the build instead.
static_assert(NamesAreUnique());

}  // namespace

const HELP_MACRO* FindHelpMacro(const std::string& name) {
    for (const HELP_MACRO& macro : HELP_MACROS) {
        if (name == macro.name) return &macro;
    }
    return nullptr;
}

// Walks the list from its start and compares case-sensitively. Items without an identifier are
// skipped, since comparing a string with a null pointer is undefined.
FI_ITEM* FindHelpField(FI_LIST* fieldList, const std::string& identifier) {
    if (fieldList == nullptr) return nullptr;
    for (FI_ITEM* item = fieldList->First(); item != nullptr; item = FI_LIST::Next(item)) {
        if (item->identifier != nullptr && identifier == item->identifier) return item;
    }
    return nullptr;
}
