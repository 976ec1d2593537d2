/*
 * Calls the checks and bounds of the conventional channels directly, without encoding anything. A
 * test first puts the shared state in place: the band in radioType, the model in currentRadioModel
 * where it matters, and the rows of convChan with one of them current. It then calls a rule, often
 * with the event that led to it, and compares the result and the message text. A result of -1
 * refuses the value, while 0 accepts it, even when a NOTE or WARNING comes with it.
 */
#include "tools/trunked/trunked_conventional.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "tests/tools/trunked/trunked_table_fixture.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

const char TWO_CHANNELS[] = "K6590 only can have 2 convention channels.";
const char NOTE[] = "NOTE! Frequency outside normal operating range.";

class TrunkedConventional : public TrunkedTableTest {
  protected:
    // Channels 101, 102 ... the last one, the row edited, at rx and tx with the power given.
    void SetChannels(int rows, std::int32_t rx, std::int32_t tx, std::int16_t power) {
        // Every row gets its own access number, but only the last one gets frequencies and a
        // power. The rows above keep whatever they held before, so a test may rely only on the
        // last row's values.
        for (int row = 0; row < rows; ++row)
            convChan_accessNum->SetStoredValue(FIRST_ACCESS_NUMBER + row, row);
        convChan->SetRowsInUse(rows);
        convChan_rxFreq->SetStoredValue(rx, rows - 1);
        convChan_txFreq->SetStoredValue(tx, rows - 1);
        convChan_txPower->SetValue(power, rows - 1);
        AtRow(convChan, rows - 1);
    }
    // A failed ASSERT returns from this helper only, so the calling test would run on with the
    // band it had before.
    static void SetBand(std::int16_t code) { ASSERT_EQ(radioType->SetValue(code, 0), 1); }
};

TEST_F(TrunkedConventional, AccessNumbersAreTheTenSlotsEachUsedOnce) {
    EXPECT_EQ(DefaultConvChanAccessNum(), 101) << "the first row";
    EXPECT_EQ(MaxConvChanAccessNum(), 110);
    // 101 and 103 in use, and the row just opened below them still holding 103.
    convChan_accessNum->SetStoredValue(101, 0);
    convChan_accessNum->SetStoredValue(103, 1);
    convChan_accessNum->SetStoredValue(103, 2);
    convChan->SetRowsInUse(3);
    AtRow(convChan, 1);
    // 101 and 103 are taken, so the lowest free number, 102, is offered.
    EXPECT_EQ(DefaultConvChanAccessNum(), 102);
    // Leaving the field is what reports the duplicate. The same two rows of 103 pass under
    // SYS_CURRENT just below, so the event must be passed on correctly.
    EXPECT_EQ(CheckConvChanAccessNum(SYS_NON_CURRENT), -1) << "103 twice";
    EXPECT_EQ(TakeFieldMessage(), "ERROR! This access number has already been used");
    EXPECT_EQ(CheckConvChanAccessNum(SYS_CURRENT), 0);
    AtRow(convChan, 0);
    EXPECT_EQ(CheckConvChanAccessNum(EVT_SELECT), 0);
    for (int row = 0; row < 10; ++row) convChan_accessNum->SetStoredValue(101 + row, row);
    convChan->SetRowsInUse(10);
    AtRow(convChan, 9);
    EXPECT_EQ(DefaultConvChanAccessNum(), 0) << "all ten taken";
}

struct ModelCase {
    std::int16_t model;
    int rows;
    std::int16_t result;
    const char* message;
};

