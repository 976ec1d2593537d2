// Items 106, 110, 125 and 154 against bytes worked out by hand from their layouts.
#include "tools/trunked/trunked_conventional_codecs.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tools/trunked/trunked_conventional.h"

namespace {

using TrunkedConventionalCodecs = TrunkedConfigTest;

struct Channel {
    std::int32_t accessNumber;
    std::int32_t rx;
    std::int32_t tx;
    std::int16_t power;
    std::int16_t signalling;
    bool operator==(const Channel&) const = default;
};

void PrintTo(const Channel& c, std::ostream* out) {
    *out << "{" << c.accessNumber << " " << c.rx << " " << c.tx << " " << c.power << " "
         << c.signalling << "}";
}

using Channels = std::vector<Channel>;

void SetChannels(const Channels& channels) {
    int row = 0;
    for (const Channel& c : channels) {
        convChan_accessNum->SetStoredValue(c.accessNumber, row);
        convChan_rxFreq->SetStoredValue(c.rx, row);
        convChan_txFreq->SetStoredValue(c.tx, row);
        convChan_txPower->SetValue(c.power, row);
        convChan_siglng->SetValue(c.signalling, row);
        ++row;
    }
    convChan->SetRowsInUse(row);
}

Channels ChannelRows() {
    Channels rows;
    for (int row = 0; row < convChan->RowsInUse(); ++row)
        rows.push_back({convChan_accessNum->GetStoredValue(row),
                        convChan_rxFreq->GetStoredValue(row), convChan_txFreq->GetStoredValue(row),
                        static_cast<std::int16_t>(convChan_txPower->GetValue(row)),
                        static_cast<std::int16_t>(convChan_siglng->GetValue(row))});
    return rows;
}

// Item 110 of `size`-byte records: the records given at their slots, every other slot free.
std::vector<int> RecordsItem(int size,
                             std::initializer_list<std::pair<int, std::vector<int>>> records) {
    std::vector<int> item(60, 0);
    for (int slot = 0; slot < 10; ++slot) item[static_cast<std::size_t>(slot * size + 4)] = 0xC9;
    for (const auto& [slot, bytes] : records)
        for (std::size_t k = 0; k < bytes.size(); ++k)
            item[static_cast<std::size_t>(slot * size) + k] = bytes[k];
    return item;
}

// One channel encoded into its record at its slot of item 110, and decoded back from it.
struct RecordCase {
    const char* name;
    std::int16_t band;
    std::int16_t version;
    Channel channel;
    int size;
    int slot;
    std::vector<int> record;
};

const RecordCase RECORD_CASES[] = {
    // The receive count (450.00625 - 45) MHz / 6.25 kHz = 0xFD21; the transmit count 440.0125
    // MHz / 6.25 kHz = 0x11302, its bit 16 in byte 4 bit 4; byte 4 also both 6.25 kHz rasters,
    // the power "High" and signalling.
    {"a channel of version 5 on the 6.25 kHz raster",
     82,
     5,
     {101, 450006250, 440012500, POWER_HIGH, 1},
     6,
     0,
     {0xFD, 0x21, 0x13, 0x02, 0xDA, 0x00}},
    // (869.9875 - 45) MHz / 12.5 kHz = 0x101CF and 869.9875 MHz / 12.5 kHz = 0x10FDF: both
    // counts have bit 16.
    {"the 12.5 kHz band flags its raster in the sixth byte",
     129,
     CURRENT_DATABASE_VERSION,
     {110, 869987500, 869987500, POWER_HIGH, 0},
     6,
     9,
     {0x01, 0xCF, 0x0F, 0xDF, 0xF8, 0xC0}},
    // 136-154 MHz, IF -21.4 MHz: (140.005 - 21.4) MHz / 5 kHz = 0x5CA9; 145 MHz / 6.25 kHz =
    // 0x5AA0. The item is still 60 bytes.
    {"below version 5 the records are five bytes",
     49,
     4,
     {102, 140005000, 145000000, POWER_LOW, 1},
     5,
     1,
     {0x5C, 0xA9, 0x5A, 0xA0, 0x42}},
};

TEST_F(TrunkedConventionalCodecs, AChannelIsARecordAtItsSlotBothWays) {
    for (const RecordCase& c : RECORD_CASES) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(radioType->SetValue(c.band, 0), 1);
        databaseVersion = c.version;
        const Channels channels = {c.channel};
        SetChannels(channels);
        const std::vector<int> item = RecordsItem(c.size, {{c.slot, c.record}});
        EXPECT_EQ(BytesOf(Encode(), 110), item);
        SetChannels({});
        Decode({{110, item}}, CMD_LOAD);
        EXPECT_EQ(ChannelRows(), channels);
    }
}

