/*
 * Tests the conversion between the channel table and the numbered byte items of a configuration,
 * in both directions. For encoding, SetChannels fills the fields, Encode writes the items, and the
 * bytes are compared; for decoding, bytes go in and the fields are read back. Items 3, 4, 5 and 7
 * hold three bytes per channel, item 6 one byte, and item 9 one byte per channel from offset 21. A
 * channel's place follows its number, not its table row.
 */
#include "tools/k6570/k6570_channel_codecs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

// Frequencies are in Hz. The defaults describe a channel with no coding, power off, no scan, code
// 1 and no repeater, so a test names just what it is about.
struct CHANNEL {
    int number;
    std::int32_t rx;
    std::int32_t tx;
    const char* rxCoding = "";
    const char* txCoding = "";
    std::int16_t power = 0;    // Off, Low, High
    std::int16_t squelch = 0;  // Ctry (the default City sets a bit of its own)
    std::int16_t scan = 0;     // No, Yes, Start
    std::int32_t code = 1;
    const char* repeater = "N";
};

class K6570ChannelCodecs : public K6570ConfigTest {
  protected:
    void SetUp() override {
        K6570ConfigTest::SetUp();
        radioType->SetValue(50, 0);  // 146-174 MHz, receive base 21.4 MHz
        // At 0 the filter sets no flag, which keeps bit 0x04 out of the receive bytes the tests
        // expect.
        rxCtcssFilter->SetValue(0, 0);
    }

    // Rows are filled in the order given, whatever channel numbers they carry. Numbers and
    // frequencies go in as stored values, so a test can also enter a repeated number or a
    // frequency of 0.
    void SetChannels(const std::vector<CHANNEL>& channels) {
        chan->SetRowsInUse(static_cast<int>(channels.size()));
        for (std::size_t i = 0; i < channels.size(); ++i) {
            const int row = static_cast<int>(i);
            const CHANNEL& c = channels[i];
            chan_chanNum->SetStoredValue(c.number, row);
            chan_rxFreq->SetStoredValue(c.rx, row);
            chan_txFreq->SetStoredValue(c.tx, row);
            chan_rxSubAudCoding->SetValue(c.rxCoding, row);
            chan_txSubAudCoding->SetValue(c.txCoding, row);
            chan_txPower->SetValue(c.power, row);
            chan_squelchSet->SetValue(c.squelch, row);
            chan_scan->SetValue(c.scan, row);
            chan_txCodeNum->SetStoredValue(c.code, row);
            chan_repeaterNum->SetValue(c.repeater, row);
        }
    }

    // The three bytes of channel n's record in an item of 3-byte records.
    std::vector<int> Record(int item, int number) const {
        const std::vector<int> bytes = BytesOf(item);
        // Channel 9, for example, starts at byte 24. An item too short for the record gives an
        // empty vector instead of a read past its end.
        const auto at = static_cast<std::size_t>(3 * (number - 1));
        if (bytes.size() < at + 3) return {};
        return {bytes[at], bytes[at + 1], bytes[at + 2]};
    }

    // 27 zero bytes with these records (channel number, three bytes) in them.
    static std::vector<int> Records(const std::vector<std::pair<int, std::vector<int>>>& records) {
        // Nine channels of three bytes. Numbers must be 1 to 9; channel 4 starts at byte 9.
        std::vector<int> bytes(27, 0);
        for (const auto& [number, record] : records)
            for (std::size_t i = 0; i < 3; ++i)
                bytes[static_cast<std::size_t>(3 * (number - 1)) + i] = record[i];
        return bytes;
    }
};

