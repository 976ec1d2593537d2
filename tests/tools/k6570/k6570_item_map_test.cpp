#include "tools/k6570/k6570_item_map.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/items/map_string.h"
#include "tests/fakes/framework/item_lists.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using K6570ItemMap = K6570ConfigTest;

TEST_F(K6570ItemMap, MapHoldsEveryRowInOrderBoundToItsField) {
    const std::vector<MAP_ENTRY*> entries = MapEntries(map.get());
    ASSERT_EQ(entries.size(), 83u);
    for (int i = 0; i < K6570_MAP_COUNT; ++i) {
        const MAP_ROW& row = k6570ItemMap[i];
        MAP_ENTRY* entry = entries[static_cast<std::size_t>(i)];
        SCOPED_TRACE(std::to_string(i + 1) + " " + row.field);
        ASSERT_NO_FATAL_FAILURE(ExpectEntryAsRow(entry, row, EncoderOf(row)));
        EXPECT_EQ(entry->rowArray, nullptr) << "channel entries code every row themselves";
        if (auto* bits = dynamic_cast<MAP_BITS*>(entry)) {
            EXPECT_EQ(bits->bitOffset, row.bitOffset);
            EXPECT_EQ(bits->bitWidth, row.bitWidth);
            EXPECT_EQ(bits->shift, 0);
        }
        if (auto* text = dynamic_cast<MAP_STRING*>(entry)) {
            EXPECT_EQ(text->coding, i < 2 ? MAP_CODING_BLANKED : MAP_CODING_CALLBACKS);
        }
    }
}

TEST_F(K6570ItemMap, EveryCodecARowNamesIsBuilt) {
    for (int i = 0; i < K6570_MAP_COUNT; ++i) {
        const MAP_ROW& row = k6570ItemMap[i];
        SCOPED_TRACE(std::to_string(i + 1) + " " + row.field);
        EXPECT_FALSE(row.DecodeWaits());
        EXPECT_FALSE(row.EncodeWaits());
        EXPECT_NE(DecoderOf(row), DecodeWaiting);
    }
}

TEST_F(K6570ItemMap, Generation2WritesItsItemsInMapOrderAndGeneration1OnlyItsOwn) {
    Encode();
    EXPECT_EQ(WrittenItems(),
              (std::vector<int>{1,  2,  8,  4,  3,  6,  5,  7,  9,  20, 30, 54, 34, 35, 36,
                                37, 33, 32, 47, 38, 39, 40, 41, 42, 43, 44, 45, 46, 31}));
    SwitchToGeneration(1);
    Encode();
    EXPECT_EQ(WrittenItems(), (std::vector<int>{1, 2, 8, 4, 3, 6, 5, 7, 9, 20}));
}

// The defaults, byte by byte from the layouts: item 2 timer 60 (0x3C), filter All Channels and AUX
// High (0x60), both beeps, power save and the timer on (0x1E), power save Med 100 (0x64), auto
// quiet 30 (0x1E); item 8 Auto Acknowledge Enabled (bit 5 of the flags byte, 0 or 3) and the
// A.N.I. suppression time 30 (0x1E); item 20 BEEP alert tones (0x80) and the backlight timer 3 -
// 1; item 30 the scan hold time 5 x 10. The one channel row has no frequency yet, so no record is
// written. Item 9, both generations: tone set CCIR 4 and period 40 ms 3 in bits 5-7 of bytes 0
// and 1, the fixed 0xE0 and 0x80 of bytes 2 and 6, tone blanking in byte 7 bit 5. Generation 2
// besides: LID 500 ms / 20 = 0x19 in byte 8, LIT "N" 31 = 0x1F in byte 9, the Rx R burst 5 - 1 in
// bits 5-7 of byte 10, the flags LID not 0 and S (0xA0) of the Tx format (byte 11), the
// auto-acknowledge format (12) and the A.N.I. (13), the gap 2 before S and the S marker 2 (16,
// 17), 0x10 in byte 18, the delay 5 tenths in byte 19. Generation 1 besides: its constants, TXCALL
// 1 "00000-0" (codes 0 with 0x20 in bytes 10-14, the status 0 with 0x40 in 16, 0x94 in 21), LIT
// 0x1F with 0x80 in 26, LID 0x19 in 27, Sigtec with 0x40 in 29.
TEST_F(K6570ItemMap, DefaultsGiveTheLayoutsBytes) {
    const std::vector<int> item9[] = {
        {0x80, 0x60, 0xE0, 0x00, 0x00, 0x00, 0x80, 0x20, 0x19, 0x1F, 0x80,
         0xA0, 0xA0, 0xA0, 0x00, 0x00, 0x02, 0x02, 0x10, 0x05, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0x80, 0x60, 0xE0, 0x00, 0x00, 0x1F, 0x80, 0x3F, 0x1F, 0x5F, 0x20,
         0x20, 0x20, 0x20, 0x20, 0x5F, 0x40, 0x5F, 0xFF, 0xFF, 0xFF, 0x94,
         0x00, 0x04, 0x00, 0x03, 0x9F, 0x19, 0x20, 0x40, 0x00, 0x40},
    };
    for (int generation : {2, 1}) {
        SCOPED_TRACE(generation);
        SwitchToGeneration(generation);
        Encode();
        EXPECT_EQ(BytesOf(1), (std::vector<int>{0x31}));
        EXPECT_EQ(BytesOf(2), (std::vector<int>{0x3C, 0x00, 0x00, 0x60, 0x1E, 0x64, 0x1E, 0x00}));
        EXPECT_EQ(BytesOf(8), generation == 2 ? (std::vector<int>{0x20, 0x1E, 0x00})
                                              : (std::vector<int>{0, 0, 0, 0x20, 0x1E, 0x00}));
        for (int item : {3, 4, 5, 7}) EXPECT_EQ(BytesOf(item), std::vector<int>(27, 0)) << item;
        EXPECT_EQ(BytesOf(6), std::vector<int>(9, 0));
        EXPECT_EQ(BytesOf(9), item9[2 - generation]);
        EXPECT_EQ(BytesOf(20), (std::vector<int>{0x80, 0x02}));
        EXPECT_EQ(BytesOf(30), generation == 2 ? std::vector<int>{0x32} : std::vector<int>{});
    }
}

