/*
 * Finds tones and codes by scanning the constant tables, and builds and checks DCS code words by
 * computing their check bits. The scans stop at the end entries, tenths -1 and code 0, so both
 * tables must keep them. A tone text passes through SkipToDigits, TenthsOfText and
 * CtcssRowOfTenths in turn.
 */
#include "tools/k6570/k6570_tone_tables.h"

#include <cstdio>

namespace {

// x^11 + x^10 + x^6 + x^5 + x^4 + x^2 + 1
constexpr std::uint32_t GOLAY_GENERATOR = 0xC75;
constexpr int DCS_CODE_LIMIT = 512;
constexpr std::uint32_t DCS_MARKER = 0x800;
constexpr std::uint32_t DCS_WORD_MASK = 0x7FFFFF;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The remainder of the 12 information bits times x^11 divided by the generator.
std::uint32_t GolayCheckBits(std::uint32_t information) {
    std::uint32_t remainder = information << 11;
    // Binary long division: bit 22 is the highest a 12-bit value reaches after the shift, and each
    // step clears the bit it looks at, so below bit 11 only the remainder is left.
    for (int bit = 22; bit >= 11; --bit)
        if ((remainder >> bit) & 1u) remainder ^= GOLAY_GENERATOR << (bit - 11);
    return remainder & 0x7FF;
}

}  // namespace

int CtcssRowOfTenths(int tenths) {
    for (int row = 0; ctcssTable[row].tenths != -1; ++row)
        if (ctcssTable[row].tenths == tenths) return row;
    return -1;
}

int TenthsOfText(const char* text) {
    const char* digits = SkipToDigits(text);
    long whole = 0;
    for (; IsDigit(*digits); ++digits) {
        // No tone is that high; a longer number only has to stay no tone.
        if (whole < 100000) whole = whole * 10 + (*digits - '0');
    }
    int tenth = 0;
    if (*digits == '.' && IsDigit(digits[1])) tenth = digits[1] - '0';
    // whole never passes 999999, so this sum fits an int.
    return static_cast<int>(whole * 10 + tenth);
}

// A text without digits gives 0 tenths and so row 38, the first row of no tone, not -1.
int CtcssRowOfText(const char* text) {
    return CtcssRowOfTenths(TenthsOfText(text));
}

int CtcssTenthsOfFourthWord(int word) {
    // The rows of no tone take part: words 0 and 255 both give 0, an unknown word -1.
    for (int row = 0; ctcssTable[row].tenths != -1; ++row)
        if (ctcssTable[row].decoderWord == word) return ctcssTable[row].tenths;
    return -1;
}

int CtcssCodeOfDividers(int first, int second, int third) {
    for (int row = 0; ctcssTable[row].tenths != -1; ++row) {
        const K6570_CTCSS_ROW& r = ctcssTable[row];
        if (r.dividers[0] == first && r.dividers[1] == second && r.dividers[2] == third)
            return r.tenths;
    }
    return -1;
}

int DcsIndexOfCode(int code) {
    for (int index = 0; dcsTable[index] != 0; ++index)
        if (dcsTable[index] == code) return index;
    return -1;
}

const char* SkipToDigits(const char* text) {
    if (text == nullptr) return "";
    while (*text != '\0' && !IsDigit(*text)) ++text;
    return text;
}

std::uint32_t DcsCodeWord(int code) {
    // Code 023 octal is 0x013; with the marker it is 0x813, its check bits are 0x763 and the word
    // is 0x763813.
    const std::uint32_t information = (static_cast<std::uint32_t>(code) & 0x1FF) | DCS_MARKER;
    return (information | (GolayCheckBits(information) << 12)) & DCS_WORD_MASK;
}

int MakeDcsCodeWord(int code, std::uint8_t word[4]) {
    if (code < 0 || code >= DCS_CODE_LIMIT) return -2;
    const std::uint32_t bits = DcsCodeWord(code);
    word[0] = static_cast<std::uint8_t>(bits);
    word[1] = static_cast<std::uint8_t>(bits >> 8);
    word[2] = static_cast<std::uint8_t>(bits >> 16);
    word[3] = 0;
    return DcsIndexOfCode(code) >= 0 ? 0 : -1;
}

int CheckDcsCodeWord(const std::uint8_t bytes[3]) {
    const int code = bytes[0] + 256 * (bytes[1] & 1);
    const std::uint32_t held =
        bytes[0] | (bytes[1] << 8) | (static_cast<std::uint32_t>(bytes[2]) << 16);
    // Comparing the whole word also refuses a wrong marker or a set bit 9, 10 or 23. Bytes 13 38
    // 76 (hex) give code 19, octal 023; whether dcsTable has the code is not asked.
    return DcsCodeWord(code) == held ? code : -2;
}

bool CtcssText(int tenths, char text[SUB_AUDIBLE_TEXT_SIZE]) {
    text[0] = '\0';
    if (tenths <= 0 || tenths > 9999) return false;
    const int written =
        std::snprintf(text, SUB_AUDIBLE_TEXT_SIZE, "C%3d.%d", tenths / 10, tenths % 10);
    return written > 0 && written < SUB_AUDIBLE_TEXT_SIZE;
}

bool DcsText(int code, char text[SUB_AUDIBLE_TEXT_SIZE]) {
    text[0] = '\0';
    if (code < 0 || code >= DCS_CODE_LIMIT) return false;
    const int written = std::snprintf(text, SUB_AUDIBLE_TEXT_SIZE, "D  %03o", code);
    return written > 0 && written < SUB_AUDIBLE_TEXT_SIZE;
}
