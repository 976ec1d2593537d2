// The K6580 help file, kprog80.txt, read through the help system over the K6580 field table.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/forms/form_window.h"
#include "framework/framework_globals.h"
#include "framework/help/help_system.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/help_topics.h"
#include "tests/fakes/framework/scratch_files.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/tools/k6580/k6580_fields_fixture.h"
#include "tools/k6580/k6580_pages.h"
#include "tools/k6580/k6580_radio_page.h"

namespace {

// The two literals are joined at compile time, so KPROG_SOURCE_DIR has to be defined as a string
// literal, not as a variable.
const std::string HELP_FILE = KPROG_SOURCE_DIR "/tools/k6580/kprog80.txt";
// The topics kprog80 indexes.
constexpr int TOPICS = 130;

// Holds the screen desk and the help system that the tests below drive. The desk exists as soon as
// the fixture does, while the help stays null until a test calls Make, so a test that uses Title,
// Text or the help key has to call Make first.
class K6580Help : public K6580FieldsTest {
  protected:
    void SetUp() override { K6580FieldsTest::SetUp(); }
    // The help system was given raw pointers to the field table and to the desk's window manager,
    // so it goes first, then the desk, and the base fixture last. Left to the destructors, both
    // members would outlive the base TearDown.
    void TearDown() override {
        help.reset();
        desk.reset();
        K6580FieldsTest::TearDown();
    }

