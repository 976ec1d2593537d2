/*
 * Sizes pass through one clamp before they reach a record's byte buffer, and the list finds
 * records by a linear walk over their numbers, which lets adding reuse a record already there.
 */
#include "framework/items/radio_item.h"

#include <algorithm>

#include "framework/report_message.h"

namespace {

// Clamping comes before the cast, since a negative int would turn into a huge size_t: -1 gives 0,
// and 70000 gives 65535.
std::size_t BoundedSize(int size) {
    return static_cast<std::size_t>(std::clamp(size, 0, RADIO_ITEM_MAX_SIZE));
}

}  // namespace

RADIO_ITEM::RADIO_ITEM(int number, int size)
    : number_(static_cast<std::int16_t>(number)), data_(BoundedSize(size), 0) {}

int RADIO_ITEM::GetData(int index) const {
    if (index < 0 || index >= GetSize()) {
        ReportOkMessage("ERROR! GetData index %d out of bounds, index should be no greater than %d",
                        index, GetSize() - 1);
        // This 0 looks the same as a stored zero byte.
        return 0;
    }
    return data_[static_cast<std::size_t>(index)];
}

int RADIO_ITEM::SetData(int index, std::uint8_t byte) {
    if (index < 0 || index >= GetSize()) {
        ReportOkMessage("ERROR! SetData index %d out of bounds, index should be no greater than %d",
                        index, GetSize() - 1);
        return 0;
    }
    data_[static_cast<std::size_t>(index)] = byte;
    return 1;
}

void RADIO_ITEM::OrData(int index, std::uint8_t byte) {
    if (index < 0 || index >= GetSize()) return;
    data_[static_cast<std::size_t>(index)] |= byte;
}

void RADIO_ITEM::Grow(int newSize) {
    // Resizing may move the bytes, so a pointer taken earlier from GetBuffer must be fetched
    // again.
    if (newSize > GetSize()) data_.resize(BoundedSize(newSize), 0);
}

void RADIO_ITEM::SetSize(int newSize) {
    data_.resize(BoundedSize(newSize), 0);
}

int ItemValueSize(const RADIO_ITEM& item) {
    return item.bytesPerValue;
}

RADIO_ITEM* ITEM_LIST::FindItem(int number) const {
    for (RADIO_ITEM* item = FirstItem(); item != nullptr; item = NextItem(item)) {
        if (item->GetNumber() == number) return item;
    }
    return nullptr;
}

RADIO_ITEM* ITEM_LIST::AddItem(int number, int size) {
    RADIO_ITEM* item = FindItem(number);
    if (item != nullptr) {
        // The result can be longer than asked: size 10 on a 40-byte item leaves 40.
        item->Grow(size);
        return item;
    }
    item = new RADIO_ITEM(number, size);
    Add(item);
    return item;
}
