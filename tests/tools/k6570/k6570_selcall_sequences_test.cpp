/*
 * Checks how selective-call sequences typed as text, such as 12345-6, turn into the bytes of
 * numbered configuration items and back. Encoding tests set fields, call Encode and compare
 * BytesOf an item; decoding tests hand item bytes to Decode and read the field's text. In
 * generation 2 the burst formats, typed as text or held in item 54, decide what a sequence may
 * contain, so they go in together with the sequence under test. Generation 1 packs the same texts
 * differently, into items 8 and 9, and its tests switch generation before touching a field.
 */
#include "tools/k6570/k6570_selcall_sequences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using K6570SelcallSequences = K6570ConfigTest;

// Selects a choice by its wording, so the tests do not depend on the order of the choices. The
// position found is passed on unchecked, so the text has to match one of the item's choices.
void Choose(FI_ENUM* item, const char* text) {
    item->SetEnumPosition(item->FindText(text), 0);
}

// Codes 10 and 14 each have two tones, so converting back is ambiguous and the second argument
// settles it: code 10 gives G when it is false and A when it is true. Both letters convert to the
// same code, so a typed A comes back as G under first match.
TEST_F(K6570SelcallSequences, ToneDigitsConvertBothWaysWithTheSharedCodesFirstOrLast) {
    const struct {
        char tone;
        int code;
        char first;
        char last;
    } cases[] = {
        {'0', 0, '0', '0'},  {'9', 9, '9', '9'},  {'G', 10, 'G', 'A'},
        {'A', 10, 'G', 'A'}, {'B', 11, 'B', 'B'}, {'D', 13, 'D', 'D'},
        {'E', 14, 'E', 'R'}, {'R', 14, 'E', 'R'}, {'F', 15, 'F', 'F'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tone);
        EXPECT_EQ(ToneDigitConvert(TONE_TO_CODE, false, c.tone), c.code);
        EXPECT_EQ(ToneDigitConvert(CODE_TO_TONE, false, c.code), c.first);
        EXPECT_EQ(ToneDigitConvert(CODE_TO_TONE, true, c.code), c.last);
    }
    // An unknown character gives code 0, the same as the tone '0', so the result alone does not
    // show that the input was bad.
    EXPECT_EQ(ToneDigitConvert(TONE_TO_CODE, false, 'X'), 0);
    EXPECT_EQ(ToneDigitConvert(TONE_TO_CODE, false, '-'), 0);
    // In this direction 0 is the null character, not the digit '0', so a failed conversion can be
    // told from code 0.
    EXPECT_EQ(ToneDigitConvert(CODE_TO_TONE, false, 16), 0) << "a code without a tone";
    EXPECT_EQ(ToneDigitConvert(2, false, 1), 0) << "no such direction";
}

struct ENCODE_CASE {
    const char* name;
    const char* txFormat;
    const char* ackFormat;
    // Address of the field pointer, so a row names its field and the loop dereferences it twice to
    // reach the text.
    FI_STRING* const* field;
    const char* text;
    int item;
    std::vector<int> bytes;  // empty: the item is not written
};

