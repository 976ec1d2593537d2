/*
 * Drives the text, number, button and scroll bar controls of the kit with typed text, keys and
 * mouse records, then compares their texts, focus, colours and screen cells with expected ones.
 * Tests that need a screen build a window, add its controls in focus order and show it on a test
 * desk before sending input. Controls sit one cell inside the window border, so a field at (1, 1)
 * of a window at the origin is read from screen cell (2, 2). The recorded calls, the caret mode
 * and the paste buffer are global and outlive a single window, which is why the helpers clear the
 * calls and the caret mode is set back.
 */
#include "platform/kit/kit_field.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

struct Seen {
    int code;
    std::string text;
};
std::vector<Seen> seen;

// User function for KIT_STRING fields only, since the cast is unchecked. It copies the text at the
// moment of the call, so later edits don't alter what was recorded. Answering -1 to EVT_SELECT and
// 0 to other codes lets a test tell that this answer came back through the desk.
int Record(KIT_WINDOW_OBJECT* object, KIT_EVENT&, int code) {
    seen.push_back({code, static_cast<KIT_STRING*>(object)->Text()});
    return code == EVT_SELECT ? -1 : 0;
}

// A window with a field under test first and a second field to Tab to.
struct Desk {
    explicit Desk(KIT_STRING* field) : field(field) {
        // Must come before Show: showing the window makes the field current, and that already
        // calls the user function with SYS_CURRENT. Clearing afterwards would lose that first
        // entry.
        seen.clear();
        window = new KIT_WINDOW(0, 0, 60, 10);
        *window + new KIT_BORDER + field + new KIT_STRING(1, 3, 10, "other", KIT_UNLIMITED);
        desk.Show(window);
    }
    std::string Text() const { return field->Text(); }
    KIT_TEST_DESK desk;
    KIT_WINDOW* window;
    KIT_STRING* field;
};

// One step of input. A non-null text is typed and the key is then ignored, so {"x"} types a letter
// while {nullptr, RAW_LEFT} sends a key.
struct Input {
    const char* text = nullptr;  // typed
    std::uint16_t key = 0;       // or a key
    std::uint8_t modifiers = 0;
};

TEST(KitString, EditsWithinItsMaximumLength) {
    struct Case {
        const char* what;
        const char* start;
        // Counts the terminating NUL: 4 leaves room for three characters, so "abcdef" ends as
        // "abc". KIT_TEXT_LENGTH fixes the room at the starting text, so nothing can be added to
        // "abc".
        int maxLength;
        int objectFlags;
        std::vector<Input> input;
        const char* text;
    };
    // The caret starts behind the text. In "backspace and delete", backspace makes "abcd" into
    // "abc", two moves left put the caret behind the a, and delete takes the b, leaving "ac". In
    // the overstrike case x and y replace a and b, then the second insert key restores inserting
    // and z pushes "cd" along, giving "xyzcd". At the end of "ab" with a maximum of 4, overstrike
    // has nothing to replace: c is appended and d no longer fits.
    const Case cases[] = {
        {"marked on entry: typing replaces", "old", 10, OF_MARK_ON_ENTRY, {{"new"}}, "new"},
        {"not marked: typing appends", "old", 10, 0, {{"er"}}, "older"},
        {"the length counts the NUL", "", 4, 0, {{"abcdef"}}, "abc"},
        {"-1: the text's own length", "abc", KIT_TEXT_LENGTH, 0, {{"d"}}, "abc"},
        {"no limit", "", KIT_UNLIMITED, 0, {{"a long text"}}, "a long text"},
        {"backspace and delete",
         "abcd",
         10,
         0,
         {{nullptr, RAW_BACKSPACE},
          {nullptr, RAW_LEFT},
          {nullptr, RAW_LEFT},
          {nullptr, RAW_GREY_DELETE}},
         "ac"},
        {"backspace clears a marked text",
         "abcd",
         10,
         OF_MARK_ON_ENTRY,
         {{nullptr, RAW_BACKSPACE}},
         ""},
        {"a move ends the marking",
         "abcd",
         10,
         OF_MARK_ON_ENTRY,
         {{nullptr, RAW_LEFT}, {"x"}},
         "abcxd"},
        {"home and end",
         "bc",
         10,
         0,
         {{nullptr, RAW_GREY_HOME}, {"a"}, {nullptr, RAW_GREY_END}, {"d"}},
         "abcd"},
        {"insert toggles overstrike",
         "abcd",
         10,
         0,
         {{nullptr, RAW_GREY_HOME},
          {nullptr, RAW_GREY_INSERT},
          {"xy"},
          {nullptr, RAW_INSERT},
          {"z"}},
         "xyzcd"},
        {"overstrike at the end still grows", "ab", 4, 0, {{nullptr, RAW_INSERT}, {"cd"}}, "abc"},
        {"view only takes no typing",
         "abc",
         10,
         OF_VIEW_ONLY,
         {{"x"}, {nullptr, RAW_BACKSPACE}},
         "abc"},
        {"Alt and Ctrl keys type nothing",
         "",
         10,
         0,
         {{nullptr, 0x1E00}, {nullptr, 0x3920, KIT_ALT}, {nullptr, 0x2E03}},
         ""},
        {"CP437 beyond ASCII", "", 10, 0, {{"\x84\x9A"}}, "\x84\x9A"},
    };
    for (const Case& c : cases) {
        Desk d(new KIT_STRING(1, 1, 20, c.start, c.maxLength, 0, c.objectFlags));
        for (const Input& in : c.input) {
            if (in.text != nullptr) {
                d.desk.Type(in.text);
            } else {
                d.desk.Key(in.key, in.modifiers);
            }
        }
        EXPECT_EQ(d.Text(), c.text) << c.what;
        d.desk.Key(RAW_INSERT);  // the caret mode is global: leave it as found
        // The key above toggles, so after a case that ended in insert mode it can leave overstrike
        // on. Reading the mode back and toggling only when needed gives the next case insert mode
        // whichever way the key went.
        if (KitCaretMode() != CURSOR_INSERT) KitToggleCaretMode();
    }
}

