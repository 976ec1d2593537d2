/*
 * Converts channel rows to and from the packed records a radio holds, with one encoder and one
 * decoder per field. Each encoder takes its rows and slots from CodedChannels and, except for the
 * whole byte of EncodeChanTxSubAudCoding, ORs its bits in, so the item's bytes must be clear
 * beforehand. Decoding passes state through channelSlots: DecodeChanRxFreq decides which slots
 * exist and which row each fills, later decoders add coding types, the coding byte and the scan
 * start flag, and DecodeChanScan clears the array. A decoder that reads such a value must run
 * after the one that stores it.
 */
#include "tools/k6570/k6570_channel_codecs.h"

#include <algorithm>
#include <cstring>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tools/k6570/k6570_band_table.h"
#include "tools/k6570/k6570_codec_support.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"
#include "tools/k6570/k6570_tone_tables.h"

namespace {

constexpr int SLOTS = 9;
constexpr int RECORD = 3;
// Record byte 0 of items 3 and 4.
constexpr std::uint8_t RASTER_6_25_BIT = 0x80;
constexpr std::uint8_t TX_HIGH_BIT = 0x40;
constexpr std::uint8_t TX_LOW_BIT = 0x20;
// The same bit as TX_HIGH_BIT, but in the receive record, which carries no power.
constexpr std::uint8_t CITY_BIT = 0x40;
constexpr std::uint8_t CTCSS_TYPE_BITS = 0x18;
constexpr std::uint8_t DCS_TYPE_BITS = 0x10;
constexpr std::uint8_t SCAN_BIT = 0x02;
constexpr std::uint8_t COUNT_BIT_16 = 0x01;
// Seventeen bits, up to 131071 steps. Bit 16 sits in bit 0 of byte 0 and the rest in bytes 1 and
// 2; a larger count loses its upper bits when masked.
constexpr std::uint32_t COUNT_MASK = 0x1FFFF;
// Item 5 byte 0 and item 7 byte 2: the DCS word is inverted; item 7 byte 2: a tone below 100 Hz.
constexpr std::uint8_t FLAG_BIT = 0x80;
constexpr std::uint32_t DCS_WORD_MASK = 0x7FFFFF;
constexpr int LOW_TONES_BELOW = 1000;  // tenths of Hz
// Item 9: byte 20 + channel number.
constexpr int CODE_NUMBER_BYTE = 21;
constexpr int CODE_NUMBER_OFFSET = 6;
constexpr int REPEATER_OFFSET = 2;

constexpr std::int16_t POWER_OFF = 0;
// Low and High equal what bits 5 and 6 of the record byte read as a two-bit number, which lets
// DecodeChanTxPower shift the value out without a table.
constexpr std::int16_t POWER_LOW = 1;
constexpr std::int16_t POWER_HIGH = 2;
constexpr std::int16_t SCAN_NO = 0;
constexpr std::int16_t SCAN_YES = 1;
constexpr std::int16_t SCAN_START = 2;
constexpr std::int16_t INVERTED = 1;
constexpr std::int16_t NORMAL = 0;

// The sub-audible type in bits 3-4 of a record's byte 0.
enum SUB_AUDIBLE_TYPE { NO_TYPE = 0, DCS_TYPE = 2, CTCSS_TYPE = 3 };

// What one decode pass knows of each record slot, from the first channel decoder to the last.
struct CHANNEL_SLOT {
    bool used = false;
    // Rows are filled without gaps, so this falls behind the slot index once a free slot has been
    // passed.
    int row = 0;
    // Comes from the receive record. The item with the receive word does not repeat the type, so
    // its decoder branches on this.
    int receiveType = NO_TYPE;
    int transmitType = NO_TYPE;
    // Held over from DecodeChanTxSubAudCoding because the byte alone names no tone or code;
    // DecodeChanTxSubAudWord joins it to the rest.
    std::uint8_t transmitCodingByte = 0;
    // Comes from the transmit record. DecodeChanScan needs it to tell Start from Yes, since both
    // set the same bit in the receive record.
    bool scanStart = false;
};

// Shared by the whole file, so two decode passes must not be interleaved.
CHANNEL_SLOT channelSlots[SLOTS];

void ClearChannelSlots() {
    for (CHANNEL_SLOT& slot : channelSlots) slot = CHANNEL_SLOT{};
}

// A multiple of both steps takes 6.25 kHz: 450025000 Hz is 72004 steps of 6250, while 450005000 Hz
// leaves a remainder and falls to 5 kHz. The step count and the raster bit both rest on this
// choice, so they agree. A frequency on neither raster also falls to 5 kHz, and the division that
// follows truncates it.
std::int32_t RasterOf(std::int32_t frequency) {
    return frequency % RASTER_6_25_KHZ == 0 ? RASTER_6_25_KHZ : RASTER_5_KHZ;
}

// The receive frequency a row is coded with: never below the band's receive base.
std::int32_t CodedReceiveFrequency(int row) {
    return std::max(chan_rxFreq->GetStoredValue(row), BandIfOffset());
}

// The clamp in CodedReceiveFrequency keeps the difference from going negative, so an empty
// frequency of 0 gives count 0, the mark of a free slot. A frequency less than one step above the
// base gives 0 too. The raster follows from the full frequency, not from the difference.
std::uint32_t ReceiveCount(int row) {
    const std::int32_t frequency = CodedReceiveFrequency(row);
    const std::int32_t raster = RasterOf(frequency);
    return static_cast<std::uint32_t>((frequency - BandIfOffset()) / raster) & COUNT_MASK;
}

// Raster bit and step count into a record.
void OrCount(RADIO_ITEM* item, int slot, std::int32_t frequency, std::uint32_t count) {
    // For a transmit frequency of 450000000 Hz the count is 72000, or 0x11940: byte 0 gets 0x80
    // for the raster and 0x01 for bit 16, byte 1 gets 0x19 and byte 2 gets 0x40.
    const int at = slot * RECORD;
    const std::uint8_t raster = RasterOf(frequency) == RASTER_6_25_KHZ ? RASTER_6_25_BIT : 0;
    item->OrData(at, static_cast<std::uint8_t>(raster | ((count >> 16) & COUNT_BIT_16)));
    item->OrData(at + 1, static_cast<std::uint8_t>(count >> 8));
    item->OrData(at + 2, static_cast<std::uint8_t>(count));
}

// The inverse of OrCount. Only bit 0 of byte 0 belongs to the count; without the mask the raster,
// power, type and scan bits would be read as part of it.
std::uint32_t CountOf(const RADIO_ITEM& item, int slot) {
    const int at = slot * RECORD;
    return (static_cast<std::uint32_t>(ItemByte(item, at) & COUNT_BIT_16) << 16) |
           (static_cast<std::uint32_t>(ItemByte(item, at + 1)) << 8) |
           static_cast<std::uint32_t>(ItemByte(item, at + 2));
}

std::int32_t RasterOfRecord(const RADIO_ITEM& item, int slot) {
    return (ItemByte(item, slot * RECORD) & RASTER_6_25_BIT) != 0 ? RASTER_6_25_KHZ : RASTER_5_KHZ;
}

int TypeOfRecord(const RADIO_ITEM& item, int slot) {
    // Bits 3 and 4 as a number: 0x18 gives 3 and 0x10 gives 2, the values of SUB_AUDIBLE_TYPE. A
    // pattern of 1 matches neither type, and PlaceholderOf then gives an empty text.
    return (ItemByte(item, slot * RECORD) >> 3) & 3;
}

// Only the first character counts, and only in upper case, so a bare "C" or "D" placeholder still
// has a type while an empty text has none.
int TypeOfText(const char* text) {
    if (text[0] == 'C') return CTCSS_TYPE;
    if (text[0] == 'D') return DCS_TYPE;
    return NO_TYPE;
}

std::uint8_t TypeBits(const char* text) {
    switch (TypeOfText(text)) {
        case CTCSS_TYPE:
            return CTCSS_TYPE_BITS;
        case DCS_TYPE:
            return DCS_TYPE_BITS;
        default:
            return 0;
    }
}

// The text a slot shows until (or unless) its word names a tone or code.
const char* PlaceholderOf(int type) {
    if (type == CTCSS_TYPE) return "C";
    if (type == DCS_TYPE) return "D";
    return "";
}

// The DCS code of a text holding exactly three octal digits after its letter, else -1: anything
// else (the placeholder "D") is written as no word, so it reads back as the placeholder.
int DcsCodeOfText(const char* text) {
    const char* digits = SkipToDigits(text);
    if (std::strlen(digits) != 3) return -1;
    int code = 0;
    for (int i = 0; i < 3; ++i) {
        if (digits[i] < '0' || digits[i] > '7') return -1;
        // The digits are octal: "023" becomes 0, then 2, then 2 * 8 + 3 = 19, and that number is
        // what DcsCodeWord takes.
        code = code * 8 + (digits[i] - '0');
    }
    return code;
}

// The code word of a text's code, complemented (23 bits) when inverted; false without one.
bool DcsWordOfText(const char* text, bool inverted, std::uint32_t& word) {
    const int code = DcsCodeOfText(text);
    if (code < 0) return false;
    word = DcsCodeWord(code);
    // Complementing within 23 bits is its own inverse: 0x000001 becomes 0x7FFFFE, and SetDcsText
    // turns it back by the same step. Without the mask the nine upper bits of the 32-bit value
    // would be set as well.
    if (inverted) word = ~word & DCS_WORD_MASK;
    return true;
}

// The text of a held code word (23 bits, complemented first when flagged inverted).
void SetDcsText(FI_STRING* field, int row, std::uint32_t word, bool inverted) {
    if (inverted) word = ~word & DCS_WORD_MASK;
    // CheckDcsCodeWord gets the word as bytes, lowest first.
    const std::uint8_t bytes[3] = {static_cast<std::uint8_t>(word),
                                   static_cast<std::uint8_t>(word >> 8),
                                   static_cast<std::uint8_t>(word >> 16)};
    char text[SUB_AUDIBLE_TEXT_SIZE];
    // A word that names no code leaves "D" in the cell, so the type survives and the next encode
    // writes the type bits without a word.
    field->SetValue(DcsText(CheckDcsCodeWord(bytes), text) ? text : PlaceholderOf(DCS_TYPE), row);
}

void SetCtcssText(FI_STRING* field, int row, int tenths) {
    char text[SUB_AUDIBLE_TEXT_SIZE];
    // Zero or less is not looked up at all. The placeholder "C" then stays in the cell, and on the
    // next encode it still sets the CTCSS type bits.
    const bool known = tenths > 0 && CtcssText(tenths, text);
    field->SetValue(known ? text : PlaceholderOf(CTCSS_TYPE), row);
}

// The CTCSS words of a text's tone; the row of no tone for a text that names none.
const K6570_CTCSS_ROW& CtcssRowOfCoding(const char* text) {
    const int row = CtcssRowOfText(text);
    // A negative index stands for a text that names no tone. The table has to hold a row for 0
    // tenths, because the index found for it is used without a further test.
    return ctcssTable[row >= 0 ? row : CtcssRowOfTenths(0)];
}

}  // namespace

