/*
 * Checks that the trunked profile holds its own values and hooks, and that the framework's general
 * calls reach those hooks once SetToolProfile has installed it.
 */
#include "tools/trunked/trunked_profile.h"

#include <gtest/gtest.h>

#include "tests/tools/trunked/trunked_fields_fixture.h"
#include "tools/trunked/trunked_identity.h"

namespace {

using TrunkedProfile = TrunkedFieldsTest;

TEST(TrunkedProfileValues, HoldTheKprog60tSizeTextsAndHooks) {
    EXPECT_EQ(trunkedProfile.maxItemSize, 3000);
    EXPECT_EQ(trunkedProfile.identityText, nullptr) << "the model's, from GetModelIdText";
    EXPECT_STREQ(trunkedProfile.versionText, "0209");
    EXPECT_EQ(trunkedProfile.checkProductVersion, &CheckTrunkedProductVersion);
    EXPECT_EQ(trunkedProfile.getModelIdText, &GetModelIdText);
    EXPECT_EQ(trunkedProfile.databaseCount, &TrunkedDatabaseCount);
    EXPECT_EQ(trunkedProfile.encodeForSave, &EncodeTrunkedSave);
}

TEST_F(TrunkedProfile, TheFrameworkAsksTheTrunkedTool) {
    // SetToolProfile hands back the profile it replaces, which the last line reinstates. The
    // checks between are EXPECT, not ASSERT, so a failed one still gets to that line and later
    // tests don't run under this profile.
    const TOOL_PROFILE* previous = SetToolProfile(&trunkedProfile);
    EXPECT_EQ(CheckProductVersion("K6560sII", 8, "0208", 4), 1);
    EXPECT_EQ(currentRadioModel, MODEL_K6560);
    EXPECT_EQ(databaseVersion, 8);
    EXPECT_EQ(CheckProductVersion("K6580", 5, "0104", 4), 0);
    EXPECT_EQ(DatabaseCount("K6595sII", 8, "0209", 4), 4);
    EXPECT_EQ(DatabaseCount("", 0, "", 0), 4);
    SetToolProfile(previous);
}

}  // namespace
