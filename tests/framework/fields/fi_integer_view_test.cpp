/*
 * Drives number views through a simulated desk and checks stored integers, shown text, messages,
 * the notify log and the focus. ShowPage puts freq, level and delay on one window, and Enter plays
 * a whole edit, from focusing the view to leaving it with Tab. Leaving is what validates: an
 * accepted number is scaled into the item's cell, while a refused one is reported and the old text
 * comes back. The globals busyFlag and helpWindowState and the flag FI_FOCUS_RETURNED change that
 * path, and tests set them directly. What a view should start with has to be set on the item
 * before ShowPage.
 */
#include "framework/fields/fi_integer_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/forms/message_system.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/field_probe.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

using Log = std::vector<std::string>;
using Texts = std::vector<std::string>;
const std::string LEAVE_REASON = std::to_string(SYS_NON_CURRENT);

class NumberView : public ::testing::Test {
  protected:
    // All members are constructed before this body runs, so the probe gets the address of a
    // finished item.
    NumberView() { probe.item = &freq; }

    // Call it once the items are prepared and before View or Enter, which need the views it adds.
    // Clearing the log last drops anything logged while the page came up.
    void ShowPage() {
        page = new KIT_WINDOW(0, 0, 80, 25);
        AddIntegerRow(page, &freq, 0, 10, 2, 9, 0, page, 0, 1, 2, "Rx", 21, 2, "MHz", 1);
        AddIntegerRow(page, &level, 0, 10, 4, 6, 0, page, 0, 1, 4, "Level", 0, 0, nullptr, 1);
        AddIntegerRow(page, &delay, 0, 10, 6, 4, 0, page, 0, 1, 6, "Delay", 0, 0, nullptr, 1);
        desk.Show(page);
        probe.log.clear();
    }

    // The cast is unchecked: it relies on these items being shown by number views.
    KIT_NUMBER* View(FI_INTEGER& item) { return static_cast<KIT_NUMBER*>(item.GetView(0)); }
    // Focuses the item's view, types the text over its marked entry (an empty text clears it)
    // and leaves with Tab; the probe logs the leave only.
    void Enter(FI_INTEGER& item, const char* text) {
        KitFocus(View(item));
        // Cleared after focusing, so that what gaining the focus logs does not mix with what
        // leaving logs.
        probe.log.clear();
        if (text[0] == '\0') {
            desk.Key(RAW_BACKSPACE);
        } else {
            desk.Type(text);
        }
        desk.Key(RAW_TAB);
    }

    // Members are destroyed in reverse order, so the items go first, then the probe, the recorder,
    // the desk and last the state.
    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    FIELD_PROBE probe;
    // Stored in Hz and shown in MHz. The default 146000000 is 23360 steps of 6250, so leaving the
    // field unedited passes the bounds check.
    FI_INTEGER freq{146000000, nullptr, 136000000, 174000000,           6250,
                    nullptr,   nullptr, nullptr,   FIELD_PROBE::Notify, nullptr,
                    "rxFreq",  nullptr, 0,         FI_UNIT_MEGA,        4};
    // Two decimals and no unit: the stored bounds of 1000000 either way read as 10000.00.
    FI_INTEGER level{0,       nullptr, -1000000, 1000000, 0, nullptr, nullptr, nullptr,
                     nullptr, nullptr, "level",  nullptr, 0, 0,       2};
    // FI_BLANK_WHEN_ZERO travels in the same argument as the unit flags.
    FI_INTEGER delay{25,      nullptr, 0,       100,     0,       nullptr, nullptr,
                     nullptr, nullptr, nullptr, "delay", nullptr, 0,       FI_BLANK_WHEN_ZERO};
    KIT_WINDOW* page = nullptr;
};

TEST_F(NumberView, ShowsTheScaledValueWithItsDecimalsAndUnit) {
    ShowPage();
    EXPECT_EQ(desk.Row(2).substr(0, 27), "  Rx      146.0000    MHz  ");
    // The row asks for width 9 from column 10, which would end at 18; the view takes one more
    // column and ends at 19.
    EXPECT_EQ(freq.GetView(0)->TrueRegion(), (KIT_REGION{10, 2, 19, 2})) << "width + 1";
    EXPECT_EQ(freq.GetView(0)->ObjectId(), ID_INTEGER_VIEW);
    EXPECT_EQ(View(level)->Decimals(), 2);
}

