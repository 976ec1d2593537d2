#include "tools/k6580/k6580_channel_records.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/items/radio_item.h"
#include "tests/tools/k6580/k6580_config_fixture.h"
#include "tools/k6580/k6580_channels.h"

namespace {

using K6580ChannelRecords = K6580ConfigTest;
using Bytes = std::vector<int>;

struct CHANNEL {
    const char* id;
    const char* name;
    std::int32_t rx;
    std::int32_t tx;
    const char* rxSignalling;
    const char* txSignalling;
    std::int32_t codeNumber;
    const char* repeater;
    const char* power;
    const char* squelch;
    const char* bandwidth;
    std::int16_t birdie;
};

// Channel A on the 146-174 MHz radio (IF -21.4 MHz), and its record worked out by hand:
// ID 12; "ALPHA" blank-padded, squelch "C" leaves byte 7 bit 7 clear; transmit 146.005 MHz is
// 29201 (72 11) steps of 5 kHz; receive 146.00625 MHz less 21.4 MHz is 19937 (4D E1) steps of
// 6.25 kHz; byte 13: 6.25 kHz receive 10, "M" 08, "L" 01; CTCSS codes 1 (71.9 Hz) and 0 (67.0
// Hz); code number 3 and repeater 2.
const CHANNEL ALPHA{"12", "ALPHA", 146006250, 146005000, "C 67.0", "C 71.9",
                    3,    "2",     "L",       "C",       "M",      0};
const Bytes ALPHA_RECORD{0x0C, 0x41, 0x4C, 0x50, 0x48, 0x41, 0x20, 0x20, 0x20,
                         0x72, 0x11, 0x4D, 0xE1, 0x19, 0x01, 0x00, 0x23};
// Channel B on page 2: ID 200 (C8); "B" and seven blanks, page-2 bit in byte 2, squelch "T" in
// byte 7; transmit 0 (6.25 kHz, 0 steps); receive 147.175 MHz, a birdie, less 21.4 MHz is 20124
// (4E 9C) steps of 6.25 kHz; byte 13: 40 + 10, "W" and "O" 0; DCS transmit 023 (index 0) with
// no receive signalling: 80 and 7F with the birdie bit, FF; no code number, no repeater.
const CHANNEL BRAVO{"200", "B", 147175000, 0, "", "D  023", 0, "N", "O", "T", "W", 1};
const Bytes BRAVO_RECORD{0xC8, 0x42, 0xA0, 0x20, 0x20, 0x20, 0x20, 0xA0, 0x20,
                         0x00, 0x00, 0x4E, 0x9C, 0x50, 0x80, 0xFF, 0x00};

void SetChannel(int page, int row, const CHANNEL& c) {
    const K6580_CHANNEL_PAGE& p = k6580ChannelPages[page];
    (*p.chanId)->SetValue(c.id, row);
    (*p.chanName)->SetValue(c.name, row);
    (*p.rxFreq)->SetStoredValue(c.rx, row);
    (*p.txFreq)->SetStoredValue(c.tx, row);
    (*p.ctcssDcsRx)->SetValue(c.rxSignalling, row);
    (*p.ctcssDcsTx)->SetValue(c.txSignalling, row);
    (*p.txCodeNum)->SetStoredValue(c.codeNumber, row);
    (*p.repNum)->SetValue(c.repeater, row);
    (*p.txPower)->SetValue(c.power, row);
    (*p.squelchSetting)->SetValue(c.squelch, row);
    (*p.bandWidth)->SetValue(c.bandwidth, row);
    (*p.birdie)->SetValue(c.birdie, row);
}

void ExpectChannel(int page, int row, const CHANNEL& c, const char* name) {
    const K6580_CHANNEL_PAGE& p = k6580ChannelPages[page];
    SCOPED_TRACE(std::string("page ") + std::to_string(page + 1) + " row " + std::to_string(row));
    EXPECT_STREQ((*p.chanId)->GetValue(row), c.id);
    EXPECT_STREQ((*p.chanName)->GetValue(row), name);
    EXPECT_EQ((*p.rxFreq)->GetStoredValue(row), c.rx);
    EXPECT_EQ((*p.txFreq)->GetStoredValue(row), c.tx);
    EXPECT_STREQ((*p.ctcssDcsRx)->GetValue(row), c.rxSignalling);
    EXPECT_STREQ((*p.ctcssDcsTx)->GetValue(row), c.txSignalling);
    EXPECT_EQ((*p.txCodeNum)->GetStoredValue(row), c.codeNumber);
    EXPECT_STREQ((*p.repNum)->GetValue(row), c.repeater);
    EXPECT_STREQ((*p.txPower)->GetValue(row), c.power);
    EXPECT_STREQ((*p.squelchSetting)->GetValue(row), c.squelch);
    EXPECT_STREQ((*p.bandWidth)->GetValue(row), c.bandwidth);
    EXPECT_EQ((*p.birdie)->GetValue(row), c.birdie);
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Item 11 holding the bytes, decoded.
void Decode(const Bytes& bytes) {
    RADIO_ITEM item(11, static_cast<int>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
        item.GetBuffer()[i] = static_cast<std::uint8_t>(bytes[i]);
    DecodeChannels(&item, chan1_chanId, 0);
}

// A plain record: ID, "CH" and blanks, transmit 182.5 MHz and receive 146 MHz (both 6.25 kHz),
// no signalling, "N", "H", code number 1.
Bytes PlainRecord(int id, bool pageTwo) {
    return {id,   0x43, pageTwo ? 0xC8 : 0x48,
            0x20, 0x20, 0x20,
            0x20, 0x20, 0x20,
            0x72, 0x10, 0x4D,
            0xE0, 0x5E, 0x7F,
            0x7F, 0x01};
}

Bytes PlainRecords(int pageOne, int pageTwo) {
    Bytes all;
    for (int i = 0; i < pageOne + pageTwo; ++i) {
        const Bytes record = PlainRecord(i + 1, i >= pageOne);
        all.insert(all.end(), record.begin(), record.end());
    }
    return all;
}

TEST_F(K6580ChannelRecords, ChannelsEncodeToTheirRecordsInChannelOrder) {
    radioType->SetValue(50, 0);
    SetChannel(0, 0, ALPHA);
    SetChannel(1, 0, BRAVO);
    chan2->SetRowsInUse(1);
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 11), Join({ALPHA_RECORD, BRAVO_RECORD}));
    EXPECT_EQ(BytesOf(items, 6), (Bytes{3}));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580ChannelRecords, RecordsDecodeIntoBothPages) {
    radioType->SetValue(50, 0);
    Decode(Join({ALPHA_RECORD, BRAVO_RECORD}));
    EXPECT_EQ(chan1->RowsInUse(), 1);
    EXPECT_EQ(chan2->RowsInUse(), 1);
    EXPECT_EQ(numChan1->GetStoredValue(0), 1);
    EXPECT_EQ(numChan2->GetStoredValue(0), 1);
    ExpectChannel(0, 0, ALPHA, "ALPHA   ");
    ExpectChannel(1, 0, BRAVO, "B       ");
    EXPECT_TRUE(messages.Texts().empty());
}

struct FrequencyCase {
    std::int16_t radioType;
    std::int32_t tx;
    std::int32_t rx;
    Bytes bytes;  // 9 to 13, with "N" (0C) and "H" (02) in byte 13
};

TEST_F(K6580ChannelRecords, FrequenciesAreRasterStepsWithTheirSeventeenthBit) {
    const FrequencyCase cases[] = {
        // 29201 and 19937 steps, as channel A
        {50, 146005000, 146006250, {0x72, 0x11, 0x4D, 0xE1, 0x1E}},
        // 136.005 MHz: 27201 steps of 5 kHz; less 21.4 MHz: 22921
        {49, 136005000, 136005000, {0x6A, 0x41, 0x59, 0x89, 0x0E}},
        // 520 MHz: 83200 (1 4500) steps of 6.25 kHz; 519.995 MHz less 45 MHz: 94999 (1 7317)
        // steps of 5 kHz
        {83, 520000000, 519995000, {0x45, 0x00, 0x73, 0x17, 0xEE}},
        // IF +45 MHz: 450 MHz is 72000 (1 1940) steps; 470 MHz plus 45 MHz 82400 (1 41E0)
        {85, 450000000, 470000000, {0x19, 0x40, 0x41, 0xE0, 0xFE}},
        // no frequency: both 6.25 kHz and 0 steps
        {50, 0, 0, {0x00, 0x00, 0x00, 0x00, 0x5E}},
    };
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.radioType) + " " + std::to_string(c.tx) + " " +
                     std::to_string(c.rx));
        ResetAllFields(fields.get());
        radioType->SetValue(c.radioType, 0);
        chan1_txFreq->SetStoredValue(c.tx, 0);
        chan1_rxFreq->SetStoredValue(c.rx, 0);
        const Bytes record = BytesOf(Encode(), 11);
        ASSERT_EQ(record.size(), 17u);
        EXPECT_EQ(Bytes(record.begin() + 9, record.begin() + 14), c.bytes);
        chan1_txFreq->SetStoredValue(1, 0);
        chan1_rxFreq->SetStoredValue(1, 0);
        Decode(record);
        EXPECT_EQ(chan1_txFreq->GetStoredValue(0), c.tx);
        EXPECT_EQ(chan1_rxFreq->GetStoredValue(0), c.rx);
    }
}

