/*
 * Turns the item's number into an end position and does nothing else: item 9 gets a fixed 32, item
 * 8 a size asked for at each call, other numbers 0.
 */
#include "tools/k6570/k6570_selcall_waiting.h"

#include "tools/k6570/k6570_codec_support.h"

namespace {

constexpr int SELCALL_OPTIONS_ITEM = 8;
constexpr int SELCALL_PARAMETERS_ITEM = 9;
constexpr int SELCALL_PARAMETERS_SIZE = 32;

}  // namespace

std::int16_t EncodeSelcallWaiting(FI_ITEM*, RADIO_ITEM* item, int) {
    switch (item->GetNumber()) {
        case SELCALL_OPTIONS_ITEM:
            return EndAt(item, SelcallOptionsSize());
        case SELCALL_PARAMETERS_ITEM:
            return EndAt(item, SELCALL_PARAMETERS_SIZE);
        default:
            return EndAt(item, 0);
    }
}
