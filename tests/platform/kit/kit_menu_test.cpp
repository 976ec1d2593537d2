/*
 * Exercises pull-down menus and system menus by sending keys and clicks to windows on a test desk.
 * MainWindow carries a menu bar and a probe field that write to one shared log, so a test can see
 * both which program event a choice posted and whether anything leaked to the field. The window
 * manager's overlay tells whether a menu is open, and the desk's record of taken events shows what
 * was posted and in what order. The tests clear the log after showing the window, so that only the
 * input under test counts.
 */
#include "platform/kit/kit_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

using Log = std::vector<std::string>;

// A main window as the program builds it, recording the events it gets.
struct MainWindow : KIT_WINDOW {
    // The window and its probe get the same log pointer and do not own it. The probe is the field
    // that should stay current while menus open and close, which is why the tests compare
    // Current() with it.
    explicit MainWindow(Log* log) : KIT_WINDOW(5, 1, 70, 16, 0, OAF_LOCKED, 2), log(log) {
        bar = new KIT_MENU_BAR(0, OF_TAKES_REGION | OF_SUPPORT | OF_BORDER);
        file = new KIT_MENU_BAR_ITEM("~File ");
        save = new KIT_POPUP_ITEM("~Save", 0, BT_SEND_VALUE, OF_SHARED_TEXT, nullptr, 10010);
        // Greys the item. It sits between "Load" and "Save As.." and shares its hot key letter
        // with the latter, so both arrow keys and letters have something to skip.
        save->objectFlags |= OF_NON_SELECTABLE;
        *file + new KIT_POPUP_ITEM("~Load", 0, BT_SEND_VALUE, OF_SHARED_TEXT, nullptr, 10009) +
            save +
            new KIT_POPUP_ITEM("~Save As..", 0, BT_SEND_VALUE, OF_SHARED_TEXT, nullptr, 10011) +
            new KIT_POPUP_ITEM("~New", 0, BT_SEND_VALUE, OF_SHARED_TEXT, nullptr, 10012);
        radio = new KIT_MENU_BAR_ITEM("~Radio ");
        *radio + new KIT_POPUP_ITEM("~Read", 0, BT_SEND_VALUE, 0, nullptr, 10007);
        *bar + file + radio + new KIT_MENU_BAR_ITEM("~Quit ", 0, 0, KitSendValue, EVT_EXIT_REQUEST);
        probe = new KIT_TEST_PROBE(1, 3, 6, "field", log);
        *this + new KIT_BORDER + new KIT_SYSTEM_BUTTON(SYF_NO_FLAGS) +
            new KIT_TITLE("Main", OF_BORDER | OF_CENTER) + bar + probe;
    }
    int Event(const KIT_EVENT& event) override {
        // Logs only types from 10000 up, which takes in the items' values 10007 to 10012 and
        // leaves the kit's lower-numbered events out. Logging comes first, and the kit then
        // handles the event as usual.
        if (event.type >= 10000) log->push_back(std::to_string(event.type));
        return KitWindowEvent(*this, event);
    }
    Log* log;
    KIT_MENU_BAR* bar;
    KIT_MENU_BAR_ITEM* file;
    KIT_MENU_BAR_ITEM* radio;
    KIT_POPUP_ITEM* save;
    KIT_TEST_PROBE* probe;
};

// Shared by the whole file and raised by CountExit, so a test that checks it must set it to zero
// first.
int exits = 0;
int CountExit(KIT_DISPLAY*, KIT_EVENT_MANAGER*, KIT_WINDOW_MANAGER*) {
    ++exits;
    return -7;
}

struct Key {
    std::uint16_t code;
    std::uint8_t modifiers = 0;
};

