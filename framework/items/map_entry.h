// Map entries: each binds one field item (or one column of a row array) to its place in a radio
// item, as a bit field in fixed-size values (MAP_BITS and its kinds), as a text in one of the
// string codings (MAP_STRING), or through the tool's own decode and encode callbacks. The item
// map makes every entry once at start-up; the map list owns them.
#pragma once

#include <cstdint>

#include "platform/kit/kit_element.h"

class FI_ITEM;
class FI_ROW_ARRAY;
class RADIO_ITEM;

// Flags of an entry.
inline constexpr std::uint8_t MAP_DECODE_ONLY = 1;     // never encoded (written nowhere)
inline constexpr std::uint8_t MAP_ENCODE_ONLY = 2;     // never decoded (a check byte, a count)
inline constexpr std::uint8_t MAP_READ_ONLY = 4;       // the radio's: not encoded, not loaded
inline constexpr std::uint8_t MAP_SIZE_FROM_ITEM = 8;  // rows: byte sizeByte of item sizeItem

// Tool codecs. They work at the item's cursor (the entry's first byte, or the row's), with the
// item's bytesPerValue set to the entry's, and leave the cursor after their bytes: a decoder so
// that the next row follows, an encoder so that the item's size becomes the cursor.
using MAP_DECODE_CALLBACK = void (*)(RADIO_ITEM* item, FI_ITEM* field, int row);
using MAP_ENCODE_CALLBACK = std::int16_t (*)(FI_ITEM* field, RADIO_ITEM* item, int row);

class MAP_ENTRY : public KIT_ELEMENT {
  public:
    MAP_ENTRY(int itemNumber, int bytesPerValue, FI_ITEM* field, int flags,
              MAP_DECODE_CALLBACK decodeCallback, MAP_ENCODE_CALLBACK encodeCallback,
              FI_ROW_ARRAY* rowArray, int sizeItem, int sizeByte);

    // Writes the values of one row (row 0 for a single field) at the item's cursor.
    virtual void Encode(RADIO_ITEM& item, FI_ITEM& field, int row) = 0;
    // Reads the values of one row at the item's cursor; count is the number of values the
    // item holds for the entry (a single field shows that many).
    virtual void Decode(RADIO_ITEM& item, FI_ITEM& field, int count, int row) = 0;

    bool Has(std::uint8_t flag) const { return (flags & flag) != 0; }
    bool IsColumn() const { return rowArray != nullptr; }

    FI_ITEM* field;
    FI_ROW_ARRAY* rowArray;
    std::uint8_t flags;
    std::uint8_t sizeItem;
    std::uint8_t sizeByte;
    std::uint8_t itemNumber;
    std::uint16_t bytesPerValue;
    MAP_DECODE_CALLBACK decodeCallback;
    MAP_ENCODE_CALLBACK encodeCallback;

  protected:
    // Runs the encode callback with the item's bytesPerValue set: true when there is one.
    bool EncodeByCallback(RADIO_ITEM& item, FI_ITEM& field, int row);
    // The count becomes the shown count of a single field (capped at its cells per row).
    void ShowCount(FI_ITEM& field, int count) const;
};

// A bit field of every value: each cell's value takes bytesPerValue bytes, most significant
// first, bits numbered from bit 0 of the last byte; the field is bits bitOffset .. bitOffset +
// bitWidth - 1. Written: (value >> shift) masked to valueWidth bits (all 32 from 16 on). Read
// back: the field's bits, masked, << shift.
class MAP_BITS : public MAP_ENTRY {
  public:
    MAP_BITS(int itemNumber, int bytesPerValue, int bitOffset, int bitWidth, FI_ITEM* field,
             int shift, int valueWidth, int flags, MAP_DECODE_CALLBACK decodeCallback,
             MAP_ENCODE_CALLBACK encodeCallback, FI_ROW_ARRAY* rowArray, int sizeItem,
             int sizeByte);

    void Encode(RADIO_ITEM& item, FI_ITEM& field, int row) override;
    void Decode(RADIO_ITEM& item, FI_ITEM& field, int count, int row) override;
    // The value a cell encodes: the kind's accessor.
    virtual std::int32_t GetFieldValue(FI_ITEM& field, int cell) = 0;

    std::uint8_t bitOffset;
    std::uint8_t bitWidth;
    std::uint8_t shift;
    std::uint8_t valueWidth;

  protected:
    // Stores decoded bits into a cell: the kind's setter.
    virtual void StoreFieldValue(FI_ITEM& field, int cell, std::uint32_t bits) = 0;
    // The value mask: valueWidth bits, all 32 from 16 on.
    std::uint32_t ValueMask() const;

  private:
    void EncodeValue(RADIO_ITEM& item, std::uint32_t value) const;
    std::uint32_t DecodeValue(const RADIO_ITEM& item) const;
};

// FI_INTEGER::GetScaledValue; decoding replaces only the entry's own bits of the stored value,
// so that entries with different shifts assemble one value.
class MAP_INTEGER final : public MAP_BITS {
  public:
    using MAP_BITS::MAP_BITS;
    std::int32_t GetFieldValue(FI_ITEM& field, int cell) override;

  protected:
    void StoreFieldValue(FI_ITEM& field, int cell, std::uint32_t bits) override;
};

// FI_ENUM::GetValue, the stored value of the cell's entry; decoding selects the first entry
// that stores the low 16 bits.
class MAP_ENUM final : public MAP_BITS {
  public:
    using MAP_BITS::MAP_BITS;
    std::int32_t GetFieldValue(FI_ITEM& field, int cell) override;

  protected:
    void StoreFieldValue(FI_ITEM& field, int cell, std::uint32_t bits) override;
};

// The same for an FI_BUTT.
class MAP_BUTT final : public MAP_BITS {
  public:
    using MAP_BITS::MAP_BITS;
    std::int32_t GetFieldValue(FI_ITEM& field, int cell) override;

  protected:
    void StoreFieldValue(FI_ITEM& field, int cell, std::uint32_t bits) override;
};
