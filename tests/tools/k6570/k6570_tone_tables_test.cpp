/*
 * Checks the lookups and conversions for sub-audible signalling: CTCSS tones, held as tenths of a
 * hertz, and DCS codes, written as octal literals. Tones are followed from table row to divider
 * and decoder words and back, and codes from index to 23-bit code word and back. A few results
 * worked out independently anchor the tables, while loops over the rows check uniqueness, field
 * widths and order.
 */
#include "tools/k6570/k6570_tone_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WORDS_CASE {
    int tenths;
    int first, second, third, decoder;
};

// Worked out from the divider formulas with R = 2.
const WORDS_CASE WORDS_CASES[] = {
    {670, 455, 187, 2448, 1243},
    {1000, 305, 125, 1640, 833},
    {2503, 122, 50, 655, 333},
};

TEST(K6570ToneTables, EveryToneHasItsDividerAndDecoderWords) {
    for (const WORDS_CASE& c : WORDS_CASES) {
        SCOPED_TRACE(c.tenths);
        const int row = CtcssRowOfTenths(c.tenths);
        // Stops before a row of -1 would index the table.
        ASSERT_GE(row, 0);
        EXPECT_EQ(ctcssTable[row].dividers[0], c.first);
        EXPECT_EQ(ctcssTable[row].dividers[1], c.second);
        EXPECT_EQ(ctcssTable[row].dividers[2], c.third);
        EXPECT_EQ(ctcssTable[row].decoderWord, c.decoder);
        EXPECT_EQ(CtcssCodeOfDividers(c.first, c.second, c.third), c.tenths);
        EXPECT_EQ(CtcssTenthsOfFourthWord(c.decoder), c.tenths);
    }
}

TEST(K6570ToneTables, EveryToneIsFoundAgainByItsWords) {
    // Goes over the whole table, since a lookup returns a single tone: if two rows shared their
    // words, one of them would fail here.
    for (int row = 0; row < CTCSS_TONE_COUNT; ++row) {
        const K6570_CTCSS_ROW& tone = ctcssTable[row];
        SCOPED_TRACE(tone.tenths);
        EXPECT_EQ(CtcssCodeOfDividers(tone.dividers[0], tone.dividers[1], tone.dividers[2]),
                  tone.tenths);
        EXPECT_EQ(CtcssTenthsOfFourthWord(tone.decoderWord), tone.tenths);
        EXPECT_LT(tone.dividers[0], 512) << "nine bits in item 5";
        EXPECT_LT(tone.dividers[1], 256) << "one byte in item 6";
        EXPECT_LT(tone.dividers[2], 4096) << "twelve bits in item 5";
    }
}

// Two answers are kept apart: 0 for words such as 0 and 255, and -1 for words that match no row.
// Matching is exact, so 1244 fails although 1243 is the word of 67.0.
TEST(K6570ToneTables, WordsOfNoToneFindNoTone) {
    EXPECT_EQ(CtcssTenthsOfFourthWord(0), 0);
    EXPECT_EQ(CtcssTenthsOfFourthWord(255), 0);
    EXPECT_EQ(CtcssTenthsOfFourthWord(1244), -1);
    EXPECT_EQ(CtcssCodeOfDividers(0, 0, 0), 0);
    EXPECT_EQ(CtcssCodeOfDividers(455, 187, 2447), -1);
    EXPECT_EQ(CtcssRowOfTenths(671), -1);
}

struct TEXT_CASE {
    const char* text;
    int tenths;
};

// Characters before the first digit are skipped, the decimal point included, so C.5 is read as 5
// and gives 50. Further decimals are cut, not rounded, and text without digits gives 0. The
// leading letter is not checked: D  023 gives 230.
TEST(K6570ToneTables, ATonesTextIsReadFromItsFirstDigitInTruncatedTenths) {
    const TEXT_CASE cases[] = {
        {"C 67.0", 670}, {"C123.4", 1234}, {"67", 670},     {"c67.09", 670},
        {"250.3", 2503}, {"C", 0},         {"", 0},         {"D  023", 230},
        {"C 67.", 670},  {"C.5", 50},      {"77.0HZ", 770},
    };
    for (const TEXT_CASE& c : cases) EXPECT_EQ(TenthsOfText(c.text), c.tenths) << c.text;
    EXPECT_EQ(CtcssRowOfText("C 67.0"), 0);
    EXPECT_EQ(CtcssRowOfText("C250.3"), CTCSS_TONE_COUNT - 1);
    EXPECT_STREQ(SkipToDigits("D  023"), "023");
    EXPECT_STREQ(SkipToDigits("CD"), "");
}

