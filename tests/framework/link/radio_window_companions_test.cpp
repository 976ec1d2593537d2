// The radio window's companions: the status texts, the database decision and the identity's hex
// decoding.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "framework/event_codes.h"
#include "framework/link/radio_window.h"
#include "tests/framework/items/map_test_support.h"

namespace {

// Checks, without a window or a radio, three helpers the radio window leans on: the status text
// table with its lookup, the decision on a database number, and the decoding of hex digits in
// place. The table is walked row by row to its closing row of code 0, while the other two tests
// run through lists of cases. The tests share no state, so they can run in any order.
TEST(StatusTextTable, EveryCodeHasOneTextAndOtherCodesHaveNone) {
    std::set<int> codes;
    const STATUS_TEXT_ENTRY* row = STATUS_TEXT_TABLE;
    for (; row->code != 0; ++row) {
        EXPECT_TRUE(codes.insert(row->code).second) << row->code;
        ASSERT_NE(row->text, nullptr) << row->code;
        EXPECT_NE(row->text[0], '\0') << row->code;
        EXPECT_EQ(StatusText(row->code), row->text);
    }
    EXPECT_EQ(row->text, nullptr);
    // The main window clears its status line through the lookup of its read command.
    EXPECT_EQ(StatusText(CMD_READ_RADIO), nullptr);
    EXPECT_EQ(StatusText(0), nullptr);
}

// A count of -1 stands for a radio without several databases, where 0 or 1 needs no step and 2 is
// refused. With a count of 4, no field or a value of 0 selects database 1, 1 to 4 select
// themselves, and 5 or -1 is out of range.
TEST(CheckDatabaseNumberTest, DecidesByTheCountAndTheChosenNumber) {
    const struct {
        int count;
        bool field;
        int value;
        int result;
        int number;  // -9: left as it was
    } cases[] = {
        {-1, false, 0, DATABASE_NO_STEP, -9},      {-1, true, 0, DATABASE_NO_STEP, -9},
        {-1, true, 1, DATABASE_NO_STEP, -9},       {-1, true, 2, DATABASE_NOT_SUPPORTED, -9},
        {0, true, -1, DATABASE_NOT_SUPPORTED, -9}, {4, false, 0, DATABASE_SELECT_FIRST, 1},
        {4, true, 0, DATABASE_SELECT_FIRST, 1},    {4, true, 1, DATABASE_SELECT_CHOSEN, 1},
        {4, true, 4, DATABASE_SELECT_CHOSEN, 4},   {4, true, 5, DATABASE_OUT_OF_RANGE, -9},
        {4, true, -1, DATABASE_OUT_OF_RANGE, -9},
    };
    for (const auto& c : cases) {
        auto field = MakeInteger();
        field->SetStoredValue(c.value, 0);
        int number = -9;
        EXPECT_EQ(CheckDatabaseNumber(c.count, c.field ? field.get() : nullptr, number), c.result)
            << "count " << c.count << ", value " << c.value << (c.field ? "" : " (no field)");
        EXPECT_EQ(number, c.number) << "count " << c.count << ", value " << c.value;
    }
}

TEST(HexToBytesTest, TurnsDigitPairsIntoTheirBytesInPlace) {
    const struct {
        const char* hex;
        const char* text;
    } cases[] = {
        {"4B36353830", "K6580"}, {"4b6a", "Kj"}, {"", ""}, {"303130", "010"}, {"41424", "AB"},
    };
    for (const auto& c : cases) {
        char buffer[16] = {};
        std::snprintf(buffer, sizeof buffer, "%s", c.hex);
        // Two digits make one byte, in either case, and a last digit without a partner is dropped:
        // "41424" gives 41 and 42, so "AB".
        HexToBytes(buffer);
        EXPECT_EQ(std::string(buffer), c.text) << c.hex;
    }
}

}  // namespace