// Both frequencies are good ones for band 82, so only the model and the row count decide the
// result. A K6590 passes with 2 rows and is refused with 3, and MODEL_NONE is refused even with a
// single row.
TEST_F(TrunkedConventional, AK6590HasTwoChannelsWhateverEndedTheEdit) {
    SetBand(82);
    const ModelCase cases[] = {
        {MODEL_K6590, 2, 0, ""},  {MODEL_K6590, 3, -1, TWO_CHANNELS}, {MODEL_K6595, 10, 0, ""},
        {MODEL_K6560, 10, 0, ""}, {MODEL_NONE, 1, -1, TWO_CHANNELS},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", " << c.rows << " rows");
        currentRadioModel = c.model;
        SetChannels(c.rows, 450006250, 440012500, POWER_HIGH);
        EXPECT_EQ(CheckConvChanRxFreq(SYS_CURRENT), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
        EXPECT_EQ(CheckConvChanTxFreq(EVT_SELECT), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// One row for either direction: the receive test puts the frequency in rx, the transmit test in
// tx.
struct FrequencyCase {
    std::int16_t band;
    std::int32_t frequency;
    std::int16_t power;
    std::int16_t result;
    const char* message;
};

// Band 82 takes a multiple of either step: 450006250 is 72001 x 6250 and 450005000 is 90001 x
// 5000, while 450001000 fits neither. Band 129 has only the 12.5 kHz step, so 860006250, which is
// 68800.5 steps, is refused.
TEST_F(TrunkedConventional, TheReceiveFrequencyIsOnTheBandsRaster) {
    const FrequencyCase cases[] = {
        {82, 450006250, POWER_HIGH, 0, ""},
        {82, 450005000, POWER_HIGH, 0, ""},
        {82, 450001000, POWER_HIGH, -1, "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz."},
        {82, 2000000, POWER_HIGH, -1,
         "ERROR! Rx Frequency is out of Radio's Absolute Frequency range"},
        {82, 1310000000, POWER_HIGH, -1,
         "ERROR! Rx Frequency is out of Radio's Absolute Frequency range"},
        {82, 435000000, POWER_HIGH, 0, NOTE},
        {82, 480000000, POWER_HIGH, 0, NOTE},
        {82, 429000000, POWER_HIGH, 0, ""},
        {81, 445000000, POWER_HIGH, 0, ""},
        {81, 455000000, POWER_HIGH, 0, NOTE},
        {129, 860012500, POWER_HIGH, 0, ""},
        {129, 860006250, POWER_HIGH, -1, "ERROR! RX Frequency must be a multiple of 12.5 KHz."},
        {129, 806012500, POWER_HIGH, 0, "WARNING! The Rx Frequency is out of the good range"},
    };
    currentRadioModel = MODEL_K6560;
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "band " << c.band << ", " << c.frequency);
        SetBand(c.band);
        // The transmit frequency stays 0 with the power on, which the transmit check would refuse.
        // The receive check must not look at it.
        SetChannels(1, c.frequency, 0, c.power);
        EXPECT_EQ(CheckConvChanRxFreq(CMD_VALIDATE), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// Zero is accepted only with the power off; with POWER_HIGH it is out of range. A frequency that
// is present is still judged with the power off, as the NOTE for 433 MHz shows.
TEST_F(TrunkedConventional, TheTransmitFrequencyIsOnTheBandsRasterOrNoneWithThePowerOff) {
    const FrequencyCase cases[] = {
        {82, 440012500, POWER_HIGH, 0, ""},
        {82, 440001000, POWER_LOW, -1, "ERROR! TX Frequency must be a multiple of 5 or 6.25 KHz."},
        {82, 0, POWER_HIGH, -1, "ERROR! Tx Frequency is out of Radio's Absolute Frequency range"},
        {82, 25000, POWER_LOW, -1,
         "ERROR! Tx Frequency is out of Radio's Absolute Frequency range"},
        {82, 0, POWER_OFF, 0, ""},
        {82, 433000000, POWER_OFF, 0, NOTE},
        {81, 445000000, POWER_HIGH, 0, NOTE},
        {129, 815012500, POWER_HIGH, 0, ""},
        {129, 860012500, POWER_HIGH, 0, ""},
        {129, 840012500, POWER_HIGH, 0, "WARNING! The Tx Frequency is out of the good range"},
        {129, 815006250, POWER_HIGH, -1, "Tx Frequency must be divisible by 12.5 kHz"},
    };
    currentRadioModel = MODEL_K6595;
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "band " << c.band << ", " << c.frequency);
        SetBand(c.band);
        // 450006250 is not on band 129's 12.5 kHz raster, yet those rows expect results for the
        // transmit frequency alone.
        SetChannels(2, 450006250, c.frequency, c.power);
        EXPECT_EQ(CheckConvChanTxFreq(SYS_NON_CURRENT), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

TEST_F(TrunkedConventional, FrequencyBoundsAreTheBandAndTenMegahertzEitherSide) {
    SetBand(81);
    SetChannels(1, 0, 0, POWER_OFF);
    // Band 81 receives on 400-450 MHz and so gives 390 and 460 MHz here. Its transmit range ends
    // at 440 MHz, which gives the lower maximum of 450 MHz.
    EXPECT_EQ(MinConvChanRxFreq(), 390000000);
    EXPECT_EQ(MaxConvChanRxFreq(), 460000000) << "the receiver reaches 450 MHz";
    EXPECT_EQ(MinConvChanTxFreq(), 0) << "no transmit frequency";
    EXPECT_EQ(MaxConvChanTxFreq(), 450000000);
    SetBand(129);
    SetChannels(1, 0, 851000000, POWER_HIGH);
    // 806 MHz less 10 gives 796 MHz, and 870 MHz plus 10 gives 880 MHz.
    EXPECT_EQ(MinConvChanTxFreq(), 796000000);
    EXPECT_EQ(MaxConvChanRxFreq(), 880000000);
}

// The match is exact to the hertz: 385062501 is already an ordinary frequency.
TEST_F(TrunkedConventional, TwoFrequenciesAreSpecial) {
    EXPECT_EQ(IsSpecialConvFrequency(385062500), 1);
    EXPECT_EQ(IsSpecialConvFrequency(459650000), 1);
    EXPECT_EQ(IsSpecialConvFrequency(385062501), 0);
    EXPECT_EQ(IsSpecialConvFrequency(0), 0);
    EXPECT_EQ(OnTxInhibitOnBusyChanged(EVT_SELECT), 0);
}

}  // namespace