TEST_F(K6580ChannelRecords, HiddenGroupMembersAndTalkAroundAreMarkedInEveryRecord) {
    SetChannel(0, 0, ALPHA);
    SetChannel(0, 1, ALPHA);
    chan1_chanId->SetValue("13", 1);
    chan1->SetRowsInUse(2);
    grp_member->SetValue("12", 0);
    grp_member->SetValue("0", 1);
    grp->SetRowsInUse(1);
    hidChan->SetValue(1, 0);
    repTalkAround->SetValue(1, 0);
    Bytes records = BytesOf(Encode(), 11);
    ASSERT_EQ(records.size(), 34u);
    EXPECT_EQ(records[1], 0xC1) << "channel 12 is a group member";
    EXPECT_EQ(records[17 + 1], 0x41);
    EXPECT_EQ(records[6], 0xA0);
    EXPECT_EQ(records[17 + 6], 0xA0);
    hidChan->SetValue(0, 0);
    records = BytesOf(Encode(), 11);
    EXPECT_EQ(records[1], 0x41) << "no hidden channels";
    // Decoded back: the flags come from the records.
    hidChan->SetValue(0, 0);
    repTalkAround->SetValue(0, 0);
    records[1] = 0xC1;
    Decode(records);
    EXPECT_STREQ(hidChan->GetEnumString(0), "Enabled");
    EXPECT_STREQ(repTalkAround->GetEnumString(0), "Enabled");
    EXPECT_STREQ(chan1_chanName->GetValue(0), "ALPHA   ");
}