struct ENCODE_CASE {
    const char* name;
    std::function<void()> set;
    int item;
    int byte;
    int value;
};

// Item 3 or 4 with the same first byte in all nine records.
std::vector<int> Records27(int firstByte) {
    std::vector<int> bytes(27, 0);
    for (int record = 0; record < 9; ++record)
        bytes[static_cast<std::size_t>(3 * record)] = firstByte;
    return bytes;
}

void Choose(FI_ENUM* item, const char* text) {
    ASSERT_GE(item->FindText(text), 0) << text;
    item->SetEnumPosition(item->FindText(text), 0);
}

TEST_F(K6570ItemMap, OptionValuesEncodeToTheirBytes) {
    const ENCODE_CASE cases[] = {
        // item 2 (defaults 3C 00 00 60 1E 64 1E 00)
        {"txTimer 0", [] { txTimer->SetStoredValue(0, 0); }, 2, 4, 0x0E},
        {"txTimer 240", [] { txTimer->SetStoredValue(240, 0); }, 2, 0, 0xF0},
        {"txLockout 60", [] { txLockout->SetStoredValue(60, 0); }, 2, 1, 0x3C},
        {"txInhibit Busy", [] { Choose(txInhibit, "Busy"); }, 2, 1, 0x40},
        {"txInhibit Mute", [] { Choose(txInhibit, "Mute"); }, 2, 1, 0x80},
        {"dotFn Scan", [] { Choose(dotFn, "Scan"); }, 2, 2, 0x0A},
        {"noDotFn Call", [] { Choose(noDotFn, "Call"); }, 2, 2, 0x70},
        {"dashFn Keypad Lock", [] { Choose(dashFn, "Keypad Lock"); }, 2, 3, 0x68},
        {"rxCtcssFilter CTCSS/DCS", [] { Choose(rxCtcssFilter, "CTCSS/DCS Channels"); }, 2, 3,
         0x30},
        {"rxCtcssFilter No Channels", [] { Choose(rxCtcssFilter, "No Channels"); }, 2, 3, 0x20},
        {"auxActiveState Low", [] { Choose(auxActiveState, "Low"); }, 2, 3, 0x40},
        {"monFnDisables All Mutes", [] { Choose(monFnDisables, "All Mutes"); }, 2, 3, 0xE0},
        {"monFnDisables SELCALL Mute", [] { Choose(monFnDisables, "SELCALL Mute"); }, 2, 3, 0x60},
        {"bkLighting Night", [] { Choose(bkLighting, "Night"); }, 2, 4, 0x1F},
        {"keyBeep Disabled", [] { Choose(keyBeep, "Disabled"); }, 2, 4, 0x1C},
        {"allBeeps Disabled", [] { Choose(allBeeps, "Disabled"); }, 2, 4, 0x1A},
        {"pwrOffSave Disabled", [] { Choose(pwrOffSave, "Disabled"); }, 2, 4, 0x16},
        {"pwrOffSave Disabled value", [] { Choose(pwrOffSave, "Disabled"); }, 2, 5, 0x00},
        {"pwrOffSave High", [] { Choose(pwrOffSave, "High"); }, 2, 5, 0xA0},
        {"pwrOffSave Low", [] { Choose(pwrOffSave, "Low"); }, 2, 5, 0x28},
        {"clone in generation 2", [] { Choose(cloning, "Enabled"); }, 2, 4, 0x1E},
        {"clone in generation 1",
         [] {
             SwitchToGeneration(1);
             Choose(cloning, "Enabled");
         },
         2, 4, 0x9E},
        {"autoQuietTime 240", [] { autoQuietTime->SetStoredValue(240, 0); }, 2, 6, 0xF0},
        {"handsetTimerValue 230", [] { handsetTimerValue->SetStoredValue(230, 0); }, 2, 7, 0xE6},
        {"radioType 114", [] { radioType->SetValue(114, 0); }, 1, 0, 0x72},
        // item 20 (defaults 80 02)
        {"monBriefKeyPress", [] { Choose(monBriefKeyPress, "Enabled"); }, 20, 0, 0x81},
        {"monLongKeyPress", [] { Choose(monLongKeyPress, "Enabled"); }, 20, 0, 0x82},
        {"autoMonWithCallSet", [] { Choose(autoMonWithCallSet, "Enabled"); }, 20, 0, 0x84},
        {"autoMonWithCallAns", [] { Choose(autoMonWithCallAns, "Enabled"); }, 20, 0, 0x88},
        {"monStateAtPwrUp", [] { Choose(monStateAtPwrUp, "Active"); }, 20, 0, 0x90},
        {"callAlertTone Ring", [] { Choose(callAlertTone, "Ring"); }, 20, 0, 0x00},
        {"bkLightTimer 15", [] { bkLightTimer->SetStoredValue(15, 0); }, 20, 1, 0x0E},
        {"bkLightTimer 2", [] { bkLightTimer->SetStoredValue(2, 0); }, 20, 1, 0x03},
        // item 8: the flags byte of the generation (Auto Acknowledge Enabled, 0x20, by default)
        {"selcall generation 2", [] { Choose(selcall, "Fitted"); }, 8, 0, 0x30},
        {"selcallMut generation 2", [] { Choose(selcallMut, "Enabled"); }, 8, 0, 0x60},
        {"selcall generation 1",
         [] {
             SwitchToGeneration(1);
             Choose(selcall, "Fitted");
             Choose(selcallMut, "Enabled");
         },
         8, 3, 0x70},
        // item 30
        {"scanHoldTime 25", [] { scanHoldTime->SetStoredValue(25, 0); }, 30, 0, 0xFA},
        // item 9: the tone choices' own bits
        {"toneSet EIA", [] { Choose(toneSet, "EIA"); }, 9, 0, 0xC0},
        {"toneSet EEA", [] { Choose(toneSet, "EEA"); }, 9, 0, 0x00},
        {"tonePeriod 100", [] { Choose(tonePeriod, "100"); }, 9, 1, 0xE0},
        {"toneBlank Disabled", [] { Choose(toneBlank, "Disabled"); }, 9, 7, 0x00},
        // item 3: the reverse tone burst in all nine records, rows in use or not
        {"txCtcssRTB first", [] { Choose(txCtcssRTB, "Enabled"); }, 3, 0, 0x04},
        {"txCtcssRTB last", [] { Choose(txCtcssRTB, "Enabled"); }, 3, 24, 0x04},
    };
    for (const ENCODE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.set();
        Encode();
        const std::vector<int> bytes = BytesOf(c.item);
        ASSERT_LT(c.byte, static_cast<int>(bytes.size()));
        EXPECT_EQ(bytes[static_cast<std::size_t>(c.byte)], c.value);
    }
}

