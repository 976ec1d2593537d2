/*
 * Drives the combo box and the vertical list as a user would: a test builds a window on the heap,
 * shows it on a test desk, feeds it keys, clicks or queued events, then compares the widget's
 * state, the screen rows and the window manager's overlay. Combo supplies boxes filled from one
 * fixed table. For the vertical list, Selected is the buttons' user function and posts an event
 * carrying the button's text; once the pump has taken it, LastSelected finds it in the desk's
 * record. Steps within a test build on each other, so their order matters.
 */
#include "platform/kit/kit_list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// Seven entries, more than the five or three lines the tests give the open list, so reaching the
// end needs scrolling. The expected results count on this order, and ENTRIES[2] is used by
// position as "DCS".
const char* const ENTRIES[] = {"NONE", "CTCSS", "DCS", "DTMF", "SELCALL", "TWO TONE", "FFSK"};

// Returns a box on the heap with its entries in table order; the caller adds it to a window. With
// a listHeight of 5 the open list shows five entries and the sixth needs scrolling.
KIT_COMBO_BOX* Combo(int listHeight) {
    auto* combo = new KIT_COMBO_BOX(1, 1, 12, listHeight, nullptr, 1, 0, 0);
    *combo + new KIT_SCROLL_BAR(SB_VERTICAL, OF_BORDER | OF_SUPPORT | OF_TAKES_REGION);
    for (const char* entry : ENTRIES)
        *combo + new KIT_STRING(0, 0, 12, entry, -1, 0, OF_SHARED_TEXT);
    return combo;
}

// The window manager keeps a pointer to the open list: a list that goes away must take it
// along, and shutting another one must not take it.
TEST(KitComboBox, OnlyTheOpenListLetsGoOfTheScreenAndADeletedOneTakesItAlong) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 12);
    KIT_COMBO_BOX* open = Combo(5);
    auto* other = new KIT_COMBO_BOX(20, 1, 12, 5);
    *other + new KIT_STRING(0, 0, 12, "OTHER", -1, 0, 0);
    *window + new KIT_BORDER + open + other;
    desk.Show(window);
    desk.Key(RAW_F4);
    ASSERT_EQ(desk.windowManager->Overlay(), static_cast<KIT_OVERLAY*>(open));
    // This box's list was never opened, so closing it must leave the overlay pointing at the first
    // box's list.
    other->CloseList();
    EXPECT_EQ(desk.windowManager->Overlay(), static_cast<KIT_OVERLAY*>(open));
    EXPECT_TRUE(open->IsOpen());
    // Subtract detaches the box before the delete, so the window does not keep a child that no
    // longer exists.
    delete window->Subtract(open);
    EXPECT_EQ(desk.windowManager->Overlay(), nullptr);
    desk.Repaint();
    // Row 3 held the first line of the open list. With the list gone it is 38 blanks between the
    // window's borders, then 40 blanks to the right of the window, 80 columns in total.
    EXPECT_EQ(desk.Row(3), "║" + std::string(38, ' ') + "║" + std::string(40, ' '))
        << "the list is gone from the screen\n"
        << desk.Rows();
}

