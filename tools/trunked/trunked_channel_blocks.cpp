/*
 * Supplies the limits, defaults and steps of the channel block table and checks its columns.
 * Providers and checks work on the current row and read cells through CellValue, so a missing
 * field or cell counts as 0. The columns depend on each other: a start follows the stop of the row
 * before, and a transmit frequency must fit the raster that BlockRaster derives from the receive
 * frequency and spacing. Each check can reach CheckBlockOverlap, which works out the frequency
 * ranges afresh from the cells, since a change in one column can make two blocks collide. Checks
 * return -1 to refuse a value, while notes alone leave it accepted.
 */
#include "tools/trunked/trunked_channel_blocks.h"

#include <algorithm>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "platform/kit/kit_codes.h"
#include "tools/trunked/trunked_band_table.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"

namespace {

constexpr const char* START_ABOVE_STOP = "ERROR! Channel Start must be less than Channel Stop";
constexpr const char* SPACING_OFF_12K5 = "RX SPACING must be a multiple of 12.5 KHz.";
constexpr const char* RX_OUT_OF_RANGE = "ERROR! Rx Frequency is out of Radio's range";
constexpr const char* TX_OUT_OF_RANGE = "ERROR! Tx Frequency is out of Radio's range";
constexpr const char* RX_OFF_RASTER = "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz.";
constexpr const char* RX_OFF_12K5 = "ERROR! RX Frequency must be a multiple of 12.5 KHz.";
constexpr const char* TX_OFF_RASTER =
    "ERROR! The entered Frequency is not a Multiple of Rx Frequency.";
constexpr const char* NEAR_BAND_EDGE = "NOTE! Frequency outside normal operating range.";
constexpr const char* RX_OUT_OF_GOOD_RANGE = "Rx Frequency is out of the good range";
constexpr const char* TX_OUT_OF_GOOD_RANGE = "Tx Frequency is out of the good range";
constexpr const char* RX_OVERLAP =
    "ERROR! No frequency range defined by a receive block may overlap the frequency range of any "
    "other receive block.";
constexpr const char* TX_OVERLAP =
    "ERROR! No frequency range defined by a transmit block may overlap the frequency range of "
    "any other transmit block.";

constexpr std::int32_t FIRST_CHANNEL = 1;
constexpr std::int32_t MIN_SPACING = 1;
constexpr std::int32_t MAX_SPACING = 100000;
constexpr std::int32_t DEFAULT_RX = 146000000;
constexpr std::int32_t DEFAULT_TX = 136000000;

// What the radio can tune at all, and how far outside its band a block may go.
constexpr std::int32_t LOWEST_FREQUENCY = 25000;
constexpr std::int32_t HIGHEST_FREQUENCY = 1310000000;
constexpr std::int32_t BAND_MARGIN = 3000000;
// The 12.5 kHz band's blocks may lie from 3 MHz below 799 MHz to 3 MHz above 877 MHz.
constexpr std::int32_t BAND_12K5_LOWER_EDGE = 799000000;
constexpr std::int32_t BAND_12K5_UPPER_EDGE = 877000000;
constexpr std::int32_t BAND_400_RX_UPPER_EDGE = 450000000;
// The 12.5 kHz band's receiver works poorly strictly between these, its transmitter outside its
// good ranges; the user is told with a note only.
constexpr std::int32_t RX_12K5_POOR_FROM = 110065408;
constexpr std::int32_t RX_12K5_POOR_TO = 851000000;
struct GOOD_RANGE {
    std::int32_t low;
    std::int32_t high;
};
constexpr GOOD_RANGE TX_12K5_GOOD_RANGES[] = {{806000000, 825000000}, {851000000, 870000000}};

bool IsRadioType(std::int16_t code) {
    // False until radioType is made, so the rules of the special bands stay off until then.
    return radioType != nullptr && radioType->GetValue(0) == code;
}

// The row of the table window's last edit (0 while the page is closed).
int CurrentRow() {
    return CurrentRowOf(trunkChanBlk);
}

std::int32_t Start(int row) {
    return CellValue(trunkChanBlk_chanStart, row);
}
std::int32_t Stop(int row) {
    return CellValue(trunkChanBlk_chanStop, row);
}
std::int32_t Spacing(int row) {
    return CellValue(trunkChanBlk_chanSpacing, row);
}
std::int32_t Receive(int row) {
    return CellValue(trunkChanBlk_rxFreq, row);
}
std::int32_t Transmit(int row) {
    return CellValue(trunkChanBlk_txFreq, row);
}

bool IsMultiple(std::int32_t value, std::int32_t raster) {
    // 0 is a multiple of every raster, so an empty cell passes this test.
    return value % raster == 0;
}

// Within 3 MHz outside the band's edges (the edges themselves excluded).
bool NearBandEdge(std::int64_t frequency, std::int64_t lower, std::int64_t upper) {
    return IsJustOutsideBand(frequency, lower, upper, BAND_MARGIN);
}

bool InTxGoodRange12k5(std::int32_t tx) {
    // The ends of both ranges count as good: 825 MHz passes, while 838 MHz, in the gap between
    // them, does not.
    return std::any_of(
        std::begin(TX_12K5_GOOD_RANGES), std::end(TX_12K5_GOOD_RANGES),
        [tx](const GOOD_RANGE& range) { return tx >= range.low && tx <= range.high; });
}

std::int32_t LimitsLowerEdge() {
    return IsBand12k5() ? BAND_12K5_LOWER_EDGE : BandLowerLimit();
}

// A block's range of frequencies from its first channel to its last, in the radio's 32-bit
// figures.
struct BLOCK_RANGE {
    std::int32_t low;
    std::int32_t high;
};

BLOCK_RANGE RangeFrom(std::int32_t first, int row) {
    // The last channel lies stop minus start spacings above the first: channels 1 to 5 from
    // 851000000 at 12500 end at 851050000. In a block of one channel low equals high.
    const std::int64_t channels = static_cast<std::int64_t>(Stop(row)) - Start(row);
    // Computed in 64 bits so that damaged cells cannot overflow the signed product; the sum is
    // then cut to its low 32 bits.
    const std::int64_t last = first + static_cast<std::int64_t>(Spacing(row)) * channels;
    return {first, static_cast<std::int32_t>(static_cast<std::uint32_t>(last))};
}

bool Overlap(const BLOCK_RANGE& a, const BLOCK_RANGE& b) {
    return RangesOverlap(a.low, a.high, b.low, b.high) != 0;
}

}  // namespace

