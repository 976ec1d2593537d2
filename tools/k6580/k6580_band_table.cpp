/*
 * Answers band questions for the radio type in cell 0 of `radioType`. Each limit looks its row up
 * afresh, so a changed type counts at once.
 */
#include "tools/k6580/k6580_band_table.h"

#include "tools/k6580/k6580_field_table.h"

namespace {

const K6580_BAND_ROW* CurrentBand() {
    return FindBandRow(radioType->GetValue(0));
}

}  // namespace

const K6580_BAND_ROW* FindBandRow(std::int32_t code) {
    return FindBandRowIn(bandTable, code);
}

std::int32_t BandLowerLimit() {
    return LowerLimitOf(CurrentBand());
}

std::int32_t BandUpperLimit() {
    return UpperLimitOf(CurrentBand());
}

std::int32_t BandIfOffset() {
    return IfOffsetOf(CurrentBand());
}
