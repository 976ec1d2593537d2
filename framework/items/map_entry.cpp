/*
 * Moves field values into and out of bit fields in a radio item. Encode and Decode walk the shown
 * cells of one row, and the item's cursor advances by bytesPerValue for each, so it must stand at
 * the row's first byte beforehand. The derived kinds supply only the access to the field, while a
 * callback, where set, replaces the whole walk.
 */
#include "framework/items/map_entry.h"

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/items/radio_item.h"

namespace {

// Keeps the low eight bits, so constructor arguments stored through it must lie within 0 to 255;
// 300 would become 44.
std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

// Shifts of 32 or more leave nothing (a plain shift would be undefined there).
std::uint32_t ShiftDown(std::uint32_t value, int shift) {
    return shift >= 32 ? 0 : value >> shift;
}
std::uint32_t ShiftUp(std::uint32_t value, int shift) {
    return shift >= 32 ? 0 : value << shift;
}

}  // namespace

MAP_ENTRY::MAP_ENTRY(int itemNumber, int bytesPerValue, FI_ITEM* field, int flags,
                     MAP_DECODE_CALLBACK decodeCallback, MAP_ENCODE_CALLBACK encodeCallback,
                     FI_ROW_ARRAY* rowArray, int sizeItem, int sizeByte)
    : field(field),
      rowArray(rowArray),
      flags(Byte(flags)),
      sizeItem(Byte(sizeItem)),
      sizeByte(Byte(sizeByte)),
      itemNumber(Byte(itemNumber)),
      bytesPerValue(static_cast<std::uint16_t>(bytesPerValue)),
      decodeCallback(decodeCallback),
      encodeCallback(encodeCallback) {}

bool MAP_ENTRY::EncodeByCallback(RADIO_ITEM& item, FI_ITEM& field, int row) {
    if (encodeCallback == nullptr) return false;
    item.bytesPerValue = bytesPerValue;
    encodeCallback(&field, &item, row);
    return true;
}

void MAP_ENTRY::ShowCount(FI_ITEM& field, int count) const {
    // A column is left alone because its field holds many rows, while the count is set for row 0
    // only.
    if (!IsColumn()) field.SetShownCount(count, 0);
}

MAP_BITS::MAP_BITS(int itemNumber, int bytesPerValue, int bitOffset, int bitWidth, FI_ITEM* field,
                   int shift, int valueWidth, int flags, MAP_DECODE_CALLBACK decodeCallback,
                   MAP_ENCODE_CALLBACK encodeCallback, FI_ROW_ARRAY* rowArray, int sizeItem,
                   int sizeByte)
    : MAP_ENTRY(itemNumber, bytesPerValue, field, flags, decodeCallback, encodeCallback, rowArray,
                sizeItem, sizeByte),
      bitOffset(Byte(bitOffset)),
      bitWidth(Byte(bitWidth)),
      shift(Byte(shift)),
      valueWidth(Byte(valueWidth)) {}

std::uint32_t MAP_BITS::ValueMask() const {
    // A width of 4 gives 0xF. Widths from 16 on take the other branch, which also keeps the shift
    // below 32.
    return valueWidth >= 16 ? 0xFFFFFFFFu : (1u << valueWidth) - 1;
}

// Bit b of the value is bit b % 8 of byte bytesPerValue - 1 - b / 8 after the cursor; only the
// field's bits are touched, so entries sharing bytes keep each other's bits.
void MAP_BITS::EncodeValue(RADIO_ITEM& item, std::uint32_t value) const {
    for (int i = 0; i < bitWidth && i < 32; ++i) {
        // Zero bits are passed over, not written, so the item's bits must be clear before
        // encoding.
        if (((value >> i) & 1u) == 0) continue;
        const int bit = bitOffset + i;
        // With two bytes per value, bit 9 falls in byte 2 - 1 - 1 = 0, at bit 1 of that byte.
        const int byte = bytesPerValue - 1 - bit / 8;
        // Later bits lie in the same or an even lower byte, so none of them can fit either.
        if (byte < 0) break;
        item.OrData(item.cursor + byte, Byte(1 << (bit % 8)));
    }
}

