/*
 * Checks the DTMF rule for the PTT shift and the coding of the DTMF timings in item 4. The rule is
 * called directly, with a window row in place so that its greying can be seen. The codec tests
 * call Encode first, because MapItemsToFields with CMD_LOAD decodes the item list that Encode
 * leaves in the map. Between the two they spoil fields, counts, page state or the item itself, so
 * that what is read afterwards shows what the decode did.
 */
#include "tools/k6580/k6580_dtmf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum_view.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"

namespace {

using K6580Dtmf = K6580RulesTest;
using Bytes = std::vector<int>;

TEST_F(K6580Dtmf, PttShiftNeedsATransmitMode) {
    // The grey state is a flag of the field's view, so pttShift needs a row in a window before
    // GetView(0) has anything to show.
    KIT_WINDOW window(0, 0, 80, 3);
    AddEnumRow(&window, pttShift, 0, 2, 0, 0, &window, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    auto greyed = [] { return (pttShift->GetView(0)->objectFlags & OF_NON_SELECTABLE) != 0; };
    struct Case {
        const char* autoTx;
        const char* bufMode;
        const char* pttBefore;
        const char* pttAfter;
        bool greyed;
    };
    // The cases share one view and run in order: the second greys the row, and the third can then
    // show that one enabled mode frees it without turning the shift back on.
    const Case cases[] = {
        {"Enabled", "Disabled", "Enabled", "Enabled", false},
        {"Disabled", "Disabled", "Enabled", "Disabled", true},
        {"Disabled", "Enabled", "Disabled", "Disabled", false},  // selectable again, unchanged
        {"Enabled", "Enabled", "Enabled", "Enabled", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.autoTx) + " " + c.bufMode);
        autoTx->SetEnumPosition(autoTx->FindText(c.autoTx), 0);
        bufMode->SetEnumPosition(bufMode->FindText(c.bufMode), 0);
        pttShift->SetEnumPosition(pttShift->FindText(c.pttBefore), 0);
        EXPECT_EQ(OnDtmfTxModeChanged(SYS_NON_CURRENT), 0);
        EXPECT_STREQ(pttShift->GetEnumString(0), c.pttAfter);
        EXPECT_EQ(greyed(), c.greyed);
    }
}

struct TimingCase {
    const char* name;
    std::int32_t values[5];  // txKeyDelay, interDigitHold, minToneDura, minSToneDura, interToneGap
    Bytes bytes;             // 7 to 11 of item 4
};

TEST_F(K6580Dtmf, TimingsGoInUnitsOfTenOrFourMilliseconds) {
    // The first, second and last timings are divided by 10, the two tone durations by 4. In
    // "mixed", 120 gives 12 (0x0C) and 100 gives 25 (0x19); in "longest", 2550 / 10 and 1020 / 4
    // both fill the byte with 255.
    const TimingCase cases[] = {
        {"defaults", {500, 1000, 60, 60, 1000}, {0x32, 0x64, 0x0F, 0x0F, 0x64}},
        {"longest", {2550, 2550, 1020, 1020, 2550}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"shortest", {10, 10, 8, 8, 10}, {0x01, 0x01, 0x02, 0x02, 0x01}},
        {"mixed", {120, 2000, 100, 400, 30}, {0x0C, 0xC8, 0x19, 0x64, 0x03}},
    };
    FI_INTEGER* const timings[] = {txKeyDelay, interDigitHold, minToneDura, minSToneDura,
                                   interToneGap};
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 5; ++i) timings[i]->SetStoredValue(c.values[i], 0);
        ITEM_LIST* items = Encode();
        const Bytes times = BytesOf(items, 4);
        ASSERT_EQ(times.size(), 14u);
        EXPECT_EQ(Bytes(times.begin() + 7, times.begin() + 12), c.bytes);
        EXPECT_EQ(times[6], 0x3F) << "the bytes around them are the other fields'";
        EXPECT_EQ(times[12], 0x03);
        // A value that no case uses, so a timing the decode skipped would still read 1.
        for (FI_INTEGER* timing : timings) timing->SetStoredValue(1, 0);
        MapItemsToFields(map.get(), CMD_LOAD);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(timings[i]->GetStoredValue(0), c.values[i]) << i;
    }
}

TEST_F(K6580Dtmf, DecodingTheLastTimingBringsTheCountsInLineWithTheTables) {
    dtmf->SetValue(1, 0);
    chan1->SetRowsInUse(3);
    chan1_chanId->SetValue("1", 0);
    chan1_chanId->SetValue("2", 1);
    chan1_chanId->SetValue("3", 2);
    chan2->SetRowsInUse(2);
    chan2_chanId->SetValue("10", 0);
    chan2_chanId->SetValue("11", 1);
    Encode();
    // What the file holds is decoded over another configuration.
    for (FI_INTEGER* count : {numChan1, numChan2, numGrp, numSym}) count->SetStoredValue(7, 0);
    EnablePage(nullptr, 0, "DTMF");
    // With the registry empty, the count of 5 below can only be the 3 + 2 channel IDs that the
    // decode entered.
    ClearIdRegistry();
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(numChan1->GetStoredValue(0), 3);
    EXPECT_EQ(numChan2->GetStoredValue(0), 2);
    EXPECT_EQ(numGrp->GetStoredValue(0), 0);
    EXPECT_EQ(numSym->GetStoredValue(0), 0);
    EXPECT_TRUE(PageEnabled("DTMF"));
    EXPECT_EQ(idRegistryCount, 5);
    EXPECT_EQ(idRegistry[11], ID_CHANNEL);
    EXPECT_EQ(idRegistry[4], ID_FREE);
    // Without DTMF the page closes.
    dtmf->SetValue(0, 0);
    Encode();
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_FALSE(PageEnabled("DTMF"));
}

TEST_F(K6580Dtmf, WithoutItemFourThePageAndTheCountsAreLeftAlone) {
    dtmf->SetValue(1, 0);
    ITEM_LIST* items = Encode();
    RADIO_ITEM* times = items->FindItem(4);
    // Subtract only takes the item out of the list; the test then owns it and must delete it.
    items->Subtract(times);
    delete times;
    EnablePage(nullptr, 0, "DTMF");
    numSym->SetStoredValue(4, 0);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_FALSE(PageEnabled("DTMF"));
    EXPECT_EQ(numSym->GetStoredValue(0), 0) << "decoding starts the counts from 0";
    EXPECT_EQ(txKeyDelay->GetStoredValue(0), 0);
}

TEST_F(K6580Dtmf, AShortTimesItemLeavesTheTimingsItLacksAtTheirDefault) {
    Encode();
    RADIO_ITEM* times = map->GetItemList()->FindItem(4);
    // Ten bytes keep indices 0 to 9. Byte 9 still gives minToneDura as 0x0F * 4 = 60, while
    // minSToneDura (byte 10) and interToneGap (byte 11) are cut off and have to come from their
    // defaults.
    times->SetSize(10);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(minToneDura->GetStoredValue(0), 60);
    EXPECT_EQ(minSToneDura->GetStoredValue(0), 60);
    EXPECT_EQ(interToneGap->GetStoredValue(0), 1000);
    // backlightOnTime's own bit coding reads byte 12 and says so; the timings read nothing past
    // 9, and the item is reported short once.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "ERROR! GetData index 12 out of bounds, index should be no greater than 9",
                  "WARNING! Item 4 is shorter than expected: only the data it holds has been "
                  "read."}));
}

}  // namespace
