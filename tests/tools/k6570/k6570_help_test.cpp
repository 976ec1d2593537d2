// The K6570 help file, kprog70.txt, read through the help system over the K6570 field table, in
// both radio generations.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/fields/fi_view.h"
#include "framework/forms/form_window.h"
#include "framework/help/help_system.h"
#include "tests/tools/k6570/k6570_config_fixture.h"
#include "tools/k6570/k6570_application.h"
#include "tools/k6570/k6570_pages.h"

namespace {

const std::string HELP_FILE = KPROG_SOURCE_DIR "/tools/k6570/kprog70.txt";

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The titles of the file's topics, found by a plain split at the separators: the help system
// must show the same.
std::vector<std::string> Titles(const std::string& text) {
    std::vector<std::string> titles;
    for (std::size_t at = text.find("---"); at != std::string::npos; at = text.find("---", at)) {
        at += 3;
        titles.push_back(text.substr(at, text.find('\n', at) - at));
    }
    if (!titles.empty()) titles.pop_back();  // the final separator starts no topic
    return titles;
}

// The help contexts the pages give their views.
std::set<int> PageContexts() {
    std::set<int> contexts;
    for (const PAGE_LAYOUT& layout : k6570PageLayouts) {
        for (const PAGE_ROW& row : layout.rows) {
            if (row.IsView()) contexts.insert(row.helpContext);
        }
    }
    return contexts;
}

// What no expanded topic may show: a quote (an expression left open) or a macro's name (one
// whose quotes are missing).
bool LooksExpanded(const std::string& text) {
    return text.find('"') == std::string::npos && text.find("GET_") == std::string::npos &&
           text.find("NUMBER_") == std::string::npos && text.find("NUM_ENUM") == std::string::npos;
}

class K6570Help : public K6570ConfigTest {
  protected:
    void TearDown() override {
        while (KIT_WINDOW* window = Front()) {
            KitWindowManagerRemove(*desk.windowManager, window);
            if (help == nullptr || window != help->helpWindow) delete window;
        }
        help.reset();
        K6570ConfigTest::TearDown();
    }

    void Make() {
        help = std::make_unique<HELP_SYSTEM>(HELP_FILE, fields.get(), HELP_DEFAULT_TOPIC,
                                             desk.windowManager.get(), K6570_HELP_TOPICS);
        kitHelpSystem = help.get();
    }
    // A configuration as New makes it, in that generation.
    void Start(int generation) {
        Reset();
        SwitchToGeneration(generation);
        messages.Clear();
    }
    std::string Title() const { return help->helpTitle->Text(); }
    std::string Text() const { return help->helpText->Text(); }
    KIT_WINDOW* Front() const { return desk.windowManager->Front(); }

