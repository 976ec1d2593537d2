/*
 * Runs the real message box on a test desk and checks its look, its answer and its beep.
 * ReportMessage does not return until the box is answered, so a test first hands its keys to
 * AnswerWith; the screen's idle hook then records the box and feeds those keys while the call is
 * still running. Afterwards the test compares the answer with the recorded lines, text and region,
 * because by then the box has left the desk. Later tests cover calls that cannot show a box, and a
 * queued field message that must survive another box.
 */
#include "framework/forms/message_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_item.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// A line of the box (43 wide from column 18) holding `inside` in its client area.
std::string BoxLine(const std::string& inside) {
    // size() counts bytes and is unsigned, so `inside` must be plain ASCII of at most 41
    // characters; a longer one would wrap the padding count round to a huge number.
    return std::string(18, ' ') + "║" + inside + std::string(41 - inside.size(), ' ') + "║" +
           std::string(19, ' ');
}

// The top (with the system button) or bottom edge of the box.
std::string Edge(bool top) {
    std::string line = std::string(18, ' ') + (top ? "╔[≡]" : "╚");
    // Both edges come to 43 cells: the top is 4 + 38 + 1, since the system button takes three
    // cells of the line, and the bottom is 1 + 41 + 1.
    for (int i = 0; i < (top ? 38 : 41); ++i) line += "═";
    return line + (top ? "╗" : "╝") + std::string(19, ' ');
}

// A desk with the real message box installed, and what the screen showed while it waited.
class MessageBox : public ::testing::Test {
  protected:
    // The global points into this fixture, so the destructor has to clear it before `system` goes
    // away.
    MessageBox() { kitErrorSystem = &system; }
    ~MessageBox() override { kitErrorSystem = nullptr; }

    // Once the box is up and the kit waits for input: note the screen and the box, then give
    // the keys one by one.
    void AnswerWith(std::vector<std::pair<std::uint16_t, std::uint8_t>> keys) {
        desk.screen->onIdle = [this, keys]() mutable {
            // The hook runs at each wait for input, but the snapshot is taken just once, while
            // `lines` is empty. A test that shows a second box must clear `lines` first, or it
            // would go on reading the text and region of the first.
            if (lines.empty()) {
                for (int line = 0; line < kitScreenLines; ++line) {
                    lines.push_back(desk.screen->Row(line));
                }
                if (KIT_WINDOW* box = desk.windowManager->Front()) {
                    for (auto* o = box->First(); o != nullptr; o = o->NextObject()) {
                        if (auto* text = dynamic_cast<KIT_TEXT*>(o)) shownText = text->Text();
                    }
                    boxRegion = box->TrueRegion();
                }
            }
            // A box still open after the last key would wait for ever; the exception ends that
            // wait and fails the test.
            if (keys.empty()) throw KIT_INPUT_EXHAUSTED();
            desk.screen->PushKey(keys.front().first, keys.front().second);
            keys.erase(keys.begin());
        };
    }

    int Report(int flags, const char* cancelText, const char* format, const char* text) {
        return system.ReportMessage(desk.windowManager.get(), flags, "", " &OK ", cancelText,
                                    format, text);
    }

    KIT_TEST_DESK desk;
    MESSAGE_SYSTEM system;
    std::vector<std::string> lines;
    std::string shownText;
    KIT_REGION boxRegion;
};

TEST_F(MessageBox, ShowsTheTextCentredWithOkAndAnswers32) {
    AnswerWith({{RAW_ENTER, 0}});
    const int beeps = desk.fakes.speaker.beeps;
    EXPECT_EQ(Report(0, nullptr, "ERROR! Printer %s", "not Ready"), MESSAGE_OK);
    EXPECT_EQ(desk.fakes.speaker.beeps, beeps + 1);
    ASSERT_EQ(lines.size(), 25u);
    const std::vector<std::string> box(lines.begin() + 9, lines.begin() + 16);
    EXPECT_EQ(box, (std::vector<std::string>{
                       Edge(true),
                       BoxLine(""),
                       BoxLine("  ERROR! Printer not Ready"),
                       BoxLine(""),
                       BoxLine(""),
                       BoxLine(std::string(20, ' ') + "OK"),
                       Edge(false),
                   }));
    EXPECT_EQ(desk.windowManager->Count(), 0) << "the box is gone";
}

TEST_F(MessageBox, TwoButtonsAnswer0ForCancel) {
    // Tab moves from OK, which has the focus at first, to Cancel, and Enter then presses it.
    AnswerWith({{RAW_TAB, 0}, {RAW_ENTER, 0}});
    EXPECT_EQ(
        Report(MESSAGE_OK_CANCEL, "&Cancel", "%s", "ERROR! The password is invalid - try again"),
        0);
    // 42 characters: one line more (n = 1), the box 8 high from line 8; buttons on line n + 4.
    EXPECT_EQ(boxRegion, (KIT_REGION{18, 8, 60, 15}));
    const std::vector<std::string> inside(lines.begin() + 10, lines.begin() + 15);
    EXPECT_EQ(inside, (std::vector<std::string>{
                          BoxLine("  ERROR! The password is invalid - try"),
                          BoxLine("  again"),
                          BoxLine(""),
                          BoxLine(""),
                          BoxLine(std::string(11, ' ') + "OK" + std::string(14, ' ') + "Cancel"),
                      }));
}

