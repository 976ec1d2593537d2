#include "tools/k6580/k6580_tone_tables.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "framework/forms/message_system.h"

namespace {

// Five blanks, then text right-aligned over them. Texts of the tables have at most five
// characters, so nothing is cut.
void RightAlignFive(const char* text, char* buffer) {
    std::memset(buffer, ' ', TONE_TEXT_SIZE - 1);
    buffer[TONE_TEXT_SIZE - 1] = '\0';
    const std::size_t length = std::strlen(text);
    std::memcpy(buffer + (TONE_TEXT_SIZE - 1 - length), text, length);
}

void Blanks(char* buffer) {
    RightAlignFive("", buffer);
}

// The leading number of text times ten, rounded down; -1 when it is no tone the 16-bit tenths
// can hold (a negative, huge or not-a-number reading never matches a row anyway).
int TenthsOfText(const char* text) {
    const double tenths = std::floor(std::strtod(text, nullptr) * 10.0);
    if (!std::isfinite(tenths) || tenths < 0 || tenths > std::numeric_limits<std::int16_t>::max())
        return -1;
    return static_cast<int>(tenths);
}

bool unknownToneReported = false;

}  // namespace

int CtcssRowOfTenths(std::int16_t tenths) {
    for (int row = 0; row < CTCSS_ROW_COUNT; ++row)
        if (ctcssTable[row].tenths == tenths) return row;
    return -1;
}

int CtcssCodeOfTenths(std::int16_t tenths) {
    const int row = CtcssRowOfTenths(tenths);
    return row < 0 ? -1 : ctcssTable[row].code;
}

int CtcssCodeToText(int code, char* buffer) {
    for (const CTCSS_ROW& row : ctcssTable) {
        if (row.code == code) {
            RightAlignFive(row.text, buffer);
            return 1;
        }
    }
    Blanks(buffer);
    return 0;
}

int DcsIndexOfText(const char* text) {
    for (int index = 0; index < DCS_CODE_COUNT; ++index)
        if (std::strcmp(dcsTable[index].text, text) == 0) return index;
    return -1;
}

int DcsCodeOfText(const char* text) {
    const int index = DcsIndexOfText(text);
    return index < 0 ? -1 : dcsTable[index].code;
}

int DcsIndexToText(int index, char* buffer) {
    if (index < 0 || index >= DCS_CODE_COUNT) {
        Blanks(buffer);
        return 0;
    }
    RightAlignFive(dcsTable[index].text, buffer);
    return 1;
}

const char* SkipToDigits(const char* text) {
    while (*text != '\0' && (*text < '0' || *text > '9')) ++text;
    return text;
}

int CtcssRowOfText(const char* text) {
    const int tenths = TenthsOfText(text);
    return tenths < 0 ? -1 : CtcssRowOfTenths(static_cast<std::int16_t>(tenths));
}

int CtcssCodeOfText(const char* text) {
    const int tenths = TenthsOfText(text);
    return tenths < 0 ? -1 : CtcssCodeOfTenths(static_cast<std::int16_t>(tenths));
}

int ReportUnknownToneCode(int code) {
    if (unknownToneReported) return 0;
    unknownToneReported = true;
    ReportOkMessage("WARNING! Unknown CTCSS/DCS code %d read: the signalling is cleared.", code);
    return 1;
}

void ResetUnknownToneReport() {
    unknownToneReported = false;
}

std::string DcsStoredText(int index) {
    char text[TONE_TEXT_SIZE] = {};
    if (DcsIndexToText(index, text) == 0) {
        ReportUnknownToneCode(index);
        return "";
    }
    return std::string("D") + text;
}

std::string CtcssStoredText(int code) {
    char text[TONE_TEXT_SIZE] = {};
    if (CtcssCodeToText(code, text) == 0) {
        ReportUnknownToneCode(code);
        return "";
    }
    if (code == CTCSS_NO_TONE) return "";
    return std::string("C") + text;
}