TEST(KitMenu, HotKeysOpenAndChooseAndOnlyChoosingActs) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        Log events;  // program events the window got, in order
        bool open;   // a menu is open afterwards
    };
    // The File menu holds Load (10009), Save (greyed), Save As.. (10011) and New (10012), with
    // Load highlighted on opening. Down therefore lands on 10011 and Up wraps round to 10012;
    // Right moves to the Radio menu, whose only item is 10007. An empty event list means neither
    // the window nor the probe logged anything.
    const Case cases[] = {
        {"Alt+F opens, highlighting does nothing", {{KitAltKeyCode('f')}, {RAW_DOWN}}, {}, true},
        {"the letter alone chooses", {{KitAltKeyCode('f')}, {KitKeyCode('l')}}, {"10009"}, false},
        {"capitals too", {{KitAltKeyCode('f')}, {KitKeyCode('N')}}, {"10012"}, false},
        {"a greyed item is skipped by its letter",
         {{KitAltKeyCode('f')}, {KitKeyCode('s')}},
         {"10011"},
         false},
        {"Down skips the greyed item",
         {{KitAltKeyCode('f')}, {RAW_DOWN}, {RAW_ENTER}},
         {"10011"},
         false},
        {"Up wraps", {{KitAltKeyCode('f')}, {RAW_UP}, {RAW_ENTER}}, {"10012"}, false},
        {"Esc closes with nothing", {{KitAltKeyCode('f')}, {RAW_ESC}}, {}, false},
        {"F10 opens the first menu", {{RAW_F10}, {RAW_ENTER}}, {"10009"}, false},
        {"Right goes to the next menu",
         {{KitAltKeyCode('f')}, {RAW_RIGHT}, {RAW_ENTER}},
         {"10007"},
         false},
        {"Alt + another bar letter goes over",
         {{KitAltKeyCode('f')}, {KitAltKeyCode('r')}, {RAW_ENTER}},
         {"10007"},
         false},
        {"F10 and another bar item's letter go over",
         {{RAW_F10}, {KitKeyCode('r')}, {RAW_ENTER}},
         {"10007"},
         false},
        {"F10 and the open item's own letter stay", {{RAW_F10}, {KitKeyCode('f')}}, {}, true},
        {"keys of an open menu reach nothing else",
         {{KitAltKeyCode('f')}, {RAW_TAB}, {KitKeyCode('x')}},
         {},
         true},
    };
    // A new desk and window for each case, so a menu left open by one cannot affect the next.
    for (const Case& c : cases) {
        KIT_TEST_DESK desk(CountExit);
        Log log;
        auto* main = new MainWindow(&log);
        desk.Show(main);
        // Drops whatever was logged while the window came up, the probe's entries included.
        log.clear();
        for (const Key& k : c.keys) desk.Key(k.code, k.modifiers);
        EXPECT_EQ(log, c.events) << c.what;
        EXPECT_EQ(desk.windowManager->Overlay() != nullptr, c.open) << c.what;
    }
}

TEST(KitMenu, ChoosingPostsAfterTheMenuClosedAndChangesNoCurrency) {
    KIT_TEST_DESK desk;
    Log log;
    auto* main = new MainWindow(&log);
    desk.Show(main);
    log.clear();
    desk.Key(KitAltKeyCode('f'));
    EXPECT_TRUE(desk.screen->Contains("Load")) << desk.Rows();
    EXPECT_TRUE(desk.screen->Contains("Save As..")) << desk.Rows();
    KIT_POPUP_MENU* menu = main->file->Menu();
    ASSERT_TRUE(menu->IsOpen());
    // Taken while the menu is open and used again further down, when the same menu has been
    // reopened in the same place.
    const KIT_REGION items = menu->TrueRegion();
    // A click chooses: the press highlights, the release on the item chooses.
    desk.Click(items.left + 2, items.top + 4);  // "New"
    EXPECT_EQ(log, (Log{"10012"})) << "the probe never heard of the menu";
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(desk.screen->Contains("Load")) << desk.Rows();
    // Opening a menu and choosing from it must not move the focus off the field.
    EXPECT_EQ(main->Current(), main->probe);

    // A click on a bar item opens its menu; a press outside closes it and is used up.
    log.clear();
    desk.ClickObject(main->radio);
    EXPECT_TRUE(main->radio->Menu()->IsOpen());
    // This press falls on the probe, yet the log stays empty: it closes the menu and goes no
    // further.
    desk.ClickObject(main->probe);
    EXPECT_FALSE(main->radio->Menu()->IsOpen());
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    // A greyed item does nothing when clicked.
    desk.Key(KitAltKeyCode('f'));
    // The items start one row below the top of the region, so row 2 is "Save" and row 4 is "New".
    desk.Click(items.left + 2, items.top + 2);  // "Save", greyed
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    // Unlike a real choice, a click on a greyed item leaves the menu open.
    EXPECT_TRUE(menu->IsOpen());
}

