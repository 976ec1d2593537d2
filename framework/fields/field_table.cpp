/*
 * Turns a table of FIELD_ROW data into field items on the heap and hands them to the field list.
 * BuildFieldItems first nulls the tool's references, then takes the rows in table order: MakeItem
 * picks a maker by kind, a column is linked to its array, and the item is appended. Each maker
 * stores its item through the row's typed reference; a column's parent and FindFieldItem are read
 * back from there, so an array's row has to come before its columns.
 */
#include "framework/fields/field_table.h"

#include <cstring>

#include "framework/framework_globals.h"
#include "platform/kit/kit_element.h"

namespace {

// Both choice kinds take the same arguments, the default going in twice: as stored value and as
// position. With entries storing 3, 5 and 9 and a default of 5, the position is 1.
FI_ITEM* MakeChoice(const FIELD_ROW& row, FI_ROW_ARRAY* parent) {
    const int position = DefaultPosition(row);
    // Only the low byte reaches the item, so a default has to lie in 0 to 255 to arrive unchanged.
    const auto defaultValue = static_cast<std::uint8_t>(row.defaultValue);
    FI_CHOICE* choice;
    if (row.kind == FI_KIND_ENUM) {
        auto* item =
            new FI_ENUM(row.entryCount, defaultValue, static_cast<std::uint8_t>(position),
                        row.textWidth, row.check.function, row.notify.function, row.identifier,
                        parent, 0, row.cellsPerRow, row.minShown, row.defaultShown, 0);
        *row.enumItem = item;
        choice = item;
    } else {
        auto* item =
            new FI_BUTT(row.entryCount, defaultValue, static_cast<std::uint8_t>(position),
                        row.textWidth, row.check.function, row.notify.function, row.identifier,
                        parent, 0, row.cellsPerRow, row.minShown, row.defaultShown, 0);
        *row.buttItem = item;
        choice = item;
    }
    // Entries are numbered as in the table, so the position given to the constructor means the
    // same entry here.
    for (int entry = 0; entry < row.entryCount; ++entry)
        choice->AddEntry(entry, row.entries[entry].text, row.entries[entry].value);
    return choice;
}

// A provider is recognised by its name, not its function: a row that names one whose function is
// still null is marked FI_STRING_PROVIDER all the same.
FI_ITEM* MakeString(const FIELD_ROW& row, FI_ROW_ARRAY* parent) {
    const FIELD_TEXT& text = row.defaultText;
    auto* item = new FI_STRING(text.text, text.function, row.check.function, row.notify.function,
                               nullptr, row.maxLength, row.identifier, parent,
                               text.IsProvided() ? FI_STRING_PROVIDER : 0, 0, row.cellsPerRow,
                               row.minShown, row.defaultShown, 0);
    *row.stringItem = item;
    return item;
}

FI_ITEM* MakeInteger(const FIELD_ROW& row, FI_ROW_ARRAY* parent) {
    // One bit per value that comes from a provider. A row with provided bounds but a constant
    // default and step gets FI_PROVIDES_LOWER and FI_PROVIDES_UPPER; the constants passed for
    // those two are then 0.
    std::uint8_t mask = 0;
    if (row.defaultNumber.IsProvided()) mask |= FI_PROVIDES_DEFAULT;
    if (row.lower.IsProvided()) mask |= FI_PROVIDES_LOWER;
    if (row.upper.IsProvided()) mask |= FI_PROVIDES_UPPER;
    if (row.step.IsProvided()) mask |= FI_PROVIDES_STEP;
    auto* item = new FI_INTEGER(
        row.defaultNumber.constant, row.defaultNumber.function, row.lower.constant,
        row.upper.constant, row.step.constant, row.lower.function, row.upper.function,
        row.step.function, row.notify.function, nullptr, row.identifier, parent, mask,
        row.unitFlags, row.decimals, row.cellsPerRow, row.minShown, row.defaultShown, 0);
    *row.integerItem = item;
    return item;
}

FI_ITEM* MakeArray(const FIELD_ROW& row) {
    auto* item = new FI_ROW_ARRAY(row.identifier, 0, row.columnCount, row.maximumRows,
                                  row.leastRows, row.rowsAtStart, 0);
    *row.arrayItem = item;
    return item;
}

// A provider that runs while the items are made finds the ones not made yet as null, never as
// those of an earlier build the field list has deleted.
void ForgetItems(std::span<const FIELD_ROW> table) {
    // The rows themselves stay constant; what is cleared is the tool's own pointer behind each
    // reference that is set.
    for (const FIELD_ROW& row : table) {
        if (row.enumItem != nullptr) *row.enumItem = nullptr;
        if (row.buttItem != nullptr) *row.buttItem = nullptr;
        if (row.stringItem != nullptr) *row.stringItem = nullptr;
        if (row.integerItem != nullptr) *row.integerItem = nullptr;
        if (row.arrayItem != nullptr) *row.arrayItem = nullptr;
    }
}

// The array reference is the fallback and is followed untested, so a row has to carry one of the
// five.
FI_ITEM* ItemOf(const FIELD_ROW& row) {
    if (row.enumItem != nullptr) return *row.enumItem;
    if (row.buttItem != nullptr) return *row.buttItem;
    if (row.stringItem != nullptr) return *row.stringItem;
    if (row.integerItem != nullptr) return *row.integerItem;
    return *row.arrayItem;
}

FI_ITEM* MakeItem(const FIELD_ROW& row, FI_ROW_ARRAY* parent) {
    switch (row.kind) {
        case FI_KIND_ENUM:
        case FI_KIND_BUTT:
            return MakeChoice(row, parent);
        case FI_KIND_STRING:
            return MakeString(row, parent);
        case FI_KIND_INTEGER:
            return MakeInteger(row, parent);
        default:
            return MakeArray(row);
    }
}

}  // namespace

void BuildFieldItems(std::span<const FIELD_ROW> table, FI_LIST* list) {
    ForgetItems(table);
    // The earlier value is put back at the end, not 0, so a caller that had already set the flag
    // keeps it.
    const std::int16_t outer = resettingFields;
    resettingFields = 1;
    int column = 0;
    for (const FIELD_ROW& row : table) {
        // Read only at the column's turn: ForgetItems left it null, and the array's own row has
        // filled it since.
        FI_ROW_ARRAY* parent = row.parent != nullptr ? *row.parent : nullptr;
        FI_ITEM* item = MakeItem(row, parent);
        // Column numbers restart at each array: two columns get 0 and 1, and the next array's
        // first column gets 0 again.
        if (row.kind == FI_KIND_ARRAY) column = 0;
        if (parent != nullptr) parent->columns[static_cast<std::size_t>(column++)] = item;
        KitListAdd(*list, item);
    }
    resettingFields = outer;
}

// The first row with exactly this ID wins. Before its item is made, a known ID gives null too.
FI_ITEM* FindFieldItem(std::span<const FIELD_ROW> table, const char* identifier) {
    for (const FIELD_ROW& row : table)
        if (std::strcmp(row.identifier, identifier) == 0) return ItemOf(row);
    return nullptr;
}
