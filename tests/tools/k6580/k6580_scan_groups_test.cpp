/*
 * Checks the editing rules of the scan groups page and the coding of groups into item 12 and back.
 * The rule tests fill rows, make one the current row, put a typed text in its cell, call the rule
 * and then compare its result, the queued field message and, for IDs, the shared idRegistry. That
 * registry follows the rows only once RebuildIdRegistry has run, so the ID tests call it after
 * their rows are set. The item tests go through Encode to compare record bytes, or plant bytes in
 * the item list and run MapItemsToFields to see which rows come out.
 */
#include "tools/k6580/k6580_scan_groups.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"
#include "tools/k6580/k6580_profile.h"

namespace {

using K6580ScanGroups = K6580RulesTest;
using Bytes = std::vector<int>;

constexpr const char* ID_RANGE = "ERROR! The value entered is not an integer between 1 and 255.";
constexpr const char* ID_USED =
    "ERROR! The group ID entered has already been used by another group or channel ID.";
constexpr const char* NAME_INVALID = "ERROR! The group name entered contains invalid characters.";
constexpr const char* NAME_USED =
    "ERROR! The group name entered is already been used by another group.";
constexpr const char* NAME_OF_CHANNEL =
    "WARNING! The group name entered has already been used as a channel name.";
constexpr const char* NOT_A_CHANNEL = "ERROR! The group member is not a current channel ID.";
constexpr const char* TWICE = "ERROR! The entered ID has already been used for this group";

// Writes the texts from row 0 down and makes their number the rows in use, so {"30", "31"} leaves
// rows 0 and 1. Only the given column is written.
void SetRows(FI_ROW_ARRAY* array, FI_STRING* column, std::initializer_list<const char*> texts) {
    int row = 0;
    for (const char* text : texts) column->SetValue(text, row++);
    array->SetRowsInUse(row);
}

// The shown member cells of a group row.
std::vector<std::string> Members(int row) {
    std::vector<std::string> members;
    // Member cells are numbered through all rows, so cell k of a row is row * cellsPerRow + k.
    for (int k = 0; k < grp_member->GetShownCount(row); ++k)
        members.push_back(grp_member->GetValue(row * grp_member->cellsPerRow + k));
    return members;
}

// Sets as many shown cells as there are IDs. A "0" stands for an empty cell but still counts as
// shown, which lets a test put a hole in the list.
void SetMembers(int row, std::initializer_list<const char*> ids) {
    int k = 0;
    for (const char* id : ids) grp_member->SetValue(id, row * grp_member->cellsPerRow + k++);
    grp_member->SetShownCount(k, row);
}

// A record of item 12: the bytes given, zeros to 28.
Bytes Record(std::initializer_list<int> bytes) {
    Bytes record(bytes);
    // A list longer than a record would be cut here without notice, so the bytes given must not
    // pass 28.
    record.resize(GROUP_RECORD_SIZE, 0);
    return record;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// ---- IDs and names ------------------------------------------------------------------------------
TEST_F(K6580ScanGroups, AGroupIdIsFreeOrTheCellsOwn) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // An empty message means the ID is accepted. 7 is free however many zeros lead it, and 31 is
    // the cell's own. 30 belongs to the other group, 20 and 2 to channels of the two pages, while
    // 0 and 256 lie just outside the range.
    const Case cases[] = {
        {"7", ""},         {"007", ""},      {"31", ""},     {"255", ""},
        {"30", ID_USED},   {"20", ID_USED},  {"2", ID_USED}, {"0", ID_RANGE},
        {"256", ID_RANGE}, {"1A", ID_RANGE}, {"", ID_RANGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        // Rows and registry are set up afresh in each pass, because an accepted ID changes both
        // the cell and the registry, and the next case counts on finding 31 there again.
        SetRows(chan1, chan1_chanId, {"1", "2", "3"});
        SetRows(chan2, chan2_chanId, {"20"});
        SetRows(grp, grp_id, {"30", "31"});
        RebuildIdRegistry();
        AtRow(grp, 1);
        // The call on entering the cell notes its old ID in editedId, so it has to come before the
        // new text is stored. The later SYS_NON_CURRENT call, on leaving, needs that ID to free it
        // or to give it back.
        EXPECT_EQ(CheckGrpId(SYS_CURRENT), 0);
        EXPECT_EQ(editedId, 31);
        grp_id->SetValue(c.typed, 1);
        const bool accepted = c.message[0] == '\0';
        EXPECT_EQ(CheckGrpId(SYS_NON_CURRENT), accepted ? 0 : -1);
        EXPECT_EQ(TakeFieldMessage(), c.message);
        const int id = ParseChannelId(c.typed);
        if (accepted) {
            EXPECT_EQ(idRegistry[id], ID_GROUP);
            // Typing 31 over 31 keeps the ID taken; with any other accepted ID the old one must
            // become free.
            if (id != 31) {
                EXPECT_EQ(idRegistry[31], ID_FREE);
            }
        } else {
            EXPECT_EQ(idRegistry[31], ID_GROUP) << "the cell gets 31 back";
        }
        // The refused cases "30" and "20" must not free or retag the ID of the row that owns it.
        EXPECT_EQ(idRegistry[30], ID_GROUP);
        EXPECT_EQ(idRegistry[20], ID_CHANNEL);
    }
}

TEST_F(K6580ScanGroups, NewGroupsTakeTheLowestFreeIdAndAreNamedAfterTheInsertedRow) {
    SetRows(chan1, chan1_chanId, {"1", "2"});
    SetRows(grp, grp_id, {"4"});
    RebuildIdRegistry();
    // Room for the eight name characters of a record and the closing zero.
    char text[9] = {};
    // 1, 2 and 4 are taken, so 3 is the lowest free ID. The call also claims it in the registry,
    // which is why the next call passes over 3 and 4 and returns 5.
    EXPECT_STREQ(DefaultGrpId(text), "3");
    EXPECT_STREQ(DefaultGrpId(text), "5");
    EXPECT_EQ(idRegistry[3], ID_GROUP);
    // One row: named after row 0; more: after the row below the current one.
    EXPECT_STREQ(DefaultGrpName(text), "GROUP4");
    SetRows(grp, grp_id, {"4", "9", "12"});
    // Row 1 is current, so the name comes from the ID in row 2, which is 12.
    AtRow(grp, 1);
    EXPECT_STREQ(DefaultGrpName(text), "GROUP12");
    grp->SetRowsInUse(0);
    EXPECT_STREQ(DefaultGrpName(text), "GROUP0");
}

TEST_F(K6580ScanGroups, AGroupNameIsItsOwnAndMayEchoAChannel) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* message;
        std::int16_t result;
    };
    // A result of 0 with a message is a warning: the name stays although a channel has it.
    // Trailing blanks do not tell names apart, so "SOUTH  " clashes with the stored "SOUTH   ",
    // but blanks inside count, as in "CH  9".
    const Case cases[] = {
        {"north", "NORTH", "", 0},
        {"A+B-C*/\\", "A+B-C*/\\", "", 0},
        {"<>#$%&()", "<>#$%&()", "", 0},
        {"',.:;=?!", "',.:;=?!", "", 0},
        {"@\" 9", "@\" 9", "", 0},
        {"GROUP1", "GROUP1", "", 0},  // its own
        {"A_B", "A_B", NAME_INVALID, -1},
        {"A[B", "A[B", NAME_INVALID, -1},
        {"south", "SOUTH", NAME_USED, -1},
        {"SOUTH  ", "SOUTH  ", NAME_USED, -1},  // the radio pads names with blanks
        {"chan2", "CHAN2", NAME_OF_CHANNEL, 0},
        {"CH  9", "CH  9", NAME_OF_CHANNEL, 0},
    };
    SetRows(chan1, chan1_chanName, {"CHAN1", "CHAN2"});
    SetRows(chan2, chan2_chanName, {"CH  9   "});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        // Row 0 was overwritten by the case before, so both names are put back. Row 1 holds the
        // name that the clashing cases run into.
        SetRows(grp, grp_name, {"GROUP1", "SOUTH   "});
        AtRow(grp, 0);
        grp_name->SetValue(c.typed, 0);
        EXPECT_EQ(CheckGrpName(SYS_NON_CURRENT), c.result);
        EXPECT_STREQ(grp_name->GetValue(0), c.stored);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

TEST_F(K6580ScanGroups, AMemberIsAChannelInUseOncePerGroup) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // IDs are compared as numbers, so "005" is channel 5. "1" is a channel but already sits in the
    // first cell, and 30 is the ID of a group, not of a channel.
    const Case cases[] = {
        {"5", ""},
        {"005", ""},
        {"1", TWICE},
        {"9", NOT_A_CHANNEL},
        {"0", NOT_A_CHANNEL},
        {"30", NOT_A_CHANNEL},
        {"", NOT_A_CHANNEL},
        {"x", NOT_A_CHANNEL},
    };
    SetRows(chan1, chan1_chanId, {"1", "2", "5"});
    SetRows(grp, grp_id, {"30", "31"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        // Row 1, its third cell.
        SetMembers(1, {"1", "2", c.typed});
        AtRow(grp, 1);
        // The index runs over all rows, so the third cell of row 1 is one full row plus 2.
        grp_member->currentCell = static_cast<std::uint16_t>(grp_member->cellsPerRow + 2);
        EXPECT_EQ(CheckGrpMember(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
    // A channel deleted since the registry was built is no member.
    SetMembers(1, {"1", "2", "5"});
    RebuildIdRegistry();
    // Row 2, which held channel 5, goes out of use after the rebuild. The registry entry for 5 is
    // now out of date, and the rule must still refuse the ID. Row and cell are still those of the
    // last pass.
    chan1->SetRowsInUse(2);
    idRegistryCount = 3;
    EXPECT_EQ(CheckGrpMember(), -1);
    EXPECT_EQ(TakeFieldMessage(), NOT_A_CHANNEL);
}

// ---- Item 12 ------------------------------------------------------------------------------------
class K6580ScanGroupItem : public K6580ScanGroups {
  protected:
    // Channels 1-4 on page 1 (positions 0-3), 10 and 11 on page 2 (positions 4 and 5), and two
    // groups: 30 "NORTH", programmable, on channels 1, 4 and 11; 31 "SOUTH" on 2, 99 (no
    // channel), 10, then an empty cell before 3.
    void SetTwoGroups(const char* southType) {
        // Positions count through page 1 and then page 2, so the channel rows decide which bytes
        // the members become.
        SetRows(chan1, chan1_chanId, {"1", "2", "3", "4"});
        SetRows(chan2, chan2_chanId, {"10", "11"});
        SetRows(grp, grp_id, {"30", "31"});
        grp_name->SetValue("NORTH", 0);
        grp_name->SetValue("SOUTH", 1);
        grp_type->SetValueByStr("S", 0);
        grp_type->SetValueByStr(southType, 1);
        grp_programmable->SetValueByStr("Y", 0);
        SetMembers(0, {"1", "4", "11"});
        SetMembers(1, {"2", "99", "10", "0", "3"});
    }

    // The two records as a radio of the given codes holds them.
    static Bytes TwoRecords(int southCode) {
        // Byte 0 is the ID, bytes 1-8 the name padded with blanks, byte 9 the type, byte 11 the
        // member count, and the positions start at byte 12. The programmable flag is the high bit
        // of the third name letter, so 'R' goes out as 0xD2. Channels 1, 4 and 11 become 0, 3 and
        // 5. In the second record 99 is left out and the empty cell ends the list, so channel 3 is
        // not written and the count is 2.
        return Concat({
            Record({0x1E, 'N', 'O', 'R' | 0x80, 'T', 'H', ' ', ' ', ' ', 0x01, 0x00, 0x03, 0x00,
                    0x03, 0x05}),
            Record(
                {0x1F, 'S', 'O', 'U', 'T', 'H', ' ', ' ', ' ', southCode, 0x01, 0x02, 0x01, 0x04}),
        });
    }
};

TEST_F(K6580ScanGroupItem, GroupsAreRecordsOfChannelPositions) {
    SetTwoGroups("VS");
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 12), TwoRecords(0x24));
    EXPECT_EQ(BytesOf(items, 12).size(), 56u);
    EXPECT_EQ(BytesOf(items, 5)[6], 0x08) << "a programmable group";
    EXPECT_EQ(BytesOf(items, 1)[1], 2);
    // Row 0 was the only programmable group, so the flag in item 5 must drop with it.
    grp_programmable->SetValueByStr("N", 0);
    EXPECT_EQ(BytesOf(Encode(), 5)[6], 0x00);
}

TEST_F(K6580ScanGroupItem, GroupsDecodeFromTheirRecords) {
    SetRows(chan1, chan1_chanId, {"1", "2", "3", "4"});
    SetRows(chan2, chan2_chanId, {"10", "11"});
    // Builds the item list that the next line plants the records in.
    Encode();
    PutItemBytes(map->GetItemList(), 12, TwoRecords(0x24));
    // The page is closed first, so that finding it open afterwards proves the decoding opened it.
    EnablePage(nullptr, 0, "Scan Groups");
    MapItemsToFields(map.get(), CMD_LOAD);
    ASSERT_EQ(grp->RowsInUse(), 2);
    EXPECT_TRUE(PageEnabled("Scan Groups"));
    EXPECT_STREQ(grp_id->GetValue(0), "30");
    // The padding blanks stay in a decoded name, and the programmable bit is taken off the 'R'.
    EXPECT_STREQ(grp_name->GetValue(0), "NORTH   ");
    EXPECT_STREQ(grp_programmable->GetEnumString(0), "Y");
    EXPECT_STREQ(grp_type->GetEnumString(0), "S");
    EXPECT_EQ(Members(0), (std::vector<std::string>{"1", "4", "11"}));
    EXPECT_STREQ(grp_id->GetValue(1), "31");
    EXPECT_STREQ(grp_name->GetValue(1), "SOUTH   ");
    EXPECT_STREQ(grp_programmable->GetEnumString(1), "N");
    EXPECT_STREQ(grp_type->GetEnumString(1), "VS");
    EXPECT_EQ(Members(1), (std::vector<std::string>{"2", "10"}));
    EXPECT_EQ(numGrp->GetStoredValue(0), 2);
    EXPECT_EQ(idRegistry[30], ID_GROUP);
    EXPECT_EQ(idRegistry[31], ID_GROUP);
    EXPECT_EQ(idRegistry[32], ID_FREE) << "no ID the decoding's defaults took stays taken";
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580ScanGroupItem, OlderDatabasesKnowThreeTypesByOtherCodes) {
    struct Case {
        const char* type;
        std::int16_t version;
        int code;
        const char* readBack;
    };
    // Versions 2 and 101 use the older codes: VS is 20 there and 36 from 102 on. DP has no older
    // code of its own and is written as 2, the code of P, so it reads back as P.
    const Case cases[] = {
        {"S", 101, 1, "S"},    {"P", 101, 2, "P"},    {"V", 101, 4, "V"},    {"D", 101, 12, "D"},
        {"DP", 101, 2, "P"},   {"VS", 101, 20, "VS"}, {"DS", 101, 28, "DS"}, {"DP", 102, 19, "DP"},
        {"VS", 102, 36, "VS"}, {"DS", 104, 44, "DS"}, {"VS", 2, 20, "VS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.version));
        SetTwoGroups(c.type);
        databaseVersion = c.version;
        EXPECT_EQ(BytesOf(Encode(), 12), TwoRecords(c.code));
        // Set again so that the decoding reads the codes by the same version, whatever the
        // encoding left here.
        databaseVersion = c.version;
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_STREQ(grp_type->GetEnumString(1), c.readBack);
    }
}

TEST_F(K6580ScanGroupItem, MemberCountsNeverChangeOnARoundTrip) {
    SetRows(chan1, chan1_chanId, {"1", "2", "3"});
    SetRows(grp, grp_id, {"30", "31", "32", "33"});
    SetMembers(0, {"0"});
    SetMembers(1, {"2"});
    SetMembers(2, {"1", "3"});
    SetMembers(3, {"3", "2", "1", "0"});
    // The second pass encodes what the first one decoded, so a count that grew or shrank by one
    // would show.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const Bytes records = BytesOf(Encode(), 12);
        ASSERT_EQ(records.size(), 4u * GROUP_RECORD_SIZE);
        // Byte 11 of a record is its member count. The lone "0" cell of row 0 counts as no member.
        EXPECT_EQ(records[11], 0) << "a group of no members gains none";
        EXPECT_EQ(records[28 + 11], 1);
        EXPECT_EQ(records[56 + 11], 2);
        EXPECT_EQ(records[84 + 11], 3);
        ResetAllFields(fields.get());
        // Members are stored as positions, so the channel IDs must be back before the decoding
        // turns positions into IDs.
        SetRows(chan1, chan1_chanId, {"1", "2", "3"});
        MapItemsToFields(map.get(), CMD_LOAD);
        EXPECT_EQ(Members(0), std::vector<std::string>{"0"});
        EXPECT_EQ(Members(1), std::vector<std::string>{"2"});
        EXPECT_EQ(Members(2), (std::vector<std::string>{"1", "3"}));
        // The empty last cell is not stored, so three cells are shown where four were.
        EXPECT_EQ(Members(3), (std::vector<std::string>{"3", "2", "1"}));
    }
}

TEST_F(K6580ScanGroupItem, DecodingTrustsNoCount) {
    SetRows(chan1, chan1_chanId, {"1", "2"});
    Encode();
    ITEM_LIST* items = map->GetItemList();
    // 20 members said, positions past the channels among them; and 21 records.
    Bytes many = Record({0x1E, 'A', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0x01, 0x00, 20});
    for (int k = 0; k < 16; ++k) many[12 + static_cast<std::size_t>(k)] = k % 3;
    Bytes all = many;
    for (int r = 1; r < 21; ++r) all = Concat({all, Record({0x1E + r, 'B'})});
    PutItemBytes(items, 12, all);
    MapItemsToFields(map.get(), CMD_LOAD);
    // The table takes 20 groups, and the 21st record is dropped without a message.
    EXPECT_EQ(grp->RowsInUse(), 20);
    // Positions 0, 1 name channels 1 and 2; position 2 names none.
    std::vector<std::string> expected;
    for (int k = 0; k < 16; ++k)
        if (k % 3 != 2) expected.push_back(k % 3 == 0 ? "1" : "2");
    // Five of the 16 positions are 2 and name no channel, which leaves 11 members.
    EXPECT_EQ(Members(0), expected);
    EXPECT_TRUE(messages.Texts().empty());
    // Two records and the start of a third.
    Bytes cut = Concat({Record({0x1E, 'A'}), Record({0x1F, 'B'}), Bytes{0x20, 'C', 'D'}});
    PutItemBytes(items, 12, cut);
    MapItemsToFields(map.get(), CMD_LOAD);
    EXPECT_EQ(grp->RowsInUse(), 2);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"WARNING! Item 12 is shorter than expected: only the "
                                        "data it holds has been read."}));
}

TEST_F(K6580ScanGroupItem, AnEmptyGroupsItemClosesThePageAndKeepsTheRows) {
    SetTwoGroups("S");
    Encode();
    PutItemBytes(map->GetItemList(), 12, {});
    // Opened first, so that the decoding has to be what closes it.
    EnablePage(nullptr, 1, "Scan Groups");
    MapItemsToFields(map.get(), CMD_READ_RADIO);
    EXPECT_FALSE(PageEnabled("Scan Groups"));
    EXPECT_EQ(grp->RowsInUse(), 2);
}

}  // namespace