bool IsBand12k5() {
    return IsRadioType(BAND_12K5_CODE);
}

std::int32_t CellValue(FI_INTEGER* field, int cell) {
    if (field == nullptr || !field->IsCell(cell)) return 0;
    return field->GetScaledValue(cell);
}

int BlockRowsInUse() {
    return trunkChanBlk != nullptr ? trunkChanBlk->RowsInUse() : 0;
}

std::int32_t BlockRaster(std::int32_t frequency, std::int32_t spacing) {
    // Both figures have to fit, because each channel lies a whole number of spacings above the
    // first: if only the frequency fitted, later channels would leave the raster.
    const auto divides = [=](std::int32_t raster) {
        return IsMultiple(frequency, raster) && IsMultiple(spacing, raster);
    };
    if (IsBand12k5()) {
        // The largest raster is tried first. 851012500 with spacing 25000 gives 12500; 851006250
        // with spacing 12500 is off that raster and gives 6250 from version 5, but 5000 below it.
        if (divides(RASTER_12K5)) return RASTER_12K5;
        if (databaseVersion >= 5 && divides(RASTER_6K25)) return RASTER_6K25;
        return RASTER_5K;
    }
    // Where both rasters fit, 6.25 kHz wins: 146000000 gives 6250 with spacing 12500, but 5000
    // with spacing 5000.
    return divides(RASTER_6K25) ? RASTER_6K25 : RASTER_5K;
}

