/*
 * Checks how Edit entries are greyed by access level, first on a single item and then through a
 * pass over a whole menu. An item is selectable once the level reaches its required level, while
 * locked items and entries of other kinds keep their state.
 */
#include "framework/windows/access_item.h"

#include <gtest/gtest.h>

#include "framework/event_codes.h"

namespace {

TEST(AccessItem, GreysItselfBelowItsRequiredLevel) {
    ACCESS_ITEM groups("Scan Groups", CMD_OPEN_PAGE + 2, 4);
    EXPECT_EQ(groups.locked, 0);
    EXPECT_EQ(groups.value, CMD_OPEN_PAGE + 2);
    EXPECT_EQ(groups.buttonFlags & BT_SEND_VALUE, BT_SEND_VALUE);
    struct Case {
        std::int16_t level;
        int flags;
    };
    // The last level falls back to 0, to show that an item opened once is greyed again. The return
    // value is the required level, 4, in each case.
    for (const Case& c :
         {Case{2, OF_NON_SELECTABLE}, Case{4, 0}, Case{6, 0}, Case{0, OF_NON_SELECTABLE}}) {
        EXPECT_EQ(groups.EnableByAccessLevel(c.level), 4);
        EXPECT_EQ(groups.objectFlags & OF_NON_SELECTABLE, c.flags) << c.level;
    }
}

TEST(AccessItem, TheLevelPassLeavesLockedItemsAndOtherEntriesAlone) {
    KIT_MENU_BAR_ITEM edit("~Edit");
    auto* open = new ACCESS_ITEM("Unit - Identity", CMD_OPEN_PAGE + 1, 4);
    auto* switched = new ACCESS_ITEM("Network - Identity", CMD_OPEN_PAGE + 13, 0);
    // Starts out greyed, so a pass that wrongly treated it as an access item would open it.
    auto* plain = new KIT_POPUP_ITEM("&Other", MI_NO_FLAGS, BT_SEND_VALUE, OF_NON_SELECTABLE);
    edit + open + switched + plain;
    switched->locked = 1;  // as EnablePage leaves an item it has closed
    switched->objectFlags |= OF_NON_SELECTABLE;
    struct Case {
        std::int16_t level;
        bool openSelectable;
    };
    for (const Case& c : {Case{2, false}, Case{4, true}, Case{6, true}, Case{0, false}}) {
        EnableMenuByAccessLevel(&edit, c.level);
        EXPECT_EQ(open->IsSelectable(), c.openSelectable) << c.level;
        EXPECT_FALSE(switched->IsSelectable()) << "locked, at " << c.level;
        EXPECT_FALSE(plain->IsSelectable()) << c.level;
    }
}

}  // namespace
