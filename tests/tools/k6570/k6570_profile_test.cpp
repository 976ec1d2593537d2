/*
 * Checks how the K6570 profile recognises a radio by its product and version texts, and how the
 * radio generation follows. An accepted identity sets radioGeneration and, for generation 1, the
 * fixed field values; a refused one leaves everything as it was. The same rule is then tested
 * through data files: a save writes the version of the current generation, and a load sets the
 * generation from it. The generation is shared state, so the tests set or reset it before they
 * rely on it.
 */
#include "tools/k6570/k6570_profile.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using K6570Profile = K6570ConfigTest;

// Lengths are held apart from the texts, so a case can cut a text short or carry a zero byte
// inside it.
struct IDENTITY_CASE {
    const char* product;
    int productLength;
    const char* version;
    int versionLength;
    int answer;
    int generation;  // of an accepted identity
};

// The first two version digits choose the generation, 02 or 01, and the next two must be 00 or 01.
// Four characters are needed and later ones are ignored, so "0201 and more" passes while "0201"
// with length 3 does not. The product must match in full, in length and in case. Literals with a
// zero byte are split because the digits after \0 would otherwise be read as part of the escape.
const IDENTITY_CASE IDENTITY_CASES[] = {
    {"K6570", 5, "0201", 4, 1, 2},
    {"K6570", 5, "0200", 4, 1, 2},
    {"K6570", 5, "0101", 4, 1, 1},
    {"K6570", 5, "0100", 4, 1, 1},
    {"K6570", 5, "0201 and more", 13, 1, 2},
    {"K6570", 5, "0202", 4, 0, 0},
    {"K6570", 5, "0301", 4, 0, 0},
    {"K6570", 5, "01A1", 4, 0, 0},
    {"K6570", 5, "0001", 4, 0, 0},
    {"K6570", 5, "1201", 4, 0, 0},
    {"K6570", 5, "0211", 4, 0, 0},
    {"K6570", 5, "020", 3, 0, 0},
    {"K6570", 5, "0201", 3, 0, 0},
    {"K6570", 5,
     "02\0"
     "1",
     4, 0, 0},
    {"K6570", 5, "", 0, 0, 0},
    {"K6580", 5, "0101", 4, 0, 0},
    {"K65", 3, "0201", 4, 0, 0},
    {"", 0, "0201", 4, 0, 0},
    {"K6570X", 6, "0201", 4, 0, 0},
    {"K6570", 4, "0201", 4, 0, 0},
    {"K65\0"
     "70",
     5, "0201", 4, 0, 0},
    {"k6570", 5, "0201", 4, 0, 0},
};

TEST_F(K6570Profile, AcceptsItsProductAndVersionsAndARefusalChangesNothing) {
    for (const IDENTITY_CASE& c : IDENTITY_CASES) {
        // Starting from both generations shows that a refusal keeps the current one: "0202" must
        // leave 1 at 1 and 2 at 2.
        for (int start : {1, 2}) {
            SCOPED_TRACE(testing::Message() << '"' << std::string(c.product, c.productLength)
                                            << "\" \"" << std::string(c.version, c.versionLength)
                                            << "\" from generation " << start);
            SwitchToGeneration(start);
            // Set after the switch, which would overwrite it. Even when starting in generation 1
            // the field then differs from the fixed RRRRR--S, so accepting "0101" has to write it
            // again.
            txFormat->SetValue("BBRRRR-CC--S", 0);
            // Whether the field is greyed depends on the starting generation, so the flag is noted
            // here for comparison after a refusal.
            const bool formatGreyed = txFormat->HasFlags(FI_GREYED);
            EXPECT_EQ(
                CheckK6570ProductVersion(c.product, c.productLength, c.version, c.versionLength),
                c.answer);
            if (c.answer == 0) {
                EXPECT_EQ(radioGeneration, start);
                EXPECT_STREQ(txFormat->GetValue(0), "BBRRRR-CC--S");
                EXPECT_EQ(txFormat->HasFlags(FI_GREYED), formatGreyed);
            } else {
                EXPECT_EQ(radioGeneration, c.generation);
                EXPECT_STREQ(txFormat->GetValue(0),
                             c.generation == 1 ? "RRRRR--S" : "BBRRRR-CC--S");
                EXPECT_EQ(txFormat->HasFlags(FI_GREYED), c.generation == 1);
            }
        }
    }
}