std::int32_t FirstBlockChanStart() {
    return BlockRowsInUse() > 0 ? Start(0) : FIRST_CHANNEL;
}

std::int32_t LastBlockChanStop() {
    const int rows = BlockRowsInUse();
    // Rows count from 0, so the last one in use is rows - 1; the test for no rows keeps the index
    // from becoming -1.
    return rows > 0 ? Stop(rows - 1) : LAST_CHANNEL;
}

int RangesOverlap(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    if (a == 0 || b == 0 || c == 0 || d == 0) return 0;
    const auto within = [](std::int32_t x, std::int32_t low, std::int32_t high) {
        return low <= x && x <= high;
    };
    // The last two tests are needed when a .. b encloses c .. d: for 10 .. 50 against 20 .. 30
    // neither 10 nor 50 lies inside the other range, but 20 lies in 10 .. 50.
    return within(a, c, d) || within(b, c, d) || within(c, a, b) || within(d, a, b) ? 1 : 0;
}

// Receive ranges are compared only with receive ranges and transmit with transmit, so one block's
// receive range may share frequencies with another's transmit range. The search ends at the first
// clash, so at most one message is posted, and it goes to the start column whichever column's
// check asked.
int CheckBlockOverlap(int row) {
    const BLOCK_RANGE receive = RangeFrom(Receive(row), row);
    const BLOCK_RANGE transmit = RangeFrom(Transmit(row), row);
    const int rows = BlockRowsInUse();
    for (int other = 0; other < rows; ++other) {
        // Without this a row with a frequency would overlap itself.
        if (other == row) continue;
        if (Overlap(receive, RangeFrom(Receive(other), other))) {
            Tell(trunkChanBlk_chanStart, RX_OVERLAP);
            return 1;
        }
        if (Overlap(transmit, RangeFrom(Transmit(other), other))) {
            Tell(trunkChanBlk_chanStart, TX_OVERLAP);
            return 1;
        }
    }
    return 0;
}

// ---- Providers ----------------------------------------------------------------------------------

std::int32_t DefaultTrunkChanBlkChanStart() {
    if (BlockRowsInUse() <= 1) return FIRST_CHANNEL;
    const std::int32_t stop = Stop(CurrentRow());
    // A stop of 100 gives 101; a stop of 1023 gives 1023 again, since there is no channel 1024.
    return stop == LAST_CHANNEL ? LAST_CHANNEL : stop + 1;
}

std::int32_t MinTrunkChanBlkChanStart() {
    const int row = CurrentRow();
    if (row == 0) return FIRST_CHANNEL;
    // When the block before stops at 1023, the stop check stores 1023 as this start. The rule
    // below would then ask for 1024, so such a row gets 1023 as its lower bound.
    if (Start(row) == LAST_CHANNEL && Stop(row) == LAST_CHANNEL) return LAST_CHANNEL;
    return Stop(row - 1) + 1;
}

// For an ordinary later row this equals the lower bound: after a stop of 200 both give 201. Only
// row 0 has a start that can be chosen from the whole span.
std::int32_t MaxTrunkChanBlkChanStart() {
    const int row = CurrentRow();
    return row == 0 ? LAST_CHANNEL : Stop(row - 1) + 1;
}

std::int32_t MinTrunkChanBlkChanStop() {
    // The start itself is allowed, which permits a block of one channel.
    return Start(CurrentRow());
}

std::int32_t MaxTrunkChanBlkChanStop() {
    return LAST_CHANNEL;
}

std::int32_t MinTrunkChanBlkChanSpacing() {
    return MIN_SPACING;
}

std::int32_t MaxTrunkChanBlkChanSpacing() {
    return MAX_SPACING;
}

