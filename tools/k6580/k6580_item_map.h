// The K6580 item map: the map entries that bind the field items to the numbered radio items, as
// data in the order of encoding and decoding. BuildItemMap appends them to the map list once at
// start-up, right after BuildFieldTable; the map list owns them until exit.
#pragma once

#include <cstdint>

#include "framework/items/map_list.h"

enum K6580_ENTRY_KIND : std::uint8_t { ENTRY_INTEGER, ENTRY_ENUM, ENTRY_BUTT, ENTRY_STRING };

// A codec named in its row; its function is null until its rule family is built (see
// CodecWaits).
struct K6580_DECODE {
    const char* name = nullptr;
    MAP_DECODE_CALLBACK function = nullptr;
};

struct K6580_ENCODE {
    const char* name = nullptr;
    MAP_ENCODE_CALLBACK function = nullptr;
};

struct K6580_MAP_ROW {
    K6580_ENTRY_KIND kind = ENTRY_INTEGER;
    std::uint8_t item = 0;
    std::uint16_t bytesPerValue = 0;
    // MAP_INTEGER, MAP_ENUM, MAP_BUTT: the field's bits in one value, counted from bit 0 of the
    // value's last byte. Shift 0 and value width = bit width in every entry.
    std::uint8_t bitOffset = 0;
    std::uint8_t bitWidth = 0;
    // MAP_STRING: coding 0 in every entry (the codecs write and read the bytes).
    std::uint8_t coding = 0;
    std::uint8_t startByte = 0;
    std::uint8_t maxLength = 0;
    // The string ID of the bound field item.
    const char* field = nullptr;
    std::uint8_t flags = 0;
    K6580_DECODE decode;
    K6580_ENCODE encode;

    constexpr K6580_MAP_ROW Decoded(const char* name,
                                    MAP_DECODE_CALLBACK function = nullptr) const {
        K6580_MAP_ROW row = *this;
        row.decode = {name, function};
        return row;
    }
    constexpr K6580_MAP_ROW Encoded(const char* name,
                                    MAP_ENCODE_CALLBACK function = nullptr) const {
        K6580_MAP_ROW row = *this;
        row.encode = {name, function};
        return row;
    }
    constexpr bool DecodeWaits() const {
        return decode.name != nullptr && decode.function == nullptr;
    }
    constexpr bool EncodeWaits() const {
        return encode.name != nullptr && encode.function == nullptr;
    }
};

inline constexpr int K6580_MAP_COUNT = 118;
extern const K6580_MAP_ROW k6580ItemMap[K6580_MAP_COUNT];

// Appends one entry per row, in order. The fields must have been built.
void BuildItemMap(MAPLIST* map);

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
// The encoder and decoder BuildItemMap hands an entry of a row (a stand-in where the row's
// function is null; null where the entry codes by its own bits).
MAP_ENCODE_CALLBACK EncoderOf(const K6580_MAP_ROW& row);
MAP_DECODE_CALLBACK DecoderOf(const K6580_MAP_ROW& row);
