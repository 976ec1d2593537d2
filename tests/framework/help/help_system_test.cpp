/*
 * Runs the help system against a real file in the temporary directory and a test desk, and
 * compares whole screen rows. A test calls Make, which reads the topic index from the file as it
 * is then, and Show, which requests a context and pumps the desk before the rows are looked at.
 * The file must therefore be written before Make, while field values may change until Show. The
 * later tests cover the life of the one help window: reused, closed, taken away with its owner, or
 * deleted by the window manager.
 */
#include "framework/help/help_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_integer_view.h"
#include "framework/forms/form_window.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/field_page.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// One less than the topics in HELP_TEXT, so that the fifth shows what happens past the end of the
// index.
constexpr int INDEX_SIZE = 4;

// Four topics and a fifth the index leaves out; topic 2 fills in the timer's bounds.
const char* const HELP_TEXT =
    "Help of the test tool\r\n"
    "---General\r\n"
    "Press F1 on a field.\r\n"
    "---Timer\r\n"
    "From \"GET_LOWER_BOUND(timer)\" to \"GET_UPPER_BOUND(timer)\" seconds.\\"
    "Now \"GET_DATA(timer,0)\".\r\n"
    "---Third\r\n"
    "Three.\r\n"
    "---Fourth\r\n"
    "Four.\r\n"
    "---Fifth\r\n"
    "Five.\r\n"
    "---";

class HelpSystem : public ::testing::Test {
  protected:
    HelpSystem() {
        // The process number keeps test programs that run at the same time from writing each
        // other's file.
        path = ::testing::TempDir() + "kprog_help_" + std::to_string(getpid()) + ".txt";
        Write(HELP_TEXT);
        // Default 60 and bounds 0 to 250: these numbers come back in the expected help rows.
        timer = new FI_INTEGER(60, nullptr, 0, 250, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
                               "timer");
        KitListAdd(fields, timer);
    }
    ~HelpSystem() override {
        // The help system goes while its window manager still exists; the last test covers the
        // other order. A pointer that a test has already reset is simply empty here.
        help.reset();
        desk.reset();
        std::remove(path.c_str());
    }

    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // A second call builds the new help system before the old one is destroyed, because the
    // assignment comes after make_unique.
    void Make() {
        help =
            std::make_unique<HELP_SYSTEM>(path, &fields, 1, desk->windowManager.get(), INDEX_SIZE);
    }
    void Show(int helpContext) {
        help->ShowTopic(desk->windowManager.get(), helpContext);
        desk->Pump();
    }
    // Rows 5 to 20: the help window, from column 10 to column 70.
    std::vector<std::string> WindowRows() const {
        std::vector<std::string> rows;
        for (int line = HELP_WINDOW_TOP; line <= 25 + HELP_WINDOW_BOTTOM; ++line) {
            rows.push_back(desk->Row(line));
        }
        return rows;
    }

    FRAMEWORK_STATE state;
    MESSAGE_RECORDER messages;
    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>();
    FI_LIST fields;
    FI_INTEGER* timer = nullptr;
    std::string path;
    std::unique_ptr<HELP_SYSTEM> help;
};

// The help window's top border with the title centred between the system and maximize buttons.
std::string TitleRow(const std::string& title) {
    const std::string text = " " + title + " ";
    const int room = 53 - static_cast<int>(text.size());
    std::string row = "          ╔[≡]";
    for (int i = 0; i < room / 2; ++i) row += "═";
    row += text;
    for (int i = 0; i < room - room / 2; ++i) row += "═";
    return row + "[↑]╗         ";
}

// A line of the text, 58 cells, and the scroll bar's cell.
std::string TextRow(const std::string& text, const char* bar = "░") {
    return "          ║" + text + std::string(58 - text.size(), ' ') + bar + "║         ";
}

