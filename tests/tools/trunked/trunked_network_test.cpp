/*
 * Tests the limits and change rules of the trunked network fields on the fields the fixture
 * builds. Most tests use a table of field name, value and expected result, which ExpectTyped runs
 * by finding the field, storing the value and testing its bounds. Limits that depend on another
 * field are tested before and after that field changes, so the order of the statements matters.
 * The sync sequence, the revalidation hunt and the channel limits are tested through their own
 * rule functions.
 */
#include "tools/trunked/trunked_network.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/fields/fi_string.h"
#include "platform/kit/kit_codes.h"
#include "tests/tools/trunked/trunked_blocks_fixture.h"

namespace {

using TrunkedNetworkRules = TrunkedBlocksTest;

// A value typed into a field: stored first, as an edit does, then its bounds tested.
std::int16_t Typed(FI_INTEGER* field, std::int32_t value) {
    field->SetStoredValue(value, 0);
    // The result is 0 for a value within the bounds and -1 for one outside them. A refused value
    // stays stored, so a later case must store its own.
    return field->CheckValueBounds(value);
}

struct TypedCase {
    const char* field;
    std::int32_t value;
    int result;
};

void ExpectTyped(const TypedCase& c) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
    auto* field = dynamic_cast<FI_INTEGER*>(FieldItem(c.field));
    // A field that is not an FI_INTEGER comes out of the cast as null. The assertion then leaves
    // this helper and not the test, so the caller goes on to its next case.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Typed(field, c.value), c.result);
}

TEST_F(TrunkedNetworkRules, TheNetworkTypeSetsTheLongestFields) {
    const TypedCase national[] = {
        {"ntIdentCode", 3, 0}, {"ntIdentCode", 4, -1}, {"areaFldLen", 9, 0}, {"areaFldLen", 10, -1},
        {"zoneFldLen", 9, 0},  {"zoneFldLen", 10, -1}, {"silFldLen", 9, 0},  {"silFldLen", 10, -1},
    };
    const TypedCase regional[] = {
        {"ntIdentCode", 127, 0}, {"ntIdentCode", 128, -1}, {"areaFldLen", 4, 0},
        {"areaFldLen", 5, -1},   {"zoneFldLen", 4, 0},     {"zoneFldLen", 5, -1},
        {"silFldLen", 4, 0},     {"silFldLen", 5, -1},
    };
    ASSERT_EQ(ntType->GetValue(0), 1) << "National at start";
    for (const TypedCase& c : national) ExpectTyped(c);
    // Value 0 is the regional type. The test calls no change rule here, so the limits must come
    // from ntType when a bound is tested: an area length of 9 was accepted before this line, and
    // now 5 is already refused.
    ntType->SetValue(0, 0);
    for (const TypedCase& c : regional) ExpectTyped(c);
}

TEST_F(TrunkedNetworkRules, TheSilFieldIsAbsentOrAtLeastThreeLong) {
    // The accepted values have a gap: 0 stands for no field, 1 and 2 are refused, and 3 is the
    // shortest real length.
    const TypedCase cases[] = {
        {"silFldLen", 0, 0}, {"silFldLen", 1, -1}, {"silFldLen", 2, -1}, {"silFldLen", 3, 0}};
    for (const TypedCase& c : cases) ExpectTyped(c);
}

TEST_F(TrunkedNetworkRules, EachNxCountStaysWithinItsNcPartner) {
    const TypedCase cases[] = {
        {"nx1C", 20, 0}, {"nx1C", 21, -1}, {"nx1T", 6, 0},  {"nx1T", 7, -1},
        {"nx2C", 15, 0}, {"nx2C", 16, -1}, {"nx2T", 54, 0}, {"nx2T", 55, -1},
    };
    for (const TypedCase& c : cases) ExpectTyped(c);
    // Raising the partner to 30 shows that the limit is nc1C's stored value and not a fixed 20: 21
    // was refused above, and 30 is now accepted.
    nc1C->SetStoredValue(30, 0);
    ExpectTyped({"nx1C", 30, 0});
}

TEST_F(TrunkedNetworkRules, TheRevalidationIntervalIsZeroWhileTheHuntIsDisabled) {
    const TypedCase enabled[] = {{"revalSmplIntvlSec", 10, 0},
                                 {"revalSmplIntvlSec", 9, -1},
                                 {"revalSmplIntvlSec", 320, 0},
                                 {"revalSmplIntvlSec", 321, -1}};
    for (const TypedCase& c : enabled) ExpectTyped(c);
    revalHunt->SetValue(0, 0);
    // With the hunt disabled the range shrinks to 0 alone, so 10, the lowest interval accepted
    // above, is refused.
    ExpectTyped({"revalSmplIntvlSec", 0, 0});
    ExpectTyped({"revalSmplIntvlSec", 10, -1});
}

struct SyncCase {
    const char* text;
    int result;
};