TEST_F(NumberView, ATypedValueIsStoredScaledExactly) {
    ShowPage();
    Enter(freq, "146.0125");
    EXPECT_EQ(freq.GetStoredValue(0), 146012500);
    EXPECT_EQ(probe.log, (Log{"notify:" + LEAVE_REASON + "@0"}));
    struct Case {
        const char* typed;
        std::int32_t stored;
    };
    // The typed decimal is what gets rounded: 1.005 x 100 is 100.5 and is stored as 101, although
    // ToRaw gives 100 for the double 1.005. An empty entry counts as 0.
    for (const Case& c : {Case{"-2.5", -250}, Case{"0.125", 13}, Case{"-0.125", -13},
                          Case{"1.005", 101}, Case{"", 0}}) {
        Enter(level, c.typed);
        EXPECT_EQ(level.GetStoredValue(0), c.stored) << '"' << c.typed << '"';
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.Last();
}

TEST_F(NumberView, AValueOutOfBoundsIsReportedAtOnceAndTheOldOneComesBack) {
    ShowPage();
    struct Case {
        const char* typed;
        const char* message;
    };
    // The scaled entry is checked before it is narrowed to 32 bits: 9999.999 becomes 9999999000
    // and is reported as typed. 146.0126 lies within the bounds, but 146012600 leaves a remainder
    // of 100 when divided by 6250.
    const Case cases[] = {
        {"200", "ERROR! Out of bounds - 200.0000 is greater than 174.0000"},
        {"9999.999", "ERROR! Out of bounds - 9999.9990 is greater than 174.0000"},
        {"100", "ERROR! Out of bounds - 100.0000 is less than 136.0000"},
        {"146.0126", "ERROR! Out of bounds - 146.0126 is not a multiple of 0.0063"},
    };
    for (const Case& c : cases) {
        messages.Clear();
        probe.log.clear();
        Enter(freq, c.typed);
        EXPECT_EQ(messages.Texts(), Texts{c.message}) << c.typed;
        EXPECT_EQ(freq.GetStoredValue(0), 146000000) << c.typed;
        EXPECT_STREQ(View(freq)->Text(), "146.0000") << c.typed;
        // The refusal stays on record in FI_REJECTED, while the two flags checked last must be
        // clear again by the time the key is handled.
        EXPECT_TRUE(freq.HasFlags(FI_REJECTED)) << c.typed;
        EXPECT_TRUE(probe.log.empty()) << c.typed << ": no notify after a refusal";
        EXPECT_EQ(page->Current(), level.GetView(0)) << c.typed << ": the focus went on";
        EXPECT_FALSE(freq.HasFlags(FI_IN_CALLBACK | FI_NOTIFY_HELD)) << c.typed;
    }
}

TEST_F(NumberView, TheRealBoxShowsTheBoundsMessageOnceWhileThePageStaysHeld) {
    ShowPage();
    MESSAGE_SYSTEM system;
    // Swaps the recorder for the real message system, so that the refusal opens an actual box over
    // the page.
    kitErrorSystem = &system;
    std::vector<std::string> shown;
    // Runs when the desk has no key left. If a box is in front, its texts are collected and Enter
    // closes it; if the page is in front, the exception ends the wait for input.
    desk.screen->onIdle = [&] {
        KIT_WINDOW* front = desk.windowManager->Front();
        if (front == page || front == nullptr) throw KIT_INPUT_EXHAUSTED();
        for (auto* o = front->First(); o != nullptr; o = o->NextObject()) {
            if (auto* text = dynamic_cast<KIT_TEXT*>(o)) shown.push_back(text->Text());
        }
        desk.screen->PushKey(RAW_ENTER);
    };
    Enter(freq, "200");
    // Put back before the assertions: ASSERT_EQ leaves the test on failure, and the global must
    // not keep pointing to the local system.
    kitErrorSystem = &messages;
    ASSERT_EQ(shown.size(), 1u) << "one box";
    EXPECT_EQ(shown[0], "ERROR! Out of bounds - 200.0000 is greater than 174.0000");
    EXPECT_EQ(freq.GetStoredValue(0), 146000000);
    EXPECT_STREQ(View(freq)->Text(), "146.0000");
    EXPECT_TRUE(probe.log.empty()) << ::testing::PrintToString(probe.log);
    EXPECT_EQ(page->Current(), level.GetView(0));
    EXPECT_FALSE(freq.HasFlags(FI_IN_CALLBACK | FI_NOTIFY_HELD));
    EXPECT_EQ(desk.windowManager->Front(), page);
}

TEST_F(NumberView, AValidationSentToAViewThatIsNotCurrentLeavesNoHoldsBehind) {
    ShowPage();
    KitFocus(View(level));
    // SetText changes the view's text without keys or focus, so level stays current while freq is
    // told to validate.
    View(freq)->SetText("200");
    desk.Send(freq.GetView(0), EVT_SELECT);
    EXPECT_EQ(messages.Texts(), Texts{"ERROR! Out of bounds - 200.0000 is greater than 174.0000"});
    EXPECT_TRUE(freq.HasFlags(FI_REJECTED));
    EXPECT_FALSE(freq.HasFlags(FI_IN_CALLBACK | FI_NOTIFY_HELD));
    EXPECT_FALSE(level.HasFlags(FI_IN_CALLBACK | FI_NOTIFY_HELD));
    EXPECT_EQ(freq.GetStoredValue(0), 146000000);
}

TEST_F(NumberView, WhileRowsAreInsertedTheBoundsCheckAcceptsEverything) {
    ShowPage();
    // With busyFlag set, 200 MHz is stored although the upper bound is 174 MHz.
    busyFlag = 1;
    Enter(freq, "200");
    EXPECT_EQ(freq.GetStoredValue(0), 200000000);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(NumberView, TheFirstLeaveAfterTheFocusCameBackIsNoEditUnlessTheNumberChanged) {
    ShowPage();
    KitFocus(View(freq));
    // Set after focusing, so the Tab below is the first leave since the focus returned. With the
    // number unchanged, that leave clears the flag and notifies nobody.
    freq.flags |= FI_FOCUS_RETURNED;
    desk.Key(RAW_TAB);
    EXPECT_EQ(freq.GetStoredValue(0), 146000000);
    EXPECT_FALSE(freq.HasFlags(FI_FOCUS_RETURNED));
    EXPECT_TRUE(probe.log.empty()) << "absorbed";
    struct Case {
        FI_INTEGER* item;
        const char* typed;  // "" clears the field
        std::int32_t stored;
    };
    // Gives delay a number other than zero and redraws it, so that clearing the field is a real
    // change, from 30 to 0.
    delay.SetStoredValue(30, 0);
    RefreshCell(&delay, 0);
    for (const Case& c :
         {Case{&freq, "150", 150000000}, Case{&level, "-1", -100}, Case{&delay, "", 0}}) {
        c.item->flags |= FI_FOCUS_RETURNED;
        Enter(*c.item, c.typed);
        EXPECT_EQ(c.item->GetStoredValue(0), c.stored) << '"' << c.typed << '"';
        EXPECT_FALSE(c.item->HasFlags(FI_FOCUS_RETURNED)) << '"' << c.typed << '"';
    }
    EXPECT_STREQ(View(delay)->Text(), "") << "a cleared blank-when-zero field shows nothing";
}

TEST_F(NumberView, WhileHelpIsUpTheViewShowsTheCellAgain) {
    ShowPage();
    // While help is up, leaving discards the typed 150: nothing is stored or notified, and the
    // view returns to the cell's text.
    helpWindowState = 1;
    Enter(freq, "150");
    EXPECT_EQ(freq.GetStoredValue(0), 146000000);
    EXPECT_STREQ(View(freq)->Text(), "146.0000");
    EXPECT_TRUE(probe.log.empty());
}

TEST_F(NumberView, ClearingABlankWhenZeroFieldStoresZeroAndShowsNothing) {
    ShowPage();
    EXPECT_STREQ(View(delay)->Text(), "25");
    KitFocus(View(delay));
    desk.Key(RAW_BACKSPACE);  // the marked entry goes
    desk.Key(RAW_TAB);
    EXPECT_EQ(delay.GetStoredValue(0), 0);
    EXPECT_STREQ(View(delay)->Text(), "");
    Enter(delay, "0");
    EXPECT_STREQ(View(delay)->Text(), "") << "a typed zero shows as nothing too";
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(NumberView, ARefusedZeroKeepsTheOldValueOfABlankWhenZeroField) {
    // Raised before the page is shown; the default 25 still fits. The emptied entry is validated
    // as 0, and blank-when-zero does not exempt it from the bound.
    delay.lowerSlot.constant = 10;
    ShowPage();
    KitFocus(View(delay));
    desk.Key(RAW_BACKSPACE);
    desk.Key(RAW_TAB);
    EXPECT_EQ(messages.Texts(), Texts{"ERROR! Out of bounds - 0 is less than 10"});
    EXPECT_EQ(delay.GetStoredValue(0), 25);
    EXPECT_STREQ(View(delay)->Text(), "25");
}

TEST_F(NumberView, ABlankWhenZeroFieldHoldingZeroStartsEmpty) {
    // Has to come before ShowPage, because this test is about the text the view starts with.
    delay.SetStoredValue(0, 0);
    ShowPage();
    EXPECT_STREQ(View(delay)->Text(), "");
    EXPECT_NE(delay.GetView(0)->objectFlags & OF_BLANK_ZERO, 0);
}

TEST_F(NumberView, ARowNotInUseShowsPlaceholders) {
    // With no cells shown in row 0, the view has no value to edit: it shows a placeholder, and
    // typing 5 changes neither cell nor text.
    level.SetShownCount(0, 0);
    ShowPage();
    EXPECT_STREQ(View(level)->Text(), "!");
    Enter(level, "5");
    EXPECT_EQ(level.GetStoredValue(0), 0);
    EXPECT_STREQ(View(level)->Text(), "!");
}

}  // namespace
