/*
 * Checks how ID texts are parsed, how the registry marks each ID as free, channel or group, and
 * how channel positions and group members are looked up by ID. The tests fill the channel and
 * group tables, set their rows in use and then call the rebuild or build function, since the
 * lookup data is derived from the tables and does not follow them by itself. The registry, its
 * count and the edited ID are globals, so a test that needs an empty registry clears it first.
 */
#include "tools/k6580/k6580_id_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/tools/k6580/k6580_fields_fixture.h"

namespace {

using K6580IdRegistry = K6580FieldsTest;

// A text and the ID it must give, where 0 stands for a text that is no ID.
struct ParseCase {
    const char* text;
    int id;
};

// "0" and a malformed text both give 0, so callers cannot tell them apart. Leading zeros are
// accepted at any length tried here, while a number too long for an integer must give 0 and not
// wrap round into the valid range.
TEST(ParseChannelId, AcceptsOnlyDigitTextsUpTo255) {
    const ParseCase cases[] = {
        {"007", 7},
        {"1", 1},
        {"255", 255},
        {"0", 0},
        {"1a", 0},
        {"a1", 0},
        {"256", 0},
        {"", 0},
        {" 7", 0},
        {"7 ", 0},
        {"-7", 0},
        {"+7", 0},
        {"0000000000000000000012", 12},
        {"99999999999999999999", 0},
    };
    for (const ParseCase& c : cases) {
        // The quotes make the empty text and the texts with a leading or trailing space visible in
        // a failure report.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(ParseChannelId(c.text), c.id);
    }
}

// Channels with IDs on the first page, groups, and the registry rebuilt from them.
void SetChannels(std::initializer_list<const char*> ids) {
    // After the loop row equals the number of IDs given, so it serves as the count of rows in use
    // too. Cells beyond it keep their earlier text.
    int row = 0;
    for (const char* id : ids) chan1_chanId->SetValue(id, row++);
    chan1->SetRowsInUse(row);
}

// Fills the group IDs the same way; neither the members nor the registry change until the matching
// build function runs.
void SetGroups(std::initializer_list<const char*> ids) {
    int row = 0;
    for (const char* id : ids) grp_id->SetValue(id, row++);
    grp->SetRowsInUse(row);
}

// With 1 and 2 taken by channels and 4 by a group, the next IDs are 3 and then 5. Each one is
// marked with the kind asked for and raises the count, from 3 to 5 in all.
TEST_F(K6580IdRegistry, TakesTheLowestFreeIdsAfterTheChannelsAndGroups) {
    SetChannels({"1", "2"});
    SetGroups({"4"});
    RebuildIdRegistry();
    EXPECT_EQ(idRegistryCount, 3);
    EXPECT_EQ(idRegistry[1], ID_CHANNEL);
    EXPECT_EQ(idRegistry[4], ID_GROUP);
    EXPECT_EQ(TakeNextFreeId(ID_CHANNEL), 3);
    EXPECT_EQ(TakeNextFreeId(ID_GROUP), 5);
    EXPECT_EQ(idRegistry[3], ID_CHANNEL);
    EXPECT_EQ(idRegistry[5], ID_GROUP);
    EXPECT_EQ(idRegistryCount, 5);
    EXPECT_EQ(IsIdFree(5), 0);
    EXPECT_EQ(IsIdFree(6), 1);
}

// Once 1 to 255 are taken, a request of either kind returns 0. It must leave the count at 255 and
// must not mark entry 0.
TEST_F(K6580IdRegistry, AFullRegistryGivesNoId) {
    ClearIdRegistry();
    for (int id = 1; id <= 255; ++id) ASSERT_EQ(TakeNextFreeId(ID_CHANNEL), id);
    EXPECT_EQ(idRegistryCount, 255);
    EXPECT_EQ(TakeNextFreeId(ID_GROUP), 0);
    EXPECT_EQ(TakeNextFreeId(ID_CHANNEL), 0);
    EXPECT_EQ(idRegistryCount, 255);
    EXPECT_EQ(idRegistry[0], ID_FREE);
}

TEST_F(K6580IdRegistry, TheChannelCountsDefaultClearsTheRegistry) {
    // Every new or loaded configuration takes the defaults, and with them a clean registry.
    SetChannels({"1", "2"});
    RebuildIdRegistry();
    editedId = 2;
    // Setting this default does more than store 1: it also empties the registry and resets the
    // edited ID.
    numChan1->SetDefault(0);
    EXPECT_EQ(numChan1->GetStoredValue(0), 1);
    EXPECT_EQ(idRegistry[1], ID_FREE);
    EXPECT_EQ(idRegistryCount, 0);
    EXPECT_EQ(editedId, 0);
}

// 0 is reported as free although it is not a usable ID, so this function alone does not validate
// one. 255 is the last entry; 256 and -1 lie outside the array and must be refused without reading
// it.
TEST_F(K6580IdRegistry, IdsOutsideTheRegistryAreNeverFree) {
    ClearIdRegistry();
    EXPECT_EQ(IsIdFree(0), 1);
    EXPECT_EQ(IsIdFree(255), 1);
    EXPECT_EQ(IsIdFree(256), 0);
    EXPECT_EQ(IsIdFree(-1), 0);
}

// Three rows on page 1, one on page 2 and two groups give 6. A rebuild keeps the edited ID,
// whereas a clear resets it to 0.
TEST_F(K6580IdRegistry, RebuildCountsTheRowsInUseOfAllThreeTables) {
    SetChannels({"10", "11", "12"});
    chan2_chanId->SetValue("20", 0);
    chan2->SetRowsInUse(1);
    SetGroups({"30", "31"});
    editedId = 9;
    RebuildIdRegistry();
    EXPECT_EQ(idRegistryCount, 6);
    EXPECT_EQ(idRegistry[20], ID_CHANNEL);
    EXPECT_EQ(idRegistry[31], ID_GROUP);
    EXPECT_EQ(editedId, 9);
    // Rows past the rows in use count for nothing.
    EXPECT_EQ(idRegistry[ParseChannelId(chan1_chanId->GetValue(3))], ID_FREE);
    ClearIdRegistry();
    EXPECT_EQ(idRegistryCount, 0);
    EXPECT_EQ(editedId, 0);
    EXPECT_EQ(idRegistry[10], ID_FREE);
}

TEST_F(K6580IdRegistry, RefreshRebuildsOnlyWhenTheRowsChanged) {
    SetChannels({"1", "2"});
    RebuildIdRegistry();
    // No row has ID 100, so this mark survives only as long as no rebuild takes place, which shows
    // whether the refresh did one.
    idRegistry[100] = ID_GROUP;  // a mark a rule set since
    RefreshIdRegistry();
    EXPECT_EQ(idRegistry[100], ID_GROUP);
    SetChannels({"1", "2", "3"});
    RefreshIdRegistry();
    EXPECT_EQ(idRegistry[100], ID_FREE);
    EXPECT_EQ(idRegistry[3], ID_CHANNEL);
    EXPECT_EQ(idRegistryCount, 3);
}

// Rows of page 2 are numbered on from the rows in use of page 1, not from its full size: with two
// rows on page 1, the first row of page 2 is 2.
TEST_F(K6580IdRegistry, ChannelIndexCountsTheFirstPageFirst) {
    SetChannels({"5", "9"});
    chan2_chanId->SetValue("7", 0);
    chan2_chanId->SetValue("200", 1);
    chan2->SetRowsInUse(2);
    BuildChannelIndex();
    EXPECT_EQ(ChannelRowOfId("5"), 0);
    EXPECT_EQ(ChannelRowOfId("9"), 1);
    EXPECT_EQ(ChannelRowOfId("7"), 2);
    EXPECT_EQ(ChannelRowOfId("200"), 3);
    // No channel has it: the same answer as the first channel.
    EXPECT_EQ(ChannelRowOfId("6"), 0);
    EXPECT_EQ(ChannelRowOfId("1a"), 0);
    chan2->SetRowsInUse(0);
    BuildChannelIndex();
    EXPECT_EQ(ChannelRowOfId("200"), 0);
}

void SetMembers(int row, std::initializer_list<const char*> ids) {
    int k = 0;
    // The cells of all rows lie in one sequence, so with 16 cells to a row the second member of
    // row 1 is cell 17.
    for (const char* id : ids) grp_member->SetValue(id, row * grp_member->cellsPerRow + k++);
    grp_member->SetShownCount(k, row);
}

// Row 1 shows three cells, but "0" ends the scan, so 4 is not a member. Row 2 lies past the two
// rows in use, so 9 is not one either.
TEST_F(K6580IdRegistry, GroupMembersAreTheShownCellsUpToTheFirstEmpty) {
    SetGroups({"30", "31", "32"});
    SetMembers(0, {"1", "2"});
    SetMembers(1, {"3", "0", "4"});
    SetMembers(2, {"9"});
    grp->SetRowsInUse(2);  // row 2 is not in use
    BuildGroupMemberFlags();
    EXPECT_EQ(IsGroupMember("1"), 1);
    EXPECT_EQ(IsGroupMember("2"), 1);
    EXPECT_EQ(IsGroupMember("3"), 1);
    EXPECT_EQ(IsGroupMember("4"), 0);
    EXPECT_EQ(IsGroupMember("9"), 0);
    EXPECT_EQ(IsGroupMember("0"), 0);
    EXPECT_EQ(IsGroupMember("x"), 0);
}

TEST_F(K6580IdRegistry, ACellPastTheShownMembersIsNoMember) {
    // What deleting the last member of a row leaves behind: its text in the cell after the row's
    // shown cells. The groups item sends only the shown cells, so the flags must agree.
    SetGroups({"30"});
    SetMembers(0, {"1", "2", "3"});
    grp_member->SetShownCount(2, 0);
    BuildGroupMemberFlags();
    EXPECT_EQ(IsGroupMember("2"), 1);
    EXPECT_EQ(IsGroupMember("3"), 0);
}

TEST_F(K6580IdRegistry, AFullRowOfMembersStopsAtItsSixteenCells) {
    SetGroups({"30", "31"});
    SetMembers(
        0, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"});
    grp_member->SetShownCount(40, 0);  // stored as the row's 16 cells
    SetMembers(1, {"0"});
    // This is the second cell of row 1. That row shows one cell and its first holds "0", so 17
    // must not be flagged.
    grp_member->SetValue("17", 16 + 1);
    BuildGroupMemberFlags();
    EXPECT_EQ(IsGroupMember("16"), 1);
    EXPECT_EQ(IsGroupMember("17"), 0);
}

}  // namespace