// Only the bytes that hold the field's bits are read: a value cut off by the end of a damaged
// item reports those alone, not every byte of a value that may be thousands of bytes long.
std::uint32_t MAP_BITS::DecodeValue(const RADIO_ITEM& item) const {
    std::uint32_t value = 0;
    // No byte number is negative once past the check below, so the first bit always causes a read;
    // after that each byte is fetched once for all its bits.
    int lastByte = -1;
    int data = 0;
    for (int i = 0; i < bitWidth && i < 32; ++i) {
        const int bit = bitOffset + i;
        const int byte = bytesPerValue - 1 - bit / 8;
        if (byte < 0) break;
        if (byte != lastByte) {
            data = item.GetData(item.cursor + byte);
            lastByte = byte;
        }
        if ((data >> (bit % 8)) & 1) value |= 1u << i;
    }
    return value;
}

void MAP_BITS::Encode(RADIO_ITEM& item, FI_ITEM& field, int row) {
    if (EncodeByCallback(item, field, row)) return;
    const int shown = field.GetShownCount(row);
    for (int i = 0; i < shown; ++i) {
        // The cells of a row lie side by side: with four cells per row, value 1 of row 2 is cell
        // 9.
        const int cell = i + field.cellsPerRow * row;
        const auto value = static_cast<std::uint32_t>(GetFieldValue(field, cell));
        // Shift first, then mask: 0x1234 with shift 8 and width 8 gives 0x12. The value is
        // unsigned by now, so a negative one brings in zeros from the top.
        EncodeValue(item, ShiftDown(value, shift) & ValueMask());
        item.cursor = static_cast<std::uint16_t>(item.cursor + bytesPerValue);
    }
}

void MAP_BITS::Decode(RADIO_ITEM& item, FI_ITEM& field, int count, int row) {
    // Has to come before GetShownCount, since for a single field it sets the number of cells the
    // loop below fills.
    ShowCount(field, count);
    if (decodeCallback != nullptr) {
        decodeCallback(&item, &field, row);
        return;
    }
    const int shown = field.GetShownCount(row);
    for (int i = 0; i < shown; ++i) {
        const int cell = i + field.cellsPerRow * row;
        // Reverses the order used in Encode: mask first, then shift, so 0x12 with shift 8 returns
        // as 0x1200.
        StoreFieldValue(field, cell, ShiftUp(DecodeValue(item) & ValueMask(), shift));
        item.cursor = static_cast<std::uint16_t>(item.cursor + bytesPerValue);
    }
}

std::int32_t MAP_INTEGER::GetFieldValue(FI_ITEM& field, int cell) {
    // The cast below is unchecked, so the kind must be tested first; a field of another kind
    // encodes as 0.
    if (!field.HasFlags(FI_KIND_INTEGER)) return 0;
    return static_cast<FI_INTEGER&>(field).GetScaledValue(cell);
}

void MAP_INTEGER::StoreFieldValue(FI_ITEM& field, int cell, std::uint32_t bits) {
    if (!field.HasFlags(FI_KIND_INTEGER)) return;
    auto& integer = static_cast<FI_INTEGER&>(field);
    // The mask covers this entry's bits in the stored value: with 0x0034 stored, shift 8 and width
    // 8, it is 0xFF00, and bits 0x1200 give 0x1234.
    const std::uint32_t mask = ShiftUp(ValueMask(), shift);
    const auto stored = static_cast<std::uint32_t>(integer.GetStoredValue(cell));
    integer.SetStoredValue(static_cast<std::int32_t>((stored & ~mask) | bits), cell);
}

std::int32_t MAP_ENUM::GetFieldValue(FI_ITEM& field, int cell) {
    if (!field.HasFlags(FI_KIND_ENUM)) return 0;
    return static_cast<FI_ENUM&>(field).GetValue(cell);
}

void MAP_ENUM::StoreFieldValue(FI_ITEM& field, int cell, std::uint32_t bits) {
    if (!field.HasFlags(FI_KIND_ENUM)) return;
    // Passes on the whole 16-bit value without merging, so one entry must carry all of its bits;
    // 0xFFFF becomes -1.
    static_cast<FI_ENUM&>(field).SetValue(static_cast<std::int16_t>(bits & 0xFFFF), cell);
}

std::int32_t MAP_BUTT::GetFieldValue(FI_ITEM& field, int cell) {
    if (!field.HasFlags(FI_KIND_BUTT)) return 0;
    return static_cast<FI_BUTT&>(field).GetValue(cell);
}

void MAP_BUTT::StoreFieldValue(FI_ITEM& field, int cell, std::uint32_t bits) {
    if (!field.HasFlags(FI_KIND_BUTT)) return;
    // As for MAP_ENUM, the low 16 bits replace the value and are taken as signed.
    static_cast<FI_BUTT&>(field).SetValue(static_cast<std::int16_t>(bits & 0xFFFF), cell);
}