TEST_F(TrunkedNetworkRules, TheSyncSequenceTakesHexadecimalCapitalsOnly) {
    const SyncCase cases[] = {{"C4D7", 0},  {"0", 0},     {"", 0},     {"ABCF", 0},
                              {"c4d7", -1}, {"12G4", -1}, {"F 1", -1}, {"-1", -1}};
    for (const SyncCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The field itself takes any of these texts, even c4d7, and the rule below refuses them.
        // Without the assertion a failed store would leave the rule testing the previous text.
        ASSERT_EQ(syncSeq->SetValue(c.text, 0), 1);
        EXPECT_EQ(CheckSyncSeq(SYS_NON_CURRENT), c.result);
        EXPECT_EQ(TakeFieldMessage(),
                  c.result == 0 ? "" : "ERROR! Valid Sync Sequence Characters are 0..9,A..F");
    }
}

struct HuntValues {
    std::int32_t interval, th, ns, lm1, lm2, lm3;
};

void ExpectHuntValues(const HuntValues& v, bool greyed) {
    EXPECT_EQ(revalSmplIntvlSec->GetScaledValue(0), v.interval);
    EXPECT_EQ(th->GetScaledValue(0), v.th);
    EXPECT_EQ(ns->GetScaledValue(0), v.ns);
    EXPECT_EQ(lm1->GetScaledValue(0), v.lm1);
    EXPECT_EQ(lm2->GetScaledValue(0), v.lm2);
    EXPECT_EQ(lm3->GetScaledValue(0), v.lm3);
    // The casts give the braced list one element type, which the range loop needs to deduce it.
    for (FI_ITEM* field : {static_cast<FI_ITEM*>(revalSmplIntvlSec), static_cast<FI_ITEM*>(th),
                           static_cast<FI_ITEM*>(ns), static_cast<FI_ITEM*>(lm1),
                           static_cast<FI_ITEM*>(lm2), static_cast<FI_ITEM*>(lm3)})
        EXPECT_EQ(field->HasFlags(FI_GREYED), greyed) << field->identifier;
}

TEST_F(TrunkedNetworkRules, TheRevalidationHuntSetsAndGreysItsFields) {
    // Values unlike the defaults, so that the 12 and 0 expected below must have been written by
    // the rule.
    th->SetStoredValue(30, 0);
    lm3->SetStoredValue(9, 0);
    revalHunt->SetValue(0, 0);
    EXPECT_EQ(OnRevalHuntChanged(EVT_SELECT), 0);
    ExpectHuntValues({0, 12, 2, 6, 6, 0}, true);
    revalHunt->SetValue(1, 0);
    th->SetStoredValue(30, 0);
    EXPECT_EQ(OnRevalHuntChanged(SYS_NON_CURRENT), 0);
    // Enabling the hunt turns the interval of 0 into 120 and sets th from 30 back to 12, and the
    // fields open again.
    ExpectHuntValues({120, 12, 2, 6, 6, 0}, false);
    // An interval of its own stays.
    revalSmplIntvlSec->SetStoredValue(200, 0);
    EXPECT_EQ(OnRevalHuntChanged(EVT_SELECT), 0);
    ExpectHuntValues({200, 12, 2, 6, 6, 0}, false);
}

TEST_F(TrunkedNetworkRules, HuntChannelsLieWithinTheChannelBlocks) {
    // The first two numbers of a block are its lowest and highest channel. The limits span both
    // blocks: 5 from the first and 700 from the second.
    SetBlocks({{5, 200, 12500, 0, 0}, {201, 700, 12500, 0, 0}});
    EXPECT_EQ(MinNormHuntChanChan(), 5);
    EXPECT_EQ(MaxNormHuntChanChan(), 700);
    const TypedCase cases[] = {{"normHuntChan_chan", 4, -1},
                               {"normHuntChan_chan", 5, 0},
                               {"normHuntChan_chan", 700, 0},
                               {"normHuntChan_chan", 701, -1}};
    for (const TypedCase& c : cases) ExpectTyped(c);
}

TEST_F(TrunkedNetworkRules, NonApplicableRangesAscendWithoutOverlapping) {
    SetBlocks({{5, 200, 12500, 0, 0}, {201, 700, 12500, 0, 0}});
    nonApplChanNum->SetRowsInUse(2);
    nonApplChanNum_from->SetStoredValue(10, 0);
    nonApplChanNum_to->SetStoredValue(20, 0);
    nonApplChanNum_from->SetStoredValue(40, 1);
    nonApplChanNum_to->SetStoredValue(50, 1);
    // The limit functions take no row, so the current row must be set before they are called.
    AtRow(nonApplChanNum, 0);
    EXPECT_EQ(MinNonApplChanNumFrom(), 5);
    EXPECT_EQ(MaxNonApplChanNumFrom(), 700);
    EXPECT_EQ(MinNonApplChanNumTo(), 10);
    // The end of row 0 may go up to 700 although row 1 starts at 40. Overlap is kept out by the
    // later row, whose start must lie above the end before it: 20 + 1 = 21.
    EXPECT_EQ(MaxNonApplChanNumTo(), 700);
    AtRow(nonApplChanNum, 1);
    EXPECT_EQ(MinNonApplChanNumFrom(), 21) << "above the first range";
    EXPECT_EQ(MinNonApplChanNumTo(), 40);
    EXPECT_EQ(nonApplChanNum_from->CheckValueBounds(20), -1);
    EXPECT_EQ(nonApplChanNum_from->CheckValueBounds(21), 0);
    EXPECT_EQ(nonApplChanNum_to->CheckValueBounds(39), -1);
}

}  // namespace
