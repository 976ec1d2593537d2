/*
 * Pins down the bounds, defaults, steps and checks of the channel block table: how channels run on
 * from row to row, which frequencies and spacings a band takes, and when two blocks collide. The
 * rules read global fields, so a test first sets the band and the blocks and picks the edited row
 * with AtRow. A check is given the event that triggered it and returns 0 or -1, and its text is
 * then fetched with TakeFieldMessage. A text may also come with 0, as a note that refuses nothing.
 */
#include "tools/trunked/trunked_channel_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/event_codes.h"
#include "platform/kit/kit_codes.h"
#include "tests/tools/trunked/trunked_blocks_fixture.h"

namespace {

using TrunkedChannelBlocks = TrunkedBlocksTest;

constexpr const char* START_ABOVE_STOP = "ERROR! Channel Start must be less than Channel Stop";
constexpr const char* NEAR_EDGE = "NOTE! Frequency outside normal operating range.";
constexpr const char* RX_OVERLAP =
    "ERROR! No frequency range defined by a receive block may overlap the frequency range of any "
    "other receive block.";
constexpr const char* TX_OVERLAP =
    "ERROR! No frequency range defined by a transmit block may overlap the frequency range of "
    "any other transmit block.";

TEST_F(TrunkedChannelBlocks, TheFirstBlockCoversEveryChannelAt146MHz) {
    ASSERT_EQ(trunkChanBlk->RowsInUse(), 1);
    EXPECT_EQ(trunkChanBlk_chanStart->GetScaledValue(0), 1);
    EXPECT_EQ(trunkChanBlk_chanStop->GetScaledValue(0), 1023);
    EXPECT_EQ(trunkChanBlk_chanSpacing->GetScaledValue(0), 12500);
    EXPECT_EQ(trunkChanBlk_rxFreq->GetScaledValue(0), 146000000);
    EXPECT_EQ(trunkChanBlk_txFreq->GetScaledValue(0), 136000000);
    EXPECT_STREQ(trunkChanBlk_txPower->GetEnumString(0), "High");
    EXPECT_EQ(FirstBlockChanStart(), 1);
    EXPECT_EQ(LastBlockChanStop(), 1023);
    // A second row opened has no frequency of its own yet.
    trunkChanBlk->SetRowsInUse(2);
    EXPECT_EQ(DefaultTrunkChanBlkRxFreq(), 0);
    EXPECT_EQ(DefaultTrunkChanBlkTxFreq(), 0);
}

// Expected answers for one current row. Lower and upper are the limits of its start, and
// lowestStop equals that start, since a block may hold a single channel.
struct StartBoundsCase {
    int row;
    std::int32_t lower;
    std::int32_t upper;
    std::int32_t defaultStart;  // of a row opened below this one
    std::int32_t lowestStop;
};

TEST_F(TrunkedChannelBlocks, EveryBlockAfterTheFirstStartsRightAfterThePreviousStop) {
    // The third block leaves a gap on purpose: its start is 1023 although the previous stop is
    // 500. That makes its lower start limit 1023 while the upper one is 500 + 1 = 501, and its own
    // stop of 1023 caps the start of a following row at 1023 instead of 1024.
    SetBlocks({{1, 100, 12500, 0, 0}, {101, 500, 12500, 0, 0}, {1023, 1023, 12500, 0, 0}});
    const StartBoundsCase cases[] = {
        {0, 1, 1023, 101, 1},
        {1, 101, 101, 501, 101},
        // A last block of channel 1023 alone may stay there.
        {2, 1023, 501, 1023, 1023},
    };
    for (const StartBoundsCase& c : cases) {
        SCOPED_TRACE(c.row);
        AtRow(trunkChanBlk, c.row);
        EXPECT_EQ(MinTrunkChanBlkChanStart(), c.lower);
        EXPECT_EQ(MaxTrunkChanBlkChanStart(), c.upper);
        EXPECT_EQ(DefaultTrunkChanBlkChanStart(), c.defaultStart);
        EXPECT_EQ(MinTrunkChanBlkChanStop(), c.lowestStop);
        EXPECT_EQ(MaxTrunkChanBlkChanStop(), 1023);
    }
    EXPECT_EQ(FirstBlockChanStart(), 1);
    EXPECT_EQ(LastBlockChanStop(), 1023);
    // Cutting the rows in use leaves the stored values of the other rows alone but takes them out
    // of the rules, so the last stop is now the 100 of row 0.
    trunkChanBlk->SetRowsInUse(1);
    EXPECT_EQ(DefaultTrunkChanBlkChanStart(), 1) << "the only row starts at channel 1";
    EXPECT_EQ(LastBlockChanStop(), 100);
}

TEST_F(TrunkedChannelBlocks, LeavingAStopMovesTheNextBlocksStart) {
    SetBlocks({{1, 100, 12500, 0, 0}, {101, 500, 12500, 0, 0}});
    AtRow(trunkChanBlk, 0);
    // The value is stored directly, so row 1 keeps its start of 101 until the check runs with the
    // event for leaving the cell; then it becomes 300 + 1 = 301.
    trunkChanBlk_chanStop->SetStoredValue(300, 0);
    EXPECT_EQ(CheckTrunkChanBlkChanStop(EVT_SELECT), 0);
    EXPECT_EQ(trunkChanBlk_chanStart->GetScaledValue(1), 101) << "only leaving the cell moves it";
    EXPECT_EQ(CheckTrunkChanBlkChanStop(SYS_NON_CURRENT), 0);
    EXPECT_EQ(trunkChanBlk_chanStart->GetScaledValue(1), 301);
    trunkChanBlk_chanStop->SetStoredValue(1023, 0);
    EXPECT_EQ(CheckTrunkChanBlkChanStop(SYS_NON_CURRENT), 0);
    EXPECT_EQ(trunkChanBlk_chanStart->GetScaledValue(1), 1023) << "no channel above 1023";
    EXPECT_EQ(TakeFieldMessage(), "");
}

TEST_F(TrunkedChannelBlocks, AFullTableMovesNoStart) {
    // Row r holds just channel r + 1, and 30 rows fill the table. Raising the stop of row 3 from 4
    // to 10 would otherwise move the start of row 4 to 11, but it stays at 5.
    for (int row = 0; row < 30; ++row) SetBlock(row, {row + 1, row + 1, 12500, 0, 0});
    trunkChanBlk->SetRowsInUse(30);
    AtRow(trunkChanBlk, 3);
    trunkChanBlk_chanStop->SetStoredValue(10, 3);
    EXPECT_EQ(CheckTrunkChanBlkChanStop(SYS_NON_CURRENT), 0);
    EXPECT_EQ(trunkChanBlk_chanStart->GetScaledValue(4), 5);
}

TEST_F(TrunkedChannelBlocks, AStopBelowItsStartIsRefused) {
    // The start of 50 lies above the stop of 40. The stop check reports this when the cell is
    // left, the start check when it is selected or becomes current, so the two cells answer to
    // different events.
    SetBlocks({{50, 40, 12500, 0, 0}});
    AtRow(trunkChanBlk, 0);
    EXPECT_EQ(CheckTrunkChanBlkChanStop(SYS_NON_CURRENT), -1);
    EXPECT_EQ(TakeFieldMessage(), START_ABOVE_STOP);
    EXPECT_EQ(CheckTrunkChanBlkChanStart(EVT_SELECT), -1);
    EXPECT_EQ(TakeFieldMessage(), START_ABOVE_STOP);
    EXPECT_EQ(CheckTrunkChanBlkChanStart(SYS_CURRENT), -1) << "also when the cell becomes current";
    EXPECT_EQ(TakeFieldMessage(), START_ABOVE_STOP);
    EXPECT_EQ(CheckTrunkChanBlkChanStart(SYS_NON_CURRENT), 0) << "not when it is left";
    // A block of one channel: the start equal to the stop passes, whatever the message says.
    SetBlocks({{40, 40, 12500, 0, 0}});
    EXPECT_EQ(CheckTrunkChanBlkChanStart(CMD_VALIDATE), 0);
    EXPECT_EQ(CheckTrunkChanBlkChanStop(SYS_NON_CURRENT), 0);
    EXPECT_EQ(TakeFieldMessage(), "");
}

// The step is the expected spacing increment in Hz. It is 0 when the receive frequency itself is
// off the band's raster, as no spacing could then put the channels on it.
struct StepCase {
    std::int16_t band;
    std::int32_t rx;
    std::int32_t spacing;
    std::int32_t step;
};

TEST_F(TrunkedChannelBlocks, TheSpacingStepKeepsTheChannelsOnTheReceiveRaster) {
    // A spacing that fits the raster of the receive frequency is its own step; otherwise the
    // raster is the step. 146006250 is a multiple of 6250 but not of 5000, so a spacing of 10000
    // gives 6250. 146005000 is a multiple of 5000 only, so 6250 gives 5000.
    const StepCase cases[] = {
        {49, 146000000, 12500, 12500},  {49, 146000000, 10000, 10000},
        {49, 146006250, 10000, 6250},   {49, 146005000, 6250, 5000},
        {129, 851012500, 25000, 25000}, {129, 851012500, 20000, 12500},
        {129, 851005000, 25000, 0},
    };
    AtRow(trunkChanBlk, 0);
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.band << " " << c.rx << " " << c.spacing);
        SetBand(c.band);
        SetBlocks({{1, 1023, c.spacing, c.rx, 0}});
        EXPECT_EQ(StepTrunkChanBlkChanSpacing(), c.step);
        EXPECT_EQ(MinTrunkChanBlkChanSpacing(), 1);
        EXPECT_EQ(MaxTrunkChanBlkChanSpacing(), 100000);
    }
}