TEST_F(K6580ChannelRecords, DecodingKeepsNoFlagOrRowOfAnEarlierConfiguration) {
    hidChan->SetValue(1, 0);
    repTalkAround->SetValue(1, 0);
    chan1->SetRowsInUse(5);
    chan2->SetRowsInUse(3);
    for (int row = 0; row < 5; ++row) chan1_birdie->SetValue(1, row);
    chan1_bandWidth->SetValue("W", 0);
    Bytes record = PlainRecord(9, false);
    record[13] = 0x56;  // bandwidth code 1: none the radio knows
    Decode(record);
    EXPECT_STREQ(hidChan->GetEnumString(0), "Disabled");
    EXPECT_STREQ(repTalkAround->GetEnumString(0), "Disabled");
    EXPECT_STREQ(chan1_birdie->GetEnumString(0), "No");
    EXPECT_STREQ(chan1_bandWidth->GetValue(0), "N") << "the column's default";
    EXPECT_EQ(chan1->RowsInUse(), 1);
    EXPECT_EQ(chan2->RowsInUse(), 0);
    EXPECT_EQ(numChan1->GetStoredValue(0), 1);
    EXPECT_EQ(numChan2->GetStoredValue(0), 0);
}

TEST_F(K6580ChannelRecords, PagesSplitAtThePageTwoBitAndFiftyRows) {
    chan1->SetRowsInUse(2);
    chan2->SetRowsInUse(3);
    chan2_chanId->SetValue("60", 0);
    const Bytes records = BytesOf(Encode(), 11);
    ASSERT_EQ(records.size(), 85u);
    for (int record = 0; record < 5; ++record)
        EXPECT_EQ(records[static_cast<std::size_t>(17 * record + 2)] & 0x80, record < 2 ? 0 : 0x80)
            << record;
    struct Case {
        Bytes item;
        int pageOne;
        int pageTwo;
    };
    const Case cases[] = {
        {records, 2, 3},
        {PlainRecords(20, 0), 20, 0},
        {PlainRecords(60, 0), 50, 10},
        {PlainRecords(0, 4), 1, 4},  // page 1 keeps its one row
        {PlainRecords(50, 50), 50, 50},
        {PlainRecords(60, 60), 50, 50},  // records past both pages are not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item.size()) + " bytes");
        Decode(c.item);
        EXPECT_EQ(chan1->RowsInUse(), c.pageOne);
        EXPECT_EQ(chan2->RowsInUse(), c.pageTwo);
        EXPECT_EQ(numChan1->GetStoredValue(0), c.pageOne);
        EXPECT_EQ(numChan2->GetStoredValue(0), c.pageTwo);
    }
    // The page-2 records follow page 1 in the item.
    Decode(PlainRecords(60, 0));
    EXPECT_STREQ(chan2_chanId->GetValue(0), "51");
    EXPECT_STREQ(chan2_chanId->GetValue(9), "60");
}