// The encoders share this one selection, so a row left out here is missing from all items alike.
// Rows numbered 1, 3 and 3, all with receive frequencies, give slots 0 and 2, and the third row is
// dropped. Nine entries are enough because each accepted row takes a slot of its own.
int CodedChannels(CODED_CHANNEL rows[SLOTS]) {
    bool taken[SLOTS] = {};
    int count = 0;
    const int inUse = std::min(chan->RowsInUse(), SLOTS);
    for (int row = 0; row < inUse; ++row) {
        const std::int32_t number = chan_chanNum->GetStoredValue(row);
        // The range test has to come before the number is turned into an index into taken.
        if (number < 1 || number > SLOTS) continue;
        const int slot = static_cast<int>(number) - 1;
        // A second row of one number would OR a second record into the first.
        if (taken[slot] || ReceiveCount(row) == 0) continue;
        // Marked only after both tests, so a row without a receive frequency does not block its
        // number for a later row.
        taken[slot] = true;
        rows[count++] = {row, slot};
    }
    return count;
}

// ---- Encoders -----------------------------------------------------------------------------------
std::int16_t EncodeChanRxFreq(FI_ITEM*, RADIO_ITEM* item, int) {
    CODED_CHANNEL channels[SLOTS];
    const int count = CodedChannels(channels);
    for (int i = 0; i < count; ++i) {
        const CODED_CHANNEL& c = channels[i];
        OrCount(item, c.slot, CodedReceiveFrequency(c.row), ReceiveCount(c.row));
        // The type belongs to the frequency record, not to the item with the word, so it is
        // written even when the text is a bare placeholder.
        item->OrData(c.slot * RECORD, TypeBits(chan_rxSubAudCoding->GetValue(c.row)));
    }
    return EndAtValueSize(item);
}