TEST_F(K6570Profile, ANullTextIsRefused) {
    EXPECT_EQ(CheckK6570ProductVersion(nullptr, 5, "0101", 4), 0);
    EXPECT_EQ(CheckK6570ProductVersion("K6570", 5, nullptr, 4), 0);
    // The version "0101" of the first call would have chosen generation 1, so 2 shows that nothing
    // was taken over.
    EXPECT_EQ(radioGeneration, 2);
}

TEST_F(K6570Profile, HoldsTheKprog70SizeTextsAndHooks) {
    EXPECT_EQ(k6570Profile.maxItemSize, 3000);
    EXPECT_STREQ(k6570Profile.identityText, "K6570");
    EXPECT_EQ(k6570Profile.checkProductVersion, &CheckK6570ProductVersion);
    EXPECT_EQ(k6570Profile.getModelIdText, nullptr);
    EXPECT_EQ(DatabaseCount("K6570", 5, "0201", 4), -1) << "no database step";
    EXPECT_STREQ(ToolVersionText(), "0201");
    SwitchToGeneration(1);
    EXPECT_STREQ(ToolVersionText(), "0101");
    SwitchToGeneration(2);
    EXPECT_STREQ(ToolVersionText(), "0201");
}

// The version group of a save, as the data file writes it.
std::string VersionGroup(const std::string& file) {
    // Groups in the file end with a zero byte and the identity comes first, so the version is what
    // lies between the first and the second zero byte.
    const std::size_t identity = file.find('\0');
    return file.substr(identity + 1, file.find('\0', identity + 1) - identity - 1);
}

TEST_F(K6570Profile, ASaveWritesTheVersionOfTheGenerationAndALoadSetsIt) {
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("start.dat")), 0);
    EXPECT_EQ(FileBytes(PathOf("start.dat")).substr(0, 21), "f0000054B36353730DE\r\n");
    EXPECT_EQ(VersionGroup(FileBytes(PathOf("start.dat"))), "f0000043032303139\r\n");
    SwitchToGeneration(1);
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("first.dat")), 0);
    EXPECT_EQ(VersionGroup(FileBytes(PathOf("first.dat"))), "f000004303130313A\r\n");

    // Back to generation 2, so the 1 expected below can only come from the file.
    Reset();
    EXPECT_EQ(radioGeneration, 2);
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("first.dat")), 0);
    EXPECT_EQ(radioGeneration, 1);
    Reset();
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("start.dat")), 0);
    EXPECT_EQ(radioGeneration, 2);
}

struct FILE_CASE {
    const char* fixture;
    int start;
    int result;
    // The generation expected after the load; for a refused file it equals start.
    int generation;
};

// kprog80's files are refused and leave the generation; the third is a generation-1 K6570 file.
const FILE_CASE FILE_CASES[] = {
    {"good.dat", 1, -1, 1},
    {"other_version.dat", 1, -1, 1},
    {"other_product.dat", 2, 0, 1},
};

TEST_F(K6570Profile, ADataFileIsCheckedByTheKprog70Rules) {
    for (const FILE_CASE& c : FILE_CASES) {
        SCOPED_TRACE(c.fixture);
        // The refused files start from 1 and the accepted one from 2, so the accepted file has to
        // change the generation to reach its expected 1.
        SwitchToGeneration(c.start);
        EXPECT_EQ(dataFile.DataFileRead(map.get(),
                                        std::string(KPROG_FIXTURES) + "/data_file/" + c.fixture),
                  c.result);
        EXPECT_EQ(radioGeneration, c.generation);
    }
}

}  // namespace
