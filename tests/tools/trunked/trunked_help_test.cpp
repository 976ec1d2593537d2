// The trunked help file, kprog60t.txt, read through the help system over the trunked field table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/fields/fi_enum.h"
#include "framework/forms/form_window.h"
#include "framework/framework_globals.h"
#include "framework/help/help_system.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/help_topics.h"
#include "tests/fakes/framework/page_checks.h"
#include "tests/fakes/framework/scratch_files.h"
#include "tests/tools/trunked/trunked_rule_fixture.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_model_rule.h"
#include "tools/trunked/trunked_pages.h"

namespace {

const std::string HELP_FILE = KPROG_SOURCE_DIR "/tools/trunked/kprog60t.txt";
// The topics kprog60t indexes.
constexpr int TOPICS = 174;
// The windows of the main window have the help contexts 1 to 6: the tool, the main window, the
// radio, colour, file and defaults windows.
constexpr int WINDOW_CONTEXTS = 6;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

class TrunkedHelp : public TrunkedRuleTest {
  protected:
    // Bounds whose providers come with their pages' rules stand aside, as in the page tests.
    void SetUp() override {
        TrunkedRuleTest::SetUp();
        StandAsideUnfilledBounds(fields.get());
        ResetRadioModel();
        help = std::make_unique<HELP_SYSTEM>(HELP_FILE, fields.get(), HELP_DEFAULT_TOPIC,
                                             desk.windowManager.get(), TOPICS);
        kitHelpSystem = help.get();
    }
    void TearDown() override {
        help.reset();
        CloseAllWindows(*desk.windowManager);
        TrunkedRuleTest::TearDown();
    }

    KIT_WINDOW* Front() const { return desk.windowManager->Front(); }
    KIT_WINDOW_OBJECT* Focused() const { return CurrentFormView(Front()); }
    std::string Title() const { return help->helpTitle->Text(); }
    std::string Text() const { return help->helpText->Text(); }

    void Choose(std::int16_t model) {
        radioModel->SetValue(model, 0);
        ASSERT_EQ(CheckRadioModel(EVT_SELECT), 0);
    }
    void PutAway() {
        desk.Key(RAW_ESC);
        helpWindowState = 0;
    }
    std::vector<std::string> Rows(int first, int last) const { return desk.Rows(first, last); }