// With power Off or no frequency the count stays 0, and DecodeChanTxFreq then gives the row a
// transmit frequency of 0. The row itself survives, since only the receive count marks a slot as
// free.
std::int16_t EncodeChanTxFreq(FI_ITEM*, RADIO_ITEM* item, int) {
    CODED_CHANNEL channels[SLOTS];
    const int count = CodedChannels(channels);
    for (int i = 0; i < count; ++i) {
        const CODED_CHANNEL& c = channels[i];
        const std::int32_t frequency = chan_txFreq->GetStoredValue(c.row);
        // A channel that does not transmit keeps no transmit frequency.
        if (chan_txPower->GetValue(c.row) != POWER_OFF && frequency > 0) {
            const auto steps = static_cast<std::uint32_t>(frequency / RasterOf(frequency));
            OrCount(item, c.slot, frequency, steps & COUNT_MASK);
        }
        item->OrData(c.slot * RECORD, TypeBits(chan_txSubAudCoding->GetValue(c.row)));
    }
    return EndAtValueSize(item);
}

std::int16_t EncodeChanTxPower(FI_ITEM*, RADIO_ITEM* item, int) {
    CODED_CHANNEL channels[SLOTS];
    const int count = CodedChannels(channels);
    for (int i = 0; i < count; ++i) {
        const std::int32_t power = chan_txPower->GetValue(channels[i].row);
        // Off has no branch of its own: it is the state in which neither bit is set.
        if (power == POWER_LOW) item->OrData(channels[i].slot * RECORD, TX_LOW_BIT);
        if (power == POWER_HIGH) item->OrData(channels[i].slot * RECORD, TX_HIGH_BIT);
    }
    return EndAtValueSize(item);
}

