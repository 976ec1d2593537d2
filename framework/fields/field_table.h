// Field tables as data: each tool lists its field items, in creation order, as constexpr rows
// (kind, string ID, defaults, bounds, choices, callbacks) and BuildFieldItems makes the items
// from them once at start-up. The field list owns the items it is given; a row only points at
// the tool's typed reference, which BuildFieldItems fills in.
#pragma once

#include <cstdint>
#include <span>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"

// A callback or provider is named in its row; its function is null until the rule is built, and a
// null callback is no callback (a null provider reads 0, a null text provider the empty text).

struct FIELD_CHECK {
    const char* name = nullptr;
    FI_CHECK_CALLBACK function = nullptr;
};

struct FIELD_NOTIFY {
    const char* name = nullptr;
    FI_NOTIFY_CALLBACK function = nullptr;
};

// A scaled constant, or a named value provider.
struct FIELD_VALUE {
    constexpr FIELD_VALUE(std::int32_t value = 0) : constant(value) {}
    constexpr FIELD_VALUE(const char* name, FI_VALUE_PROVIDER provider)
        : provider(name), function(provider) {}
    constexpr bool IsProvided() const { return provider != nullptr; }

    std::int32_t constant = 0;
    const char* provider = nullptr;
    FI_VALUE_PROVIDER function = nullptr;
};

// A default text, or a named text provider.
struct FIELD_TEXT {
    constexpr FIELD_TEXT(const char* value) : text(value) {}
    constexpr FIELD_TEXT(const char* name, FI_TEXT_PROVIDER provider)
        : provider(name), function(provider) {}
    constexpr bool IsProvided() const { return provider != nullptr; }

    const char* text = nullptr;
    const char* provider = nullptr;
    FI_TEXT_PROVIDER function = nullptr;
};

// One choice: the stored value and the text shown.
struct FIELD_ENTRY {
    std::int16_t value;
    const char* text;
};

struct FIELD_ROW {
    std::uint16_t
        kind;  // FI_KIND_ENUM, FI_KIND_BUTT, FI_KIND_STRING, FI_KIND_INTEGER, FI_KIND_ARRAY
    const char* identifier;
    // Where the tool keeps the item; the one of its kind is set.
    FI_ENUM** enumItem = nullptr;
    FI_BUTT** buttItem = nullptr;
    FI_STRING** stringItem = nullptr;
    FI_INTEGER** integerItem = nullptr;
    FI_ROW_ARRAY** arrayItem = nullptr;
    // A column names its array, which comes before it; the columns follow their array in column
    // order.
    FI_ROW_ARRAY** parent = nullptr;
    std::uint8_t cellsPerRow = 1;
    std::uint8_t minShown = 1;
    std::uint8_t defaultShown = 1;
    // FI_ENUM, FI_BUTT: entries in entry order; the default as its stored value.
    const FIELD_ENTRY* entries = nullptr;
    std::uint8_t entryCount = 0;
    std::int16_t defaultValue = 0;
    std::uint8_t textWidth = 0;
    // FI_STRING.
    FIELD_TEXT defaultText = "";
    std::uint8_t maxLength = 0;
    // FI_INTEGER: scaled values.
    FIELD_VALUE defaultNumber;
    FIELD_VALUE lower;
    FIELD_VALUE upper;
    FIELD_VALUE step;
    std::uint8_t unitFlags = 0;
    std::uint8_t decimals = 0;
    // FI_ROW_ARRAY.
    std::uint8_t columnCount = 0;
    std::uint8_t maximumRows = 0;
    std::uint8_t leastRows = 0;
    std::uint8_t rowsAtStart = 0;
    FIELD_CHECK check;
    FIELD_NOTIFY notify;

    // ---- Modifiers the table rows use ----
    constexpr FIELD_ROW In(FI_ROW_ARRAY** array) const {
        FIELD_ROW row = *this;
        row.parent = array;
        return row;
    }
    constexpr FIELD_ROW Checked(const char* name, FI_CHECK_CALLBACK function = nullptr) const {
        FIELD_ROW row = *this;
        row.check = {name, function};
        return row;
    }
    constexpr FIELD_ROW Notified(const char* name, FI_NOTIFY_CALLBACK function = nullptr) const {
        FIELD_ROW row = *this;
        row.notify = {name, function};
        return row;
    }
    constexpr FIELD_ROW Unit(std::uint8_t flags, std::uint8_t places) const {
        FIELD_ROW row = *this;
        row.unitFlags = flags;
        row.decimals = places;
        return row;
    }
    constexpr FIELD_ROW Cells(std::uint8_t perRow, std::uint8_t least, std::uint8_t shown) const {
        FIELD_ROW row = *this;
        row.cellsPerRow = perRow;
        row.minShown = least;
        row.defaultShown = shown;
        return row;
    }
};

