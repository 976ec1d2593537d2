/*
 * Checks focus, window management, layout, event mapping and help of the kit's windows, mostly on
 * a test desk that supplies the window manager, event queue and screen. A test builds a window
 * tree with operator+, shows it, sends keys, clicks or posted events, and compares a log, a region
 * or rows of the screen. Probes and recorders append to a Log, so the order of events is checked
 * too; the log is cleared after a set-up step to leave just the events of the next one. The exit
 * stub leaves its results in globals and the help system is itself a global, so those tests reset
 * them.
 */
#include "platform/kit/kit_window.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

using Log = std::vector<std::string>;

// Event codes are compared as text because a probe logs its name, a colon and the code, while a
// Recorder logs the bare number.
std::string S(int code) {
    return std::to_string(code);
}

// A window of probes A, B (greyed), C and D; returns the window.
KIT_WINDOW* ProbeWindow(Log* log, int left = 2, int top = 2, int advanced = OAF_NO_FLAGS) {
    auto* window = new KIT_WINDOW(left, top, 30, 8, OF_NO_FLAGS, advanced);
    *window + new KIT_BORDER + new KIT_TEST_PROBE(1, 0, 5, "A", log) +
        new KIT_TEST_PROBE(1, 1, 5, "B", log, OF_NON_SELECTABLE) +
        new KIT_TEST_PROBE(1, 2, 5, "C", log) + new KIT_TEST_PROBE(1, 3, 5, "D", log);
    return window;
}

// Walks the chain from First(), which leaves out frame objects such as the border: in a probe
// window A, B, C and D are 0 to 3. An index past the end gives nullptr, and callers use the result
// unchecked, so they must pass an index that exists.
KIT_WINDOW_OBJECT* Child(KIT_WINDOW* window, int index) {
    auto* o = window->First();
    while (index-- > 0 && o != nullptr) o = o->NextObject();
    return o;
}

TEST(KitFocus, TabAndShiftTabSkipGreyedObjectsAndWrap) {
    KIT_TEST_DESK desk;
    Log log;
    KIT_WINDOW* window = ProbeWindow(&log);
    desk.Show(window);
    EXPECT_EQ(log, (Log{"A:" + S(SYS_CURRENT)})) << "a new window focuses its first object";

    struct Step {
        std::uint16_t key;
        Log expected;
    };
    // The steps depend on each other: each starts from the object the step before left current, so
    // rows cannot be reordered or removed alone. F6 and Shift+F6 must walk exactly as Tab and
    // Shift+Tab do, and the last step passes over B backwards, from C to A.
    const Step steps[] = {
        {RAW_TAB, {"A:" + S(SYS_NON_CURRENT), "C:" + S(SYS_CURRENT)}},  // B is greyed
        {RAW_F6, {"C:" + S(SYS_NON_CURRENT), "D:" + S(SYS_CURRENT)}},
        {RAW_TAB, {"D:" + S(SYS_NON_CURRENT), "A:" + S(SYS_CURRENT)}},  // wraps
        {RAW_SHIFT_TAB, {"A:" + S(SYS_NON_CURRENT), "D:" + S(SYS_CURRENT)}},
        {RAW_SHIFT_F6, {"D:" + S(SYS_NON_CURRENT), "C:" + S(SYS_CURRENT)}},
        {RAW_SHIFT_TAB, {"C:" + S(SYS_NON_CURRENT), "A:" + S(SYS_CURRENT)}},
    };
    for (const Step& s : steps) {
        log.clear();
        desk.Key(s.key);
        EXPECT_EQ(log, s.expected) << std::hex << s.key;
    }
}

