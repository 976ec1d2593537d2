/*
 * Drives enum combo boxes and buttons on a shown page, mostly with simulated keys, and checks what
 * reaches the items. An enum stores its choice when the cell is left, a button at each press; both
 * then run the check and, unless it refuses or the notify is held, the notify. The probe stands
 * behind both callbacks and logs them in order with cell and reason. Showing the page already
 * enters the first cell and so logs a pass, which is why tests clear the log before the step they
 * look at.
 */
#include "framework/fields/fi_enum_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_string_view.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/field_page.h"
#include "tests/fakes/framework/field_probe.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

using Log = std::vector<std::string>;
// The reasons are kept as text because the probe's log entries are strings of the form
// "notify:reason@cell".
const std::string LEAVE_REASON = std::to_string(SYS_NON_CURRENT);
const std::string ENTER_REASON = std::to_string(CMD_VALIDATE);
const std::string PRESS_REASON = std::to_string(EVT_SELECT);
const std::string CURRENT_REASON = std::to_string(SYS_CURRENT);

class ChoiceView : public ::testing::Test {
  protected:
    ChoiceView() {
        bw.AddEntry(0, "12.5kHz", 1);
        bw.AddEntry(1, "25kHz", 2);
        bw.AddEntry(2, "20kHz", 3);
        scan.AddEntry(0, "Off", 0);
        scan.AddEntry(1, "On", 1);
        scan.AddEntry(2, "Pri", 2);
        // Starts on the last entry, so the first press has to wrap.
        scan.SetEnumPosition(2, 0);
        // The probe watches one item at a time. Button tests that expect log entries point it at
        // scan first.
        probe.item = &bw;
    }

    // A page with the enum, a text field after it and the button at the end.
    void ShowPage() {
        page = new FIELD_PAGE;
        // The third argument is the access level the row requires and the last one says whether to
        // build it at all. The text field is added right after the enum, so Tab from the enum
        // lands on it.
        AddEnumRow(page, &bw, 0, 12, 2, 0, page, 0, 1, 2, "Bandwidth", 0, 0, nullptr, 1);
        AddStringRow(page, &name, 0, 12, 4, 6, 0, page, 0, 1, 4, "Name", 0, 0, nullptr, 1);
        AddButtRow(page, &scan, 0, 12, 6, 0, page, 0, 1, 6, "Scan", 20, 6, "(list)", 1);
        desk.Show(page);
    }

    // Call this and Button() only after ShowPage has built the rows. The casts are unchecked and
    // rely on AddEnumRow making a combo box and AddButtRow a button.
    KIT_COMBO_BOX* Combo() { return static_cast<KIT_COMBO_BOX*>(bw.GetView(0)); }
    KIT_BUTTON* Button() { return static_cast<KIT_BUTTON*>(scan.GetView(0)); }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    FIELD_PROBE probe;
    FI_ENUM bw{3, 1, 0, 7, FIELD_PROBE::Check, FIELD_PROBE::Notify, "chanBw"};
    FI_STRING name{"", nullptr, nullptr, nullptr, nullptr, 6, "chanName"};
    FI_BUTT scan{3, 0, 0, 3, FIELD_PROBE::Check, FIELD_PROBE::Notify, "scanOn"};
    KIT_WINDOW* page = nullptr;
};

TEST_F(ChoiceView, TheRowBuildersLayTheRowsOutWithTheirPrompts) {
    ShowPage();
    // Prompts start a column right of where they are placed.
    EXPECT_EQ(desk.Row(2).substr(0, 19), "  Bandwidth 12.5kHz");
    // The trailing text is placed at 20 and shows in column 21, shifted by one just like the
    // prompts.
    EXPECT_EQ(desk.Row(6).substr(0, 27), "  Scan        Pri    (list)");
    // A text width of 7 gives 7 + 5 = 12 columns, 12 to 23. The button below follows the same sum:
    // 3 + 5 = 8 columns, 12 to 19.
    EXPECT_EQ(bw.GetView(0)->TrueRegion(), (KIT_REGION{12, 2, 23, 2})) << "textWidth + 5";
    EXPECT_EQ(scan.GetView(0)->TrueRegion(), (KIT_REGION{12, 6, 19, 6}));
    EXPECT_EQ(bw.GetView(0)->ObjectId(), ID_ENUM_VIEW);
    EXPECT_EQ(scan.GetView(0)->ObjectId(), ID_BUTT_VIEW);
    EXPECT_EQ(bw.GetView(0)->PreviousObject()->ObjectId(), OBJ_STRING) << "its prompt";
}

