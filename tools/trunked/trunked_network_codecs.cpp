/*
 * Translates the network fields to and from the bytes of the radio's items. Encoders fill the item
 * from its first byte, the hunt count excepted, and set the cursor to the end of the content.
 * Decoders start at the cursor and leave it behind what they read, so each must move it even when
 * it stores nothing. Values that do not divide evenly are cut when encoded and corrected when
 * decoded. The row lists end at a zero record, at the end of the item or when the array is full.
 */
#include "tools/trunked/trunked_network_codecs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_channel_blocks.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_radio_page.h"

namespace {

constexpr std::int16_t PRE_EMPHASIS_VERSION = 6;
constexpr std::uint8_t ITEM_50_CONTENT = 0x67;
constexpr std::uint8_t ITEM_97_CONTENT = 4;
constexpr std::uint8_t ITEM_99_CONTENT = 2;
constexpr std::int16_t ENABLED = 1;

constexpr int HUNT_RECORD = 2;
constexpr int TIMESHARED = 0x80;
constexpr int NON_APPLICABLE_RECORD = 4;
constexpr std::int32_t LARGEST_WORD = 0xFFFF;

std::uint8_t Byte(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// A 16-bit number ORed in at bytes 0 and 1; figures beyond 16 bits are held at the largest
// rather than wrapped into a small one.
void OrWord(RADIO_ITEM* item, int at, std::int64_t value) {
    // 70000 is written as FFFF; plain masking would have left 1170. Negative figures become 0. The
    // bits are added to what the bytes hold, so both bytes must be zero beforehand.
    value = std::clamp<std::int64_t>(value, 0, LARGEST_WORD);
    item->OrData(at, Byte(value >> 8));
    item->OrData(at + 1, Byte(value));
}

int Word(const RADIO_ITEM& item, int at) {
    return ItemByte(item, at) * 256 + ItemByte(item, at + 1);
}

void EndAt(RADIO_ITEM* item, int cursor) {
    // The cursor is a 16-bit field, so the position is held within its range before the cast.
    item->cursor = static_cast<std::uint16_t>(std::clamp(cursor, 0, 0xFFFF));
}

// The rows in use of an array, no more than its records in the item and than the array holds.
int RowsToEncode(const FI_ROW_ARRAY* array, const RADIO_ITEM& item, int recordSize) {
    const int rows = array != nullptr ? array->RowsInUse() : 0;
    // The division drops an incomplete record: 9 bytes hold two records of 4. A missing array
    // gives no rows.
    return std::min(rows, ItemValueSize(item) / recordSize);
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// The text as a base-16 number: leading blanks skipped, up to the first other character.
std::int64_t HexNumber(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    std::int64_t number = 0;
    // "1A3" runs through 1, 26 and 419. The -1 of HexDigit ends the loop at the terminator as well
    // as at a foreign character.
    for (int digit = HexDigit(*text); digit >= 0; digit = HexDigit(*++text))
        number = (number * 16 + digit) & 0xFFFFFFFF;
    return number;
}

}  // namespace

// ---- Network - Identity -------------------------------------------------------------------------

std::int16_t EncodeSyncSeq(FI_ITEM*, RADIO_ITEM* item, int) {
    // The mask has to come before OrWord: "12345" keeps its low 16 bits, 2345, where the clamp
    // would turn it into FFFF.
    OrWord(item, 0, HexNumber(syncSeq->GetValue(0)) & LARGEST_WORD);
    EndAt(item, 2);
    return 0;
}

void DecodeSyncSeq(RADIO_ITEM* item, FI_ITEM*, int) {
    char text[8];
    // No leading zeros are written, so "00A5" comes back as "A5" and an empty text as "0"; the
    // number is the same. Four digits and the terminator fit the buffer.
    std::snprintf(text, sizeof text, "%X", Word(*item, item->cursor));
    syncSeq->SetValue(text, 0);
    EndAt(item, item->cursor + 2);
}

std::int16_t EncodePreEmphasis(FI_ITEM*, RADIO_ITEM* item, int) {
    // Ending at 0 with no byte written leaves the item without content for the older database
    // versions.
    if (databaseVersion < PRE_EMPHASIS_VERSION) {
        EndAt(item, 0);
        return 0;
    }
    item->SetData(0, Byte(preEmphasis->GetValue(0)));
    EndAt(item, 1);
    return 0;
}

void DecodePreEmphasis(RADIO_ITEM* item, FI_ITEM*, int) {
    // Below version 6 the field keeps its value, yet the cursor still moves on.
    if (databaseVersion >= PRE_EMPHASIS_VERSION)
        preEmphasis->SetValue(static_cast<std::int16_t>(ItemByte(*item, item->cursor)), 0);
    EndAt(item, item->cursor + 1);
}

// ---- Network - Parameters -----------------------------------------------------------------------

std::int16_t EncodeItem50(FI_ITEM*, RADIO_ITEM* item, int) {
    item->SetData(0, ITEM_50_CONTENT);
    // The item ends after two bytes although only the first is given content here.
    EndAt(item, 2);
    return 0;
}

std::int16_t EncodeItem97(FI_ITEM*, RADIO_ITEM* item, int) {
    item->SetData(0, ITEM_97_CONTENT);
    EndAt(item, 1);
    return 0;
}

std::int16_t EncodeItem99(FI_ITEM*, RADIO_ITEM* item, int) {
    item->SetData(0, ITEM_99_CONTENT);
    EndAt(item, 1);
    return 0;
}

std::int16_t EncodeTh(FI_ITEM*, RADIO_ITEM* item, int) {
    const std::int64_t value = CellValue(th, 0);
    // The division cuts: 12 gives 160 exactly, 10 gives 133. The 64-bit value keeps the product
    // from overflowing before OrWord clamps it.
    if (value != 0) OrWord(item, 0, value * 40 / 3);
    EndAt(item, ItemValueSize(*item));
    return 0;
}

// Rounded up, so that what EncodeTh wrote reads back as the value it came from.
void DecodeTh(RADIO_ITEM* item, FI_ITEM*, int) {
    const std::int32_t stored = Word(*item, item->cursor);
    // 133 gives 438 / 40 = 10; without the 39 it would read back as 9. The exact 160 still gives
    // 12.
    th->SetStoredValue(stored == 0 ? 0 : (3 * stored + 39) / 40, 0);
    EndAt(item, item->cursor + 2);
}

// ---- Network - Hunt Parameters ------------------------------------------------------------------

std::int16_t EncodeRevalHunt(FI_ITEM*, RADIO_ITEM* item, int) {
    // A disabled hunt writes nothing, and the 0 that stays is what DecodeRevalHunt takes as
    // disabled. 120 seconds become 1125 periods, 10 seconds become 93.
    if (revalHunt->GetValue(0) != 0)
        OrWord(item, 0, static_cast<std::int64_t>(CellValue(revalSmplIntvlSec, 0)) * 1200 / 128);
    EndAt(item, ItemValueSize(*item));
    return 0;
}

void DecodeRevalHunt(RADIO_ITEM* item, FI_ITEM*, int) {
    const std::int64_t periods = Word(*item, item->cursor);
    // The added period makes up for the cut in EncodeRevalHunt: 93 gives 94 * 128 / 1200 = 10,
    // where 93 alone would give 9.
    revalSmplIntvlSec->SetStoredValue(
        periods == 0 ? 0 : static_cast<std::int32_t>((periods + 1) * 128 / 1200), 0);
    revalHunt->SetValue(periods == 0 ? 0 : ENABLED, 0);
    EndAt(item, item->cursor + 2);
}

std::int16_t EncodeVoteNowAdvice(FI_ITEM*, RADIO_ITEM* item, int) {
    if (actOnVoteNow->GetValue(0) == ENABLED) item->OrData(0, 1);
    // The mask keeps four bits of advice, 0 to 15, clear of bit 0. Advice 5 with the flag set
    // gives 10 + 1 = 11, which decodes to 5 and 1.
    item->OrData(0, Byte((static_cast<std::int64_t>(CellValue(voteNowAdvice, 0)) * 2) & 0x1E));
    EndAt(item, 1);
    return 0;
}

void DecodeVoteNowAdvice(RADIO_ITEM* item, FI_ITEM*, int) {
    const int byte = ItemByte(*item, item->cursor);
    actOnVoteNow->SetValue(static_cast<std::int16_t>(byte & 1), 0);
    voteNowAdvice->SetStoredValue(byte >> 1, 0);
    EndAt(item, item->cursor + 1);
}

std::int16_t EncodeNormHuntChanChan(FI_ITEM*, RADIO_ITEM* item, int) {
    const int rows = RowsToEncode(normHuntChan, *item, HUNT_RECORD);
    for (int row = 0; row < rows; ++row) {
        const std::int32_t channel = CellValue(normHuntChan_chan, row);
        const std::int32_t timeshared = normHuntChan_cont->GetValue(row);
        // Channel 300 with the flag set becomes 81 2C in hexadecimal. Seven bits remain for the
        // high part, so the flag never mixes with the channel.
        item->OrData(HUNT_RECORD * row, Byte(((channel >> 8) & 0x7F) | ((timeshared << 7) & 0x80)));
        item->OrData(HUNT_RECORD * row + 1, Byte(channel));
    }
    EndAt(item, ItemValueSize(*item));
    return 0;
}

void DecodeNormHuntChanChan(RADIO_ITEM* item, FI_ITEM*, int) {
    int at = item->cursor;
    int rows = 0;
    while (at < item->GetSize() && rows < normHuntChan->MaximumRows()) {
        const int first = ItemByte(*item, at);
        const int second = ItemByte(*item, at + 1);
        at += HUNT_RECORD;
        // The test follows the cursor step, so the closing zero record counts as read.
        if (first == 0 && second == 0) break;
        normHuntChan_cont->SetValue((first & TIMESHARED) != 0 ? 1 : 0, rows);
        normHuntChan_chan->SetStoredValue((first & 0x7F) * 256 + second, rows);
        ++rows;
    }
    // Rows left over from a longer list drop out of use here.
    normHuntChan->SetRowsInUse(rows);
    EndAt(item, at);
}

std::int16_t EncodeNormHuntChanChanCount(FI_ITEM*, RADIO_ITEM* item, int) {
    const int rows = normHuntChan != nullptr ? normHuntChan->RowsInUse() : 0;
    // The count goes in at the cursor and is taken from the array itself.
    item->OrData(item->cursor, Byte(rows));
    EndAt(item, ItemValueSize(*item));
    return 0;
}

std::int16_t EncodeNonApplChanNumFrom(FI_ITEM*, RADIO_ITEM* item, int) {
    const int rows = RowsToEncode(nonApplChanNum, *item, NON_APPLICABLE_RECORD);
    for (int row = 0; row < rows; ++row) {
        // A range of 300 to 310 becomes 01 2C 01 36.
        OrWord(item, NON_APPLICABLE_RECORD * row, CellValue(nonApplChanNum_from, row));
        OrWord(item, NON_APPLICABLE_RECORD * row + 2, CellValue(nonApplChanNum_to, row));
    }
    EndAt(item, ItemValueSize(*item));
    return 0;
}

void DecodeNonApplChanNumFrom(RADIO_ITEM* item, FI_ITEM*, int) {
    int at = item->cursor;
    int rows = 0;
    while (at < item->GetSize() && rows < nonApplChanNum->MaximumRows()) {
        const int from = Word(*item, at);
        const int to = Word(*item, at + 2);
        at += NON_APPLICABLE_RECORD;
        // One zero end is enough to close this list, whereas a hunt record must be zero in both
        // bytes.
        if (from == 0 || to == 0) break;
        nonApplChanNum_from->SetStoredValue(from, rows);
        nonApplChanNum_to->SetStoredValue(to, rows);
        ++rows;
    }
    nonApplChanNum->SetRowsInUse(rows);
    EndAt(item, at);
}
