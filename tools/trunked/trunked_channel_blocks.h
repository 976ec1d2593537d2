// The trunked channel blocks of the "Network - Trunked Channel Blocks" page: up to 30 runs of
// channel numbers, each with the receive and transmit frequency of its first channel, a channel
// spacing and a transmit power. The bounds, defaults and checks of the six columns, the rasters
// the blocks are stored in, and the span of channel numbers the hunt pages read. Callbacks of the
// field table; the rows are those of `trunkChanBlk`, which the field list owns.
#pragma once

#include <cstdint>

// The radio type of the 806-870 MHz band, whose channels lie on a 12.5 kHz raster only.
inline constexpr std::int16_t BAND_12K5_CODE = 129;
// The 400-440 MHz band, whose receiver is taken to reach 450 MHz.
inline constexpr std::int16_t BAND_400_CODE = 81;

inline constexpr std::int32_t RASTER_5K = 5000;
inline constexpr std::int32_t RASTER_6K25 = 6250;
inline constexpr std::int32_t RASTER_12K5 = 12500;

inline constexpr std::int32_t LAST_CHANNEL = 1023;
inline constexpr int MAX_BLOCKS = 30;

#include "framework/fields/fi_integer.h"

// True while `radioType` holds the 12.5 kHz band.
bool IsBand12k5();

// A number field's value in a cell; 0 for a field not made yet or a cell it does not have, so
// that a provider asked while the items are being made, or a codec given a damaged row, reads
// nothing else.
std::int32_t CellValue(FI_INTEGER* field, int cell);
// The rows in use of `trunkChanBlk` (0 before it is made).
int BlockRowsInUse();

// The raster a block's frequency is stored in, given that frequency and the block's spacing: the
// largest of 12.5 kHz (that band only), 6.25 kHz and 5 kHz that divides both. A pair that no
// raster divides is stored in 5 kHz; below database version 5 the 12.5 kHz band has no
// 6.25 kHz flag, so there 12.5 kHz or 5 kHz.
std::int32_t BlockRaster(std::int32_t frequency, std::int32_t spacing);

// ---- What the other pages read ----
// The channel start of row 0 and the channel stop of the last row in use; 1 and 1023, the
// default block's, while no row is in use.
std::int32_t FirstBlockChanStart();
std::int32_t LastBlockChanStop();

// 1 when one of a, b lies in c .. d or one of c, d in a .. b (bounds included); 0 when any of
// the four is 0, a block without a frequency.
int RangesOverlap(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
// 1 after posting the message when the receive or the transmit range of the row overlaps that of
// another block in use; else 0.
int CheckBlockOverlap(int row);

// ---- Providers of the columns (the current row of the table window) ----
std::int32_t DefaultTrunkChanBlkChanStart();
std::int32_t MinTrunkChanBlkChanStart();
std::int32_t MaxTrunkChanBlkChanStart();
std::int32_t MinTrunkChanBlkChanStop();
std::int32_t MaxTrunkChanBlkChanStop();
std::int32_t MinTrunkChanBlkChanSpacing();
std::int32_t MaxTrunkChanBlkChanSpacing();
std::int32_t StepTrunkChanBlkChanSpacing();
std::int32_t DefaultTrunkChanBlkRxFreq();
std::int32_t MinTrunkChanBlkRxFreq();
std::int32_t MaxTrunkChanBlkRxFreq();
std::int32_t DefaultTrunkChanBlkTxFreq();
std::int32_t MinTrunkChanBlkTxFreq();
std::int32_t MaxTrunkChanBlkTxFreq();

// ---- Notify callbacks (0, or -1 to refuse) ----
// For EVT_SELECT, CMD_VALIDATE and SYS_CURRENT: no overlap, and the start not above the stop.
std::int16_t CheckTrunkChanBlkChanStart(std::int16_t reason);
// For SYS_NON_CURRENT only: the stop not below the start; the next block then starts right after
// it (unless the table is full); no overlap.
std::int16_t CheckTrunkChanBlkChanStop(std::int16_t reason);
// For EVT_SELECT, CMD_VALIDATE and SYS_NON_CURRENT.
std::int16_t CheckTrunkChanBlkChanSpacing(std::int16_t reason);
std::int16_t CheckTrunkChanBlkRxFreq(std::int16_t reason);
std::int16_t CheckTrunkChanBlkTxFreq(std::int16_t reason);
