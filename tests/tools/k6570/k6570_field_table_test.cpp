/*
 * Checks the K6570 fields as the fixture builds them: their order, lookup by identifier, the shape
 * of the channel table, starting values and number bounds. Fields are reached both through the
 * list in fields and through global pointers such as chan, and the first test compares the two
 * routes. Expected values are those of generation 2, in which the fixture starts; the last test
 * switches to generation 1, where two of the limits are looser.
 */
#include "tools/k6570/k6570_field_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tests/fakes/framework/field_lists.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using K6570FieldTable = K6570ConfigTest;

TEST_F(K6570FieldTable, ListHoldsEveryItemOnceInCreationOrder) {
    const std::vector<FI_ITEM*> items = FieldItems(fields.get());
    // Stops the test on a wrong count, because the fixed positions below go up to 75 and would
    // read past the end of a shorter vector.
    ASSERT_EQ(items.size(), 76u);
    std::set<std::string> identifiers;
    for (FI_ITEM* item : items) {
        EXPECT_TRUE(identifiers.insert(item->identifier).second) << item->identifier;
        EXPECT_EQ(FieldItem(item->identifier), item) << item->identifier;
    }
    EXPECT_EQ(items[0], csn);
    EXPECT_EQ(items[5], cloning);
    EXPECT_STREQ(cloning->identifier, "clone");
    EXPECT_EQ(items[31], scanHoldTime);
    // The table is a list item itself and its columns follow it: 32 + 10 puts the last one,
    // chan_scan, at 42 and the next field at 43.
    EXPECT_EQ(items[32], chan);
    EXPECT_EQ(items[42], chan_scan);
    EXPECT_EQ(items[43], txFormat);
    EXPECT_EQ(items[54], txCall1);
    EXPECT_EQ(items[75], alertDuration);
    // Lookup is case-sensitive: "clone" is found, "Clone" gives null.
    EXPECT_EQ(FieldItem("Clone"), nullptr);
}

TEST_F(K6570FieldTable, EveryCallbackARowNamesIsBuilt) {
    for (const FIELD_ROW& row : k6570FieldTable) {
        SCOPED_TRACE(row.identifier);
        ExpectNamedCallbacksBuilt(row);
    }
}

TEST_F(K6570FieldTable, TheChannelTableHasTenColumnsOfNineRowsAndStartsWithOneRow) {
    EXPECT_EQ(chan->columnCount, 10);
    EXPECT_EQ(chan->MaximumRows(), 9);
    EXPECT_EQ(chan->RowsInUse(), 1);
    const FI_ITEM* columns[] = {
        chan_chanNum,   chan_rxFreq,      chan_txFreq,  chan_rxSubAudCoding, chan_txSubAudCoding,
        chan_txCodeNum, chan_repeaterNum, chan_txPower, chan_squelchSet,     chan_scan};
    for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(chan->Column(column), columns[column]) << column;
        // Cells exist for all nine possible rows although one is in use, so rows 0 to 8 can be
        // read and written from the start.
        EXPECT_EQ(columns[column]->cellCount, 9) << column;
    }
}

struct CHOICE_CASE {
    FI_ENUM* const* item;
    const char* text;
    // What the choice stores, which need not be its place in the list: "Med" stores 100.
    std::int32_t value;
};

TEST_F(K6570FieldTable, ChoicesStartAtTheirDefaults) {
    const CHOICE_CASE cases[] = {
        {&radioType, "K6570-31XX(136-154 MHz)", 49},
        {&cloning, "Disabled", 0},
        {&allBeeps, "Enabled", 1},
        {&selcall, "Not Fitted", 0},
        {&rxCtcssFilter, "All Channels", 2},
        {&dotFn, "Disabled", 0},
        {&monFnDisables, "None", 2},
        {&callAlertTone, "BEEP", 1},
        {&auxActiveState, "High", 1},
        {&pwrOffSave, "Med", 100},
        {&toneSet, "CCIR", 4},
        {&tonePeriod, "40", 3},
        {&LIT, "N", 31},
        {&toneBlank, "Enabled", 1},
        {&autoAckBeep, "Enabled", 1},
    };
    for (const CHOICE_CASE& c : cases) {
        SCOPED_TRACE((*c.item)->identifier);
        EXPECT_STREQ((*c.item)->GetEnumString(0), c.text);
        EXPECT_EQ((*c.item)->GetValue(0), c.value);
    }
    for (int row = 0; row < 9; ++row) {
        EXPECT_STREQ(chan_txPower->GetEnumString(row), "Off");
        EXPECT_STREQ(chan_squelchSet->GetEnumString(row), "City");
        EXPECT_STREQ(chan_scan->GetEnumString(row), "No");
        EXPECT_EQ(chan_scan->GetValue(row), 0);
    }
}

TEST_F(K6570FieldTable, TheKeysShareOneListWithoutSix) {
    // SetValue answers 1 when an entry stores the value and 0 when none does. The ten entries skip
    // 6 but include 10, which selects "Scan".
    for (FI_ENUM* key : {dotFn, noDotFn, dashFn}) {
        EXPECT_EQ(key->entryCount, 10) << key->identifier;
        EXPECT_EQ(key->SetValue(6, 0), 0) << "no entry stores 6";
        EXPECT_EQ(key->SetValue(10, 0), 1);
        EXPECT_STREQ(key->GetEnumString(0), "Scan");
    }
}

