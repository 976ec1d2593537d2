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
    for (const Case& c :
         {Case{2, OF_NON_SELECTABLE}, Case{4, 0}, Case{6, 0}, Case{0, OF_NON_SELECTABLE}}) {
        EXPECT_EQ(groups.EnableByAccessLevel(c.level), 4);
        EXPECT_EQ(groups.objectFlags & OF_NON_SELECTABLE, c.flags) << c.level;
    }
}

}  // namespace
