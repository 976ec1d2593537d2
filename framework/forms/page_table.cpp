#include "framework/forms/page_table.h"

#include <algorithm>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_enum_view.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_integer_view.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/fields/fi_string_view.h"
#include "framework/fields/table_window.h"
#include "framework/forms/message_system.h"
#include "framework/windows/form_prompt.h"
#include "framework/windows/form_text.h"

namespace {

// One view row through its builder, into `window`, for row `row` of its item. The builders move
// only the prompt and unit texts down by the row, so a table row's views are put on its line
// here. An item not made yet has no views: nothing is built, and nothing has failed either.
int BuildView(FORM_WINDOW* page, const PAGE_ROW& r, KIT_WINDOW* window, int row, int build) {
    if (PageRowItem(r) == nullptr) return build;
    const int top = r.top + row;
    const int promptTop = r.top;
    switch (r.kind) {
        case PAGE_ROW_KIND::ENUM:
            return AddEnumRow(page, *r.enumItem, r.requiredLevel, r.left, top, r.helpContext,
                              window, row, r.promptLeft, promptTop, r.text, r.unitLeft, promptTop,
                              r.unitText, build);
        case PAGE_ROW_KIND::BUTT:
            return AddButtRow(page, *r.buttItem, r.requiredLevel, r.left, top, r.helpContext,
                              window, row, r.promptLeft, promptTop, r.text, r.unitLeft, promptTop,
                              r.unitText, build);
        case PAGE_ROW_KIND::STRING:
            return AddStringRow(page, *r.stringItem, r.requiredLevel, r.left, top, r.width,
                                r.helpContext, window, row, r.promptLeft, promptTop, r.text,
                                r.unitLeft, promptTop, r.unitText, build);
        case PAGE_ROW_KIND::INTEGER:
            return AddIntegerRow(page, *r.integerItem, r.requiredLevel, r.left, top, r.width,
                                 r.helpContext, window, row, r.promptLeft, promptTop, r.text,
                                 r.unitLeft, promptTop, r.unitText, build);
        default:
            return build;
    }
}

void AddLabel(FORM_WINDOW* page, const PAGE_ROW& r) {
    if (r.kind == PAGE_ROW_KIND::PROMPT) {
        *page + new FORM_PROMPT(r.left, r.top, r.width, r.text, r.framed);
    } else {
        *page + new FORM_TEXT(r.left, r.top, r.width, r.height, r.text, r.framed);
    }
}

// The table and its columns (the rows after it marked inTable); answers the build flag after
// it. A table that is not complete would leave rows in use without views, which the row
// operations cannot work on: it goes, and the page opens without it.
int BuildTable(FORM_WINDOW* page, const PAGE_ROW& r, std::span<const PAGE_ROW> columns, int build) {
    auto* array = static_cast<FI_ROW_ARRAY*>(PageRowItem(r));
    if (array == nullptr) return build;
    auto* table = new TABLE_WINDOW(array, r.requiredLevel, r.left, r.top, r.width, r.height,
                                   PAGE_NO_HELP, 0, 0, nullptr, 0, 0, nullptr);
    const int rows = std::max(array->RowsInUse(), 1);
    for (int row = 0; row < rows; ++row) {
        for (const PAGE_ROW& column : columns) build = BuildView(page, column, table, row, build);
    }
    if (build != 0) {
        *page + table;
    } else {
        delete table;
    }
    return build;
}

}  // namespace

FI_ITEM* PageRowItem(const PAGE_ROW& row) {
    if (!row.HasItem()) return nullptr;
    switch (row.kind) {
        case PAGE_ROW_KIND::ENUM:
            return *row.enumItem;
        case PAGE_ROW_KIND::BUTT:
            return *row.buttItem;
        case PAGE_ROW_KIND::STRING:
            return *row.stringItem;
        case PAGE_ROW_KIND::INTEGER:
            return *row.integerItem;
        case PAGE_ROW_KIND::TABLE:
            return *row.arrayItem;
        default:
            return nullptr;
    }
}

int BuildPageRows(FORM_WINDOW* page, std::span<const PAGE_ROW> rows) {
    if (page == nullptr) return 0;
    int build = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PAGE_ROW& r = rows[i];
        if (r.kind == PAGE_ROW_KIND::TABLE) {
            std::size_t end = i + 1;
            while (end < rows.size() && rows[end].inTable) ++end;
            build = BuildTable(page, r, rows.subspan(i + 1, end - i - 1), build);
            i = end - 1;
        } else if (r.IsView()) {
            build = BuildView(page, r, page, 0, build);
        } else {
            AddLabel(page, r);
        }
    }
    if (build == 0) ReportOkMessage("%s", PAGE_HEAP_MESSAGE);
    return build;
}

EDIT_PAGE::EDIT_PAGE(const PAGE_LAYOUT& layout)
    : FORM_WINDOW(0, layout.title, FORM_FRAME_FULL_SCREEN, PAGE_LEFT, PAGE_TOP, PAGE_WIDTH,
                  PAGE_HEIGHT),
      layout(layout) {
    built = BuildPageRows(this, layout.rows);
}