struct DECODE_CASE {
    const char* name;
    int generation;
    std::vector<std::pair<int, std::vector<int>>> items;
    FI_ENUM* const* field;
    const char* shown;
};

TEST_F(K6570ItemMap, OptionBytesDecodeToTheirChoices) {
    const std::vector<int> plain2 = {0x3C, 0, 0, 0x00, 0, 0, 0, 0};
    const DECODE_CASE cases[] = {
        {"mutes clear, no SELCALL", 2, {{8, {0x00, 0, 0}}, {2, plain2}}, &monFnDisables, "None"},
        {"mutes clear, SELCALL",
         2,
         {{8, {0x10, 0, 0}}, {2, plain2}},
         &monFnDisables,
         "SELCALL Mute"},
        {"all mutes", 2, {{2, {0x3C, 0, 0, 0x80, 0, 0, 0, 0}}}, &monFnDisables, "All Mutes"},
        {"filter both bits", 2, {{2, {0, 0, 0, 0x50, 0, 0, 0, 0}}}, &rxCtcssFilter, "All Channels"},
        {"filter bit 4",
         2,
         {{2, {0, 0, 0, 0x10, 0, 0, 0, 0}}},
         &rxCtcssFilter,
         "CTCSS/DCS Channels"},
        {"filter neither", 2, {{2, plain2}}, &rxCtcssFilter, "No Channels"},
        {"keys", 2, {{2, {0, 0, 0x7A, 0x08, 0, 0, 0, 0}}}, &noDotFn, "Call"},
        {"dot key", 2, {{2, {0, 0, 0x7A, 0x08, 0, 0, 0, 0}}}, &dotFn, "Scan"},
        {"dash key", 2, {{2, {0, 0, 0x7A, 0x08, 0, 0, 0, 0}}}, &dashFn, "Keypad Lock"},
        {"power save", 2, {{2, {0, 0, 0, 0, 0x08, 0xA0, 0, 0}}}, &pwrOffSave, "High"},
        {"inhibit", 2, {{2, {0, 0x80, 0, 0, 0, 0, 0, 0}}}, &txInhibit, "Mute"},
        {"clone generation 1", 1, {{2, {0, 0, 0, 0, 0x80, 0, 0, 0}}}, &cloning, "Enabled"},
        {"clone generation 2", 2, {{2, {0, 0, 0, 0, 0x80, 0, 0, 0}}}, &cloning, "Disabled"},
        {"selcall generation 1", 1, {{8, {0, 0, 0, 0x50, 0, 0}}}, &selcall, "Fitted"},
        {"muting generation 1", 1, {{8, {0, 0, 0, 0x50, 0, 0}}}, &selcallMut, "Enabled"},
        {"muting generation 2", 2, {{8, {0x40, 0, 0}}}, &selcallMut, "Enabled"},
        {"reverse tone burst", 2, {{3, Records27(0x04)}}, &txCtcssRTB, "Enabled"},
        {"monitor bits", 2, {{20, {0x1F, 0x02}}}, &monBriefKeyPress, "Enabled"},
        {"alert tone", 2, {{20, {0x1F, 0x02}}}, &callAlertTone, "Ring"},
        {"state at power up", 2, {{20, {0x10, 0x02}}}, &monStateAtPwrUp, "Active"},
    };
    for (const DECODE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SwitchToGeneration(c.generation);
        Decode(c.items);
        EXPECT_STREQ((*c.field)->GetEnumString(0), c.shown);
    }
}

