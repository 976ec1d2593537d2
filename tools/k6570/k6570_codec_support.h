// What the K6570 codecs share: reading item bytes without trusting the item's size, ending an
// entry at a size, and storing decoded texts no longer than their fields. Plain helpers over radio
// items and field items.
#pragma once

#include <cstdint>
#include <string>

#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"
#include "tools/k6570/k6570_generation.h"

// The byte at index, or 0 past either end: a short or damaged item decodes as zeros instead of a
// message box for every byte it lacks.
inline int ItemByte(const RADIO_ITEM& item, int index) {
    return index >= 0 && index < item.GetSize() ? item.GetBuffer()[index] : 0;
}

// Ends the entry: the item is this long after it (0 leaves the item out).
inline std::int16_t EndAt(RADIO_ITEM* item, int size) {
    item->cursor = static_cast<std::uint16_t>(size);
    return 0;
}

// Ends the entry at its own value size, the size of its item's layout.
inline std::int16_t EndAtValueSize(RADIO_ITEM* item) {
    return EndAt(item, ItemValueSize(*item));
}

// Decoders leave the cursor at the item's end, so that nothing after them reads the entry's bytes
// as another row's.
inline void DecodeDone(RADIO_ITEM* item) {
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

// Item 8, the SELCALL options: 6 bytes with the flags in byte 3 in generation 1 (bytes 0-2 hold
// its A.N.I. sequence), 3 bytes with the flags in byte 0 in generation 2.
inline int SelcallOptionsSize() {
    return radioGeneration == GENERATION_1 ? 6 : 3;
}
inline int SelcallFlagsByte() {
    return radioGeneration == GENERATION_1 ? 3 : 0;
}

// Stores a decoded text cut to what the field holds: whatever an item says, a read never builds
// a text longer than its field (which would be refused with a message box).
inline void StoreText(FI_STRING* field, const std::string& text, int cell = 0) {
    const auto most = static_cast<std::size_t>(field->MaxLength());
    field->SetValue(text.substr(0, most).c_str(), cell);
}
