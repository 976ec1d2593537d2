// The K6580 band table: per radio type code, the band limits and the IF offset, all in Hz. The
// channel rules and the channel and radio type codecs ask the band of the radio type chosen in
// `radioType` through the three lookups. The table is constant.
#pragma once

#include <cstdint>

#include "framework/fields/band_table.h"

using K6580_BAND_ROW = BAND_ROW;

inline constexpr K6580_BAND_ROW bandTable[] = {
    {49, 136000000, 154000000, -21400000},  {50, 146000000, 174000000, -21400000},
    {65, 174000000, 195000000, -21400000},  {66, 184000000, 208000000, -21400000},
    {81, 400000000, 440000000, -45000000},  {82, 440000000, 470000000, -45000000},
    {83, 470000000, 520000000, -45000000},  {85, 450000000, 470000000, 45000000},
    {86, 470000000, 490000000, 45000000},   {112, 336000000, 366000000, -45000000},
    {113, 360000000, 400000000, -45000000}, {114, 300000000, 340000000, -45000000},
};
static_assert(BandCodesUnique(bandTable));

// The row of a radio type code, or null for a code the table does not hold. Codes are unique.
const K6580_BAND_ROW* FindBandRow(std::int32_t code);

// The lower limit, upper limit and IF offset of the band of the current `radioType` (cell 0);
// 0 when its stored value is no code of the table (a damaged item 3 can bring one).
std::int32_t BandLowerLimit();
std::int32_t BandUpperLimit();
std::int32_t BandIfOffset();