TEST(KitString, TheUserFunctionSeesTheTypedTextAndItsAnswerGoesBack) {
    Desk d(new KIT_STRING(1, 1, 20, "", 20, 0, OF_BORDER, Record));
    // Exactly one call so far, from becoming current. ASSERT rather than EXPECT, because the next
    // line indexes the vector.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, SYS_CURRENT);
    d.desk.Type("abc");
    EXPECT_EQ(d.desk.Key(RAW_ENTER), -1) << "the answer goes back to the caller";
    d.desk.Key(RAW_TAB);
    // Three calls in all: current, select, non-current. Typing the three letters added none, so
    // the user function is not called per character.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].code, EVT_SELECT);
    EXPECT_EQ(seen[1].text, "abc");
    EXPECT_EQ(seen[2].code, SYS_NON_CURRENT);
    // Record refused the Enter with -1, yet Tab still moves on, because the answer to EVT_SELECT
    // has no say in leaving the field.
    EXPECT_EQ(d.window->Current(), d.field->NextObject()) << "a refusal does not hold the focus";
    // Sent straight by the program, the same calls happen.
    d.desk.Send(d.field, EVT_SELECT);
    EXPECT_EQ(seen.back().code, EVT_SELECT);
}

TEST(KitString, SharedTextIsShownButNeverWritten) {
    char buffer[] = "shared";
    Desk d(new KIT_STRING(1, 1, 20, buffer, 20, 0, OF_SHARED_TEXT));
    // Both sides are char pointers, so this compares addresses: the field shows the caller's
    // buffer itself, not an equal copy.
    EXPECT_EQ(d.field->Text(), buffer);
    d.desk.Type("!");
    // The buffer holds six letters and the NUL, so adding "!" in place would write past its end.
    // The field has to move to storage of its own before the first edit.
    EXPECT_EQ(d.Text(), "shared!");
    EXPECT_STREQ(buffer, "shared");
}