TEST(KitComboBox, StepsWithTheArrowsAndChoosesFromItsList) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 12);
    KIT_COMBO_BOX* combo = Combo(5);
    *window + new KIT_BORDER + combo;
    desk.Show(window);
    EXPECT_STREQ(combo->Text(), "NONE");
    EXPECT_NE(desk.Row(2).find("NONE"), std::string::npos) << desk.Rows();
    // While the list is shut the arrows change the chosen entry directly: two Downs go from "NONE"
    // to "DCS", one Up goes back to "CTCSS".
    desk.Key(RAW_DOWN);
    desk.Key(RAW_DOWN);
    EXPECT_STREQ(combo->Text(), "DCS");
    desk.Key(RAW_UP);
    EXPECT_STREQ(combo->Text(), "CTCSS");
    desk.Key(RAW_F4);
    ASSERT_TRUE(combo->IsOpen());
    // The box stands on row 2 (y of 1 inside the border), so its five-line list covers rows 3 to
    // 7, from "NONE" to "SELCALL".
    EXPECT_NE(desk.Row(3).find("NONE"), std::string::npos) << desk.Rows();
    EXPECT_NE(desk.Row(7).find("SELCALL"), std::string::npos) << desk.Rows();
    EXPECT_EQ(desk.Row(8).find("TWO TONE"), std::string::npos) << "five lines only";
    // The open list starts at the current entry, "CTCSS" (index 1), so four Downs reach index 5.
    // That is one past the last visible line, and the list scrolls by one to keep it on row 7.
    desk.Key(RAW_DOWN);
    desk.Key(RAW_DOWN);
    desk.Key(RAW_DOWN);
    desk.Key(RAW_DOWN);  // to "TWO TONE": the list scrolls
    EXPECT_NE(desk.Row(7).find("TWO TONE"), std::string::npos) << desk.Rows();
    desk.Key(RAW_ENTER);
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_STREQ(combo->Text(), "TWO TONE");
    // Esc closes the list without choosing, and without closing the window.
    desk.Key(RAW_F4);
    desk.Key(RAW_UP);
    desk.Key(RAW_ESC);
    EXPECT_STREQ(combo->Text(), "TWO TONE");
    EXPECT_TRUE(KitWindowManagerShows(*desk.windowManager, window));
    // A click opens it, a click on an entry chooses.
    desk.ClickObject(combo);
    ASSERT_TRUE(combo->IsOpen());
    // Row 3 is the list's first line. With "TWO TONE" (index 5) current and five lines shown, the
    // list holds indexes 1 to 5, so the click lands on "CTCSS".
    desk.Click(3, 3);  // the list opened scrolled to the current entry
    EXPECT_STREQ(combo->Text(), "CTCSS");
}

// A page is as many entries as the open list shows (three here); Home and End go to the ends.
TEST(KitComboBox, ItsOpenListMovesByPagesAndToTheEnds) {
    struct STEP {
        const char* key;
        std::uint16_t raw;
        const char* chosen;
    };
    // The steps are chained, each starting from the entry the last one chose: 0 + 3 = 3 "DTMF",
    // the end is 6 "FFSK", 6 - 3 = 3 "DTMF", then back to 0. Reordering them changes the expected
    // texts.
    const STEP steps[] = {{"PgDn", RAW_GREY_PGDN, "DTMF"},
                          {"End", RAW_GREY_END, "FFSK"},
                          {"PgUp", RAW_GREY_PGUP, "DTMF"},
                          {"Home", RAW_GREY_HOME, "NONE"}};
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 12);
    KIT_COMBO_BOX* combo = Combo(3);
    *window + new KIT_BORDER + combo;
    desk.Show(window);
    for (const STEP& step : steps) {
        // Enter shuts the list when it chooses, so each step has to open it again before its key
        // can move inside it.
        desk.Key(RAW_F4);
        desk.Key(step.raw);
        desk.Key(RAW_ENTER);
        EXPECT_STREQ(combo->Text(), step.chosen) << step.key;
    }
}

TEST(KitComboBox, ShowsAnyTextAndSysCreateShowsTheCurrentEntryAgain) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 12);
    KIT_COMBO_BOX* combo = Combo(5);
    *window + combo;
    desk.Show(window);
    combo->SetCurrentEntry(combo->First()->NextObject()->NextObject());
    EXPECT_STREQ(combo->Text(), "DCS");
    // SetText puts any text in the box, even one that matches no entry.
    combo->SetText("!");
    EXPECT_STREQ(combo->Text(), "!");
    for (auto* o = combo->First(); o != nullptr; o = o->NextObject()) {
        static_cast<KIT_STRING*>(o)->SetText("!");
    }
    desk.Send(combo, SYS_CREATE);
    EXPECT_STREQ(combo->Text(), "!");
    // Only the current entry gets its old text back while the other entries keep "!", so "DCS"
    // after SYS_CREATE must have come from the current entry.
    static_cast<KIT_STRING*>(combo->CurrentEntry())->SetText(ENTRIES[2]);
    desk.Send(combo, SYS_CREATE);
    EXPECT_STREQ(combo->Text(), "DCS");
}

