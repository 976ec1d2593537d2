/*
 * Compares the trunked item map, which ties the radio's numbered items to the fields, with its
 * table and then runs values through it both ways. The first tests check the built entries: kind,
 * row array and bytes per value. Others encode a default configuration and decode chosen bytes,
 * which pins down the item order and the bit places. The last one decodes lists of bare items and
 * looks at the database version, which decoding may raise.
 */
#include "tools/trunked/trunked_item_map.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/items/map_string.h"
#include "tests/fakes/framework/item_lists.h"
#include "tests/tools/trunked/trunked_config_fixture.h"

namespace {

using TrunkedItemMap = TrunkedConfigTest;

// The kind is read from the entry's class, so that the kind in the table can be checked against
// it. Whatever is none of the three counts as ENTRY_STRING, a null pointer included, since
// dynamic_cast gives null for it.
MAP_ROW_KIND KindOf(MAP_ENTRY* entry) {
    if (dynamic_cast<MAP_INTEGER*>(entry) != nullptr) return ENTRY_INTEGER;
    if (dynamic_cast<MAP_ENUM*>(entry) != nullptr) return ENTRY_ENUM;
    if (dynamic_cast<MAP_BUTT*>(entry) != nullptr) return ENTRY_BUTT;
    return ENTRY_STRING;
}

TEST_F(TrunkedItemMap, MapHoldsEveryRowInOrder) {
    const std::vector<MAP_ENTRY*> entries = MapEntries(map.get());
    // Asserted before the loop, because the loop takes entries by the row number of the table and
    // would read past the end of a shorter list.
    ASSERT_EQ(entries.size(), 163u);
    std::map<MAP_ROW_KIND, int> kinds;
    int plain = 0;
    for (int i = 0; i < TRUNKED_MAP_COUNT; ++i) {
        const MAP_ROW& row = trunkedItemMap[i];
        MAP_ENTRY* entry = entries[static_cast<std::size_t>(i)];
        SCOPED_TRACE(std::to_string(i + 1) + " " + row.field);
        EXPECT_EQ(KindOf(entry), row.kind);
        ASSERT_NO_FATAL_FAILURE(ExpectEntryAsRow(entry, row, EncoderOf(row)));
        EXPECT_EQ(entry->sizeItem, 0);
        // What is not a MAP_BITS is cast to MAP_STRING without a check, so an entry class that is
        // neither needs a branch of its own here.
        if (auto* bits = dynamic_cast<MAP_BITS*>(entry)) {
            EXPECT_EQ(bits->shift, 0);
            EXPECT_EQ(bits->valueWidth, bits->bitWidth);
        } else {
            EXPECT_EQ(static_cast<MAP_STRING*>(entry)->coding, MAP_CODING_CALLBACKS);
        }
        ++kinds[KindOf(entry)];
        // Counts the rows that name neither a decoder nor an encoder. With 76 of the 163 plain, 87
        // rows name at least one callback. The four kinds below add up to the same 163.
        if (row.decode.name == nullptr && row.encode.name == nullptr) ++plain;
    }
    // Entries 90 and 91 are text entries: their fields hold the own numbers as ten-digit texts.
    EXPECT_EQ(kinds[ENTRY_INTEGER], 94);
    EXPECT_EQ(kinds[ENTRY_ENUM], 26);
    EXPECT_EQ(kinds[ENTRY_BUTT], 28);
    EXPECT_EQ(kinds[ENTRY_STRING], 15);
    EXPECT_EQ(plain, 76);
}

TEST_F(TrunkedItemMap, OnlyTheChannelBlocksAndTheAnnFleetStructureCodeRows) {
    for (MAP_ENTRY* entry : MapEntries(map.get())) {
        SCOPED_TRACE(entry->field->identifier);
        if (entry->itemNumber == 101) {
            EXPECT_EQ(entry->rowArray, trunkChanBlk);
        } else if (entry->itemNumber == 147) {
            EXPECT_EQ(entry->rowArray, annFleetStructure);
        } else {
            EXPECT_EQ(entry->rowArray, nullptr);
        }
    }
}

TEST_F(TrunkedItemMap, CoversTheRadiosItemsWithTheirValueSizes) {
    // The radio's 113 items and the bytes per value of every entry of each.
    const std::map<int, int> expected = {
        {1, 1},   {2, 2},     {3, 32},    {4, 2},    {5, 2},     {6, 1},     {7, 1},     {8, 2},
        {9, 2},   {10, 1600}, {11, 140},  {12, 1},   {13, 2},    {14, 1},    {15, 3},    {16, 16},
        {17, 1},  {18, 1},    {19, 1},    {20, 1},   {21, 64},   {22, 1},    {23, 2},    {24, 2},
        {25, 40}, {31, 1},    {40, 2},    {43, 6},   {44, 1},    {45, 1},    {46, 1},    {48, 2},
        {49, 2},  {50, 2},    {51, 2},    {52, 2},   {53, 2},    {54, 1},    {55, 1},    {56, 1},
        {57, 1},  {58, 1},    {59, 12},   {62, 1},   {63, 2},    {65, 1},    {66, 1},    {67, 1},
        {68, 1},  {69, 1},    {70, 1},    {71, 1},   {72, 1},    {73, 1},    {76, 1},    {82, 2},
        {83, 1},  {84, 2},    {85, 2},    {92, 1},   {93, 1},    {94, 1},    {95, 1},    {96, 1},
        {97, 1},  {98, 1},    {99, 1},    {100, 1},  {101, 13},  {102, 2},   {103, 2},   {104, 1},
        {106, 1}, {107, 2},   {108, 2},   {109, 1},  {110, 60},  {111, 1},   {112, 2},   {114, 96},
        {117, 2}, {120, 2},   {121, 128}, {124, 2},  {125, 1},   {126, 1},   {127, 1},   {128, 1},
        {129, 1}, {130, 1},   {131, 32},  {132, 8},  {134, 900}, {135, 270}, {136, 1},   {137, 4},
        {138, 4}, {139, 5},   {140, 2},   {141, 1},  {142, 13},  {143, 250}, {144, 700}, {145, 1},
        {146, 1}, {147, 3},   {149, 1},   {150, 10}, {151, 1},   {152, 2},   {153, 1},   {154, 1},
        {156, 1},
    };
    ASSERT_EQ(expected.size(), 113u);
    // An item can be spread over several entries, so its sizes are gathered in a set. Comparing
    // that with a set of one value demands that all entries of an item agree: item 112 holds many
    // call settings, and each of its rows has to say 2.
    std::map<int, std::set<int>> sizes;
    for (const MAP_ROW& row : trunkedItemMap) sizes[row.item].insert(row.bytesPerValue);
    ASSERT_EQ(sizes.size(), expected.size());
    for (const auto& [item, bytes] : expected) {
        SCOPED_TRACE(item);
        EXPECT_EQ(sizes[item], std::set<int>{bytes});
    }
}

TEST_F(TrunkedItemMap, ItemsAreMadeInTheOrderOfTheirFirstEntries) {
    // Those a new configuration of no model writes: not the items of a model alone (127, 134,
    // 135, 152), the DTMF timings without the board (150) or the empty lookup table (11).
    const std::vector<int> order = {
        128, 145, 142, 141, 130, 83,  84,  85,  109, 147, 1,   4,   5,  146, 6,   8,   7,
        9,   19,  140, 18,  17,  65,  56,  57,  153, 48,  49,  51,  52, 53,  54,  55,  50,
        72,  95,  97,  92,  93,  94,  96,  66,  67,  70,  71,  73,  62, 98,  100, 76,  99,
        63,  58,  44,  45,  46,  124, 120, 31,  149, 21,  22,  25,  23, 24,  101, 121, 2,
        3,   151, 20,  112, 102, 107, 103, 108, 13,  15,  16,  59,  82, 10,  12,  14,  117,
        114, 126, 131, 136, 40,  129, 104, 106, 125, 154, 110, 156, 68, 69,  143, 144};
    EXPECT_EQ(SavedItemNumbers(Encode()), order);
}

TEST_F(TrunkedItemMap, DefaultsEncodeToTheirBitPlaces) {
    ITEM_LIST* items = Encode();
    // 112: alliCalls, ntOpServCalls "Disabled" (byte 0 bits 0, 1); interfleetCalls and
    // divertThirdPartyCalls "Disabled" (byte 1 bits 1, 6) and the fixed bit 2 of byte 1.
    EXPECT_EQ(BytesOf(items, 112), (std::vector<int>{0x03, 0x46}));
    // 120: allConBeeps (byte 0 bit 0), "Preferential" hunting 2 in bits 4-5; keyConBeeps (byte 1
    // bit 0, not on a K6560) and callbackFclty (byte 1 bit 4).
    EXPECT_EQ(BytesOf(items, 120), (std::vector<int>{0x21, 0x11}));
    // 109: callTimeCountup (bit 2) and ignoreTSCcalltimelimit (bit 4).
    EXPECT_EQ(BytesOf(items, 109), (std::vector<int>{0x14}));
    // The top bit stands for National and the low bits hold the code, so 0x80 + 1 gives 0x81. The
    // decoding test below feeds 0x05, with the top bit clear, and gets Regional with code 5.
    EXPECT_EQ(BytesOf(items, 19), (std::vector<int>{0x81})) << "National, code 1";
    EXPECT_EQ(BytesOf(items, 48), (std::vector<int>{20, 6})) << "C, then T";
    EXPECT_EQ(BytesOf(items, 49), (std::vector<int>{15, 54}));
    EXPECT_EQ(BytesOf(items, 53), (std::vector<int>{5, 3}));
    EXPECT_EQ(BytesOf(items, 117), (std::vector<int>{2, 4})) << "key 1, then key 2";
    EXPECT_EQ(BytesOf(items, 84), (std::vector<int>{0x00, 0x3C})) << "high byte first";
    EXPECT_EQ(BytesOf(items, 128), (std::vector<int>{49}));
    EXPECT_EQ(BytesOf(items, 12), (std::vector<int>{0xFF}));
    EXPECT_EQ(BytesOf(items, 130), (std::vector<int>{1}));
    EXPECT_EQ(BytesOf(items, 104), (std::vector<int>{20}));
    EXPECT_EQ(BytesOf(items, 136), (std::vector<int>{3}));
    EXPECT_EQ(BytesOf(items, 145), (std::vector<int>{0}));
}

TEST_F(TrunkedItemMap, BitPlacesDecodeIntoTheirFields) {
    Decode({{112, {0x0C, 0xB1}},
            {120, {0x1A, 0x08}},
            {19, {0x05}},
            {48, {0x21, 0x07}},
            {84, {0x01, 0x2C}},
            {145, {0x06}},
            {117, {7, 8}}},
           CMD_LOAD);
    // In item 112 a set bit means "Disabled". Byte 0 is 0x0C, with bits 0 and 1 clear, so
    // alliCalls and ntOpServCalls come out enabled; byte 1 is 0xB1, with bits 1 and 6 clear, which
    // enables interfleetCalls and divertThirdPartyCalls.
    EXPECT_STREQ(alliCalls->GetEnumString(0), "Enabled");
    EXPECT_STREQ(ntOpServCalls->GetEnumString(0), "Enabled");
    EXPECT_STREQ(abbrevDial->GetEnumString(0), "Disabled");
    EXPECT_STREQ(pstnCalls->GetEnumString(0), "Disabled");
    EXPECT_STREQ(pabxCalls->GetEnumString(0), "Disabled");
    EXPECT_STREQ(interfleetCalls->GetEnumString(0), "Enabled");
    EXPECT_STREQ(dontDisturb->GetEnumString(0), "Disabled");
    EXPECT_STREQ(divertOwnCalls->GetEnumString(0), "Disabled");
    EXPECT_STREQ(divertThirdPartyCalls->GetEnumString(0), "Enabled");
    EXPECT_STREQ(statusCalls->GetEnumString(0), "Disabled");
    // The beeps of item 120 work the other way: the clear bit 0 of 0x1A turns allConBeeps off.
    // Bits 4-5 of the same byte are 01, which is "Normal" hunting, where the default 2 is
    // "Preferential".
    EXPECT_STREQ(allConBeeps->GetEnumString(0), "Disabled");
    EXPECT_STREQ(auxActiveState->GetEnumString(0), "Low");
    EXPECT_STREQ(pgm1KeyAction->GetEnumString(0), "Normal");
    EXPECT_STREQ(pgm2KeyAction->GetEnumString(0), "Long");
    EXPECT_STREQ(huntTypeUponFailure->GetEnumString(0), "Normal");
    EXPECT_STREQ(auxKeyOpn->GetEnumString(0), "Momentary");
    EXPECT_STREQ(callbackFclty->GetEnumString(0), "Disabled");
    EXPECT_STREQ(ntType->GetEnumString(0), "Regional");
    EXPECT_EQ(ntIdentCode->GetStoredValue(0), 5);
    EXPECT_EQ(nc1C->GetStoredValue(0), 33);
    EXPECT_EQ(nc1T->GetStoredValue(0), 7);
    EXPECT_EQ(defCallTimeLimit->GetStoredValue(0), 300);
    EXPECT_STREQ(interNationalLang->GetEnumString(0), "French") << "bits 0-1 only";
    EXPECT_STREQ(pgm1KeyFcn->GetEnumString(0), "Preset Call");
    EXPECT_STREQ(pgm2KeyFcn->GetEnumString(0), "Preset Call");
    EXPECT_TRUE(messages.Texts().empty());
}

// Every callback a row names is there: no entry codes through a stand-in.
TEST_F(TrunkedItemMap, EveryNamedCodecIsBuilt) {
    for (const MAP_ROW& row : trunkedItemMap) {
        SCOPED_TRACE(row.field);
        EXPECT_FALSE(row.DecodeWaits()) << row.decode.name;
        EXPECT_FALSE(row.EncodeWaits()) << row.encode.name;
    }
}

TEST_F(TrunkedItemMap, TheCallQueuingBitLeavesTheModelCodeOfTheRadio) {
    // Item 112's call-queuing entry is bound to modelCode; its decoder must not reset it.
    Decode({{43, {0x04, 0x07, 0xFE, 0x01, 0x02, 0x55}}, {112, {0x10, 0x00}}}, CMD_READ_RADIO);
    EXPECT_EQ(manfCode->GetStoredValue(0), 4);
    EXPECT_EQ(modelCode->GetStoredValue(0), 7);
    // Byte 2 is 0xFE, whose two low bits are 2, and 0x01 and 0x02 follow: 0x20000 + 0x0100 + 0x02.
    // The upper six bits of byte 2 and the 0x55 in byte 5 must leave no trace in the number.
    EXPECT_EQ(esn->GetStoredValue(0), 0x20102) << "two bits of byte 2, then bytes 3 and 4";
}

struct ConversionCase {
    std::int16_t model;
    std::vector<int> items;
    int databaseVersion;
};

TEST_F(TrunkedItemMap, AnOlderDatabaseIsConvertedByItsChannelsOrItsStatusLabels) {
    // Item 135 raises version 5 to 9 for both models tried with it, item 110 for a K6590 and a
    // K6595 but not for a K6560. With neither item in the list the version stays at 5, even if
    // other items are there.
    const ConversionCase cases[] = {
        {MODEL_K6590, {110}, 9}, {MODEL_K6595, {110}, 9},      {MODEL_K6560, {110}, 5},
        {MODEL_K6560, {135}, 9}, {MODEL_K6590, {135}, 9},      {MODEL_K6560, {110, 135}, 9},
        {MODEL_K6590, {}, 5},    {MODEL_K6595, {128, 145}, 5},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "model " << c.model << ", " << c.items.size() << " items");
        currentRadioModel = c.model;
        // Set anew in each pass, since a conversion in an earlier case leaves 9 here.
        databaseVersion = 5;
        ITEM_LIST* list = map->GetItemList();
        // The list comes from the map and is used again in each pass, so without this an item 110
        // from an earlier case would still be there and convert a later one.
        list->DeleteAll();
        for (int number : c.items) list->AddItem(number, number == 110 ? 60 : 10);
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_EQ(databaseVersion, c.databaseVersion);
    }
}

}  // namespace