// A press on the button of the open menu reaches that button; one anywhere else only closes.
TEST(KitMenu, APressOnTheOpenMenusOwnButtonGoesOnToIt) {
    struct Case {
        const char* what;
        int clicks;  // on the file item's title
        bool fileOpen;
    };
    // A bar item toggles its menu.
    const Case cases[] = {{"a click opens", 1, true},
                          {"a second click shuts it", 2, false},
                          {"a third opens it again", 3, true}};
    for (const Case& c : cases) {
        KIT_TEST_DESK desk;
        Log log;
        auto* main = new MainWindow(&log);
        desk.Show(main);
        // Each click has to flip the state, so an odd number leaves the menu open. If the press
        // merely closed the menu and then acted as a first press, the second click would open it
        // again.
        for (int i = 0; i < c.clicks; ++i) desk.ClickObject(main->file);
        EXPECT_EQ(main->file->Menu()->IsOpen(), c.fileOpen) << c.what;
        EXPECT_EQ(desk.windowManager->Overlay() != nullptr, c.fileOpen) << c.what;
        EXPECT_EQ(main->Current(), main->probe) << c.what;
    }
}

// Counts the presses that reach it.
struct CountingSystemButton : KIT_SYSTEM_BUTTON {
    int Event(const KIT_EVENT& event) override {
        // Counts by the logical event and then hands it to the base class, so the button behaves
        // as it would without the counter.
        if (KitLogicalEvent(*this, event) == EVT_BEGIN_SELECT) ++presses;
        return KIT_SYSTEM_BUTTON::Event(event);
    }
    int presses = 0;
};

TEST(KitMenu, ASecondPressOnTheSystemButtonReachesItAndOpensTheMenuAgain) {
    KIT_TEST_DESK desk;
    Log log;
    auto* box = new KIT_WINDOW(10, 5, 30, 6, 0, OAF_MODAL);
    auto* button = new CountingSystemButton;
    auto* bar = new KIT_MENU_BAR(0, OF_TAKES_REGION | OF_SUPPORT | OF_BORDER);
    auto* item = new KIT_MENU_BAR_ITEM("~File ");
    *item + new KIT_POPUP_ITEM("~Load");
    *bar + item;
    *box + new KIT_BORDER + button + new KIT_TITLE("Box") + bar;
    desk.Show(box);
    desk.ClickObject(button);
    // Asserted because the next press has to arrive while this button's own menu is open.
    ASSERT_TRUE(button->Menu()->IsOpen());
    desk.ClickObject(button);
    EXPECT_EQ(button->presses, 2) << "the second press is not used up by closing the menu";
    ASSERT_TRUE(button->Menu()->IsOpen()) << "a press on the system button always opens";
    // The menu that opens again starts at its first item.
    EXPECT_EQ(button->Menu()->Highlighted()->Text(), std::string("&Move"));
    // While another menu is open a press on it only closes that menu.
    desk.Key(RAW_ESC);
    desk.ClickObject(item);
    ASSERT_TRUE(item->Menu()->IsOpen());
    // The open menu belongs to the bar item, not to this button, so the press is used up by
    // closing it and the count stays at 2.
    desk.ClickObject(button);
    EXPECT_EQ(desk.windowManager->Overlay(), nullptr);
    EXPECT_EQ(button->presses, 2);
}

TEST(KitMenu, ABarItemWithoutMenuActsThroughItsUserFunction) {
    // CountExit is also installed by the table test, so the count starts afresh here.
    exits = 0;
    KIT_TEST_DESK desk(CountExit);
    Log log;
    desk.Show(new MainWindow(&log));
    // "~Quit " has no popup items. Its hot key runs KitSendValue with EVT_EXIT_REQUEST, which ends
    // in one call of CountExit and opens no overlay.
    desk.Key(KitAltKeyCode('q'));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(desk.windowManager->Overlay(), nullptr);
}

TEST(KitMenu, EvtSelectSentToABarItemDropsItsMenu) {
    KIT_TEST_DESK desk;
    Log log;
    auto* main = new MainWindow(&log);
    desk.Show(main);
    desk.Send(main->file, EVT_SELECT);
    EXPECT_TRUE(main->file->Menu()->IsOpen());
    // The menu is already open when Send returns; the pump is run before its text is looked for on
    // the screen.
    desk.Pump();
    EXPECT_TRUE(desk.screen->Contains("Save As..")) << desk.Rows();
    // Items can be walked with their texts.
    std::vector<std::string> texts;
    // The walk includes the greyed item, and the texts keep their "~" hot key marks.
    for (auto* o = main->file->Menu()->First(); o != nullptr; o = o->NextObject()) {
        texts.push_back(static_cast<KIT_POPUP_ITEM*>(o)->Text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"~Load", "~Save", "~Save As..", "~New"}));
}

