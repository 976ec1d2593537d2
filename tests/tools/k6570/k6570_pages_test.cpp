/*
 * Drives the K6570 edit pages through a simulated desk: keys go in, and screen lines, the focused
 * cell, collected messages and the window count are read back. Pages are made by number, 0 to 6,
 * and the expected Tab order is derived from the page's own layout. Field values and the radio
 * generation are shared state which the tests set before opening a page, and the loops over case
 * tables call Reset() first so that no case inherits from another. Open pages hold views of the
 * field items, so they have to be closed before the items go.
 */
#include "tools/k6570/k6570_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/fields/fi_view.h"
#include "framework/forms/form_print.h"
#include "framework/forms/form_window.h"
#include "framework/forms/yes_no_box.h"
#include "tests/fakes/framework/page_checks.h"
#include "tests/fakes/framework/spool_catcher.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

class K6570Pages : public K6570ConfigTest {
  protected:
    // Pages still shown go before the items they show.
    void TearDown() override {
        CloseAllWindows(*desk.windowManager);
        K6570ConfigTest::TearDown();
    }

    KIT_WINDOW* Front() const { return desk.windowManager->Front(); }

    // Opens page n as the main window will, and pumps.
    EDIT_PAGE* Open(int n) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The
        // result is null when the front window is not an EDIT_PAGE.
        EXPECT_EQ(OpenK6570Page(n), 0);
        desk.Pump();
        return dynamic_cast<EDIT_PAGE*>(Front());
    }

    // Closes the front page without validating it.
    void CloseWithoutValidation() {
        // Esc brings up the closing question and Alt+N answers No. A page holding a refused value
        // has to be closed this way, since Yes would keep it open.
        desk.Key(RAW_ESC);
        desk.Key(KitAltKeyCode('n'));
    }

    // What the main loop does once the queue has run empty after a row was inserted.
    void EndBusy() {
        // The tests call this after F2 and F3, before sending more keys, because there is no main
        // loop here to switch the keyboard and mouse back on.
        busyFlag = 0;
        KitDeviceState(*desk.eventManager, DEV_KEYBOARD, DEV_STATE_ON);
        KitDeviceState(*desk.eventManager, DEV_MOUSE, DEV_STATE_ON);
        KitDeviceState(*desk.eventManager, DEV_MOUSE, MOUSE_IMAGE_NORMAL);
        desk.Pump();
    }

    // "identifier@cell" of the focused view of the front window.
    std::string Focused() const { return FocusedCell(Front()); }
};

// The cells Tab should reach: every cell of the layout in its order (a table's row by row, one
// row when none is in use), but for the items the case names as not editable.
std::vector<std::string> ExpectedWalk(const PAGE_LAYOUT& layout,
                                      const std::set<std::string>& notEditable) {
    // The callback returns true for a cell to leave out. It goes by identifier and ignores the
    // row, so naming chan_scan with two channels in use drops both chan_scan@0 and chan_scan@1.
    return LayoutWalk(layout, [&](const FI_ITEM* item, const PAGE_ROW&, int) {
        return notEditable.count(item->identifier) != 0;
    });
}

struct PAGE_CASE {
    const char* name;
    int generation;
    int n;
    const char* title;
    // Fields the page shows but the user cannot reach in this generation.
    std::set<std::string> notEditable;
    // Runs after the generation switch and before the page opens; by default it changes nothing.
    std::function<void()> setUp = [] {};
};

// What a generation-1 radio does not have, on the page that shows it.
const std::set<std::string> GENERATION_1_IDENTITY = {
    "txFormat", "rxFormat", "autoAckFormat", "repSeq1",     "repSeq2",
    "repSeq3",  "repSeq4",  "autoAckSeq",    "callerIDSeq",
};
const std::set<std::string> GENERATION_1_TXCALLS = {
    "txCall2", "txCall3", "txCall4", "txCall5", "txCall6", "txCall7", "txCall8", "txCall9",
};

// Without this option Tab passes over the code and repeater number columns of the channels page.
void FitSelcall() {
    selcall->SetValue(1, 0);
}

void TwoChannels() {
    chan->SetRowsInUse(2);
    chan_chanNum->SetStoredValue(1, 0);
    chan_chanNum->SetStoredValue(2, 1);
}

