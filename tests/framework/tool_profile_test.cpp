#include "framework/tool_profile.h"

#include <gtest/gtest.h>

namespace {

TEST(ToolProfile, GivesTheRegisteredProfileAndPutsThePreviousBack) {
    const TOOL_PROFILE kprog80{4096};
    const TOOL_PROFILE kprog70{3000};
    const TOOL_PROFILE* before = SetToolProfile(&kprog80);
    EXPECT_EQ(GetToolProfile().maxItemSize, 4096);
    EXPECT_EQ(SetToolProfile(&kprog70), &kprog80);
    EXPECT_EQ(GetToolProfile().maxItemSize, 3000);
    EXPECT_EQ(SetToolProfile(before), &kprog70);
}

TEST(ToolProfileDeathTest, AbortsWhenNoneIsRegistered) {
    EXPECT_DEATH(
        {
            SetToolProfile(nullptr);
            GetToolProfile();
        },
        "tool profile not registered");
}

}  // namespace
