/*
 * Translates the conventional channel rows to and from fixed-size records, and codes three small
 * items beside them. The four encoders of the channel item find a row's record through the same
 * slot walk; each writes its own count bytes or ORs its own bits into the shared flags byte, so
 * together they fill one record. On decoding, the receive frequency must come first because it
 * creates the rows, and the transmit frequency before the power, which reads it to tell "Off" from
 * low. The record size follows databaseVersion, which must therefore not change between these
 * calls.
 */
#include "tools/trunked/trunked_conventional_codecs.h"

#include <functional>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_band_table.h"
#include "tools/trunked/trunked_channel_blocks.h"
#include "tools/trunked/trunked_conventional.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_radio_page.h"

namespace {

constexpr std::int16_t SIXTH_BYTE_VERSION = 5;
constexpr std::int16_t ACCESS_ITEM_VERSION = 6;

// Byte 4 of a record.
constexpr int FLAGS_BYTE = 4;
constexpr std::uint8_t SLOT_FREE = 0x01;
constexpr std::uint8_t SIGNALLING_ON = 0x02;
constexpr std::uint8_t SPECIAL_FREQUENCY = 0x04;
constexpr std::uint8_t POWER_HIGH_BIT = 0x08;
constexpr std::uint8_t TX_COUNT_BIT_16 = 0x10;
constexpr std::uint8_t RX_COUNT_BIT_16 = 0x20;
// The raster flags: in byte 4 for 6.25 or 12.5 kHz, in byte 5 (from version 5) for 12.5 kHz.
constexpr std::uint8_t TX_RASTER_FLAG = 0x40;
constexpr std::uint8_t RX_RASTER_FLAG = 0x80;
constexpr int RASTER_12K5_BYTE = 5;
// A free slot: free, and the flags of a high power channel on 6.25 kHz.
constexpr std::uint8_t FREE_RECORD_FLAGS = 0xC9;

// A channel that does not transmit is stored with this transmit frequency.
constexpr std::int32_t NO_TRANSMIT = 2000000;
constexpr std::int32_t COUNT_BIT_16 = 0x10000;

constexpr std::uint8_t ITEM_106_BIT_1 = 0x02;
constexpr std::uint8_t ITEM_106_BIT_0 = 0x01;
constexpr std::uint8_t INHIBIT_BIT = 0x02;

// A row that is coded, and the slot its access number gives it.
struct CODED_CHANNEL {
    int row;
    int slot;
};

// The rows in use whose access number has a slot, the first row of a number only: a second row
// of one number would OR a second channel into the first's record.
int CodedChannels(CODED_CHANNEL (&channels)[CONVENTIONAL_CHANNELS]) {
    // `taken` also bounds the output: a slot is accepted once, so at most ten entries are written
    // to `channels` however many rows there are.
    bool taken[CONVENTIONAL_CHANNELS] = {};
    int count = 0;
    for (int row = 0; row < RowsOf(convChan); ++row) {
        // Access number 103 gives slot 2, whose record starts at byte 12 with six-byte records and
        // at byte 10 with five-byte ones.
        const std::int32_t slot = convChan_accessNum->GetStoredValue(row) - FIRST_ACCESS_NUMBER;
        if (slot < 0 || slot >= CONVENTIONAL_CHANNELS || taken[slot]) continue;
        taken[slot] = true;
        channels[count++] = {row, static_cast<int>(slot)};
    }
    return count;
}

void ForEachCodedChannel(const std::function<void(int row, int base)>& code) {
    CODED_CHANNEL channels[CONVENTIONAL_CHANNELS];
    const int count = CodedChannels(channels);
    for (int k = 0; k < count; ++k) code(channels[k].row, channels[k].slot * ChannelRecordSize());
}

// The raster a frequency is stored on: 12.5 kHz in the 12.5 kHz band (0, no raster, for a
// frequency off it); elsewhere 6.25 kHz where it divides the frequency, else 5 kHz.
std::int32_t ChannelRaster(std::int32_t frequency) {
    // The raster 0 makes CountOn store a count of 0 instead of a rounded frequency. Outside this
    // band 435000000 Hz divides by both rasters and goes on 6.25 kHz as count 69600; 435005000 Hz
    // goes on 5 kHz as count 87001.
    if (IsBand12k5()) return frequency % RASTER_12K5 == 0 ? RASTER_12K5 : 0;
    return frequency % RASTER_6K25 == 0 ? RASTER_6K25 : RASTER_5K;
}

std::int32_t CountOn(std::int32_t frequency, std::int32_t raster) {
    // Guards the division against the raster 0 of a frequency off the 12.5 kHz raster, and gives 0
    // for a frequency that is zero or negative.
    if (raster == 0 || frequency <= 0) return 0;
    return frequency / raster;
}

void OrRasterFlags(RADIO_ITEM* item, int base, std::int32_t raster, std::uint8_t flag) {
    // A 12.5 kHz channel sets the flag in both bytes, a 6.25 kHz channel in byte 4 alone, a 5 kHz
    // channel in neither. The size test matters because in five-byte records byte 5 is already the
    // first byte of the next slot.
    if (raster == RASTER_6K25 || raster == RASTER_12K5) item->OrData(base + FLAGS_BYTE, flag);
    if (raster == RASTER_12K5 && ChannelRecordSize() > RASTER_12K5_BYTE)
        item->OrData(base + RASTER_12K5_BYTE, flag);
}

// Stores the low 16 bits, high byte first; the callers put bit 16 into the flags byte. Count 69600
// is 0x10FE0, stored as 0x0F 0xE0 with the bit-16 flag set.
void StoreCount(RADIO_ITEM* item, int at, std::int32_t count) {
    item->SetData(at, static_cast<std::uint8_t>((count >> 8) & 0xFF));
    item->SetData(at + 1, static_cast<std::uint8_t>(count & 0xFF));
}

std::int16_t EndAtValueSize(RADIO_ITEM* item) {
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

std::int32_t TransmitFrequency(int row) {
    // The stored frequency of the row is ignored when the power is "Off". On 6.25 kHz the 2 MHz
    // become count 320.
    if (convChan_txPower->GetValue(row) == POWER_OFF) return NO_TRANSMIT;
    return convChan_txFreq->GetStoredValue(row);
}

// The records not marked free, in slot order, each with the row it fills; no record that the item
// ends in, no more rows than the table holds.
int ForEachChannelRecord(const RADIO_ITEM& item,
                         const std::function<void(int row, int base, int slot)>& decode) {
    // Rows are numbered without gaps while slots may have them: if only slots 0 and 3 are in use,
    // they become rows 0 and 1. The decoders all walk the item this way, which is what makes a row
    // number mean the same record in each of them.
    const int size = ChannelRecordSize();
    int rows = 0;
    for (int slot = 0; slot < CONVENTIONAL_CHANNELS && rows < convChan->MaximumRows(); ++slot) {
        const int base = slot * size;
        if (base + size > item.GetSize()) break;
        if ((ItemByte(item, base + FLAGS_BYTE) & SLOT_FREE) != 0) continue;
        decode(rows++, base, slot);
    }
    return rows;
}

std::int32_t DecodedRaster(const RADIO_ITEM& item, int base, std::uint8_t flag) {
    // Byte 5 has to be looked at first, because a 12.5 kHz channel has its flag in byte 4 as well
    // and would otherwise be read as 6.25 kHz, at half its frequency.
    if (ChannelRecordSize() > RASTER_12K5_BYTE && (ItemByte(item, base + RASTER_12K5_BYTE) & flag))
        return RASTER_12K5;
    return (ItemByte(item, base + FLAGS_BYTE) & flag) != 0 ? RASTER_6K25 : RASTER_5K;
}

std::int32_t DecodedCount(const RADIO_ITEM& item, int at, int flags, std::uint8_t bit16) {
    const std::int32_t count = ItemByte(item, at) * 256 + ItemByte(item, at + 1);
    return (flags & bit16) != 0 ? count + COUNT_BIT_16 : count;
}

void DecodeDone(RADIO_ITEM* item) {
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

}  // namespace

int ChannelRecordSize() {
    return databaseVersion >= SIXTH_BYTE_VERSION ? 6 : 5;
}

std::int16_t EncodeConvChanRxFreq(FI_ITEM*, RADIO_ITEM* item, int) {
    bool used[CONVENTIONAL_CHANNELS] = {};
    ForEachCodedChannel([&](int row, int base) {
        used[base / ChannelRecordSize()] = true;
        const std::int32_t rx = convChan_rxFreq->GetStoredValue(row);
        const std::int32_t raster = ChannelRaster(rx);
        // The receive count includes the band's intermediate frequency offset, but the raster is
        // chosen from the frequency without it. An rx of 0 is kept apart, or the offset alone
        // would be stored as a channel.
        const std::int32_t count = rx == 0 ? 0 : CountOn(rx + BandIfOffset(), raster);
        StoreCount(item, base, count);
        if ((count & COUNT_BIT_16) != 0) item->OrData(base + FLAGS_BYTE, RX_COUNT_BIT_16);
        OrRasterFlags(item, base, raster, RX_RASTER_FLAG);
        if (IsSpecialConvFrequency(rx) != 0) item->OrData(base + FLAGS_BYTE, SPECIAL_FREQUENCY);
    });
    // Only this encoder marks the unused slots. 0xC9 is SLOT_FREE, POWER_HIGH_BIT and both raster
    // flags; without the free bit the decoders would make a row of each empty record.
    for (int slot = 0; slot < CONVENTIONAL_CHANNELS; ++slot)
        if (!used[slot]) item->OrData(slot * ChannelRecordSize() + FLAGS_BYTE, FREE_RECORD_FLAGS);
    return EndAtValueSize(item);
}

std::int16_t EncodeConvChanTxFreq(FI_ITEM*, RADIO_ITEM* item, int) {
    ForEachCodedChannel([&](int row, int base) {
        const std::int32_t tx = TransmitFrequency(row);
        const std::int32_t raster = ChannelRaster(tx);
        const std::int32_t count = CountOn(tx, raster);
        StoreCount(item, base + 2, count);
        if ((count & COUNT_BIT_16) != 0) item->OrData(base + FLAGS_BYTE, TX_COUNT_BIT_16);
        OrRasterFlags(item, base, raster, TX_RASTER_FLAG);
    });
    return EndAtValueSize(item);
}

std::int16_t EncodeConvChanTxPower(FI_ITEM*, RADIO_ITEM* item, int) {
    ForEachCodedChannel([&](int row, int base) {
        // Low and "Off" both leave the bit clear; what sets "Off" apart is the 2 MHz transmit
        // frequency written by EncodeConvChanTxFreq.
        if (convChan_txPower->GetValue(row) == POWER_HIGH)
            item->OrData(base + FLAGS_BYTE, POWER_HIGH_BIT);
    });
    return EndAtValueSize(item);
}

std::int16_t EncodeConvChanSiglng(FI_ITEM*, RADIO_ITEM* item, int) {
    ForEachCodedChannel([&](int row, int base) {
        // The shift and mask bring bit 0 of the value to SIGNALLING_ON and drop the rest, so no
        // other flag of the byte can be disturbed.
        item->OrData(base + FLAGS_BYTE,
                     static_cast<std::uint8_t>((convChan_siglng->GetValue(row) << 1) & 2));
    });
    return EndAtValueSize(item);
}

void DecodeConvChanRxFreq(RADIO_ITEM* item, FI_ITEM*, int) {
    const int rows = ForEachChannelRecord(*item, [&](int row, int base, int slot) {
        UseDecodedRow(convChan, row);
        // The access number is not in the record: it follows from the slot, so slot 3 gives 104
        // whatever row it lands in.
        convChan_accessNum->SetStoredValue(FIRST_ACCESS_NUMBER + slot, row);
        const int flags = ItemByte(*item, base + FLAGS_BYTE);
        const std::int32_t count = DecodedCount(*item, base, flags, RX_COUNT_BIT_16);
        const std::int32_t raster = DecodedRaster(*item, base, RX_RASTER_FLAG);
        // Takes off the offset the encoder added. A count of 0 stays 0, since subtracting would
        // leave a negative frequency.
        convChan_rxFreq->SetStoredValue(count == 0 ? 0 : count * raster - BandIfOffset(), row);
    });
    convChan->SetRowsInUse(rows);
    DecodeDone(item);
}

void DecodeConvChanTxFreq(RADIO_ITEM* item, FI_ITEM*, int) {
    ForEachChannelRecord(*item, [&](int row, int base, int) {
        const int flags = ItemByte(*item, base + FLAGS_BYTE);
        // Count 320 on 6.25 kHz gives 2000000, the mark of a channel that does not transmit, and
        // becomes 0.
        const std::int32_t tx = DecodedCount(*item, base + 2, flags, TX_COUNT_BIT_16) *
                                DecodedRaster(*item, base, TX_RASTER_FLAG);
        convChan_txFreq->SetStoredValue(tx == NO_TRANSMIT ? 0 : tx, row);
    });
    DecodeDone(item);
}

void DecodeConvChanTxPower(RADIO_ITEM* item, FI_ITEM*, int) {
    ForEachChannelRecord(*item, [&](int row, int base, int) {
        std::int16_t power = POWER_LOW;
        if ((ItemByte(*item, base + FLAGS_BYTE) & POWER_HIGH_BIT) != 0) {
            power = POWER_HIGH;
        } else if (convChan_txFreq->GetStoredValue(row) == 0) {
            power = POWER_OFF;
        }
        convChan_txPower->SetValue(power, row);
    });
    DecodeDone(item);
}

// Takes the item as const and leaves its cursor alone, unlike the other decoders here, so the
// caller has to move it.
void DecodeConvChanSignalling(const RADIO_ITEM& item) {
    ForEachChannelRecord(item, [&](int row, int base, int) {
        const bool on = (ItemByte(item, base + FLAGS_BYTE) & SIGNALLING_ON) != 0;
        convChan_siglng->SetValue(on ? 1 : 0, row);
    });
}

// ORs its bit so that this and EncodeItem106Bit0 can share the byte in either order; together they
// leave 0x03.
std::int16_t EncodeItem106Bit1(FI_ITEM*, RADIO_ITEM* item, int) {
    item->OrData(0, ITEM_106_BIT_1);
    item->cursor = 1;
    return 0;
}

std::int16_t EncodeItem106Bit0(FI_ITEM*, RADIO_ITEM* item, int) {
    item->OrData(0, ITEM_106_BIT_0);
    item->cursor = 1;
    return 0;
}

std::int16_t EncodeTxInhibitOnBusy(FI_ITEM*, RADIO_ITEM* item, int) {
    item->SetData(0, static_cast<std::uint8_t>((txInhibitOnBusy->GetValue(0) << 1) & INHIBIT_BIT));
    item->cursor = 1;
    return 0;
}

void DecodeTxInhibitOnBusy(RADIO_ITEM* item, FI_ITEM*, int) {
    txInhibitOnBusy->SetValue((ItemByte(*item, 0) & INHIBIT_BIT) != 0 ? 1 : 0, 0);
    DecodeDone(item);
}

std::int16_t EncodeAccessConvenchannel(FI_ITEM*, RADIO_ITEM* item, int) {
    // Below version 6 the item has no value, so the cursor stays at 0; the decoder then leaves the
    // field as it was and only moves the cursor to the end.
    if (databaseVersion < ACCESS_ITEM_VERSION) {
        item->cursor = 0;
        return 0;
    }
    item->SetData(0, static_cast<std::uint8_t>(accessConvenchannel->GetValue(0)));
    item->cursor = 1;
    return 0;
}

void DecodeAccessConvenchannel(RADIO_ITEM* item, FI_ITEM*, int) {
    if (databaseVersion >= ACCESS_ITEM_VERSION)
        accessConvenchannel->SetValue(static_cast<std::int16_t>(ItemByte(*item, 0)), 0);
    DecodeDone(item);
}
