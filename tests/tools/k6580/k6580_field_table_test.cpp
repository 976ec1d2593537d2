/*
 * Compares the fields that BuildFieldTable makes with the rows of k6580FieldTable and with figures
 * written out by hand. Some tests walk the built list in order, others go through the tool's own
 * references such as chan1 or txTimer, and the reference test ties the two together. The fixture
 * builds a new list for each test, so a value changed in one does not reach the next. The last
 * tests run the rules behind the rows, through ResetAllFields, and check the state it restores.
 */
#include "tools/k6580/k6580_field_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/framework_globals.h"
#include "framework/windows/access_item.h"
#include "platform/kit/kit_menu.h"
#include "tests/fakes/framework/field_lists.h"
#include "tests/tools/k6580/k6580_fields_fixture.h"

namespace {

using K6580FieldTable = K6580FieldsTest;

TEST_F(K6580FieldTable, ListHoldsEveryRowInOrderWithItsKind) {
    const std::vector<FI_ITEM*> items = FieldItems(fields.get());
    // The positions in this test and the next are counted from the start of the list: a row
    // inserted into the table moves all that follow it, and these numbers must move too.
    ASSERT_EQ(items.size(), 162u);
    ASSERT_NO_FATAL_FAILURE(ExpectItemsAsTable(items, k6580FieldTable, FieldItem));
    EXPECT_STREQ(items.front()->identifier, "radioType");
    EXPECT_STREQ(items[61]->identifier, "chan1");
    EXPECT_STREQ(items[87]->identifier, "grp");
    EXPECT_STREQ(items.back()->identifier, "reverseToneBurstDuration");
    // The lookup is case-sensitive: "radioType" exists, "radiotype" does not.
    EXPECT_EQ(FieldItem("radiotype"), nullptr);
}

TEST_F(K6580FieldTable, ReferencesPointAtTheirItems) {
    const std::vector<FI_ITEM*> items = FieldItems(fields.get());
    EXPECT_EQ(items[0], radioType);
    EXPECT_EQ(items[3], cbsn);
    EXPECT_EQ(items[11], numChan1);
    // An array is followed by its columns, so positions can be worked out: chan1 is at 61 and has
    // 12 columns, which puts its last one, chan1_birdie, at 61 + 12 = 73. In the same way grp at
    // 87 with 5 columns ends with grp_member at 92.
    EXPECT_EQ(items[73], chan1_birdie);
    EXPECT_EQ(items[92], grp_member);
    EXPECT_EQ(items[157], presetSig_label);
    EXPECT_EQ(items[161], reverseToneBurstDuration);
}

// What one table should look like: rows is the capacity, least the smallest number of rows shown,
// and atStart the rows in use in a new configuration. Only chan1 starts with a row, and it has a
// least of 1.
struct ArrayCase {
    const char* name;
    FI_ROW_ARRAY* array;
    int columns;
    int rows;
    int least;
    int atStart;
    const char* firstColumn;
    const char* lastColumn;
};

TEST_F(K6580FieldTable, ColumnsAreStoredInTheirArraysInOrder) {
    const ArrayCase cases[] = {
        {"chan1", chan1, 12, 50, 1, 1, "chan1_chanId", "chan1_birdie"},
        {"chan2", chan2, 12, 50, 0, 0, "chan2_chanId", "chan2_birdie"},
        {"grp", grp, 5, 20, 0, 0, "grp_id", "grp_member"},
        {"sym", sym, 5, 20, 0, 0, "sym_name", "sym_sigSeq"},
        {"statDisp", statDisp, 2, 100, 0, 0, "statDisp_no", "statDisp_msg"},
        {"presetSig", presetSig, 4, 20, 0, 0, "presetSig_number", "presetSig_txSig"},
    };
    for (const ArrayCase& c : cases) {
        SCOPED_TRACE(c.name);
        FI_ROW_ARRAY* array = c.array;
        EXPECT_STREQ(array->identifier, c.name);
        EXPECT_EQ(array->columnCount, c.columns);
        EXPECT_EQ(array->MaximumRows(), c.rows);
        EXPECT_EQ(array->minShown, c.least);
        EXPECT_EQ(array->RowsInUse(), c.atStart);
        // The loop below asks for every column by index, so a wrong count has to stop the test
        // here.
        ASSERT_EQ(static_cast<int>(array->columns.size()), c.columns);
        // The columns follow their array in the list, each a column of it.
        FI_ITEM* item = FI_LIST::Next(array);
        // Two walks go side by side, one by column index and one along the field list, and must
        // meet the same item at each step. A column placed elsewhere in the list would break the
        // match.
        for (int k = 0; k < c.columns; ++k, item = FI_LIST::Next(item)) {
            ASSERT_EQ(array->Column(k), item);
            EXPECT_TRUE(item->IsColumn());
            EXPECT_EQ(item->parentArray, array);
            // Cells are allocated for the full capacity, not for the rows in use: a plain column
            // of chan1 has 1 * 50 cells, grp_member has 16 * 20 = 320.
            EXPECT_EQ(item->cellCount, item->cellsPerRow * c.rows);
            // rfind with position 0 can only match at the start, so a result of 0 means the
            // identifier begins with the array's name and an underscore.
            EXPECT_EQ(std::string(item->identifier).rfind(std::string(c.name) + "_", 0), 0u);
        }
        EXPECT_STREQ(array->Column(0)->identifier, c.firstColumn);
        EXPECT_STREQ(array->Column(c.columns - 1)->identifier, c.lastColumn);
    }
    // The columns the codecs and rules reach directly.
    EXPECT_EQ(chan1->Column(0), chan1_chanId);
    EXPECT_EQ(grp->Column(0), grp_id);
    EXPECT_EQ(grp->Column(3), grp_programmable);
    EXPECT_EQ(sym->Column(0), sym_name);
    EXPECT_EQ(statDisp->Column(1), statDisp_msg);
    EXPECT_EQ(presetSig->Column(0), presetSig_number);
    EXPECT_EQ(presetSig->Column(1), presetSig_label);
}

TEST_F(K6580FieldTable, SingleItemsHaveOneCellAndNoArray) {
    for (FI_ITEM* item : FieldItems(fields.get())) {
        // Arrays and their columns are covered by the tests above; what remains are the fields
        // that stand alone.
        if (item->IsColumn() || FieldKindOf(item) == FI_KIND_ARRAY) continue;
        SCOPED_TRACE(item->identifier);
        EXPECT_EQ(item->parentArray, nullptr);
        EXPECT_EQ(item->cellCount, 1);
        EXPECT_EQ(item->GetShownCount(0), 1);
    }
}

TEST_F(K6580FieldTable, MemberCellsAreSixteenPerRowShowingTwo) {
    EXPECT_EQ(grp_member->cellsPerRow, 16);
    EXPECT_EQ(grp_member->cellCount, 16 * 20);
    EXPECT_EQ(grp_member->minShown, 1);
    // A new row shows two cells although one is the permitted minimum. The shown count is kept for
    // each row, which is why the first and the last row are both asked.
    EXPECT_EQ(grp_member->GetShownCount(0), 2);
    EXPECT_EQ(grp_member->GetShownCount(19), 2);
    // The last cell of the last row, index 319: cells beyond the shown ones hold the default too.
    EXPECT_STREQ(grp_member->GetValue(16 * 20 - 1), "0");
}

// Position and value are different things: position is the index of an entry in the list, value is
// what that entry stores. pwrOffSave starts at position 2, whose value is 63. selcall and dtmf
// both start at "Not Fitted" with value 0, but at positions 0 and 1, so code that mixes up
// SetValue and SetEnumPosition picks the wrong entry.
struct ChoiceCase {
    FI_CHOICE* item;
    int position;
    std::int32_t value;
    const char* text;
    int entries;
    int width;
};

TEST_F(K6580FieldTable, ChoicesStartAtTheirDefaultEntry) {
    const ChoiceCase cases[] = {
        {radioType, 0, 49, "K6580-31XX(136-154 MHz)", 12, 25},
        {configuration, 0, 0, "Not Set", 2, 9},
        {selcall, 0, 0, "Not Fitted", 2, 16},
        {dtmf, 1, 0, "Not Fitted", 2, 16},
        {ctcssFilter, 0, 1, "All", 2, 11},
        {txI, 0, 0, "NONE", 3, 6},
        {pwrOffSave, 2, 63, "Medium", 4, 15},
        {defaultMode, 0, 0, "Channel", 7, 15},
        {handsetTimer, 2, 20, "20 sec", 11, 10},
        {pgm1KeyFcn, 7, 0, "Disabled", 8, 24},
        {chan1_birdie, 1, 0, "No", 2, 0},
        {grp_type, 0, 1, "S", 7, 1},
        {sym_sigType, 0, 0, "NONE", 3, 7},
        {manDial, 0, 0, "Enabled", 2, 15},
        {toneSet, 0, 4, "CCIR", 8, 10},
        {tonePeriod, 0, 1, "20", 7, 5},
        {rxCallQ, 1, 1, "Disabled", 2, 15},
    };
    for (const ChoiceCase& c : cases) {
        FI_CHOICE* item = c.item;
        SCOPED_TRACE(item->identifier);
        EXPECT_EQ(item->entryCount, c.entries);
        EXPECT_EQ(item->textWidth, c.width);
        EXPECT_EQ(item->defaultPosition, c.position);
        EXPECT_EQ(item->defaultValue, c.value);
        EXPECT_EQ(item->PositionOf(0), c.position);
        EXPECT_EQ(item->EntryAt(c.position).value, c.value);
        EXPECT_STREQ(item->EntryAt(c.position).text, c.text);
    }
}

TEST_F(K6580FieldTable, ChoiceEntriesKeepTheirOrderAndValues) {
    // The keys' preset calls store different values; txI has no 2; "NONE" stores 255.
    const std::int32_t pgm1[] = {1, 2, 3, 4, 5, 6, 8, 0};
    const std::int32_t pgm2[] = {1, 2, 3, 4, 5, 7, 9, 0};
    const std::int32_t externKey[] = {1, 2, 3, 4, 5, 10, 11, 0};
    // The three keys agree in the first five values and in the final 0, and differ at positions 5
    // and 6: 6 and 8, 7 and 9, 10 and 11. A stored value can therefore only be read with the list
    // of its own key.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pgm1KeyFcn->EntryAt(i).value, pgm1[i]);
        EXPECT_EQ(pgm2KeyFcn->EntryAt(i).value, pgm2[i]);
        EXPECT_EQ(externKeyFcn->EntryAt(i).value, externKey[i]);
        EXPECT_STREQ(pgm1KeyFcn->EntryAt(i).text, externKeyFcn->EntryAt(i).text);
    }
    EXPECT_EQ(txI->EntryAt(2).value, 3);
    EXPECT_EQ(defaultMode->EntryAt(6).value, 255);
    EXPECT_STREQ(defaultMode->EntryAt(6).text, "NONE");
    EXPECT_EQ(toneSet->EntryAt(2).value, 0);
    EXPECT_STREQ(toneSet->EntryAt(7).text, "DZVEI");
    EXPECT_EQ(grp_type->EntryAt(6).value, 44);
    EXPECT_STREQ(configuration->EntryAt(1).text, "     K6580");
    EXPECT_EQ(squelchControl->EntryAt(0).value, 0);
    EXPECT_STREQ(squelchControl->EntryAt(0).text, "Disabled");
}