std::int16_t EncodeChanTxSubAudCoding(FI_ITEM*, RADIO_ITEM* item, int) {
    CODED_CHANNEL channels[SLOTS];
    const int count = CodedChannels(channels);
    const bool inverted = txDcsPolarity->GetValue(0) == INVERTED;
    for (int i = 0; i < count; ++i) {
        const char* text = chan_txSubAudCoding->GetValue(channels[i].row);
        std::uint8_t byte = 0;
        std::uint32_t word = 0;
        if (TypeOfText(text) == CTCSS_TYPE)
            byte = static_cast<std::uint8_t>(CtcssRowOfCoding(text).dividers[1]);
        // EncodeChanTxSubAudWord writes the word's bits on either side of these. Both encoders
        // have to use the same polarity, or the parts would not join into one word again.
        if (TypeOfText(text) == DCS_TYPE && DcsWordOfText(text, inverted, word))
            byte = static_cast<std::uint8_t>(word >> 7);
        // No other encoder here writes this item, and it has one byte per channel, so the index is
        // the bare slot and the byte is replaced instead of ORed. A channel without coding gets 0.
        item->SetData(channels[i].slot, byte);
    }
    return EndAtValueSize(item);
}

std::int16_t EncodeChanTxSubAudWord(FI_ITEM*, RADIO_ITEM* item, int) {
    CODED_CHANNEL channels[SLOTS];
    const int count = CodedChannels(channels);
    const bool inverted = txDcsPolarity->GetValue(0) == INVERTED;
    for (int i = 0; i < count; ++i) {
        const char* text = chan_txSubAudCoding->GetValue(channels[i].row);
        const int at = channels[i].slot * RECORD;
        std::uint32_t word = 0;
        if (TypeOfText(text) == CTCSS_TYPE) {
            const K6570_CTCSS_ROW& tone = CtcssRowOfCoding(text);
            // The first divider word has nine bits and the third twelve, and byte 1 holds what
            // does not fit in bytes 0 and 2. With 0x123 and 0xABC, byte 0 is 0x23, byte 1 is 0x01
            // | (0x0A << 1) = 0x15, and byte 2 is 0xBC.
            item->OrData(at, static_cast<std::uint8_t>(tone.dividers[0]));
            item->OrData(at + 1,
                         static_cast<std::uint8_t>(((tone.dividers[0] >> 8) & 0x01) |
                                                   (((tone.dividers[2] >> 8) & 0x0F) << 1)));
            item->OrData(at + 2, static_cast<std::uint8_t>(tone.dividers[2]));
        } else if (TypeOfText(text) == DCS_TYPE && DcsWordOfText(text, inverted, word)) {
            // Byte 0 has room for bits 0 to 6 only, since bit 7 is the inverted flag. Byte 1 stays
            // 0 for DCS.
            item->OrData(at, static_cast<std::uint8_t>((word & 0x7F) | (inverted ? FLAG_BIT : 0)));
            item->OrData(at + 2, static_cast<std::uint8_t>(word >> 15));
        }
    }
    return EndAtValueSize(item);
}

