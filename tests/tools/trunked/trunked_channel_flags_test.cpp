/*
 * Checks which channels are flagged for lying close to a spurious frequency of their band, and how
 * the flags are stored as item 121. Single frequencies go straight to ChannelFlagged; the other
 * tests set a band and blocks, encode the configuration and read the item's bytes. A channel's
 * frequency comes from its block's receive frequency and spacing.
 */
#include "tools/trunked/trunked_channel_flags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/trunked/trunked_blocks_fixture.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tools/trunked/trunked_band_table.h"

namespace {

using TrunkedChannelFlags = TrunkedConfigTest;

// 72 x 2.016131 MHz: a harmonic of the 136-154 MHz band's reference.
constexpr std::int32_t HARMONIC_72 = 145161432;

// The channels whose bits are set, channel c being bit (c + 7) mod 8 of byte c / 8.
std::vector<int> FlaggedChannels(const std::vector<int>& table) {
    // Undoes the bit order of the table, so that a test can compare channel numbers instead of 128
    // bytes.
    std::vector<int> channels;
    for (int channel = 0; channel < static_cast<int>(table.size()) * 8; ++channel)
        if ((table[static_cast<std::size_t>(channel / 8)] >> ((channel + 7) % 8)) & 1)
            channels.push_back(channel);
    return channels;
}

struct TestCase {
    std::int16_t band;
    double megahertz;
    bool flagged;
};

TEST_F(TrunkedChannelFlags, EachBandFlagsItsOwnSpuriousFrequencies) {
    // Pairs just inside and just outside show the tolerance. In band 49, 6 kHz above the harmonic
    // of 145.161432 MHz is flagged and 8 kHz is not; in band 81, 16 kHz above 200 x 2.016131 =
    // 403.2262 MHz is flagged and 18 kHz is not. Bands 129 and 65 do not flag even that exact
    // harmonic.
    const TestCase cases[] = {
        {113, 362.9, true},      {113, 362.92, false},      {49, 145.167432, true},
        {49, 145.169432, false}, {50, 145.167432, true},    {50, 167.175, true},
        {50, 167.1875, false},   {50, 166.0375, true},      {81, 403.2422, true},
        {81, 403.2442, false},   {81, 90 + 2.016131, true}, {83, 472.75, true},
        {83, 472.76, false},     {82, 456.6125, true},      {82, 448.55, true},
        {82, 291.6131, true},    {82, 291.64, false},       {129, 403.2262, false},
        {65, 403.2262, false},
    };
    for (const TestCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.band << " " << c.megahertz);
        EXPECT_EQ(ChannelFlagged(c.band, c.megahertz), c.flagged);
    }
}

TEST_F(TrunkedChannelFlags, OnlyTheBandsOfTheTableHaveTests) {
    for (const TRUNKED_BAND_ROW& band : bandTable) {
        const auto code = static_cast<std::int16_t>(band.code);
        SCOPED_TRACE(code);
        const bool tested =
            code == 113 || code == 81 || code == 83 || code == 50 || code == 49 || code == 82;
        EXPECT_EQ(BandHasChannelTests(code), tested);
        SetBand(code);
        // The 128 bytes hold one bit for each of the channels 0 to 1023; a band without tests gets
        // an empty item.
        EXPECT_EQ(BytesOf(Encode(), 121).size(), tested ? 128u : 0u);
    }
}

struct ChannelCase {
    int channel;
    int byte;
    int mask;
};

TEST_F(TrunkedChannelFlags, AChannelsBitLiesInByteChannelOver8) {
    // For channel 500 the byte is 500 / 8 = 62 and the bit (500 + 7) mod 8 = 3, mask 0x08. Channel
    // 0 lands in the top bit of byte 0, below which channels 1 to 7 fill bits 0 to 6.
    const ChannelCase cases[] = {{0, 0, 0x80}, {1, 0, 0x01}, {2, 0, 0x02},    {7, 0, 0x40},
                                 {8, 1, 0x80}, {9, 1, 0x01}, {500, 62, 0x08}, {1023, 127, 0x40}};
    SetBand(49);
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.channel);
        SetBlocks({{c.channel, c.channel, 12500, HARMONIC_72, 136000000}});
        std::vector<int> expected(128, 0);
        expected[static_cast<std::size_t>(c.byte)] = c.mask;
        EXPECT_EQ(BytesOf(Encode(), 121), expected);
    }
}

TEST_F(TrunkedChannelFlags, EveryChannelOfEveryBlockIsTestedUpToChannel1023) {
    SetBand(113);
    // Channel 1 at 362.9 MHz lies 2 kHz from 0.022 + 180 x 2.016 MHz; the next block's
    // channels all lie on one frequency, those above 1023 are dropped.
    SetBlocks({{1, 1, 12500, 362900000, 0}, {1020, 1100, 0, 362900000, 0}});
    EXPECT_EQ(FlaggedChannels(BytesOf(Encode(), 121)),
              (std::vector<int>{1, 1020, 1021, 1022, 1023}));
    // The default block of the 136-154 MHz band: 1 .. 1023 from 146 MHz, 12.5 kHz apart.
    ResetAllFields(fields.get());
    // Harmonics lie about 161 channels apart. The 74th, 149.193694 MHz, falls between channels 256
    // (149.1875 MHz) and 257 (149.2 MHz), each about 6 kHz away, so both are flagged.
    EXPECT_EQ(FlaggedChannels(BytesOf(Encode(), 121)),
              (std::vector<int>{95, 256, 257, 418, 579, 740, 902}));
}

}  // namespace
