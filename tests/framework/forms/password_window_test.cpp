/*
 * Types words into the password window and checks the level it stores, whether it closes and what
 * it reports. Enter sends the word through a word table or a tool's matcher; an accepted word
 * writes through the pointers given to the window and closes it, and a refused one raises a
 * message whose answer decides between another try and the end of the program. The message
 * recorder stands in for the real box, so the answer has to be set before the wrong word is
 * entered. In all these paths the field is emptied.
 */
#include "framework/forms/password_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/forms/message_system.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// Words as a tool's settings would hand them in; not the delivered ones.
constexpr ACCESS_WORD WORDS[] = {{"LOWER", 2}, {"Middle", 4}, {"TWELVECHARSX", 6}};

class PasswordWindow : public ::testing::Test {
  protected:
    // Shown, and kept by the window manager when it closes, so that the field can be looked
    // at afterwards.
    PASSWORD_WINDOW* Show(std::span<const ACCESS_WORD> words = WORDS) {
        window = new PASSWORD_WINDOW(&level, words, &entry);
        // The flag has to be set before the window is shown and closed; otherwise the window
        // manager would delete it on closing, and Shown() and the checks on its field would use
        // freed memory.
        window->advancedFlags |= OAF_KEEP;
        desk.Show(window);
        return window;
    }
    // Since the window is kept, the fixture is its owner. Tests that delete it themselves set the
    // pointer to null, which makes this a no-op.
    ~PasswordWindow() override { delete window; }

    bool Shown() const { return KitWindowManagerShows(*desk.windowManager, window); }

    // Types a word and presses Enter.
    void Enter(const char* word) {
        desk.Type(word);
        desk.Key(RAW_ENTER);
    }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    PASSWORD_WINDOW* window = nullptr;
    std::int16_t level = 0;
    // The place of the matching word in the table, counted from 1: "Middle" is second and gives 2.
    // An empty word gives 0, so -1 shows that nothing was written.
    std::int16_t entry = -1;
};

TEST_F(PasswordWindow, GrowsSoThatItsFieldClearsTheBorderAndHidesWhatIsTyped) {
    Show();
    // Enter is not pressed, so the window stays open with three characters typed, which must
    // appear as three asterisks.
    desk.Type("mid");
    const KIT_REGION& r = window->TrueRegion();
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 8);
    EXPECT_EQ(r.Width(), 40);
    EXPECT_EQ(r.Height(), 6);
    const std::string side(20, ' ');
    EXPECT_EQ(desk.Row(8), side + "╔══════════════════════════════════════╗" + side);
    EXPECT_EQ(desk.Row(9), side + "║                                      ║" + side);
    EXPECT_EQ(desk.Row(10), side + "║  Enter Password                      ║" + side);
    EXPECT_EQ(desk.Row(11), side + "║                                      ║" + side);
    EXPECT_EQ(desk.Row(12), side + "║  ***                                 ║" + side);
    EXPECT_EQ(desk.Row(13), side + "╚══════════════════════════════════════╝" + side);
}

