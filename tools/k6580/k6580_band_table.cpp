#include "tools/k6580/k6580_band_table.h"

#include "tools/k6580/k6580_field_table.h"

namespace {

const K6580_BAND_ROW* CurrentBand() {
    return FindBandRow(radioType->GetValue(0));
}

}  // namespace

const K6580_BAND_ROW* FindBandRow(std::int32_t code) {
    for (const K6580_BAND_ROW& row : bandTable)
        if (row.code == code) return &row;
    return nullptr;
}

std::int32_t BandLowerLimit() {
    const K6580_BAND_ROW* band = CurrentBand();
    return band != nullptr ? band->lower : 0;
}

std::int32_t BandUpperLimit() {
    const K6580_BAND_ROW* band = CurrentBand();
    return band != nullptr ? band->upper : 0;
}

std::int32_t BandIfOffset() {
    const K6580_BAND_ROW* band = CurrentBand();
    return band != nullptr ? band->ifOffset : 0;
}
