#include "tools/k6570/k6570_selcall_codecs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"
#include "tools/k6570/k6570_selcall_format_codecs.h"

namespace {

using K6570SelcallCodecs = K6570ConfigTest;
using ITEMS = std::vector<std::pair<int, std::vector<int>>>;

std::vector<int> Slice(const std::vector<int>& bytes, std::size_t from, std::size_t count) {
    if (bytes.size() < from + count) return {};
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

// Item 9 with these bytes set and the rest 0.
std::vector<int> Item9(std::initializer_list<std::pair<int, int>> bytes) {
    std::vector<int> item(32, 0);
    for (const auto& [index, value] : bytes) item[static_cast<std::size_t>(index)] = value;
    return item;
}

struct FORMAT_CASE {
    const char* tx;
    const char* rx;
    const char* ack;
    std::int32_t lid;
    std::vector<int> item54;  // bytes 0 to 13 (14 and 15 stay 0)
    std::vector<int> item9;   // bytes 11 to 17
};

// Item 54: per burst 0x10 | the length of its first run (Tx B R C S, Rx R C S, auto-acknowledge
// B A C S), Rx R bit 5 for R before C, byte 7 the Rx gaps (low: after the first of R and C, high:
// before S), auto-acknowledge B bit 5 for C before A, byte 12 its gaps after B (low) and after
// the first of A and C (high), byte 13 before S. Item 9 byte 11 the Tx flags (0x80 LID, 0x40 B,
// 0x20 S, 0x08 R before C, 0x10 C before R), 12 and 13 the auto-acknowledge and A.N.I. flags,
// 14 to 17 the Tx gaps after B, after the first, before S and the S marker 2.
const FORMAT_CASE FORMAT_CASES[] = {
    {"RRRRR--S",
     "RRRRR--S",
     "AAAAA--S",
     500,
     {0x00, 0x15, 0x00, 0x11, 0x15, 0x00, 0x11, 0x20, 0x00, 0x15, 0x00, 0x11, 0x00, 0x02},
     {0xA0, 0xA0, 0xA0, 0x00, 0x00, 0x02, 0x02}},
    {"BBRRRR-CC--S",
     "RR-CC-S",
     "BB-AA-CC-S",
     0,
     {0x12, 0x14, 0x12, 0x11, 0x32, 0x12, 0x11, 0x11, 0x12, 0x12, 0x12, 0x11, 0x11, 0x01},
     {0x68, 0x68, 0x28, 0x00, 0x01, 0x02, 0x02}},
    {"CC-RRRRR-SS",
     "CC-RRRR--SS",
     "CC-AAAA-SS",
     20,
     {0x00, 0x15, 0x12, 0x12, 0x14, 0x12, 0x12, 0x21, 0x20, 0x14, 0x12, 0x12, 0x10, 0x01},
     {0xB0, 0xB0, 0xB0, 0x00, 0x01, 0x01, 0x02}},
    {"BB--RRRRRR",
     "RRRR",
     "BB-AAAAA",
     500,
     {0x12, 0x16, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x12, 0x15, 0x00, 0x00, 0x01, 0x00},
     {0xC0, 0xC0, 0x80, 0x02, 0x00, 0x00, 0x00}},
};

TEST_F(K6570SelcallCodecs, FormatsEncodeTheirBurstsIntoItem54AndTheTxFlagsIntoItem9) {
    for (const FORMAT_CASE& c : FORMAT_CASES) {
        SCOPED_TRACE(testing::Message() << c.tx << " " << c.rx << " " << c.ack);
        txFormat->SetValue(c.tx, 0);
        rxFormat->SetValue(c.rx, 0);
        autoAckFormat->SetValue(c.ack, 0);
        LID->SetStoredValue(c.lid, 0);
        Encode();
        std::vector<int> item54 = c.item54;
        item54.insert(item54.end(), {0x00, 0x00});
        EXPECT_EQ(BytesOf(54), item54);
        EXPECT_EQ(Slice(BytesOf(9), 11, 7), c.item9);
    }
}

TEST_F(K6570SelcallCodecs, TheFormatsAreRebuiltFromTheirBytes) {
    for (const FORMAT_CASE& c : FORMAT_CASES) {
        SCOPED_TRACE(testing::Message() << c.tx << " " << c.rx << " " << c.ack);
        Reset();
        std::vector<int> item54 = c.item54;
        item54.insert(item54.end(), {0x00, 0x00});
        std::vector<int> item9(32, 0);
        for (std::size_t i = 0; i < c.item9.size(); ++i) item9[11 + i] = c.item9[i];
        Decode({{54, item54}, {9, item9}});
        EXPECT_STREQ(txFormat->GetValue(0), c.tx);
        EXPECT_STREQ(rxFormat->GetValue(0), c.rx);
        EXPECT_STREQ(autoAckFormat->GetValue(0), c.ack);
    }
}

TEST_F(K6570SelcallCodecs, TheTxBurstsOfAFormatAreKeptForTheSequences) {
    txFormat->SetValue("BBRRRR-CC--S", 0);
    Encode();
    const FORMAT_BURST_ENTRY expected[] = {{'B', '2'}, {'R', '4'}, {'C', '2'}, {'S', '1'}};
    for (int burst = TX_B; burst <= TX_S; ++burst) {
        EXPECT_EQ(formatBurstTable[burst].letter, expected[burst].letter) << burst;
        EXPECT_EQ(formatBurstTable[burst].digit, expected[burst].digit) << burst;
    }
}

TEST_F(K6570SelcallCodecs, Generation1WritesNoFormatsAndKeepsItsFixedOnes) {
    SwitchToGeneration(1);
    Encode();
    EXPECT_EQ(BytesOf(54), std::vector<int>{});
    EXPECT_EQ(BytesOf(31), std::vector<int>{});
    const std::vector<int> item9 = BytesOf(9);
    EXPECT_EQ(Slice(item9, 11, 3), (std::vector<int>{0x20, 0x20, 0x20})) << "TXCALL 1 digits";
    Decode({{54, {0x12, 0x16, 0, 0}}, {9, item9}});
    EXPECT_STREQ(txFormat->GetValue(0), "RRRRR--S");
}

// A burst length outside 1 to 8 is no burst, and no gap count makes a text longer than its field;
// what no encoder writes (gaps that end a format, a C without R) reads as the text the bytes save
// back as.
TEST_F(K6570SelcallCodecs, FormatDecodersTrustNoLengthOrGap) {
    std::vector<int> item54(16, 0);
    item54[0] = 0x19;  // B of 9
    item54[1] = 0x18;  // R of 8
    item54[3] = 0x10;  // S of 0
    item54[4] = 0x1F;  // Rx R of 15
    item54[5] = 0x18;  // Rx C of 8
    item54[6] = 0x12;
    item54[7] = 0xFF;
    item54[8] = 0x18;
    item54[9] = 0x18;
    item54[10] = 0x18;
    item54[11] = 0x12;
    item54[12] = 0xFF;
    item54[13] = 0x0F;
    const ITEMS items = {{54, item54}, {9, Item9({{11, 0x00}, {16, 0xFF}})}};
    Decode(items);
    const char* const read[] = {"RRRRRRRR", "CCCCCCCC", "BBBBBBBB---------------AAAAAAAA"};
    EXPECT_STREQ(txFormat->GetValue(0), read[0]);
    EXPECT_STREQ(rxFormat->GetValue(0), read[1]);
    EXPECT_STREQ(autoAckFormat->GetValue(0), read[2]);
    EXPECT_EQ(BurstLength(TX_B), 0);
    EXPECT_EQ(BurstLength(TX_R), 8);
    EXPECT_EQ(BurstLength(ACK_C), 0) << "cut off with the text";
    Encode();
    Decode({{54, BytesOf(54)}, {9, BytesOf(9)}});
    EXPECT_STREQ(txFormat->GetValue(0), read[0]);
    EXPECT_STREQ(rxFormat->GetValue(0), read[1]);
    EXPECT_STREQ(autoAckFormat->GetValue(0), read[2]);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6570SelcallCodecs, ATxFormatWithCommonTonesButNoIdentityTonesReadsAsNone) {
    std::vector<int> item54(16, 0);
    item54[2] = 0x12;  // C of 2
    item54[3] = 0x11;
    Decode({{54, item54}, {9, Item9({{11, 0x10}, {15, 0x01}})}});
    EXPECT_STREQ(txFormat->GetValue(0), "");
    EXPECT_EQ(BurstLength(TX_C), 0) << "no caller sequence by it either";
}

struct VALUE_CASE {
    const char* name;
    int generation;
    void (*set)();
    int item;
    int byte;
    int value;
};

void Choose(FI_ENUM* item, const char* text) {
    item->SetEnumPosition(item->FindText(text), 0);
}

TEST_F(K6570SelcallCodecs, SetupValuesEncodeToTheirGenerationsPlaces) {
    const VALUE_CASE cases[] = {
        {"LID 5000", 2, [] { LID->SetStoredValue(5000, 0); }, 9, 8, 250},
        {"LID 510", 2, [] { LID->SetStoredValue(510, 0); }, 9, 8, 25},
        {"LID 0", 2, [] { LID->SetStoredValue(0, 0); }, 9, 11, 0x20},
        {"LID gen 1", 1, [] { LID->SetStoredValue(5000, 0); }, 9, 27, 250},
        {"LIT F", 2, [] { Choose(LIT, "F"); }, 9, 9, 0x0F},
        {"LIT F gen 1", 1, [] { Choose(LIT, "F"); }, 9, 26, 0x8F},
        {"International", 2, [] { Choose(grpFmt, "International"); }, 9, 9, 0x9F},
        {"International gen 1", 1, [] { Choose(grpFmt, "International"); }, 9, 29, 0x60},
        {"delay 4.2", 2, [] { autoAckDelay->SetStoredValue(42, 0); }, 9, 19, 42},
        {"delay gen 1", 1, [] { autoAckDelay->SetStoredValue(42, 0); }, 9, 19, 0xFF},
        {"leading", 2, [] { Choose(leadingAni, "Enabled"); }, 8, 0, 0x21},
        {"trailing", 2, [] { Choose(trailingAni, "Enabled"); }, 8, 0, 0x22},
        {"random", 2, [] { Choose(randomAni, "Enabled"); }, 8, 0, 0x24},
        {"no auto acknowledge", 2, [] { Choose(autoAckBeep, "Disabled"); }, 8, 0, 0x00},
        {"suppression 155", 2, [] { aniSupTime->SetStoredValue(155, 0); }, 8, 1, 155},
        {"alert 30", 2, [] { alertDuration->SetStoredValue(30, 0); }, 8, 2, 30},
        {"random gen 1", 1, [] { Choose(randomAni, "Enabled"); }, 8, 3, 0x24},
        {"suppression gen 1", 1, [] { aniSupTime->SetStoredValue(155, 0); }, 8, 4, 155},
        {"alert gen 1", 1, [] { alertDuration->SetStoredValue(30, 0); }, 8, 5, 30},
    };
    for (const VALUE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SwitchToGeneration(c.generation);
        c.set();
        Encode();
        const std::vector<int> bytes = BytesOf(c.item);
        ASSERT_LT(c.byte, static_cast<int>(bytes.size()));
        EXPECT_EQ(bytes[static_cast<std::size_t>(c.byte)], c.value);
    }
}

TEST_F(K6570SelcallCodecs, SetupValuesDecodeFromTheirGenerationsPlaces) {
    Decode({{8, {0x25, 0x9B, 0x1E}}, {9, Item9({{8, 250}, {9, 0x8A}, {19, 42}})}});
    EXPECT_STREQ(leadingAni->GetEnumString(0), "Enabled");
    EXPECT_STREQ(trailingAni->GetEnumString(0), "Disabled");
    EXPECT_STREQ(randomAni->GetEnumString(0), "Enabled");
    EXPECT_STREQ(autoAckBeep->GetEnumString(0), "Enabled");
    EXPECT_EQ(aniSupTime->GetStoredValue(0), 155);
    EXPECT_EQ(alertDuration->GetStoredValue(0), 30);
    EXPECT_EQ(LID->GetStoredValue(0), 5000);
    EXPECT_STREQ(LIT->GetEnumString(0), "A");
    EXPECT_STREQ(grpFmt->GetEnumString(0), "International");
    EXPECT_EQ(autoAckDelay->GetStoredValue(0), 42);

    SwitchToGeneration(1);
    Decode({{8, {0, 0, 0, 0x22, 0x0A, 0x02}},
            {9, Item9({{8, 0x1F}, {19, 0xFF}, {26, 0x8E}, {27, 25}, {29, 0x60}})}});
    EXPECT_STREQ(trailingAni->GetEnumString(0), "Enabled");
    EXPECT_STREQ(autoAckBeep->GetEnumString(0), "Enabled");
    EXPECT_EQ(aniSupTime->GetStoredValue(0), 10);
    EXPECT_EQ(alertDuration->GetStoredValue(0), 2);
    EXPECT_EQ(LID->GetStoredValue(0), 500);
    EXPECT_STREQ(LIT->GetEnumString(0), "E");
    EXPECT_STREQ(grpFmt->GetEnumString(0), "International");
    EXPECT_EQ(autoAckDelay->GetStoredValue(0), 5) << "generation 1's fixed 0.5 s";
}

TEST_F(K6570SelcallCodecs, WithNoAniOptionEnabledTheAniSequenceReadsNone) {
    aniSeq->SetValue("12345-6", 0);
    Decode({{8, {0x20, 0, 0}}});
    EXPECT_STREQ(aniSeq->GetValue(0), "NONE");
}

TEST_F(K6570SelcallCodecs, BeepSequencesAreFlagsInItem9) {
    Choose(trailingAni, "Enabled");
    aniSeq->SetValue("BEEP", 0);
    autoAckFormat->SetValue("BBAAAA-S", 0);
    autoAckSeq->SetValue("BEEP", 0);
    Encode();
    const std::vector<int> item9 = BytesOf(9);
    EXPECT_EQ(item9[20], 0x03);
    EXPECT_EQ(item9[13], 0x00) << "no A.N.I. flags with BEEP";
    EXPECT_EQ(item9[12], 0xC0) << "B and LID, no S or order flags with BEEP";
    EXPECT_EQ(item9[18], 0x10);
    EXPECT_EQ(BytesOf(33), std::vector<int>(11, 0));
    EXPECT_EQ(BytesOf(32), std::vector<int>(11, 0));

    Reset();
    std::vector<int> item54(16, 0);
    item54[1] = 0x15;
    item54[9] = 0x15;
    Decode({{8, {0x22, 0, 0}},
            {9, Item9({{20, 0x03}})},
            {54, item54},
            {32, std::vector<int>(11, 0)},
            {33, std::vector<int>(11, 0)}});
    EXPECT_STREQ(aniSeq->GetValue(0), "BEEP");
    EXPECT_STREQ(autoAckSeq->GetValue(0), "BEEP");
}

TEST_F(K6570SelcallCodecs, Item31HoldsTheTonePeriodsOfGeneration2) {
    Encode();
    EXPECT_EQ(BytesOf(31), (std::vector<int>{25, 50, 100}));
}

// A decode without item 54 has no bursts: the table of an earlier pass must not shape it.
TEST_F(K6570SelcallCodecs, ADecodeWithoutItem54ReadsNoSequenceByAnEarlierFormat) {
    txFormat->SetValue("BBRRRR-CC--S", 0);
    Encode();
    Decode({{9, Item9({{11, 0x68}, {15, 0x01}, {16, 0x02}})},
            {34, {1, 2, 0, 0, 0, 0, 0, 0, 0x01, 0, 0}},
            {38, {1, 2, 3, 4, 0, 0, 0, 0, 0x03, 0, 0}}});
    EXPECT_STREQ(txFormat->GetValue(0), "BBRRRR-CC--S") << "nothing to rebuild it from";
    EXPECT_STREQ(repSeq1->GetValue(0), "NONE");
    EXPECT_STREQ(txCall1->GetValue(0), "00000-0");
}

// The TXCALL 1 decoder of item 9 took the text last built by any sequence decoder; in generation
// 2 TXCALL 1 comes from its own item alone.
TEST_F(K6570SelcallCodecs, Generation2TxCall1NeverTakesAnotherSequencesText) {
    std::vector<int> item54(16, 0);
    item54[1] = 0x15;
    item54[3] = 0x11;
    Decode({{54, item54},
            {9, Item9({{16, 0x02}, {17, 0x02}})},
            {38, {1, 2, 3, 4, 5, 0, 0, 0, 0x0C, 6, 0}},
            {46, {9, 9, 9, 9, 9, 0, 0, 0, 0x0C, 9, 0}}});
    EXPECT_STREQ(txCall1->GetValue(0), "12345-6");
    EXPECT_STREQ(txCall9->GetValue(0), "99999-9");
    txCall1->SetValue("11111-1", 0);  // a read from the radio resets no field first
    Decode({{54, item54}, {9, Item9({{16, 0x02}, {17, 0x02}})}});
    EXPECT_STREQ(txCall1->GetValue(0), "11111-1");
}

}  // namespace
