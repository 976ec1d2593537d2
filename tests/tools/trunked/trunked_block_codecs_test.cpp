#include "tools/trunked/trunked_block_codecs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "tests/tools/trunked/trunked_blocks_fixture.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tools/trunked/trunked_channel_blocks.h"

namespace {

using TrunkedBlockCodecs = TrunkedConfigTest;

using Bytes = std::vector<int>;

// One block of a band, with its transmit power, and its record by database version.
struct RecordCase {
    const char* name;
    std::int16_t band;
    BLOCK block;
    bool high;
    Bytes record13;  // from version 7
    Bytes record10;  // versions 5 and 6
    Bytes record9;   // below 5
};

// Worked out by hand from the record layout (counts high byte first; byte 8 flags: 0x80 and 0x40
// receive and transmit on 6.25 or 12.5 kHz, 0x20 and 0x10 their count's bit 16, 0x08 high power,
// 0x01 the last record; byte 9 the 12.5 kHz flags and, from version 7, bits 16 up of the receive
// units; bytes 10-11 those units, byte 12 the spacing units and 0x80 for 5 kHz).
const RecordCase RECORDS[] = {
    // (450 - 45) MHz / 6.25 kHz = 64800 = 0xFD20; 440 MHz / 6.25 kHz = 70400 = 0x11300;
    // 450 MHz / 6.25 kHz = 72000 = 0x11940.
    {"440-470 MHz on 6.25 kHz",
     82,
     {1, 1023, 12500, 450000000, 440000000},
     true,
     {0x00, 0x01, 0xFD, 0x20, 0x13, 0x00, 0x02, 0x00, 0xD9, 0x01, 0x19, 0x40, 0x02},
     {0x00, 0x01, 0xFD, 0x20, 0x13, 0x00, 0x02, 0x00, 0xD9, 0x00},
     {0x00, 0x01, 0xFD, 0x20, 0x13, 0x00, 0x02, 0x00, 0xD9}},
    // (851.0125 - 45) MHz / 12.5 kHz = 64481 = 0xFBE1; 806 MHz / 12.5 kHz = 64480 = 0xFBE0;
    // 851.0125 MHz / 12.5 kHz = 68081 = 0x109F1.
    {"806-870 MHz on 12.5 kHz",
     129,
     {1, 1023, 25000, 851012500, 806000000},
     false,
     {0x00, 0x01, 0xFB, 0xE1, 0xFB, 0xE0, 0x02, 0x00, 0xC1, 0xC1, 0x09, 0xF1, 0x02},
     {0x00, 0x01, 0xFB, 0xE1, 0xFB, 0xE0, 0x02, 0x00, 0xC1, 0xC0},
     {0x00, 0x01, 0xFB, 0xE1, 0xFB, 0xE0, 0x02, 0x00, 0xC1}},
    // (150.005 - 21.4) MHz / 5 kHz = 25721 = 0x6479; 155.005 MHz / 5 kHz = 31001 = 0x7919;
    // 150.005 MHz / 5 kHz = 30001 = 0x7531.
    {"146-174 MHz on 5 kHz",
     50,
     {1, 1023, 10000, 150005000, 155005000},
     true,
     {0x00, 0x01, 0x64, 0x79, 0x79, 0x19, 0x02, 0x00, 0x09, 0x00, 0x75, 0x31, 0x82},
     {0x00, 0x01, 0x64, 0x79, 0x79, 0x19, 0x02, 0x00, 0x09, 0x00},
     {0x00, 0x01, 0x64, 0x79, 0x79, 0x19, 0x02, 0x00, 0x09}},
};

const Bytes& RecordOf(const RecordCase& c, int version) {
    if (version >= 7) return c.record13;
    return version >= 5 ? c.record10 : c.record9;
}

void ExpectBlock(int row, const BLOCK& block) {
    EXPECT_EQ(trunkChanBlk_chanStart->GetScaledValue(row), block.start);
    EXPECT_EQ(trunkChanBlk_chanStop->GetScaledValue(row), block.stop);
    EXPECT_EQ(trunkChanBlk_chanSpacing->GetScaledValue(row), block.spacing);
    EXPECT_EQ(trunkChanBlk_rxFreq->GetScaledValue(row), block.rx);
    EXPECT_EQ(trunkChanBlk_txFreq->GetScaledValue(row), block.tx);
}

TEST_F(TrunkedBlockCodecs, ABlockRecordHasTheLayoutOfItsDatabaseVersion) {
    for (const RecordCase& c : RECORDS) {
        for (int version : {9, 7, 6, 5, 4, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << ", version " << version);
            databaseVersion = static_cast<std::int16_t>(version);
            SetBand(c.band);
            SetBlocks({c.block});
            trunkChanBlk_txPower->SetValue(c.high ? 1 : 0, 0);
            ITEM_LIST* items = Encode();
            EXPECT_EQ(BytesOf(items, 101), RecordOf(c, version));
            EXPECT_EQ(BytesOf(items, 23), (Bytes{0x00, 0x01}));
            EXPECT_EQ(BytesOf(items, 24), (Bytes{0x03, 0xFF}));
        }
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// Below version 5 a record of the 12.5 kHz band has no second flag byte, and its one flag means
// 12.5 kHz there: the band has no other raster.
TEST_F(TrunkedBlockCodecs, ARecordDecodesIntoItsBlockInEveryVersion) {
    for (const RecordCase& c : RECORDS) {
        for (int version : {9, 7, 6, 5, 4, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << ", version " << version);
            databaseVersion = static_cast<std::int16_t>(version);
            Decode({{128, {c.band}}, {24, {0x03, 0xFF}}, {101, RecordOf(c, version)}},
                   CMD_READ_RADIO);
            ASSERT_EQ(trunkChanBlk->RowsInUse(), 1);
            ExpectBlock(0, c.block);
            EXPECT_STREQ(trunkChanBlk_txPower->GetEnumString(0), c.high ? "High" : "Low");
        }
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// Block 0 on 6.25 kHz, block 1 with both counts above 16 bits; only the last record is marked.
const BLOCK FIRST_OF_TWO{1, 100, 12500, 450000000, 440000000};
const BLOCK SECOND_OF_TWO{101, 900, 25000, 460000000, 450000000};
const Bytes TWO_RECORDS = {
    0x00, 0x01, 0xFD, 0x20, 0x13, 0x00, 0x02, 0x00, 0xD8, 0x01, 0x19, 0x40, 0x02,
    // (460 - 45) MHz / 6.25 kHz = 66400 = 0x10360, 450 MHz / 6.25 kHz = 72000 = 0x11940,
    // 460 MHz / 6.25 kHz = 73600 = 0x11F80, 25 kHz = 4 units.
    0x00, 0x65, 0x03, 0x60, 0x19, 0x40, 0x04, 0x00, 0xF1, 0x01, 0x1F, 0x80, 0x04};

TEST_F(TrunkedBlockCodecs, BlocksAreStoredByTheirStartsAndTheLastStop) {
    SetBand(82);
    SetBlocks({FIRST_OF_TWO, SECOND_OF_TWO});
    trunkChanBlk_txPower->SetValue(0, 1);
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 101), TWO_RECORDS);
    EXPECT_EQ(BytesOf(items, 23), (Bytes{0x00, 0x01}));
    EXPECT_EQ(BytesOf(items, 24), (Bytes{0x03, 0x84}));

    SetBlocks({{1, 1023, 12500, 146000000, 136000000}});
    Decode({{128, {82}}, {24, {0x03, 0x84}}, {101, TWO_RECORDS}}, CMD_LOAD);
    ASSERT_EQ(trunkChanBlk->RowsInUse(), 2);
    ExpectBlock(0, FIRST_OF_TWO);
    ExpectBlock(1, SECOND_OF_TWO);
    EXPECT_STREQ(trunkChanBlk_txPower->GetEnumString(0), "High");
    EXPECT_STREQ(trunkChanBlk_txPower->GetEnumString(1), "Low");
    EXPECT_EQ(FirstBlockChanStart(), 1);
    EXPECT_EQ(LastBlockChanStop(), 900);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedBlockCodecs, AnItemWithoutRecordsLeavesOneDefaultBlock) {
    SetBlocks({FIRST_OF_TWO, SECOND_OF_TWO});
    Decode({{128, {82}}, {24, {0x01, 0x00}}, {101, {}}}, CMD_READ_RADIO);
    ASSERT_EQ(trunkChanBlk->RowsInUse(), 1);
    ExpectBlock(0, {1, 1023, 12500, 146000000, 136000000});
    EXPECT_STREQ(trunkChanBlk_txPower->GetEnumString(0), "High");
    EXPECT_EQ(FirstBlockChanStart(), 1);
    EXPECT_EQ(LastBlockChanStop(), 1023);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedBlockCodecs, DecodingStopsAtTheTablesRowsAndTheItemsEnd) {
    // 31 records of channel starts 1, 2, ... 31: the table holds 30.
    Bytes records;
    for (int k = 1; k <= 31; ++k) {
        const Bytes record = {0x00, k, 0x00, 0x01, 0x00, 0x01, 0x01, 0, 0, 0, 0, 0, 0};
        records.insert(records.end(), record.begin(), record.end());
    }
    Decode({{128, {82}}, {24, {0x00, 0x1E}}, {101, records}}, CMD_LOAD);
    ASSERT_EQ(trunkChanBlk->RowsInUse(), 30);
    EXPECT_EQ(trunkChanBlk_chanStart->GetScaledValue(29), 30);
    EXPECT_EQ(trunkChanBlk_chanStop->GetScaledValue(28), 29);
    EXPECT_EQ(trunkChanBlk_chanStop->GetScaledValue(29), 30);

    // A record cut after its start, and a last stop of one byte: what is missing reads as 0.
    Decode({{128, {82}}, {24, {0x02}}, {101, Bytes(TWO_RECORDS.begin(), TWO_RECORDS.begin() + 15)}},
           CMD_LOAD);
    ASSERT_EQ(trunkChanBlk->RowsInUse(), 2);
    ExpectBlock(0, {1, 100, 12500, 450000000, 440000000});
    ExpectBlock(1, {101, 512, 0, 0, 0});
    EXPECT_STREQ(trunkChanBlk_txPower->GetEnumString(1), "Low");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedBlockCodecs, BlocksSavedInAVersionLoadAsTheyWere) {
    const std::initializer_list<BLOCK> blocks = {
        {1, 200, 12500, 851012500, 806012500},
        {201, 650, 25000, 860000000, 815000000},
        {651, 1023, 50000, 866000000, 821000000},
    };
    for (int version : {9, 7, 6, 5, 4}) {
        SCOPED_TRACE(version);
        databaseVersion = static_cast<std::int16_t>(version);
        SetBand(129);
        SetBlocks(blocks);
        trunkChanBlk_txPower->SetValue(0, 1);
        ITEM_LIST* items = Encode();
        const Bytes block = BytesOf(items, 101);
        const Bytes last = BytesOf(items, 24);
        SetBlocks({{1, 1023, 12500, 146000000, 136000000}});
        Decode({{128, {129}}, {24, last}, {101, block}}, CMD_LOAD);
        ASSERT_EQ(trunkChanBlk->RowsInUse(), 3);
        int row = 0;
        for (const BLOCK& b : blocks) ExpectBlock(row++, b);
        EXPECT_STREQ(trunkChanBlk_txPower->GetEnumString(1), "Low");
    }
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