TEST_F(ChoiceView, LeavingAChangedEnumStoresTheEntryAndRunsCheckThenNotify) {
    ShowPage();
    EXPECT_EQ(probe.log, (Log{"check@0", "notify:" + ENTER_REASON + "@0"}))
        << "entering a cell is a pass too";
    probe.log.clear();
    // Entering the cell was an accepted pass and may have set the flag already.
    dataFlags = 0;
    desk.Key(RAW_DOWN);
    EXPECT_EQ(bw.GetEnumPosition(0), 0) << "nothing is stored before the cell is left";
    desk.Key(RAW_TAB);
    EXPECT_EQ(bw.GetEnumPosition(0), 1);
    EXPECT_EQ(bw.GetValue(0), 2);
    EXPECT_EQ(probe.log, (Log{"check@0", "notify:" + LEAVE_REASON + "@0"}));
    EXPECT_TRUE(dataFlags & DATA_FLAG_CHANGED);
    EXPECT_EQ(page->Current(), name.GetView(0)) << "the focus went on";
}

// With every other cell greyed Tab comes back to the enum: its edit is still ended and begun
// again, so that the choice is taken.
TEST_F(ChoiceView, TabOnTheOnlyOpenCellTakesTheChoiceAsLeavingItWould) {
    ShowPage();
    // With the text field and the button greyed, the enum is the only place Tab can go.
    GreyCell(&name, 0);
    GreyCell(&scan, 0);
    probe.log.clear();
    desk.Key(RAW_DOWN);
    desk.Key(RAW_TAB);
    EXPECT_EQ(bw.GetEnumPosition(0), 1);
    // The first pair belongs to the edit that ends, the second to the one that begins again on the
    // same cell.
    EXPECT_EQ(probe.log, (Log{"check@0", "notify:" + LEAVE_REASON + "@0", "check@0",
                              "notify:" + ENTER_REASON + "@0"}));
    EXPECT_EQ(page->Current(), bw.GetView(0)) << "the focus stays";
    probe.log.clear();
    // Nothing was changed this time, yet the edit is still ended and begun again.
    desk.Key(RAW_SHIFT_TAB);
    EXPECT_EQ(probe.log, (Log{"check@0", "notify:" + LEAVE_REASON + "@0", "check@0",
                              "notify:" + ENTER_REASON + "@0"}));
}

TEST_F(ChoiceView, ARefusedEnumEditPutsTheOldEntryBackAndMarksTheItem) {
    ShowPage();
    // Position 1 differs from both the starting entry 0 and the entry 2 that Down picks, so only a
    // real restore can give 1 afterwards.
    bw.SetEnumPosition(1, 0);
    // Brings the combo box in line with the item, so that Down moves on from entry 1.
    RefreshCell(&bw, 0);
    probe.log.clear();
    probe.checkAnswer = -1;
    // The percent sign checks that the message is shown as it stands and not read as a format.
    probe.refusalMessage = "ERROR! Bandwidth 100% wrong";
    desk.Key(RAW_DOWN);
    desk.Key(RAW_TAB);
    EXPECT_EQ(bw.GetEnumPosition(0), 1);
    EXPECT_STREQ(Combo()->Text(), "25kHz");
    EXPECT_TRUE(bw.HasFlags(FI_REJECTED));
    EXPECT_EQ(probe.log, (Log{"check@0"})) << "no notify after a refusal";
    EXPECT_EQ(page->Current(), name.GetView(0)) << "a refusal does not hold the focus";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"ERROR! Bandwidth 100% wrong"}))
        << "shown after the edit, by the page";
    EXPECT_EQ(fieldMessagePending, 0);
    probe.checkAnswer = 0;
    // Going back into the enum begins a new edit, and that takes the mark off.
    desk.Key(RAW_SHIFT_TAB);
    EXPECT_FALSE(bw.HasFlags(FI_REJECTED)) << "the next edit starts unrejected";
}

TEST_F(ChoiceView, LeavingAnUnchangedEnumSetsTheDataFlagOnlyWhenTheCheckAccepts) {
    ShowPage();
    struct Case {
        std::int16_t answer;
        bool changed;
    };
    // The answer 1 is no refusal, but an enum counts only 0 as a change.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{-1, false}}) {
        dataFlags = 0;
        probe.checkAnswer = c.answer;
        // Sending the event straight to the view runs the leaving pass without moving the focus,
        // so it can be repeated for each answer.
        desk.Send(bw.GetView(0), SYS_NON_CURRENT);
        EXPECT_EQ((dataFlags & DATA_FLAG_CHANGED) != 0, c.changed) << c.answer;
    }
}

