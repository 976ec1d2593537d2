// The calibration values of item 29 and item 4 byte 13, which only newer radio databases hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "tests/tools/k6580/k6580_config_fixture.h"
#include "tools/k6580/k6580_preset_signalling.h"

namespace {

using K6580Calibration = K6580ConfigTest;
using Bytes = std::vector<int>;

// Item 29 is filled from version 103 on, byte 13 of item 4 from 104 on. Below that the item is
// empty or the byte 0, even though both fields hold values. Item 4 keeps its 14 bytes in every
// version; 200 is sent as 0xC8.
TEST_F(K6580Calibration, EachDatabaseVersionSendsTheValuesItKnows) {
    struct Case {
        std::int16_t version;
        Bytes tolerance;  // item 29
        int toneBurst;    // item 4 byte 13
    };
    const Case cases[] = {
        {2, {}, 0x00}, {101, {}, 0x00}, {102, {}, 0x00}, {103, {0x05}, 0x00}, {104, {0x05}, 0xC8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        selcallTxTolerance->SetStoredValue(5, 0);
        reverseToneBurstDuration->SetStoredValue(200, 0);
        databaseVersion = c.version;
        ITEM_LIST* items = Encode();
        EXPECT_EQ(BytesOf(items, 29), c.tolerance);
        const Bytes times = BytesOf(items, 4);
        ASSERT_EQ(times.size(), 14u);
        EXPECT_EQ(times[13], c.toneBurst);
    }
}

TEST_F(K6580Calibration, OlderDatabasesDecodeTheRadiosFixedValues) {
    struct Case {
        std::int16_t version;
        bool withItem29;
        std::int32_t tolerance;
        std::int32_t toneBurst;
    };
    // The version decides before the data does: at 102 the tolerance is 8 even with item 29
    // present, and at 103 the tone burst is 150 although byte 13 holds 200. From 103 on a missing
    // item 29 gives 12.
    const Case cases[] = {
        {104, true, 5, 200}, {104, false, 12, 200}, {103, true, 5, 150},  {103, false, 12, 150},
        {102, true, 8, 150}, {102, false, 8, 150},  {101, false, 8, 150}, {2, false, 8, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + (c.withItem29 ? " with item 29" : ""));
        // Encoding as 104 gives the items their full form; the version under test is set just
        // before decoding.
        databaseVersion = 104;
        Encode();
        ITEM_LIST* items = map->GetItemList();
        PutItemBytes(items, 29, {0x05});
        items->FindItem(4)->SetData(13, 200);
        // Subtract takes the item out of the list and hands it over, so it is deleted here.
        if (!c.withItem29) delete items->Subtract(items->FindItem(29));
        databaseVersion = c.version;
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_EQ(selcallTxTolerance->GetStoredValue(0), c.tolerance);
        EXPECT_EQ(reverseToneBurstDuration->GetStoredValue(0), c.toneBurst);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580Calibration, AShortTimesItemKeepsTheToneBurstDefault) {
    reverseToneBurstDuration->SetStoredValue(10, 0);
    // Size 13 ends at byte 12, just before the tone burst. The field held 10, so 150 must come
    // from decoding.
    Encode()->FindItem(4)->SetSize(13);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(reverseToneBurstDuration->GetStoredValue(0), 150);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"WARNING! Item 4 is shorter than expected: only the data "
                                        "it holds has been read."}));
}

}  // namespace