// Bytes 0-7 the tone codes, byte 8 bit 7 NONE, bits 3-5 the status mode (1 a number, 5 a number
// with one gap before the S burst, 3 two tones), bits 0-2 the tone count - 1, bytes 9-10 the
// status.
TEST_F(K6570SelcallSequences, Generation2SequencesEncodeIntoTheirItems) {
    // The A.N.I. row needs one option enabled; without any, the sequence would be written as NONE
    // whatever its text.
    Choose(trailingAni, "Enabled");
    // Byte 8 by example: five tones with a number give 1 << 3 | 4 = 0x0C, with one gap 5 << 3 | 4
    // = 0x2C, and with two tones 3 << 3 | 4 = 0x1C. The auto acknowledge row expects 0x2C although
    // its format has two dashes. BEEP gives all zeros while NONE sets bit 7, so the two stay
    // distinct. The last row has no C in its Tx format and takes its caller digits from the C
    // burst of the acknowledge format.
    const ENCODE_CASE cases[] = {
        {"TXCALL 1",
         "RRRRR--S",
         "AAAAA--S",
         &txCall1,
         "12345-6",
         38,
         {1, 2, 3, 4, 5, 0, 0, 0, 0x0C, 6, 0}},
        {"one gap",
         "RRRRR-S",
         "AAAAA--S",
         &txCall2,
         "12345-6",
         39,
         {1, 2, 3, 4, 5, 0, 0, 0, 0x2C, 6, 0}},
        {"two tones",
         "RRRRR--SS",
         "AAAAA--SS",
         &txCall3,
         "12345-01",
         40,
         {1, 2, 3, 4, 5, 0, 0, 0, 0x1C, 0, 1}},
        {"two-digit number",
         "RRRRR--S",
         "AAAAA--S",
         &txCall4,
         "12345-15",
         41,
         {1, 2, 3, 4, 5, 0, 0, 0, 0x0C, 15, 0}},
        {"letters",
         "RRRRR",
         "AAAAA--S",
         &txCall5,
         "BCDEF",
         42,
         {11, 12, 13, 14, 15, 0, 0, 0, 0x04, 0, 0}},
        {"group tones",
         "RR-CC",
         "AAAAA--S",
         &txCall6,
         "1G",
         43,
         {1, 10, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"eight tones",
         "RRRRRRRR-SS",
         "AAAAA--S",
         &txCall7,
         "12345678-99",
         44,
         {1, 2, 3, 4, 5, 6, 7, 8, 0x1F, 9, 9}},
        {"no R burst", "", "AAAAA--S", &txCall8, "12345", 45, {}},
        {"auto acknowledge",
         "RRRRR--S",
         "AAAAA--S",
         &autoAckSeq,
         "12345-3",
         32,
         {1, 2, 3, 4, 5, 0, 0, 0, 0x2C, 3, 0}},
        {"auto acknowledge BEEP", "RRRRR--S", "AAAAA--S", &autoAckSeq, "beep", 32,
         std::vector<int>(11, 0)},
        {"auto acknowledge NONE",
         "RRRRR--S",
         "AAAAA--S",
         &autoAckSeq,
         "none",
         32,
         {0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0}},
        {"A.N.I.",
         "RRRR--SS",
         "AAAAA--S",
         &aniSeq,
         "1234-56",
         33,
         {1, 2, 3, 4, 0, 0, 0, 0, 0x1B, 5, 6}},
        {"repeater",
         "BBRRRRR--S",
         "AAAAA--S",
         &repSeq1,
         "1G",
         34,
         {1, 10, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"repeater NONE",
         "BBRRRRR--S",
         "AAAAA--S",
         &repSeq2,
         "NONE",
         35,
         {0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0}},
        {"repeater without B", "RRRRR--S", "AAAAA--S", &repSeq3, "12", 36, std::vector<int>(11, 0)},
        {"caller",
         "RRRR-CCC",
         "AAAAA--S",
         &callerIDSeq,
         "123",
         47,
         {1, 2, 3, 0, 0, 0, 0, 0, 2, 0, 0}},
        {"caller by auto acknowledge",
         "RRRRR--S",
         "AA-CC",
         &callerIDSeq,
         "12",
         47,
         {1, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const ENCODE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Both formats are set in every row and not restored, so a new row has to give both.
        txFormat->SetValue(c.txFormat, 0);
        autoAckFormat->SetValue(c.ackFormat, 0);
        // Copied into a string so that the old text outlives the SetValue below. Putting it back
        // afterwards keeps one row's text out of the Encode calls of later rows.
        const std::string before = (*c.field)->GetValue(0);
        (*c.field)->SetValue(c.text, 0);
        Encode();
        EXPECT_EQ(BytesOf(c.item), c.bytes);
        (*c.field)->SetValue(before.c_str(), 0);
    }
}

// The text is set once and both Encode calls read it, so only the option accounts for the change
// from NONE to the full sequence. Random A.N.I. alone is enough to have it written.
TEST_F(K6570SelcallSequences, AnAniSequenceWithNoOptionEnabledIsWrittenAsNone) {
    aniSeq->SetValue("12345-6", 0);
    Encode();
    EXPECT_EQ(BytesOf(33), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0}));
    Choose(randomAni, "Enabled");
    Encode();
    EXPECT_EQ(BytesOf(33), (std::vector<int>{1, 2, 3, 4, 5, 0, 0, 0, 0x0C, 6, 0}));
}

struct DECODE_CASE {
    const char* name;
    int txR;  // the Tx format's R burst, as item 54 byte 1 gives it (0x10 | length)
    // The S burst in the same form, placed in byte 3 of item 54: 0x12 is two status tones, 0x00 no
    // status burst.
    int txS;
    int item;
    std::vector<int> bytes;
    FI_STRING* const* field;
    const char* text;
};

TEST_F(K6570SelcallSequences, Generation2SequencesDecodeFromTheirItems) {
    // A number status shows two digits at most, so 200 reads as 20. Shared codes read as their
    // first tone, so 10 and 14 become G and E. Code 0x20 has no tone and cuts the tones to 12, yet
    // the status still follows. With 0x04 the mode is 0 and byte 9 is ignored, and with 0x8C the
    // NONE bit outweighs the tones and status beside it.
    const DECODE_CASE cases[] = {
        {"number", 0x15, 0x11, 39, {1, 2, 3, 4, 5, 0, 0, 0, 0x0C, 6, 0}, &txCall2, "12345-6"},
        {"number, one gap",
         0x15,
         0x11,
         39,
         {1, 2, 3, 4, 5, 0, 0, 0, 0x2C, 15, 0},
         &txCall2,
         "12345-15"},
        {"two digits shown",
         0x15,
         0x11,
         39,
         {1, 2, 3, 4, 5, 0, 0, 0, 0x0C, 200, 0},
         &txCall2,
         "12345-20"},
        {"two tones, first match",
         0x15,
         0x12,
         40,
         {1, 2, 3, 4, 5, 0, 0, 0, 0x1C, 0, 10},
         &txCall3,
         "12345-0G"},
        {"tones, first match",
         0x15,
         0x00,
         41,
         {10, 14, 11, 12, 15, 0, 0, 0, 0x04, 0, 0},
         &txCall4,
         "GEBCF"},
        {"a code without a tone ends the tones",
         0x15,
         0x11,
         42,
         {1, 2, 0x20, 4, 5, 0, 0, 0, 0x0C, 6, 0},
         &txCall5,
         "12-6"},
        {"no status mode", 0x15, 0x11, 43, {1, 2, 3, 4, 5, 0, 0, 0, 0x04, 6, 0}, &txCall6, "12345"},
        {"eight tones and two",
         0x18,
         0x12,
         46,
         {1, 2, 3, 4, 5, 6, 7, 8, 0x1F, 9, 9},
         &txCall9,
         "12345678-99"},
        {"NONE", 0x15, 0x11, 33, {1, 2, 3, 4, 5, 0, 0, 0, 0x8C, 6, 0}, &aniSeq, "NONE"},
        {"A.N.I.", 0x15, 0x11, 33, {1, 2, 3, 4, 5, 0, 0, 0, 0x0C, 6, 0}, &aniSeq, "12345-6"},
        {"no R burst leaves the field",
         0x00,
         0x11,
         44,
         {1, 2, 3, 4, 5, 0, 0, 0, 0x0C, 6, 0},
         &txCall7,
         "00000-0"},
    };
    for (const DECODE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from a reset configuration; the row without an R burst relies on this,
        // as it expects the field's text 00000-0 to survive Decode.
        Reset();
        Choose(leadingAni, "Enabled");
        std::vector<int> item54(16, 0);
        item54[1] = c.txR;
        item54[3] = c.txS;
        Decode({{54, item54}, {8, {0x01, 0, 0}}, {c.item, c.bytes}});
        EXPECT_STREQ((*c.field)->GetValue(0), c.text);
    }
}

// A repeater or caller sequence has no status, whatever its flags say: its field is 8 long.
TEST_F(K6570SelcallSequences, NoSequenceDecodesLongerThanItsField) {
    std::vector<int> item54(16, 0);
    item54[0] = 0x18;   // B of 8
    item54[2] = 0x18;   // C of 8
    item54[3] = 0x12;   // S of 2
    item54[9] = 0x18;   // auto-acknowledge A of 8
    item54[11] = 0x12;  // and its S of 2
    // 0x1F is mode 3 with eight tones, so the full text is 12345678-99, 11 characters. Only the
    // auto acknowledge field shows all of it; the other two must stop after the tones.
    const std::vector<int> full = {1, 2, 3, 4, 5, 6, 7, 8, 0x1F, 9, 9};
    Decode({{54, item54}, {34, full}, {47, full}, {32, full}});
    EXPECT_STREQ(repSeq1->GetValue(0), "12345678");
    EXPECT_STREQ(callerIDSeq->GetValue(0), "12345678");
    EXPECT_STREQ(autoAckSeq->GetValue(0), "12345678-99");
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6570SelcallSequences, RxDecodeHoldsAsManyCodesAsTheRxFormatsRBurst) {
    rxFormat->SetValue("RRRR--S", 0);
    rxDecode->SetValue("1234", 0);
    Encode();
    // Four codes fill the low bits of bytes 0 to 3 and leave byte 4 at zero. Byte 0 is 4 << 5 | 1
    // = 0x81 and byte 1 is 3 << 5 | 2 = 0x62. Byte 10 holds 3 in bits 5-7, one less than the
    // number of codes.
    const std::vector<int> item9 = BytesOf(9);
    // Bits 5-7 of bytes 0 and 1 are the tone set (CCIR 4) and period (40 ms 3); byte 2's 0xE0 is
    // fixed.
    EXPECT_EQ(item9[0], 0x81);
    EXPECT_EQ(item9[1], 0x62);
    EXPECT_EQ(item9[2], 0xE3);
    EXPECT_EQ(item9[3], 0x04);
    EXPECT_EQ(item9[4], 0x00);
    EXPECT_EQ(item9[10], 0x60);

    std::vector<int> item54(16, 0);
    item54[4] = 0x13;  // Rx R of 3
    // The low halves read B, 10, 14 and 5. The burst of 3 drops the last, and first match turns
    // the others into BGE. Byte 10 stays zero here, so the length has to come from item 54.
    std::vector<int> bytes(32, 0);
    bytes[0] = 0x8B;
    bytes[1] = 0x6A;
    bytes[2] = 0xEE;
    bytes[3] = 0x05;
    Decode({{54, item54}, {9, bytes}});
    EXPECT_STREQ(rxDecode->GetValue(0), "BGE");
}

// One round trip: typed is encoded and compared with the bytes, then those bytes are decoded and
// compared with read.
struct GENERATION_1_CASE {
    const char* typed;
    std::vector<int> bytes10To16;
    int byte21;
    const char* read;
};

// Each tone is 0x20 | code in bytes 10 to 14, and the status is 0x40 | digit in byte 16. The high
// half of byte 21 tells whether a status exists: 7 for tones alone, 9 with a status. That is
// needed because 0x40 could also mean status 0. Code 10 reads as G among the tones but as A in the
// status, which is a hex digit.
TEST_F(K6570SelcallSequences, Generation1PacksTxCall1IntoItem9) {
    SwitchToGeneration(1);
    const GENERATION_1_CASE cases[] = {
        {"12345", {0x21, 0x22, 0x23, 0x24, 0x25, 0x5F, 0x40}, 0x74, "12345"},
        {"12345-6", {0x21, 0x22, 0x23, 0x24, 0x25, 0x5F, 0x46}, 0x94, "12345-6"},
        {"1234G", {0x21, 0x22, 0x23, 0x24, 0x2A, 0x5F, 0x40}, 0x74, "1234G"},
        // A status is a hex digit: E reads back as E, not as R.
        {"12345-E", {0x21, 0x22, 0x23, 0x24, 0x25, 0x5F, 0x4E}, 0x94, "12345-E"},
        {"BCDF0-A", {0x2B, 0x2C, 0x2D, 0x2F, 0x20, 0x5F, 0x4A}, 0x94, "BCDF0-A"},
    };
    for (const GENERATION_1_CASE& c : cases) {
        SCOPED_TRACE(c.typed);
        txCall1->SetValue(c.typed, 0);
        Encode();
        const std::vector<int> item9 = BytesOf(9);
        // Stops the test before the ranges and byte 21 below are read from an item that is too
        // short.
        ASSERT_EQ(item9.size(), 32u);
        EXPECT_EQ(std::vector<int>(item9.begin() + 10, item9.begin() + 17), c.bytes10To16);
        EXPECT_EQ(item9[21], c.byte21);
        // Overwrites the typed text, so a match after Decode can only come from the bytes.
        txCall1->SetValue("00000-0", 0);
        Decode({{9, item9}});
        EXPECT_STREQ(txCall1->GetValue(0), c.read);
    }
    std::vector<int> other(32, 0);
    for (int i = 10; i < 15; ++i) other[static_cast<std::size_t>(i)] = 0x21 + i - 10;
    // Would read as status 6 if byte 21 announced one; the expected text shows it is ignored.
    other[16] = 0x46;
    other[21] = 0x54;  // neither 7 nor 9: the tones alone
    Decode({{9, other}});
    EXPECT_STREQ(txCall1->GetValue(0), "12345");
}

// Two codes share a byte, high half first, so 12345-6 becomes 0x12, 0x34, 0x56. Without a status
// the last half is 0, and only bit 0x80 of byte 3 tells that from a status of 0: 0xA2 is 0x80 |
// 0x20 | 0x02, while 0x22 has no status.
TEST_F(K6570SelcallSequences, Generation1PacksTheAniSequenceIntoItem8) {
    SwitchToGeneration(1);
    Choose(trailingAni, "Enabled");
    const struct {
        const char* typed;
        std::vector<int> bytes;
        const char* read;
    } cases[] = {
        // Byte 3: Trailing A.N.I. (0x02), Auto Acknowledge (0x20), a status (0x80); byte 4 the
        // suppression time 30.
        {"12345-6", {0x12, 0x34, 0x56, 0xA2, 0x1E, 0x00}, "12345-6"},
        {"12345", {0x12, 0x34, 0x50, 0x22, 0x1E, 0x00}, "12345"},
        {"1G3GG", {0x1A, 0x3A, 0xA0, 0x22, 0x1E, 0x00}, "1G3GG"},
        {"12345-E", {0x12, 0x34, 0x5E, 0xA2, 0x1E, 0x00}, "12345-E"},
        {"12345-A", {0x12, 0x34, 0x5A, 0xA2, 0x1E, 0x00}, "12345-A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        aniSeq->SetValue(c.typed, 0);
        Encode();
        EXPECT_EQ(BytesOf(8), c.bytes);
        // NONE is a valid text that no row expects, so a Decode that left the field alone would
        // fail.
        aniSeq->SetValue("NONE", 0);
        Decode({{8, c.bytes}});
        EXPECT_STREQ(aniSeq->GetValue(0), c.read);
    }
    Choose(trailingAni, "Disabled");
    aniSeq->SetValue("12345-6", 0);
    Encode();
    EXPECT_EQ(BytesOf(8), (std::vector<int>{0, 0, 0, 0x20, 0x1E, 0x00})) << "no option enabled";
    // The digits are present, but byte 3 is 0xA0 with no option bit, so the sequence reads as
    // NONE.
    Decode({{8, {0x12, 0x34, 0x56, 0xA0, 0x1E, 0x00}}});
    EXPECT_STREQ(aniSeq->GetValue(0), "NONE");
}

// Here the fifth code lands in byte 4, and byte 10 belongs to TXCALL 1. That field is untouched,
// so its first tone 0 gives 0x20 | 0.
TEST_F(K6570SelcallSequences, Generation1RxDecodeIsFiveCodes) {
    SwitchToGeneration(1);
    rxDecode->SetValue("12345", 0);
    Encode();
    const std::vector<int> item9 = BytesOf(9);
    EXPECT_EQ(std::vector<int>(item9.begin(), item9.begin() + 5),
              (std::vector<int>{0x81, 0x62, 0xE3, 0x04, 0x05}));
    EXPECT_EQ(item9[10], 0x20) << "TXCALL 1's first digit, not a count";
    rxDecode->SetValue("00000", 0);
    Decode({{9, item9}});
    EXPECT_STREQ(rxDecode->GetValue(0), "12345");
}

}  // namespace
