/*
 * Checks how single network settings are packed into numbered items of the configuration and read
 * back. Most tests set a field, encode, and compare the bytes of one item, then decode such bytes
 * and compare the field, often after giving it another value so that a load that did nothing would
 * fail. Numbers wider than a byte are stored high byte first. The table tests also feed items that
 * are cut short, end early or hold too many records, and expect them to load without a message.
 */
#include "tools/trunked/trunked_network_codecs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/trunked/trunked_config_fixture.h"

namespace {

using TrunkedNetworkCodecs = TrunkedConfigTest;

using Bytes = std::vector<int>;

// The bytes followed by zeros up to the size.
Bytes Padded(Bytes bytes, std::size_t size) {
    // Resizing would also cut a longer list, so the size given must cover the bytes passed in.
    bytes.resize(size, 0);
    return bytes;
}

struct SyncCase {
    const char* text;
    Bytes bytes;
};

// The text is read as a hexadecimal number and stored right-aligned: "ABC" becomes 0x0ABC, not
// 0xABC0. Encoding and decoding have lists of their own because not all texts come back: "" and
// "0" both store zero, which reads as "0", and " 12" loses its blank. In the last decoded case the
// item has one byte; it counts as the high byte and the missing one as 0, giving "1200".
TEST_F(TrunkedNetworkCodecs, TheSyncSequenceIsStoredAsTheNumberItWrites) {
    const SyncCase encoded[] = {{"C4D7", {0xC4, 0xD7}},
                                {"ABC", {0x0A, 0xBC}},
                                {"0", {0x00, 0x00}},
                                {"", {0x00, 0x00}},
                                {" 12", {0x00, 0x12}}};
    for (const SyncCase& c : encoded) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(syncSeq->SetValue(c.text, 0), 1);
        EXPECT_EQ(BytesOf(Encode(), 140), c.bytes);
    }
    const SyncCase decoded[] = {{"C4D7", {0xC4, 0xD7}},
                                {"ABC", {0x0A, 0xBC}},
                                {"0", {0x00, 0x00}},
                                {"FFFF", {0xFF, 0xFF}},
                                {"1200", {0x12}}};
    for (const SyncCase& c : decoded) {
        SCOPED_TRACE(c.text);
        Decode({{140, c.bytes}}, CMD_LOAD);
        EXPECT_STREQ(syncSeq->GetValue(0), c.text);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// Version 6 is the first with item 153, so 6 and 5 test both sides of the limit.
TEST_F(TrunkedNetworkCodecs, PreEmphasisExistsFromDatabaseVersion6) {
    preEmphasis->SetValue(1, 0);
    for (int version : {9, 6}) {
        databaseVersion = static_cast<std::int16_t>(version);
        EXPECT_EQ(BytesOf(Encode(), 153), Bytes{0x01}) << version;
        Decode({{153, {0x01}}}, CMD_LOAD);
        EXPECT_STREQ(preEmphasis->GetEnumString(0), "French") << version;
    }
    databaseVersion = 5;
    EXPECT_EQ(BytesOf(Encode(), 153), Bytes{});
    // The field held French and the item asks for it again, yet the load must end with "Other": at
    // version 5 the item is ignored and the old value is not kept.
    Decode({{153, {0x01}}}, CMD_LOAD);
    EXPECT_STREQ(preEmphasis->GetEnumString(0), "Other");
}

// The three fields get different values, so each single-byte item at the end shows which field it
// came from, while items 50, 97 and 99 keep their constant bytes.
TEST_F(TrunkedNetworkCodecs, ItemsOfFixedContentIgnoreTheirFields) {
    nz2->SetStoredValue(99, 0);
    nw->SetStoredValue(9, 0);
    tw->SetStoredValue(200, 0);
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 50), (Bytes{0x67, 0x00}));
    EXPECT_EQ(BytesOf(items, 97), Bytes{0x04});
    EXPECT_EQ(BytesOf(items, 99), Bytes{0x02});
    // Their fields keep items of their own.
    EXPECT_EQ(BytesOf(items, 55), Bytes{99});
    EXPECT_EQ(BytesOf(items, 95), Bytes{9});
    EXPECT_EQ(BytesOf(items, 76), Bytes{200});
}

struct NumberCase {
    std::int32_t value;
    Bytes bytes;
};