TEST_F(MessageBox, ClosingTheBoxAnswers0) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint16_t, std::uint8_t>> keys;
    };
    // The second case takes two waits: Alt+Space opens the system menu, and the plain letter then
    // picks Close from it.
    const Case cases[] = {
        {"Esc", {{RAW_ESC, 0}}},
        {"the system menu's Close", {{RAW_SPACE, KIT_ALT}, {KitKeyCode('c'), 0}}},
    };
    for (const Case& c : cases) {
        lines.clear();
        AnswerWith(c.keys);
        EXPECT_EQ(Report(0, nullptr, "%s", "NOTE! closed"), 0) << c.name;
        EXPECT_EQ(desk.windowManager->Count(), 0) << c.name;
    }
}

TEST_F(MessageBox, TheBoxGrowsALinePer38CharactersAndTheTextStopsAt1023) {
    AnswerWith({{RAW_ENTER, 0}});
    const std::string text(200, 'w');
    EXPECT_EQ(Report(0, nullptr, "%s", text.c_str()), MESSAGE_OK);
    EXPECT_EQ(boxRegion, (KIT_REGION{18, 6, 60, 17})) << "7 + 200 / 38 lines, centred";
    // Without this the hook would skip its snapshot and shownText would still hold the 200
    // characters of the first box.
    lines.clear();
    AnswerWith({{RAW_ENTER, 0}});
    const std::string huge(2000, 'h');
    EXPECT_EQ(Report(0, nullptr, "%s", huge.c_str()), MESSAGE_OK);
    EXPECT_EQ(shownText, std::string(1023, 'h'));
}

TEST_F(MessageBox, WithoutAWindowManagerOrAFormatItOnlyBeeps) {
    const int beeps = desk.fakes.speaker.beeps;
    // No keys are prepared here, since neither call may wait for an answer; both return 0, the
    // same value as Cancel.
    EXPECT_EQ(system.ReportMessage(nullptr, 0, "", " &OK ", nullptr, "%s", "ERROR! unseen"), 0);
    EXPECT_EQ(system.ReportMessage(desk.windowManager.get(), 0, "", " &OK ", nullptr, nullptr), 0);
    EXPECT_EQ(desk.fakes.speaker.beeps, beeps + 2);
    EXPECT_EQ(desk.windowManager->Count(), 0);
}

TEST_F(MessageBox, AFieldMessageQueuedBeforeTheBoxWaitsForItsPage) {
    FRAMEWORK_STATE state;
    ASSERT_EQ(PostFieldMessage(nullptr, "ERROR! queued first", nullptr), 1);
    AnswerWith({{RAW_ENTER, 0}});
    EXPECT_EQ(ReportOkMessage("%s", "ERROR! shown at once"), MESSAGE_OK);
    EXPECT_EQ(shownText, "ERROR! shown at once");
    KIT_EVENT event;
    // The modal box reads from the same event queue, so it meets the field message while waiting
    // for its key. The message must be neither shown by the box nor lost, which is why it is
    // looked for here without waiting.
    ASSERT_EQ(KitEventGet(*desk.eventManager, event, GET_NO_WAIT | GET_NO_POLL), 0)
        << "the field message is queued again";
    EXPECT_EQ(event.type, CMD_SHOW_FIELD_MESSAGE);
    EXPECT_STREQ(static_cast<const char*>(event.data), "ERROR! queued first");
    EXPECT_EQ(fieldMessagePending, 1);
    lines.clear();
    AnswerWith({{RAW_ENTER, 0}});
    // The pending mark stays at 1 until the message has been shown, not just taken from the queue.
    ShowFieldMessage(event);
    EXPECT_EQ(shownText, "ERROR! queued first");
    EXPECT_EQ(fieldMessagePending, 0);
}

TEST_F(MessageBox, TheUsualMessageShowsComposedTextAsText) {
    AnswerWith({{RAW_ENTER, 0}});
    // The percent signs arrive through an argument, so they must come out unchanged. If the
    // composed text were used as a format again, %s and %n would look for arguments that are not
    // there.
    EXPECT_EQ(ReportOkMessage("%s", "ERROR! File 100%s%n.dat"), MESSAGE_OK);
    EXPECT_EQ(shownText, "ERROR! File 100%s%n.dat");
    EXPECT_EQ(lines[11], BoxLine("  ERROR! File 100%s%n.dat"));
}

}  // namespace
