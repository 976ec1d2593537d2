/*
 * Turns the channel blocks into a bitmap of 1024 channel numbers. EncodeChannelFlagTable takes the
 * band and passes the rows in use to FlagBlock, which works out a frequency for every channel
 * number of a block; ChannelFlagged holds it against the band's constant tests, and a hit ORs one
 * bit into the item. Bits are only added, so the order of the blocks does not matter, and a
 * channel in two blocks is marked if either frequency hits.
 */
#include "tools/trunked/trunked_channel_flags.h"

#include <algorithm>
#include <cmath>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_channel_blocks.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

// One test, in MHz: a harmonic test hits within `tolerance` of origin + k x period for any whole
// k; a fixed test within `tolerance` of origin; an exact test at origin alone.
enum CHANNEL_TEST_KIND : std::uint8_t { TEST_HARMONIC, TEST_FIXED, TEST_EXACT };

struct CHANNEL_TEST {
    std::int16_t radioType;
    CHANNEL_TEST_KIND kind;
    double origin;
    double period;
    double tolerance;
};

// clang-format off
constexpr CHANNEL_TEST CHANNEL_TESTS[] = {
    {113, TEST_HARMONIC, 0.022, 2.016, 0.0125},
    {81, TEST_HARMONIC, 0.0, 2.016131, 0.017},
    {81, TEST_HARMONIC, 90.0, 2.016131, 0.014},
    {83, TEST_HARMONIC, 0.0, 2.016131, 0.02},
    {83, TEST_HARMONIC, 90.0, 2.016131, 0.016},
    {83, TEST_FIXED, 472.7375, 0.0, 0.013},
    {83, TEST_FIXED, 474.9875, 0.0, 0.013},
    {50, TEST_HARMONIC, 0.0, 2.016131, 0.007},
    {50, TEST_EXACT, 167.175, 0.0, 0.0},
    {50, TEST_EXACT, 167.325, 0.0, 0.0},
    {50, TEST_EXACT, 166.0375, 0.0, 0.0},
    {49, TEST_HARMONIC, 0.0, 2.016131, 0.007},
    {82, TEST_HARMONIC, 90.0, 2.016131, 0.015},
    {82, TEST_HARMONIC, 0.0, 2.016131, 0.018},
    {82, TEST_FIXED, 456.6125, 0.0, 0.013},
    {82, TEST_FIXED, 448.55, 0.0, 0.013},
};
// clang-format on

constexpr int TABLE_BYTES = 128;
constexpr int CHANNELS = TABLE_BYTES * 8;

// Hits divides by the period of a harmonic test, so a table row with a period of zero or less
// stops the build.
constexpr bool HarmonicsHavePeriods() {
    for (const CHANNEL_TEST& test : CHANNEL_TESTS)
        if (test.kind == TEST_HARMONIC && test.period <= 0.0) return false;
    return true;
}
static_assert(HarmonicsHavePeriods());

bool Hits(const CHANNEL_TEST& test, double f) {
    switch (test.kind) {
        case TEST_HARMONIC: {
            const double t = (f - test.origin) / test.period;
            // The nearest whole k. For band 113 and 151.23 MHz, t is about 75.004, k is 75, and
            // the distance of 0.004 periods is 0.008 MHz, under the tolerance of 0.0125: a hit.
            const double k = std::floor(t + 0.5);
            return std::fabs(t - k) * test.period < test.tolerance;
        }
        case TEST_FIXED:
            return std::fabs(f - test.origin) < test.tolerance;
        default:
            return f == test.origin;
    }
}

// Channel 0 is the top bit of byte 0, channels 1 to 7 its bits 0 to 6.
void FlagChannel(RADIO_ITEM& item, int channel) {
    // Channel 8 gives byte 1, bit 7 (0x80); channel 9 gives byte 1, bit 0.
    item.OrData(channel / 8, static_cast<std::uint8_t>(1u << ((channel + 7) % 8)));
}

void FlagBlock(RADIO_ITEM& item, std::int16_t band, int row) {
    const std::int64_t start = CellValue(trunkChanBlk_chanStart, row);
    const std::int64_t stop =
        std::min<std::int64_t>(CellValue(trunkChanBlk_chanStop, row), CHANNELS - 1);
    const double rx = CellValue(trunkChanBlk_rxFreq, row);
    const double spacing = CellValue(trunkChanBlk_chanSpacing, row);
    // Both ends are clamped to 0 .. 1023 to keep the byte index inside the table, but the
    // frequency still counts from the unclamped start: with a start of -2, channel 0 lies two
    // spacings above `rx`. A stop below the start flags nothing.
    for (std::int64_t channel = std::max<std::int64_t>(start, 0); channel <= stop; ++channel) {
        const double megahertz = (rx + static_cast<double>(channel - start) * spacing) / 1000000.0;
        if (ChannelFlagged(band, megahertz)) FlagChannel(item, static_cast<int>(channel));
    }
}

}  // namespace

bool ChannelFlagged(std::int16_t radioType, double megahertz) {
    return std::any_of(std::begin(CHANNEL_TESTS), std::end(CHANNEL_TESTS),
                       [&](const CHANNEL_TEST& test) {
                           return test.radioType == radioType && Hits(test, megahertz);
                       });
}

bool BandHasChannelTests(std::int16_t radioType) {
    return std::any_of(std::begin(CHANNEL_TESTS), std::end(CHANNEL_TESTS),
                       [&](const CHANNEL_TEST& test) { return test.radioType == radioType; });
}

std::int16_t EncodeChannelFlagTable(FI_ITEM*, RADIO_ITEM* item, int) {
    // Without the field the band is 0, which has no row in CHANNEL_TESTS, so the item ends empty
    // below.
    const std::int16_t band =
        radioType != nullptr ? static_cast<std::int16_t>(radioType->GetValue(0)) : 0;
    if (!BandHasChannelTests(band)) {
        item->cursor = 0;
        return 0;
    }
    const int rows = BlockRowsInUse();
    for (int row = 0; row < rows; ++row) FlagBlock(*item, band, row);
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}