// The program moves the focus by queueing a press at a view; into a combo box that must not drop
// its list. A press drops it once the box is current, or at once on its arrow cell.
TEST(KitComboBox, APressThatOnlyBringsTheFocusLeavesTheListShut) {
    enum Act { CLICK_TEXT, DOUBLE_CLICK_TEXT, CLICK_ARROW, QUEUED_PRESS, F4 };
    struct Case {
        const char* what;
        std::vector<Act> acts;
        bool open;
    };
    const Case cases[] = {
        {"a click on its text only takes the focus", {CLICK_TEXT}, false},
        {"a press queued at it only takes the focus", {QUEUED_PRESS}, false},
        {"a second click drops the list", {CLICK_TEXT, CLICK_TEXT}, true},
        {"so does a double click", {DOUBLE_CLICK_TEXT}, true},
        {"a click after the queued press drops it", {QUEUED_PRESS, CLICK_TEXT}, true},
        {"a click on the arrow drops it at once", {CLICK_ARROW}, true},
        {"F4 drops it", {QUEUED_PRESS, F4}, true},
        {"a click on the box shuts the open list", {CLICK_ARROW, CLICK_TEXT}, false},
        {"so does one on the arrow", {CLICK_ARROW, CLICK_ARROW}, false},
        {"and the next click drops it again", {CLICK_ARROW, CLICK_ARROW, CLICK_TEXT}, true},
    };
    for (const Case& c : cases) {
        KIT_TEST_DESK desk;
        std::vector<std::string> log;
        auto* window = new KIT_WINDOW(0, 0, 40, 12);
        KIT_COMBO_BOX* combo = Combo(5);
        // Moves the box to row 3 of the window, below the probe. The probe is added first and
        // takes the focus, so each case starts with the box unfocused.
        combo->relative = {1, 3, 12, 3};
        *window + new KIT_BORDER + new KIT_TEST_PROBE(1, 1, 6, "first", &log) + combo;
        desk.Show(window);
        ASSERT_FALSE(combo->IsFocused()) << c.what;
        // Screen coordinates, known once the window is shown. The left end of the region is the
        // box's text and the right end its arrow cell.
        const KIT_REGION r = combo->TrueRegion();
        for (Act act : c.acts) {
            desk.fakes.clock.AdvanceMs(1000);  // clicks, not double clicks
            if (act == CLICK_TEXT) desk.Click(r.left, r.top);
            if (act == DOUBLE_CLICK_TEXT) {
                // The clock stands still between these two clicks, which is what makes the second
                // one a double click.
                desk.Click(r.left, r.top);
                desk.Click(r.left, r.top);
                // The last event taken is the release of the second click, so its press is the one
                // before.
                const KIT_EVENT& second = desk.taken[desk.taken.size() - 2];
                ASSERT_NE(second.rawCode & MOUSE_DOUBLE_CLICK, 0) << c.what;
            }
            if (act == CLICK_ARROW) desk.Click(r.right, r.top);
            if (act == F4) desk.Key(RAW_F4);
            if (act == QUEUED_PRESS) {
                KIT_EVENT press;
                press.type = EVT_BEGIN_SELECT;
                press.position = {r.left, r.top};
                // Putting the event only queues it; the pump has to run before the box sees the
                // press.
                KitEventPut(*desk.eventManager, press);
                desk.Pump();
            }
        }
        EXPECT_TRUE(combo->IsFocused()) << c.what;
        EXPECT_EQ(combo->IsOpen(), c.open) << c.what;
        EXPECT_EQ(desk.windowManager->Overlay() != nullptr, c.open) << c.what;
        EXPECT_STREQ(combo->Text(), "NONE") << c.what << ": nothing chosen";
    }
}

// The text of the last entry selected, from the events the pump took.
std::string LastSelected(const KIT_TEST_DESK& desk) {
    // Searches from the newest event back, so an older selection does not hide a later one. The
    // data of a 10055 event must be a C string, as Selected makes it.
    for (auto it = desk.taken.rbegin(); it != desk.taken.rend(); ++it) {
        if (it->type == 10055) return static_cast<const char*>(it->data);
    }
    return "(none)";
}

// Acts on EVT_SELECT alone and ignores other codes. The object must be a KIT_BUTTON because of the
// unchecked cast, and the event holds the pointer Text() returned, not a copy of the characters.
int Selected(KIT_WINDOW_OBJECT* object, KIT_EVENT&, int code) {
    if (code == EVT_SELECT) {
        KIT_EVENT e = KitEventOf(10055);
        e.data = const_cast<char*>(static_cast<KIT_BUTTON*>(object)->Text());
        KitEventPut(*kitWindowManager->eventManager, e);
    }
    return 0;
}