std::int16_t EncodeChanRxSubAudCoding(FI_ITEM*, RADIO_ITEM* item, int) {
    CODED_CHANNEL channels[SLOTS];
    const int count = CodedChannels(channels);
    const bool inverted = rxDcsPolarity->GetValue(0) == INVERTED;
    for (int i = 0; i < count; ++i) {
        const char* text = chan_rxSubAudCoding->GetValue(channels[i].row);
        const int at = channels[i].slot * RECORD;
        std::uint32_t word = 0;
        if (TypeOfText(text) == CTCSS_TYPE) {
            const std::uint16_t decoderWord = CtcssRowOfCoding(text).decoderWord;
            item->OrData(at, static_cast<std::uint8_t>(decoderWord));
            item->OrData(at + 1, static_cast<std::uint8_t>(decoderWord >> 8));
            // DecodeChanRxSubAudCoding finds the tone from the decoder word alone and does not
            // read this bit back.
            if (TenthsOfText(text) < LOW_TONES_BELOW) item->OrData(at + 2, FLAG_BIT);
        } else if (TypeOfText(text) == DCS_TYPE && DcsWordOfText(text, inverted, word)) {
            item->OrData(at, static_cast<std::uint8_t>(word));
            item->OrData(at + 1, static_cast<std::uint8_t>(word >> 8));
            // The word's top byte holds just seven bits, 16 to 22, which leaves bit 7 free for the
            // flag.
            item->OrData(at + 2, static_cast<std::uint8_t>(((word >> 16) & 0x7F) |
                                                           (inverted ? FLAG_BIT : 0)));
        }
    }
    return EndAtValueSize(item);
}

std::int16_t EncodeChanTxCodeNum(FI_ITEM*, RADIO_ITEM* item, int) {
    if (radioGeneration == GENERATION_2) {
        CODED_CHANNEL channels[SLOTS];
        const int count = CodedChannels(channels);
        for (int i = 0; i < count; ++i) {
            // The byte is shared with EncodeChanRepeaterNum: code 2 becomes 8 in the high nibble,
            // repeater 3 becomes 5 in the low one, and together they make 0x85. Codes 0 to 9 fit,
            // since 9 + 6 already fills the nibble.
            const std::int32_t code = chan_txCodeNum->GetStoredValue(channels[i].row);
            item->OrData(CODE_NUMBER_BYTE + channels[i].slot,
                         static_cast<std::uint8_t>((code + CODE_NUMBER_OFFSET) << 4));
        }
    }
    return EndAtValueSize(item);
}