TEST(KitFocus, AClickFocusesSelectableObjectsOnlyAndKitFocusRefusesGreyedOnes) {
    KIT_TEST_DESK desk;
    Log log;
    KIT_WINDOW* window = ProbeWindow(&log);
    desk.Show(window);
    log.clear();
    desk.ClickObject(Child(window, 2));  // C
    EXPECT_EQ(log, (Log{"A:" + S(SYS_NON_CURRENT), "C:" + S(SYS_CURRENT)}));
    log.clear();
    desk.ClickObject(Child(window, 1));  // B, greyed
    // Asking for the focus directly must be refused just like the click, so C stays current and
    // neither attempt logs anything.
    KitFocus(Child(window, 1));
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    EXPECT_EQ(window->Current(), Child(window, 2));
    desk.ClickObject(Child(window, 2));  // already current: no focus events
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

TEST(KitFocus, WindowsAddedAndRemovedHandTheFocusOverOldFirst) {
    KIT_TEST_DESK desk;
    Log log;
    KIT_WINDOW* first = ProbeWindow(&log, 2, 2);
    desk.Show(first);
    desk.Key(RAW_TAB);  // C is current in the first window
    Log other;
    KIT_WINDOW* second = ProbeWindow(&other, 40, 2);
    log.clear();
    KitWindowManagerAdd(*desk.windowManager, second);
    // C is told that it stops being current, yet the first window still remembers it as its
    // current object; the click further down relies on that.
    EXPECT_EQ(log, (Log{"C:" + S(SYS_NON_CURRENT)}));
    EXPECT_EQ(other, (Log{"A:" + S(SYS_CURRENT)}));
    EXPECT_EQ(desk.windowManager->Front(), second);

    // A click on the window behind brings it to the front with its own current object.
    log.clear();
    other.clear();
    desk.Click(first->TrueRegion().right - 2, first->TrueRegion().bottom - 1);
    EXPECT_EQ(other, (Log{"A:" + S(SYS_NON_CURRENT)}));
    EXPECT_EQ(log, (Log{"C:" + S(SYS_CURRENT)}));
    EXPECT_EQ(desk.windowManager->Front(), first);

    // Removing the front window: its object stops being current, then the next one starts.
    log.clear();
    other.clear();
    // Removing takes the window off the desk without deleting it, which is why the same pointer
    // can be added again below.
    KitWindowManagerRemove(*desk.windowManager, first);
    EXPECT_EQ(log, (Log{"C:" + S(SYS_NON_CURRENT)}));
    EXPECT_EQ(other, (Log{"A:" + S(SYS_CURRENT)}));
    EXPECT_FALSE(KitWindowManagerShows(*desk.windowManager, first));
    // Removing a window behind tells nobody's objects.
    KitWindowManagerAdd(*desk.windowManager, first);
    log.clear();
    other.clear();
    KitWindowManagerRemove(*desk.windowManager, second);
    EXPECT_TRUE(log.empty() && other.empty());
    // The window is no longer on the desk after its removal, so the test has to delete it.
    delete second;
}

TEST(KitFocus, KitFocusIntoANestedWindowSendsOneOfEach) {
    KIT_TEST_DESK desk;
    Log log;
    auto* form = new KIT_WINDOW(0, 0, 60, 15);
    auto* table = new KIT_WINDOW(1, 3, 40, 6);
    *table + new KIT_TEST_PROBE(0, 0, 5, "T1", &log) + new KIT_TEST_PROBE(0, 1, 5, "T2", &log);
    *form + new KIT_BORDER + new KIT_TEST_PROBE(1, 1, 5, "F", &log) + table +
        new KIT_TEST_PROBE(1, 10, 5, "G", &log);
    desk.Show(form);
    // The constructor was not given this flag; the table gets it by being placed in another
    // window.
    EXPECT_TRUE((table->advancedFlags & OAF_CHILD_WINDOW) != 0);
    log.clear();
    KitFocus(Child(table, 1));
    // Only the two probes log events, one each, although the focus also enters the table. The
    // form's own current object is then the table, and the table's is T2.
    EXPECT_EQ(log, (Log{"F:" + S(SYS_NON_CURRENT), "T2:" + S(SYS_CURRENT)}));
    EXPECT_EQ(form->Current(), table);
    // Tab at the table's last object leaves the table instead of wrapping inside it.
    log.clear();
    desk.Key(RAW_TAB);
    EXPECT_EQ(log, (Log{"T2:" + S(SYS_NON_CURRENT), "G:" + S(SYS_CURRENT)}));
    // A click into the table moves the focus once.
    log.clear();
    desk.ClickObject(Child(table, 0));
    EXPECT_EQ(log, (Log{"G:" + S(SYS_NON_CURRENT), "T1:" + S(SYS_CURRENT)}));
}

TEST(KitFocus, DeletingTheCurrentObjectClearsThePointerSilently) {
    KIT_TEST_DESK desk;
    Log log;
    KIT_WINDOW* window = ProbeWindow(&log);
    desk.Show(window);
    log.clear();
    // Deleting A sends no SYS_NON_CURRENT and moves the focus nowhere. With nothing current, Tab
    // searches from the start of the chain: A is gone and B is greyed, so C is the first object
    // able to take the focus.
    delete Child(window, 0);
    EXPECT_EQ(window->Current(), nullptr);
    EXPECT_TRUE(log.empty());
    desk.Key(RAW_TAB);
    EXPECT_EQ(log, (Log{"C:" + S(SYS_CURRENT)}));
}

int exitCalls = 0;
KIT_DISPLAY* exitDisplay = nullptr;
// The pump hands this function's result back as its own, so the unusual -7 shows that the answer
// came from here. A plain function has no object to keep state in, hence the two globals.
int ConfirmExitStub(KIT_DISPLAY* display, KIT_EVENT_MANAGER*, KIT_WINDOW_MANAGER*) {
    ++exitCalls;
    exitDisplay = display;
    return -7;
}

TEST(KitWindowManager, ExitRequestsCallTheExitFunctionUnlessAModalWindowIsInFront) {
    // The counter outlives a test, so it has to start from zero here for the counts below to hold
    // when the test is repeated in one process.
    exitCalls = 0;
    KIT_TEST_DESK desk(ConfirmExitStub);
    Log log;
    desk.Show(ProbeWindow(&log, 0, 0, OAF_LOCKED));
    KitEventPost(EVT_EXIT_REQUEST);
    EXPECT_EQ(desk.Pump(), -7);
    EXPECT_EQ(exitCalls, 1);
    EXPECT_EQ(exitDisplay, desk.display.get());

    desk.Show(ProbeWindow(&log, 40, 0, OAF_MODAL));
    KitEventPost(EVT_EXIT_REQUEST);
    // The request is consumed without reaching the exit function, so the pump runs until the queue
    // is empty and reports that nothing was processed.
    EXPECT_EQ(desk.Pump(), EVT_NOT_PROCESSED);
    EXPECT_EQ(exitCalls, 1) << "ignored while a modal window is in front";

    // Two are posted so that the one left over proves where the pump stopped: it takes the first,
    // returns at once and leaves a count of 1.
    KitEventPost(EVT_EXIT);
    KitEventPost(EVT_EXIT);
    EXPECT_EQ(desk.Pump(), EVT_EXIT) << "whatever is in front";
    EXPECT_EQ(desk.eventManager->QueueCount(), 1) << "the pump stops at EVT_EXIT";
}

TEST(KitWindowManager, PressesBehindAModalWindowAreDroppedAndOnesBesideItWork) {
    KIT_TEST_DESK desk;
    Log back;
    Log modal;
    Log help;
    KIT_WINDOW* page = ProbeWindow(&back, 0, 0);
    desk.Show(page);
    // The page covers columns 0 to 29 and the modal window columns 40 to 69. They do not overlap,
    // so a press on the page is dropped because of the modal flag and not because something covers
    // it.
    KIT_WINDOW* box = ProbeWindow(&modal, 40, 0, OAF_MODAL);
    desk.Show(box);
    back.clear();
    modal.clear();
    desk.ClickObject(Child(page, 2));
    EXPECT_TRUE(back.empty()) << ::testing::PrintToString(back);
    EXPECT_EQ(desk.windowManager->Front(), box);

    // A window shown in front of the modal one (the help window beside a page) takes presses;
    // once the modal window is in front again, it is behind it like any other.
    KIT_WINDOW* beside = ProbeWindow(&help, 40, 12);
    desk.Show(beside);
    help.clear();
    desk.ClickObject(Child(beside, 3));
    EXPECT_EQ(desk.windowManager->Front(), beside);
    EXPECT_EQ(help.back(), "D:" + S(SYS_CURRENT));
    desk.ClickObject(Child(box, 2));
    EXPECT_EQ(desk.windowManager->Front(), box);
    EXPECT_EQ(modal.back(), "C:" + S(SYS_CURRENT));
    help.clear();
    desk.ClickObject(Child(beside, 2));
    EXPECT_EQ(desk.windowManager->Front(), box);
    EXPECT_TRUE(help.empty()) << ::testing::PrintToString(help);
}

// Counts its deletions.
struct Counted : KIT_WINDOW {
    // In deaths(deaths) the outer name is the member and the inner one the parameter that hides
    // it.
    Counted(int advanced, int* deaths) : KIT_WINDOW(5, 5, 20, 5, 0, advanced), deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

TEST(KitWindowManager, CloseLeavesLockedWindowsRemovesKeptOnesAndDeletesTheRest) {
    struct Case {
        int advanced;
        bool shown;
        int deaths;
    };
    const Case cases[] = {{OAF_LOCKED, true, 0},
                          {OAF_KEEP, false, 0},
                          {OAF_NO_FLAGS, false, 1},
                          {OAF_MODAL, false, 1}};
    for (const Case& c : cases) {
        // Declared outside the block of the desk, so the counter is still alive if the desk's own
        // teardown destroys a window that is still shown.
        int deaths = 0;
        auto* window = new Counted(c.advanced, &deaths);
        {
            KIT_TEST_DESK desk;
            desk.Show(window);
            // Esc puts EVT_CLOSE unless the window is locked; both go the same way here.
            desk.Key(RAW_ESC);
            KitEventPost(EVT_CLOSE);
            // For an unlocked window Esc has already closed it, so the posted EVT_CLOSE finds no
            // window in front; the count must remain 1 for a deleted window. A locked window has
            // to withstand both.
            desk.Pump();
            EXPECT_EQ(KitWindowManagerShows(*desk.windowManager, window), c.shown) << c.advanced;
            EXPECT_EQ(deaths, c.deaths) << c.advanced;
            // A kept window is off the desk but alive, so the test deletes it. The test on deaths
            // prevents a second delete where closing already destroyed the window; after that the
            // pointer must not be dereferenced.
            if (!c.shown && c.deaths == 0) delete window;
        }
    }
}

TEST(KitWindowManager, EscPutsEvtCloseUnlessLockedAndTheSystemMenusCloseCodeToo) {
    struct Case {
        int advanced;
        int type;
        int raw;
        bool closeQueued;
    };
    const Case cases[] = {
        {OAF_NO_FLAGS, DEV_KEYBOARD, RAW_ESC, true},
        {OAF_LOCKED, DEV_KEYBOARD, RAW_ESC, false},
        {OAF_NO_FLAGS, KIT_CLOSE_REQUEST, 0, true},
        {OAF_LOCKED, KIT_CLOSE_REQUEST, 0, false},
    };
    for (const Case& c : cases) {
        KIT_TEST_DESK desk;
        auto* window = new KIT_WINDOW(5, 5, 20, 5, 0, c.advanced);
        KitWindowManagerAdd(*desk.windowManager, window);
        // The event goes straight to the manager instead of through the pump, because a pump would
        // also take the EVT_CLOSE that results and there would be nothing left to look at.
        KitWindowManagerEvent(*desk.windowManager, KitEventOf(c.type, c.raw));
        KIT_EVENT next;
        // The flags keep an empty queue from blocking the locked cases. The type is looked at only
        // if an event was really fetched, which a result of 0 tells.
        const bool queued = KitEventGet(*desk.eventManager, next, GET_NO_WAIT | GET_NO_POLL) == 0;
        EXPECT_EQ(queued && next.type == EVT_CLOSE, c.closeQueued) << c.type << " " << c.advanced;
    }
}

// Records the events the window itself gets.
struct Recorder : KIT_WINDOW {
    Recorder(int l, int t, Log* log) : KIT_WINDOW(l, t, 20, 6), log(log) {}
    // Logs before the normal handling runs, so an event appears ahead of whatever that handling
    // causes, and the window still behaves as an ordinary one.
    int Event(const KIT_EVENT& event) override {
        log->push_back(std::to_string(event.type));
        return KitWindowEvent(*this, event);
    }
    Log* log;
};

TEST(KitWindowManager, EventsWithoutAPositionGoToTheWindowInFrontWhenTaken) {
    KIT_TEST_DESK desk;
    Log main;
    Log box;
    desk.Show(new Recorder(0, 0, &main));
    auto* front = new Recorder(30, 5, &box);
    desk.Show(front);
    main.clear();
    // The box closes itself and posts an answer: the answer reaches the window behind it.
    KitEventPost(EVT_CLOSE);
    // Both events are queued while the box is in front. Closing comes first and makes the window
    // behind current, so 10048 finds that one in front when its turn comes; a target fixed at
    // posting time would have been the box.
    KitEventPost(10048);
    desk.Pump();
    EXPECT_EQ(main, (Log{S(SYS_CURRENT), "10048"}));
}

TEST(KitWindowManager, FirstShowInitializesOnceAndCreatesOnEveryShow) {
    KIT_TEST_DESK desk;
    Log log;
    auto* window = new Recorder(0, 0, &log);
    window->advancedFlags |= OAF_KEEP;
    KitWindowManagerAdd(*desk.windowManager, window);
    EXPECT_EQ(log, (Log{S(SYS_INITIALIZE), S(SYS_CREATE), S(SYS_CURRENT)}));
    log.clear();
    KitWindowManagerRemove(*desk.windowManager, window);
    EXPECT_EQ(log, (Log{S(SYS_NON_CURRENT), S(SYS_REMOVED)}));
    log.clear();
    KitWindowManagerAdd(*desk.windowManager, window);
    // SYS_INITIALIZE is missing this time: it belongs to the first show, while SYS_CREATE comes
    // with each new one. One-time set-up in a window therefore must not hang on SYS_CREATE.
    EXPECT_EQ(log, (Log{S(SYS_CREATE), S(SYS_CURRENT)}));
    log.clear();
    KitWindowManagerAdd(*desk.windowManager, window);  // already in front
    EXPECT_TRUE(log.empty());
}

TEST(KitWindowManager, DeletingAShownWindowTakesItOffTheScreen) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(5, 5, 20, 5);
    desk.Show(window);
    delete window;
    EXPECT_EQ(desk.windowManager->Count(), 0);
    // With the window already freed, another turn of the loop must get by without it.
    desk.Pump();
}

// ---- Layout ------------------------------------------------------------------------------------

TEST(KitLayout, NegativeSizesCountBackFromTheScreenEdge) {
    KIT_TEST_DESK desk;
    auto* help = new KIT_WINDOW(10, 5, -10, -5);
    desk.Show(help);
    // On the 80 x 25 screen the right edge is 80 - 10 = 70 and the bottom 25 - 5 = 20. Regions
    // include their last column and line, as the full-screen case shows with 79 and 24.
    EXPECT_EQ(help->TrueRegion(), (KIT_REGION{10, 5, 70, 20}));
    auto* full = new KIT_WINDOW(0, 0, 0, 0);
    desk.Show(full);
    EXPECT_EQ(full->TrueRegion(), (KIT_REGION{0, 0, 79, 24}));
}

TEST(KitLayout, AWindowGrowsToFitAChildOnItsBorderAndStaysOnTheScreen) {
    KIT_TEST_DESK desk;
    // The password window: 40 x 5 with its entry field on line 3 becomes 40 x 6.
    auto* password = new KIT_WINDOW(20, 8, 40, 5, 0, OAF_MODAL | OAF_NO_MOVE | OAF_NO_SIZE);
    *password + new KIT_BORDER +
        new KIT_STRING(2, 1, 25, "Enter Password", -1, 0, OF_NON_SELECTABLE) +
        new KIT_STRING(2, 3, 13, "", 13, STF_HIDDEN, OF_BORDER | OF_MARK_ON_ENTRY);
    desk.Show(password);
    EXPECT_EQ(password->TrueRegion(), (KIT_REGION{20, 8, 59, 13}));
    EXPECT_EQ(Child(password, 1)->TrueRegion(), (KIT_REGION{23, 12, 35, 12}));

    // Near the bottom it grows upward instead of leaving the screen.
    auto* low = new KIT_WINDOW(0, 20, 20, 5);
    *low + new KIT_BORDER + new KIT_STRING(0, 5, 5, "x");
    desk.Show(low);
    // The child's line would be 20 + 1 + 5 = 26 and the border below it 27, which makes a window
    // of 8 lines. The last screen line is 24, so the top moves up by 3, from 20 to 17.
    EXPECT_EQ(low->TrueRegion(), (KIT_REGION{0, 17, 19, 24}));
}

TEST(KitLayout, FrameObjectsShareTheTopBorderLineAndTheMenuBarTakesTheNext) {
    KIT_TEST_DESK desk;
    auto* main = new KIT_WINDOW(5, 1, 70, 16, 0, OAF_LOCKED, 2);
    auto* bar = new KIT_MENU_BAR(0, OF_TAKES_REGION | OF_SUPPORT | OF_BORDER);
    auto* file = new KIT_MENU_BAR_ITEM("~File ");
    *file + new KIT_POPUP_ITEM("~Load", MI_NO_FLAGS, BT_SEND_VALUE, OF_SHARED_TEXT, nullptr, 10009);
    *bar + file + new KIT_MENU_BAR_ITEM("~Quit ", 0, 0, KitSendValue, EVT_EXIT_REQUEST);
    auto* text = new KIT_TEXT(11, 2, 47, 8, "\n   Banner line", 0, OF_NON_SELECTABLE | OF_BORDER);
    *main + new KIT_BORDER + new KIT_MAXIMIZE_BUTTON +
        new KIT_TITLE("Vekt Programming Tool", OF_BORDER | OF_CENTER | OF_SHARED_TEXT) + bar + text;
    desk.Show(main);
    EXPECT_EQ(main->TrueRegion(), (KIT_REGION{5, 1, 74, 16})) << "no growth";
    EXPECT_EQ(bar->TrueRegion(), (KIT_REGION{6, 2, 73, 2}));
    EXPECT_EQ(main->ClientRegion(), (KIT_REGION{6, 3, 73, 15}));
    EXPECT_EQ(text->TrueRegion(), (KIT_REGION{17, 5, 63, 12}));
    const std::string top = desk.Row(1);
    EXPECT_NE(top.find("Vekt Programming Tool"), std::string::npos) << desk.Rows();
    EXPECT_NE(top.find("╔"), std::string::npos) << "double frame in front";
    EXPECT_NE(desk.Row(2).find(" File  Quit "), std::string::npos) << desk.Rows();
    EXPECT_NE(desk.Row(6).find("   Banner line"), std::string::npos) << desk.Rows();
    // Alt+F5 does nothing unmaximized; the maximize button makes it full screen and back.
    desk.ClickObject(main->SupportFirst()->NextObject());
    EXPECT_EQ(main->TrueRegion(), (KIT_REGION{0, 0, 79, 24}));
    EXPECT_EQ(bar->TrueRegion(), (KIT_REGION{1, 1, 78, 1}));
    desk.Key(RAW_ALT_F5);
    EXPECT_EQ(main->TrueRegion(), (KIT_REGION{5, 1, 74, 16}));
}

TEST(KitLayout, KeyboardMoveAndSizeChangeTheWindowByOneCell) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(10, 5, 20, 6);
    *window + new KIT_BORDER;
    desk.Show(window);
    desk.Key(RAW_ALT_F7);
    desk.Key(RAW_RIGHT);
    desk.Key(RAW_DOWN);
    desk.Key(RAW_ENTER);
    desk.Key(RAW_RIGHT);  // after Enter the arrows are the window's again
    // Before the move the region was 10, 5, 29, 10. One step right and one down shift each edge by
    // one; the third arrow key, after Enter, must not add another column.
    EXPECT_EQ(window->TrueRegion(), (KIT_REGION{11, 6, 30, 11}));
    desk.Key(RAW_ALT_F8);
    desk.Key(RAW_LEFT);
    desk.Key(RAW_ESC);
    // Esc ends the sizing but keeps the change, so the right edge stays at 29 instead of going
    // back to 30. It is also used up by the sizing: the window is not closed and can be used
    // below.
    EXPECT_EQ(window->TrueRegion(), (KIT_REGION{11, 6, 29, 11}));
    window->advancedFlags |= OAF_NO_MOVE;
    desk.Key(RAW_ALT_F7);
    desk.Key(RAW_LEFT);
    EXPECT_EQ(window->TrueRegion().left, 11) << "refused";
}