TEST_F(ChoiceView, WhileHelpIsUpTheEnumShowsItsValueAgainAndCallsNothing) {
    ShowPage();
    probe.log.clear();
    // With help up, leaving the cell drops the choice made by Down: the combo box goes from
    // "25kHz" back to the stored entry, with neither callback run.
    helpWindowState = 1;
    desk.Key(RAW_DOWN);
    desk.Key(RAW_TAB);
    EXPECT_EQ(bw.GetEnumPosition(0), 0);
    EXPECT_STREQ(Combo()->Text(), "12.5kHz");
    EXPECT_TRUE(probe.log.empty()) << ::testing::PrintToString(probe.log);
}

TEST_F(ChoiceView, AnEnumRowNotInUseShowsPlaceholdersAndFallsToTheFirstEntry) {
    bw.SetEnumPosition(2, 0);
    // Row 0 now shows no cells, which makes it a row not in use before the page is built.
    bw.SetShownCount(0, 0);
    ShowPage();
    EXPECT_STREQ(Combo()->Text(), "!");
    probe.log.clear();
    desk.Key(RAW_TAB);
    EXPECT_EQ(bw.GetEnumPosition(0), 0);
    EXPECT_STREQ(Combo()->Text(), "!");
    EXPECT_TRUE(probe.log.empty()) << ::testing::PrintToString(probe.log);
    // The item alone does not change the screen; RefreshCell brings the texts back. The first one
    // shows because leaving the cell had moved it from position 2 to 0.
    bw.SetShownCount(1, 0);
    RefreshCell(&bw, 0);
    EXPECT_STREQ(Combo()->Text(), "12.5kHz") << "the entries get their texts back";
}

TEST_F(ChoiceView, ListHeightsStayBetween5And10) {
    struct Case {
        int entries;
        int height;
    };
    // The height follows the number of entries between the limits: 2 is raised to 5, 7 stays 7, 14
    // is cut to 10.
    for (const Case& c : {Case{2, 5}, Case{5, 5}, Case{7, 7}, Case{10, 10}, Case{14, 10}}) {
        EXPECT_EQ(EnumListHeight(c.entries), c.height) << c.entries;
    }
    FI_ENUM wide(14, 0, 0, 3, nullptr, nullptr, "wide");
    KIT_WINDOW window(0, 0, 40, 5);
    AddEnumRow(&window, &wide, 0, 0, 0, 0, &window, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    EXPECT_EQ(static_cast<KIT_COMBO_BOX*>(wide.GetView(0))->listHeight, 10);
    // Only the height is limited; the list still holds all 14 entries.
    EXPECT_EQ(static_cast<KIT_WINDOW*>(wide.GetView(0))->Count(), 14);
}

struct GreyCase {
    const char* name;
    bool greyed;  // FI_GREYED
    std::int16_t level;
    std::int16_t required;
    int expected;  // OF_NON_SELECTABLE / OF_VIEW_ONLY on the view
};

TEST_F(ChoiceView, RowsAreGreyedByTheItemOrByTheAccessLevel) {
    // A level below the required one makes the view both unselectable and view-only, while a
    // greyed item is only unselectable, however high the level.
    const GreyCase cases[] = {
        {"level reached", false, 2, 2, 0},
        {"level above", false, 6, 2, 0},
        {"level below", false, 0, 2, OF_NON_SELECTABLE | OF_VIEW_ONLY},
        {"greyed item", true, 6, 0, OF_NON_SELECTABLE},
    };
    for (const GreyCase& c : cases) {
        accessLevel = c.level;
        bw.flags = static_cast<std::uint16_t>(FI_KIND_ENUM | (c.greyed ? FI_GREYED : 0));
        // A new window for each case, so that the view is built under that case's level and flags.
        KIT_WINDOW window(0, 0, 40, 5);
        EXPECT_EQ(AddEnumRow(&window, &bw, c.required, 0, 0, 0, &window, 0, 0, 0, nullptr, 0, 0,
                             nullptr, 1),
                  1);
        EXPECT_EQ(bw.GetView(0)->objectFlags & (OF_NON_SELECTABLE | OF_VIEW_ONLY), c.expected)
            << c.name;
    }
}

TEST_F(ChoiceView, RowBuildersClearTheHoldsAndBuildNothingAfterARefusal) {
    KIT_WINDOW window(0, 0, 40, 5);
    // The holds must go even when nothing is built, as the next call shows. The rejected mark is
    // no hold and stays.
    bw.flags |= FI_HOLD_BITS | FI_REJECTED;
    EXPECT_EQ(AddEnumRow(&window, &bw, 0, 0, 0, 0, &window, 0, 0, 0, "P", 0, 0, nullptr, 0), 0);
    EXPECT_EQ(bw.flags, FI_KIND_ENUM | FI_REJECTED);
    EXPECT_EQ(window.Count(), 0) << "build 0: nothing";
    // With this heap figure the builder refuses although its build argument is 1: it returns 0,
    // adds not even the prompt, and reports why.
    desk.fakes.heap.figure = 3999;
    EXPECT_EQ(AddButtRow(&window, &scan, 0, 0, 0, 0, &window, 0, 0, 0, "P", 0, 0, nullptr, 1), 0);
    EXPECT_EQ(window.Count(), 0);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Error! Heap Overflow :Creating more "
                                                          "objects on this form may cause "
                                                          "failure."}));
}

