// The trunked fields with what the fleet rules act on: the rule fixture's desk and Edit menu, and
// table windows that make a row the current row of its array, as a page does while the user
// edits it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "framework/fields/fi_row_array.h"
#include "framework/fields/table_window.h"
#include "tests/tools/trunked/trunked_rule_fixture.h"

class TrunkedFleetRulesTest : public TrunkedRuleTest {
  protected:
    void TearDown() override {
        tables.clear();
        editMenu = nullptr;
        TrunkedRuleTest::TearDown();
    }

    // The row a rule works on: the current row of the array's table window.
    void AtRow(FI_ROW_ARRAY* array, int row) {
        std::unique_ptr<TABLE_WINDOW>& table = tables[array];
        if (!table)
            table = std::make_unique<TABLE_WINDOW>(array, 0, 0, 2, 78, 10, 0, 0, 0, nullptr, 0, 0,
                                                   nullptr);
        array->tableCurrentRow = static_cast<std::uint8_t>(row);
    }

    std::map<FI_ROW_ARRAY*, std::unique_ptr<TABLE_WINDOW>> tables;
};
