/*
 * Packs the trunked channel blocks into an item of one record per row and unpacks them, with a
 * record layout chosen by databaseVersion. Each column has its own callbacks, which touch only
 * their bits of the row's record; several share the flag bytes, so encoding ORs into bytes that
 * must start at zero. The raster is no column: encoders derive it from frequency and spacing,
 * decoders from the flags. Stop channels are rebuilt from the start channels and
 * decodedLastChanStop. The end mark must be encoded after the columns, because each of them sets
 * the cursor back to the full length.
 */
#include "tools/trunked/trunked_block_codecs.h"

#include <algorithm>
#include <cstring>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_band_table.h"
#include "tools/trunked/trunked_channel_blocks.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_radio_page.h"

// Carries the last block's stop channel from its own item to DecodeTrunkChanBlkChanStop, so that
// item must be decoded before the blocks.
std::int32_t decodedLastChanStop = 0;

namespace {

// Record bytes.
constexpr int START_HIGH = 0;
constexpr int START_LOW = 1;
constexpr int RX_COUNT_HIGH = 2;
constexpr int RX_COUNT_LOW = 3;
constexpr int TX_COUNT_HIGH = 4;
constexpr int TX_COUNT_LOW = 5;
constexpr int SPACING_UNITS = 6;
// The byte at offset 7 is neither read nor written here.
constexpr int FLAGS = 8;
constexpr int FLAGS_12K5 = 9;  // from version 5; from version 7 also bits 16-21 of RX_UNITS
// These units and SPACING_UNITS_7 are only written; decoding goes by the receive count and
// SPACING_UNITS in every version.
constexpr int RX_UNITS_HIGH = 10;
constexpr int RX_UNITS_LOW = 11;
constexpr int SPACING_UNITS_7 = 12;

// Bits of FLAGS (and, for the rasters, of FLAGS_12K5).
constexpr int LAST_RECORD = 0x01;
constexpr int HIGH_POWER = 0x08;
constexpr int TX_COUNT_BIT_16 = 0x10;
constexpr int RX_COUNT_BIT_16 = 0x20;
constexpr int TX_RASTER = 0x40;
constexpr int RX_RASTER = 0x80;
// Bit 7 of SPACING_UNITS_7.
constexpr int RASTER_IS_5K = 0x80;

// Ten bytes add FLAGS_12K5 to the old record, and thirteen add the receive units and the second
// spacing byte.
constexpr int RECORD_SIZE_7 = 13;
constexpr int RECORD_SIZE_5 = 10;
constexpr int RECORD_SIZE_OLD = 9;
constexpr const char* HIGH = "High";

bool HasFlags12k5() {
    return databaseVersion >= 5;
}

// A missing column or a row without a cell is skipped. Values arrive in 64 bits because a damaged
// count times its raster can exceed 32, and they are clamped instead of wrapping.
void Store(FI_INTEGER* column, std::int64_t value, int row) {
    if (column == nullptr || !column->IsCell(row)) return;
    column->SetStoredValue(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)), row);
}

