/*
 * Checks the way from the radio type to its band: the type's code selects a row of bandTable, and
 * the limits, the receive base and the highest channel frequencies follow from it. One test
 * compares chosen types with fixed numbers, the other walks through the whole type list.
 */
#include "tools/k6570/k6570_band_table.h"

#include <gtest/gtest.h>

#include "tests/tools/k6570/k6570_config_fixture.h"
#include "tools/k6570/k6570_channel_rules.h"

namespace {

using K6570BandTable = K6570ConfigTest;

struct BAND_CASE {
    std::int16_t code;
    int row;
    std::int32_t lower;
    std::int32_t upper;
    std::int32_t receiveBase;
    std::int32_t highestReceive;  // MaxChanRxFreq
};

// In Hz. The highest receive frequency is the upper limit plus 10 MHz, except for code 81: 440 +
// 20 = 460 MHz, while its transmit maximum stays at 450.
const BAND_CASE BAND_CASES[] = {
    {49, 0, 136000000, 154000000, 21400000, 164000000},
    {66, 3, 184000000, 208000000, 21400000, 218000000},
    {81, 4, 400000000, 440000000, 45000000, 460000000},
    {82, 5, 440000000, 470000000, 45000000, 480000000},
    {83, 6, 470000000, 520000000, 45000000, 530000000},
    {112, 9, 336000000, 366000000, 45000000, 376000000},
    {114, 11, 300000000, 340000000, 45000000, 350000000},
};

TEST_F(K6570BandTable, TheRadioTypeChoosesTheBandItsLimitsAndItsReceiveBase) {
    for (const BAND_CASE& c : BAND_CASES) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(radioType->SetValue(c.code, 0), 1);
        EXPECT_EQ(BandRowOfRadioType(), c.row);
        EXPECT_EQ(BandLowerLimit(), c.lower);
        EXPECT_EQ(BandUpperLimit(), c.upper);
        EXPECT_EQ(BandIfOffset(), c.receiveBase);
        EXPECT_EQ(MaxChanRxFreq(), c.highestReceive);
        EXPECT_EQ(MaxChanTxFreq(), c.upper + 10000000) << "the transmitter keeps the band's own";
    }
}

TEST_F(K6570BandTable, EveryRadioTypeHasItsRow) {
    for (int entry = 0; entry < radioType->entryCount; ++entry) {
        radioType->SetEnumPosition(entry, 0);
        // An ASSERT, since the row is used as an index on the next line.
        ASSERT_GE(BandRowOfRadioType(), 0) << radioType->GetEnumString(0);
        EXPECT_EQ(bandTable[BandRowOfRadioType()].code, radioType->GetValue(0));
        EXPECT_LT(BandLowerLimit(), BandUpperLimit());
    }
}

}  // namespace
