// A default K6580 configuration as a data file: what is saved, and that a load of it saves the
// same again. The fixture changes when a codec adds an item to the default file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/event_codes.h"
#include "tests/tools/k6580/k6580_config_fixture.h"

namespace {

using K6580DefaultFile = K6580ConfigTest;

const std::string FIXTURE = std::string(KPROG_FIXTURES) + "/k6580-default.dat";

TEST_F(K6580DefaultFile, SavesTheFixtureByteForByte) {
    const std::string fixture = FileBytes(FIXTURE);
    ASSERT_FALSE(fixture.empty());
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("default.dat")), 0);
    EXPECT_EQ(FileBytes(PathOf("default.dat")), fixture);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580DefaultFile, LoadingTheFixtureAndSavingReproducesIt) {
    const std::string fixture = FileBytes(FIXTURE);
    // Fields far from their defaults first, so that the load has to set every one it codes.
    txTimer->SetStoredValue(1, 0);
    pwrOffSave->SetEnumPosition(0, 0);
    txI->SetEnumPosition(2, 0);
    radioLanguage->SetEnumPosition(2, 0);
    handsetTimer->SetEnumPosition(10, 0);
    pgm2KeyFcn->SetEnumPosition(0, 0);
    ASSERT_EQ(dataFile.DataFileRead(map.get(), FIXTURE), 0);
    EXPECT_EQ(databaseVersion, 104);
    EXPECT_EQ(txTimer->GetStoredValue(0), 60);
    EXPECT_STREQ(pwrOffSave->GetEnumString(0), "Medium");
    EXPECT_STREQ(txI->GetEnumString(0), "NONE");
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
    EXPECT_EQ(FileBytes(PathOf("again.dat")), fixture);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580DefaultFile, HoldsTheCountsAndTheOptionsItems) {
    // Items 1 and 5 carry whole-table figures: they are in every file, tables empty or not.
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("default.dat")), 0);
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("default.dat")), 0);
    ITEM_LIST* items = map->GetItemList();
    EXPECT_EQ(NumbersOf(items), (std::vector<int>{3, 8, 24, 4, 5, 1, 2, 7, 20, 11, 6, 29, 19}));
    EXPECT_EQ(BytesOf(items, 1), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(BytesOf(items, 5),
              (std::vector<int>{0x30, 0x85, 0x00, 0x50, 0x00, 0xA9, 0, 0, 0, 0}));
}

TEST_F(K6580DefaultFile, TablesInUseRoundTripThroughTheirCounts) {
    chan1->SetRowsInUse(4);
    chan2->SetRowsInUse(3);
    presetSig->SetRowsInUse(5);
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("tables.dat")), 0);
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("tables.dat")), 0);
    EXPECT_EQ(BytesOf(map->GetItemList(), 1), (std::vector<int>{7, 0, 0, 0, 0, 0, 5}));
    EXPECT_EQ(BytesOf(map->GetItemList(), 5)[6], 0x80);
}

// A radio that reported version 0101 is programmed in its own layout, without the preset count
// in item 1; a save right after its identity check stamps "0104" and so encodes as 0104.
TEST_F(K6580DefaultFile, AnOlderRadiosVersionShapesItsProgrammingButNotASave) {
    ASSERT_EQ(dataFile.DataFileRead(map.get(), FIXTURE), 0);
    ASSERT_EQ(CheckK6580ProductVersion("K6580", 5, "0101", 4), 1);
    EXPECT_EQ(BytesOf(Encode(), 1).size(), 6u);

    ASSERT_EQ(CheckK6580ProductVersion("K6580", 5, "0101", 4), 1);
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("saved.dat")), 0);
    EXPECT_EQ(FileBytes(PathOf("saved.dat")), FileBytes(FIXTURE));
}

// A file refused for its version leaves that version behind (0100 would code a radio without
// preset signalling); the next save of the configuration it did not touch is the same, byte for
// byte, as the one before it.
TEST_F(K6580DefaultFile, ARefusedLoadLeavesTheNextSaveAsItWas) {
    const std::pair<const char*, int> refused[] = {{"older_version.dat", 100},
                                                   {"other_version.dat", 105}};
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("before.dat")), 0);
    for (const auto& [name, version] : refused) {
        SCOPED_TRACE(name);
        const std::string file = std::string(KPROG_FIXTURES) + "/data_file/" + name;
        EXPECT_EQ(dataFile.DataFileRead(map.get(), file), -1);
        EXPECT_EQ(databaseVersion, version);
        ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("after.dat")), 0);
        EXPECT_EQ(FileBytes(PathOf("after.dat")), FileBytes(PathOf("before.dat")));
    }
}

}  // namespace