// ---- Logical events ----------------------------------------------------------------------------

const KIT_EVENT_MAP_ENTRY PROGRAM_MAP[] = {
    {OBJ_WINDOW_OBJECT, 10059, DEV_KEYBOARD, RAW_F2},
    {OBJ_WINDOW, 15003, DEV_KEYBOARD, RAW_PGUP},
    {OBJ_WINDOW_OBJECT, 12003, DEV_KEYBOARD, RAW_CTRL_LEFT},
    {3007, 99999, DEV_KEYBOARD, RAW_CTRL_LEFT},
    {-1, 0, 0, 0},
};

TEST(KitLogicalEvent, TriesTheIdsInChainOrderThenEveryObjectThenTheKitsRows) {
    auto* window = new KIT_WINDOW(0, 0, 40, 10);
    // The strings have no map of their own; their lookups reach this one through the window that
    // contains them.
    window->eventMap = PROGRAM_MAP;
    auto* field = new KIT_STRING(1, 1, 10, "x");
    auto* view = new KIT_STRING(1, 2, 10, "y");
    // Gives the view an ID ahead of its class. For Ctrl+Left the row for 3007 then wins although
    // the row for OBJ_WINDOW_OBJECT stands earlier in the map: the order of the IDs counts before
    // the order of the rows.
    view->PrependId(3007);
    *window + field + view;
    struct Case {
        const KIT_WINDOW_OBJECT* object;
        int type;
        int raw;
        int logical;
    };
    const Case cases[] = {
        {field, DEV_KEYBOARD, RAW_F2, 10059},          // the window's map, every object
        {field, DEV_KEYBOARD, RAW_PGUP, EVT_PAGE_UP},  // not a window: the kit's row
        {window, DEV_KEYBOARD, RAW_PGUP, 15003},       // windows' row
        {field, DEV_KEYBOARD, RAW_CTRL_LEFT, 12003},
        {view, DEV_KEYBOARD, RAW_CTRL_LEFT, 99999},  // its own ID first
        {field, DEV_KEYBOARD, RAW_TAB, EVT_NEXT_FIELD},
        {field, DEV_KEYBOARD, RAW_ENTER, EVT_SELECT},
        {field, DEV_KEYBOARD, RAW_KEYPAD_ENTER, EVT_SELECT},
        {field, DEV_KEYBOARD, RAW_ALT_F1, EVT_HELP},
        {field, DEV_KEYBOARD, RAW_GREY_HOME, EVT_TOP},
        {field, DEV_KEYBOARD, RAW_CTRL_F6, DEV_KEYBOARD},  // unmapped: stays raw
        {field, DEV_KEYBOARD, RAW_CTRL_TAB, DEV_KEYBOARD},
        {field, DEV_MOUSE, 0x11, EVT_BEGIN_SELECT},
        {field, DEV_MOUSE, 0x111, EVT_BEGIN_SELECT},
        {field, DEV_MOUSE, 0x01, EVT_CONTINUE_SELECT},
        {field, DEV_MOUSE, 0x10, EVT_END_SELECT},
        {field, DEV_MOUSE, 0x22, EVT_BEGIN_ALT_SELECT},
        {field, DEV_MOUSE, 0x02, EVT_CONTINUE_ALT_SELECT},
        {field, DEV_MOUSE, 0x20, EVT_END_ALT_SELECT},
        {field, DEV_MOUSE, 0x00, EVT_MOUSE_MOVE},
        {field, EVT_SELECT, 0, EVT_SELECT},  // already logical
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KitLogicalEvent(*c.object, KitEventOf(c.type, c.raw)), c.logical)
            << c.type << " " << std::hex << c.raw;
    }
    // No desk ever showed this window, so the test deletes it itself.
    delete window;
}

