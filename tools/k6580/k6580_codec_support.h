// What the K6580 codecs share: reading item bytes without trusting the item's size, telling the
// user once when an item from a file or a radio is shorter than its layout, and ending an entry
// at its value size. Plain helpers over radio items; the one piece of state is the set of items
// already reported in the decoding under way.
#pragma once

#include <cstdint>
#include <string>

#include "framework/items/radio_item.h"

class FI_STRING;

// The byte at index, or 0 past either end, without a message: a damaged item must not bring a
// message box for every byte a decoder looks for.
inline int ItemByte(const RADIO_ITEM& item, int index) {
    return index >= 0 && index < item.GetSize() ? item.GetBuffer()[index] : 0;
}

// True when the item holds its first `end` bytes. A shorter item is reported once per decoding
// ("WARNING! Item %d is shorter than expected: only the data it holds has been read."), however
// many of its decoders find it short; each decoder then takes only what the item holds.
bool ItemHolds(const RADIO_ITEM& item, int end);

// The start of a decoding: no item has been reported short in it yet. The product and version
// check of every file or radio and the first decoder of the item map call it.
void ForgetShortItems();

// The cursor at the entry's value size: where every codec of a fixed place ends, so that the item
// ends as long as its layout.
inline void EndAtValueSize(RADIO_ITEM* item) {
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
}

// A decoded text into a cell, cut to the field's length: a damaged item must not make a text the
// field cannot hold (which SetValue would refuse with a message, keeping a stale text).
void StoreDecodedText(FI_STRING* field, const std::string& text, int cell);