std::int16_t EncodeChanRepeaterNum(FI_ITEM*, RADIO_ITEM* item, int) {
    if (radioGeneration == GENERATION_2) {
        CODED_CHANNEL channels[SLOTS];
        const int count = CodedChannels(channels);
        for (int i = 0; i < count; ++i) {
            const char repeater = chan_repeaterNum->GetValue(channels[i].row)[0];
            // Only a repeater the rules allow; anything else is no repeater, as it reads back.
            if (repeater >= '1' && repeater <= '4')
                item->OrData(CODE_NUMBER_BYTE + channels[i].slot,
                             static_cast<std::uint8_t>(repeater - '0' + REPEATER_OFFSET));
        }
    }
    return EndAtValueSize(item);
}

std::int16_t EncodeChanSquelchSet(FI_ITEM*, RADIO_ITEM* item, int) {
    CODED_CHANNEL channels[SLOTS];
    const int count = CodedChannels(channels);
    for (int i = 0; i < count; ++i)
        if (chan_squelchSet->GetValue(channels[i].row) == 1)
            item->OrData(channels[i].slot * RECORD, CITY_BIT);
    return EndAtValueSize(item);
}

// Start is written twice, here into the transmit record and by EncodeChanScan into the receive
// record, while Yes sets only the latter. Both encoders are needed for Start to read back as
// Start.
std::int16_t EncodeChanScanStart(FI_ITEM*, RADIO_ITEM* item, int) {
    if (radioGeneration == GENERATION_2) {
        CODED_CHANNEL channels[SLOTS];
        const int count = CodedChannels(channels);
        for (int i = 0; i < count; ++i)
            if (chan_scan->GetValue(channels[i].row) == SCAN_START)
                item->OrData(channels[i].slot * RECORD, SCAN_BIT);
    }
    return EndAtValueSize(item);
}

std::int16_t EncodeChanScan(FI_ITEM*, RADIO_ITEM* item, int) {
    if (radioGeneration == GENERATION_2) {
        CODED_CHANNEL channels[SLOTS];
        const int count = CodedChannels(channels);
        for (int i = 0; i < count; ++i)
            if (chan_scan->GetValue(channels[i].row) != SCAN_NO)
                item->OrData(channels[i].slot * RECORD, SCAN_BIT);
    }
    return EndAtValueSize(item);
}

// ---- Decoders -----------------------------------------------------------------------------------
void DecodeChanRxFreq(RADIO_ITEM* item, FI_ITEM*, int) {
    // Nothing of an earlier read may carry over: neither slots nor an inverted polarity.
    ClearChannelSlots();
    txDcsPolarity->SetValue(NORMAL, 0);
    rxDcsPolarity->SetValue(NORMAL, 0);
    // Used slots 0 and 2 become rows 0 and 1 with channel numbers 1 and 3, so gaps between channel
    // numbers leave no empty rows.
    int rows = 0;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const std::uint32_t count = CountOf(*item, slot);
        if (count == 0) continue;
        CHANNEL_SLOT& state = channelSlots[slot];
        state.used = true;
        state.row = rows;
        state.receiveType = TypeOfRecord(*item, slot);
        const std::int32_t frequency =
            BandIfOffset() + static_cast<std::int32_t>(count) * RasterOfRecord(*item, slot);
        chan_rxFreq->SetStoredValue(frequency, rows);
        chan_chanNum->SetStoredValue(slot + 1, rows);
        // Only the type is known so far. DecodeChanRxSubAudCoding replaces the letter when it
        // finds a tone or code, and a row without coding keeps the empty text.
        chan_rxSubAudCoding->SetValue(PlaceholderOf(state.receiveType), rows);
        ++rows;
    }
    chan->SetRowsInUse(rows);
    DecodeDone(item);
}

void DecodeChanTxFreq(RADIO_ITEM* item, FI_ITEM*, int) {
    for (int slot = 0; slot < SLOTS; ++slot) {
        CHANNEL_SLOT& state = channelSlots[slot];
        // A free slot has no row. Its state still says row 0, so going on would overwrite the
        // first channel.
        if (!state.used) continue;
        const std::uint32_t count = CountOf(*item, slot);
        chan_txFreq->SetStoredValue(static_cast<std::int32_t>(count) * RasterOfRecord(*item, slot),
                                    state.row);
        state.transmitType = TypeOfRecord(*item, slot);
        chan_txSubAudCoding->SetValue(PlaceholderOf(state.transmitType), state.row);
    }
    DecodeDone(item);
}