TEST(KitWindow, IdChainsKeepTheKitClassLast) {
    KIT_COMBO_BOX combo(0, 0, 10, 5);
    combo.PrependId(3006);
    combo.AddId(3012);
    // PrependId puts 3006 in front, while AddId inserts 3012 just before the kit's class instead
    // of after it. ObjectId reads the first entry and KitClassId the last, so that last place must
    // stay with the class.
    EXPECT_EQ(combo.Ids(), (std::vector<int>{3006, 3012, OBJ_COMBO_BOX}));
    EXPECT_EQ(combo.ObjectId(), 3006);
    EXPECT_EQ(combo.KitClassId(), OBJ_COMBO_BOX);
    EXPECT_TRUE(combo.HasId(3012));
    EXPECT_FALSE(combo.HasId(OBJ_WINDOW));
    EXPECT_FALSE(combo.IsContainer());
}

// ---- Help --------------------------------------------------------------------------------------

struct HelpRecorder : KIT_HELP_SYSTEM {
    void ShowTopic(KIT_WINDOW_MANAGER* manager, int context) override {
        contexts.push_back(context);
        // The parameter hides the member of the same name, so the member needs this->.
        this->manager = manager;
    }
    std::vector<int> contexts;
    KIT_WINDOW_MANAGER* manager = nullptr;
};