// Pages 0 to 6 each appear for generation 2 and generation 1. The channels page has one case more,
// because SELCALL also decides which of its columns can be reached. A field missing from a list
// must be reachable: clone is listed for generation 2 and not for generation 1.
const PAGE_CASE PAGE_CASES[] = {
    {"specifications 2", 2, 0, "Specifications", {"csn", "factoryId", "clone"}},
    {"specifications 1", 1, 0, "Specifications", {"csn", "factoryId"}},
    {"options I 2", 2, 1, "Options (I)", {}},
    {"options I 1", 1, 1, "Options (I)", {}},
    {"options II 2", 2, 2, "Options (II)", {}},
    {"options II 1", 1, 2, "Options (II)", {"scanHoldTime"}},
    // The code and repeater numbers refuse any value without SELCALL when they are edited; the
    // page's validation runs no such rule, so the page still closes with Yes.
    {"channels 2 without SELCALL",
     2,
     3,
     "Channels",
     {"chan_txCodeNum", "chan_repeaterNum"},
     TwoChannels},
    {"channels 2 with SELCALL",
     2,
     3,
     "Channels",
     {},
     [] {
         FitSelcall();
         TwoChannels();
     }},
    {"channels 1",
     1,
     3,
     "Channels",
     {"chan_txCodeNum", "chan_repeaterNum", "chan_scan"},
     [] {
         // SELCALL is fitted here too, so the two number columns are out of reach because of the
         // generation and not for want of the option.
         FitSelcall();
         TwoChannels();
     }},
    {"selcall identity I 2", 2, 4, "SELCALL Identity (I)", {}, FitSelcall},
    {"selcall identity I 1", 1, 4, "SELCALL Identity (I)", GENERATION_1_IDENTITY, FitSelcall},
    {"selcall identity II 2", 2, 5, "SELCALL Identity (II)", {}, FitSelcall},
    {"selcall identity II 1", 1, 5, "SELCALL Identity (II)", GENERATION_1_TXCALLS, FitSelcall},
    // No A.N.I. sequence: nothing to suppress.
    {"selcall setup 2", 2, 6, "SELCALL Setup", {"aniSupTime"}, FitSelcall},
    {"selcall setup 1", 1, 6, "SELCALL Setup", {"autoAckDelay", "aniSupTime"}, FitSelcall},
};

TEST_F(K6570Pages, EachPageOpensWalksWhatItsGenerationAllowsAndClosesAfterValidation) {
    for (const PAGE_CASE& c : PAGE_CASES) {
        SCOPED_TRACE(c.name);
        // The order matters: Reset() goes back to generation 2, so the switch has to follow it,
        // and the switch overwrites some fields, so the case's own values come after that.
        // Clearing the messages last leaves only those the page itself causes.
        Reset();
        SwitchToGeneration(c.generation);
        c.setUp();
        messages.Clear();
        EDIT_PAGE* page = Open(c.n);
        ASSERT_NE(page, nullptr);
        // 1 means that the page was made completely; a page that ran short of heap has 0.
        EXPECT_EQ(page->built, 1);
        EXPECT_STREQ(page->layout.title, c.title);
        EXPECT_EQ(desk.Row(0), PageTitleRow(c.title));
        // Tab goes round every cell the user may edit once, back to the first; Shift+Tab goes
        // back.
        const std::vector<std::string> expected = ExpectedWalk(page->layout, c.notEditable);
        ASSERT_FALSE(expected.empty());
        // TabWalk returns the starting cell and then one cell per key press, so n presses give n +
        // 1 entries. With three cells A, B and C, three presses must give A, B, C, A.
        std::vector<std::string> lap = expected;
        lap.push_back(expected.front());
        EXPECT_EQ(TabWalk(desk, expected.size()), lap);
        // The walk ended on the first cell, so one step back has to wrap round to the last.
        desk.Key(RAW_SHIFT_TAB);
        EXPECT_EQ(Focused(), expected.back());
        // Closing asks first; Yes validates the values the generation leaves, which pass.
        desk.Key(RAW_ESC);
        auto* question = dynamic_cast<YES_NO_BOX*>(Front());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->yesCode, CMD_VALIDATE_AND_CLOSE);
        desk.Key(RAW_ENTER);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        // Both the question and the page must be gone; a refused value would have left the page
        // open.
        EXPECT_EQ(desk.windowManager->Count(), 0);
        // The final validation passes them as well.
        std::unique_ptr<EDIT_PAGE> unseen(MakeK6570Page(c.n));
        EXPECT_EQ(ValidatePage(unseen.get()), 0);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    }
}