// Every control that holds a text shows the caller's own with OF_SHARED_TEXT and a copy
// without it, at construction and when the text is set later. A copy must not follow the
// caller's buffer: the program sets texts from buffers it reuses.
TEST(KitObjectText, EveryTextControlSharesOrCopiesAsItsFlagSays) {
    struct Control {
        const char* kind;
        // Each control has its own constructor, Text and SetText, so the table wraps them in
        // functions of one shape and the loop below can treat the four kinds alike. A new control
        // that holds a text needs just another row.
        std::function<KIT_WINDOW_OBJECT*(const char*, int)> make;
        std::function<const char*(KIT_WINDOW_OBJECT*)> text;
        std::function<void(KIT_WINDOW_OBJECT*, const char*)> set;
    };
    const Control controls[] = {
        {"button", [](const char* t, int f) { return new KIT_BUTTON(0, 0, 10, t, 0, f); },
         [](KIT_WINDOW_OBJECT* o) { return static_cast<KIT_BUTTON*>(o)->Text(); },
         [](KIT_WINDOW_OBJECT* o, const char* t) { static_cast<KIT_BUTTON*>(o)->SetText(t); }},
        {"title", [](const char* t, int f) { return new KIT_TITLE(t, OF_BORDER | f); },
         [](KIT_WINDOW_OBJECT* o) { return static_cast<KIT_TITLE*>(o)->Text(); },
         [](KIT_WINDOW_OBJECT* o, const char* t) { static_cast<KIT_TITLE*>(o)->SetText(t); }},
        {"string", [](const char* t, int f) { return new KIT_STRING(0, 0, 10, t, 20, 0, f); },
         [](KIT_WINDOW_OBJECT* o) { return static_cast<KIT_STRING*>(o)->Text(); },
         [](KIT_WINDOW_OBJECT* o, const char* t) { static_cast<KIT_STRING*>(o)->SetText(t); }},
        {"text", [](const char* t, int f) { return new KIT_TEXT(0, 0, 10, 2, t, 20, f); },
         [](KIT_WINDOW_OBJECT* o) { return static_cast<KIT_TEXT*>(o)->Text(); },
         [](KIT_WINDOW_OBJECT* o, const char* t) { static_cast<KIT_TEXT*>(o)->SetText(t); }},
    };
    for (const Control& c : controls) {
        for (const int flags : {OF_NO_FLAGS, OF_SHARED_TEXT}) {
            const bool shared = flags == OF_SHARED_TEXT;
            char buffer[] = "first";
            // The object joins no window here, so the test owns it and deletes it at the end of
            // each round.
            std::unique_ptr<KIT_WINDOW_OBJECT> object(c.make(buffer, flags));
            // Compares addresses, not characters: equal means shared, different means copied.
            EXPECT_EQ(c.text(object.get()) == buffer, shared) << c.kind << " made, " << flags;
            // Changing the buffer behind the control's back separates the two modes: a sharing
            // control now reads "First", a copying one still "first". The same is repeated below
            // for SetText, which could treat the flag differently from the constructor.
            buffer[0] = 'F';
            EXPECT_STREQ(c.text(object.get()), shared ? "First" : "first") << c.kind << flags;
            char later[] = "later";
            c.set(object.get(), later);
            later[0] = 'L';
            EXPECT_STREQ(c.text(object.get()), shared ? "Later" : "later") << c.kind << flags;
            // A null text must read back as an empty string, not as a null pointer, in both modes.
            // It also makes a sharing control let go of the local buffer before that goes out of
            // scope.
            c.set(object.get(), nullptr);
            EXPECT_STREQ(c.text(object.get()), "") << c.kind << " set to null, " << flags;
        }
    }
}

// The stars exist only on the screen; Text still gives what was typed. The caret stands behind the
// fourth star, at column 2 + 4 = 6.
TEST(KitString, HiddenInputShowsStarsAndTheCaretFollowsTheField) {
    Desk d(new KIT_STRING(1, 1, 13, "", 13, STF_HIDDEN, OF_BORDER));
    d.desk.Type("R7Z4");
    EXPECT_EQ(d.Text(), "R7Z4");
    EXPECT_EQ(d.desk.screen->Cells(2, 2, 6), "****  ");
    EXPECT_TRUE(d.desk.screen->CursorVisible());
    EXPECT_EQ(d.desk.screen->CursorColumn(), 6);
    EXPECT_EQ(d.desk.screen->CursorLine(), 2);
    d.desk.Key(RAW_INSERT);
    EXPECT_EQ(d.desk.screen->CursorShape(), platform::CaretShape::Overstrike);
    // Pressed a second time to put the global caret mode back to insert.
    d.desk.Key(RAW_INSERT);
    d.desk.Key(RAW_TAB);  // to "other": the caret moves along
    EXPECT_EQ(d.desk.screen->CursorLine(), 4);
}

