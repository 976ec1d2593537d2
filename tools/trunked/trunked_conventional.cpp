/*
 * Supplies the default access number, the frequency bounds and the edit checks for the rows of
 * `convChan`. The checks look at the row being edited; the two frequency checks first apply the
 * model's channel limit, then test the stored value when the reason is a validating one. A refusal
 * makes the result negative, while a note or warning through Tell leaves it as it is. The later
 * tests still run after a refusal, so the result is negative if any of them refuses.
 */
#include "tools/trunked/trunked_conventional.h"

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "tools/trunked/trunked_band_table.h"
#include "tools/trunked/trunked_channel_blocks.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"

namespace {

constexpr const char* TWO_CHANNELS = "K6590 only can have 2 convention channels.";
constexpr const char* ACCESS_NUMBER_USED = "ERROR! This access number has already been used";
constexpr const char* RX_ABSOLUTE =
    "ERROR! Rx Frequency is out of Radio's Absolute Frequency range";
constexpr const char* TX_ABSOLUTE =
    "ERROR! Tx Frequency is out of Radio's Absolute Frequency range";
constexpr const char* RX_RASTER = "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz.";
constexpr const char* TX_RASTER = "ERROR! TX Frequency must be a multiple of 5 or 6.25 KHz.";
constexpr const char* RX_RASTER_12K5 = "ERROR! RX Frequency must be a multiple of 12.5 KHz.";
// The program's own text, without the kind that begins the others.
constexpr const char* TX_RASTER_12K5 = "Tx Frequency must be divisible by 12.5 kHz";
constexpr const char* OUTSIDE_BAND = "NOTE! Frequency outside normal operating range.";
constexpr const char* RX_GOOD_RANGE = "WARNING! The Rx Frequency is out of the good range";
constexpr const char* TX_GOOD_RANGE = "WARNING! The Tx Frequency is out of the good range";

constexpr std::int32_t BAND_MARGIN = 10000000;
constexpr std::int32_t BAND_400_RECEIVE_UPPER = 450000000;
constexpr int K6590_CHANNELS = 2;

// What the radio can tune at all, each frequency bound not included.
constexpr std::int32_t RX_ABSOLUTE_LOWER = 2000000;
constexpr std::int32_t TX_ABSOLUTE_LOWER = 25000;
constexpr std::int32_t ABSOLUTE_UPPER = 1310000000;
// The 12.5 kHz band: the receive frequencies warned of, bounds not included, and the two
// transmit ranges that raise no warning.
constexpr std::int32_t RX_WARNED_LOWER = 110065408;
constexpr std::int32_t RX_WARNED_UPPER = 851000000;
constexpr std::int32_t TX_GOOD_RANGES[2][2] = {{806000000, 825000000}, {851000000, 870000000}};

constexpr std::int32_t SPECIAL_FREQUENCIES[] = {385062500, 459650000};

int CurrentRow() {
    return CurrentRowOf(convChan);
}

bool IsMultiple(std::int32_t value, std::int32_t step) {
    return value % step == 0;
}

std::int32_t ReceiveUpperLimit() {
    // Only the receive side gets the wider limit: the transmit checks and MaxConvChanTxFreq use
    // BandUpperLimit in the 400 MHz band too.
    return radioType->GetValue(0) == BAND_400_CODE ? BAND_400_RECEIVE_UPPER : BandUpperLimit();
}

// The model's own limit comes before every other check, whatever ended the edit.
bool RefusedByModel(FI_ITEM* field) {
    // A K6590 with two rows passes and with three is refused; a K6595 or K6560 passes with any
    // number of rows. A model other than these three is refused whatever the number of rows, with
    // the same text.
    const bool knownModel = currentRadioModel == MODEL_K6590 || currentRadioModel == MODEL_K6595 ||
                            currentRadioModel == MODEL_K6560;
    if (knownModel && !(currentRadioModel == MODEL_K6590 && RowsOf(convChan) > K6590_CHANNELS))
        return false;
    RefuseEdit(field, TWO_CHANNELS);
    return true;
}

// The raster refuses; then, whatever was found, a frequency just outside the band is noted (a
// note after a refusal is dropped: one field message is pending at a time).
std::int16_t CheckRasterAndBand(FI_INTEGER* field, std::int32_t frequency, std::int32_t upper,
                                const char* raster, const char* raster12k5) {
    std::int16_t result = 0;
    // In the 12.5 kHz band that raster alone counts; elsewhere either of two will do. 435006250 Hz
    // is no multiple of 5 kHz but is one of 6.25 kHz, so it passes; 435002500 Hz is a multiple of
    // neither and is refused.
    if (IsBand12k5()) {
        if (!IsMultiple(frequency, RASTER_12K5)) result = RefuseEdit(field, raster12k5);
    } else if (!IsMultiple(frequency, RASTER_5K) && !IsMultiple(frequency, RASTER_6K25)) {
        result = RefuseEdit(field, raster);
    }
    if (IsJustOutsideBand(frequency, BandLowerLimit(), upper, BAND_MARGIN))
        Tell(field, OUTSIDE_BAND);
    return result;
}

// Both ends of a range belong to it: 825000000 raises no warning, 838000000 lies between the two
// ranges and does.
bool InTxGoodRange(std::int32_t tx) {
    for (const auto& range : TX_GOOD_RANGES)
        if (tx >= range[0] && tx <= range[1]) return true;
    return false;
}

}  // namespace