    std::unique_ptr<HELP_SYSTEM> help;
};

TEST_F(K6570Help, EveryTopicIsThereAndExpandsAgainstTheDefaultsOfBothGenerations) {
    Make();
    const std::vector<std::string> titles = Titles(ReadWhole(HELP_FILE));
    ASSERT_EQ(static_cast<int>(titles.size()), K6570_HELP_TOPICS);
    for (int generation : {2, 1}) {
        SCOPED_TRACE(generation);
        Start(generation);
        for (int topic = 1; topic <= K6570_HELP_TOPICS; ++topic) {
            SCOPED_TRACE(topic);
            help->ShowTopic(desk.windowManager.get(), topic);
            EXPECT_EQ(Title(), titles[static_cast<std::size_t>(topic - 1)]);
            EXPECT_NE(Title(), HELP_NO_HELP_TITLE);
            EXPECT_TRUE(LooksExpanded(Text())) << Text();
        }
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    }
    // The windows of the main window (2 to 6) and every view of the pages have a topic.
    std::set<int> contexts = PageContexts();
    for (int context = 1; context <= 6; ++context) contexts.insert(context);
    for (int context : contexts) EXPECT_EQ(help->TopicOf(context), context) << context;
}

// A topic numbered one off would describe the field next to it: the title of each view's topic
// is what its prompt says (several prompts share a topic, "TXCALL Sequence 1" to "9" among them).
TEST_F(K6570Help, EachViewsTopicIsNamedAsItsPrompt) {
    const std::vector<std::string> titles = Titles(ReadWhole(HELP_FILE));
    for (const PAGE_LAYOUT& layout : k6570PageLayouts) {
        for (const PAGE_ROW& row : layout.rows) {
            if (!row.IsView() || row.text == nullptr) continue;
            SCOPED_TRACE(row.text);
            ASSERT_LE(row.helpContext, static_cast<int>(titles.size()));
            const std::string& title = titles[static_cast<std::size_t>(row.helpContext - 1)];
            EXPECT_NE(std::string(row.text).find(title), std::string::npos) << title;
        }
    }
}

// The figures a topic gives are those of the configuration: the generation's bounds, the radio
// type's band.
TEST_F(K6570Help, TopicsGiveTheFiguresOfTheGenerationAndTheRadioType) {
    struct Case {
        const char* name;
        int generation;
        std::function<void()> setUp;
        int topic;
        const char* text;
    };
    const Case cases[] = {
        {"delay 2", 2, [] {}, 66,
         "How long, in seconds, the radio waits before it acknowledges a call: from 0.2 to 8 "
         "seconds in steps of 0.1; default 0.5. Generation 1 radios wait 0.5 seconds; the field "
         "is then greyed. \n\nWhile a channel scans, the delay in whole seconds may not be longer "
         "than the Scan Hold Time. \nNow: 0.5 seconds. "},
        {"delay 1", 1, [] {}, 66,
         "How long, in seconds, the radio waits before it acknowledges a call: from 0 to 8 "
         "seconds in steps of 0.1; default 0.5. Generation 1 radios wait 0.5 seconds; the field "
         "is then greyed. \n\nWhile a channel scans, the delay in whole seconds may not be longer "
         "than the Scan Hold Time. \nNow: 0.5 seconds. "},
        {"hold 1", 1, [] {}, 37,
         "How long, in seconds, scanning stays on a channel that has become active: from 0 to 25 "
         "seconds. Generation 1 radios hold for 5 seconds; the field is then greyed. \n\nWhile a "
         "channel scans, the hold time may not be shorter than the Auto Acknowledge Delay of the "
         "SELCALL Setup page, counted in whole seconds. \nNow: 5 seconds. "},
        {"type 51", 2, [] { radioType->SetValue(81, 0); }, 41,
         "The transmit frequency in MHz, a multiple of 5 kHz or of 6.25 kHz. \n\nFor the radio "
         "type "
         "K6570-51XX(400-440 MHz) frequencies up to 10 MHz outside the band, up to 450 MHz, are "
         "accepted with a note. A channel whose Tx Pwr Level is Off does not transmit, and its "
         "transmit frequency reads back as 0. "},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.generation);
        c.setUp();
        help->ShowTopic(desk.windowManager.get(), c.topic);
        EXPECT_EQ(Text(), c.text);
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

class K6570PageHelp : public K6570Help {
  protected:
    // The focused view of the front page.
    KIT_WINDOW_OBJECT* Focused() const { return CurrentFormView(Front()); }
    // F1 as the user presses it, and Esc to put the help away again; the main loop then clears
    // the help mark before the next event.
    void PressF1() { desk.Key(RAW_F1); }
    void PutAway() {
        desk.Key(RAW_ESC);
        helpWindowState = 0;
    }
};

TEST_F(K6570PageHelp, FOneOnEveryViewOfEveryPageShowsItsTopicInBothGenerations) {
    Make();
    const std::vector<std::string> titles = Titles(ReadWhole(HELP_FILE));
    for (int generation : {2, 1}) {
        Start(generation);
        // SELCALL fitted, which "None" of Monitor Function Disables is not for.
        selcall->SetValue(1, 0);
        monFnDisables->SetValue(1, 0);
        chan->SetRowsInUse(2);
        chan_chanNum->SetStoredValue(2, 1);
        for (int n = 0; n < K6570_PAGE_COUNT; ++n) {
            SCOPED_TRACE(std::string(k6570PageLayouts[n].title) + " " + std::to_string(generation));
            ASSERT_EQ(OpenK6570Page(n), 0);
            desk.Pump();
            KIT_WINDOW* page = Front();
            KIT_WINDOW_OBJECT* first = Focused();
            ASSERT_NE(first, nullptr);
            int views = 0;
            do {
                KIT_WINDOW_OBJECT* view = Focused();
                ASSERT_NE(view, nullptr);
                FI_VIEW* field = FieldViewOf(view);
                ASSERT_NE(field, nullptr);
                SCOPED_TRACE(field->item->identifier);
                const int context = view->helpContext;
                ASSERT_GE(context, 1);
                PressF1();
                EXPECT_EQ(Front(), help->helpWindow);
                EXPECT_EQ(Title(), titles[static_cast<std::size_t>(context - 1)]);
                EXPECT_TRUE(LooksExpanded(Text())) << Text();
                PutAway();
                EXPECT_EQ(Front(), page);
                EXPECT_EQ(Focused(), view);
                desk.Key(RAW_TAB);
                ++views;
            } while (Focused() != first && views < 100);
            EXPECT_LT(views, 100);
            desk.Key(RAW_ESC);
            desk.Key(KitAltKeyCode('n'));
            ASSERT_EQ(desk.windowManager->Count(), 0);
        }
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

}  // namespace