// Rows 0 and 1 of the channel table with values of every kind: a 6.25 kHz and a 5 kHz
// channel, CTCSS and DCS codings, SELCALL numbers and every button.
void FillTwoChannels() {
    FitSelcall();
    TwoChannels();
    // Replaces the numbers 1 and 2 from TwoChannels(), so the first column on screen cannot be
    // confused with the position of the row.
    chan_chanNum->SetStoredValue(3, 0);
    // Frequencies are stored in Hz and shown in MHz with five decimals, here 146.01250. This value
    // is 23362 steps of 6250 but no whole number of 5000 steps.
    chan_rxFreq->SetStoredValue(146012500, 0);
    chan_txFreq->SetStoredValue(146612500, 0);
    chan_rxSubAudCoding->SetValue("C 67.0", 0);
    chan_txSubAudCoding->SetValue("C123.0", 0);
    chan_txCodeNum->SetStoredValue(4, 0);
    chan_repeaterNum->SetValue("2", 0);
    chan_txPower->SetValueByStr("High", 0);
    chan_squelchSet->SetValueByStr("Ctry", 0);
    chan_scan->SetValueByStr("Start", 0);
    // Row 1 keeps its starting transmit frequency, code number, repeater number, power and
    // squelch, which appear as 0.00000, 1, N, Off and City.
    chan_chanNum->SetStoredValue(9, 1);
    // 30601 steps of 5000, and not a whole number of 6250 steps.
    chan_rxFreq->SetStoredValue(153005000, 1);
    chan_rxSubAudCoding->SetValue("D  023", 1);
    chan_txSubAudCoding->SetValue("D  754", 1);
    chan_scan->SetValueByStr("Yes", 1);
}

TEST_F(K6570Pages, TheChannelsPageShowsItsHeadingOneLinePerChannelAndItsFooter) {
    FillTwoChannels();
    Open(3);
    std::vector<std::string> rows;
    for (int line : {3, 4, 5, 6, 7, 8, 20, 21, 22}) rows.push_back(desk.Row(line));
    EXPECT_EQ(
        rows,
        (std::vector<std::string>{
            "║ Chan Rx.Freq    Tx.Freq    DCS/CTCSS     TxCd Rep  Tx Pwr  Sqlch  Scan       ║",
            "║       (MHz)      (MHz)     Rx      Tx    Num  Num  Level   Set               ║",
            "║                                                                              ║",
            "║ 3  146.01250  146.61250  C 67.0   C123.0   4  2     High    Ctry    Start    ║",
            "║ 9  153.00500  0.00000    D  023   D  754   1  N     Off     City     Yes     ║",
            "║                                                                              ║",
            "║                                                                              ║",
            "║                 <F2> Add a Channel     <F3> Delete a Channel                 ║",
            "║                                                                              ║",
        }));
}

TEST_F(K6570Pages, WithNoChannelInUseTheTableStillShowsOneRowToStartFrom) {
    chan->SetRowsInUse(0);
    Open(3);
    EXPECT_EQ(desk.Row(6),
              "║ !  !          !          !        !        !  !      !       !        !      ║");
    EXPECT_EQ(desk.Row(7),
              "║                                                                              ║");
    // The row of marks exists on screen only; opening the page must not turn it into a channel in
    // use.
    EXPECT_EQ(chan->RowsInUse(), 0);
}

TEST_F(K6570Pages, TheIdentityCellsOfSpecificationsShowTheRadiosValuesButAreNeverSelectable) {
    csn->SetValue("12345678", 0);
    factoryId->SetValue("K6570-3102", 0);
    Open(0);
    EXPECT_EQ(desk.Row(4),
              "║               Chassis Serial Number            12345678                      ║");
    EXPECT_EQ(desk.Row(5),
              "║               Factory Model Identity           K6570-3102                    ║");
    for (FI_ITEM* item : std::initializer_list<FI_ITEM*>{csn, factoryId}) {
        SCOPED_TRACE(item->identifier);
        KIT_WINDOW_OBJECT* view = item->GetView(0);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->IsSelectable());
        EXPECT_NE(view->objectFlags & OF_VIEW_ONLY, 0);
    }
    // With both identity cells out of reach, opening the page puts the focus on radioType.
    EXPECT_EQ(Focused(), "radioType@0");
}

TEST_F(K6570Pages, TheSelcallPagesShowTheFixedValuesOfAGeneration1Radio) {
    FitSelcall();
    // These three values are stored before the switch, so the pages have to show what generation 1
    // puts in their place: RRRRR--S, NONE and 00000-0.
    txFormat->SetValue("BBRRRRR--S", 0);
    repSeq1->SetValue("12", 0);
    txCall2->SetValue("12345-1", 0);
    SwitchToGeneration(1);
    Open(4);
    EXPECT_EQ(desk.Row(2),
              "║  Tx Format     RRRRR--S                                                      ║");
    // The prompt fills the columns up to its cell.
    EXPECT_EQ(desk.Row(4),
              "║  Auto Acknowledge FormatAAAAA--S                                             ║");
    EXPECT_EQ(desk.Row(6),
              "║  Repeater Sequence 1         NONE                                            ║");
    CloseWithoutValidation();
    Open(5);
    EXPECT_EQ(desk.Row(4),
              "║  TXCALL Sequence 2           00000-0                                         ║");
}