// Compares whole hertz exactly, so a frequency one raster step away is not special. The receive
// encoder uses the answer to set a flag in the channel's record.
int IsSpecialConvFrequency(std::int32_t frequency) {
    for (std::int32_t special : SPECIAL_FREQUENCIES)
        if (frequency == special) return 1;
    return 0;
}

std::int16_t OnTxInhibitOnBusyChanged(std::int16_t) {
    return 0;
}

std::int32_t DefaultConvChanAccessNum() {
    if (RowsOf(convChan) <= 1 || convChan_accessNum == nullptr) return FIRST_ACCESS_NUMBER;
    const std::int32_t free = LowestFreeNumber(convChan, convChan_accessNum, FIRST_ACCESS_NUMBER,
                                               LAST_ACCESS_NUMBER, CurrentRow() + 1);
    // A negative answer means that no number is free. The 0 returned then lies outside 101 to 110,
    // so a row that keeps it gets no slot when the channels are encoded.
    return free < 0 ? 0 : free;
}

std::int32_t MaxConvChanAccessNum() {
    return LAST_ACCESS_NUMBER;
}

std::int16_t CheckConvChanAccessNum(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    const int row = CurrentRow();
    // The current row is left out of the search, or it would always find its own number. Two rows
    // with one number must not stand, because the encoders code the first of them and pass over
    // the other.
    if (OtherRowsHolding(convChan, convChan_accessNum, convChan_accessNum->GetStoredValue(row),
                         row) > 0)
        return RefuseEdit(convChan_accessNum, ACCESS_NUMBER_USED);
    return 0;
}

std::int32_t MinConvChanRxFreq() {
    return BandLowerLimit() - BAND_MARGIN;
}

std::int32_t MaxConvChanRxFreq() {
    return ReceiveUpperLimit() + BAND_MARGIN;
}

std::int32_t MinConvChanTxFreq() {
    // A stored 0 has to be within the bounds for a receive-only channel to keep it. The field may
    // not exist yet when the bound is asked for, which also gives 0.
    if (convChan_txFreq == nullptr || convChan_txFreq->GetStoredValue(CurrentRow()) == 0) return 0;
    return BandLowerLimit() - BAND_MARGIN;
}

std::int32_t MaxConvChanTxFreq() {
    return BandUpperLimit() + BAND_MARGIN;
}

std::int16_t CheckConvChanRxFreq(std::int16_t reason) {
    // Comes before the test of the reason, so a K6590 with too many rows is held back even when
    // the edit ends for a reason that validates nothing.
    if (RefusedByModel(convChan_rxFreq)) return -1;
    if (!IsValidatingReason(reason)) return 0;
    const std::int32_t rx = convChan_rxFreq->GetStoredValue(CurrentRow());
    std::int16_t result = 0;
    // The bounds themselves are refused: 2000000 fails, 2000001 gets past this test and goes on to
    // the raster.
    if (rx <= RX_ABSOLUTE_LOWER || rx >= ABSOLUTE_UPPER)
        result = RefuseEdit(convChan_rxFreq, RX_ABSOLUTE);
    if (CheckRasterAndBand(convChan_rxFreq, rx, ReceiveUpperLimit(), RX_RASTER, RX_RASTER_12K5) < 0)
        result = -1;
    // Warns without touching the result. 850987500 Hz is warned of, 851000000 Hz is not.
    if (IsBand12k5() && rx > RX_WARNED_LOWER && rx < RX_WARNED_UPPER)
        Tell(convChan_rxFreq, RX_GOOD_RANGE);
    return result;
}

std::int16_t CheckConvChanTxFreq(std::int16_t reason) {
    if (RefusedByModel(convChan_txFreq)) return -1;
    if (!IsValidatingReason(reason)) return 0;
    const int row = CurrentRow();
    const std::int32_t tx = convChan_txFreq->GetStoredValue(row);
    // A receive-only channel: a radio reads it back so, and it has nothing to transmit on.
    if (tx == 0 && convChan_txPower->GetValue(row) == POWER_OFF) return 0;
    std::int16_t result = 0;
    if (tx <= TX_ABSOLUTE_LOWER || tx >= ABSOLUTE_UPPER)
        result = RefuseEdit(convChan_txFreq, TX_ABSOLUTE);
    if (CheckRasterAndBand(convChan_txFreq, tx, BandUpperLimit(), TX_RASTER, TX_RASTER_12K5) < 0)
        result = -1;
    if (IsBand12k5() && !InTxGoodRange(tx)) Tell(convChan_txFreq, TX_GOOD_RANGE);
    return result;
}