// The position of the default among a row's entries; entryCount when no entry stores it.
constexpr int DefaultPosition(const FIELD_ROW& row) {
    for (int position = 0; position < row.entryCount; ++position)
        if (row.entries[position].value == row.defaultValue) return position;
    return row.entryCount;
}

// Every choice default is one of its entries, and every column follows its array (in the
// array's column count). Tools check their tables with it in a static_assert.
constexpr bool FieldTableIsConsistent(std::span<const FIELD_ROW> table) {
    FI_ROW_ARRAY** array = nullptr;
    int columnsLeft = 0;
    for (const FIELD_ROW& row : table) {
        if ((row.kind == FI_KIND_ENUM || row.kind == FI_KIND_BUTT) &&
            DefaultPosition(row) >= row.entryCount)
            return false;
        if (row.kind == FI_KIND_ARRAY) {
            if (columnsLeft != 0) return false;
            array = row.arrayItem;
            columnsLeft = row.columnCount;
        } else if (row.parent != nullptr) {
            if (row.parent != array || columnsLeft == 0) return false;
            --columnsLeft;
        } else if (columnsLeft != 0) {
            return false;
        }
    }
    return columnsLeft == 0;
}

// Makes every item of the table, in order, sets its typed reference and appends it to the
// list; a column is entered in its array's column table before it is appended. Every reference
// is null until its item is made, and resettingFields is set meanwhile (the defaults taken are
// those of a new configuration).
void BuildFieldItems(std::span<const FIELD_ROW> table, FI_LIST* list);
// The item a row of the table made, by string ID; null for an ID the table does not have.
FI_ITEM* FindFieldItem(std::span<const FIELD_ROW> table, const char* identifier);

// The makers the tables' rows are written with.
namespace field_rows {

template <std::size_t N>
constexpr FIELD_ROW Enum(const char* identifier, FI_ENUM** item, const FIELD_ENTRY (&entries)[N],
                         std::int16_t defaultValue, std::uint8_t textWidth) {
    FIELD_ROW row{};
    row.kind = FI_KIND_ENUM;
    row.identifier = identifier;
    row.enumItem = item;
    row.entries = entries;
    row.entryCount = static_cast<std::uint8_t>(N);
    row.defaultValue = defaultValue;
    row.textWidth = textWidth;
    return row;
}

template <std::size_t N>
constexpr FIELD_ROW Butt(const char* identifier, FI_BUTT** item, const FIELD_ENTRY (&entries)[N],
                         std::int16_t defaultValue, std::uint8_t textWidth) {
    FIELD_ROW row{};
    row.kind = FI_KIND_BUTT;
    row.identifier = identifier;
    row.buttItem = item;
    row.entries = entries;
    row.entryCount = static_cast<std::uint8_t>(N);
    row.defaultValue = defaultValue;
    row.textWidth = textWidth;
    return row;
}

constexpr FIELD_ROW String(const char* identifier, FI_STRING** item, FIELD_TEXT defaultText,
                           std::uint8_t maxLength) {
    FIELD_ROW row{};
    row.kind = FI_KIND_STRING;
    row.identifier = identifier;
    row.stringItem = item;
    row.defaultText = defaultText;
    row.maxLength = maxLength;
    return row;
}

constexpr FIELD_ROW Integer(const char* identifier, FI_INTEGER** item, FIELD_VALUE defaultNumber,
                            FIELD_VALUE lower, FIELD_VALUE upper, FIELD_VALUE step) {
    FIELD_ROW row{};
    row.kind = FI_KIND_INTEGER;
    row.identifier = identifier;
    row.integerItem = item;
    row.defaultNumber = defaultNumber;
    row.lower = lower;
    row.upper = upper;
    row.step = step;
    return row;
}

constexpr FIELD_ROW Array(const char* identifier, FI_ROW_ARRAY** item, std::uint8_t columnCount,
                          std::uint8_t maximumRows, std::uint8_t leastRows,
                          std::uint8_t rowsAtStart) {
    FIELD_ROW row{};
    row.kind = FI_KIND_ARRAY;
    row.identifier = identifier;
    row.arrayItem = item;
    row.columnCount = columnCount;
    row.maximumRows = maximumRows;
    row.leastRows = leastRows;
    row.rowsAtStart = rowsAtStart;
    return row;
}

constexpr FIELD_VALUE Provided(const char* name, FI_VALUE_PROVIDER function = nullptr) {
    return {name, function};
}
constexpr FIELD_TEXT ProvidedText(const char* name, FI_TEXT_PROVIDER function = nullptr) {
    return {name, function};
}

}  // namespace field_rows
