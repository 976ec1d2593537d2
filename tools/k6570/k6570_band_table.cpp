/*
 * Looks up the chosen radio type's band row afresh at every call, so the limits and receive base
 * follow a change of the field; without the field or a matching row there is none.
 */
#include "tools/k6570/k6570_band_table.h"

#include "tools/k6570/k6570_field_table.h"

namespace {

const K6570_BAND_ROW* CurrentBand() {
    const int row = BandRowOfRadioType();
    return row >= 0 ? &bandTable[row] : nullptr;
}

}  // namespace

int BandRowOfRadioType() {
    if (radioType == nullptr) return -1;
    const K6570_BAND_ROW* row = FindBandRowIn(bandTable, radioType->GetValue(0));
    return row != nullptr ? static_cast<int>(row - bandTable) : -1;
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
