// Edit pages as data: a tool lists each page's objects as constexpr rows, in the order the page
// adds them (which is also the order of Tab and of validation), and BuildPageRows places them on
// a form with the row builders. A row is a field view (with its prompt and unit text), a label
// (FORM_PROMPT or FORM_TEXT), or a table window whose columns are the column rows right after it.
// Rows point at the tool's typed item references, which its field table fills at start-up; the
// page owns every object it is given, and the items outlive every page.
#pragma once

#include <cstdint>
#include <span>

#include "framework/forms/form_window.h"

class FI_BUTT;
class FI_ENUM;
class FI_INTEGER;
class FI_ITEM;
class FI_ROW_ARRAY;
class FI_STRING;

enum class PAGE_ROW_KIND : std::uint8_t { ENUM, BUTT, STRING, INTEGER, PROMPT, TEXT, TABLE };

// The help context and level of labels and tables that the layouts leave out.
inline constexpr std::int16_t PAGE_NO_HELP = 0;
inline constexpr std::int16_t PAGE_NO_LEVEL = 0;

struct PAGE_ROW {
    PAGE_ROW_KIND kind = PAGE_ROW_KIND::PROMPT;
    // The view's item (its kind's reference is set) or the table's array.
    FI_ENUM* const* enumItem = nullptr;
    FI_BUTT* const* buttItem = nullptr;
    FI_STRING* const* stringItem = nullptr;
    FI_INTEGER* const* integerItem = nullptr;
    FI_ROW_ARRAY* const* arrayItem = nullptr;
    // In character cells inside the window that receives the object: the page, or for a column
    // the table, whose row r then stands r lines lower.
    std::int16_t left = 0;
    std::int16_t top = 0;
    // Texts and numbers: the display width; labels and tables: their size.
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t helpContext = PAGE_NO_HELP;
    // The access level at which the cells are selectable (8: never, they only show a value).
    std::int16_t requiredLevel = PAGE_NO_LEVEL;
    // Views: the prompt before them and the unit text after them, on their line (null: none).
    // Labels: their text, lines separated by LF.
    const char* text = nullptr;
    std::int16_t promptLeft = 0;
    const char* unitText = nullptr;
    std::int16_t unitLeft = 0;
    // Labels: framed (in graphics mode only, for prompts).
    bool framed = false;
    // A column of the table row above it.
    bool inTable = false;

    constexpr bool IsView() const {
        return kind == PAGE_ROW_KIND::ENUM || kind == PAGE_ROW_KIND::BUTT ||
               kind == PAGE_ROW_KIND::STRING || kind == PAGE_ROW_KIND::INTEGER;
    }
    constexpr bool HasItem() const {
        switch (kind) {
            case PAGE_ROW_KIND::ENUM:
                return enumItem != nullptr;
            case PAGE_ROW_KIND::BUTT:
                return buttItem != nullptr;
            case PAGE_ROW_KIND::STRING:
                return stringItem != nullptr;
            case PAGE_ROW_KIND::INTEGER:
                return integerItem != nullptr;
            case PAGE_ROW_KIND::TABLE:
                return arrayItem != nullptr;
            default:
                return true;
        }
    }

    // ---- Modifiers the layouts use ----
    constexpr PAGE_ROW Prompt(const char* prompt, int column) const {
        PAGE_ROW row = *this;
        row.text = prompt;
        row.promptLeft = static_cast<std::int16_t>(column);
        return row;
    }
    constexpr PAGE_ROW Unit(const char* unit, int column) const {
        PAGE_ROW row = *this;
        row.unitText = unit;
        row.unitLeft = static_cast<std::int16_t>(column);
        return row;
    }
};

// Every column row is a view that follows a table or another column. Tools check their layouts
// with it in a static_assert. (Whether a row's reference is set cannot be asked at compile
// time in every build; BuildPageRows passes over a row without one.)
constexpr bool PageRowsAreConsistent(std::span<const PAGE_ROW> rows) {
    bool afterTable = false;
    for (const PAGE_ROW& row : rows) {
        if (row.inTable && (!afterTable || !row.IsView())) return false;
        afterTable = row.kind == PAGE_ROW_KIND::TABLE || (afterTable && row.inTable);
    }
    return true;
}

// The item a row shows (the array of a table), null for labels and while the field table has
// not made it.
FI_ITEM* PageRowItem(const PAGE_ROW& row);

// A page: its title and its rows.
struct PAGE_LAYOUT {
    const char* title;
    std::span<const PAGE_ROW> rows;
};

// Where the pages are placed before the full-screen frame replaces it.
inline constexpr int PAGE_LEFT = 7;
inline constexpr int PAGE_TOP = 2;
inline constexpr int PAGE_WIDTH = 70;
inline constexpr int PAGE_HEIGHT = 16;

inline constexpr const char* PAGE_HEAP_MESSAGE = "HeapAllocationError - not all rows could be made";