    void Make(const std::string& path = HELP_FILE) {
        // The field table is passed in because topics are expanded with the fields' bounds,
        // defaults and present values. TOPICS tells the system how many topics to expect in the
        // file.
        help = std::make_unique<HELP_SYSTEM>(path, fields.get(), HELP_DEFAULT_TOPIC,
                                             desk->windowManager.get(), TOPICS);
        // The page tests reach the help through this global when they press F1, so creating the
        // object alone would not be enough for them.
        kitHelpSystem = help.get();
    }
    std::string Title() const { return help->helpTitle->Text(); }
    std::string Text() const { return help->helpText->Text(); }

    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>();
    std::unique_ptr<HELP_SYSTEM> help;
};

// Stops at once if the number of titles is wrong, because the later checks look titles up by topic
// number. Topics count from 1 and the vector from 0, so topic 130 is titles[129].
TEST_F(K6580Help, EveryTopicIsThereAndExpandsAgainstTheDefaultConfiguration) {
    Make();
    const std::vector<std::string> titles = HelpFileTitles(FileBytes(HELP_FILE));
    ASSERT_EQ(static_cast<int>(titles.size()), TOPICS);
    ExpectEveryTopicShown(*help, *desk, titles);
    // No message may have been raised while the topics were expanded.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    // The windows of the main window (2 to 6) and every view of the pages have a topic.
    ExpectEveryContextHasItsTopic(*help, k6580PageLayouts, 6);
}

// A topic numbered one off would describe the field next to it: the title of each view's topic
// is what its prompt says (several prompts share a topic, "TXCALL Sequence 1" to "5" among them).
TEST_F(K6580Help, EachViewsTopicIsNamedAsItsPrompt) {
    ASSERT_NO_FATAL_FAILURE(
        ExpectViewTopicsNamedAsPrompts(k6580PageLayouts, HelpFileTitles(FileBytes(HELP_FILE))));
}

// Builds a second copy of the help file that differs only in its line ends, "a\n" becoming
// "a\r\n", and compares the two topic by topic. Both systems use the same fields and window
// manager, so a difference can come only from reading the file.
TEST_F(K6580Help, CrLfAndLfLineEndsGiveTheSameTopics) {
    std::string dos;
    for (char c : FileBytes(HELP_FILE)) dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // The process ID in the name keeps test processes running side by side from writing to each
    // other's copy.
    const std::string path = ::testing::TempDir() + "kprog80_dos_" + std::to_string(getpid());
    // Binary mode keeps the line ends as built on platforms that translate them. The temporary
    // stream closes at the end of this statement, so the file is complete before a help system
    // opens it.
    std::ofstream(path, std::ios::binary) << dos;
    HELP_SYSTEM lf(HELP_FILE, fields.get(), HELP_DEFAULT_TOPIC, desk->windowManager.get(), TOPICS);
    HELP_SYSTEM crlf(path, fields.get(), HELP_DEFAULT_TOPIC, desk->windowManager.get(), TOPICS);
    for (int topic = 1; topic <= TOPICS; ++topic) {
        SCOPED_TRACE(topic);
        lf.ShowTopic(desk->windowManager.get(), topic);
        crlf.ShowTopic(desk->windowManager.get(), topic);
        EXPECT_STREQ(crlf.helpTitle->Text(), lf.helpTitle->Text());
        EXPECT_STREQ(crlf.helpText->Text(), lf.helpText->Text());
    }
    std::remove(path.c_str());
}

// Adds what is needed to open a real page, press F1 on it and read the help window back from the
// screen cells.
class K6580PageHelp : public K6580Help {
  protected:
    KIT_WINDOW* Front() const { return desk->windowManager->Front(); }
    // The focused view of the front page.
    KIT_WINDOW_OBJECT* Focused() const { return CurrentFormView(Front()); }
    // A failed ASSERT here leaves only Open, not the calling test, which is why the tests check
    // the focused view themselves before they press F1.
    void Open(int n) {
        ASSERT_EQ(OpenK6580Page(n), 0);
        desk->Pump();
    }
    // F1 as the user presses it, and Esc to put the help away again; the main loop then clears
    // the help mark before the next event.
    void PressF1() { desk->Key(RAW_F1); }
    void PutAway() {
        desk->Key(RAW_ESC);
        helpWindowState = 0;
    }
    // A line of the help window over the page: its 61 cells from column 10.
    std::string WindowCells(int line) const {
        // The 61 cells are the left border, 58 of text, the scroll bar and the right border. With
        // 10 page cells before them and 9 after, they make up the 80 cells of a row.
        return desk->screen->Cells(HELP_WINDOW_LEFT, line, 61);
    }
    std::vector<std::string> Rows(int first, int last) const { return desk->Rows(first, last); }
};

// F1OnEveryView calls the lambda with the help context of each view it stops at. Row 5 must then
// show that topic's title, and rows 6 to 19 must hold no text left unexpanded.
TEST_F(K6580PageHelp, FOneOnEveryViewOfEveryPageShowsItsTopicFilledIn) {
    Make();
    const std::vector<std::string> titles = HelpFileTitles(FileBytes(HELP_FILE));
    for (int n = 0; n < K6580_PAGE_COUNT; ++n) {
        SCOPED_TRACE(k6580PageLayouts[n].title);
        Open(n);
        ASSERT_NO_FATAL_FAILURE(F1OnEveryView(*desk, 400, [&](int context) {
            // Clearing first ties any message found below to this view and not to an earlier one.
            messages.Clear();
            PressF1();
            EXPECT_EQ(Front(), help->helpWindow);
            EXPECT_EQ(helpWindowState, 2);
            EXPECT_EQ(WindowCells(5),
                      HelpTitleCells(titles[static_cast<std::size_t>(context - 1)]));
            for (const std::string& row : Rows(6, 19)) EXPECT_TRUE(LooksExpanded(row)) << row;
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        }));
        // Esc and then Alt+N have to leave no window open, otherwise the next page would be opened
        // on top of this one.
        desk->Key(RAW_ESC);
        desk->Key(KitAltKeyCode('n'));
        ASSERT_EQ(desk->windowManager->Count(), 0);
    }
}

TEST_F(K6580PageHelp, TheTimerTopicShowsTheFieldsBoundsDefaultAndValue) {
    Make();
    // 120 differs from the default of 60, so the "default" and "Now" parts of the topic cannot be
    // mistaken for each other.
    txTimer->SetStoredValue(120, 0);
    Open(0);
    desk->Key(RAW_TAB);
    desk->Key(RAW_TAB);
    // Two tabs lead from the page's first view to the timer. If the order of the views changes,
    // this stops the test before it compares the wrong topic.
    ASSERT_EQ(Focused(), txTimer->GetView(0));
    PressF1();
    EXPECT_EQ(
        Rows(5, 11),
        (std::vector<std::string>{
            "│      Cha" + HelpTitleCells("Transmit Timer Duration") + "        │",
            "│      CBS║The longest time, in seconds, that the radio transmits    ↑║        │",
            "│         ║without a break. When it runs out the transmitter is      ■║        │",
            "│      Con║switched off.                                             ░║        │",
            "│         ║                                                          ░║        │",
            "│      Tra║From 0 to 250 seconds in steps of 1; default 60.          ░║        │",
            "│      Tra║Now: 120 seconds.                                         ░║        │",
        }));
}

// The band of the radio type chosen, on a channel page.
TEST_F(K6580PageHelp, TheFrequencyTopicFollowsTheRadioType) {
    Make();
    // The type is chosen before the page opens. The expected text takes its band, 146 to 174 MHz,
    // and widens it by 10 MHz on both sides, which gives 136 to 184 MHz.
    ASSERT_EQ(radioType->SetValue(50, 0), 1);
    Open(4);
    desk->Key(RAW_TAB);
    desk->Key(RAW_TAB);
    ASSERT_EQ(Focused(), chan1_rxFreq->GetView(0));
    PressF1();
    EXPECT_EQ(
        Rows(5, 11),
        (std::vector<std::string>{
            "│         " + HelpTitleCells("RX.FREQ") + "        │",
            "│1     CHA║The receive frequency in MHz, a multiple of 5 kHz or of   ↑║   No   │",
            "│         ║6.25 kHz.                                                 ■║        │",
            "│         ║                                                          ░║        │",
            "│         ║For the radio type K6580-32XX(146-174 MHz) the band runs  ░║        │",
            "│         ║from 146 to 174 MHz. Frequencies up to 10 MHz outside it, ░║        │",
            "│         ║from 136 to 184 MHz, are accepted with a note.            ░║        │",
        }));
}

// The row of a table the cursor is in.
TEST_F(K6580PageHelp, ATableTopicNamesTheRowOfTheCursor) {
    Make();
    // The count is stored first and the check function called after it, because storing the number
    // alone does not go through the rule that follows a change. The 3 groups set this way are the
    // 3 the topic reports.
    numChan1->SetStoredValue(2, 0);
    CheckNumChan1(EVT_SELECT);
    numGrp->SetStoredValue(3, 0);
    CheckNumGrp(EVT_SELECT);
    Open(6);
    for (int i = 0; i < 6; ++i) desk->Key(RAW_TAB);
    // Views are numbered cell by cell along the rows, so index cellsPerRow is the first cell of
    // the second row. The topic counts rows from 1 and therefore says row 2.
    ASSERT_EQ(Focused(), grp_id->GetView(grp_id->cellsPerRow));
    PressF1();
    EXPECT_EQ(
        Rows(5, 12),
        (std::vector<std::string>{
            "│  4     G" + HelpTitleCells("Scan Group Id") + "        │",
            "│  5     G║The group's ID, a number from 1 to 255. Group and channel ↑║        │",
            "│         ║IDs share these numbers, so no two groups or channels may ■║        │",
            "│         ║have the same ID. A new group takes the lowest ID still   ░║        │",
            "│         ║free.                                                     ░║        │",
            "│         ║                                                          ░║        │",
            "│         ║The table holds 3 of at most 20 groups; the cursor is in  ░║        │",
            "│         ║row 2.                                                    ░║        │",
        }));
}

}  // namespace