TEST_F(K6570ItemMap, NumberBytesDecodeToTheirValues) {
    Decode({{2, {0xF0, 0x3C, 0, 0, 0, 0, 0xEF, 0xE6}}, {20, {0x00, 0x00}}, {30, {0x37}}});
    EXPECT_EQ(txTimer->GetStoredValue(0), 240);
    EXPECT_EQ(txLockout->GetStoredValue(0), 60);
    EXPECT_EQ(autoQuietTime->GetStoredValue(0), 239);
    EXPECT_EQ(handsetTimerValue->GetStoredValue(0), 230);
    EXPECT_EQ(bkLightTimer->GetStoredValue(0), 3) << "at least 3";
    EXPECT_EQ(scanHoldTime->GetStoredValue(0), 5) << "5.5 s truncated";
    Decode({{20, {0x00, 0x0E}}});
    EXPECT_EQ(bkLightTimer->GetStoredValue(0), 15);
}

TEST_F(K6570ItemMap, TheSelcallByteOpensThePagesAsItDecodes) {
    Decode({{8, {0x10, 0, 0}}});
    for (int page = 4; page < 7; ++page) EXPECT_TRUE(PageOpen(page)) << PAGES[page];
    Decode({{8, {0x00, 0, 0}}});
    for (int page = 4; page < 7; ++page) EXPECT_FALSE(PageOpen(page)) << PAGES[page];
}

TEST_F(K6570ItemMap, TheIdentitiesAreReadButNeverWritten) {
    Decode({{10, {'1', '2', '3', '4', ' ', '6', '7', '8'}},
            {11, {'K', '6', '5', '7', '0', '-', '3', '1', 'A', 'B'}}});
    EXPECT_STREQ(csn->GetValue(0), "1234 678");
    EXPECT_STREQ(factoryId->GetValue(0), "K6570-31AB");
    Encode();
    EXPECT_EQ(map->GetItemList()->FindItem(10), nullptr);
    EXPECT_EQ(map->GetItemList()->FindItem(11), nullptr);
}

}  // namespace
