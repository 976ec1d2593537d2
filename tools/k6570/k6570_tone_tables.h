// The K6570 subaudible signalling tables: the CTCSS tones with the divider words the radio's tone
// generator and decoder are set with, and the DCS codes with their 23-bit code words. The channel
// rules and codecs share the lookups and the two text forms. Both tables are constant.
#pragma once

#include <cstdint>

struct K6570_CTCSS_ROW {
    std::int16_t tenths;        // the tone in tenths of Hz; 0 a row of no tone, -1 the end
    std::uint16_t dividers[3];  // the transmit tone generator's three divider words
    std::uint16_t decoderWord;  // the receive decoder's word (the fourth)
};

namespace k6570_tones {

// The words of a tone t in tenths of Hz, with R = 2, each rounded to the nearest whole number;
// the fourth is then divided by 6. The third numerator is the double just below 3280000, so a
// quotient landing exactly on one half rounds down (none of the 38 tones does).
constexpr double CLOCK_DIVIDER = 2.0;
constexpr double THIRD_NUMERATOR = 3279999.9999999995;

constexpr std::uint16_t RoundedWord(double quotient) {
    return static_cast<std::uint16_t>(static_cast<std::int32_t>(quotient + 0.5));
}

constexpr K6570_CTCSS_ROW ToneRow(std::int16_t t) {
    return {t,
            {RoundedWord(610000.0 / t / CLOCK_DIVIDER), RoundedWord(250000.0 / t / CLOCK_DIVIDER),
             RoundedWord(THIRD_NUMERATOR / t / CLOCK_DIVIDER)},
            static_cast<std::uint16_t>(RoundedWord(10000000.0 / (t * CLOCK_DIVIDER)) / 6)};
}

}  // namespace k6570_tones

// The 38 tones from 67.0 to 250.3 Hz, then a row of no tone, a row of no tone with every word 255,
// and the end row.
inline constexpr K6570_CTCSS_ROW ctcssTable[] = {
    k6570_tones::ToneRow(670),  k6570_tones::ToneRow(719),  k6570_tones::ToneRow(744),
    k6570_tones::ToneRow(770),  k6570_tones::ToneRow(797),  k6570_tones::ToneRow(825),
    k6570_tones::ToneRow(854),  k6570_tones::ToneRow(885),  k6570_tones::ToneRow(915),
    k6570_tones::ToneRow(948),  k6570_tones::ToneRow(974),  k6570_tones::ToneRow(1000),
    k6570_tones::ToneRow(1035), k6570_tones::ToneRow(1072), k6570_tones::ToneRow(1109),
    k6570_tones::ToneRow(1148), k6570_tones::ToneRow(1188), k6570_tones::ToneRow(1230),
    k6570_tones::ToneRow(1273), k6570_tones::ToneRow(1318), k6570_tones::ToneRow(1365),
    k6570_tones::ToneRow(1413), k6570_tones::ToneRow(1462), k6570_tones::ToneRow(1514),
    k6570_tones::ToneRow(1567), k6570_tones::ToneRow(1622), k6570_tones::ToneRow(1679),
    k6570_tones::ToneRow(1738), k6570_tones::ToneRow(1799), k6570_tones::ToneRow(1862),
    k6570_tones::ToneRow(1928), k6570_tones::ToneRow(2035), k6570_tones::ToneRow(2107),
    k6570_tones::ToneRow(2181), k6570_tones::ToneRow(2257), k6570_tones::ToneRow(2336),
    k6570_tones::ToneRow(2418), k6570_tones::ToneRow(2503), {0, {0, 0, 0}, 0},
    {0, {255, 255, 255}, 255},  {-1, {0, 0, 0}, 0},
};
inline constexpr int CTCSS_TONE_COUNT = 38;
static_assert(sizeof(ctcssTable) / sizeof(ctcssTable[0]) == CTCSS_TONE_COUNT + 3);

// The 106 DCS codes the radio knows, ascending, ended by 0.
inline constexpr std::int16_t dcsTable[] = {
    0017, 0023, 0025, 0026, 0031, 0032, 0036, 0043, 0047, 0050, 0051, 0053, 0054, 0065, 0071, 0072,
    0073, 0074, 0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0143, 0145, 0152, 0155, 0156, 0162,
    0165, 0172, 0174, 0205, 0212, 0223, 0225, 0226, 0243, 0244, 0245, 0246, 0251, 0252, 0255, 0261,
    0263, 0265, 0266, 0271, 0274, 0306, 0311, 0315, 0325, 0331, 0332, 0343, 0346, 0351, 0356, 0364,
    0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432, 0445, 0446, 0452, 0454, 0455, 0462, 0464, 0465,
    0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546, 0565, 0606, 0612, 0624, 0627, 0631, 0632, 0654,
    0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754, 0,
};
inline constexpr int DCS_CODE_COUNT = 106;
static_assert(sizeof(dcsTable) / sizeof(dcsTable[0]) == DCS_CODE_COUNT + 1);

// Sub-audible texts take at most six characters ("C 67.0", "C123.4", "D  023"): a buffer of 7.
inline constexpr int SUB_AUDIBLE_TEXT_SIZE = 7;

// The row whose tone is tenths, or -1 (0 finds the row of no tone).
int CtcssRowOfTenths(int tenths);
// A tone text's number in tenths of Hz, truncated ("67" and "67.09" give 670), read from its
// first decimal digit: digits, a point and digits, up to the first other character; 0 without
// digits.
int TenthsOfText(const char* text);
// CtcssRowOfTenths of TenthsOfText.
int CtcssRowOfText(const char* text);
// The tone of the first row whose decoder word is word, or -1.
int CtcssTenthsOfFourthWord(int word);
// The tone of the first row whose three divider words are these, or -1.
int CtcssCodeOfDividers(int first, int second, int third);

// The place of a code in dcsTable, or -1.
int DcsIndexOfCode(int code);
// The text from its first decimal digit on, or its end.
const char* SkipToDigits(const char* text);

// The 23-bit DCS code word of a code below 512: bits 0-8 the code, bits 9 and 10 clear, bit 11
// set, bits 12-22 the check bits of the Golay (23,12) code over those 12 bits.
std::uint32_t DcsCodeWord(int code);
// The code word of a code into word, low byte first (bytes 2 bit 7 and 3 clear): 0 when the code
// is in dcsTable, -1 when not (the word is made all the same), -2 for a code of 512 or above
// (word untouched).
int MakeDcsCodeWord(int code, std::uint8_t word[4]);
// The code of three bytes holding a code word (low byte first): the code the bytes name, when
// its word is exactly those bytes; else -2.
int CheckDcsCodeWord(const std::uint8_t bytes[3]);

// The text forms: "C" and the tone with one decimal right-aligned in five characters; "D", two
// blanks and the three octal digits. Both fit SUB_AUDIBLE_TEXT_SIZE for every tone of the table
// and every code below 512; false (and an empty text) for anything else.
bool CtcssText(int tenths, char text[SUB_AUDIBLE_TEXT_SIZE]);
bool DcsText(int code, char text[SUB_AUDIBLE_TEXT_SIZE]);