// Eight letters in five cells: the caret behind the h needs a cell too, so the text scrolls by
// four and shows "efgh" and a blank. The caret is then at column 2 + (8 - 4) = 6.
TEST(KitString, ALongTextScrollsToKeepTheCaretInTheField) {
    Desk d(new KIT_STRING(1, 1, 5, "", 40));
    d.desk.Type("abcdefgh");
    EXPECT_EQ(d.desk.screen->Cells(2, 2, 5), "efgh ");
    EXPECT_EQ(d.desk.screen->CursorColumn(), 6);
}

TEST(KitString, CopyAndPasteGoThroughThePasteBuffer) {
    Desk d(new KIT_STRING(1, 1, 20, "copy me", 20, 0, OF_MARK_ON_ENTRY));
    d.desk.Key(RAW_CTRL_C);
    // Stops the test on a null buffer before the string comparison reads it.
    ASSERT_NE(kitPasteBuffer, nullptr);
    EXPECT_STREQ(kitPasteBuffer, "copy me");
    d.desk.Key(RAW_TAB);
    d.desk.Key(RAW_CTRL_V);
    // The second field is not marked on entry, so the paste goes in at the caret behind "other"
    // instead of replacing it. It has no length limit, so the whole text fits.
    EXPECT_EQ(std::string(static_cast<KIT_STRING*>(d.window->Current())->Text()), "othercopy me");
}

// Two stages are checked. While typing, characters that can't belong to the number are dropped one
// by one: "1a.2.3" becomes "1.23", and "3.7" without decimals becomes "37" rather than being
// rounded. When the focus leaves, the text is read as a number and written again with the set
// decimals: with one decimal "2.25" becomes "2.3", so a half rounds up here, and an empty text
// becomes zero.
TEST(KitNumber, TypingAllowsWhatANumberHoldsAndLeavingTakesTheNumber) {
    struct Case {
        const char* what;
        int decimals;
        int objectFlags;
        int maxLength;
        const char* typed;
        const char* text;      // as typed
        const char* leftText;  // after the focus left
    };
    const Case cases[] = {
        {"decimals", 2, 0, 10, "-12.5", "-12.5", "-12.50"},
        {"letters and a second point are dropped", 2, 0, 10, "1a.2.3", "1.23", "1.23"},
        {"a minus only first", 1, 0, 10, "5-", "5", "5.0"},
        {"no point without decimals", 0, 0, 10, "3.7", "37", "37"},
        {"more decimals round", 1, 0, 10, "2.25", "2.25", "2.3"},
        {"empty is zero", 2, 0, 10, "", "", "0.00"},
        {"blank zero stays empty", 0, OF_BLANK_ZERO, 10, "0", "0", ""},
        {"the maximum length holds", 0, 0, 5, "123456", "1234", "1234"},
    };
    for (const Case& c : cases) {
        // OF_MARK_ON_ENTRY is added to each case so that a single backspace empties the field,
        // whatever the starting value shows.
        auto* number = new KIT_NUMBER(1, 1, 10, UI_BIGNUM(), nullptr, NMF_DECIMALS(c.decimals),
                                      c.maxLength, OF_MARK_ON_ENTRY | c.objectFlags);
        Desk d(number);
        d.desk.Key(RAW_BACKSPACE);  // clears the marked text
        d.desk.Type(c.typed);
        EXPECT_EQ(d.Text(), c.text) << c.what;
        d.desk.Key(RAW_TAB);
        EXPECT_EQ(d.Text(), c.leftText) << c.what;
    }
}

