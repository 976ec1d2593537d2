/*
 * Tests the K6580 product and version check by three routes: called directly from a table, through
 * the framework once the profile is registered, and while data files are read. All three share the
 * global databaseVersion, which the check writes even when it refuses, so the tests that run it
 * put 104 back at the end. Those that register the profile also put the previous one back.
 */
#include "tools/k6580/k6580_profile.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/files/data_file.h"
#include "framework/items/radio_item.h"

namespace {

struct CHECK_CASE {
    const char* product;
    const char* version;
    int answer;
    int databaseVersion;
};

// The product must begin with K6580 in capitals: K6580X passes, K658 and k6580 do not. The version
// is the number its leading digits make, so 0104xy gives 104.
const CHECK_CASE CHECK_CASES[] = {
    {"K6580", "0104", 1, 104},    {"K6580", "0103", 1, 103}, {"K6580", "0102", 1, 102},
    {"K6580", "0101", 1, 101},    {"K6580", "0002", 1, 2},   {"K6580", "0105", 0, 105},
    {"K6580", "0100", 0, 100},    {"K6580", "01", 0, 1},     {"K6580", "", 0, 0},
    {"K6580X", "0104xy", 1, 104}, {"K6570", "0101", 0, 101}, {"K6590sII", "0209", 0, 209},
    {"K658", "0104", 0, 104},     {"k6580", "0104", 0, 104},
};

TEST(K6580Profile, ChecksProductAndVersionAndAlwaysSetsTheDatabaseVersion) {
    for (const CHECK_CASE& c : CHECK_CASES) {
        SCOPED_TRACE(testing::Message() << '"' << c.product << "\" \"" << c.version << '"');
        // No row expects -7, so a check that left the version unset would fail here.
        databaseVersion = -7;
        // The zeros stand where the framework test below passes the text lengths 5 and 4; the
        // answers must be right without them.
        EXPECT_EQ(CheckK6580ProductVersion(c.product, 0, c.version, 0), c.answer);
        EXPECT_EQ(databaseVersion, c.databaseVersion);
    }
    databaseVersion = 104;
}

TEST(K6580Profile, HoldsTheKprog80SizeAndTexts) {
    EXPECT_EQ(k6580Profile.maxItemSize, 4096);
    EXPECT_STREQ(k6580Profile.identityText, "K6580");
    EXPECT_STREQ(k6580Profile.versionText, "0104");
    EXPECT_EQ(k6580Profile.checkProductVersion, &CheckK6580ProductVersion);
    EXPECT_EQ(k6580Profile.getModelIdText, nullptr);
}

TEST(K6580Profile, TheFrameworkCheckAsksTheRegisteredTool) {
    const TOOL_PROFILE* previous = SetToolProfile(&k6580Profile);
    EXPECT_EQ(CheckProductVersion("K6580", 5, "0104", 4), 1);
    EXPECT_EQ(CheckProductVersion("K6570", 5, "0104", 4), 0);
    SetToolProfile(previous);
    databaseVersion = 104;
}

struct FILE_CASE {
    const char* fixture;
    int result;
    int databaseVersion;
};

// Files of another product or version are refused, and the version is read all the same.
const FILE_CASE FILE_CASES[] = {
    {"good.dat", 0, 104},
    {"other_version.dat", -1, 105},
    {"other_product.dat", -1, 101},
};

TEST(K6580Profile, ADataFileIsCheckedByTheKprog80Rules) {
    const TOOL_PROFILE* previous = SetToolProfile(&k6580Profile);
    for (const FILE_CASE& c : FILE_CASES) {
        SCOPED_TRACE(c.fixture);
        databaseVersion = -7;
        // A new list and file for each case, so that nothing read from one fixture reaches the
        // next.
        ITEM_LIST items;
        DATA_FILE file;
        EXPECT_EQ(file.ReadItems(items, std::string(KPROG_FIXTURES) + "/data_file/" + c.fixture),
                  c.result);
        EXPECT_EQ(databaseVersion, c.databaseVersion);
    }
    SetToolProfile(previous);
    databaseVersion = 104;
}

}  // namespace
