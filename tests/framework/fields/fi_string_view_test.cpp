/*
 * Drives the text views of a two-cell item with simulated keys and focus changes, and compares the
 * item's cells, the texts in the views and the log of the check and notify callbacks. Typing
 * alters just the view; ending the edit with Enter or by leaving stores the text, runs the check
 * and, if it accepts, the notification. Whatever shapes the views, such as the shown count or the
 * access level, has to be set before the row is built.
 */
#include "framework/fields/fi_string_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/field_probe.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

using Log = std::vector<std::string>;
const std::string LEAVE_REASON = std::to_string(SYS_NON_CURRENT);
const std::string SELECT_REASON = std::to_string(EVT_SELECT);
const std::string CURRENT_REASON = std::to_string(SYS_CURRENT);

class TextView : public ::testing::Test {
  protected:
    TextView() {
        probe.item = &name;
        name.SetValue("OLD", 1);
    }

    void ShowPage() {
        page = new KIT_WINDOW(0, 0, 80, 25);
        AddStringRow(page, &name, 0, 10, 2, 8, 0, page, 0, 1, 2, "Name", 0, 0, nullptr, 1);
        AddStringRow(page, &other, 0, 10, 4, 4, 0, page, 0, 1, 4, "Other", 0, 0, nullptr, 1);
        desk.Show(page);
        KitFocus(View(1));
        // Focusing a cell logs a notification of its own, so the log is emptied to leave just what
        // the test causes.
        probe.log.clear();
    }

    KIT_STRING* View(int cell) { return static_cast<KIT_STRING*>(name.GetView(cell)); }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    FIELD_PROBE probe;
    // Two cells of 9 bytes each: 8 characters and the terminating null. The item takes this array
    // by pointer in its initializer.
    char texts[2 * 9] = {};
    FI_STRING name{"",
                   nullptr,
                   FIELD_PROBE::Check,
                   FIELD_PROBE::Notify,
                   texts,
                   8,
                   "chanName",
                   nullptr,
                   0,
                   0,
                   2,
                   1,
                   2};
    FI_STRING other{"", nullptr, nullptr, nullptr, nullptr, 4, "other"};
    KIT_WINDOW* page = nullptr;
};

TEST_F(TextView, TheRowShowsEveryCellMaxLengthPlus3Wide) {
    ShowPage();
    // Eight characters plus 3 give 11 columns, 10 to 20. Column 21 stays free, so cell 1 starts at
    // 22, which is where "OLD" stands on the screen line.
    EXPECT_EQ(name.GetView(0)->TrueRegion(), (KIT_REGION{10, 2, 20, 2}));
    EXPECT_EQ(name.GetView(1)->TrueRegion(), (KIT_REGION{22, 2, 32, 2}));
    EXPECT_EQ(name.GetView(1)->ObjectId(), ID_STRING_VIEW);
    EXPECT_EQ(desk.Row(2).substr(0, 25), "  Name                OLD");
}

TEST_F(TextView, TypingAndLeavingStoresTheTextThenChecksAndNotifies) {
    ShowPage();
    desk.Type("KENWOOD1X");  // the entry was marked: typing replaces it, up to 8 characters
    EXPECT_STREQ(name.GetValue(1), "OLD") << "stored only when the edit ends";
    desk.Key(RAW_ENTER);
    EXPECT_STREQ(name.GetValue(1), "KENWOOD1");
    EXPECT_EQ(probe.log, (Log{"check@1", "notify:" + SELECT_REASON + "@1"}));
    probe.log.clear();
    dataFlags = 0;
    desk.Key(RAW_TAB);
    // Enter has left the focus in the cell, and leaving runs the check and the notification again
    // although the text has not changed since.
    EXPECT_EQ(probe.log, (Log{"check@1", "notify:" + LEAVE_REASON + "@1"}));
    EXPECT_TRUE(dataFlags & DATA_FLAG_CHANGED);
    EXPECT_EQ(page->Current(), other.GetView(0));
    probe.log.clear();
    KitFocus(View(0));
    EXPECT_EQ(probe.log, (Log{"notify:" + CURRENT_REASON + "@0"})) << "no check on entering";
}

TEST_F(TextView, ARefusalPutsTheOldTextBackInTheCellAndTheView) {
    ShowPage();
    probe.checkAnswer = -1;
    desk.Type("BAD%s");
    desk.Key(RAW_TAB);
    EXPECT_STREQ(name.GetValue(1), "OLD");
    EXPECT_STREQ(View(1)->Text(), "OLD");
    EXPECT_TRUE(name.HasFlags(FI_REJECTED));
    // The refusal ends the sequence: no notification follows the check.
    EXPECT_EQ(probe.log, (Log{"check@1"}));
}

TEST_F(TextView, WhileHelpIsUpTheViewShowsTheCellAgainAndNothingIsStored) {
    ShowPage();
    helpWindowState = 1;
    desk.Type("NEW");
    desk.Key(RAW_TAB);
    EXPECT_STREQ(name.GetValue(1), "OLD");
    EXPECT_STREQ(View(1)->Text(), "OLD");
    EXPECT_TRUE(probe.log.empty()) << ::testing::PrintToString(probe.log);
}

TEST_F(TextView, ARowNotInUseShowsPlaceholdersAndStoresNothing) {
    name.SetShownCount(0, 0);
    ShowPage();
    EXPECT_STREQ(View(0)->Text(), "!");
    EXPECT_EQ(name.GetView(1), nullptr) << "one placeholder view for a row showing nothing";
    // ShowPage focuses cell 1, which has no view in this row, so cell 0 is focused here.
    KitFocus(View(0));
    desk.Type("X");
    desk.Key(RAW_TAB);
    EXPECT_STREQ(name.GetValue(0), "");
    EXPECT_STREQ(View(0)->Text(), "!");
    EXPECT_TRUE(probe.log.empty()) << ::testing::PrintToString(probe.log);
}

TEST_F(TextView, ARowNotInUseIsGreyedByTheAccessLevelInEveryCase) {
    name.SetShownCount(0, 0);
    accessLevel = 0;
    // This window is never shown: the flags are expected as soon as the row is built.
    KIT_WINDOW window(0, 0, 40, 5);
    AddStringRow(&window, &name, 4, 0, 0, 8, 0, &window, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    EXPECT_EQ(name.GetView(0)->objectFlags & (OF_NON_SELECTABLE | OF_VIEW_ONLY),
              OF_NON_SELECTABLE | OF_VIEW_ONLY);
}

}  // namespace