TEST_F(K6570Pages, F2AddsAChannelWhoseCellsFollowTheGenerationAndF3DeletesIt) {
    struct Case {
        int generation;
        // The cells Tab reaches in the added row, in order; generation 1 leaves out the code
        // number, the repeater number and the scan cell.
        std::vector<std::string> newRow;
    };
    const Case cases[] = {
        {2,
         {"chan_chanNum@1", "chan_rxFreq@1", "chan_txFreq@1", "chan_rxSubAudCoding@1",
          "chan_txSubAudCoding@1", "chan_txCodeNum@1", "chan_repeaterNum@1", "chan_txPower@1",
          "chan_squelchSet@1", "chan_scan@1"}},
        {1,
         {"chan_chanNum@1", "chan_rxFreq@1", "chan_txFreq@1", "chan_rxSubAudCoding@1",
          "chan_txSubAudCoding@1", "chan_txPower@1", "chan_squelchSet@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generation);
        Reset();
        FitSelcall();
        SwitchToGeneration(c.generation);
        // The table starts with one row in use. With that row numbered 1, the added channel comes
        // up as number 2.
        chan_chanNum->SetStoredValue(1, 0);
        Open(3);
        desk.Key(RAW_F2);
        EndBusy();
        EXPECT_EQ(chan->RowsInUse(), 2);
        EXPECT_EQ(
            desk.Row(7),
            "║ 2  0.00000    0.00000                      1  N     Off     City     No      ║");
        ASSERT_FALSE(c.newRow.empty());
        // F2 leaves the focus on the first cell of the new row. The starting cell is counted, so 9
        // presses collect ten cells in generation 2, and 6 presses collect seven in generation 1.
        EXPECT_EQ(TabWalk(desk, c.newRow.size() - 1), c.newRow);
        desk.Key(RAW_F3);
        EndBusy();
        EXPECT_EQ(chan->RowsInUse(), 1);
        EXPECT_EQ(
            desk.Row(7),
            "║                                                                              ║");
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        CloseWithoutValidation();
    }
}

TEST_F(K6570Pages, YesWithARefusedFieldLeavesThePageOpenOnIt) {
    struct Case {
        const char* name;
        int n;
        // Stores a bad value directly in the item, before there is a page, so that it first meets
        // the rules when Yes validates.
        std::function<void()> spoil;
        const char* message;
        const char* focused;
    };
    const Case cases[] = {
        {"a plain page", 2, [] { bkLightTimer->SetStoredValue(20, 0); },
         "ERROR! Out of bounds - 20 is greater than 15", "bkLightTimer@0"},
        {"a table's second row", 3,
         [] {
             TwoChannels();
             // In Hz, so 300 MHz against an upper limit of 164 MHz. Being on row 1, it also shows
             // that validation goes past the first row and puts the focus on the very cell it
             // refused.
             chan_rxFreq->SetStoredValue(300000000, 1);
         },
         "ERROR! Out of bounds - 300.00000 is greater than 164.00000", "chan_rxFreq@1"},
        {"a SELCALL sequence", 5,
         [] {
             FitSelcall();
             txCall3->SetValue("123", 0);
         },
         "ERROR! The sequence entered does not follow TX Format.", "txCall3@0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        messages.Clear();
        c.spoil();
        EDIT_PAGE* page = Open(c.n);
        desk.Key(RAW_ESC);
        desk.Key(RAW_ENTER);
        // The question has gone and the same page object is in front again, not a new one.
        EXPECT_EQ(Front(), page);
        EXPECT_EQ(Focused(), c.focused);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        // The bad value is still stored, so the page is left by answering No.
        CloseWithoutValidation();
        EXPECT_EQ(desk.windowManager->Count(), 0);
    }
}

TEST_F(K6570Pages, AHeapShortageOpensTheChannelsPageWithoutItsTableButWithItsFooter) {
    chan->SetRowsInUse(3);
    // Two heap checks per view: the first two rows of ten views are made, then the third row
    // runs short in its third column.
    desk.fakes.heap.sequence = std::deque<std::uint64_t>(2 * 10 * 2 + 5, 1000000);
    desk.fakes.heap.figure = 3999;
    EDIT_PAGE* page = Open(3);
    // Raised again at once, so that only the making of the page runs short and reopening it later
    // succeeds.
    desk.fakes.heap.figure = 1000000;
    ASSERT_NE(page, nullptr);
    // Opening still counts as a success; built is what tells that the table is missing.
    EXPECT_EQ(page->built, 0);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "Error! Heap Overflow :Creating more objects on this form may cause failure.",
                  "HeapAllocationError - not all rows could be made"}));
    // Two full rows had been made before the shortage, yet none of them may remain: the table is
    // there whole or not at all.
    EXPECT_EQ(chan->tableWindow, nullptr);
    EXPECT_EQ(chan_chanNum->GetView(0), nullptr);
    EXPECT_EQ(desk.Row(6),
              "║                                                                              ║");
    EXPECT_EQ(desk.Row(21),
              "║                 <F2> Add a Channel     <F3> Delete a Channel                 ║");
    // The shortage affects the views only; the three channels stay in use.
    EXPECT_EQ(chan->RowsInUse(), 3);
    // Closed and opened again with heap enough, every row is there.
    CloseWithoutValidation();
    ASSERT_EQ(desk.windowManager->Count(), 0);
    page = Open(3);
    EXPECT_EQ(page->built, 1);
    // Row 2 is the one that could not be made the first time.
    for (int row = 0; row < 3; ++row) EXPECT_NE(chan_scan->GetView(row), nullptr) << row;
}

