// Text map entries: each shown cell's text in its own value slot of bytesPerValue bytes, from
// startByte of the slot, in one of the string codings; or a stream of packed digits (coding 4)
// that runs on across cells, rows and the entries of one item.
#pragma once

#include <cstdint>
#include <string>

#include "framework/items/map_entry.h"

inline constexpr std::uint8_t MAP_CODING_CALLBACKS = 0;  // the callbacks alone
inline constexpr std::uint8_t MAP_CODING_NUL_TEXT = 1;   // the text and a NUL
inline constexpr std::uint8_t MAP_CODING_BLANKED = 2;    // the text blank-padded to the field
inline constexpr std::uint8_t MAP_CODING_DIGITS = 3;     // digits as 0 .. 9, blank-padded
inline constexpr std::uint8_t MAP_CODING_PACKED = 4;     // two digits a byte, 0xF ends a text

class MAP_STRING final : public MAP_ENTRY {
  public:
    MAP_STRING(int itemNumber, int coding, int bytesPerValue, int startByte, int maxLength,
               FI_ITEM* field, int flags, MAP_DECODE_CALLBACK decodeCallback,
               MAP_ENCODE_CALLBACK encodeCallback, FI_ROW_ARRAY* rowArray, int sizeItem,
               int sizeByte);

    void Encode(RADIO_ITEM& item, FI_ITEM& field, int row) override;
    void Decode(RADIO_ITEM& item, FI_ITEM& field, int count, int row) override;

    std::uint8_t coding;
    std::uint8_t startByte;
    std::uint8_t maxLength;

  private:
    // Bytes a slot's text may take: from startByte to the slot's end, within limit.
    int SlotRoom(int limit) const;
    void EncodeSlot(RADIO_ITEM& item, const char* text, int fieldLength) const;
    // The cell's text from the slot at the cursor; false when the slot lies past the item.
    bool DecodeSlot(const RADIO_ITEM& item, int fieldLength, std::string& text) const;
    void EncodePacked(RADIO_ITEM& item, FI_ITEM& field, int row) const;
    int DecodePacked(RADIO_ITEM& item, FI_ITEM& field, int row) const;
};