TEST(K6570ToneTables, DcsCodesAreTheKnownHundredAndSix) {
    EXPECT_EQ(DcsIndexOfCode(017), 0);
    EXPECT_EQ(DcsIndexOfCode(0754), DCS_CODE_COUNT - 1);
    EXPECT_EQ(DcsIndexOfCode(020), -1);
    EXPECT_EQ(DcsIndexOfCode(0), -1) << "the end mark is no code";
    // Strictly ascending order also rules out duplicates, so each code has one index.
    for (int i = 1; i < DCS_CODE_COUNT; ++i) EXPECT_LT(dcsTable[i - 1], dcsTable[i]);
}

// Code words worked out by hand: the code and 0x800 as 12 information bits, then the remainder
// of their product with x^11 by x^11 + x^10 + x^6 + x^5 + x^4 + x^2 + 1 as bits 12-22.
TEST(K6570ToneTables, ACodeWordIsTheCodeWithItsGolayCheckBits) {
    // Filled with 9 so that the zero expected in the fourth byte must have been written by the
    // call.
    std::uint8_t word[4] = {9, 9, 9, 9};
    // Octal 023 is 0x013, and with 0x800 it is 0x813. The check bits 0x763 go above it, giving
    // 0x763813, stored lowest byte first.
    EXPECT_EQ(MakeDcsCodeWord(023, word), 0);
    EXPECT_EQ(word[0], 0x13);
    EXPECT_EQ(word[1], 0x38);
    EXPECT_EQ(word[2], 0x76);
    EXPECT_EQ(word[3], 0x00);
    EXPECT_EQ(MakeDcsCodeWord(050, word), 0);
    EXPECT_EQ(word[0], 0x28);
    EXPECT_EQ(word[1], 0xF8);
    EXPECT_EQ(word[2], 0x3B);
    // The result -1 still comes with a word, unlike -2 below, so a caller has to tell the two
    // apart.
    EXPECT_EQ(MakeDcsCodeWord(020, word), -1) << "made, though no code the radio knows";
    EXPECT_EQ(word[0], 0x10);
    EXPECT_EQ(word[1] & 0x0F, 0x08);
    word[0] = 7;
    // 512 needs a tenth bit, more than a code's three octal digits hold, so the buffer keeps its
    // 7.
    EXPECT_EQ(MakeDcsCodeWord(512, word), -2);
    EXPECT_EQ(word[0], 7) << "no word";
}

TEST(K6570ToneTables, ACheckedCodeWordGivesItsCodeOrMinusTwo) {
    const std::uint8_t normal[3] = {0x13, 0x38, 0x76};
    EXPECT_EQ(CheckDcsCodeWord(normal), 023);
    const std::uint8_t oneBitOff[3] = {0x13, 0x38, 0x77};
    EXPECT_EQ(CheckDcsCodeWord(oneBitOff), -2);
    const std::uint8_t inverted[3] = {0xEC, 0xC7, 0x89};
    EXPECT_EQ(CheckDcsCodeWord(inverted), -2) << "complemented first by the decoders";
    // The check bits of zero are zero and so do match, but the 0x800 bit is absent and the word is
    // still refused.
    const std::uint8_t nothing[3] = {0, 0, 0};
    EXPECT_EQ(CheckDcsCodeWord(nothing), -2);
}

TEST(K6570ToneTables, TheTextFormsFitSixCharacters) {
    char text[SUB_AUDIBLE_TEXT_SIZE];
    ASSERT_TRUE(CtcssText(670, text));
    EXPECT_STREQ(text, "C 67.0");
    ASSERT_TRUE(CtcssText(2503, text));
    EXPECT_STREQ(text, "C250.3");
    // A refused tone clears the buffer, so text left from the previous call is not shown. 10000
    // would be 1000.0, one character too long.
    EXPECT_FALSE(CtcssText(0, text));
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(CtcssText(10000, text));
    ASSERT_TRUE(DcsText(023, text));
    EXPECT_STREQ(text, "D  023");
    // 0777 lies above the last listed code, so the text form depends only on fitting three octal
    // digits, not on the table; 512 is the first value to need four.
    ASSERT_TRUE(DcsText(0777, text));
    EXPECT_STREQ(text, "D  777");
    EXPECT_FALSE(DcsText(-2, text));
    EXPECT_FALSE(DcsText(512, text));
}

}  // namespace