TEST_F(ChoiceView, AButtonPressStepsToTheNextEntryAndWrapsAfterTheLast) {
    ShowPage();
    KitFocus(Button());
    probe.item = &scan;
    // Moving the focus to the button made the enum run its leaving pass, which must not count as
    // part of the press.
    probe.log.clear();
    desk.Key(RAW_ENTER);
    EXPECT_EQ(scan.GetEnumPosition(0), 0) << "3 entries at position 2: a press wraps to 0";
    EXPECT_STREQ(Button()->Text(), "Off");
    EXPECT_EQ(probe.log, (Log{"check@0", "notify:" + PRESS_REASON + "@0"}));
    desk.Key(RAW_SPACE);
    EXPECT_EQ(scan.GetEnumPosition(0), 1);
    EXPECT_STREQ(Button()->Text(), "On");
}

TEST_F(ChoiceView, ARefusedPressPutsTheOldEntryBack) {
    ShowPage();
    KitFocus(Button());
    // Set only after the focus has moved, or leaving the enum would be refused as well.
    probe.checkAnswer = -1;
    desk.Key(RAW_ENTER);
    // The press stepped from 2 to 0 before the check ran, and the refusal took that step back.
    EXPECT_EQ(scan.GetEnumPosition(0), 2);
    EXPECT_STREQ(Button()->Text(), "Pri");
    EXPECT_TRUE(scan.HasFlags(FI_REJECTED));
}

TEST_F(ChoiceView, APressDoesNotStepWhileValidatingOrRightAfterTheFocusCameBack) {
    ShowPage();
    KitFocus(Button());
    // The flag works once: the first press clears it instead of stepping, and the second steps
    // from 2 to 0.
    scan.flags |= FI_FOCUS_RETURNED;
    desk.Key(RAW_ENTER);
    EXPECT_EQ(scan.GetEnumPosition(0), 2);
    EXPECT_FALSE(scan.HasFlags(FI_FOCUS_RETURNED)) << "used up by the press";
    desk.Key(RAW_ENTER);
    EXPECT_EQ(scan.GetEnumPosition(0), 0) << "the next press steps";
    // Unlike the flag above, this one is not used up by a press. It stops the step and holds the
    // notify, but the check still runs on the old entry.
    scan.flags |= FI_VALIDATING;
    probe.log.clear();
    probe.item = &scan;
    desk.Key(RAW_ENTER);
    EXPECT_EQ(scan.GetEnumPosition(0), 0);
    EXPECT_EQ(probe.log, (Log{"check@0"})) << "validating: the check runs, notify does not";
}

TEST_F(ChoiceView, AButtonRowNotInUseShowsPlaceholdersAndAPressDoesNothing) {
    scan.SetShownCount(0, 0);
    ShowPage();
    EXPECT_STREQ(Button()->Text(), "!");
    KitFocus(Button());
    probe.log.clear();
    desk.Key(RAW_ENTER);
    // A button out of use keeps its position, whereas an enum falls to entry 0 when it is left.
    EXPECT_EQ(scan.GetEnumPosition(0), 2);
    EXPECT_STREQ(Button()->Text(), "!");
    EXPECT_TRUE(probe.log.empty()) << ::testing::PrintToString(probe.log);
}

TEST_F(ChoiceView, FinalValidationHoldsTheButtonsNotifyButNotTheEnums) {
    ShowPage();
    // Set after the page is shown, so that only the two passes below run under final validation.
    finalValidationActive = 1;
    probe.log.clear();
    desk.Key(RAW_TAB);  // leave the enum
    EXPECT_EQ(probe.log, (Log{"check@0", "notify:" + LEAVE_REASON + "@0"}));
    KitFocus(Button());
    probe.log.clear();
    probe.item = &scan;
    desk.Key(RAW_ENTER);
    EXPECT_EQ(probe.log, (Log{"check@0"}));
}

}  // namespace
