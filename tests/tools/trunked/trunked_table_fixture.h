// The trunked rules of the unit pages with the table windows their arrays show in: a row becomes
// the current row of its array as the user's edit makes it, and cells get views where a test
// looks at their greying. The windows go before the fields.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "framework/fields/fi_enum_view.h"
#include "framework/fields/fi_integer_view.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string_view.h"
#include "framework/fields/table_window.h"
#include "tests/fakes/framework/field_page.h"
#include "tests/tools/trunked/trunked_rule_fixture.h"

class TrunkedTableTest : public TrunkedRuleTest {
  protected:
    void TearDown() override {
        tables.clear();
        page.Destroy();
        TrunkedRuleTest::TearDown();
    }

    TABLE_WINDOW* TableOf(FI_ROW_ARRAY* array) {
        std::unique_ptr<TABLE_WINDOW>& table = tables[array];
        if (!table)
            table = std::make_unique<TABLE_WINDOW>(array, 0, 0, 2, 78, 10, 0, 0, 0, nullptr, 0, 0,
                                                   nullptr);
        return table.get();
    }

    // The row a rule works on: the current row of the array's table window.
    void AtRow(FI_ROW_ARRAY* array, int row) {
        TableOf(array);
        array->tableCurrentRow = static_cast<std::uint8_t>(row);
    }

    // Views of the column's first `rows` rows in its table window, of a single item on the page.
    void ShowRows(FI_STRING* column, int rows) {
        for (int row = 0; row < rows; ++row)
            AddStringRow(&page, column, 0, 0, row, 8, 0, TableOf(column->parentArray), row, 0, 0,
                         nullptr, 0, 0, nullptr, 1);
    }
    void Show(FI_ENUM* item) {
        AddEnumRow(&page, item, 0, 0, line++, 0, &page, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    }
    void Show(FI_STRING* item) {
        AddStringRow(&page, item, 0, 0, line++, 16, 0, &page, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    }
    void Show(FI_INTEGER* item) {
        AddIntegerRow(&page, item, 0, 0, line++, 4, 0, &page, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    }

    // The cell's view is greyed (a rule's GreyCell).
    static bool CellGreyed(FI_ITEM* item, int cell) {
        KIT_WINDOW_OBJECT* view = item->GetView(cell);
        EXPECT_NE(view, nullptr) << item->identifier << " " << cell;
        return view != nullptr && (view->objectFlags & OF_NON_SELECTABLE) != 0;
    }

    FIELD_PAGE page;
    int line = 0;
    std::map<FI_ROW_ARRAY*, std::unique_ptr<TABLE_WINDOW>> tables;
};