TEST_F(TrunkedChannelBlocks, The12k5BandTakesOnlyMultiplesOf12k5AsSpacing) {
    AtRow(trunkChanBlk, 0);
    SetBand(129);
    SetBlocks({{1, 1023, 25000, 851012500, 806000000}});
    EXPECT_EQ(CheckTrunkChanBlkChanSpacing(SYS_NON_CURRENT), 0);
    // 20000 is 1.6 times 12500, so band 129 refuses it once the cell is left. Band 82 takes the
    // same value below.
    trunkChanBlk_chanSpacing->SetStoredValue(20000, 0);
    EXPECT_EQ(CheckTrunkChanBlkChanSpacing(SYS_NON_CURRENT), -1);
    EXPECT_EQ(TakeFieldMessage(), "RX SPACING must be a multiple of 12.5 KHz.");
    EXPECT_EQ(CheckTrunkChanBlkChanSpacing(SYS_CURRENT), 0);
    SetBand(82);
    EXPECT_EQ(CheckTrunkChanBlkChanSpacing(SYS_NON_CURRENT), 0);
    EXPECT_EQ(TakeFieldMessage(), "");
}

struct LimitsCase {
    std::int16_t band;
    std::int32_t lowest;
    std::int32_t highestRx;
    std::int32_t highestTx;
};