// Value, bounds and step are in stored units, before any decimals are applied.
struct IntegerCase {
    FI_INTEGER* item;
    std::int32_t value;
    std::int32_t lower;
    std::int32_t upper;
    std::int32_t step;
    int unitFlags;
    int decimals;
};

TEST_F(K6580FieldTable, NumbersStartAtTheirDefaultWithTheirBounds) {
    const IntegerCase cases[] = {
        {txTimer, 60, 0, 250, 1, 0, 0},
        {numChan1, 1, 1, 50, 1, 0, 0},
        {numChan2, 0, 0, 50, 1, 0, 0},
        {backlightOnTime, 3, 1, 15, 1, 0, 0},
        {vLID, 60, 0, 2550, 10, 0, 0},
        {chan1_txCodeNum, 1, 0, 5, 1, 0, 0},
        {minToneDura, 60, 8, 1020, 4, 0, 0},
        {txKeyDelay, 500, 10, 2550, 10, 0, 0},
        {aniSupTime, 30, 0, 155, 5, 0, 0},
        {autoAckDelayTime, 100, 20, 800, 10, 0, 2},
        {selcallTxTolerance, 12, 0, 12, 1, 0, 0},
        {reverseToneBurstDuration, 150, 0, 255, 1, 0, 0},
    };
    for (const IntegerCase& c : cases) {
        FI_INTEGER* item = c.item;
        SCOPED_TRACE(item->identifier);
        EXPECT_EQ(item->GetStoredValue(0), c.value);
        EXPECT_EQ(item->GetLowerBound(), c.lower);
        EXPECT_EQ(item->GetUpperBound(), c.upper);
        EXPECT_EQ(item->GetStep(), c.step);
        EXPECT_EQ(item->unitFlags, c.unitFlags);
        EXPECT_EQ(item->decimals, c.decimals);
    }
    // With two decimals the stored 100 is shown as 1.00, so the bounds of 20 and 800 stand for
    // 0.20 and 8.00.
    EXPECT_DOUBLE_EQ(autoAckDelayTime->GetValue(0), 1.0);
}

