/*
 * Supplies the defaults, limits and entry checks for the columns of the channel table. Checks that
 * are given a reason judge the edited row only when it is a validating one, and a bad entry is
 * refused through RefuseEdit with its message. CheckSubAudCoding also rewrites an accepted coding
 * into one fixed layout, whose leading letter the channel codecs read as the type.
 * CheckChanChanNum has a second task: for row 0 it sets which cells of the whole table are greyed,
 * by radio generation and SELCALL setting.
 */
#include "tools/k6570/k6570_channel_rules.h"

#include <cstring>

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/k6570/k6570_band_table.h"
#include "tools/k6570/k6570_channel_codecs.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"
#include "tools/k6570/k6570_tone_tables.h"

namespace {

constexpr std::int32_t BAND_MARGIN = 10000000;  // 10 MHz either side of the band
constexpr std::int32_t TYPE_81_RECEIVE_UPPER = 450000000;
constexpr std::int32_t RADIO_TYPE_81 = 81;
constexpr int LOWEST_CTCSS_AT_POSITION_1 = 1000;  // tenths: 100 Hz and above fill five places
constexpr int DCS_DIGITS = 3;

constexpr const char* SELCALL_NOT_FITTED =
    "ERROR! SELCALL Option in Specifications form must be set to 'Fitted'.";

enum CODING_TYPE { NO_CODING, CTCSS_CODING, DCS_CODING };

std::int32_t ReceiveUpperLimit() {
    // Type 81 has a fixed receive limit in place of the band's; its transmit limit still comes
    // from the band.
    if (radioType->GetValue(0) == RADIO_TYPE_81) return TYPE_81_RECEIVE_UPPER;
    return BandUpperLimit();
}

// One matching raster is enough: 450012500 Hz is a multiple of 6250 though not of 5000 and passes,
// while 450001000 Hz is on neither.
bool OffRaster(std::int32_t frequency) {
    return frequency % RASTER_6_25_KHZ != 0 && frequency % RASTER_5_KHZ != 0;
}

// The rasters refuse; a frequency just outside the band is only noted, after an error or not
// (a note posted after an error is dropped, as only one message is pending at a time).
std::int16_t CheckFrequency(FI_INTEGER* column, std::int16_t reason, std::int32_t upper,
                            const char* rasterMessage) {
    if (!IsValidatingReason(reason)) return 0;
    const std::int32_t frequency = column->GetStoredValue(EditedRow(column));
    std::int16_t result = 0;
    if (OffRaster(frequency)) result = RefuseEdit(column, rasterMessage);
    // The note leaves result alone, so a frequency on a raster but just outside the band is still
    // accepted.
    if (IsJustOutsideBand(frequency, BandLowerLimit(), upper, BAND_MARGIN))
        Tell(column, "NOTE! Frequency outside normal operating range.");
    return result;
}

// A value of 0 stands for no frequency and has to stay allowed, so the lower limit drops to 0 for
// it. Any other value is held to 10 MHz below the band.
std::int32_t LowerFrequencyOf(FI_INTEGER* column) {
    if (column == nullptr || column->GetStoredValue(EditedRow(column)) == 0) return 0;
    return BandLowerLimit() - BAND_MARGIN;
}

// The cells only generation 2 with SELCALL has, greyed and ungreyed for every row in use.
void SetChannelCellStates() {
    const bool fitted = Shows(selcall, "Fitted");
    for (int row = 0; row < RowsOf(chan); ++row) {
        if (radioGeneration == GENERATION_1) {
            GreyCell(chan_scan, row);
            GreyCell(chan_txCodeNum, row);
            GreyCell(chan_repeaterNum, row);
            continue;
        }
        UngreyCell(chan_scan, row);
        if (fitted) {
            UngreyCell(chan_txCodeNum, row);
            UngreyCell(chan_repeaterNum, row);
            continue;
        }
        GreyCell(chan_txCodeNum, row);
        GreyCell(chan_repeaterNum, row);
        // Without SELCALL the row goes back to values that suit generation 2: no repeater, and
        // code number 1, the minimum MinChanTxCodeNum gives. Rows of generation 1 or with SELCALL
        // fitted keep what they hold.
        chan_repeaterNum->SetValue("N", row);
        chan_txCodeNum->SetStoredValue(1, row);
        RefreshCell(chan_repeaterNum, row);
        RefreshCell(chan_txCodeNum, row);
    }
}

// A digit part of zeros and points alone (or none) is no coding.
bool NamesNothing(const char* digits) {
    for (; *digits != '\0'; ++digits)
        if (*digits != '0' && *digits != '.') return false;
    return true;
}

// Zeros are tested first, so "C0.0" is no coding in spite of its letter. A text without a letter
// goes by its points: "67.0" has one and is CTCSS, "023" has none and is DCS.
CODING_TYPE TypeOfCoding(const char* text, const char* digits) {
    if (NamesNothing(digits)) return NO_CODING;
    if (text[0] == 'C') return CTCSS_CODING;
    if (text[0] == 'D') return DCS_CODING;
    int points = 0;
    for (const char* c = digits; *c != '\0'; ++c) points += *c == '.' ? 1 : 0;
    return points == 1 ? CTCSS_CODING : DCS_CODING;
}

// The receive coding of a row counts as any type until it names one.
bool MatchesReceiveType(int row, CODING_TYPE type) {
    const char first = chan_rxSubAudCoding->GetValue(row)[0];
    if (first == 'C') return type == CTCSS_CODING;
    if (first == 'D') return type == DCS_CODING;
    return true;
}

bool IsOctalCode(const char* digits) {
    if (std::strlen(digits) != DCS_DIGITS) return false;
    for (int i = 0; i < DCS_DIGITS; ++i)
        if (digits[i] < '0' || digits[i] > '7') return false;
    return true;
}

// "C" and the digits as typed, one place further right below 100 Hz; six characters at most.
void ComposeCtcss(const char* digits, int tenths, char text[SUB_AUDIBLE_TEXT_SIZE]) {
    std::memset(text, 0, SUB_AUDIBLE_TEXT_SIZE);
    text[0] = 'C';
    int at = 1;
    // The space keeps the decimal points in one column: "67.0" becomes "C 67.0" and "100.0"
    // becomes "C100.0". The loop stops one short of the size, so the last byte stays 0 from memset
    // and ends the text.
    if (tenths < LOWEST_CTCSS_AT_POSITION_1) text[at++] = ' ';
    for (; at < SUB_AUDIBLE_TEXT_SIZE - 1 && *digits != '\0'; ++at, ++digits) text[at] = *digits;
}

std::int16_t CheckSubAudCoding(FI_STRING* column, bool transmit) {
    const int row = EditedRow(column);
    char* typed = column->GetValue(row);
    UpperCaseInPlace(typed);
    const char* digits = SkipToDigits(typed);
    const CODING_TYPE type = TypeOfCoding(typed, digits);
    // The receive column leads and the transmit column has to follow its type; while the receive
    // coding is empty, either type passes.
    if (transmit && type != NO_CODING && !MatchesReceiveType(row, type))
        return RefuseEdit(column, "ERROR! Invalid Subaudible signalling type specified.");
    char text[SUB_AUDIBLE_TEXT_SIZE] = {};
    if (type == CTCSS_CODING) {
        const int tenths = TenthsOfText(digits);
        // The search alone would accept 0 tenths, since the tone table's row for no tone is found
        // under that value.
        if (tenths <= 0 || CtcssRowOfTenths(tenths) < 0)
            return RefuseEdit(column, "ERROR! Invalid CTCSS frequency entered.");
        ComposeCtcss(digits, tenths, text);
    } else if (type == DCS_CODING) {
        if (!IsOctalCode(digits))
            return RefuseEdit(column, "ERROR! DCS must be entered as a 3 digit Octal number.");
        // Octal digits to a number: "754" gives 7 * 64 + 5 * 8 + 4 = 492.
        const int code = (digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0');
        if (DcsIndexOfCode(code) < 0)
            return RefuseEdit(column, transmit ? "ERROR! Invalid DCS transmit code entered."
                                               : "ERROR! Invalid DCS received code entered.");
        // Three characters are copied without a terminator. The array began as zeros, so "D  023"
        // is still ended correctly.
        std::memcpy(text, "D  ", 3);
        std::memcpy(text + 3, digits, DCS_DIGITS);
    }
    // For no coding the text is still empty, so typing "C" or "000" clears the cell instead of
    // being refused.
    column->SetValue(text, row);
    RefreshCell(column, row);
    return 0;
}

FI_STRING* RepeaterSequence(char number) {
    // The caller has already limited the number to '1' to '4', so the default branch stands for
    // '4'.
    switch (number) {
        case '1':
            return repSeq1;
        case '2':
            return repSeq2;
        case '3':
            return repSeq3;
        default:
            return repSeq4;
    }
}

}  // namespace

std::int32_t DefaultChanChanNum() {
    if (chan == nullptr || chan_chanNum == nullptr || RowsOf(chan) <= 1) return 1;
    // The row below the current one is the one being made: its number does not count.
    const std::int32_t free =
        LowestFreeNumber(chan, chan_chanNum, 1, K6570_CHANNEL_ROWS, chan->GetCurrentRow() + 1);
    // With no number free the highest one is offered, and the test for duplicates is left to
    // CheckChanChanNum.
    return free > 0 ? free : K6570_CHANNEL_ROWS;
}

std::int16_t CheckChanChanNum(std::int16_t reason) {
    const int row = EditedRow(chan_chanNum);
    // SetChannelCellStates walks every row in use, so running it for row 0 alone covers the table;
    // other rows would only repeat the work.
    if ((reason == SYS_CURRENT || reason == CMD_VALIDATE) && row == 0) SetChannelCellStates();
    if (!IsValidatingReason(reason)) return 0;
    if (RowsOf(chan) == 1) return 1;
    if (OtherRowsHolding(chan, chan_chanNum, chan_chanNum->GetStoredValue(row), row) > 0)
        return RefuseEdit(chan_chanNum, "ERROR! Invalid Number - it has already been used");
    return 0;
}

std::int32_t MinChanRxFreq() {
    return LowerFrequencyOf(chan_rxFreq);
}

std::int32_t MinChanTxFreq() {
    return LowerFrequencyOf(chan_txFreq);
}

std::int32_t MaxChanRxFreq() {
    return ReceiveUpperLimit() + BAND_MARGIN;
}

std::int32_t MaxChanTxFreq() {
    return BandUpperLimit() + BAND_MARGIN;
}

std::int16_t CheckChanRxFreq(std::int16_t reason) {
    return CheckFrequency(chan_rxFreq, reason, ReceiveUpperLimit(),
                          "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz.");
}

std::int16_t CheckChanTxFreq(std::int16_t reason) {
    return CheckFrequency(chan_txFreq, reason, BandUpperLimit(),
                          "ERROR! TX Frequency must be a multiple of 5 or 6.25 KHz.");
}

std::int16_t CheckChanRxSubAudCoding() {
    return CheckSubAudCoding(chan_rxSubAudCoding, false);
}

std::int16_t CheckChanTxSubAudCoding() {
    return CheckSubAudCoding(chan_txSubAudCoding, true);
}

std::int32_t MinChanTxCodeNum() {
    // Generation 1 has no code number, so 0 has to be allowed there.
    return radioGeneration == GENERATION_2 ? 1 : 0;
}

std::int16_t CheckChanTxCodeNum(std::int16_t reason) {
    if (IsValidatingReason(reason) && Shows(selcall, "Not Fitted"))
        return RefuseEdit(chan_txCodeNum, SELCALL_NOT_FITTED);
    return 0;
}

std::int16_t CheckChanRepeaterNum(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    char* text = chan_repeaterNum->GetValue(EditedRow(chan_repeaterNum));
    // Done before the comparisons, so that a typed 'n' counts as 'N'.
    UpperCaseInPlace(text);
    if (!Shows(selcall, "Fitted")) return RefuseEdit(chan_repeaterNum, SELCALL_NOT_FITTED);
    const char number = text[0];
    if (number == 'N') return 0;
    if (number < '1' || number > '4')
        return RefuseEdit(chan_repeaterNum,
                          "ERROR! Repeater Number must always be a value between 1 and 4 or 'N'.");
    // A number in range is not enough: the sequence it selects has to be set as well. 'N' has
    // returned by now, as it selects none.
    if (std::strcmp(RepeaterSequence(number)->GetValue(0), "NONE") == 0)
        return RefuseEdit(chan_repeaterNum,
                          "ERROR! The repeater sequence selected is currently set to 'NONE'.");
    return 0;
}
