// The K6570 band table: per radio type code, the band limits and the receive base (the first
// intermediate frequency, from which the receive step counts run), all in Hz. The channel rules
// and codecs ask the band of the radio type chosen in `radioType` through the lookups. The table
// is constant.
#pragma once

#include <cstdint>

#include "framework/fields/band_table.h"

// The IF offset of a row is the band's receive base.
using K6570_BAND_ROW = BAND_ROW;

inline constexpr K6570_BAND_ROW bandTable[] = {
    {49, 136000000, 154000000, 21400000},  {50, 146000000, 174000000, 21400000},
    {65, 174000000, 195000000, 21400000},  {66, 184000000, 208000000, 21400000},
    {81, 400000000, 440000000, 45000000},  {82, 440000000, 470000000, 45000000},
    {83, 470000000, 520000000, 45000000},  {85, 450000000, 470000000, 45000000},
    {86, 470000000, 490000000, 45000000},  {112, 336000000, 366000000, 45000000},
    {113, 360000000, 400000000, 45000000}, {114, 300000000, 340000000, 45000000},
};
static_assert(BandCodesUnique(bandTable));

// The row of the stored value of `radioType` (cell 0), or -1 for a value no row holds (the choice
// cannot hold one, but the lookups do not rely on it).
int BandRowOfRadioType();
// The lower and upper limit and the receive base of that row; 0 without one.
std::int32_t BandLowerLimit();
std::int32_t BandUpperLimit();
std::int32_t BandIfOffset();