TEST_F(TrunkedChannelBlocks, BlocksMayLie3MHzOutsideTheBand) {
    // The lower limit is shared by receive and transmit; the upper ones differ only for band 81.
    // Band 129 has a wider margin than the test's name says: 796 to 880 MHz is 10 MHz to either
    // side of 806 to 870 MHz.
    const LimitsCase cases[] = {
        {49, 133000000, 157000000, 157000000},
        {82, 437000000, 473000000, 473000000},
        // The 400-440 MHz receiver reaches to 453 MHz, its transmitter to 443 MHz.
        {81, 397000000, 453000000, 443000000},
        {129, 796000000, 880000000, 880000000},
    };
    for (const LimitsCase& c : cases) {
        SCOPED_TRACE(c.band);
        SetBand(c.band);
        EXPECT_EQ(MinTrunkChanBlkRxFreq(), c.lowest);
        EXPECT_EQ(MinTrunkChanBlkTxFreq(), c.lowest);
        EXPECT_EQ(MaxTrunkChanBlkRxFreq(), c.highestRx);
        EXPECT_EQ(MaxTrunkChanBlkTxFreq(), c.highestTx);
    }
    SetBand(81);
    // The fields' own bounds test follows the same limits: in band 81, 453 MHz is the highest
    // receive value still accepted, and 444 MHz is already above the transmit limit of 443 MHz.
    EXPECT_EQ(trunkChanBlk_rxFreq->CheckValueBounds(453000000), 0);
    EXPECT_EQ(trunkChanBlk_rxFreq->CheckValueBounds(454000000), -1);
    EXPECT_EQ(trunkChanBlk_txFreq->CheckValueBounds(444000000), -1);
}

