// The Own Fleet Parameters rules: the call time limits' bounds and steps, and the warnings of the
// ANN fleet structure.
#include "tools/trunked/trunked_fleet_parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "platform/kit/kit_codes.h"
#include "tests/tools/trunked/trunked_fleet_rules_fixture.h"

namespace {

using TrunkedFleetParameters = TrunkedFleetRulesTest;

// Runs the field rules against values stored in the fields and compares what they return and which
// message they leave. A time limit outside its steps is refused with -1, whereas the checks of the
// prefix blocks return 0 even when they leave a warning. The structure rules work on the current
// row of the array, so the tests fill the rows, choose one with AtRow and then call the check. The
// accepted limits here are 0, 10 to 254 and whole minutes from 300 to 780, so 330 and 840 fail.
TEST_F(TrunkedFleetParameters, ACallTimeLimitIsNoneSecondsOrWholeMinutes) {
    const std::pair<std::int32_t, std::int16_t> cases[] = {
        {0, 0},   {10, 0},   {9, -1},  {254, 0}, {255, -1}, {299, -1},
        {300, 0}, {330, -1}, {360, 0}, {780, 0}, {840, -1}, {-5, -1},
    };
    for (FI_INTEGER* field : {defCallTimeLimit, defEmergCallTimeLimit}) {
        for (const auto& [seconds, result] : cases) {
            field->SetStoredValue(seconds, 0);
            EXPECT_EQ(field->CheckValueBounds(seconds), result)
                << field->identifier << " " << seconds;
        }
    }
}

struct BlockCase {
    std::vector<std::pair<int, int>> blocks;  // start, stop of the rows in use
    int row;
    // An empty string means that the check must leave no message.
    const char* startWarning;
    const char* stopWarning;
};

// The ends of a block belong to it, so 0 to 9 beside 10 to 20 is no overlap and 5 to 5 is a valid
// block. Start and stop are judged apart: 5 to 12 against 10 to 20 has its start outside and its
// stop inside, and just the stop is warned of.
TEST_F(TrunkedFleetParameters, APrefixBlockThatMeetsAnotherIsWarnedOf) {
    const BlockCase cases[] = {
        {{{10, 20}, {12, 15}},
         0,
         "ERROR! Current Prefix block contains another Prefix block",
         "ERROR! Current Prefix block contains another Prefix block"},
        {{{10, 20}, {12, 15}},
         1,
         "ERROR! Start Prefix is contained within another block",
         "ERROR! Stop Prefix is contained within another block"},
        {{{10, 20}, {5, 12}}, 1, "", "ERROR! Stop Prefix is contained within another block"},
        {{{20, 10}},
         0,
         "ERROR! Start Prefix must be less than or equal to Stop Prefix",
         "ERROR! Stop Prefix must be greater than or equal to Start Prefix"},
        {{{0, 9}, {10, 20}, {21, 127}}, 1, "", ""},
        {{{5, 5}}, 0, "", ""},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blocks.size() << " blocks, row " << c.row);
        annFleetStructure->SetRowsInUse(static_cast<int>(c.blocks.size()));
        for (std::size_t r = 0; r < c.blocks.size(); ++r) {
            annFleetStructure_prefixStart->SetStoredValue(c.blocks[r].first, static_cast<int>(r));
            annFleetStructure_prefixStop->SetStoredValue(c.blocks[r].second, static_cast<int>(r));
        }
        AtRow(annFleetStructure, c.row);
        EXPECT_EQ(CheckAnnFleetStructurePrefixStart(SYS_NON_CURRENT), 0);
        // Read straight after its check, so that the message of the start is not taken for that of
        // the stop.
        EXPECT_EQ(TakeFieldMessage(), c.startWarning);
        EXPECT_EQ(CheckAnnFleetStructurePrefixStop(EVT_SELECT), 0);
        EXPECT_EQ(TakeFieldMessage(), c.stopWarning);
    }
}

TEST_F(TrunkedFleetParameters, OnlyRowsInUseCount) {
    annFleetStructure->SetRowsInUse(2);
    annFleetStructure_prefixStart->SetStoredValue(10, 0);
    annFleetStructure_prefixStop->SetStoredValue(20, 0);
    annFleetStructure_prefixStart->SetStoredValue(12, 1);
    annFleetStructure_prefixStop->SetStoredValue(15, 1);
    AtRow(annFleetStructure, 0);
    EXPECT_EQ(CheckAnnFleetStructurePrefixStart(SYS_NON_CURRENT), 0);
    EXPECT_NE(TakeFieldMessage(), "");
    // Row 1 goes out of use with nothing stored anew. Row 0, 10 to 20, then has no block left to
    // contain, and the warning must be gone.
    annFleetStructure->SetRowsInUse(1);
    EXPECT_EQ(CheckAnnFleetStructurePrefixStop(SYS_NON_CURRENT), 0);
    EXPECT_EQ(TakeFieldMessage(), "");
}

// FPP and MEP share the ten values of one digit, so the limit is 10 less the FPP of the current
// row: 10 - 3 = 7 in row 1, and the full 10 in row 0, where no FPP was entered.
TEST_F(TrunkedFleetParameters, TheMepOfARowLeavesRoomForItsFpp) {
    annFleetStructure->SetRowsInUse(2);
    annFleetStructure_fpp->SetStoredValue(3, 1);
    AtRow(annFleetStructure, 1);
    EXPECT_EQ(MaxAnnFleetStructureMep(), 7);
    AtRow(annFleetStructure, 0);
    EXPECT_EQ(MaxAnnFleetStructureMep(), 10);
}

}  // namespace