std::uint8_t Byte(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// The record of a row: bytes outside the item read as 0 and are not written.
struct BLOCK_RECORD {
    // The record size is taken from databaseVersion: row 2 starts at byte 26 from version 7, at 20
    // in versions 5 and 6, and at 18 before.
    BLOCK_RECORD(RADIO_ITEM& item, int row) : item(item), base(row * BlockRecordSize()) {}
    int Get(int offset) const { return ItemByte(item, base + offset); }
    void Or(int offset, std::int64_t value) const { item.OrData(base + offset, Byte(value)); }
    bool Has(int offset, int bits) const { return (Get(offset) & bits) != 0; }

    RADIO_ITEM& item;
    int base;
};

// What a record says of the raster of its receive (RX_RASTER) or transmit (TX_RASTER) counts.
// Only the 12.5 kHz band uses the second flag byte; below version 5 that band's records have
// none, and their one flag then means 12.5 kHz, as the band has no other raster.
std::int32_t RasterOf(const BLOCK_RECORD& record, int flag) {
    const bool first = record.Has(FLAGS, flag);
    if (!IsBand12k5()) return first ? RASTER_6K25 : RASTER_5K;
    if (!HasFlags12k5()) return first ? RASTER_12K5 : RASTER_5K;
    // Tested before the first flag, because a 12.5 kHz raster sets both flags and the first alone
    // means 6.25 kHz.
    if (record.Has(FLAGS_12K5, flag)) return RASTER_12K5;
    return first ? RASTER_6K25 : RASTER_5K;
}

// The inverse of RasterOf: 5 kHz sets nothing, 6.25 kHz the first flag, and 12.5 kHz both, or the
// first alone below version 5.
void FlagRaster(const BLOCK_RECORD& record, std::int32_t raster, int flag) {
    if (raster == RASTER_5K) return;
    record.Or(FLAGS, flag);
    if (raster == RASTER_12K5 && HasFlags12k5()) record.Or(FLAGS_12K5, flag);
}

// A count on a raster with its bit 16 in FLAGS; counts of the bands stay below 131072.
void PutCount(const BLOCK_RECORD& record, std::int64_t count, int high, int low, int bit16) {
    count = std::max<std::int64_t>(count, 0);
    // Bit 16 falls away when the byte is cut and goes to the flag instead: 70000 (0x11170) is
    // stored as 0x11, 0x70 and bit16 set.
    record.Or(high, count >> 8);
    record.Or(low, count);
    if ((count & 0x10000) != 0) record.Or(FLAGS, bit16);
}

std::int64_t GetCount(const BLOCK_RECORD& record, int high, int low, int bit16) {
    std::int64_t count = record.Get(high) * 256 + record.Get(low);
    // Adds what the two bytes cannot hold: 0x1170 is 4464, and with the flag 70000.
    if (record.Has(FLAGS, bit16)) count += 0x10000;
    return count;
}

// The encoders of the columns keep the item 13 bytes a row; the end mark cuts it.
std::int16_t GrowToRows(RADIO_ITEM* item) {
    // Covers all rows whichever row is being encoded, so the columns can come in any order.
    item->cursor = static_cast<std::uint16_t>(BlockRowsInUse() * ItemValueSize(*item));
    return 0;
}

void AfterRecord(RADIO_ITEM* item, int row) {
    // Capped because the cursor has 16 bits and would wrap to an early position.
    item->cursor = static_cast<std::uint16_t>(std::min((row + 1) * BlockRecordSize(), 0xFFFF));
}

void PutTwoBytes(RADIO_ITEM* item, std::int32_t value) {
    item->OrData(0, Byte(value >> 8));
    item->OrData(1, Byte(value));
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
}

}  // namespace

int BlockRecordSize() {
    if (databaseVersion >= 7) return RECORD_SIZE_7;
    return databaseVersion >= 5 ? RECORD_SIZE_5 : RECORD_SIZE_OLD;
}

// ---- Items 23 and 24 ----------------------------------------------------------------------------

std::int16_t EncodeFirstBlockChanStart(FI_ITEM*, RADIO_ITEM* item, int) {
    PutTwoBytes(item, FirstBlockChanStart());
    return 0;
}

std::int16_t EncodeLastBlockChanStop(FI_ITEM*, RADIO_ITEM* item, int) {
    PutTwoBytes(item, LastBlockChanStop());
    return 0;
}

// Reads at the cursor and steps past the two bytes, unlike the block decoders, which find their
// record by row.
void DecodeLastBlockChanStop(RADIO_ITEM* item, FI_ITEM*, int) {
    decodedLastChanStop = ItemByte(*item, item->cursor) * 256 + ItemByte(*item, item->cursor + 1);
    item->cursor = static_cast<std::uint16_t>(item->cursor + 2);
}

