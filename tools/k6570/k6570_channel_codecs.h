// The codecs of the K6570 channels: each channel number n has a 3-byte record at byte 3 (n - 1)
// of items 3 (transmit), 4 (receive), 5 (transmit sub-audible word) and 7 (receive sub-audible
// word), a byte at n - 1 of item 6 and one at 20 + n of item 9. Every entry is a single field
// entry whose codec walks all rows; the decoders run in the item map's order and share the state
// of the nine record slots that DecodeChanRxFreq, the first of them, sets up.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// The step rasters: 6.25 kHz when the frequency is a multiple of 6250 Hz, else 5 kHz.
inline constexpr std::int32_t RASTER_6_25_KHZ = 6250;
inline constexpr std::int32_t RASTER_5_KHZ = 5000;

// Item 4: raster bit 7, the 17-bit receive step count from the band's receive base (byte 0 bit 0,
// bytes 1-2), the receive sub-audible type (bits 3-4: 3 CTCSS, 2 DCS). A row whose count is 0
// (its receive frequency still 0) is a free slot and written nowhere; a channel number a row
// before it holds already, or one outside 1 to 9, is not written either. Decoding numbers the
// rows by the used slots, starts the DCS polarities at Normal and the slot state afresh.
std::int16_t EncodeChanRxFreq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanRxFreq(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 3: raster bit 7 and the transmit step count (no base) of rows whose power is not Off, and
// the transmit sub-audible type of every row.
std::int16_t EncodeChanTxFreq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanTxFreq(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 3 byte 0 bit 5 Low, bit 6 High.
std::int16_t EncodeChanTxPower(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanTxPower(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 6, one whole byte per channel: CTCSS the second divider word, DCS code word bits 7-14.
std::int16_t EncodeChanTxSubAudCoding(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanTxSubAudCoding(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 5: CTCSS the first and third divider words, DCS code word bits 0-6 and 15-22 with the
// inverted flag in byte 0 bit 7; decoding sets the transmit text (placeholder "C" or "D" when the
// word names no tone or code) and txDcsPolarity Inverted for a flagged word.
std::int16_t EncodeChanTxSubAudWord(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanTxSubAudWord(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 7: CTCSS the decoder word (low byte first) and byte 2 bit 7 below 100 Hz; DCS the code
// word, all complemented with byte 2 bit 7 set when rxDcsPolarity is Inverted. Decoding as for
// transmit, with the same placeholders.
std::int16_t EncodeChanRxSubAudCoding(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanRxSubAudCoding(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 9 byte 20 + n, generation 2: high nibble the SELCALL code number + 6, low nibble the
// repeater number + 2 (0 for "N"). Cursor 32 in both generations.
std::int16_t EncodeChanTxCodeNum(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanTxCodeNum(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeChanRepeaterNum(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanRepeaterNum(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 4 byte 0 bit 6 City. Decoding in generation 1 also fixes every row's code number at 1 and
// the scan hold time at 5 (generation 1 has neither in its items).
std::int16_t EncodeChanSquelchSet(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanSquelchSet(RADIO_ITEM* item, FI_ITEM* field, int row);
// Generation 2: item 3 byte 0 bit 1 Start; item 4 byte 0 bit 1 Start or Yes. Cursor 27.
std::int16_t EncodeChanScanStart(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanScanStart(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeChanScan(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeChanScan(RADIO_ITEM* item, FI_ITEM* field, int row);

// The rows the channel encoders write, in row order: rows in use with a receive step count, each
// with a channel number 1 to 9 no row before it holds. At most nine.
struct CODED_CHANNEL {
    int row;
    int slot;  // channel number - 1
};
int CodedChannels(CODED_CHANNEL rows[9]);
