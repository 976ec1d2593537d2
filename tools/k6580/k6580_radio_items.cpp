#include "tools/k6580/k6580_radio_items.h"

#include <cstring>

#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_field_table.h"

namespace {

// ---- Item 1 ---------------------------------------------------------------------------------
constexpr int CHANNELS_BYTE = 0;
constexpr int GROUPS_BYTE = 1;
constexpr int SYMBOLS_BYTE = 2;
constexpr int SYMBOL_LENGTH_BYTE = 3;
// An alpha symbol record is 12 bytes and its sequence.
constexpr int SYMBOL_RECORD_BASE = 12;

std::uint8_t LowByte(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

void EndAtValueSize(RADIO_ITEM& item) {
    item.cursor = static_cast<std::uint16_t>(ItemValueSize(item));
}

int SymbolRecordsLength() {
    int length = 0;
    for (int row = 0; row < sym->RowsInUse(); ++row)
        length += static_cast<int>(std::strlen(sym_sigSeq->GetValue(row))) + SYMBOL_RECORD_BASE;
    return length;
}

}  // namespace

std::int16_t EncodeChannelCount(FI_ITEM*, RADIO_ITEM* item, int) {
    item->OrData(CHANNELS_BYTE, LowByte(chan1->RowsInUse() + chan2->RowsInUse()));
    EndAtValueSize(*item);
    return 0;
}

std::int16_t EncodeGroupCount(FI_ITEM*, RADIO_ITEM* item, int) {
    item->OrData(GROUPS_BYTE, LowByte(grp->RowsInUse()));
    EndAtValueSize(*item);
    return 0;
}

std::int16_t EncodeSymbolCount(FI_ITEM*, RADIO_ITEM* item, int) {
    const int length = SymbolRecordsLength();
    item->OrData(SYMBOLS_BYTE, LowByte(sym->RowsInUse()));
    item->OrData(SYMBOL_LENGTH_BYTE, LowByte(length >> 8));
    item->OrData(SYMBOL_LENGTH_BYTE + 1, LowByte(length));
    EndAtValueSize(*item);
    return 0;
}