// The spacing must keep the channels on the receive frequency's raster; a spacing on it steps by
// itself, so that the step test passes.
std::int32_t StepTrunkChanBlkChanSpacing() {
    const int row = CurrentRow();
    const std::int32_t rx = Receive(row);
    const std::int32_t sp = Spacing(row);
    if (IsBand12k5()) {
        if (IsMultiple(rx, RASTER_12K5)) return IsMultiple(sp, RASTER_12K5) ? sp : RASTER_12K5;
        // Reached when the receive frequency is off the 12.5 kHz raster, so no spacing step can be
        // derived from it.
        return 0;
    }
    // Frequency and spacing must fit the same raster. With 146000000, which is on both, a spacing
    // of 15000 passes through the 5 kHz pair and is returned as its own step.
    if ((IsMultiple(rx, RASTER_6K25) && IsMultiple(sp, RASTER_6K25)) ||
        (IsMultiple(rx, RASTER_5K) && IsMultiple(sp, RASTER_5K)))
        return sp;
    // The spacing fits no raster of the frequency, so the raster itself is the step: for a spacing
    // of 7000, 146000000 gives 6250, and 146005000 gives 5000.
    return IsMultiple(rx, RASTER_6K25) ? RASTER_6K25 : RASTER_5K;
}

std::int32_t DefaultTrunkChanBlkRxFreq() {
    // Later rows begin with 0, which RangesOverlap treats as no frequency, so a new block collides
    // with nothing until its frequency is entered.
    return BlockRowsInUse() <= 1 ? DEFAULT_RX : 0;
}

std::int32_t MinTrunkChanBlkRxFreq() {
    // In the 12.5 kHz band this is 799 - 3 = 796 MHz; in the others the limit comes from the band
    // table.
    return LimitsLowerEdge() - BAND_MARGIN;
}

std::int32_t MaxTrunkChanBlkRxFreq() {
    std::int32_t upper = BandUpperLimit();
    if (IsBand12k5()) upper = BAND_12K5_UPPER_EDGE;
    // radioType holds one code, so at most one of these two replacements applies. Here the result
    // is 450 + 3 = 453 MHz.
    if (IsRadioType(BAND_400_CODE)) upper = BAND_400_RX_UPPER_EDGE;
    return upper + BAND_MARGIN;
}

std::int32_t DefaultTrunkChanBlkTxFreq() {
    return BlockRowsInUse() <= 1 ? DEFAULT_TX : 0;
}

std::int32_t MinTrunkChanBlkTxFreq() {
    return LimitsLowerEdge() - BAND_MARGIN;
}

std::int32_t MaxTrunkChanBlkTxFreq() {
    // The 400 MHz band has no exception here, because its extended upper edge concerns the
    // receiver only.
    const std::int32_t upper = IsBand12k5() ? BAND_12K5_UPPER_EDGE : BandUpperLimit();
    return upper + BAND_MARGIN;
}

// ---- Checks -------------------------------------------------------------------------------------

std::int16_t CheckTrunkChanBlkChanStart(std::int16_t reason) {
    if (reason != EVT_SELECT && reason != CMD_VALIDATE && reason != SYS_CURRENT) return 0;
    const int row = CurrentRow();
    std::int16_t result = 0;
    // The result is kept and not returned at once, so that the test of start against stop still
    // runs and both messages can appear.
    if (CheckBlockOverlap(row) != 0) result = -1;
    // A block of one channel has its start equal to its stop.
    if (Start(row) > Stop(row)) {
        Tell(trunkChanBlk_chanStart, START_ABOVE_STOP);
        result = -1;
    }
    return result;
}

std::int16_t CheckTrunkChanBlkChanStop(std::int16_t reason) {
    if (reason != SYS_NON_CURRENT) return 0;
    const int row = CurrentRow();
    std::int16_t result = 0;
    const std::int32_t stop = Stop(row);
    if (stop < Start(row)) {
        Tell(trunkChanBlk_chanStop, START_ABOVE_STOP);
        result = -1;
    }
    // The blocks run on without a gap: the next one starts right after this one.
    const int next = row + 1;
    if (BlockRowsInUse() < MAX_BLOCKS && trunkChanBlk_chanStart != nullptr &&
        trunkChanBlk_chanStart->IsCell(next)) {
        // Stored before the overlap test below, because the length of the next block's range
        // depends on its start. A stop of 200 gives 201, and 1023 stays 1023.
        trunkChanBlk_chanStart->SetStoredValue(std::min(stop + 1, LAST_CHANNEL), next);
        // The next cell may exist beyond the rows in use; its start is then prepared, but it is
        // not redrawn.
        if (next < BlockRowsInUse()) RefreshCell(trunkChanBlk_chanStart, next);
    }
    if (CheckBlockOverlap(row) != 0) result = -1;
    return result;
}

