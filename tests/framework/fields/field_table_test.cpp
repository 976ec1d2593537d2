/*
 * Builds items from a constant table and watches what a default provider can see when it is
 * called. BuildFieldItems makes the items in table order and fills the references below, so a
 * provider may use just the items of earlier rows; resettingFields is nonzero during building and
 * resetting and back at 0 afterwards.
 */
#include "framework/fields/field_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/framework_globals.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"

namespace {

FI_ENUM* before;
FI_INTEGER* timer;
FI_STRING* after;

// What the timer's default provider saw each time it was asked.
std::vector<std::string> seen;

std::int32_t DefaultTimer() {
    seen.push_back(std::string(resettingFields != 0 ? "resetting" : "asked") +
                   (before != nullptr ? " before" : "") + (after != nullptr ? " after" : ""));
    return 60;
}

constexpr FIELD_ENTRY CHOICES[] = {{1, "Enabled"}, {0, "Disabled"}};

using namespace field_rows;
constexpr FIELD_ROW TABLE[] = {
    Enum("before", &before, CHOICES, 0, 15),
    Integer("timer", &timer, Provided("DefaultTimer", DefaultTimer), 0, 240, 1),
    String("after", &after, "NONE", 8),
};
static_assert(FieldTableIsConsistent(TABLE));

class FieldTable : public ::testing::Test {
  protected:
    // The log outlives each test, being at namespace scope.
    void SetUp() override { seen.clear(); }

    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
};

TEST_F(FieldTable, ADefaultTakenWhileTheItemsAreMadeSeesOnlyTheItemsMadeBeforeIt) {
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        seen.clear();
        // The second build starts with the references of the first, whose items are gone.
        auto list = std::make_unique<FI_LIST>();
        BuildFieldItems(TABLE, list.get());
        // On the second build " after" would show up here if the reference left from the first
        // list, which points at a destroyed item, were not cleared before the items are made.
        EXPECT_EQ(seen, std::vector<std::string>{"resetting before"});
        EXPECT_EQ(FindFieldItem(TABLE, "after"), after);
        EXPECT_EQ(resettingFields, 0);
    }
}

TEST_F(FieldTable, OnlyBuildingAndResettingAreResettingAskingIsNot) {
    auto list = std::make_unique<FI_LIST>();
    BuildFieldItems(TABLE, list.get());
    seen.clear();
    ResetAllFields(list.get());
    EXPECT_EQ(resettingFields, 0);
    EXPECT_EQ(timer->GetDefault(), 60.0);
    timer->SetDefault(0);
    // One call each from the reset, from GetDefault and from SetDefault; the last two ask outside
    // a reset.
    EXPECT_EQ(seen, (std::vector<std::string>{"resetting before after", "asked before after",
                                              "asked before after"}));
}

}  // namespace
