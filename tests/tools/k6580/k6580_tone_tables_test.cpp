/*
 * Checks the CTCSS and DCS tables and the lookups between text, tenths, row and code. The table
 * tests hold the rules that the lookups build on, such as distinct texts and rising tones. Two
 * helpers take the lookup functions as pointers, so one case layout serves both kinds of
 * signalling. The last test covers the report of unknown codes, whose state outlives a single
 * call.
 */
#include "tools/k6580/k6580_tone_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "tests/fakes/framework/message_recorder.h"

namespace {

TEST(CtcssTable, RowsHoldTheirToneInTenths) {
    ASSERT_EQ(CTCSS_ROW_COUNT, 39);
    EXPECT_EQ(ctcssTable[0].code, CTCSS_NO_TONE);
    EXPECT_STREQ(ctcssTable[0].text, "0");
    EXPECT_EQ(ctcssTable[0].tenths, 0);
    for (int row = 1; row < CTCSS_ROW_COUNT; ++row) {
        SCOPED_TRACE(ctcssTable[row].text);
        // Row 0 is the entry for no tone, so codes run one behind the rows: row 1 has code 0 and
        // row 38 has code 37.
        EXPECT_EQ(ctcssTable[row].code, row - 1);
        const double tone = std::strtod(ctcssTable[row].text, nullptr);
        // Adding 0.5 rounds to the nearest tenth; a product that lands just below a whole number
        // would otherwise lose one in the cast.
        EXPECT_EQ(ctcssTable[row].tenths, static_cast<int>(tone * 10.0 + 0.5));
        // Strictly rising tenths also mean that no tone occurs twice.
        if (row > 1) {
            EXPECT_GT(ctcssTable[row].tenths, ctcssTable[row - 1].tenths);
        }
    }
}

TEST(DcsTable, CodesAreTheirIndexAndTextsAreDistinctOctal) {
    ASSERT_EQ(DCS_CODE_COUNT, 106);
    std::set<std::string> seen;
    for (int index = 0; index < DCS_CODE_COUNT; ++index) {
        const std::string text = dcsTable[index].text;
        SCOPED_TRACE(text);
        EXPECT_EQ(dcsTable[index].code, index);
        ASSERT_EQ(text.size(), 3u);
        for (char c : text) EXPECT_TRUE(c >= '0' && c <= '7');
        EXPECT_TRUE(seen.insert(text).second);
    }
    // One closing entry follows the 106 codes, at index 106 with code 127; the loop above stops
    // before it.
    EXPECT_EQ(dcsTable[DCS_CODE_COUNT].code, 127);
    EXPECT_STREQ(dcsTable[DCS_CODE_COUNT].text, "0");
    // The texts are not in order throughout: 754 at index 82 is followed by 017 at 83, so a search
    // must not rely on sorting.
    EXPECT_STREQ(dcsTable[82].text, "754");
    EXPECT_STREQ(dcsTable[105].text, "526");
}

struct TextCase {
    const char* text;
    int row;
    int code;
};

// Each text looked up as a row (or index) and as a code.
template <std::size_t N>
void ExpectTextLookups(const TextCase (&cases)[N], int (*rowOf)(const char*),
                       int (*codeOf)(const char*)) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(rowOf(c.text), c.row);
        EXPECT_EQ(codeOf(c.text), c.code);
    }
}

TEST(CtcssLookups, TextsAreReadAsTheirLeadingNumberRoundedDown) {
    // Digits after the first decimal are cut, so 67.09 is found as 67.0, while 67.1 is no table
    // tone and gives -1. Text without a leading number reads as zero, which is the valid no-tone
    // row 0 with code 127, not a failure.
    const TextCase cases[] = {
        {"67", 1, 0},       {"67.0", 1, 0},  {"67.09", 1, 0},   {"67.1", -1, -1},
        {"", 0, 127},       {"0", 0, 127},   {".0", 0, 127},    {"250.3", 38, 37},
        {"250.39", 38, 37}, {"100", 12, 11}, {"66.99", -1, -1}, {"67.0Hz", 1, 0},
        {"-67", -1, -1},    {"1e9", -1, -1}, {"nan", -1, -1},   {"abc", 0, 127},
    };
    ExpectTextLookups(cases, CtcssRowOfText, CtcssCodeOfText);
}