TEST(KitNumber, ShowsValuesAndToleratesAnyText) {
    KIT_TEST_DESK desk;
    KIT_NUMBER number(0, 0, 10, UI_BIGNUM(std::string_view("146.0125")), nullptr, NMF_DECIMALS(4),
                      12);
    EXPECT_STREQ(number.Text(), "146.0125");
    // The value scaled by 10 to the 6th: 146.0125 becomes 146012500, with no digit lost.
    EXPECT_EQ(number.Value().Scaled(6), 146012500);
    KIT_NUMBER blank(0, 0, 10, UI_BIGNUM(), nullptr, NMF_DECIMALS(0), 5, OF_BLANK_ZERO);
    EXPECT_STREQ(blank.Text(), "");
    EXPECT_TRUE(blank.Value().IsValid() && blank.Value().IsZero());
    // SetText does not go through the filter for typed characters, so a text that is no number can
    // get in. The value then reports itself invalid with a coefficient of 0, and losing the focus
    // must not rewrite the text.
    number.SetText("!");
    EXPECT_FALSE(number.Value().IsValid());
    EXPECT_EQ(number.Value().Coefficient(), 0);
    number.Event(KitEventOf(SYS_NON_CURRENT));
    EXPECT_STREQ(number.Text(), "!") << "a text that is no number stays";
    KIT_NUMBER free(0, 0, 10, UI_BIGNUM(std::string_view("2.50")), nullptr, 0);
    EXPECT_STREQ(free.Text(), "2.5") << "no decimals given: as many as needed";
}

// WrappedLines gives the lines as shown, Lines the lines as written. "one two three four" takes 18
// of the 20 columns and "five" no longer fits, so it starts the next shown line. Leading blanks
// and empty lines are kept.
TEST(KitText, WrapsAtWordsKeepsLineBreaksAndScrollsWhenCurrent) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 30, 7);
    auto* text =
        new KIT_TEXT(0, 0, 20, 3, "one two three four five six\n   indented\n\nlast words here", 0,
                     OF_VIEW_ONLY);
    *window + new KIT_BORDER + text;
    desk.Show(window);
    EXPECT_EQ(text->WrappedLines(),
              (std::vector<std::string>{"one two three four", "five six", "   indented", "",
                                        "last words here"}));
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"one two three four five six", "   indented",
                                                       "", "last words here"}));
    EXPECT_EQ(desk.screen->Cells(1, 1, 20), "one two three four  ");
    desk.Key(RAW_PGDN);
    EXPECT_EQ(text->TopLine(), 2);
    EXPECT_EQ(desk.screen->Cells(1, 1, 11), "   indented");
    desk.Key(RAW_GREY_HOME);
    EXPECT_EQ(text->TopLine(), 0);
    desk.Key(RAW_DOWN);
    EXPECT_EQ(text->TopLine(), 1);
}

TEST(KitText, AScrollBarTakesItsRightColumnAndScrollsIt) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(10, 5, -10, -5);
    std::string body;
    for (int i = 0; i < 40; ++i) body += "line " + std::to_string(i) + "\n";
    auto* text =
        new KIT_TEXT(0, 0, 0, 0, body.c_str(), KIT_UNLIMITED, OF_TAKES_REGION | OF_VIEW_ONLY);
    auto* bar = new KIT_SCROLL_BAR(SB_VERTICAL, OF_BORDER | OF_SUPPORT | OF_TAKES_REGION);
    *text + bar;
    *window + new KIT_BORDER + new KIT_TITLE("Help") + text;
    desk.Show(window);
    EXPECT_EQ(text->TrueRegion(), (KIT_REGION{11, 6, 69, 19}));
    EXPECT_EQ(bar->TrueRegion(), (KIT_REGION{69, 6, 69, 19}));
    // The body's 40 lines each end in a line break, which leaves an empty 41st. Rows 6 to 19 show
    // 14 of them, so the top line can move by 27.
    EXPECT_EQ(bar->Range(), 41 - 14);
    desk.Click(69, 19);  // the down arrow
    EXPECT_EQ(text->TopLine(), 1);
    EXPECT_EQ(bar->Position(), 1);
    desk.Click(69, 17);  // the track below the thumb: a page
    // A page is the 14 visible rows, counted from the line already scrolled: 1 + 14 = 15.
    EXPECT_EQ(text->TopLine(), 15);
    EXPECT_NE(desk.Row(6).find("line 15"), std::string::npos) << desk.Rows();
}