TEST(KitMenu, TheSystemMenusCloseItemPostsTheCloseCodeAndMoveMovesByKeyboard) {
    KIT_TEST_DESK desk;
    auto* box = new KIT_WINDOW(10, 5, 30, 6, 0, OAF_MODAL);
    *box + new KIT_BORDER + new KIT_SYSTEM_BUTTON + new KIT_TITLE("Box");
    desk.Show(box);
    desk.Key(RAW_SPACE, KIT_ALT);
    EXPECT_TRUE(desk.screen->Contains("Move")) << desk.Rows();
    desk.Key(KitKeyCode('m'));
    // After "Move" is chosen the arrows shift the window one cell at a time and Enter ends the
    // move, so its left edge goes from 10 to 11.
    desk.Key(RAW_RIGHT);
    desk.Key(RAW_ENTER);
    EXPECT_EQ(box->TrueRegion().left, 11);
    desk.Key(RAW_ALT_MINUS);
    desk.Key(KitKeyCode('c'));
    EXPECT_FALSE(KitWindowManagerShows(*desk.windowManager, box));
    // Choosing Close posts two events in a fixed order, the close request and then EVT_CLOSE,
    // which is the last event taken.
    EXPECT_EQ(desk.taken.back().type, EVT_CLOSE);
    EXPECT_EQ(desk.taken[desk.taken.size() - 2].type, KIT_CLOSE_REQUEST);
}

TEST(KitMenu, TheProgramsSystemMenuItemsAndAPressOnTheButton) {
    KIT_TEST_DESK desk;
    // The negative sizes count from the far edges of the 80 by 25 screen: 80 - 10 gives right 70
    // and 25 - 5 gives bottom 20. OAF_KEEP means that closing the window does not delete it.
    auto* help = new KIT_WINDOW(10, 5, -10, -5, 0, OAF_KEEP);
    // With SYF_NO_KIT_ITEMS the menu holds only what is added here, so "Move" must not appear.
    auto* button = new KIT_SYSTEM_BUTTON(SYF_NO_KIT_ITEMS);
    *button + new KIT_POPUP_ITEM("&Restore", MI_RESTORE, BT_FLAT) +
        new KIT_POPUP_ITEM("Ma&ximize", MI_MAXIMIZE, BT_FLAT) +
        new KIT_POPUP_ITEM("", MI_SEPARATOR, BT_FLAT) +
        new KIT_POPUP_ITEM("&Close", MI_CLOSE, BT_FLAT);
    *help + new KIT_BORDER + new KIT_MAXIMIZE_BUTTON + button + new KIT_TITLE("No Help");
    desk.Show(help);
    desk.ClickObject(button);
    ASSERT_TRUE(button->Menu()->IsOpen());
    EXPECT_FALSE(desk.screen->Contains("Move")) << "no kit items";
    desk.Key(KitKeyCode('x'));
    EXPECT_EQ(help->TrueRegion(), (KIT_REGION{0, 0, 79, 24}));
    desk.Key(RAW_ALT_MINUS);
    desk.Key(RAW_DOWN);  // Restore -> Maximize; the separator is skipped next
    desk.Key(RAW_DOWN);
    EXPECT_EQ(button->Menu()->Highlighted()->Text(), std::string("&Close"));
    // Two Ups go back over the separator to Maximize and then to Restore.
    desk.Key(RAW_UP);
    desk.Key(RAW_UP);
    desk.Key(RAW_ENTER);  // Restore
    EXPECT_EQ(help->TrueRegion(), (KIT_REGION{10, 5, 70, 20}));
    desk.Key(RAW_ALT_MINUS);
    desk.Key(KitKeyCode('c'));
    EXPECT_FALSE(KitWindowManagerShows(*desk.windowManager, help)) << "kept, not deleted";
    // The closed window was kept, so the test has to delete it itself.
    delete help;
}

}  // namespace
