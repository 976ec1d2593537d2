// The macros of the help language: each names a value of the live configuration (a cell's value,
// a field's default, bounds or entry text, a table's rows, the access level) and gives it as a
// number, a text or nothing. The table holds one row per macro; the fields are the tool's and
// are only read.
#pragma once

#include <cstdint>
#include <string>

class FI_ITEM;
class FI_LIST;

// What a macro argument names.
enum class HELP_ARGUMENTS : std::uint8_t {
    NONE,             // ()
    FIELD,            // (FieldIdentifier)
    FIELD_AND_INDEX,  // (FieldIdentifier, index): a cell, or a row for NUMBER_FIELDS_DISPLAYED
    ARRAY,            // (ArrayIdentifier): a row array
};

struct HELP_RESULT {
    enum class KIND : std::uint8_t { NOTHING, NUMBER, TEXT, BAD_INDEX };
    KIND kind = KIND::NOTHING;
    std::int64_t number = 0;
    std::string text;
};

// The item (null for NONE) and the index (0 unless FIELD_AND_INDEX). An index the item does not
// have gives BAD_INDEX; an item of a kind the macro does not serve gives nothing, and so do the
// focus of a field whose page is not open and the current row of a table no page shows.
using HELP_MACRO_FUNCTION = HELP_RESULT (*)(FI_ITEM* item, std::int64_t index);

struct HELP_MACRO {
    const char* name;
    HELP_ARGUMENTS arguments;
    HELP_MACRO_FUNCTION function;
};

// The macro of that exact name, or null.
const HELP_MACRO* FindHelpMacro(const std::string& name);
// The first item of the list whose identifier is the text, or null.
FI_ITEM* FindHelpField(FI_LIST* fieldList, const std::string& identifier);

// A text result is written with at most this many characters.
inline constexpr std::size_t HELP_TEXT_RESULT_LENGTH = 32;