// Used by both frequency tests; the receive cases leave tx at 0. A message next to a result of 0
// is a note, and the value is still accepted.
struct FrequencyCase {
    std::int16_t band;
    std::int32_t rx;
    std::int32_t spacing;
    std::int32_t tx;
    int result;
    const char* message;
};

TEST_F(TrunkedChannelBlocks, TheReceiveFrequencyIsInRangeAndOnARaster) {
    // Limits of the notes for band 49: 135 and 157 MHz get one, the band edge of 136 MHz does not.
    // Nor does 157.005 MHz, beyond the 3 MHz margin, since this check leaves that limit to the
    // field's bounds. In band 81, 445 MHz passes without a note because the receiver goes beyond
    // 440 MHz.
    const FrequencyCase cases[] = {
        {49, 146000000, 12500, 0, 0, ""},
        {49, 25000, 12500, 0, -1, "ERROR! Rx Frequency is out of Radio's range"},
        {49, 1310000000, 12500, 0, -1, "ERROR! Rx Frequency is out of Radio's range"},
        {49, 146001000, 12500, 0, -1, "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz."},
        {49, 146005000, 12500, 0, 0, ""},
        {49, 135000000, 12500, 0, 0, NEAR_EDGE},
        {49, 136000000, 12500, 0, 0, ""},
        {49, 157000000, 12500, 0, 0, NEAR_EDGE},
        {49, 157005000, 12500, 0, 0, ""},
        {81, 445000000, 12500, 0, 0, ""},
        {81, 452000000, 12500, 0, 0, NEAR_EDGE},
        {129, 851012500, 25000, 0, 0, ""},
        {129, 851005000, 25000, 0, -1, "ERROR! RX Frequency must be a multiple of 12.5 KHz."},
        {129, 840000000, 25000, 0, 0, "Rx Frequency is out of the good range"},
        {129, 804000000, 25000, 0, 0, NEAR_EDGE},
    };
    AtRow(trunkChanBlk, 0);
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.band << " " << c.rx);
        SetBand(c.band);
        SetBlocks({{1, 1023, c.spacing, c.rx, c.tx}});
        EXPECT_EQ(CheckTrunkChanBlkRxFreq(SYS_NON_CURRENT), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    SetBlocks({{1, 1023, 12500, 25000, 0}});
    EXPECT_EQ(CheckTrunkChanBlkRxFreq(SYS_CURRENT), 0) << "no test when the cell becomes current";
}