TEST(CtcssLookups, TenthsFindTheFirstRowOrNone) {
    EXPECT_EQ(CtcssRowOfTenths(0), 0);
    EXPECT_EQ(CtcssCodeOfTenths(0), 127);
    EXPECT_EQ(CtcssRowOfTenths(670), 1);
    EXPECT_EQ(CtcssCodeOfTenths(2503), 37);
    // There is no nearest match: 671 is one tenth off row 1 and finds nothing. Callers must test
    // for a negative result, since 0 is a valid row.
    EXPECT_EQ(CtcssRowOfTenths(671), -1);
    EXPECT_EQ(CtcssCodeOfTenths(-1), -1);
}

struct CodeTextCase {
    int code;
    const char* text;
    int known;
};

// Each code written over a buffer of "xxxxx": every character is set, known or not.
template <std::size_t N>
void ExpectCodeTexts(const CodeTextCase (&cases)[N], int (*toText)(int, char*)) {
    for (const CodeTextCase& c : cases) {
        SCOPED_TRACE(c.code);
        char buffer[TONE_TEXT_SIZE] = "xxxxx";
        EXPECT_EQ(toText(c.code, buffer), c.known);
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST(CtcssLookups, CodeTextIsRightAlignedInFive) {
    // Code 38 is one past the last tone and gives five blanks and 0, whereas 127 is known and
    // reads as a right-aligned 0.
    const CodeTextCase cases[] = {
        {0, " 67.0", 1},  {11, "100.0", 1},  {37, "250.3", 1}, {127, "    0", 1},
        {38, "     ", 0}, {126, "     ", 0}, {-1, "     ", 0}, {255, "     ", 0},
    };
    ExpectCodeTexts(cases, CtcssCodeToText);
}

TEST(DcsLookups, TextsMatchExactlyAndTheClosingRowNever) {
    // Unlike the CTCSS texts these are compared as strings, so 23 does not find 023. The text 0
    // stands in the closing entry, yet gives -1.
    const TextCase cases[] = {
        {"023", 0, 0}, {"754", 82, 82}, {"017", 83, 83},  {"526", 105, 105}, {"0", -1, -1},
        {"", -1, -1},  {"23", -1, -1},  {"0230", -1, -1}, {"024", -1, -1},
    };
    ExpectTextLookups(cases, DcsIndexOfText, DcsCodeOfText);
}

TEST(DcsLookups, IndexTextIsRightAlignedInFive) {
    const CodeTextCase cases[] = {
        {0, "  023", 1},   {83, "  017", 1},  {105, "  526", 1}, {106, "     ", 0},
        {126, "     ", 0}, {127, "     ", 0}, {-1, "     ", 0},
    };
    ExpectCodeTexts(cases, DcsIndexToText);
}

TEST(SkipToDigits, FindsTheFirstDigitOrTheEnd) {
    EXPECT_STREQ(SkipToDigits("C 67.0"), "67.0");
    EXPECT_STREQ(SkipToDigits("D  023"), "023");
    // The point is not a digit and is skipped too, so .5 becomes 5.
    EXPECT_STREQ(SkipToDigits(".5"), "5");
    EXPECT_STREQ(SkipToDigits("CD"), "");
    EXPECT_STREQ(SkipToDigits(""), "");
}

TEST(UnknownToneCodes, AreReportedOnceUntilTheNextDecoding) {
    MESSAGE_RECORDER messages;
    ResetUnknownToneReport();
    EXPECT_EQ(ReportUnknownToneCode(38), 1);
    // A different code is silenced as well: the limit is one report per decoding, not one per
    // code.
    EXPECT_EQ(ReportUnknownToneCode(120), 0);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Last(),
              "WARNING! Unknown CTCSS/DCS code 38 read: the signalling is cleared.");
    ResetUnknownToneReport();
    EXPECT_EQ(ReportUnknownToneCode(106), 1);
    EXPECT_EQ(messages.Texts().size(), 2u);
    // Leaves the report armed again for whatever runs next in this process.
    ResetUnknownToneReport();
}

}  // namespace