void DecodeChanTxPower(RADIO_ITEM* item, FI_ITEM*, int) {
    for (int slot = 0; slot < SLOTS; ++slot) {
        const CHANNEL_SLOT& state = channelSlots[slot];
        if (!state.used) continue;
        const int byte = ItemByte(*item, slot * RECORD);
        // The mask drops the raster bit: 0xA1 shifted by 5 is 5, and 5 & 3 gives 1, Low. A byte of
        // 0x40 gives 2, High.
        chan_txPower->SetValue(static_cast<std::int16_t>(byte != 0 ? (byte >> 5) & 3 : POWER_OFF),
                               state.row);
    }
    DecodeDone(item);
}

void DecodeChanTxSubAudCoding(RADIO_ITEM* item, FI_ITEM*, int) {
    for (int slot = 0; slot < SLOTS; ++slot)
        if (channelSlots[slot].used)
            channelSlots[slot].transmitCodingByte =
                static_cast<std::uint8_t>(ItemByte(*item, slot));
    DecodeDone(item);
}

// Needs the type from DecodeChanTxFreq and the byte from DecodeChanTxSubAudCoding, so it has to
// run after both. A slot with neither type keeps the text it has.
void DecodeChanTxSubAudWord(RADIO_ITEM* item, FI_ITEM*, int) {
    for (int slot = 0; slot < SLOTS; ++slot) {
        const CHANNEL_SLOT& state = channelSlots[slot];
        if (!state.used) continue;
        const int at = slot * RECORD;
        const int byte0 = ItemByte(*item, at);
        const int byte1 = ItemByte(*item, at + 1);
        const int byte2 = ItemByte(*item, at + 2);
        if (state.transmitType == CTCSS_TYPE) {
            // Undoes the packing of EncodeChanTxSubAudWord: bytes 0x23, 0x15 and 0xBC give back
            // 0x123 and 0xABC.
            const int first = byte0 | ((byte1 & 0x01) << 8);
            const int third = byte2 | (((byte1 >> 1) & 0x0F) << 8);
            SetCtcssText(chan_txSubAudCoding, state.row,
                         CtcssCodeOfDividers(first, state.transmitCodingByte, third));
        } else if (state.transmitType == DCS_TYPE) {
            const bool inverted = (byte0 & FLAG_BIT) != 0;
            // The polarity is one setting for all channels: a single flagged word sets it, and no
            // later unflagged word resets it. Each word is still complemented by its own flag.
            if (inverted) txDcsPolarity->SetValue(INVERTED, 0);
            const std::uint32_t word = static_cast<std::uint32_t>(byte0 & 0x7F) |
                                       (static_cast<std::uint32_t>(state.transmitCodingByte) << 7) |
                                       (static_cast<std::uint32_t>(byte2) << 15);
            SetDcsText(chan_txSubAudCoding, state.row, word, inverted);
        }
    }
    DecodeDone(item);
}

// The receive word lies whole in one item, so unlike on the transmit side only the type has to be
// known from an earlier decoder.
void DecodeChanRxSubAudCoding(RADIO_ITEM* item, FI_ITEM*, int) {
    for (int slot = 0; slot < SLOTS; ++slot) {
        const CHANNEL_SLOT& state = channelSlots[slot];
        if (!state.used) continue;
        const int at = slot * RECORD;
        const int byte0 = ItemByte(*item, at);
        const int byte1 = ItemByte(*item, at + 1);
        const int byte2 = ItemByte(*item, at + 2);
        if (state.receiveType == CTCSS_TYPE) {
            SetCtcssText(chan_rxSubAudCoding, state.row,
                         CtcssTenthsOfFourthWord(byte0 | (byte1 << 8)));
        } else if (state.receiveType == DCS_TYPE) {
            const bool inverted = (byte2 & FLAG_BIT) != 0;
            if (inverted) rxDcsPolarity->SetValue(INVERTED, 0);
            const std::uint32_t word = static_cast<std::uint32_t>(byte0) |
                                       (static_cast<std::uint32_t>(byte1) << 8) |
                                       (static_cast<std::uint32_t>(byte2 & 0x7F) << 16);
            SetDcsText(chan_rxSubAudCoding, state.row, word, inverted);
        }
    }
    DecodeDone(item);
}