// ---- Item 101 -----------------------------------------------------------------------------------

std::int16_t EncodeTrunkChanBlkChanStart(FI_ITEM*, RADIO_ITEM* item, int row) {
    const BLOCK_RECORD record(*item, row);
    const std::int32_t start = CellValue(trunkChanBlk_chanStart, row);
    record.Or(START_HIGH, start >> 8);
    record.Or(START_LOW, start);
    return GrowToRows(item);
}

void DecodeTrunkChanBlkChanStart(RADIO_ITEM* item, FI_ITEM*, int row) {
    const BLOCK_RECORD record(*item, row);
    Store(trunkChanBlk_chanStart, record.Get(START_HIGH) * 256 + record.Get(START_LOW), row);
    AfterRecord(item, row);
}

// Each row first gets the last stop, and the next row then corrects it to its own start less 1.
// With starts 1 and 101 and a last stop of 200, row 0 gets 200 and then 100, and row 1 keeps 200.
// The row's start must already be decoded.
void DecodeTrunkChanBlkChanStop(RADIO_ITEM* item, FI_ITEM*, int row) {
    Store(trunkChanBlk_chanStop, decodedLastChanStop, row);
    if (row > 0)
        Store(trunkChanBlk_chanStop,
              static_cast<std::int64_t>(CellValue(trunkChanBlk_chanStart, row)) - 1, row - 1);
    AfterRecord(item, row);
}

std::int16_t EncodeTrunkChanBlkChanSpacing(FI_ITEM*, RADIO_ITEM* item, int row) {
    const BLOCK_RECORD record(*item, row);
    const std::int32_t spacing = CellValue(trunkChanBlk_chanSpacing, row);
    // Uses the receive frequency's raster, since the decoder multiplies by the raster of the
    // RX_RASTER flags that EncodeTrunkChanBlkRxFreq sets.
    const std::int32_t raster = BlockRaster(CellValue(trunkChanBlk_rxFreq, row), spacing);
    // A spacing of 25 kHz on the 6.25 kHz raster is stored as 4; a remainder is dropped.
    record.Or(SPACING_UNITS, std::max(spacing, 0) / raster);
    return GrowToRows(item);
}

// The spacing is stored in units of the receive raster.
void DecodeTrunkChanBlkChanSpacing(RADIO_ITEM* item, FI_ITEM*, int row) {
    const BLOCK_RECORD record(*item, row);
    Store(trunkChanBlk_chanSpacing,
          static_cast<std::int64_t>(record.Get(SPACING_UNITS)) * RasterOf(record, RX_RASTER), row);
    AfterRecord(item, row);
}

// The receive count includes the band's IF offset; from version 7 the record also holds the
// frequency and the spacing in raster units without it.
std::int16_t EncodeTrunkChanBlkRxFreq(FI_ITEM*, RADIO_ITEM* item, int row) {
    const BLOCK_RECORD record(*item, row);
    const std::int64_t rx = CellValue(trunkChanBlk_rxFreq, row);
    const std::int32_t spacing = CellValue(trunkChanBlk_chanSpacing, row);
    const std::int32_t raster = BlockRaster(static_cast<std::int32_t>(rx), spacing);
    // Frequency 0 keeps a count of 0, which the decoder takes back as 0; otherwise the IF offset
    // alone would be stored as a count.
    if (rx != 0)
        PutCount(record, (rx + BandIfOffset()) / raster, RX_COUNT_HIGH, RX_COUNT_LOW,
                 RX_COUNT_BIT_16);
    FlagRaster(record, raster, RX_RASTER);
    if (BlockRecordSize() >= RECORD_SIZE_7) {
        const std::int64_t units = std::max<std::int64_t>(rx / raster, 0);
        record.Or(RX_UNITS_HIGH, units >> 8);
        record.Or(RX_UNITS_LOW, units);
        // Six bits only, because bits 6 and 7 of this byte are the raster flags.
        record.Or(FLAGS_12K5, (units >> 16) & 0x3F);
        // Seven bits only, because bit 7 of this byte marks the 5 kHz raster.
        const std::int64_t spacingUnits = (std::max(spacing, 0) / raster) & 0x7F;
        record.Or(SPACING_UNITS_7, spacingUnits | (raster == RASTER_5K ? RASTER_IS_5K : 0));
    }
    return GrowToRows(item);
}

