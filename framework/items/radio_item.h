// Radio items: the numbered byte records in which the radio, the link and the data file know a
// configuration, and the item list that holds those of the configuration being moved. The map
// list owns the item list; the list owns its items.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/kit/kit_element.h"

// Item numbers are 0 to 255 (0 is the identity record); an item holds at most this many bytes.
constexpr int RADIO_ITEM_MAX_SIZE = 0xFFFF;

class RADIO_ITEM : public KIT_ELEMENT {
  public:
    // A zeroed buffer of size bytes (at most RADIO_ITEM_MAX_SIZE); all coding state 0.
    RADIO_ITEM(int number, int size);

    int GetNumber() const { return number_; }
    int GetSize() const { return static_cast<int>(data_.size()); }
    std::uint8_t* GetBuffer() { return data_.data(); }
    const std::uint8_t* GetBuffer() const { return data_.data(); }

    // The byte at index as 0 .. 255; an index outside the item is reported and reads as 0.
    int GetData(int index) const;
    // Stores the byte and answers 1; an index outside the item is reported and answers 0.
    int SetData(int index, std::uint8_t byte);
    // ORs the byte in; an index outside the item is ignored without a message, so that codecs
    // may OR bit fields into a value without checking every place.
    void OrData(int index, std::uint8_t byte);
    // Enlarges to newSize keeping the bytes held and zeroing the new ones; never shrinks.
    void Grow(int newSize);
    // Sets the size the map list ends an entry with: growing as Grow, shrinking drops the bytes
    // past the new size (an encoder that leaves its cursor at 0 leaves the item out).
    void SetSize(int newSize);

    // Working state of the codecs; it means nothing between operations.
    std::uint16_t cursor = 0;         // the next byte to write or read
    std::uint16_t bytesPerValue = 0;  // of the map entry being coded
    std::uint8_t halfByte = 0;        // 1 when the last packed text ended in a high half
    std::uint16_t packedBytes = 0;    // bytes the packed digits hold so far

  private:
    std::int16_t number_;
    std::vector<std::uint8_t> data_;
};

// The bytes per value of the map entry being coded; a codec that owns fixed places ends by
// setting the cursor to it, so that the item ends as long as one value.
int ItemValueSize(const RADIO_ITEM& item);

// The items in the order of their first adding. An item number is in the list at most once.
class ITEM_LIST : public KIT_LIST {
  public:
    ITEM_LIST() = default;

    RADIO_ITEM* FindItem(int number) const;
    // The item of that number grown to size when it is in the list (its bytes kept), else a new
    // zeroed item of that size appended: every adder goes through here.
    RADIO_ITEM* AddItem(int number, int size);
    // Deletes every item.
    void DeleteAll() { Destroy(); }

    RADIO_ITEM* FirstItem() const { return static_cast<RADIO_ITEM*>(First()); }
    static RADIO_ITEM* NextItem(const RADIO_ITEM* item) {
        return static_cast<RADIO_ITEM*>(item->Next());
    }

    // Map entries with MAP_READ_ONLY, counted by MapFieldsToItems for the read-back after
    // programming.
    std::int16_t readOnlyCount = 0;
};
