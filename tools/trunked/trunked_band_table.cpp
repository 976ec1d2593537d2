/*
 * Answers the frequency limits and IF offset of the selected radio type, looking its row up in
 * bandTable at each call so that a changed type counts at once.
 */
#include "tools/trunked/trunked_band_table.h"

#include "framework/fields/fi_enum.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

const TRUNKED_BAND_ROW* CurrentBand() {
    return FindBandRow(radioType->GetValue(0));
}

}  // namespace

const TRUNKED_BAND_ROW* FindBandRow(std::int32_t code) {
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