TEST_F(K6570ChannelCodecs, ReceiveRecordsHoldTheStepCountFromTheReceiveBase) {
    // (150 - 21.4) MHz / 6.25 kHz = 20576 = 0x5060; 146.005 MHz on 5 kHz: 24921 = 0x6159;
    // (470 - 45) MHz / 6.25 kHz = 68000 = 0x109A0 needs bit 16.
    SetChannels({{1, 150000000, 0}, {4, 146005000, 0, "", "", 0, 1}});
    Encode();
    // In the first byte 0x80 means 6.25 kHz steps, 0x40 is the City squelch, and bit 0 is bit 16
    // of the count. 128.6 MHz divides evenly by both steps and is written in 6.25 kHz; 124.605 MHz
    // divides by 5 kHz alone.
    EXPECT_EQ(BytesOf(4), Records({{1, {0x80, 0x50, 0x60}}, {4, {0x40, 0x61, 0x59}}}));
    radioType->SetValue(83, 0);
    SetChannels({{9, 470000000, 0}});
    Encode();
    EXPECT_EQ(Record(4, 9), (std::vector<int>{0x81, 0x09, 0xA0}));
}

TEST_F(K6570ChannelCodecs, TransmitRecordsHoldTheStepCountWithoutABaseOnlyWhenThePowerIsOn) {
    // 146.0125 MHz / 6.25 kHz = 23362 = 0x5B42; 146.005 MHz / 5 kHz = 29201 = 0x7211.
    SetChannels({{1, 150000000, 146012500, "", "", 1},
                 {2, 150000000, 146005000, "", "", 2},
                 {3, 150000000, 146005000, "", "", 0}});
    Encode();
    // 0xA0 is 0x80 for 6.25 kHz steps plus 0x20 for Low. High is 0x40, here without 0x80 because
    // 146.005 MHz needs the 5 kHz step.
    EXPECT_EQ(Record(3, 1), (std::vector<int>{0xA0, 0x5B, 0x42})) << "Low";
    EXPECT_EQ(Record(3, 2), (std::vector<int>{0x40, 0x72, 0x11})) << "High";
    EXPECT_EQ(Record(3, 3), (std::vector<int>{0x00, 0x00, 0x00})) << "Off drops the frequency";
}

TEST_F(K6570ChannelCodecs, ARowWithoutAReceiveFrequencyOrWithATakenNumberIsWrittenNowhere) {
    SetChannels({{3, 0, 146012500, "C 67.0", "C 67.0", 2, 1, 2, 9, "4"},
                 {1, 150000000, 0},
                 {1, 160000000, 146012500, "D  023", "D  023", 2, 1, 2, 9, "4"}});
    selcall->SetValue(1, 0);
    rxCtcssFilter->SetValue(2, 0);
    Encode();
    // Channel 1 keeps its first row: 0x5060 is 150 MHz, not the 160 MHz of the repeated number.
    // The 0x04 in 0x84 is the filter flag, set at value 2 even without a coding.
    EXPECT_EQ(BytesOf(4), Records({{1, {0x84, 0x50, 0x60}}}));
    EXPECT_EQ(BytesOf(3), Records({}));
    EXPECT_EQ(BytesOf(5), Records({}));
    EXPECT_EQ(BytesOf(6), std::vector<int>(9, 0));
    EXPECT_EQ(BytesOf(7), Records({}));
    // 0x70 is code 1 without a repeater, from the first row of channel 1. Channel 3's byte stays
    // 0, as its row has no receive frequency.
    EXPECT_EQ(BytesOf(9)[21], 0x70);
    EXPECT_EQ(BytesOf(9)[23], 0x00);
}