TEST(KitButton, PressedByEnterSpaceHotKeyOrAReleaseOverIt) {
    struct Case {
        const char* what;
        int buttonFlags;
        std::vector<platform::MouseRecord> mouse;  // on the button unless moved
        std::vector<Input> keys;
        int presses;
    };
    const Case cases[] = {
        {"Enter", 0, {}, {{nullptr, RAW_ENTER}}, 1},
        {"Space", 0, {}, {{nullptr, RAW_SPACE}}, 1},
        {"Alt + hot key, from another field", 0, {}, {{nullptr, RAW_TAB}, {nullptr, 0x1800}}, 1},
        {"click", 0, {{5, 3, 1}, {5, 3, 0}}, {}, 1},
        {"released elsewhere", 0, {{5, 3, 1}, {30, 6, 0}}, {}, 0},
        {"on press", BT_ON_PRESS, {{5, 3, 1}}, {}, 1},
        {"a single click is no double click", BT_DOUBLE_CLICK, {{5, 3, 1}, {5, 3, 0}}, {}, 0},
        {"double click", BT_DOUBLE_CLICK, {{5, 3, 1}, {5, 3, 0}, {5, 3, 1}, {5, 3, 0}}, {}, 1},
    };
    // Static because the button's function is a lambda without captures and a local class can't
    // use the automatic variables around it. Both counters therefore keep their values between
    // cases and are zeroed at the start of each.
    static int presses;
    static int values;
    // Counts the values the button puts.
    struct Box : KIT_WINDOW {
        Box() : KIT_WINDOW(0, 0, 40, 8) {}
        // Counts the button's value as it reaches the window, then hands every event on to the
        // normal window handling, without which the window would not work.
        int Event(const KIT_EVENT& e) override {
            if (e.type == 10000) ++values;
            return KitWindowEvent(*this, e);
        }
    };
    for (const Case& c : cases) {
        KIT_TEST_DESK desk;
        presses = 0;
        values = 0;
        auto* window = new Box;
        auto* ok = new KIT_BUTTON(
            4, 2, 12, " &OK ", BT_SEND_VALUE | BT_NO_TOGGLE | c.buttonFlags, OF_CENTER,
            [](KIT_WINDOW_OBJECT*, KIT_EVENT&, int code) {
                // Only a press counts; the function can also be called with other codes, such as
                // those for gaining and losing the focus.
                if (code == EVT_SELECT) ++presses;
                return 0;
            },
            10000);
        *window + new KIT_BORDER + ok + new KIT_STRING(1, 4, 10, "field");
        desk.Show(window);
        for (const auto& m : c.mouse) desk.screen->PushMouse(m.column, m.line, m.buttons);
        desk.Pump();
        for (const Input& k : c.keys) desk.Key(k.key, k.modifiers);
        EXPECT_EQ(presses, c.presses) << c.what;
        EXPECT_EQ(values, c.presses) << c.what << ": the value follows each press";
    }
}

TEST(KitButton, GreyedButtonsAreDrawnGreyedAndDoNothing) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 8);
    auto* button = new KIT_BUTTON(4, 2, 8, "~Go", BT_SEND_VALUE, OF_NON_SELECTABLE, nullptr, 10001);
    auto* live = new KIT_BUTTON(4, 4, 8, "~Run", BT_SEND_VALUE, 0, nullptr, 10002);
    *window + new KIT_BORDER + button + live;
    desk.Show(window);
    // The marker before the hot letter is not part of the shown text.
    EXPECT_EQ(button->ShownText(), "Go");
    EXPECT_EQ(desk.screen->PaletteAt(5, 3), KitPaletteLookup(*button, PAL_NON_SELECTABLE));
    EXPECT_EQ(desk.screen->PaletteAt(5, 5), KitPaletteLookup(*live, PAL_HOTKEY | PAL_CURRENT))
        << "the current button's hot key";
    desk.Key(KitAltKeyCode('g'));
    desk.ClickObject(button);
    for (const KIT_EVENT& e : desk.taken) EXPECT_NE(e.type, 10001);
    // The greyed button was added first but can't take the focus, neither when the window is shown
    // nor by its hot key or a click.
    EXPECT_EQ(window->Current(), live);
    // Greying shows at the next repaint, without any event.
    live->objectFlags |= OF_NON_SELECTABLE;
    desk.Repaint();
    EXPECT_EQ(desk.screen->PaletteAt(6, 5), KitPaletteLookup(*live, PAL_NON_SELECTABLE));
}

}  // namespace