void DecodeChanTxCodeNum(RADIO_ITEM* item, FI_ITEM*, int) {
    if (radioGeneration == GENERATION_2) {
        for (int slot = 0; slot < SLOTS; ++slot) {
            const CHANNEL_SLOT& state = channelSlots[slot];
            if (!state.used) continue;
            const int nibble = ItemByte(*item, CODE_NUMBER_BYTE + slot) >> 4;
            // Below the offset no code number was written: the field's default stands in.
            const int code = nibble >= CODE_NUMBER_OFFSET ? nibble - CODE_NUMBER_OFFSET : 1;
            chan_txCodeNum->SetStoredValue(code, state.row);
        }
    }
    DecodeDone(item);
}

void DecodeChanRepeaterNum(RADIO_ITEM* item, FI_ITEM*, int) {
    if (radioGeneration == GENERATION_2) {
        for (int slot = 0; slot < SLOTS; ++slot) {
            const CHANNEL_SLOT& state = channelSlots[slot];
            if (!state.used) continue;
            // A nibble of 5 gives repeater 3, while an unwritten 0 gives -2 and so 'N'. Nibbles
            // outside 3 to 6 all end as 'N'.
            const int nibble = ItemByte(*item, CODE_NUMBER_BYTE + slot) & 0x0F;
            const int repeater = nibble - REPEATER_OFFSET;
            const char text[2] = {
                repeater >= 1 && repeater <= 4 ? static_cast<char>('0' + repeater) : 'N', '\0'};
            chan_repeaterNum->SetValue(text, state.row);
        }
    }
    DecodeDone(item);
}

void DecodeChanSquelchSet(RADIO_ITEM* item, FI_ITEM*, int) {
    for (int slot = 0; slot < SLOTS; ++slot) {
        const CHANNEL_SLOT& state = channelSlots[slot];
        if (!state.used) continue;
        const int city = (ItemByte(*item, slot * RECORD) & CITY_BIT) != 0 ? 1 : 0;
        chan_squelchSet->SetValue(static_cast<std::int16_t>(city), state.row);
    }
    // Done here because DecodeChanTxCodeNum writes nothing for generation 1.
    if (radioGeneration == GENERATION_1) {
        // Generation 1 radios hold neither; these are their fixed values, in every row as the
        // generation switch gives them, so that no code number 0 is left for a generation-2 radio
        // this configuration may be programmed into.
        for (int row = 0; row < K6570_CHANNEL_ROWS; ++row) chan_txCodeNum->SetStoredValue(1, row);
        scanHoldTime->SetStoredValue(5, 0);
    }
    DecodeDone(item);
}

void DecodeChanScanStart(RADIO_ITEM* item, FI_ITEM*, int) {
    // Has to run before DecodeChanScan. The flag is stored for free slots as well, which
    // DecodeChanScan skips.
    if (radioGeneration == GENERATION_2)
        for (int slot = 0; slot < SLOTS; ++slot)
            channelSlots[slot].scanStart = (ItemByte(*item, slot * RECORD) & SCAN_BIT) != 0;
    DecodeDone(item);
}

void DecodeChanScan(RADIO_ITEM* item, FI_ITEM*, int) {
    if (radioGeneration == GENERATION_2) {
        for (int slot = 0; slot < SLOTS; ++slot) {
            const CHANNEL_SLOT& state = channelSlots[slot];
            if (!state.used) continue;
            std::int16_t scan = SCAN_NO;
            // The receive record decides first: without its bit the scan is No, even if the
            // transmit record has the Start bit set.
            if ((ItemByte(*item, slot * RECORD) & SCAN_BIT) != 0)
                scan = state.scanStart ? SCAN_START : SCAN_YES;
            chan_scan->SetValue(scan, state.row);
        }
    }
    // The last channel decoder: a later pass without item 4 must find every slot free.
    ClearChannelSlots();
    DecodeDone(item);
}