TEST_F(TrunkedConventionalCodecs, AChannelWithThePowerOffTransmitsOnTwoMegahertzAndReadsNone) {
    ASSERT_EQ(radioType->SetValue(50, 0), 1);  // 146-174 MHz, IF -21.4 MHz
    SetChannels({{105, 150000000, 0, POWER_OFF, 0}, {102, 150005000, 150010000, POWER_LOW, 0}});
    // 105: (150 - 21.4) MHz / 6.25 kHz = 0x5060, 2 MHz / 6.25 kHz = 0x0140. 102: 5 kHz rasters,
    // (150.005 - 21.4) MHz / 5 kHz = 0x6479 and 150.01 MHz / 5 kHz = 0x7532.
    const std::vector<int> item = RecordsItem(
        6, {{1, {0x64, 0x79, 0x75, 0x32, 0x00, 0x00}}, {4, {0x50, 0x60, 0x01, 0x40, 0xC0, 0x00}}});
    EXPECT_EQ(BytesOf(Encode(), 110), item);
    Decode({{110, item}}, CMD_LOAD);
    EXPECT_EQ(ChannelRows(), (Channels{{102, 150005000, 150010000, POWER_LOW, 0},
                                       {105, 150000000, 0, POWER_OFF, 0}}))
        << "in access number order";
}

TEST_F(TrunkedConventionalCodecs, TheSpecialFrequenciesAreMarked) {
    ASSERT_EQ(radioType->SetValue(113, 0), 1);  // 360-400 MHz
    SetChannels({{101, 385062500, 385062500, POWER_HIGH, 0}});
    // (385.0625 - 45) MHz / 6.25 kHz = 0xD48A; 385.0625 MHz / 6.25 kHz = 0xF0AA.
    EXPECT_EQ(BytesOf(Encode(), 110), RecordsItem(6, {{0, {0xD4, 0x8A, 0xF0, 0xAA, 0xCC, 0x00}}}));
}

TEST_F(TrunkedConventionalCodecs, OneChannelPerAccessNumberAndNoRecordPastTheItem) {
    ASSERT_EQ(radioType->SetValue(82, 0), 1);
    SetChannels({{101, 450006250, 440012500, POWER_HIGH, 1}, {101, 460000000, 0, POWER_OFF, 0}});
    EXPECT_EQ(BytesOf(Encode(), 110), RecordsItem(6, {{0, {0xFD, 0x21, 0x13, 0x02, 0xDA, 0x00}}}))
        << "the first row of 101 only";
    // Two whole records and part of a third: the third is not read.
    Decode({{110,
             {0xFD, 0x21, 0x13, 0x02, 0xDA, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC9, 0x00, 0xFD, 0x21,
              0x13, 0x02, 0xDA}}},
           CMD_LOAD);
    EXPECT_EQ(ChannelRows(), (Channels{{101, 450006250, 440012500, POWER_HIGH, 1}}));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedConventionalCodecs, TheSmallItemsOfThePage) {
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 106), std::vector<int>{0x03});
    EXPECT_EQ(BytesOf(items, 125), std::vector<int>{0x02}) << "transmit inhibit on busy";
    EXPECT_EQ(BytesOf(items, 154), std::vector<int>{0x01});
    txInhibitOnBusy->SetValue(0, 0);
    accessConvenchannel->SetValue(0, 0);
    databaseVersion = 6;
    items = Encode();
    EXPECT_EQ(BytesOf(items, 125), std::vector<int>{0x00});
    EXPECT_EQ(BytesOf(items, 154), std::vector<int>{0x00});
    databaseVersion = 5;
    EXPECT_EQ(BytesOf(Encode(), 154), std::vector<int>{}) << "no item 154 below version 6";
    Decode({{125, {0x02}}, {154, {0x00}}}, CMD_LOAD);
    EXPECT_STREQ(txInhibitOnBusy->GetEnumString(0), "Enabled");
    EXPECT_STREQ(accessConvenchannel->GetEnumString(0), "Enabled") << "not read below version 6";
    databaseVersion = 6;
    Decode({{125, {0xFD}}, {154, {0x00}}}, CMD_LOAD);
    EXPECT_STREQ(txInhibitOnBusy->GetEnumString(0), "Disabled");
    EXPECT_STREQ(accessConvenchannel->GetEnumString(0), "Disabled");
}

}  // namespace