TEST_F(TrunkedChannelBlocks, TheTransmitFrequencyIsInRangeAndOnTheReceiveRaster) {
    // 136005000 is a multiple of 5000 but not of 6250. It is refused beside 146000000 with 12.5
    // kHz spacing and passes beside 146005000 with 10 kHz spacing, where the receive side is on 5
    // kHz too. In band 129, 806006250 is 64480.5 times 12500 and therefore refused.
    const FrequencyCase cases[] = {
        {49, 146000000, 12500, 136000000, 0, ""},
        // Its own text, not the receive check's.
        {49, 146000000, 12500, 20000, -1, "ERROR! Tx Frequency is out of Radio's range"},
        {49, 146000000, 12500, 1310000000, -1, "ERROR! Tx Frequency is out of Radio's range"},
        {49, 146000000, 12500, 136005000, -1,
         "ERROR! The entered Frequency is not a Multiple of Rx Frequency."},
        {49, 146005000, 10000, 136005000, 0, ""},
        {49, 146000000, 12500, 134000000, 0, NEAR_EDGE},
        {81, 446000000, 12500, 442000000, 0, NEAR_EDGE},
        {129, 851012500, 25000, 806000000, 0, ""},
        {129, 851012500, 25000, 825000000, 0, ""},
        {129, 851012500, 25000, 830000000, 0, "Tx Frequency is out of the good range"},
        {129, 851012500, 25000, 806006250, -1,
         "ERROR! The entered Frequency is not a Multiple of Rx Frequency."},
    };
    AtRow(trunkChanBlk, 0);
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.band << " " << c.tx);
        SetBand(c.band);
        SetBlocks({{1, 1023, c.spacing, c.rx, c.tx}});
        EXPECT_EQ(CheckTrunkChanBlkTxFreq(EVT_SELECT), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// The first range runs from a to b and the second from c to d, in the order the call passes them.
struct OverlapCase {
    std::int32_t a, b, c, d;
    int overlap;
};

TEST_F(TrunkedChannelBlocks, RangesOverlapWithTheirBoundsIncluded) {
    // 1..5 and 5..9 share the 5 and overlap, while 1..5 and 6..9 do not. A range with a bound of 0
    // stands for a block without a frequency and overlaps nothing, even where the numbers would,
    // as in 0..5 and 1..9.
    const OverlapCase cases[] = {
        {1, 5, 5, 9, 1}, {5, 9, 1, 5, 1}, {1, 5, 6, 9, 0}, {6, 9, 1, 5, 0},
        {1, 9, 3, 4, 1}, {3, 4, 1, 9, 1}, {0, 5, 1, 9, 0}, {1, 5, 0, 0, 0},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b << " " << c.c << ".." << c.d);
        EXPECT_EQ(RangesOverlap(c.a, c.b, c.c, c.d), c.overlap);
    }
}

struct BlocksOverlapCase {
    const char* name;
    BLOCK second;
    const char* message;
};

TEST_F(TrunkedChannelBlocks, NoBlockMayOverlapAnother) {
    // Channels 1 .. 10 receive 146.0000 .. 146.1125 MHz and transmit 136.0000 .. 136.1125 MHz.
    const BLOCK first{1, 10, 12500, 146000000, 136000000};
    // The first block's last channel lies 9 x 12.5 kHz = 112.5 kHz above its first. A second block
    // starting there shares one frequency and is refused; one starting 12.5 kHz higher is clear.
    // The tests after the loop pick entries 1 and 3 by index, so keep the order.
    const BlocksOverlapCase cases[] = {
        {"apart", {11, 20, 12500, 146125000, 136125000}, ""},
        {"receive touching", {11, 20, 12500, 146112500, 137000000}, RX_OVERLAP},
        {"receive inside", {11, 12, 12500, 146050000, 137000000}, RX_OVERLAP},
        {"transmit touching", {11, 20, 12500, 147000000, 136112500}, TX_OVERLAP},
        {"no frequency", {11, 20, 12500, 0, 0}, ""},
    };
    AtRow(trunkChanBlk, 1);
    for (const BlocksOverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBlocks({first, c.second});
        const int expected = *c.message == '\0' ? 0 : -1;
        EXPECT_EQ(CheckTrunkChanBlkChanStart(EVT_SELECT), expected);
        EXPECT_EQ(TakeFieldMessage(), c.message);
        EXPECT_EQ(CheckTrunkChanBlkChanSpacing(CMD_VALIDATE), expected);
        EXPECT_EQ(TakeFieldMessage(), c.message);
        // Called for row 0 while row 1 is the current one, so the result must not depend on which
        // block is edited. It reports an overlap as 1, where the field checks return -1.
        EXPECT_EQ(CheckBlockOverlap(0), expected == 0 ? 0 : 1) << "either way round";
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    // The frequency checks end with the same test once their own have passed.
    SetBlocks({first, cases[1].second});
    // The frequencies of both picked blocks lie on the 6.25 kHz raster and inside the default
    // band, so the range and raster tests pass and only the overlap can refuse them.
    EXPECT_EQ(CheckTrunkChanBlkRxFreq(SYS_NON_CURRENT), -1);
    EXPECT_EQ(TakeFieldMessage(), RX_OVERLAP);
    SetBlocks({first, cases[3].second});
    EXPECT_EQ(CheckTrunkChanBlkTxFreq(SYS_NON_CURRENT), -1);
    EXPECT_EQ(TakeFieldMessage(), TX_OVERLAP);
}

}  // namespace