TEST(KitWindow, HelpGoesToTheNearestNonZeroContextAndATopWindowPassesItsOwn) {
    KIT_TEST_DESK desk;
    HelpRecorder help;
    kitHelpSystem = &help;
    auto* window = new KIT_WINDOW(0, 0, 40, 10, 0, 0, 7);
    auto* inner = new KIT_WINDOW(1, 1, 30, 5, 0, 0, 0);
    auto* a = new KIT_STRING(0, 0, 5, "a");
    a->helpContext = 12;
    auto* b = new KIT_STRING(0, 1, 5, "b");
    *inner + a + b;
    *window + inner;
    desk.Show(window);
    desk.Key(RAW_F1);  // a: its own
    desk.Key(RAW_TAB);
    desk.Key(RAW_F1);  // b: 0, the inner window 0, the window 7
    auto* bare = new KIT_WINDOW(40, 0, 30, 5, 0, 0, 0);
    desk.Show(bare);
    desk.Key(RAW_ALT_F1);  // a window without a parent passes its own 0
    // Three requests in order: a has its own 12; b and the inner window have 0, so the search
    // climbs to the outer window's 7; the bare window has nowhere to climb and passes 0.
    EXPECT_EQ(help.contexts, (std::vector<int>{12, 7, 0}));
    EXPECT_EQ(help.manager, desk.windowManager.get());
    // The recorder is a local object, so the global must let go of it before the test returns.
    kitHelpSystem = nullptr;
}

}  // namespace

