#include "tools/k6580/k6580_selcall_setup.h"

#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_field_table.h"

namespace {

constexpr int STATUS_COUNT_BYTE = 5;

}  // namespace

std::int16_t EncodeMaxStatusDigit(FI_ITEM*, RADIO_ITEM* item, int) {
    item->OrData(STATUS_COUNT_BYTE, static_cast<std::uint8_t>(statDisp->RowsInUse()));
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}