TEST_F(K6580FieldTable, ProvidedSlotsAreMarkedInTheMask) {
    // A set bit means that the slot gets its figure from a function instead of a constant in the
    // row. txTimer, with a mask of 0, has constants throughout.
    EXPECT_EQ(numChan1->providerMask, FI_PROVIDES_DEFAULT);
    EXPECT_EQ(chan1_rxFreq->providerMask, FI_PROVIDES_LOWER | FI_PROVIDES_UPPER);
    EXPECT_EQ(chan2_txFreq->providerMask, FI_PROVIDES_LOWER | FI_PROVIDES_UPPER);
    EXPECT_EQ(chan1_rxFreq->unitFlags, FI_UNIT_MEGA);
    EXPECT_EQ(chan1_rxFreq->decimals, 5);
    EXPECT_EQ(chan1_rxFreq->GetStep(), 1);
    EXPECT_EQ(dialLen->providerMask, FI_PROVIDES_UPPER);
    EXPECT_EQ(maxStatusDigit->providerMask, FI_PROVIDES_LOWER | FI_PROVIDES_UPPER);
    EXPECT_EQ(lID->providerMask, FI_PROVIDES_DEFAULT);
    EXPECT_EQ(presetSig_number->providerMask, FI_PROVIDES_DEFAULT);
    EXPECT_EQ(txTimer->providerMask, 0);
    EXPECT_EQ(chan1_chanId->stringFlags, FI_STRING_PROVIDER);
    EXPECT_EQ(grp_id->stringFlags, FI_STRING_PROVIDER);
    EXPECT_EQ(cbsn->stringFlags, 0);
}