namespace {

// Runs a modal loop of its own on Enter, as the program's message box does.
struct ModalLoop : KIT_WINDOW {
    ModalLoop() : KIT_WINDOW(10, 5, 30, 5) {}
    int Event(const KIT_EVENT& event) override {
        if (event.type == DEV_KEYBOARD && event.rawCode == RAW_ENTER) {
            KIT_EVENT next;
            // Without GET_NO_WAIT this call waits for input, which would hang the test if the desk
            // did not turn an endless wait into a failure.
            KitEventGet(*kitWindowManager->eventManager, next, 0);  // nothing will come
            return EVT_SELECT;
        }
        return KitWindowEvent(*this, event);
    }
};

TEST(KitTestDesk, AWaitForInputThatNeverComesFailsWithTheScreenRows) {
    KIT_TEST_DESK desk;
    auto* window = new ModalLoop;
    *window + new KIT_BORDER + new KIT_TITLE("Waiting box");
    desk.Show(window);
    // The key is only queued here, so that the failure arises within the Pump call that the next
    // line watches. The title text in the failure message shows that the screen rows were
    // included.
    desk.screen->PushKey(RAW_ENTER);
    EXPECT_NONFATAL_FAILURE(desk.Pump(), "Waiting box");
}

}  // namespace

namespace {

struct Scrolling : KIT_WINDOW {
    Scrolling() : KIT_WINDOW(0, 0, 20, 5) {}
    // This answer alone switches off the growth that a child beyond the border otherwise causes.
    bool ScrollsChildren() const override { return true; }
};

TEST(KitLayout, AScrollingWindowNeverGrowsAndClipsItsChildren) {
    KIT_TEST_DESK desk;
    auto* window = new Scrolling;
    auto* below = new KIT_STRING(1, 5, 10, "hidden");
    auto* wide = new KIT_STRING(10, 1, 20, "abcdefghijklmnopqrst");
    *window + new KIT_BORDER + below + wide;
    desk.Show(window);
    EXPECT_EQ(window->TrueRegion(), (KIT_REGION{0, 0, 19, 4}));
    EXPECT_FALSE(desk.screen->Contains("hidden")) << desk.Rows();
    // The string starts at column 0 + 1 + 10 = 11 and the client area ends at column 18, which
    // leaves 8 of its 20 letters. The other two cells read are the border at 19 and the empty desk
    // at 20.
    EXPECT_EQ(desk.screen->Cells(11, 2, 10), "abcdefgh║ ") << "cut at the client area's edge";
    // Moving the children (as the program's scroll windows do) brings them into view.
    for (auto* o = window->First(); o != nullptr; o = o->NextObject()) {
        o->relative.top -= 4;
        o->relative.bottom -= 4;
        // Changing relative alone does not place the object; SYS_CREATE makes it work out its
        // position on the screen again.
        desk.Send(o, SYS_CREATE);
    }
    desk.Repaint();
    EXPECT_TRUE(desk.screen->Contains("hidden")) << desk.Rows();
}

}  // namespace