TEST_F(PasswordWindow, AWordOfAnEntryInAnyCaseOrNoneSetsTheLevelAndCloses) {
    struct Case {
        const char* typed;
        std::int16_t level;
        std::int16_t entry;
    };
    const Case cases[] = {
        {"middle", 4, 2},
        {"lOwEr", 2, 1},
        {"TwelveCharsX", 6, 3},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // The starting values differ from every expected result, so the empty word's level 0 and
        // entry 0 prove that the window wrote them and did not just leave them alone.
        level = 7;
        entry = -1;
        Show();
        Enter(c.typed);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(entry, c.entry);
        EXPECT_STREQ(window->field->Text(), "") << "the typed word is not kept";
        delete window;
        window = nullptr;
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(PasswordWindow, AWrongWordThenOkLetsTheUserTryAgain) {
    Show();
    messages.answers = {MESSAGE_OK};
    // The word shares its first four letters with "LOWER", so a match on the beginning alone would
    // wrongly accept it.
    Enter("lowest");
    ASSERT_EQ(messages.messages.size(), 1u);
    const RECORDED_MESSAGE& box = messages.messages[0];
    EXPECT_EQ(box.text, "ERROR! The password is invalid - try again");
    EXPECT_EQ(box.flags & MESSAGE_OK_CANCEL, MESSAGE_OK_CANCEL);
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.okText, " &OK ");
    EXPECT_EQ(box.cancelText, "&Cancel");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(level, 0) << "a wrong word never changes the level";
    EXPECT_STREQ(window->field->Text(), "");
    const std::string side(20, ' ');
    EXPECT_EQ(desk.Row(12), side + "║                                      ║" + side);
    // The same window takes the second word, which works only if the refused one was cleared;
    // otherwise the field would hold both.
    Enter("lower");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(level, 2);
    EXPECT_EQ(entry, 1);
}

TEST_F(PasswordWindow, AWrongWordThenCancelEndsTheProgram) {
    Show();
    messages.answers = {0};
    Enter("guess");
    ASSERT_FALSE(desk.taken.empty());
    // Cancel posts the exit event and leaves level and entry as they were, so a refused user gains
    // nothing on the way out.
    EXPECT_EQ(desk.taken.back().type, EVT_EXIT);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(entry, -1);
    EXPECT_STREQ(window->field->Text(), "");
}

TEST_F(PasswordWindow, WithoutWordsAnyTextClosesAndTheLevelStays) {
    // An entry with an empty word or without a level does not count, so this table is as good as
    // empty. The typed text even equals the second word, and still the level stays at 5.
    const ACCESS_WORD none[] = {{"", 2}, {"IGNORED", PASSWORD_NO_LEVEL}};
    level = 5;
    Show(none);
    Enter("ignored");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(level, 5);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(PasswordWindow, EscClosesItWithoutRaisingTheLevel) {
    Show();
    // The word is a valid one, so the level staying 0 shows that it is looked up on Enter and not
    // while typing or on closing.
    desk.Type("lower");
    desk.Key(RAW_ESC);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(level, 0);
}

// A tool's own matcher, as over hashed words: it records what it was asked.
std::vector<std::string> matcherAsked;
std::int16_t MatchOpen(const char* typed) {
    matcherAsked.push_back(typed);
    return std::string(typed) == "Open Sesame" ? 4 : PASSWORD_NO_LEVEL;
}

TEST_F(PasswordWindow, AToolsMatcherDecidesTheWordAndTheWindowTheRest) {
    struct Case {
        const char* typed;
        bool closes;
        std::int16_t level;
    };
    const Case cases[] = {
        {"Open Sesame", true, 4},
        {"", true, 0},
        {"open sesame", false, 7},  // the matcher's own rule: here case counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        matcherAsked.clear();
        messages.Clear();
        messages.answers = {MESSAGE_OK};
        // Level 7 is returned by no case, so it shows when nothing was written. The matcher gives
        // PASSWORD_NO_LEVEL for both the empty word and "open sesame", but the window itself
        // accepts the empty one as level 0 and refuses the other.
        level = 7;
        window = new PASSWORD_WINDOW(&level, MatchOpen);
        window->advancedFlags |= OAF_KEEP;
        desk.Show(window);
        Enter(c.typed);
        EXPECT_EQ(matcherAsked, std::vector<std::string>{c.typed}) << "asked on every Enter";
        EXPECT_EQ(Shown(), !c.closes);
        EXPECT_EQ(level, c.level);
        EXPECT_STREQ(window->field->Text(), "");
        EXPECT_EQ(messages.Texts(), c.closes ? std::vector<std::string>{}
                                             : std::vector<std::string>{PASSWORD_INVALID});
        // After the refused word the window is still on the desk and has to be taken off before it
        // is deleted, or the window manager would keep a dangling pointer.
        KitWindowManagerRemove(*desk.windowManager, window);
        delete window;
        window = nullptr;
    }
    // Cancel after a refused word ends the program, as with the plain table.
    accessLevelCount = 4;
    messages.answers = {0};
    // This window is made without OAF_KEEP and is not stored in `window`, so it belongs to the
    // window manager and the fixture does not delete it.
    PASSWORD_WINDOW* shown = ShowPasswordWindow(&level, MatchOpen);
    ASSERT_NE(shown, nullptr);
    Enter("guess");
    ASSERT_FALSE(desk.taken.empty());
    EXPECT_EQ(desk.taken.back().type, EVT_EXIT);
    accessLevelCount = 1;
    // With a single level there is nothing to choose, so a matcher does not bring up the window
    // either.
    EXPECT_EQ(ShowPasswordWindow(&level, MatchOpen), nullptr);
}

TEST_F(PasswordWindow, IsShownOnlyWhenTheToolHasSeveralLevels) {
    accessLevelCount = 1;  // kprog80 and kprog70
    EXPECT_EQ(ShowPasswordWindow(&level, WORDS, &entry), nullptr);
    EXPECT_EQ(desk.windowManager->Count(), 0);
    accessLevelCount = 4;  // kprog60t
    PASSWORD_WINDOW* shown = ShowPasswordWindow(&level, WORDS, &entry);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(desk.windowManager->Front(), shown);
    Enter("middle");
    // The window has been deleted on closing, so from here on `shown` must not be used; the count
    // and the level are what is left to check.
    EXPECT_EQ(desk.windowManager->Count(), 0);
    EXPECT_EQ(level, 4);
}

}  // namespace
