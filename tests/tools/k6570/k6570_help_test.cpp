// The K6570 help file, kprog70.txt, read through the help system over the K6570 field table, in
// both radio generations.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/help/help_system.h"
#include "tests/fakes/framework/help_topics.h"
#include "tests/fakes/framework/page_checks.h"
#include "tests/fakes/framework/scratch_files.h"
#include "tests/tools/k6570/k6570_config_fixture.h"
#include "tools/k6570/k6570_application.h"
#include "tools/k6570/k6570_pages.h"

namespace {

const std::string HELP_FILE = KPROG_SOURCE_DIR "/tools/k6570/kprog70.txt";

class K6570Help : public K6570ConfigTest {
  protected:
    void TearDown() override {
        CloseAllWindows(*desk.windowManager, help != nullptr ? help->helpWindow : nullptr);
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
    const std::vector<std::string> titles = HelpFileTitles(FileBytes(HELP_FILE));
    ASSERT_EQ(static_cast<int>(titles.size()), K6570_HELP_TOPICS);
    for (int generation : {2, 1}) {
        SCOPED_TRACE(generation);
        Start(generation);
        ExpectEveryTopicShown(*help, desk, titles);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    }
    // The windows of the main window (2 to 6) and every view of the pages have a topic.
    ExpectEveryContextHasItsTopic(*help, k6570PageLayouts, 6);
}

// A topic numbered one off would describe the field next to it: the title of each view's topic
// is what its prompt says (several prompts share a topic, "TXCALL Sequence 1" to "9" among them).
TEST_F(K6570Help, EachViewsTopicIsNamedAsItsPrompt) {
    ASSERT_NO_FATAL_FAILURE(
        ExpectViewTopicsNamedAsPrompts(k6570PageLayouts, HelpFileTitles(FileBytes(HELP_FILE))));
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

// F1 on the pages' views.
using K6570PageHelp = K6570Help;

TEST_F(K6570PageHelp, FOneOnEveryViewOfEveryPageShowsItsTopicInBothGenerations) {
    Make();
    const std::vector<std::string> titles = HelpFileTitles(FileBytes(HELP_FILE));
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
            ASSERT_NO_FATAL_FAILURE(F1OnEveryView(desk, 100, [&](int context) {
                desk.Key(RAW_F1);
                EXPECT_EQ(Front(), help->helpWindow);
                EXPECT_EQ(Title(), titles[static_cast<std::size_t>(context - 1)]);
                EXPECT_TRUE(LooksExpanded(Text())) << Text();
            }));
            desk.Key(RAW_ESC);
            desk.Key(KitAltKeyCode('n'));
            ASSERT_EQ(desk.windowManager->Count(), 0);
        }
    }
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

}  // namespace