// Storing drops the fraction: 4 x 40 / 3 = 53 (0x35). Reading therefore rounds up, (3 x 53 + 39) /
// 40 = 4, where plain division would give 3.
TEST_F(TrunkedNetworkCodecs, ThIsStoredAsFortyThirds) {
    // th x 40 / 3, read back as (3 n + 39) / 40.
    const NumberCase cases[] = {{4, {0x00, 0x35}},
                                {12, {0x00, 0xA0}},
                                {1, {0x00, 0x0D}},
                                {100, {0x05, 0x35}},
                                {0, {0x00, 0x00}}};
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.value);
        th->SetStoredValue(c.value, 0);
        EXPECT_EQ(BytesOf(Encode(), 63), c.bytes);
        th->SetStoredValue(77, 0);
        Decode({{63, c.bytes}}, CMD_LOAD);
        EXPECT_EQ(th->GetScaledValue(0), c.value);
    }
    // No value of th is stored as 1, but it still reads as 1 and not 0, because of the same
    // rounding up.
    Decode({{63, {0x00, 0x01}}}, CMD_LOAD);
    EXPECT_EQ(th->GetScaledValue(0), 1);
}

struct HuntCase {
    std::int16_t enabled;
    std::int32_t interval;
    Bytes bytes;
};

// The number stored is the interval x 1200 / 128 without its fraction: 120 gives 1125 (0x0465) and
// 10 gives 93 (0x5D). Reading 93 back gives 9.92, which must come out as 10. There is no separate
// bit for the enabled state: zero means disabled, and anything else in these cases means enabled.
TEST_F(TrunkedNetworkCodecs, TheRevalidationIntervalIsStoredIn128thsOf1200Seconds) {
    const HuntCase cases[] = {{1, 120, {0x04, 0x65}},
                              {1, 10, {0x00, 0x5D}},
                              {1, 320, {0x0B, 0xB8}},
                              {0, 0, {0x00, 0x00}}};
    for (const HuntCase& c : cases) {
        SCOPED_TRACE(c.interval);
        revalHunt->SetValue(c.enabled, 0);
        revalSmplIntvlSec->SetStoredValue(c.interval, 0);
        EXPECT_EQ(BytesOf(Encode(), 124), c.bytes);
        // Both fields are moved away from the expected values, so the load has to set the switch
        // as well as the interval.
        revalHunt->SetValue(c.enabled == 0 ? 1 : 0, 0);
        revalSmplIntvlSec->SetStoredValue(77, 0);
        Decode({{124, c.bytes}}, CMD_LOAD);
        EXPECT_EQ(revalHunt->GetValue(0), c.enabled);
        EXPECT_EQ(revalSmplIntvlSec->GetScaledValue(0), c.interval);
    }
    // Disabled, whatever interval the field held.
    revalHunt->SetValue(0, 0);
    revalSmplIntvlSec->SetStoredValue(120, 0);
    EXPECT_EQ(BytesOf(Encode(), 124), (Bytes{0x00, 0x00}));
}

struct VoteCase {
    std::int16_t act;
    std::int32_t advice;
    int byte;
};

// Acting on the advice is the lowest bit and the advice sits above it: 6 x 2 + 1 = 0x0D, and 15
// with the bit set gives 0x1F.
TEST_F(TrunkedNetworkCodecs, TheVoteNowAdviceSharesItsByteWithActingOnIt) {
    const VoteCase cases[] = {{1, 6, 0x0D}, {0, 6, 0x0C}, {1, 15, 0x1F}, {0, 1, 0x02}};
    for (const VoteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.act << " " << c.advice);
        actOnVoteNow->SetValue(c.act, 0);
        voteNowAdvice->SetStoredValue(c.advice, 0);
        EXPECT_EQ(BytesOf(Encode(), 149), Bytes{c.byte});
        actOnVoteNow->SetValue(c.act == 0 ? 1 : 0, 0);
        Decode({{149, {c.byte}}}, CMD_LOAD);
        EXPECT_EQ(actOnVoteNow->GetValue(0), c.act);
        EXPECT_EQ(voteNowAdvice->GetScaledValue(0), c.advice);
    }
}

// Each row takes two bytes, with the use in the top bit: 300 is 0x012C and becomes 0x812C. Item 21
// is always padded to 64 bytes, room for 32 rows, even for an empty table; the number of rows goes
// into item 22.
TEST_F(TrunkedNetworkCodecs, HuntChannelsAreStoredWithTheirUseAndCounted) {
    normHuntChan->SetRowsInUse(2);
    normHuntChan_chan->SetStoredValue(300, 0);
    normHuntChan_cont->SetValue(1, 0);
    normHuntChan_chan->SetStoredValue(5, 1);
    normHuntChan_cont->SetValue(0, 1);
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 21), Padded({0x81, 0x2C, 0x00, 0x05}, 64));
    EXPECT_EQ(BytesOf(items, 22), Bytes{0x02});
    normHuntChan->SetRowsInUse(0);
    items = Encode();
    EXPECT_EQ(BytesOf(items, 21), Padded({}, 64));
    EXPECT_EQ(BytesOf(items, 22), Bytes{0x00});
}

