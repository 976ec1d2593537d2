#include "tools/k6580/k6580_radio_page.h"

#include <cstring>

#include "framework/fields/fi_cells.h"
#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"

namespace {

// The pages a new configuration starts without; the counts and the SELCALL and DTMF choices
// open them again.
constexpr const char* OPTIONAL_PAGES[] = {
    "Scan Groups",   "Alpha Symbols",    "DTMF",           "SELCALL Identity",
    "SELCALL Setup", "SELCALL Features", "Status Display",
};

// Item 1 places.
constexpr int CHANNELS_BYTE = 0;
constexpr int GROUPS_BYTE = 1;
constexpr int SYMBOLS_BYTE = 2;
constexpr int SYMBOL_LENGTH_BYTE = 3;
// An alpha symbol record is 12 bytes and its sequence.
constexpr int SYMBOL_RECORD_BASE = 12;

std::uint8_t LowByte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

int SymbolRecordsLength() {
    int length = 0;
    for (int row = 0; row < sym->RowsInUse(); ++row)
        length += static_cast<int>(std::strlen(sym_sigSeq->GetValue(row))) + SYMBOL_RECORD_BASE;
    return length;
}

}  // namespace

std::int32_t DefaultNumChan1() {
    ClearIdRegistry();
    // The rule's item is not used, and at the first default numChan1 is not made yet.
    for (const char* page : OPTIONAL_PAGES) EnablePage(nullptr, 0, page);
    return 1;
}

std::int16_t EncodeChannelCount(FI_ITEM*, RADIO_ITEM* item, int) {
    item->OrData(CHANNELS_BYTE, LowByte(chan1->RowsInUse() + chan2->RowsInUse()));
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

std::int16_t EncodeGroupCount(FI_ITEM*, RADIO_ITEM* item, int) {
    item->OrData(GROUPS_BYTE, LowByte(grp->RowsInUse()));
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

std::int16_t EncodeSymbolCount(FI_ITEM*, RADIO_ITEM* item, int) {
    const int length = SymbolRecordsLength();
    item->OrData(SYMBOLS_BYTE, LowByte(sym->RowsInUse()));
    item->OrData(SYMBOL_LENGTH_BYTE, LowByte(length >> 8));
    item->OrData(SYMBOL_LENGTH_BYTE + 1, LowByte(length));
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}