TEST_F(K6570ChannelCodecs, CtcssCodingsCarryTheirDividerAndDecoderWords) {
    // 67.0 Hz: dividers 455, 187, 2448 and decoder word 1243 (0x4DB), below 100 Hz;
    // 100.0 Hz: decoder word 833 (0x341).
    SetChannels(
        {{2, 150000000, 150000000, "C 67.0", "C 67.0", 2}, {5, 151000000, 0, "C100.0", ""}});
    Encode();
    // The bits of 0x18 tell the kind of coding: both set for CTCSS, 0x10 for DCS, none for no
    // coding.
    EXPECT_EQ(Record(4, 2)[0] & 0x18, 0x18);
    EXPECT_EQ(Record(3, 2)[0] & 0x18, 0x18);
    // The decoder word goes low byte first, 0x4DB as DB 04. The third byte is 0x80 for a tone
    // below 100 Hz and 0 for 100.0 Hz itself.
    EXPECT_EQ(Record(7, 2), (std::vector<int>{0xDB, 0x04, 0x80}));
    EXPECT_EQ(Record(7, 5), (std::vector<int>{0x41, 0x03, 0x00}));
    // The dividers are 0x1C7, 0xBB and 0x990. C7 and 90 are the low bytes of the first and third;
    // 0x13 combines their high parts, 9 shifted up by one plus 1. The second divider goes into
    // item 6.
    EXPECT_EQ(Record(5, 2), (std::vector<int>{0xC7, 0x13, 0x90}));
    EXPECT_EQ(BytesOf(6), (std::vector<int>{0, 0xBB, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Record(3, 5)[0] & 0x18, 0x00);
}

TEST_F(K6570ChannelCodecs, DcsCodingsCarryTheirCodeWordInvertedOrNot) {
    // 023: code word 0x763813; inverted 0x09C7EC. Transmit: bits 0-6 (with the inverted flag in
    // bit 7), 7-14 in item 6, 15-22; receive: the three bytes, all complemented when inverted.
    SetChannels({{1, 150000000, 150000000, "D  023", "D  023", 1}});
    Encode();
    EXPECT_EQ(Record(4, 1)[0] & 0x18, 0x10);
    EXPECT_EQ(Record(3, 1)[0] & 0x18, 0x10);
    EXPECT_EQ(Record(7, 1), (std::vector<int>{0x13, 0x38, 0x76}));
    // From 0x763813: bits 0-6 give 0x13, bits 7-14 give 0x70 in item 6, and bits 15-22 give 0xEC.
    // The middle byte here stays 0 for DCS.
    EXPECT_EQ(Record(5, 1), (std::vector<int>{0x13, 0x00, 0xEC}));
    EXPECT_EQ(BytesOf(6)[0], 0x70);
    // Polarity is one setting for the whole radio, not one per channel, so changing it and
    // encoding again alters the words of unchanged channels.
    rxDcsPolarity->SetValue(1, 0);
    txDcsPolarity->SetValue(1, 0);
    Encode();
    // All 24 bits are complemented, so the top byte is 0x89, the complement of 0x76, and not the
    // 0x09 of the inverted code word.
    EXPECT_EQ(Record(7, 1), (std::vector<int>{0xEC, 0xC7, 0x89}));
    EXPECT_EQ(Record(5, 1), (std::vector<int>{0xEC, 0x00, 0x13}));
    EXPECT_EQ(BytesOf(6)[0], 0x8F);
}

TEST_F(K6570ChannelCodecs, ThePlaceholdersAreWrittenAsNoWord) {
    SetChannels({{1, 150000000, 150000000, "C", "D", 1}});
    Encode();
    // The kind of coding is still written, although there is no tone or code to go with it.
    EXPECT_EQ(Record(4, 1)[0] & 0x18, 0x18);
    EXPECT_EQ(Record(3, 1)[0] & 0x18, 0x10);
    EXPECT_EQ(Record(7, 1), (std::vector<int>{0x00, 0x00, 0x80})) << "the row of no tone";
    EXPECT_EQ(Record(5, 1), (std::vector<int>{0x00, 0x00, 0x00}));
}

TEST_F(K6570ChannelCodecs, Generation2CodesScanCodeAndRepeaterNumbersGeneration1DoesNot) {
    SetChannels({{1, 150000000, 0, "", "", 0, 0, 2, 9, "4"},
                 {2, 150000000, 0, "", "", 0, 0, 1, 1, "1"},
                 {3, 150000000, 0, "", "", 0, 0, 0, 3, "N"}});
    Encode();
    // The scan bit 0x02 goes into both records for Start, into the receive record alone for Yes,
    // and into neither for No.
    EXPECT_EQ(Record(3, 1)[0], 0x02) << "Start";
    EXPECT_EQ(Record(4, 1)[0] & 0x02, 0x02);
    EXPECT_EQ(Record(3, 2)[0], 0x00);
    EXPECT_EQ(Record(4, 2)[0] & 0x02, 0x02) << "Yes";
    EXPECT_EQ(Record(4, 3)[0] & 0x02, 0x00);
    const std::vector<int> item9 = BytesOf(9);
    // The high nibble is the code plus 6, the low one the repeater plus 2, or 0 for N. Code 9 with
    // repeater 4 gives F and 6; code 3 with N gives 9 and 0.
    EXPECT_EQ(item9[21], 0xF6);
    EXPECT_EQ(item9[22], 0x73);
    EXPECT_EQ(item9[23], 0x90);
    EXPECT_EQ(item9[24], 0x00);
    SwitchToGeneration(1);
    SetChannels({{1, 150000000, 0, "", "", 0, 0, 2, 9, "4"}});
    Encode();
    EXPECT_EQ(Record(3, 1)[0], 0x00);
    EXPECT_EQ(Record(4, 1)[0] & 0x02, 0x00);
    EXPECT_EQ(BytesOf(9)[21], 0x94) << "generation 1's TXCALL 1 form, no code or repeater";
}

TEST_F(K6570ChannelCodecs, TheFilterMarksTheChannelsItAppliesTo) {
    SetChannels({{3, 150000000, 0, "C 67.0"}, {1, 150000000, 0}, {2, 150000000, 0, "D  023"}});
    rxCtcssFilter->SetValue(2, 0);
    Encode();
    // Value 2 marks all three channels in use; value 1, below, leaves out channel 1, which has no
    // receive coding.
    for (int number : {1, 2, 3}) EXPECT_EQ(Record(4, number)[0] & 0x04, 0x04) << number;
    rxCtcssFilter->SetValue(1, 0);
    Encode();
    EXPECT_EQ(Record(4, 1)[0] & 0x04, 0x00);
    EXPECT_EQ(Record(4, 2)[0] & 0x04, 0x04);
    EXPECT_EQ(Record(4, 3)[0] & 0x04, 0x04);
}

// ---- Decoding -----------------------------------------------------------------------------------

TEST_F(K6570ChannelCodecs, DecodingNumbersTheRowsByTheSlotsInUse) {
    Decode({{1, {50}},
            {4, Records({{3, {0xD8, 0x50, 0x60}}, {1, {0x00, 0x61, 0x59}}})},
            {3, Records({{3, {0xA0, 0x5B, 0x42}}, {1, {0x40, 0x72, 0x11}}})}});
    // Slot 2 is all zeros and gets no row, so channel 3 lands in row 1. Its 0xD8 splits into 0x80
    // for the 6.25 kHz step, 0x40 for City and 0x18 for CTCSS.
    ASSERT_EQ(chan->RowsInUse(), 2);
    EXPECT_EQ(chan_chanNum->GetStoredValue(0), 1);
    EXPECT_EQ(chan_rxFreq->GetStoredValue(0), 146005000);
    EXPECT_EQ(chan_txFreq->GetStoredValue(0), 146005000);
    EXPECT_STREQ(chan_txPower->GetEnumString(0), "High");
    EXPECT_STREQ(chan_squelchSet->GetEnumString(0), "Ctry");
    EXPECT_EQ(chan_chanNum->GetStoredValue(1), 3);
    EXPECT_EQ(chan_rxFreq->GetStoredValue(1), 150000000);
    EXPECT_EQ(chan_txFreq->GetStoredValue(1), 146012500);
    EXPECT_STREQ(chan_txPower->GetEnumString(1), "Low");
    EXPECT_STREQ(chan_squelchSet->GetEnumString(1), "City");
    EXPECT_STREQ(chan_rxSubAudCoding->GetValue(1), "C") << "a type without its item 7";
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6570ChannelCodecs, DecodedCodingsBecomeTheirTextsOrThePlaceholders) {
    const std::vector<int> dividers67 = {0xC7, 0x13, 0x90};
    // The receive counts 1 to 5 merely mark the slots as used. Channels 2 and 4 carry words one
    // off a known one, such as 0x91 for 0x90 or 0x77 for 0x76, and fall back to the bare C or D.
    Decode({{1, {50}},
            {4, Records({{1, {0x18, 0, 1}},
                         {2, {0x18, 0, 2}},
                         {3, {0x10, 0, 3}},
                         {4, {0x10, 0, 4}},
                         {5, {0x18, 0, 5}}})},
            {3, Records({{1, {0x18, 0, 0}},
                         {2, {0x18, 0, 0}},
                         {3, {0x10, 0, 0}},
                         {4, {0x10, 0, 0}},
                         {5, {0x00, 0, 0}}})},
            {6, {0xBB, 0xBB, 0x70, 0x71, 0, 0, 0, 0, 0}},
            {5, Records({{1, dividers67},
                         {2, {0xC7, 0x13, 0x91}},
                         {3, {0x13, 0, 0xEC}},
                         {4, {0x13, 0, 0xEC}}})},
            {7, Records({{1, {0xDB, 0x04, 0x80}},
                         {2, {0x34, 0x12, 0}},
                         {3, {0x28, 0xF8, 0x3B}},
                         {4, {0x13, 0x38, 0x77}},
                         {5, {0, 0, 0x80}}})}});
    ASSERT_EQ(chan->RowsInUse(), 5);
    const char* const rx[] = {"C 67.0", "C", "D  050", "D", "C"};
    // The last entry is empty, not a placeholder, because channel 5's transmit record names no
    // coding.
    const char* const tx[] = {"C 67.0", "C", "D  023", "D", ""};
    for (int row = 0; row < 5; ++row) {
        EXPECT_STREQ(chan_rxSubAudCoding->GetValue(row), rx[row]) << row;
        EXPECT_STREQ(chan_txSubAudCoding->GetValue(row), tx[row]) << row;
    }
}

TEST_F(K6570ChannelCodecs, EveryDecodeStartsFromNormalPolarity) {
    // The same bytes that encoding 023 with both polarities inverted produces. Decoding must find
    // the code by its complement and set the polarity fields from that.
    const std::vector<std::pair<int, std::vector<int>>> inverted = {
        {4, Records({{1, {0x10, 0, 1}}})},
        {3, Records({{1, {0x10, 0, 0}}})},
        {6, {0x8F, 0, 0, 0, 0, 0, 0, 0, 0}},
        {5, Records({{1, {0xEC, 0x00, 0x13}}})},
        {7, Records({{1, {0xEC, 0xC7, 0x89}}})}};
    Decode(inverted);
    EXPECT_STREQ(rxDcsPolarity->GetEnumString(0), "Inverted");
    EXPECT_STREQ(txDcsPolarity->GetEnumString(0), "Inverted");
    EXPECT_STREQ(chan_rxSubAudCoding->GetValue(0), "D  023");
    EXPECT_STREQ(chan_txSubAudCoding->GetValue(0), "D  023");
    // A radio read next, without an inverted channel, programs its DCS channels normal.
    Decode({{4, Records({{1, {0x10, 0, 1}}})},
            {3, Records({{1, {0x10, 0, 0}}})},
            {6, {0x70, 0, 0, 0, 0, 0, 0, 0, 0}},
            {5, Records({{1, {0x13, 0x00, 0xEC}}})},
            {7, Records({{1, {0x13, 0x38, 0x76}}})}});
    EXPECT_STREQ(rxDcsPolarity->GetEnumString(0), "Normal");
    EXPECT_STREQ(txDcsPolarity->GetEnumString(0), "Normal");
    EXPECT_STREQ(chan_rxSubAudCoding->GetValue(0), "D  023");
}

TEST_F(K6570ChannelCodecs, CodeAndRepeaterNibblesDecodeOnlyToValuesTheRadioHas) {
    std::vector<int> item9(32, 0);
    // High nibbles 6 to F stand for codes 0 to 9, and low nibbles 3 to 6 for repeaters 1 to 4.
    // Others fall back: 0x57 would be code -1 and repeater 5, and becomes code 1 and N.
    const int nibbles[] = {0x63, 0x74, 0x85, 0x96, 0xF0, 0x57, 0x02, 0x0F, 0x61};
    for (int slot = 0; slot < 9; ++slot) item9[static_cast<std::size_t>(21 + slot)] = nibbles[slot];
    std::vector<std::pair<int, std::vector<int>>> records;
    // A receive count of 1 puts each of the nine slots in use, so that all of them get a row.
    for (int number = 1; number <= 9; ++number) records.push_back({number, {0, 0, 1}});
    Decode({{4, Records(records)}, {9, item9}});
    const int codes[] = {0, 1, 2, 3, 9, 1, 1, 1, 0};
    const char* const repeaters[] = {"1", "2", "3", "4", "N", "N", "N", "N", "N"};
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(chan_txCodeNum->GetStoredValue(row), codes[row]) << row;
        EXPECT_STREQ(chan_repeaterNum->GetValue(row), repeaters[row]) << row;
    }
}

TEST_F(K6570ChannelCodecs, ScanIsStartWithBothBitsYesWithTheReceiveBitOnly) {
    Decode({{4, Records({{1, {0x02, 0, 1}}, {2, {0x02, 0, 1}}, {3, {0, 0, 1}}})},
            {3, Records({{1, {0x02, 0, 0}}, {3, {0x02, 0, 0}}})}});
    EXPECT_STREQ(chan_scan->GetEnumString(0), "Start");
    EXPECT_STREQ(chan_scan->GetEnumString(1), "Yes");
    // Channel 3 has the transmit bit alone, which does not count as scanning.
    EXPECT_STREQ(chan_scan->GetEnumString(2), "No");
}

TEST_F(K6570ChannelCodecs, Generation1DecodesNoScanAndFixesEveryCodeAndTheScanHoldTime) {
    SwitchToGeneration(1);
    std::vector<int> item9(32, 0);
    // In generation 2 this byte would mean code 3 and repeater 4. Here it is ignored, and the code
    // becomes 1 in all nine rows, also in those without a channel.
    item9[21] = 0x96;
    Decode({{4, Records({{1, {0x02, 0, 1}}, {2, {0x02, 0, 1}}})},
            {3, Records({{1, {0x02, 0, 0}}})},
            {9, item9}});
    EXPECT_STREQ(chan_scan->GetEnumString(0), "No");
    for (int row = 0; row < 9; ++row) EXPECT_EQ(chan_txCodeNum->GetStoredValue(row), 1) << row;
    EXPECT_STREQ(chan_repeaterNum->GetValue(0), "N");
    EXPECT_EQ(scanHoldTime->GetStoredValue(0), 5);
}

TEST_F(K6570ChannelCodecs, AReadWithoutReceiveRecordsUsesNothingOfTheReadBefore) {
    Decode({{4, Records({{1, {0, 0, 1}}, {2, {0, 0, 1}}})}, {3, Records({})}});
    ASSERT_EQ(chan->RowsInUse(), 2);
    // Without item 4 no slot is in use. Had the receive records of the first read survived, these
    // transmit records would decode to 146.005 MHz.
    Decode({{3, Records({{1, {0x40, 0x72, 0x11}}, {2, {0x40, 0x72, 0x11}}})}});
    EXPECT_EQ(chan_txFreq->GetStoredValue(0), 0);
    EXPECT_EQ(chan_txFreq->GetStoredValue(1), 0);
}

TEST_F(K6570ChannelCodecs, AShortItemDecodesWhatItHoldsAndReportsNothing) {
    Decode({{4, {0x80, 0x50, 0x60, 0x80, 0x50}}, {7, {0xDB}}});
    ASSERT_EQ(chan->RowsInUse(), 2);
    EXPECT_EQ(chan_rxFreq->GetStoredValue(0), 150000000);
    // The second record lacks its last byte, which counts as 0: 0x5000 steps of 6.25 kHz are 128
    // MHz, plus 21.4 gives 149.4 MHz.
    EXPECT_EQ(chan_rxFreq->GetStoredValue(1), 21400000 + 0x5000 * 6250);
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