// Shared by the two table tests below; the lengths of first and second also give the number of
// rows expected.
struct RowsCase {
    const char* name;
    Bytes bytes;
    std::vector<std::int32_t> first;   // hunt channel, or non-applicable from
    std::vector<std::int32_t> second;  // timeshared, or non-applicable to
};

// Rows are counted by the records themselves, as item 22 is not passed in. A zero record ends the
// table, so the 0x8001 after it is not read. In the cut case the lone 0x80 stands for 0x8000:
// channel 0 with its use bit set, which is not a zero record and so makes a row.
TEST_F(TrunkedNetworkCodecs, HuntChannelsAreReadUpToAZeroRecord) {
    Bytes many;
    for (int k = 0; k < 50; ++k) many.insert(many.end(), {0x00, k + 1});
    std::vector<std::int32_t> channels;
    for (int k = 1; k <= 32; ++k) channels.push_back(k);
    const RowsCase cases[] = {
        {"two rows",
         Padded({0x81, 0x2C, 0x00, 0x05, 0x00, 0x00, 0x80, 0x01}, 64),
         {300, 5},
         {1, 0}},
        {"none", Padded({}, 64), {}, {}},
        // The second record has only its first byte: the item holds no more.
        {"cut", {0x81, 0x2C, 0x80}, {300, 0}, {1, 1}},
        {"more than the table", many, channels, std::vector<std::int32_t>(32, 0)},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Decode({{21, c.bytes}}, CMD_LOAD);
        ASSERT_EQ(normHuntChan->RowsInUse(), static_cast<int>(c.first.size()));
        for (std::size_t row = 0; row < c.first.size(); ++row) {
            EXPECT_EQ(normHuntChan_chan->GetScaledValue(static_cast<int>(row)), c.first[row]);
            EXPECT_EQ(normHuntChan_cont->GetValue(static_cast<int>(row)), c.second[row]);
        }
    }
    EXPECT_TRUE(messages.Texts().empty());
}

// A range takes four bytes, from and then to, and 40 bytes hold ten of them. A zero in either half
// ends the table, so the 30 without an upper end is dropped. In the cut case the last byte is the
// high half of a number, giving 0x0100 = 256.
TEST_F(TrunkedNetworkCodecs, NonApplicableRangesAreStoredFromAndTo) {
    nonApplChanNum->SetRowsInUse(2);
    nonApplChanNum_from->SetStoredValue(10, 0);
    nonApplChanNum_to->SetStoredValue(20, 0);
    nonApplChanNum_from->SetStoredValue(300, 1);
    nonApplChanNum_to->SetStoredValue(1023, 1);
    EXPECT_EQ(BytesOf(Encode(), 25), Padded({0x00, 0x0A, 0x00, 0x14, 0x01, 0x2C, 0x03, 0xFF}, 40));

    Bytes many;
    // Twelve ranges, two more than the table takes; the surplus must be left out without a
    // message.
    for (int k = 0; k < 12; ++k) many.insert(many.end(), {0x00, 1, 0x00, 2});
    const RowsCase cases[] = {
        {"two rows",
         Padded({0x00, 0x0A, 0x00, 0x14, 0x01, 0x2C, 0x03, 0xFF}, 40),
         {10, 300},
         {20, 1023}},
        {"ended by a to of 0",
         Padded({0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x05}, 40),
         {10},
         {20}},
        {"ended by a from of 0", Padded({0x00, 0x00, 0x00, 0x14}, 40), {}, {}},
        {"cut", {0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x01}, {10, 30}, {20, 256}},
        {"more than the table", many, std::vector<std::int32_t>(10, 1),
         std::vector<std::int32_t>(10, 2)},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Decode({{25, c.bytes}}, CMD_LOAD);
        ASSERT_EQ(nonApplChanNum->RowsInUse(), static_cast<int>(c.first.size()));
        for (std::size_t row = 0; row < c.first.size(); ++row) {
            EXPECT_EQ(nonApplChanNum_from->GetScaledValue(static_cast<int>(row)), c.first[row]);
            EXPECT_EQ(nonApplChanNum_to->GetScaledValue(static_cast<int>(row)), c.second[row]);
        }
    }
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
