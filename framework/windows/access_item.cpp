/*
 * Greys or opens the unlocked page entries of a menu by comparing the level each one requires with
 * the chosen one; a level equal to the requirement opens the entry.
 */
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

void EnableMenuByAccessLevel(KIT_MENU_BAR_ITEM* menu, std::int16_t level) {
    if (menu == nullptr || menu->Menu() == nullptr) return;
    for (KIT_WINDOW_OBJECT* entry = menu->Menu()->First(); entry != nullptr;
         entry = entry->NextObject()) {
        // The cast gives null for other entries, so they are passed over with their flags
        // untouched.
        auto* item = dynamic_cast<ACCESS_ITEM*>(entry);
        if (item != nullptr && item->locked == 0) item->EnableByAccessLevel(level);
    }
}
