/*
 * Checks the table that ties the K6580 fields to the bits and bytes of the numbered items. Most
 * tests set fields, encode them through the map into its item list and compare the bytes; others
 * load the items back into fields that were reset or changed in between. The fields, the table row
 * counts and the database version are shared globals, so a table of cases has to reset the fields
 * before each one. The last tests look at which codec function a row gets, including the ones that
 * stand in for a codec that is only named.
 */
#include "tools/k6580/k6580_item_map.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/items/map_string.h"
#include "tests/fakes/framework/item_lists.h"
#include "tests/tools/k6580/k6580_config_fixture.h"

namespace {

using K6580ItemMap = K6580ConfigTest;

// Entry i must be built from row i. The size is asserted first so that the indexing below stays in
// range.
TEST_F(K6580ItemMap, MapHoldsEveryRowInOrder) {
    const std::vector<MAP_ENTRY*> entries = MapEntries(map.get());
    ASSERT_EQ(entries.size(), 118u);
    for (int i = 0; i < K6580_MAP_COUNT; ++i) {
        const MAP_ROW& row = k6580ItemMap[i];
        MAP_ENTRY* entry = entries[static_cast<std::size_t>(i)];
        SCOPED_TRACE(std::to_string(i + 1) + " " + row.field);
        // EncoderOf gives the function the entry is expected to carry. A fatal failure in the
        // helper would otherwise return from the helper alone and let the loop go on with a bad
        // entry.
        ASSERT_NO_FATAL_FAILURE(ExpectEntryAsRow(entry, row, EncoderOf(row)));
        EXPECT_EQ(entry->rowArray, nullptr);
        EXPECT_EQ(entry->sizeItem, 0);
        EXPECT_EQ(entry->sizeByte, 0);
        // The entry's class decides which further columns of the row apply. An entry that is
        // neither bits nor a string gets the common checks only.
        if (auto* bits = dynamic_cast<MAP_BITS*>(entry)) {
            EXPECT_EQ(bits->bitOffset, row.bitOffset);
            EXPECT_EQ(bits->bitWidth, row.bitWidth);
            // With no shift and a value exactly as wide as its bits, the value goes into its place
            // whole and is not split over several entries.
            EXPECT_EQ(bits->shift, 0);
            EXPECT_EQ(bits->valueWidth, row.bitWidth);
        } else if (auto* text = dynamic_cast<MAP_STRING*>(entry)) {
            EXPECT_EQ(text->coding, MAP_CODING_CALLBACKS);
            EXPECT_EQ(text->startByte, row.startByte);
            EXPECT_EQ(text->maxLength, row.maxLength);
        }
    }
}

TEST_F(K6580ItemMap, EntriesOfTheSameFieldAreThePartsTheLayoutsName) {
    EXPECT_STREQ(k6580ItemMap[0].field, "radioType");
    EXPECT_STREQ(k6580ItemMap[42].field, "chan1_chanId");
    EXPECT_EQ(k6580ItemMap[42].maxLength, 17);
    EXPECT_STREQ(k6580ItemMap[97].encode.name, "EncodePresetCount");
    EXPECT_STREQ(k6580ItemMap[117].field, "externChan");
    EXPECT_EQ(k6580ItemMap[117].item, 23);
    // Items 9, 10, 21, 22 and 27 are in no entry; item 0 is the identity record.
    std::set<int> items;
    for (const MAP_ROW& row : k6580ItemMap) items.insert(row.item);
    for (int absent : {0, 9, 10, 21, 22, 27}) EXPECT_EQ(items.count(absent), 0u) << absent;
    // The numbers 0 to 29 less the six absent ones leave 24.
    EXPECT_EQ(items.size(), 24u);
}

// The order is that of the item list, not of the item numbers. It holds 22 items although the map
// names 24, so a row in the map does not by itself put its item in the list.
TEST_F(K6580ItemMap, ItemsAreMadeInTheOrderTheyAreSavedAndProgrammed) {
    const std::vector<int> order = {3, 8,  24, 26, 4,  5,  1,  2,  7,  20, 11,
                                    6, 12, 13, 14, 18, 25, 29, 19, 16, 17, 23};
    MapFieldsToItems(map.get());
    EXPECT_EQ(NumbersOf(map->GetItemList()), order);
}

// These bytes are the base the single-field cases below start from, so a changed default shows up
// here first.
TEST_F(K6580ItemMap, DefaultsGiveTheLayoutsStartBytes) {
    ITEM_LIST* items = Encode();
    // Byte 1 bit 0x04: the dialling length is not 0.
    // Byte 5 bit 0x20: the power save is on ("Medium").
    EXPECT_EQ(BytesOf(items, 5),
              (std::vector<int>{0x30, 0x85, 0x00, 0x50, 0x00, 0xA9, 0, 0, 0, 0}));
    const std::vector<int> options = BytesOf(items, 4);
    ASSERT_EQ(options.size(), 14u);
    // Only these eight of the 14 bytes are compared. Byte 0 is the transmit timer, 0x3C for 60,
    // byte 1 the lock-out timer, 0x1E for 30, and byte 4 is vLID in steps of 10, so that 60
    // becomes 0x06.
    const int places[] = {0, 1, 2, 3, 4, 5, 6, 12};
    const int values[] = {0x3C, 0x1E, 0x00, 0x05, 0x06, 0x3C, 0x3F, 0x03};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(options[places[i]], values[i]) << "byte " << places[i];
    EXPECT_EQ(BytesOf(items, 19), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(BytesOf(items, 20), (std::vector<int>{0x14}));
    EXPECT_EQ(BytesOf(items, 7), (std::vector<int>{0x00}));
    EXPECT_EQ(BytesOf(items, 8), (std::vector<int>{0x00}));
    // One channel; no groups, symbols, statuses or presets.
    EXPECT_EQ(BytesOf(items, 1), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
}

// One change made to default fields and the byte it must lead to. The value is the whole byte,
// with the default bits of the neighbouring fields in it: dtmf sets 0x01 in a byte that starts as
// 0x30, so 0x31 is expected.
struct EncodeCase {
    const char* name;
    std::function<void()> set;
    int item;
    int byte;
    int value;
};

// The choices by text, as the pages set them.
void Choose(FI_ENUM* item, const char* text) {
    // A text the field does not have gives a negative position. The ASSERT reports it and leaves
    // the field alone, but returns only from Choose, so the byte comparison of the case still
    // runs.
    ASSERT_GE(item->FindText(text), 0) << text;
    item->SetEnumPosition(item->FindText(text), 0);
}

// Changes only the number of rows in use; the cells keep what they held.
void SetRows(FI_ROW_ARRAY* array, int rows) {
    array->SetRowsInUse(rows);
}

// Runs each case on freshly reset fields, so the cases do not depend on their order.
TEST_F(K6580ItemMap, FieldValuesEncodeToTheirBytes) {
    // The power save reaches two items: Disabled takes bit 0x20 out of byte 5 of item 5, from 0xA9
    // to 0x89, and makes byte 6 of item 4 zero. The cases for it therefore appear twice, once for
    // each place.
    const EncodeCase cases[] = {
        // 1-bit and 2-bit choices in the options item (defaults 30 85 00 50 00 A9 00; byte 5 bit
        // 5 is EncodeEconPwrUpState's while the power save is on)
        {"txI Mute", [] { Choose(txI, "Mute"); }, 5, 0, 0xF0},
        {"txI Busy", [] { Choose(txI, "Busy"); }, 5, 0, 0x70},
        {"dtmf Fitted", [] { Choose(dtmf, "Fitted"); }, 5, 0, 0x31},
        {"selcall Fitted", [] { Choose(selcall, "Fitted"); }, 5, 0, 0x32},
        {"rtb Enabled", [] { Choose(rtb, "Enabled"); }, 5, 0, 0x34},
        {"monBP Disabled", [] { Choose(monBP, "Disabled"); }, 5, 0, 0x20},
        {"monLP Disabled", [] { Choose(monLP, "Disabled"); }, 5, 0, 0x10},
        {"callKey Disabled", [] { Choose(callKey, "Disabled"); }, 5, 1, 0x84},
        {"grpDial Enabled", [] { Choose(grpDial, "Enabled"); }, 5, 1, 0x8D},
        {"grpFmt International", [] { Choose(grpFmt, "International"); }, 5, 1, 0x95},
        {"deferCall Enabled", [] { Choose(deferCall, "Enabled"); }, 5, 1, 0xC5},
        {"toneBlank Disabled", [] { Choose(toneBlank, "Disabled"); }, 5, 1, 0x05},
        {"leadingAni Enabled", [] { Choose(leadingAni, "Enabled"); }, 5, 2, 0x01},
        {"trailingAni Enabled", [] { Choose(trailingAni, "Enabled"); }, 5, 2, 0x02},
        {"randomAni Enabled", [] { Choose(randomAni, "Enabled"); }, 5, 2, 0x04},
        {"txDcsPolarity Inverted", [] { Choose(txDcsPolarity, "Inverted"); }, 5, 2, 0x10},
        {"rxDcsPolarity Inverted", [] { Choose(rxDcsPolarity, "Inverted"); }, 5, 2, 0x20},
        {"manDial Disabled", [] { Choose(manDial, "Disabled"); }, 5, 2, 0x40},
        {"bufMode Enabled", [] { Choose(bufMode, "Enabled"); }, 5, 2, 0x80},
        {"pttShift Enabled", [] { Choose(pttShift, "Enabled"); }, 5, 3, 0x51},
        {"selMute Enabled", [] { Choose(selMute, "Enabled"); }, 5, 3, 0x54},
        {"ctcssFilter CTCSS/DCS", [] { Choose(ctcssFilter, "CTCSS/DCS"); }, 5, 3, 0x40},
        {"monFn SELCALL Muting", [] { Choose(monFn, "SELCALL Muting"); }, 5, 3, 0x10},
        {"autoMon Enabled", [] { Choose(autoMon, "Enabled"); }, 5, 3, 0xD0},
        {"monPwrUp Active", [] { Choose(monPwrUp, "Active"); }, 5, 4, 0x80},
        {"allConfBeeps Disabled", [] { Choose(allConfBeeps, "Disabled"); }, 5, 5, 0xA8},
        {"dtmfAniTransmission Enabled", [] { Choose(dtmfAniTransmission, "Enabled"); }, 5, 5, 0xAD},
        {"autoTx Disabled", [] { Choose(autoTx, "Disabled"); }, 5, 5, 0xA1},
        {"auxActiveState Low", [] { Choose(auxActiveState, "Low"); }, 5, 5, 0xE9},
        {"auxKeyOpn Latching", [] { Choose(auxKeyOpn, "Latching"); }, 5, 5, 0x29},
        {"power save Disabled", [] { Choose(pwrOffSave, "Disabled"); }, 5, 5, 0x89},
        {"power save Low", [] { Choose(pwrOffSave, "Low"); }, 5, 5, 0xA9},
        {"squelchControl Enabled", [] { Choose(squelchControl, "Enabled"); }, 5, 6, 0x01},
        {"scrollingLists Wrap Around", [] { Choose(scrollingLists, "Wrap Around"); }, 5, 6, 0x04},
        {"econPwrUpState On", [] { Choose(econPwrUpState, "On"); }, 5, 6, 0x20},
        // whole bytes of the 14-byte times item
        {"txTimer 250", [] { txTimer->SetStoredValue(250, 0); }, 4, 0, 0xFA},
        {"lockOutTimer 0", [] { lockOutTimer->SetStoredValue(0, 0); }, 4, 1, 0x00},
        {"autoQuiet 255", [] { autoQuiet->SetStoredValue(255, 0); }, 4, 2, 0xFF},
        {"grpHoldTime 15", [] { grpHoldTime->SetStoredValue(15, 0); }, 4, 3, 0x0F},
        {"vLID 60", [] {}, 4, 4, 0x06},
        {"vLID 2550", [] { vLID->SetStoredValue(2550, 0); }, 4, 4, 0xFF},
        {"vLID 0", [] { vLID->SetStoredValue(0, 0); }, 4, 4, 0x00},
        {"vPollInterval 1", [] { vPollInterval->SetStoredValue(1, 0); }, 4, 5, 0x01},
        {"pwrOffSave High", [] { Choose(pwrOffSave, "High"); }, 4, 6, 0x64},
        {"pwrOffSave Disabled", [] { Choose(pwrOffSave, "Disabled"); }, 4, 6, 0x00},
        {"backlightOnTime 15", [] { backlightOnTime->SetStoredValue(15, 0); }, 4, 12, 0x0F},
        // one-byte items: the stored value
        {"radioLanguage German", [] { Choose(radioLanguage, "German"); }, 8, 0, 0x01},
        {"radioLanguage French", [] { Choose(radioLanguage, "French"); }, 8, 0, 0x02},
        {"defaultMode AlphaSymbol", [] { Choose(defaultMode, "AlphaSymbol"); }, 7, 0, 0x04},
        {"defaultMode NONE", [] { Choose(defaultMode, "NONE"); }, 7, 0, 0xFF},
        {"handsetTimer 240 sec", [] { Choose(handsetTimer, "240 sec"); }, 20, 0, 0xF0},
        {"handsetTimer Disabled", [] { Choose(handsetTimer, "Disabled"); }, 20, 0, 0x00},
        // the three key functions, one byte each
        {"pgm1KeyFcn emergency", [] { Choose(pgm1KeyFcn, "Preset Call (Emergency)"); }, 19, 0, 8},
        {"pgm2KeyFcn emergency", [] { Choose(pgm2KeyFcn, "Preset Call (Emergency)"); }, 19, 1, 9},
        {"externKeyFcn normal", [] { Choose(externKeyFcn, "Preset Call (Normal)"); }, 19, 2, 10},
        {"pgm1KeyFcn Auxiliary Output", [] { Choose(pgm1KeyFcn, "Auxiliary Output"); }, 19, 0, 5},
        // the counts: rows in use of the tables, not the count fields
        {"3 + 2 channels",
         [] {
             // Both channel pages go into a single count byte, 3 + 2 = 5. Setting the count field
             // alone, as the next case does, leaves that byte at 1.
             SetRows(chan1, 3);
             SetRows(chan2, 2);
         },
         1, 0, 5},
        {"numChan1 alone", [] { numChan1->SetStoredValue(7, 0); }, 1, 0, 1},
        {"4 groups", [] { SetRows(grp, 4); }, 1, 1, 4},
        {"20 symbols", [] { SetRows(sym, 20); }, 1, 2, 20},
        {"20 symbols' length", [] { SetRows(sym, 20); }, 1, 4, 240},
        {"16 statuses", [] { SetRows(statDisp, 16); }, 1, 5, 16},
        {"3 presets", [] { SetRows(presetSig, 3); }, 1, 6, 3},
        {"presets flag", [] { SetRows(presetSig, 1); }, 5, 6, 0x80},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the choice made by one case would still be in the byte the next one
        // compares.
        ResetAllFields(fields.get());
        c.set();
        const std::vector<int> bytes = BytesOf(Encode(), c.item);
        // Guards the index below: an item that came out short or empty ends the test here and is
        // not read past its end.
        ASSERT_GT(static_cast<int>(bytes.size()), c.byte);
        EXPECT_EQ(bytes[static_cast<std::size_t>(c.byte)], c.value);
    }
}

// The length in bytes 3 and 4 of the counts item must match the real size of item 13. Two records
// of 12 bytes and a sequence of four characters make 28, or 0x1C.
TEST_F(K6580ItemMap, SymbolRecordsAreTwelveBytesAndTheirSequence) {
    sym->SetRowsInUse(2);
    sym_sigType->SetValueByStr("DTMF", 0);
    sym_sigSeq->SetValue("1234", 0);
    sym_sigSeq->SetValue("", 1);
    ITEM_LIST* items = Encode();
    const std::vector<int> counts = BytesOf(items, 1);
    ASSERT_EQ(counts.size(), 7u);
    EXPECT_EQ(counts[2], 0x02);
    EXPECT_EQ(counts[3], 0x00);
    EXPECT_EQ(counts[4], 0x1C);
    EXPECT_EQ(BytesOf(items, 13).size(), 0x1Cu);
    // A sequence left in a row without a signalling type is not sent, nor counted.
    sym_sigType->SetValueByStr("NONE", 0);
    items = Encode();
    EXPECT_EQ(BytesOf(items, 1)[4], 0x18);
    EXPECT_EQ(BytesOf(items, 13).size(), 0x18u);
    // 20 symbols of 32 characters: 880 bytes, high byte first.
    sym->SetRowsInUse(20);
    for (int row = 0; row < 20; ++row) {
        sym_sigType->SetValueByStr("SELCALL", row);
        sym_sigSeq->SetValue("12345678901234567890123456789012", row);
    }
    items = Encode();
    const std::vector<int> full = BytesOf(items, 1);
    EXPECT_EQ(full[3], 0x03);
    EXPECT_EQ(full[4], 0x70);
    EXPECT_EQ(BytesOf(items, 13).size(), 880u);
}

// At version 101 the counts item is six bytes long: the preset count is left out, not sent as 0.
// At 102 the seventh byte holds the 2 presets and byte 6 of the options item gets its 0x80 flag,
// from the same rows in use.
TEST_F(K6580ItemMap, OldDatabasesHaveNoPresetCountOrFlag) {
    presetSig->SetRowsInUse(2);
    databaseVersion = 101;
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 1), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(BytesOf(items, 5)[6], 0x00);
    databaseVersion = 102;
    items = Encode();
    EXPECT_EQ(BytesOf(items, 1), (std::vector<int>{1, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(BytesOf(items, 5)[6], 0x80);
}

// An item whose bytes are all zero must still be there at its full length, 7 bytes for the counts
// and 10 for the options.
TEST_F(K6580ItemMap, CountsAreKeptWhenEveryTableIsEmpty) {
    chan1->SetRowsInUse(0);  // only through a damaged file; the page keeps one row
    ITEM_LIST* items = Encode();
    // The parentheses make a vector of seven zeros; braces would make one of the two numbers 7 and
    // 0.
    EXPECT_EQ(BytesOf(items, 1), (std::vector<int>(7, 0)));
    EXPECT_EQ(BytesOf(items, 5).size(), 10u);
}

// Sends values through the items and back. Each field set here gets a value other than its
// default, so a field the load missed would show its default after the reset.
TEST_F(K6580ItemMap, OwnBitsDecodeBackToTheFields) {
    Choose(txI, "Mute");
    Choose(selcall, "Fitted");
    Choose(dtmf, "Fitted");
    Choose(trailingAni, "Enabled");
    Choose(manDial, "Disabled");
    Choose(econPwrUpState, "On");
    Choose(pwrOffSave, "Low");
    Choose(radioLanguage, "French");
    Choose(defaultMode, "NONE");
    Choose(handsetTimer, "90 sec");
    Choose(externKeyFcn, "Preset Call (Emergency)");
    txTimer->SetStoredValue(200, 0);
    // 0 is a real value here, since the default is 5. A decoder that took a zero byte for "not
    // set" would fail on it.
    grpHoldTime->SetStoredValue(0, 0);
    backlightOnTime->SetStoredValue(9, 0);
    Encode();
    // This resets the fields only. The bytes stay in the map's item list, and the load below reads
    // them from there.
    ResetAllFields(fields.get());
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_STREQ(txI->GetEnumString(0), "Mute");
    EXPECT_STREQ(selcall->GetEnumString(0), "Fitted");
    EXPECT_STREQ(dtmf->GetEnumString(0), "Fitted");
    EXPECT_STREQ(trailingAni->GetEnumString(0), "Enabled");
    EXPECT_STREQ(manDial->GetEnumString(0), "Disabled");
    EXPECT_STREQ(econPwrUpState->GetEnumString(0), "On");
    EXPECT_STREQ(pwrOffSave->GetEnumString(0), "Low");
    EXPECT_STREQ(radioLanguage->GetEnumString(0), "French");
    EXPECT_STREQ(defaultMode->GetEnumString(0), "NONE");
    EXPECT_STREQ(handsetTimer->GetEnumString(0), "90 sec");
    EXPECT_STREQ(externKeyFcn->GetEnumString(0), "Preset Call (Emergency)");
    EXPECT_EQ(txTimer->GetStoredValue(0), 200);
    EXPECT_EQ(grpHoldTime->GetStoredValue(0), 0);
    EXPECT_EQ(backlightOnTime->GetStoredValue(0), 9);
    // This field was not changed, so its default of 30 has to come through the items as well.
    EXPECT_EQ(lockOutTimer->GetStoredValue(0), 30);
    EXPECT_TRUE(messages.Texts().empty());
}

// The stand-ins a row gets while its codec is not built, on rows of this map with their
// functions taken away: txTimer codes item 4 by its own bits, item 2 has no other entry, vLID
// shares item 4, and selcall's decoder reads bits its own entry writes.
const MAP_ROW WAITING_ROWS[] = {
    k6580ItemMap[7],
    k6580ItemMap[30].Decoded("DecodePwrUpMsg").Encoded("EncodePwrUpMsg"),
    k6580ItemMap[36].Decoded("DecodeVLID").Encoded("EncodeVLID"),
    k6580ItemMap[9].Decoded("DecodeSelcall"),
};

TEST_F(K6580ItemMap, WaitingCodecsStandInForRowsWithoutAFunction) {
    const MAP_ROW& timer = WAITING_ROWS[0];
    const MAP_ROW& message = WAITING_ROWS[1];
    const MAP_ROW& lid = WAITING_ROWS[2];
    const MAP_ROW& fitted = WAITING_ROWS[3];
    // The whole table is passed along because one row cannot tell whether another row uses the
    // same item.
    EXPECT_EQ(EncoderOf(WAITING_ROWS, timer), nullptr);
    EXPECT_EQ(EncoderOf(WAITING_ROWS, message), EncodeWaitingAlone);
    EXPECT_EQ(EncoderOf(WAITING_ROWS, lid), EncodeWaitingInItem);
    EXPECT_EQ(DecoderOf(message), DecodeWaiting);
    EXPECT_EQ(DecoderOf(lid), DecodeWaiting);
    EXPECT_EQ(DecoderOf(fitted), nullptr) << "decodes by its own bits";
}

TEST_F(K6580ItemMap, WaitingCodecsWriteNothingOfTheirOwnAndReadNothing) {
    // A separate map of just the four rows, with its own item list, so the full map plays no part
    // in the bytes below.
    MAPLIST waiting;
    BuildMapEntries(WAITING_ROWS, FieldItem, &waiting);
    Choose(selcall, "Fitted");
    vLID->SetStoredValue(2550, 0);
    MapFieldsToItems(&waiting);
    ITEM_LIST* items = waiting.GetItemList();
    // The row that is alone in its item leaves it without any bytes.
    EXPECT_TRUE(BytesOf(items, 2).empty());
    const std::vector<int> times = BytesOf(items, 4);
    ASSERT_EQ(times.size(), 14u);
    // The timer codes itself by its own bits, so its 60 arrives as 0x3C even though vLID in the
    // same item is waiting.
    EXPECT_EQ(times[0], 0x3C);
    EXPECT_EQ(times[4], 0x00);
    // Just the selcall bit is set. The 0x30 seen with the full map comes from rows that are not in
    // this one.
    EXPECT_EQ(BytesOf(items, 5)[0], 0x02);

    // With a real decoder 0x20, or 32 steps of 10, would load as 320. The field ends up at its
    // default of 60, neither that nor the 2550 set before, so the byte was not read.
    items->FindItem(4)->SetData(4, 0x20);
    // Moves the field away from what the item holds, so that "Fitted" after the load can only have
    // come from the bit.
    Choose(selcall, "Not Fitted");
    MapItemsToFields(&waiting, CMD_LOAD);
    EXPECT_EQ(vLID->GetStoredValue(0), 60);
    EXPECT_EQ(txTimer->GetStoredValue(0), 60);
    EXPECT_STREQ(selcall->GetEnumString(0), "Fitted");
}

// Every codec of the K6580 items is built: a row that names one has it, and its entry runs it.
TEST_F(K6580ItemMap, EveryCodecARowNamesIsBuilt) {
    // Counts decoders and encoders together, so a row that names both adds two.
    int named = 0;
    for (const MAP_ROW& row : k6580ItemMap) {
        SCOPED_TRACE(row.field);
        // A row without a name is coded by its own bits and has no function to look for.
        if (row.decode.name != nullptr) {
            ++named;
            EXPECT_NE(row.decode.function, nullptr) << row.decode.name;
            EXPECT_EQ(DecoderOf(row), row.decode.function);
        }
        if (row.encode.name != nullptr) {
            ++named;
            EXPECT_NE(row.encode.function, nullptr) << row.encode.name;
            EXPECT_EQ(EncoderOf(row), row.encode.function);
        }
    }
    // If the names were missing from the table, the checks in the loop would be skipped and the
    // test would pass without testing anything; this lower bound prevents that.
    EXPECT_GT(named, 100);
}

}  // namespace