TEST_F(K6580ChannelRecords, DamagedRecordsDecodeToClearValues) {
    Bytes first = PlainRecord(1, false);
    first[14] = 40;    // CTCSS code 40: none of the table's
    first[16] = 0xC9;  // repeater 12, code number 9
    Bytes second = PlainRecord(2, false);
    second[14] = 0xEE;  // DCS index 110: none of the list's
    second[15] = 0x7F;
    Bytes third = PlainRecord(3, false);
    third[14] = 0x80;  // DCS 023 transmit, and receive index 120
    third[15] = 120;
    Bytes item = Join({first, second, third, {0x33, 0x33, 0x33, 0x33, 0x33}});
    Decode(item);
    EXPECT_EQ(chan1->RowsInUse(), 3) << "whole records only";
    EXPECT_STREQ(chan1_ctcssDcsTx->GetValue(0), "");
    EXPECT_STREQ(chan1_ctcssDcsRx->GetValue(0), "");
    EXPECT_STREQ(chan1_ctcssDcsTx->GetValue(1), "");
    EXPECT_STREQ(chan1_ctcssDcsTx->GetValue(2), "D  023");
    EXPECT_STREQ(chan1_ctcssDcsRx->GetValue(2), "");
    EXPECT_STREQ(chan1_repNum->GetValue(0), "1") << "cut to the column";
    EXPECT_EQ(chan1_txCodeNum->GetStoredValue(0), 9);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "WARNING! Unknown CTCSS/DCS code 40 read: the signalling is cleared."}));
}

struct DigitsCase {
    std::vector<const char*> channels;
    std::vector<const char*> pageTwo;
    std::vector<const char*> groups;
    int digits;
};

void SetIds(FI_ROW_ARRAY* array, FI_STRING* ids, const std::vector<const char*>& texts) {
    int row = 0;
    for (const char* text : texts) ids->SetValue(text, row++);
    array->SetRowsInUse(row);
}

TEST_F(K6580ChannelRecords, ItemSixCountsTheDigitsOfTheHighestId) {
    const DigitsCase cases[] = {
        {{"9"}, {}, {}, 1},   {{"10"}, {}, {}, 2},      {{"99", "3"}, {}, {}, 2},
        {{"100"}, {}, {}, 3}, {{"5"}, {}, {"120"}, 3},  {{"5"}, {"250"}, {}, 3},
        {{"0"}, {}, {}, 1},   {{"7", "1a"}, {}, {}, 1}, {{"8"}, {"42"}, {"11"}, 2},
    };
    for (const DigitsCase& c : cases) {
        SCOPED_TRACE(c.channels.front());
        SetIds(chan1, chan1_chanId, c.channels);
        SetIds(chan2, chan2_chanId, c.pageTwo);
        SetIds(grp, grp_id, c.groups);
        EXPECT_EQ(BytesOf(Encode(), 6), (Bytes{c.digits}));
    }
}

}  // namespace