TEST_F(K6570Pages, TheChannelsPagePrintsItsHeadingAndEveryChannel) {
    auto* catcher = new SPOOL_CATCHER;  // the event manager owns it
    KitEventManagerAdd(*desk.eventManager, catcher);
    FillTwoChannels();
    // Built, printed and deleted without being shown, as printing all pages does.
    std::unique_ptr<EDIT_PAGE> page(MakeK6570Page(3));
    ASSERT_EQ(PrintForm(page.get()), 0);
    ASSERT_EQ(catcher->printouts.size(), 1u);
    const std::string blank(80, ' ');
    std::string expected = "Channels\n\r\n\r";
    // Columns differ a little from the screen, where button texts are centred: in print Start and
    // Yes begin in the same column, while on screen Yes stands one further to the right.
    const std::vector<std::string> lines = {
        blank,
        " Chan Rx.Freq    Tx.Freq    DCS/CTCSS     TxCd Rep  Tx Pwr  Sqlch  Scan",
        "       (MHz)      (MHz)     Rx      Tx    Num  Num  Level   Set",
        blank,
        " 3  146.01250  146.61250  C 67.0   C123.0   4  2   High    Ctry    Start",
        " 9  153.00500  0.00000    D  023   D  754   1  N   Off     City    Yes",
    };
    // Pads each line to 80 characters. A line must not be longer than that, because the
    // subtraction is unsigned and would wrap round.
    auto print = [&expected](const std::string& line) {
        expected += line + std::string(80 - line.size(), ' ') + "\n\r";
    };
    for (const std::string& line : lines) print(line);
    for (int line = 6; line < 19; ++line) print(blank);
    print("                 <F2> Add a Channel     <F3> Delete a Channel");
    expected += "\n\n";
    EXPECT_EQ(catcher->printouts[0], expected);
}

TEST_F(K6570Pages, EveryFieldItemIsOnOnePageInTheOrderTheFieldTableMakesThem) {
    std::vector<std::string> shown;
    for (const PAGE_LAYOUT& layout : k6570PageLayouts) {
        for (const PAGE_ROW& row : layout.rows) {
            // Layout rows without a field give null and are skipped.
            if (FI_ITEM* item = PageRowItem(row)) shown.push_back(item->identifier);
        }
    }
    std::vector<std::string> made;
    for (const FIELD_ROW& row : k6570FieldTable) made.push_back(row.identifier);
    // Comparing whole lists catches an item that is on no page, on two pages or out of order.
    EXPECT_EQ(shown, made);
}

TEST_F(K6570Pages, OnlySevenPagesCanBeOpened) {
    // The numbers just outside the valid range 0 to 6 on either side, and one beyond.
    for (int n : {-1, 7, 8}) {
        EXPECT_EQ(MakeK6570Page(n), nullptr) << n;
        EXPECT_EQ(OpenK6570Page(n), -1) << n;
    }
    EXPECT_EQ(desk.windowManager->Count(), 0);
    std::unique_ptr<EDIT_PAGE> last(MakeK6570Page(6));
    // The highest valid number must give the SELCALL setup page, which pins the end of the range
    // as well as its size.
    EXPECT_NE(dynamic_cast<SELCALL_SETUP_PAGE*>(last.get()), nullptr);
}

}  // namespace
