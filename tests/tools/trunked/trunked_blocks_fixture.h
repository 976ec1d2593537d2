// The trunked rules with the table windows the network pages open: a row becomes the current row
// of its array as the user's edit makes it. Blocks are set up by their values, for the rules and
// the codecs alike.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/table_window.h"
#include "tests/tools/trunked/trunked_rule_fixture.h"
#include "tools/trunked/trunked_field_table.h"

// One block: channels start .. stop from rx (and tx), spacing apart; all in Hz.
struct BLOCK {
    std::int32_t start;
    std::int32_t stop;
    std::int32_t spacing;
    std::int32_t rx;
    std::int32_t tx;
};

inline void SetBlock(int row, const BLOCK& block) {
    trunkChanBlk_chanStart->SetStoredValue(block.start, row);
    trunkChanBlk_chanStop->SetStoredValue(block.stop, row);
    trunkChanBlk_chanSpacing->SetStoredValue(block.spacing, row);
    trunkChanBlk_rxFreq->SetStoredValue(block.rx, row);
    trunkChanBlk_txFreq->SetStoredValue(block.tx, row);
}

// The blocks as the only rows in use.
inline void SetBlocks(std::initializer_list<BLOCK> blocks) {
    int row = 0;
    for (const BLOCK& block : blocks) SetBlock(row++, block);
    trunkChanBlk->SetRowsInUse(row);
}

// The blocks' band, as `radioType` stores it.
inline void SetBand(std::int16_t code) {
    ASSERT_EQ(radioType->SetValue(code, 0), 1);
}

class TrunkedBlocksTest : public TrunkedRuleTest {
  protected:
    void TearDown() override {
        tables.clear();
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