std::int16_t CheckTrunkChanBlkChanSpacing(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    const int row = CurrentRow();
    if (IsBand12k5() && !IsMultiple(Spacing(row), RASTER_12K5)) {
        Tell(trunkChanBlk_chanSpacing, SPACING_OFF_12K5);
        return -1;
    }
    // A wider spacing moves the block's last frequency up, so it can run into another block
    // although both first frequencies are unchanged.
    return CheckBlockOverlap(row) != 0 ? -1 : 0;
}

std::int16_t CheckTrunkChanBlkRxFreq(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    const int row = CurrentRow();
    const std::int32_t rx = Receive(row);
    const bool band12k5 = IsBand12k5();
    bool failed = false;
    // Both limits are themselves refused. The tests form one chain, so at most one of their
    // messages appears, and the band edge note is reached only by a frequency that passed the
    // others.
    if (rx <= LOWEST_FREQUENCY || rx >= HIGHEST_FREQUENCY) {
        Tell(trunkChanBlk_rxFreq, RX_OUT_OF_RANGE);
        failed = true;
    } else if (band12k5 && !IsMultiple(rx, RASTER_12K5)) {
        Tell(trunkChanBlk_rxFreq, RX_OFF_12K5);
        failed = true;
    } else if (!band12k5 && !IsMultiple(rx, RASTER_5K) && !IsMultiple(rx, RASTER_6K25)) {
        Tell(trunkChanBlk_rxFreq, RX_OFF_RASTER);
        failed = true;
    } else {
        // The same raised edge as in the upper bound, so that in the 400 MHz band a receive
        // frequency up to 450 MHz brings no note.
        const std::int32_t upper =
            IsRadioType(BAND_400_CODE) ? BAND_400_RX_UPPER_EDGE : BandUpperLimit();
        if (NearBandEdge(rx, BandLowerLimit(), upper)) Tell(trunkChanBlk_rxFreq, NEAR_BAND_EDGE);
    }
    // Told whatever the tests above found.
    if (band12k5 && rx > RX_12K5_POOR_FROM && rx < RX_12K5_POOR_TO)
        Tell(trunkChanBlk_rxFreq, RX_OUT_OF_GOOD_RANGE);
    // A refused frequency returns before the overlap search, so no overlap message is added to the
    // one already posted.
    if (failed) return -1;
    return CheckBlockOverlap(row) != 0 ? -1 : 0;
}

std::int16_t CheckTrunkChanBlkTxFreq(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    const int row = CurrentRow();
    const std::int32_t tx = Transmit(row);
    bool failed = false;
    if (tx <= LOWEST_FREQUENCY || tx >= HIGHEST_FREQUENCY) {
        Tell(trunkChanBlk_txFreq, TX_OUT_OF_RANGE);
        failed = true;
    } else if (!IsMultiple(tx, BlockRaster(Receive(row), Spacing(row)))) {
        // The transmit frequency lies on the raster of the block's receive channels.
        Tell(trunkChanBlk_txFreq, TX_OFF_RASTER);
        failed = true;
    } else if (NearBandEdge(tx, BandLowerLimit(), BandUpperLimit())) {
        Tell(trunkChanBlk_txFreq, NEAR_BAND_EDGE);
    }
    // Stands outside the chain above, so the note can follow an error message; by itself it does
    // not refuse the frequency.
    if (IsBand12k5() && !InTxGoodRange12k5(tx)) Tell(trunkChanBlk_txFreq, TX_OUT_OF_GOOD_RANGE);
    if (failed) return -1;
    return CheckBlockOverlap(row) != 0 ? -1 : 0;
}