// maxLength is the room the field has, not the length of its default: pgm2SigNo starts empty and
// takes up to 32 characters.
struct TextCase {
    FI_STRING* item;
    const char* text;
    int maxLength;
};

TEST_F(K6580FieldTable, TextsStartAtTheirDefault) {
    const TextCase cases[] = {
        {chassisSrlNum, "00000000", 8},
        {cbsn, "Not Set", 8},
        {pwrUpMsg1, "VEKT ELECTRONICS", 16},
        {pwrUpMsg2, "     K6580", 16},
        {pgm1Chan, "0", 3},
        {externStatus, "N", 2},
        {pgm2SigNo, "", 32},
        {chan1_repNum, "N", 1},
        {chan2_txPower, "H", 1},
        {chan1_squelchSetting, "T", 1},
        {chan1_ctcssDcsRx, "", 6},
        {txFormat, "RRRRR--S", 42},
        {rxFormat, "RRRRR--S", 34},
        {txCall5, "00000-0", 11},
        {rxDecode, "00000", 8},
        {autoAckSeq, "NONE", 11},
        {lIT, "N", 1},
        {deactivateStunStatus, "NONE", 4},
        {presetSig_txSig, "", 6},
        {sym_sigSeq, "", 32},
    };
    for (const TextCase& c : cases) {
        FI_STRING* item = c.item;
        SCOPED_TRACE(item->identifier);
        EXPECT_STREQ(item->GetValue(0), c.text);
        EXPECT_EQ(item->MaxLength(), c.maxLength);
    }
    // Row 49 is the last of 50, and only one row is in use at the start: unused rows are filled
    // with the default as well.
    EXPECT_STREQ(chan1_repNum->GetValue(49), "N");
}

