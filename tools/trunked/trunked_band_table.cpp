#include "tools/trunked/trunked_band_table.h"

#include "framework/fields/fi_enum.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

const TRUNKED_BAND_ROW* CurrentBand() {
    return FindBandRow(radioType->GetValue(0));
}

}  // namespace

const TRUNKED_BAND_ROW* FindBandRow(std::int32_t code) {
    for (const TRUNKED_BAND_ROW& row : bandTable)
        if (row.code == code) return &row;
    return nullptr;
}

std::int32_t BandLowerLimit() {
    const TRUNKED_BAND_ROW* band = CurrentBand();
    return band != nullptr ? band->lower : 0;
}

std::int32_t BandUpperLimit() {
    const TRUNKED_BAND_ROW* band = CurrentBand();
    return band != nullptr ? band->upper : 0;
}

std::int32_t BandIfOffset() {
    const TRUNKED_BAND_ROW* band = CurrentBand();
    return band != nullptr ? band->ifOffset : 0;
}