TEST_F(K6570FieldTable, TextsAndNumbersStartAtTheirDefaults) {
    EXPECT_STREQ(csn->GetValue(0), "00000000");
    EXPECT_STREQ(factoryId->GetValue(0), "0000000000");
    EXPECT_STREQ(txFormat->GetValue(0), "RRRRR--S");
    EXPECT_STREQ(autoAckFormat->GetValue(0), "AAAAA--S");
    EXPECT_STREQ(rxDecode->GetValue(0), "00000");
    EXPECT_STREQ(txCall9->GetValue(0), "00000-0");
    EXPECT_STREQ(chan_repeaterNum->GetValue(0), "N");
    EXPECT_STREQ(chan_rxSubAudCoding->GetValue(0), "");
    EXPECT_EQ(txTimer->GetStoredValue(0), 60);
    EXPECT_EQ(bkLightTimer->GetStoredValue(0), 3);
    EXPECT_EQ(autoQuietTime->GetStoredValue(0), 30);
    EXPECT_EQ(scanHoldTime->GetStoredValue(0), 5);
    EXPECT_EQ(LID->GetStoredValue(0), 500);
    EXPECT_EQ(aniSupTime->GetStoredValue(0), 30);
    EXPECT_EQ(chan_chanNum->GetStoredValue(0), 1);
    EXPECT_EQ(chan_txCodeNum->GetStoredValue(0), 1);
    EXPECT_EQ(chan_rxFreq->GetStoredValue(0), 0);
    // The stored integer is scaled for display: 5 tenths give 0.5, which a double holds exactly,
    // so an exact comparison works.
    EXPECT_EQ(autoAckDelay->GetValue(0), 0.5);
    EXPECT_EQ(autoAckDelay->GetStoredValue(0), 5) << "tenths";
    EXPECT_EQ(chan_rxFreq->ScalePower(), 6) << "Hz shown in MHz";
    // Five decimals of a MHz are 10 Hz, enough to show 6.25 kHz as 0.00625.
    EXPECT_EQ(chan_rxFreq->decimals, 5);
}

struct BOUNDS_CASE {
    FI_INTEGER* const* item;
    std::int32_t value;  // stored first, as a view stores what was typed before the check
    std::int16_t result;
};

TEST_F(K6570FieldTable, NumbersAreBoundedAsTheRadioTakesThem) {
    // A result of 0 accepts the value and -1 refuses it. For txTimer and handsetTimerValue zero
    // stands apart from the range: 0 passes but 5 does not. LID refuses 510 although it starts at
    // 500 and takes 5000, so steps count as well as limits. autoAckDelay is in tenths: 80 is 8.0
    // seconds.
    const BOUNDS_CASE cases[] = {
        {&txTimer, 0, 0},
        {&txTimer, 5, -1},
        {&txTimer, 10, 0},
        {&txTimer, 240, 0},
        {&txTimer, 241, -1},
        {&txLockout, 60, 0},
        {&txLockout, 61, -1},
        {&bkLightTimer, 2, -1},
        {&bkLightTimer, 15, 0},
        {&handsetTimerValue, 0, 0},
        {&handsetTimerValue, 5, -1},
        {&handsetTimerValue, 20, 0},
        {&handsetTimerValue, 25, -1},
        {&scanHoldTime, 0, -1},
        {&scanHoldTime, 25, 0},
        {&chan_chanNum, 1, 0},
        {&chan_chanNum, 9, 0},
        {&chan_chanNum, 10, -1},
        {&chan_txCodeNum, 0, -1},
        {&chan_txCodeNum, 9, 0},
        {&LID, 5000, 0},
        {&LID, 510, -1},
        {&autoAckDelay, 80, 0},
        {&autoAckDelay, 81, -1},
        {&aniSupTime, 155, 0},
        {&aniSupTime, 152, -1},
        {&alertDuration, 30, 0},
        {&alertDuration, 31, -1},
    };
    for (const BOUNDS_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << (*c.item)->identifier << " " << c.value);
        (*c.item)->SetStoredValue(c.value, 0);
        EXPECT_EQ((*c.item)->CheckValueBounds(c.value), c.result);
    }
    // The loop has already checked chan_chanNum with 10, so clearing ties the text below to this
    // call.
    messages.Clear();
    chan_chanNum->SetStoredValue(10, 0);
    EXPECT_EQ(chan_chanNum->CheckValueBounds(10), -1);
    EXPECT_EQ(messages.Last(), "ERROR! Out of bounds - 10 is greater than 9");
}

TEST_F(K6570FieldTable, Generation1AllowsNoCodeNumberAndNoScanHoldTime) {
    // Comes first because the switch itself stores 1 and 5 in these two fields and would overwrite
    // the zeros.
    SwitchToGeneration(1);
    chan_txCodeNum->SetStoredValue(0, 0);
    EXPECT_EQ(chan_txCodeNum->CheckValueBounds(0), 0);
    scanHoldTime->SetStoredValue(0, 0);
    EXPECT_EQ(scanHoldTime->CheckValueBounds(0), 0);
}

}  // namespace