TEST(KitVlist, KeepsEntriesSortedMovesAndSelects) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 12);
    auto* list = new KIT_VLIST(1, 1, 22, 3, KitTextCompare);
    *list + new KIT_SCROLL_BAR(SB_VERTICAL, OF_BORDER | OF_SUPPORT | OF_TAKES_REGION);
    for (const char* name : {"radio.dat", "Radio.dat", "alpha.dat", "zulu.dat", "beta.dat"}) {
        *list +
            new KIT_BUTTON(0, 0, 22, name, BT_FLAT | BT_NO_TOGGLE | BT_DOUBLE_CLICK, 0, Selected);
    }
    *window + list;
    desk.Show(window);
    std::vector<std::string> names;
    for (auto* o = list->First(); o != nullptr; o = o->NextObject()) {
        names.push_back(static_cast<KIT_BUTTON*>(o)->Text());
    }
    // Case does not decide the main order: a plain byte comparison would put "Radio.dat" before
    // "alpha.dat". It still stands before "radio.dat", although it was added later.
    EXPECT_EQ(names, (std::vector<std::string>{"alpha.dat", "beta.dat", "Radio.dat", "radio.dat",
                                               "zulu.dat"}));
    desk.Key(RAW_DOWN);
    desk.Key(RAW_DOWN);
    desk.Key(RAW_DOWN);  // to the fourth: the list scrolls
    // Three Downs lead to index 3. The list shows three lines, so index 1 becomes the top and the
    // current entry sits on the last line, row 3.
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_NE(desk.Row(3).find("radio.dat"), std::string::npos) << desk.Rows();
    desk.Key(RAW_ENTER);
    EXPECT_EQ(LastSelected(desk), "radio.dat");
    // A single click moves; a double click selects.
    desk.taken.clear();
    // Row 1 is the top line, which now shows index 1, "beta.dat".
    desk.Click(3, 1);
    EXPECT_EQ(list->CurrentEntry(), list->First()->NextObject());
    EXPECT_EQ(LastSelected(desk), "(none)");
    // No time has passed since the last click, so this one completes a double click.
    desk.Click(3, 1);
    EXPECT_EQ(LastSelected(desk), "beta.dat");
    // Emptied and refilled.
    list->Destroy();
    *list + new KIT_BUTTON(0, 0, 22, "a:", BT_FLAT | BT_NO_TOGGLE, 0, Selected);
    desk.Pump();
    EXPECT_EQ(list->Count(), 1);
    // The scroll position was 1 before the list was emptied; it has to fall back to 0, or the
    // single new entry would be out of view.
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_NE(desk.Row(1).find("a:"), std::string::npos) << desk.Rows();
    // Keeps the next click from pairing with the earlier ones as a double click, so it proves that
    // a single click selects a button without BT_DOUBLE_CLICK.
    desk.fakes.clock.AdvanceMs(1000);
    desk.Click(3, 1);  // no double click needed here
    EXPECT_EQ(LastSelected(desk), "a:");
}

// A page is as many entries as the list shows (three here); Home and End go to the ends.
TEST(KitVlist, MovesByPagesAndToTheEnds) {
    struct STEP {
        const char* key;
        std::uint16_t raw;
        const char* current;
    };
    // Chained steps over the sorted order: 0 + 3 = 3 "radio.dat", the end is 4 "zulu.dat", 4 - 3 =
    // 1 "beta.dat", then 0 "alpha.dat". No Enter is needed, since the keys move the current entry
    // itself.
    const STEP steps[] = {{"PgDn", RAW_GREY_PGDN, "radio.dat"},
                          {"End", RAW_GREY_END, "zulu.dat"},
                          {"PgUp", RAW_GREY_PGUP, "beta.dat"},
                          {"Home", RAW_GREY_HOME, "alpha.dat"}};
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 12);
    auto* list = new KIT_VLIST(1, 1, 22, 3, KitTextCompare);
    for (const char* name : {"radio.dat", "Radio.dat", "alpha.dat", "zulu.dat", "beta.dat"})
        *list + new KIT_BUTTON(0, 0, 22, name, BT_FLAT | BT_NO_TOGGLE, 0, Selected);
    *window + list;
    desk.Show(window);
    for (const STEP& step : steps) {
        desk.Key(step.raw);
        EXPECT_STREQ(static_cast<KIT_BUTTON*>(list->CurrentEntry())->Text(), step.current)
            << step.key;
    }
}

}  // namespace