namespace {

// A label can't take the focus itself, so its hot key goes to the next field in the order of
// adding. The label must therefore stand directly before its field: here Alt+N moves from the
// first field to the one after "~Name:".
TEST(KitString, ALabelWithAHotKeyFocusesTheFieldAfterIt) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 8);
    auto* first = new KIT_STRING(10, 1, 10, "");
    auto* name = new KIT_STRING(10, 2, 10, "");
    *window + new KIT_BORDER + first +
        new KIT_STRING(1, 2, 8, "~Name:", -1, STF_HOT_KEY, OF_NON_SELECTABLE) + name +
        new KIT_STRING(1, 3, 12, "c:\\a&b~c", -1, 0, OF_NON_SELECTABLE);
    desk.Show(window);
    EXPECT_EQ(desk.screen->Cells(2, 3, 6), "Name: ");
    EXPECT_EQ(desk.screen->Cells(2, 4, 8), "c:\\a&b~c") << "no marker without STF_HOT_KEY";
    // The hot letter shows in the hot-key colour on the window's grey; the rest as the window.
    const KIT_PALETTE plain = desk.screen->PaletteAt(3, 3);
    // Column 2 holds the N, the hot letter, and column 3 the plain a next to it.
    const KIT_PALETTE hot = desk.screen->PaletteAt(2, 3);
    EXPECT_EQ(plain.background, hot.background);
    EXPECT_NE(plain.foreground, hot.foreground);
    // Columns 6 and 7 hold the "&" and the b after it, which would differ in colour if the "&"
    // were taken as a marker.
    EXPECT_EQ(desk.screen->PaletteAt(6, 4).foreground, desk.screen->PaletteAt(7, 4).foreground)
        << "no hot letter without STF_HOT_KEY";
    desk.Key(KitAltKeyCode('n'));
    EXPECT_EQ(window->Current(), name);
    desk.Key(KitAltKeyCode('b'));  // not a hot key of the plain label
    EXPECT_EQ(window->Current(), name);
}

// What only colour tells apart goes with the cells, for a terminal without colours: the hot
// letters of a label and a button, the focused field (and no other), marked text, a greyed
// button. One row of the window, cell by cell.
TEST(KitDisplay, CellsSayWhatOnlyTheirColourToldApart) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 8);
    *window + new KIT_BORDER +
        new KIT_STRING(1, 1, 6, "~Name:", -1, STF_HOT_KEY, OF_NON_SELECTABLE) +
        new KIT_STRING(8, 1, 4, "ab", 10, 0, OF_MARK_ON_ENTRY) + new KIT_STRING(13, 1, 4, "", 10) +
        new KIT_BUTTON(18, 1, 4, "~OK") +
        new KIT_BUTTON(23, 1, 4, "~No", BT_NO_FLAGS, OF_NON_SELECTABLE);
    desk.Show(window);
    std::string row;
    // Columns 2 to 27 run from the label's first cell to the last cell of the greyed button, 26
    // characters in all.
    for (int column = 2; column < 28; ++column) {
        const std::uint8_t e = desk.screen->EmphasisAt(column, 2);
        // One character per cell keeps a mismatch readable as a row. Marked cells of the current
        // field carry 4 alone, not 4 + 2, and the greyed button's N carries 8 without the 1 of a
        // hot letter.
        row += e == 0 ? '.' : static_cast<char>('0' + e);
    }
    // 1 hot, 2 current, 4 marked, 8 greyed: the label's N, the current field marked on entry
    // ("ab", then its blanks), the other field, the button's O, the greyed button whole.
    EXPECT_EQ(row, "1......4422......1....8888");
}

}  // namespace
