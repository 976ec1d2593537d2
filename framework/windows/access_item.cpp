#include "framework/windows/access_item.h"

ACCESS_ITEM::ACCESS_ITEM(const char* text, int value, std::int16_t requiredLevel)
    : KIT_POPUP_ITEM(text, MI_NO_FLAGS, BT_SEND_VALUE, OF_SHARED_TEXT, nullptr, value),
      requiredLevel(requiredLevel) {}

std::int16_t ACCESS_ITEM::EnableByAccessLevel(std::int16_t level) {
    if (level < requiredLevel) {
        objectFlags |= OF_NON_SELECTABLE;
    } else {
        objectFlags &= ~OF_NON_SELECTABLE;
    }
    return requiredLevel;
}
