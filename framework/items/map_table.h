// Item maps as data: each tool lists its map entries, in the order of encoding and decoding, as
// constexpr rows (kind, item, bytes per value, bits or string arguments, field, flags, codecs)
// and BuildMapEntries appends one entry per row to the map list, which owns them.
#pragma once

#include <cstdint>
#include <span>

#include "framework/items/map_list.h"

enum MAP_ROW_KIND : std::uint8_t { ENTRY_INTEGER, ENTRY_ENUM, ENTRY_BUTT, ENTRY_STRING };

// A codec named in its row; its function is null until its rule family is built (see the
// stand-ins below).
struct MAP_ROW_DECODE {
    const char* name = nullptr;
    MAP_DECODE_CALLBACK function = nullptr;
};

struct MAP_ROW_ENCODE {
    const char* name = nullptr;
    MAP_ENCODE_CALLBACK function = nullptr;
};

struct MAP_ROW {
    MAP_ROW_KIND kind = ENTRY_INTEGER;
    std::uint8_t item = 0;
    std::uint16_t bytesPerValue = 0;
    // MAP_INTEGER, MAP_ENUM, MAP_BUTT: the field's bits in one value, counted from bit 0 of the
    // value's last byte; the value's bits are shifted down by `shift` and masked to `valueWidth`
    // bits (0: the bit width) before they are placed.
    std::uint8_t bitOffset = 0;
    std::uint8_t bitWidth = 0;
    std::uint8_t shift = 0;
    std::uint8_t valueWidth = 0;
    // MAP_STRING: the coding (0: the codecs write and read the bytes), its first byte and the
    // longest text.
    std::uint8_t coding = 0;
    std::uint8_t startByte = 0;
    std::uint8_t maxLength = 0;
    // The string ID of the bound field item.
    const char* field = nullptr;
    std::uint8_t flags = 0;
    MAP_ROW_DECODE decode;
    MAP_ROW_ENCODE encode;
    // The row array, size item and size byte of the entry's constructor (none, 0, 0 for most).
    FI_ROW_ARRAY** rowArray = nullptr;
    std::uint8_t sizeItem = 0;
    std::uint8_t sizeByte = 0;

    constexpr MAP_ROW Decoded(const char* name, MAP_DECODE_CALLBACK function = nullptr) const {
        MAP_ROW row = *this;
        row.decode = {name, function};
        return row;
    }
    constexpr MAP_ROW Encoded(const char* name, MAP_ENCODE_CALLBACK function = nullptr) const {
        MAP_ROW row = *this;
        row.encode = {name, function};
        return row;
    }
    constexpr MAP_ROW Shifted(std::uint8_t by, std::uint8_t width) const {
        MAP_ROW row = *this;
        row.shift = by;
        row.valueWidth = width;
        return row;
    }
    constexpr MAP_ROW Sized(FI_ROW_ARRAY** array, std::uint8_t item, std::uint8_t byte) const {
        MAP_ROW row = *this;
        row.rowArray = array;
        row.sizeItem = item;
        row.sizeByte = byte;
        return row;
    }
    constexpr int ValueWidth() const { return valueWidth != 0 ? valueWidth : bitWidth; }
    constexpr bool DecodeWaits() const {
        return decode.name != nullptr && decode.function == nullptr;
    }
    constexpr bool EncodeWaits() const {
        return encode.name != nullptr && encode.function == nullptr;
    }
};

// The tool's field lookup by string ID; the fields must have been built.
using FIELD_LOOKUP = FI_ITEM* (*)(const char* identifier);

// Appends one entry per row, in order, bound to the field the lookup finds for the row.
void BuildMapEntries(std::span<const MAP_ROW> table, FIELD_LOOKUP fieldOf, MAPLIST* map);

// Stand-ins for the codecs whose function is null, so that such an entry neither writes bits
// that are not its own nor loses what the other entries of its item wrote:
// - an encoder waiting on an item that another entry codes keeps the item one value long and
//   writes nothing (EncodeWaitingInItem); on an item no other entry codes it leaves the item out
//   (EncodeWaitingAlone), as a codec does for an item the radio does not have;
// - a decoder waiting where the entry encodes by its own bits decodes by those bits; elsewhere
//   it reads nothing and leaves the field at its default (DecodeWaiting).
std::int16_t EncodeWaitingInItem(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeWaitingAlone(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeWaiting(RADIO_ITEM* item, FI_ITEM* field, int row);
// The encoder and decoder BuildMapEntries hands an entry of a row (a stand-in where the row's
// function is null; null where the entry codes by its own bits).
MAP_ENCODE_CALLBACK EncoderOf(std::span<const MAP_ROW> table, const MAP_ROW& row);
MAP_DECODE_CALLBACK DecoderOf(const MAP_ROW& row);

// The makers the tables' rows are written with.
namespace map_rows {

constexpr MAP_ROW Bits(MAP_ROW_KIND kind, std::uint8_t item, std::uint16_t bytesPerValue,
                       std::uint8_t bitOffset, std::uint8_t bitWidth, const char* field,
                       std::uint8_t flags) {
    MAP_ROW row{};
    row.kind = kind;
    row.item = item;
    row.bytesPerValue = bytesPerValue;
    row.bitOffset = bitOffset;
    row.bitWidth = bitWidth;
    row.field = field;
    row.flags = flags;
    return row;
}

constexpr MAP_ROW Text(std::uint8_t item, std::uint16_t bytesPerValue, std::uint8_t coding,
                       std::uint8_t startByte, std::uint8_t maxLength, const char* field,
                       std::uint8_t flags) {
    MAP_ROW row{};
    row.kind = ENTRY_STRING;
    row.item = item;
    row.bytesPerValue = bytesPerValue;
    row.coding = coding;
    row.startByte = startByte;
    row.maxLength = maxLength;
    row.field = field;
    row.flags = flags;
    return row;
}

}  // namespace map_rows
