// Menu items that open pages and carry the access level they need: the access-level pass greys
// those above the chosen level, unless EnablePage switched the item itself (locked). The menu
// that holds an item owns it.
#pragma once

#include <cstdint>

#include "platform/kit/kit_menu.h"

class ACCESS_ITEM : public KIT_POPUP_ITEM {
  public:
    // Posts `value` when chosen; the text is the tool's constant, shown uncopied.
    ACCESS_ITEM(const char* text, int value, std::int16_t requiredLevel);

    // Not selectable (greyed) below the required level, else selectable. Answers the required
    // level.
    std::int16_t EnableByAccessLevel(std::int16_t level);

    // 1 once EnablePage has set the item.
    std::int16_t locked = 0;
    std::int16_t requiredLevel;
};

// The access-level pass of a main window once the level is chosen: every ACCESS_ITEM of the
// menu that is not locked gets EnableByAccessLevel; locked items and other entries keep their
// state, since the rules that locked them know better than the level.
void EnableMenuByAccessLevel(KIT_MENU_BAR_ITEM* menu, std::int16_t level);