TEST_F(K6580FieldTable, BuiltItemsCarryTheCallbacksOfTheirRows) {
    const std::vector<FI_ITEM*> items = FieldItems(fields.get());
    // The loop uses one index for both lists, so a difference in length must end the test before
    // it reads past the shorter one.
    ASSERT_EQ(items.size(), std::size(k6580FieldTable));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const FIELD_ROW& row = k6580FieldTable[i];
        SCOPED_TRACE(row.identifier);
        // The class of the item decides which slots can be compared. An item that is none of the
        // three classes passes through without a check.
        if (auto* choice = dynamic_cast<FI_CHOICE*>(items[i])) {
            EXPECT_EQ(choice->checkCallback, row.check.function);
            EXPECT_EQ(choice->notifyCallback, row.notify.function);
        } else if (auto* text = dynamic_cast<FI_STRING*>(items[i])) {
            EXPECT_EQ(text->checkCallback, row.check.function);
            EXPECT_EQ(text->notifyCallback, row.notify.function);
            EXPECT_EQ(text->defaultProvider, row.defaultText.function);
        } else if (auto* number = dynamic_cast<FI_INTEGER*>(items[i])) {
            EXPECT_EQ(number->notifyCallback, row.notify.function);
            EXPECT_EQ(number->defaultSlot.provider, row.defaultNumber.function);
            EXPECT_EQ(number->lowerSlot.provider, row.lower.function);
            EXPECT_EQ(number->upperSlot.provider, row.upper.function);
            EXPECT_EQ(number->stepSlot.provider, row.step.function);
        }
    }
}

// Every rule of the K6580 pages is built: a row that names a callback or provider has it.
TEST_F(K6580FieldTable, EveryCallbackAndProviderARowNamesIsBuilt) {
    int named = 0;
    for (const FIELD_ROW& row : k6580FieldTable) {
        SCOPED_TRACE(row.identifier);
        named += ExpectNamedCallbacksBuilt(row);
    }
    // Guards the loop itself: had the rows stopped naming callbacks, every check in it would pass
    // with nothing compared.
    EXPECT_GT(named, 100);
}

TEST_F(K6580FieldTable, TheChannelCountsDefaultShutsTheOptionalPages) {
    // numChan1's default provider runs whenever the fields take their defaults, and with it
    // every page a new configuration does not have goes grey in the Edit menu.
    KIT_MENU_BAR_ITEM menu{"&Edit"};
    // Specifications must stay first: it is the one page expected to remain open, and the loop at
    // the end starts from index 1 to leave it out.
    const char* const titles[] = {
        "Specifications",   "Scan Groups",   "Alpha Symbols",    "DTMF",
        "SELCALL Identity", "SELCALL Setup", "SELCALL Features", "Status Display"};
    std::vector<ACCESS_ITEM*> pages;
    for (const char* title : titles) {
        pages.push_back(new ACCESS_ITEM(title, CMD_OPEN_PAGE + static_cast<int>(pages.size()), 0));
        menu + pages.back();
    }
    // The rules reach the menu through this global. It is set back to null right after the reset,
    // because menu is a local and the pointer would outlive it.
    editMenu = &menu;
    ResetAllFields(fields.get());
    editMenu = nullptr;
    EXPECT_EQ(pages[0]->objectFlags & OF_NON_SELECTABLE, 0) << "Specifications stays open";
    EXPECT_EQ(pages[0]->locked, 0);
    for (std::size_t i = 1; i < pages.size(); ++i) {
        SCOPED_TRACE(titles[i]);
        EXPECT_EQ(pages[i]->objectFlags & OF_NON_SELECTABLE, OF_NON_SELECTABLE);
        EXPECT_EQ(pages[i]->locked, 1);
    }
}

TEST_F(K6580FieldTable, ResetBringsBackTheStartState) {
    // One field of each kind is moved off its default: row arrays, a number, a choice and a text.
    // chan1 has to return to 1 row, not 0.
    chan1->SetRowsInUse(5);
    grp->SetRowsInUse(3);
    txTimer->SetStoredValue(7, 0);
    pwrOffSave->SetEnumPosition(0, 0);
    cbsn->SetValue("1234", 0);
    ResetAllFields(fields.get());
    EXPECT_EQ(chan1->RowsInUse(), 1);
    EXPECT_EQ(chan2->RowsInUse(), 0);
    EXPECT_EQ(grp->RowsInUse(), 0);
    EXPECT_EQ(txTimer->GetStoredValue(0), 60);
    // GetValue returns the stored value: 63 belongs to position 2, "Medium", while position 0 was
    // set above.
    EXPECT_EQ(pwrOffSave->GetValue(0), 63);
    EXPECT_STREQ(cbsn->GetValue(0), "Not Set");
    EXPECT_EQ(numChan1->GetStoredValue(0), 1);
}

}  // namespace