TEST_F(HelpSystem, ShowsTheTopicOfTheContextWithItsExpressionsFilledIn) {
    Make();
    // Set after Make, so 42 on the screen shows that expressions are worked out when the topic is
    // requested, not when the file is indexed.
    timer->SetStoredValue(42, 0);
    Show(2);
    std::vector<std::string> expected{
        TitleRow("Timer"),
        TextRow("From 0 to 250 seconds.", "↑"),
        TextRow("Now 42.", "■"),
    };
    // Two rows of text, these 11 and the one with the down arrow make up the 14 rows inside the
    // border.
    for (int i = 0; i < 11; ++i) expected.push_back(TextRow(""));
    expected.push_back(TextRow("", "↓"));
    expected.push_back(
        "          ╚═══════════════════════════════════════════════════════════╝   "
        "      ");
    EXPECT_EQ(WindowRows(), expected);
    EXPECT_EQ(desk->windowManager->Front(), help->helpWindow);
    EXPECT_EQ(helpWindowState, 2);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

TEST_F(HelpSystem, ContextsWithoutATopicShowTheDefaultTopic) {
    Make();
    // With four topics indexed, 5 is the first context out of range: it gives the first topic, not
    // the fifth one in the file. Context 4, checked after the loop, is the last with a topic of
    // its own.
    for (int context : {0, -1, INDEX_SIZE + 1, 99}) {
        SCOPED_TRACE(context);
        Show(context);
        EXPECT_EQ(desk->Row(5), TitleRow("General"));
        EXPECT_EQ(desk->Row(6), TextRow("Press F1 on a field.", "↑"));
    }
    Show(INDEX_SIZE);
    EXPECT_EQ(desk->Row(5), TitleRow("Fourth"));
}

TEST_F(HelpSystem, ASecondRequestShowsItsTopicInTheSameWindowInFront) {
    Make();
    auto* page = new FIELD_PAGE;
    desk->Show(page);
    Show(2);
    KIT_WINDOW* window = help->helpWindow;
    // Puts the page in front of the help window, so that the next request has to bring the window
    // forward again.
    KitWindowManagerAdd(*desk->windowManager, page);
    desk->Pump();
    Show(3);
    EXPECT_EQ(desk->windowManager->Windows(), (std::vector<KIT_WINDOW*>{window, page}));
    EXPECT_EQ(desk->Row(5), TitleRow("Third"));
    EXPECT_EQ(desk->Row(6), TextRow("Three.", "↑"));
}

// Closing only takes the window off the screen; the next request shows it again.
TEST_F(HelpSystem, ClosingKeepsTheWindowForTheNextRequest) {
    Make();
    Show(3);
    KIT_WINDOW* window = help->helpWindow;
    desk->Key(RAW_ESC);
    EXPECT_EQ(desk->windowManager->Count(), 0);
    // Closing leaves the pointer set, unlike deletion by the window manager, after which it is
    // null.
    ASSERT_EQ(help->helpWindow, window);
    Show(4);
    EXPECT_EQ(desk->windowManager->Front(), window);
    EXPECT_EQ(desk->Row(5), TitleRow("Fourth"));
}

TEST_F(HelpSystem, AFileThatCannotBeReadShowsNoHelp) {
    struct FILE_CASE {
        const char* name;
        const char* text;
    };
    for (const FILE_CASE& c : {FILE_CASE{"no file", nullptr}, FILE_CASE{"no separator", "abc"}}) {
        SCOPED_TRACE(c.name);
        // The fixture has already written a good file, which would otherwise serve the case
        // without one.
        std::remove(path.c_str());
        if (c.text != nullptr) Write(c.text);
        Make();
        // Cleared so that the 2 checked below comes from this round; showing "No Help" sets the
        // same state as showing a topic.
        helpWindowState = 0;
        Show(2);
        EXPECT_EQ(desk->Row(5), TitleRow("No Help"));
        // The first text has no scroll bar.
        const std::string text = HELP_NO_HELP_TEXT;
        EXPECT_EQ(desk->Row(6),
                  "          ║" + text + std::string(59 - text.size(), ' ') + "║         ");
        EXPECT_EQ(helpWindowState, 2);
    }
}

// A topic shown before keeps its text object; only the texts change to "No Help".
TEST_F(HelpSystem, AFileGoneAfterStartUpShowsNoHelp) {
    Make();
    Show(3);
    // The index from Make still has an entry for topic 4, so this request fails only when the file
    // itself is opened again.
    std::remove(path.c_str());
    Show(4);
    EXPECT_EQ(desk->Row(5), TitleRow("No Help"));
    EXPECT_EQ(desk->Row(6), TextRow("No help available at this point.", "↑"));
}

// The kit asks with the context of the focused object, or of the nearest one around it.
TEST_F(HelpSystem, FOneOnAViewShowsTheTopicOfItsContext) {
    Make();
    // Make does not go through InstallHelpSystem, so the test sets the pointer by which the kit
    // finds its help system.
    kitHelpSystem = help.get();
    auto* page = new FIELD_PAGE;
    page->helpContext = 3;
    AddIntegerRow(page, timer, 0, 30, 2, 3, 2, page, 0, 5, 2, "Timer", 0, 0, nullptr, 1);
    auto* other =
        new FI_INTEGER(0, nullptr, 0, 9, 1, nullptr, nullptr, nullptr, nullptr, nullptr, "other");
    KitListAdd(fields, other);
    AddIntegerRow(page, other, 0, 30, 3, 3, 0, page, 0, 5, 3, "Other", 0, 0, nullptr, 1);
    desk->Show(page);
    desk->Key(RAW_F1);
    EXPECT_EQ(desk->Row(5), TitleRow("Timer"));
    EXPECT_EQ(desk->Row(7), TextRow("Now 60.", "■"));
    // The help window has to be closed first, so that Tab reaches the page and moves the focus to
    // the other field, where the page's context 3 answers.
    desk->Key(RAW_ESC);
    desk->Key(RAW_TAB);
    desk->Key(RAW_F1);
    EXPECT_EQ(desk->Row(5), TitleRow("Third"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

TEST_F(HelpSystem, ALongTopicScrollsWithTheArrowKeys) {
    std::string text = "---Long\r\n";
    for (int i = 1; i <= 20; ++i) text += "\\Line " + std::to_string(i) + "\r\n";
    Write(text + "---");
    Make();
    Show(1);
    EXPECT_EQ(desk->Row(6), TextRow("", "↑"));
    desk->Key(RAW_DOWN);
    EXPECT_EQ(desk->Row(6), TextRow("Line 1 ", "↑"));
    EXPECT_EQ(desk->Row(19), TextRow("Line 14 ", "↓"));
}

TEST_F(HelpSystem, GoingTakesTheWindowOffTheScreenAndUninstalls) {
    // The caller owns the returned object. A file that does not exist does not stop the
    // installation: the index still gets its five entries, and a request still opens a window.
    help.reset(
        InstallHelpSystem("/nowhere/kprog80.txt", &fields, desk->windowManager.get(), INDEX_SIZE));
    EXPECT_EQ(kitHelpSystem, help.get());
    EXPECT_EQ(help->helpFileName, "/nowhere/kprog80.txt");
    EXPECT_EQ(help->topicIndex.size(), INDEX_SIZE + 1u);
    Show(1);
    EXPECT_EQ(desk->windowManager->Count(), 1);
    help.reset();
    EXPECT_EQ(desk->windowManager->Count(), 0);
    EXPECT_EQ(kitHelpSystem, nullptr);
}

// At the end of a run the window manager may go first, deleting the windows still shown.
TEST_F(HelpSystem, AWindowTheWindowManagerDeletedIsNotDeletedAgain) {
    Make();
    Show(2);
    // Here the desk goes before the help system. The null pointer checked next is what tells the
    // help system's destructor that no window is left to delete.
    desk.reset();
    EXPECT_EQ(help->helpWindow, nullptr);
    help.reset();
}

}  // namespace
