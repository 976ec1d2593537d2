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
    const std::int32_t code = radioType->GetValue(0);
    int found = -1;
    for (int row = 0; row < BAND_ROW_COUNT; ++row)
        if (bandTable[row].code == code) found = row;
    return found;
}

std::int32_t BandLowerLimit() {
    const K6570_BAND_ROW* band = CurrentBand();
    return band != nullptr ? band->lower : 0;
}

std::int32_t BandUpperLimit() {
    const K6570_BAND_ROW* band = CurrentBand();
    return band != nullptr ? band->upper : 0;
}

std::int32_t BandIfOffset() {
    const K6570_BAND_ROW* band = CurrentBand();
    return band != nullptr ? band->receiveBase : 0;
}