void DecodeTrunkChanBlkRxFreq(RADIO_ITEM* item, FI_ITEM*, int row) {
    const BLOCK_RECORD record(*item, row);
    const std::int64_t count = GetCount(record, RX_COUNT_HIGH, RX_COUNT_LOW, RX_COUNT_BIT_16);
    // A count of 0 bypasses the subtraction, which would otherwise turn an empty frequency into
    // the negated IF offset.
    Store(trunkChanBlk_rxFreq,
          count == 0 ? 0 : count * RasterOf(record, RX_RASTER) - BandIfOffset(), row);
    AfterRecord(item, row);
}

std::int16_t EncodeTrunkChanBlkTxFreq(FI_ITEM*, RADIO_ITEM* item, int row) {
    const BLOCK_RECORD record(*item, row);
    const std::int32_t tx = CellValue(trunkChanBlk_txFreq, row);
    // Derived from the transmit frequency, so a block can have different rasters for its two
    // directions.
    const std::int32_t raster = BlockRaster(tx, CellValue(trunkChanBlk_chanSpacing, row));
    // No IF offset is added here, so a count of 0 decodes to 0 without a special case.
    PutCount(record, tx / raster, TX_COUNT_HIGH, TX_COUNT_LOW, TX_COUNT_BIT_16);
    FlagRaster(record, raster, TX_RASTER);
    return GrowToRows(item);
}

void DecodeTrunkChanBlkTxFreq(RADIO_ITEM* item, FI_ITEM*, int row) {
    const BLOCK_RECORD record(*item, row);
    const std::int64_t count = GetCount(record, TX_COUNT_HIGH, TX_COUNT_LOW, TX_COUNT_BIT_16);
    Store(trunkChanBlk_txFreq, count * RasterOf(record, TX_RASTER), row);
    AfterRecord(item, row);
}

std::int16_t EncodeTrunkChanBlkTxPower(FI_ITEM*, RADIO_ITEM* item, int row) {
    const BLOCK_RECORD record(*item, row);
    // Decided by the shown text, while the decoder sets value 1 or 0; the field's value 1 must
    // therefore be the one that shows "High".
    if (trunkChanBlk_txPower != nullptr && trunkChanBlk_txPower->IsCell(row) &&
        std::strcmp(trunkChanBlk_txPower->GetEnumString(row), HIGH) == 0)
        record.Or(FLAGS, HIGH_POWER);
    return GrowToRows(item);
}

void DecodeTrunkChanBlkTxPower(RADIO_ITEM* item, FI_ITEM*, int row) {
    const BLOCK_RECORD record(*item, row);
    if (trunkChanBlk_txPower != nullptr && trunkChanBlk_txPower->IsCell(row))
        trunkChanBlk_txPower->SetValue(record.Has(FLAGS, HIGH_POWER) ? 1 : 0, row);
    AfterRecord(item, row);
}

std::int16_t EncodeTrunkChanBlkEndMark(FI_ITEM*, RADIO_ITEM* item, int) {
    const int rows = BlockRowsInUse();
    // With no rows there is no record to mark, and the item ends up empty.
    if (rows > 0) BLOCK_RECORD(*item, rows - 1).Or(FLAGS, LAST_RECORD);
    // Cuts the 13 bytes a row kept by GrowToRows to the version's record size: three rows take 39
    // bytes before and 30 after in version 5.
    item->cursor = static_cast<std::uint16_t>(rows * BlockRecordSize());
    return 0;
}