    std::unique_ptr<HELP_SYSTEM> help;
};

struct CONFIGURATION {
    const char* name;
    std::int16_t model;
    std::int16_t level;
};

TEST_F(TrunkedHelp, EveryTopicIsThereAndExpandsWithNoModelAndWithEachModel) {
    const std::vector<std::string> titles = HelpFileTitles(FileBytes(HELP_FILE));
    ASSERT_EQ(static_cast<int>(titles.size()), TOPICS);
    const CONFIGURATION configurations[] = {
        {"the default configuration", MODEL_NONE, 0},
        {"a K6590 at level 2", MODEL_K6590, 2},
        {"a K6595 at level 4", MODEL_K6595, 4},
        {"a K6560 at level 6", MODEL_K6560, 6},
    };
    for (const CONFIGURATION& c : configurations) {
        SCOPED_TRACE(c.name);
        accessLevel = c.level;
        if (c.model != MODEL_NONE) Choose(c.model);
        ExpectEveryTopicShown(*help, desk, titles);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    }
    // The windows of the main window and every view of the pages have a topic of their own.
    ExpectEveryContextHasItsTopic(*help, trunkedPageLayouts, WINDOW_CONTEXTS);
}

// A topic numbered one off would describe the field next to it: the title of each view's topic
// is what its prompt says, or begins with a short prompt ("NC1 - Continuous"); prompts that
// several views share name their common words ("Network State" for "Network One State").
TEST_F(TrunkedHelp, EachViewsTopicIsNamedAsItsPrompt) {
    const std::vector<std::string> titles = HelpFileTitles(FileBytes(HELP_FILE));
    for (const PAGE_LAYOUT& layout : trunkedPageLayouts) {
        for (const PAGE_ROW& row : layout.rows) {
            if (!row.IsView() || row.text == nullptr) continue;
            const std::string prompt = row.text;
            if (std::none_of(prompt.begin(), prompt.end(), ::isalpha)) continue;  // "/"
            SCOPED_TRACE(prompt);
            ASSERT_LE(row.helpContext, static_cast<int>(titles.size()));
            const std::string& title = titles[static_cast<std::size_t>(row.helpContext - 1)];
            const std::vector<std::string> promptWords = Words(prompt);
            const std::vector<std::string> titleWords = Words(title);
            const bool named =
                std::all_of(titleWords.begin(), titleWords.end(), [&](const std::string& word) {
                    return std::find(promptWords.begin(), promptWords.end(), word) !=
                           promptWords.end();
                });
            const bool begins =
                std::equal(promptWords.begin(), promptWords.end(), titleWords.begin(),
                           titleWords.end()) ||
                (titleWords.size() > promptWords.size() &&
                 std::equal(promptWords.begin(), promptWords.end(), titleWords.begin()));
            EXPECT_TRUE(named || begins) << title;
        }
    }
}

TEST_F(TrunkedHelp, FOneOnEveryOpenViewOfEveryPageShowsItsTopicFilledIn) {
    const std::vector<std::string> titles = HelpFileTitles(FileBytes(HELP_FILE));
    accessLevel = 6;
    Choose(MODEL_K6560);
    for (int n = 0; n < TRUNKED_PAGE_COUNT; ++n) {
        SCOPED_TRACE(TRUNKED_PAGE_TITLES[n]);
        ASSERT_EQ(OpenTrunkedPage(n), 0);
        desk.Pump();
        ASSERT_NO_FATAL_FAILURE(F1OnEveryView(desk, 400, [&](int context) {
            messages.Clear();
            desk.Key(RAW_F1);
            EXPECT_EQ(Front(), help->helpWindow);
            EXPECT_EQ(desk.screen->Cells(HELP_WINDOW_LEFT, 5, 61),
                      HelpTitleCells(titles[static_cast<std::size_t>(context - 1)]));
            for (const std::string& row : Rows(6, 19)) EXPECT_TRUE(LooksExpanded(row)) << row;
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
        }));
        desk.Key(RAW_ESC);
        desk.Key(KitAltKeyCode('n'));
        ASSERT_EQ(desk.windowManager->Count(), 0);
    }
}

// The band of the radio type chosen, on the channel block page at the level it needs.
TEST_F(TrunkedHelp, TheBlockFrequencyTopicFollowsTheRadioType) {
    accessLevel = 4;
    ASSERT_EQ(radioType->SetValue(82, 0), 1);
    ASSERT_EQ(OpenTrunkedPage(16), 0);
    desk.Pump();
    for (int i = 0; i < 3; ++i) desk.Key(RAW_TAB);
    ASSERT_EQ(Focused(), trunkChanBlk_rxFreq->GetView(0));
    desk.Key(RAW_F1);
    EXPECT_EQ(
        Rows(5, 11),
        (std::vector<std::string>{
            "│         " + HelpTitleCells("Trunked Channel Block - Receiver Frequency") +
                "        │",
            "│     CHAN║The receive frequency of the block's first channel, in    ↑║        │",
            "│   Start ║MHz: a multiple of 5 or 6.25 kHz (12.5 kHz in the -81XX   ■║        │",
            "│         ║band), from 437 to 473 MHz for the radio type             ░║        │",
            "│         ║K65XX-52XX(440-470 MHz); near the band edges a note is    ░║        │",
            "│   1     ║shown. The receive ranges of two blocks may not overlap.  ░║        │",
            "│         ║Needs access level 4.                                     ░║        │",
        }));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

}  // namespace
