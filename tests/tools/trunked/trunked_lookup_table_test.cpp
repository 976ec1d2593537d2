// The lookup table for five-digit interfleet calls: the access string's default and checks with
// their messages, the bounds of the highest number, and item 11 against bytes worked out by
// hand (40 slots; a used one is flags, prefix code, fleet code and the highest number's ident).
#include "tools/trunked/trunked_lookup_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "platform/kit/kit_codes.h"
#include "tests/tools/trunked/trunked_config_fixture.h"
#include "tests/tools/trunked/trunked_fleet_rules_fixture.h"

namespace {

// One table row in the order SetRows writes it; Row() prints the same five values in the same
// order, so an expected string can be read against this struct.
struct LOOKUP_ROW {
    int prefix;
    int fleet;
    int type;  // 0 Individual, 1 Group
    int highest;
    const char* access;
};

// Replaces the whole table: the row count becomes the size of the list, so a shorter list drops
// rows and an empty one clears the table. The fields are written without calling the checks under
// test, which lets a case plant access strings those checks refuse, such as "X30NN".
void SetRows(const std::vector<LOOKUP_ROW>& rows) {
    lookupTable->SetRowsInUse(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        lookupTable_numPref->SetStoredValue(rows[r].prefix, row);
        lookupTable_ftNum->SetStoredValue(rows[r].fleet, row);
        lookupTable_ftType->SetValue(static_cast<std::int16_t>(rows[r].type), row);
        lookupTable_highestNumInFt->SetStoredValue(rows[r].highest, row);
        lookupTable_accessStr->SetValue(rows[r].access, row);
    }
}

// Joins the five columns with blanks, the type as its enum text, so that one string comparison
// covers a decoded row: "201 2003 Individual 60 230NN".
std::string Row(int row) {
    return std::to_string(lookupTable_numPref->GetStoredValue(row)) + " " +
           std::to_string(lookupTable_ftNum->GetStoredValue(row)) + " " +
           lookupTable_ftType->GetEnumString(row) + " " +
           std::to_string(lookupTable_highestNumInFt->GetStoredValue(row)) + " " +
           lookupTable_accessStr->GetValue(row);
}

using TrunkedLookupRules = TrunkedFleetRulesTest;

// A table as it stands while a row is being inserted under currentRow. The text of the inserted
// row must not count as taken, so each case says where the cursor is as well as what the rows
// hold.
struct DefaultCase {
    const char* name;
    std::vector<const char*> accessStrings;  // the rows in use, the new one among them
    int currentRow;                          // the new row is the one below
    const char* expected;
};

// The default is looked for from 20 to 29 and then from 90, and the first pair of digits no other
// row starts with is completed to "xx0NN". Just the first two characters decide: in the gap case
// "2200N" and "23NNN" take 22 and 23, which leaves 21.
TEST_F(TrunkedLookupRules, ANewRowTakesTheLowestFreeAccessString) {
    std::vector<const char*> twenties;
    for (const char* s :
         {"200NN", "210NN", "220NN", "230NN", "240NN", "250NN", "260NN", "270NN", "280NN", "290NN"})
        twenties.push_back(s);
    std::vector<const char*> allTwenties = twenties;
    allTwenties.push_back("");
    std::vector<const char*> withNine = twenties;
    withNine.push_back("900NN");
    withNine.push_back("");
    const DefaultCase cases[] = {
        {"the first row", {""}, 0, "200NN"},
        {"after 20 and 21", {"200NN", "210NN", ""}, 1, "220NN"},
        // The row being inserted still holds what the row below it held.
        {"not the new row's old text", {"200NN", "220NN", "210NN"}, 0, "220NN"},
        {"a gap", {"200NN", "2200N", "23NNN", ""}, 2, "210NN"},
        {"the nines", {"950NN", "210NN", ""}, 1, "200NN"},
        {"all twenties", allTwenties, 9, "900NN"},
        {"all twenties and 90", withNine, 10, "910NN"},
    };
    for (const DefaultCase& c : cases) {
        std::vector<LOOKUP_ROW> rows;
        // The rows differ in their access strings alone, so the other columns cannot influence the
        // default.
        for (const char* access : c.accessStrings) rows.push_back({200, 2001, 0, 89, access});
        SetRows(rows);
        AtRow(lookupTable, c.currentRow);
        // Five characters and the terminator. The x's show that the function overwrites the
        // buffer; the result is checked both through the returned pointer and in the buffer
        // itself.
        char buffer[6] = "xxxxx";
        EXPECT_STREQ(DefaultLookupTableAccessStr(buffer), c.expected) << c.name;
        EXPECT_STREQ(buffer, c.expected) << c.name;
    }
}

// One typed access string with the highest number beside it. A result of 0 accepts the entry and
// -1 refuses it; refused cases leave stored null because the text in the field is then not
// compared.
struct AccessCase {
    const char* typed;
    int highest;
    std::int16_t result;
    const char* stored;  // after an accepted check
    const char* message;
};

// The highest number decides how many N's complete the string: 60 has two digits, so "23" becomes
// "230NN", and 150 has three, so it becomes "23NNN". It also decides where the N's must start:
// with 60 the complaint about "23123" is the fourth character, with 150 the one about "23Q" is the
// third.
TEST_F(TrunkedLookupRules, AccessStringsAreCheckedAndCompletedByTheHighestNumber) {
    const AccessCase cases[] = {
        {"23", 60, 0, "230NN", ""},
        {"23", 150, 0, "23NNN", ""},
        {"230nn", 60, 0, "230NN", ""},
        {"23n", 150, 0, "23NNN", ""},
        {"23 -N", 60, 0, "230NN", ""},  // blanks and signs pass
        {"95", 950, 0, "95NNN", ""},
        {"23123", 60, -1, nullptr, "ERROR! The 4 charactor of the Access String must be a N."},
        {"23Q", 150, -1, nullptr, "ERROR! The 3 charactor of the Access String must be a N."},
        {"230Nx", 60, -1, nullptr, "ERROR! The 5 charactor of the Access String must be a N."},
        {"33", 60, -1, nullptr, "ERROR! The first charactor of the Access String must a 2 or a 9."},
        {"", 60, -1, nullptr, "ERROR! The first charactor of the Access String must a 2 or a 9."},
        {"2", 60, -1, nullptr, "ERROR! The second charactor of the Access String must be numeric."},
        {"2A0NN", 60, -1, nullptr,
         "ERROR! The second charactor of the Access String must be numeric."},
        {"21", 60, -1, nullptr, "ERROR! Invalid entry, the first two digits must be unique."},
    };
    for (const AccessCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Row 0 holds 21, which makes "21" in row 1 a duplicate although its own characters are in
        // order. The table is written anew for each case because an accepted check rewrites the
        // string.
        SetRows({{200, 2001, 0, 89, "210NN"}, {200, 2001, 0, c.highest, c.typed}});
        AtRow(lookupTable, 1);
        EXPECT_EQ(CheckLookupTableAccessStr(), c.result);
        if (c.stored != nullptr) {
            EXPECT_STREQ(lookupTable_accessStr->GetValue(1), c.stored);
        }
        EXPECT_EQ(TakeFieldMessage(), c.message);
        // The notify repeats the check and stores the result.
        SetRows({{200, 2001, 0, 89, "210NN"}, {200, 2001, 0, c.highest, c.typed}});
        EXPECT_EQ(NormaliseLookupTableAccessStr(SYS_NON_CURRENT), c.result);
        if (c.stored != nullptr) {
            EXPECT_STREQ(lookupTable_accessStr->GetValue(1), c.stored);
        }
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// Changing the highest number from two digits to three, or back, changes the number of N's in the
// access string of the same row. SYS_NON_CURRENT and CMD_VALIDATE bring the string into line;
// SYS_CURRENT leaves it, so 150 is in the field at the end while the string still reads "230NN".
TEST_F(TrunkedLookupRules, TheAccessStringFollowsTheHighestNumber) {
    SetRows({{200, 2001, 0, 150, "230NN"}});
    AtRow(lookupTable, 0);
    EXPECT_EQ(CheckLookupTableHighestNumInFt(SYS_NON_CURRENT), 0);
    EXPECT_STREQ(lookupTable_accessStr->GetValue(0), "23NNN");
    lookupTable_highestNumInFt->SetStoredValue(60, 0);
    EXPECT_EQ(CheckLookupTableHighestNumInFt(CMD_VALIDATE), 0);
    EXPECT_STREQ(lookupTable_accessStr->GetValue(0), "230NN");
    lookupTable_highestNumInFt->SetStoredValue(150, 0);
    EXPECT_EQ(CheckLookupTableHighestNumInFt(SYS_CURRENT), 0);
    EXPECT_STREQ(lookupTable_accessStr->GetValue(0), "230NN") << "only when the edit ends";
}

// The row and dialling scheme that go in, and the lowest and highest number then allowed. The
// highest column matters only for its class, two digits or three, which picks the range.
struct BoundCase {
    int fleet;
    int type;
    int highest;
    std::int16_t scheme;
    int lower;
    int upper;
};

// The last ident is highest + fleet code - first number of the class, where the fleet code is 2 x
// (fleet - 2001) + 2. Fleet 6000 has code 8000, so an individual number starting at 200 may reach
// 200 + 8100 - 8000 = 300. Fleet 6050 has code 8100 and leaves one number, 20 or 90. For low
// fleets the scheme sets the limit instead: 89 under scheme 1, 79 under scheme 2.
TEST_F(TrunkedLookupRules, TheHighestNumberKeepsItsLastIdentWithin8100) {
    const BoundCase cases[] = {
        {2001, 0, 60, 1, 20, 89},    {2001, 0, 60, 2, 20, 79},    {2001, 0, 150, 1, 200, 899},
        {2001, 0, 150, 2, 200, 799}, {6050, 0, 60, 1, 20, 20},    {6050, 1, 95, 1, 90, 90},
        {6000, 0, 250, 1, 200, 300}, {2001, 1, 95, 1, 90, 99},    {2001, 1, 950, 1, 900, 998},
        {2001, 1, 950, 2, 900, 999}, {6040, 1, 950, 8, 900, 920},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fleet << " type " << c.type << " highest " << c.highest
                                        << " scheme " << c.scheme);
        // The case sits in row 1 under a different row 0, so bounds taken from the wrong row would
        // show in the fleets near the top.
        SetRows({{200, 2001, 0, 89, "200NN"}, {200, c.fleet, c.type, c.highest, "210NN"}});
        diallingScheme->SetValue(c.scheme, 0);
        AtRow(lookupTable, 1);
        EXPECT_EQ(MinLookupTableHighestNumInFt(), c.lower);
        EXPECT_EQ(MaxLookupTableHighestNumInFt(), c.upper);
    }
    // The class follows the value entered: 150 is below 200, 200 is in.
    SetRows({{200, 2001, 0, 150, "200NN"}});
    AtRow(lookupTable, 0);
    EXPECT_EQ(lookupTable_highestNumInFt->CheckValueBounds(150), -1);
    lookupTable_highestNumInFt->SetStoredValue(200, 0);
    EXPECT_EQ(lookupTable_highestNumInFt->CheckValueBounds(200), 0);
}

using TrunkedLookupItem = TrunkedConfigTest;
using Items = std::vector<int>;

// Builds the expected item 11. An unused slot is a single zero byte and a used one its whole
// record, so the item has no fixed length: 40 bytes plus 5 for each six-byte record, hence 45 and
// 50 below. The order of the pairs passed in does not matter.
Items Slots(std::initializer_list<std::pair<int, Items>> used, int slots = 40) {
    Items bytes;
    for (int slot = 0; slot < slots; ++slot) {
        bool found = false;
        for (const auto& [number, record] : used) {
            if (number != slot) continue;
            bytes.insert(bytes.end(), record.begin(), record.end());
            found = true;
        }
        if (!found) bytes.push_back(0);
    }
    return bytes;
}

// Slot 3: individual, prefix code 1, fleet code 6, ident 60 + 6 - 20 = 46.
const Items ROW_23 = {0x80, 0x01, 0x00, 0x06, 0x00, 0x2E};
// Slot 35: group of three digits, prefix code 0, fleet code 2, ident 950 + 2 - 900 = 52.
const Items ROW_95 = {0x86, 0x00, 0x00, 0x02, 0x00, 0x34};

// The slot is the second digit, plus 10 for a string starting with 9, plus 20 for a group. "230NN"
// individual gives 3 and "95NNN" group gives 10 + 5 + 20 = 35.
TEST_F(TrunkedLookupItem, EachRowTakesTheSlotOfItsAccessStringAndType) {
    EXPECT_EQ(BytesOf(Encode(), 11), Items{}) << "no rows, no item";
    SetRows({{201, 2003, 0, 60, "230NN"}});
    const Items one = BytesOf(Encode(), 11);
    EXPECT_EQ(one, Slots({{3, ROW_23}}));
    EXPECT_EQ(one.size(), 45u);
    // The group row is entered first but its record comes last: the bytes follow the slots, not
    // the rows.
    SetRows({{200, 2001, 1, 950, "95NNN"}, {201, 2003, 0, 60, "230NN"}});
    const Items two = BytesOf(Encode(), 11);
    EXPECT_EQ(two, Slots({{3, ROW_23}, {35, ROW_95}}));
    EXPECT_EQ(two.size(), 50u);
    // A group "2" row and an individual "9" row.
    SetRows({{200, 2001, 1, 95, "200NN"}, {200, 2001, 0, 89, "990NN"}});
    EXPECT_EQ(BytesOf(Encode(), 11), Slots({{19, {0x80, 0x00, 0x00, 0x02, 0x00, 0x47}},
                                            {20, {0x84, 0x00, 0x00, 0x02, 0x00, 0x07}}}));
}

TEST_F(TrunkedLookupItem, TheItemHoldsTheSlotsUsedWhateverTheRowsRepeat) {
    // Stored data may hold an access string twice: the later row takes the slot.
    SetRows({{201, 2005, 0, 60, "230NN"}, {201, 2003, 0, 60, "230NN"}});
    EXPECT_EQ(BytesOf(Encode(), 11), Slots({{3, ROW_23}}));
    // A row whose access string names no slot is left out.
    SetRows({{201, 2003, 0, 60, "230NN"}, {200, 2001, 0, 60, "X30NN"}, {200, 2001, 0, 60, "2"}});
    EXPECT_EQ(BytesOf(Encode(), 11), Slots({{3, ROW_23}}));
    // With no slot used at all the item is dropped, not written as 40 zeros.
    SetRows({{200, 2001, 0, 60, "530NN"}});
    EXPECT_EQ(BytesOf(Encode(), 11), Items{});
}

// Loading reverses the sum: highest = ident - fleet code + first number of the class. The access
// string is rebuilt from the slot and the number of digits, and the type comes from the slot too.
TEST_F(TrunkedLookupItem, DecodingGivesTheRowsInSlotOrder) {
    Decode({{11, Slots({{3, ROW_23}, {35, ROW_95}, {12, {0x82, 0x05, 0x00, 0x0A, 0x00, 0x64}}})}},
           CMD_LOAD);
    ASSERT_EQ(lookupTable->RowsInUse(), 3);
    EXPECT_EQ(Row(0), "201 2003 Individual 60 230NN");
    EXPECT_EQ(Row(1), "205 2005 Individual 290 92NNN") << "100 - 10 + 200";
    EXPECT_EQ(Row(2), "200 2001 Group 950 95NNN");
    // A group flag in an individual's slot: the slot is what the radio dials.
    Decode({{11, Slots({{3, {0x84, 0x01, 0x00, 0x06, 0x00, 0x2E}}})}}, CMD_LOAD);
    // The slot also picks the base of the number: 46 - 6 + 20 = 60 as an individual, not counted
    // from 90 as the flag would have it.
    EXPECT_EQ(Row(0), "201 2003 Individual 60 230NN");
    // Damaged rows: a fleet code beyond fleet 6050, a highest number beyond its class
    // (0x1000 - 6 + 20 of two digits, 0 - 6 + 900 of three).
    Decode({{11, Slots({{3, {0x80, 0x01, 0xFF, 0xFE, 0x00, 0x2E}},
                        {4, {0x80, 0x01, 0x00, 0x06, 0x10, 0x00}},
                        {25, {0x86, 0x01, 0x00, 0x06, 0x00, 0x00}}})}},
           CMD_LOAD);
    // The fleet is held at 6050, whose only individual number of two digits is 20, so the ident in
    // the record no longer matters.
    EXPECT_EQ(Row(0), "201 6050 Individual 20 230NN");
    // 4096 - 6 + 20 = 4110 is brought down to 89, and in the next row 0 - 6 + 900 = 894 is raised
    // to 900.
    EXPECT_EQ(Row(1), "201 2003 Individual 89 240NN");
    EXPECT_EQ(Row(2), "201 2003 Group 900 25NNN");
    // Values out of range are put right without telling the user.
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedLookupItem, DecodingStopsAtTheTablesEndAndTheItemsEnd) {
    // Twenty-five used slots: the table takes twenty.
    Items many;
    // The ident is slot + 2 with fleet code 2, so the highest number is slot + 20. Row 19 must
    // therefore show 39 and "990NN", and slots 20 to 24 find no room.
    for (int slot = 0; slot < 25; ++slot)
        many.insert(many.end(), {0x80, 0x00, 0x00, 0x02, 0x00, slot + 2});
    Decode({{11, many}}, CMD_LOAD);
    EXPECT_EQ(lookupTable->RowsInUse(), 20);
    EXPECT_EQ(Row(19), "200 2001 Individual 39 990NN");
    // A used slot cut short by the end of the item.
    Decode({{11, {0x00, 0x00, 0x00, 0x80, 0x01}}}, CMD_LOAD);
    // The cut record gives no row, and the twenty rows of the load before are gone as well.
    EXPECT_EQ(lookupTable->RowsInUse(), 0);
    EXPECT_TRUE(messages.Texts().empty());
}

// The values sit at the edges: fleet 6049 has code 8098, so 22 gives exactly ident 8100, and
// "99NNN" as a group is the last slot, 39. The rows come back in slot order, not in the order
// entered.
TEST_F(TrunkedLookupItem, ATableSavedIsTheTableLoaded) {
    SetRows(
        {{327, 6049, 0, 22, "200NN"}, {250, 4000, 1, 998, "99NNN"}, {201, 2003, 0, 60, "230NN"}});
    const Items saved = BytesOf(Encode(), 11);
    // Emptied first, so that the rows compared can only come from the load.
    SetRows({});
    Decode({{11, saved}}, CMD_LOAD);
    ASSERT_EQ(lookupTable->RowsInUse(), 3);
    EXPECT_EQ(Row(0), "327 6049 Individual 22 200NN");
    EXPECT_EQ(Row(1), "201 2003 Individual 60 230NN");
    EXPECT_EQ(Row(2), "250 4000 Group 998 99NNN");
}

}  // namespace
