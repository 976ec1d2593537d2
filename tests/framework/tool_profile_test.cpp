/*
 * Checks how the one registered tool profile is set and read, and how the version text and the
 * database count are taken from it. SetToolProfile hands back the previous pointer, and the tests
 * that register local profiles use it to restore the registration, which would otherwise point to
 * objects that are gone.
 */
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

int FourDatabases(const char* radioType, int radioTypeLength, const char*, int) {
    return radioTypeLength == 5 && radioType[0] == 'T' ? 4 : 0;
}

TEST(ToolProfile, TheDatabaseCountAsksTheToolAndIsNoneWithoutAHook) {
    TOOL_PROFILE trunked{3000};
    trunked.databaseCount = FourDatabases;
    const TOOL_PROFILE plain{4096};
    const TOOL_PROFILE* before = SetToolProfile(&trunked);
    EXPECT_EQ(DatabaseCount("T2000", 5, "0201", 4), 4);
    SetToolProfile(&plain);
    // Without a hook the answer is -1, which differs from the 0 a hook may give for a radio type
    // it does not know.
    EXPECT_EQ(DatabaseCount("T2000", 5, "0201", 4), -1);
    SetToolProfile(before);
}

const char* generationVersion = "0201";
const char* GenerationVersion() {
    return generationVersion;
}

TEST(ToolProfile, TheVersionTextIsTheHooksAnswerAtTheTimeOrTheConstant) {
    TOOL_PROFILE following{3000, "K6570", "0999"};
    following.getVersionText = GenerationVersion;
    const TOOL_PROFILE fixed{4096, "K6580", "0104"};
    const TOOL_PROFILE* before = SetToolProfile(&following);
    EXPECT_STREQ(ToolVersionText(), "0201");
    // Changed while the same profile stays registered, to show that the hook is asked on each call
    // and not once.
    generationVersion = "0101";
    EXPECT_STREQ(ToolVersionText(), "0101");
    generationVersion = nullptr;
    EXPECT_EQ(ToolVersionText(), nullptr) << "the hook's answer, even none";
    SetToolProfile(&fixed);
    EXPECT_STREQ(ToolVersionText(), "0104");
    SetToolProfile(before);
    generationVersion = "0201";
}

TEST(ToolProfileDeathTest, AbortsWhenNoneIsRegistered) {
    // The statement runs in a child process, so the null registration does not reach the other
    // tests.
    EXPECT_DEATH(
        {
            SetToolProfile(nullptr);
            GetToolProfile();
        },
        "tool profile not registered");
}

}  // namespace