// Places the rows on the page in order. Each builder is handed the answer of the one before it,
// so once the heap guard has refused, no further view is made; labels are placed all the same.
// A table gets one row of views per row in use of its array, or one empty row when none is in
// use, row by row; a table whose rows were not all made is deleted instead of being added. 1
// when everything was made; else 0, after PAGE_HEAP_MESSAGE was shown.
int BuildPageRows(FORM_WINDOW* page, std::span<const PAGE_ROW> rows);

// A full-screen edit page with "&Print", built from its layout (the layout must outlive it).
// The tools' page classes derive from it and add only their constructor.
class EDIT_PAGE : public FORM_WINDOW {
  public:
    explicit EDIT_PAGE(const PAGE_LAYOUT& layout);

    const PAGE_LAYOUT& layout;
    // BuildPageRows' answer.
    int built = 0;
};

// The makers the layouts' rows are written with, in the order the layouts give the values:
// the item, its column and line, the width (texts and numbers), help context and level.
namespace page_rows {

constexpr PAGE_ROW View(PAGE_ROW_KIND kind, int left, int top, int width, int helpContext,
                        int level) {
    PAGE_ROW row{};
    row.kind = kind;
    row.left = static_cast<std::int16_t>(left);
    row.top = static_cast<std::int16_t>(top);
    row.width = static_cast<std::int16_t>(width);
    row.helpContext = static_cast<std::int16_t>(helpContext);
    row.requiredLevel = static_cast<std::int16_t>(level);
    return row;
}

constexpr PAGE_ROW Enum(FI_ENUM* const* item, int left, int top, int helpContext, int level) {
    PAGE_ROW row = View(PAGE_ROW_KIND::ENUM, left, top, 0, helpContext, level);
    row.enumItem = item;
    return row;
}

constexpr PAGE_ROW Butt(FI_BUTT* const* item, int left, int top, int helpContext, int level) {
    PAGE_ROW row = View(PAGE_ROW_KIND::BUTT, left, top, 0, helpContext, level);
    row.buttItem = item;
    return row;
}

constexpr PAGE_ROW String(FI_STRING* const* item, int left, int top, int width, int helpContext,
                          int level) {
    PAGE_ROW row = View(PAGE_ROW_KIND::STRING, left, top, width, helpContext, level);
    row.stringItem = item;
    return row;
}

constexpr PAGE_ROW Integer(FI_INTEGER* const* item, int left, int top, int width, int helpContext,
                           int level) {
    PAGE_ROW row = View(PAGE_ROW_KIND::INTEGER, left, top, width, helpContext, level);
    row.integerItem = item;
    return row;
}

// Columns of the table above: the view of row 0 on the table's line 0.
constexpr PAGE_ROW Column(PAGE_ROW view) {
    view.inTable = true;
    return view;
}
constexpr PAGE_ROW EnumColumn(FI_ENUM* const* item, int left, int helpContext, int level = 0) {
    return Column(Enum(item, left, 0, helpContext, level));
}
constexpr PAGE_ROW ButtColumn(FI_BUTT* const* item, int left, int helpContext, int level = 0) {
    return Column(Butt(item, left, 0, helpContext, level));
}
constexpr PAGE_ROW StringColumn(FI_STRING* const* item, int left, int width, int helpContext,
                                int level = 0) {
    return Column(String(item, left, 0, width, helpContext, level));
}
constexpr PAGE_ROW IntegerColumn(FI_INTEGER* const* item, int left, int width, int helpContext,
                                 int level = 0) {
    return Column(Integer(item, left, 0, width, helpContext, level));
}

// A one-line prompt.
constexpr PAGE_ROW Prompt(int left, int top, int width, const char* text, bool framed = false) {
    PAGE_ROW row{};
    row.kind = PAGE_ROW_KIND::PROMPT;
    row.left = static_cast<std::int16_t>(left);
    row.top = static_cast<std::int16_t>(top);
    row.width = static_cast<std::int16_t>(width);
    row.text = text;
    row.framed = framed;
    return row;
}

// A framed text of several lines (a table's heading).
constexpr PAGE_ROW Text(int left, int top, int width, int height, const char* text) {
    PAGE_ROW row = Prompt(left, top, width, text, true);
    row.kind = PAGE_ROW_KIND::TEXT;
    row.height = static_cast<std::int16_t>(height);
    return row;
}

// A table window of the array, without column titles; its columns follow.
constexpr PAGE_ROW Table(FI_ROW_ARRAY* const* array, int left, int top, int width, int height,
                         int level = 0) {
    PAGE_ROW row{};
    row.kind = PAGE_ROW_KIND::TABLE;
    row.arrayItem = array;
    row.left = static_cast<std::int16_t>(left);
    row.top = static_cast<std::int16_t>(top);
    row.width = static_cast<std::int16_t>(width);
    row.height = static_cast<std::int16_t>(height);
    row.requiredLevel = static_cast<std::int16_t>(level);
    return row;
}

}  // namespace page_rows
