#include "platform/kit/kit_list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

const char* const kEntries[] = {"NONE", "CTCSS", "DCS", "DTMF", "SELCALL", "TWO TONE", "FFSK"};

KIT_COMBO_BOX* Combo(int listHeight) {
    auto* combo = new KIT_COMBO_BOX(1, 1, 12, listHeight, nullptr, 1, 0, 0);
    *combo + new KIT_SCROLL_BAR(SB_VERTICAL, OF_BORDER | OF_SUPPORT | OF_TAKES_REGION);
    for (const char* entry : kEntries)
        *combo + new KIT_STRING(0, 0, 12, entry, -1, 0, OF_SHARED_TEXT);
    return combo;
}

TEST(KitComboBox, StepsWithTheArrowsAndChoosesFromItsList) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 12);
    KIT_COMBO_BOX* combo = Combo(5);
    *window + new KIT_BORDER + combo;
    desk.Show(window);
    EXPECT_STREQ(combo->Text(), "NONE");
    EXPECT_NE(desk.Row(2).find("NONE"), std::string::npos) << desk.Rows();
    desk.Key(RAW_DOWN);
    desk.Key(RAW_DOWN);
    EXPECT_STREQ(combo->Text(), "DCS");
    desk.Key(RAW_UP);
    EXPECT_STREQ(combo->Text(), "CTCSS");
    desk.Key(RAW_F4);
    ASSERT_TRUE(combo->IsOpen());
    EXPECT_NE(desk.Row(3).find("NONE"), std::string::npos) << desk.Rows();
    EXPECT_NE(desk.Row(7).find("SELCALL"), std::string::npos) << desk.Rows();
    EXPECT_EQ(desk.Row(8).find("TWO TONE"), std::string::npos) << "five lines only";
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
    desk.Click(3, 3);  // the list opened scrolled to the current entry
    EXPECT_STREQ(combo->Text(), "CTCSS");
}

TEST(KitComboBox, ShowsAnyTextAndSysCreateShowsTheCurrentEntryAgain) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 40, 12);
    KIT_COMBO_BOX* combo = Combo(5);
    *window + combo;
    desk.Show(window);
    combo->SetCurrentEntry(combo->First()->NextObject()->NextObject());
    EXPECT_STREQ(combo->Text(), "DCS");
    combo->SetText("!");
    EXPECT_STREQ(combo->Text(), "!");
    for (auto* o = combo->First(); o != nullptr; o = o->NextObject()) {
        static_cast<KIT_STRING*>(o)->SetText("!");
    }
    desk.Send(combo, SYS_CREATE);
    EXPECT_STREQ(combo->Text(), "!");
    static_cast<KIT_STRING*>(combo->CurrentEntry())->SetText(kEntries[2]);
    desk.Send(combo, SYS_CREATE);
    EXPECT_STREQ(combo->Text(), "DCS");
}

// The text of the last entry selected, from the events the pump took.
std::string LastSelected(const KIT_TEST_DESK& desk) {
    for (auto it = desk.taken.rbegin(); it != desk.taken.rend(); ++it) {
        if (it->type == 10055) return static_cast<const char*>(it->data);
    }
    return "(none)";
}

int Selected(KIT_WINDOW_OBJECT* object, KIT_EVENT&, int code) {
    if (code == EVT_SELECT) {
        KIT_EVENT e;
        e.type = 10055;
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
    EXPECT_EQ(names, (std::vector<std::string>{"alpha.dat", "beta.dat", "Radio.dat", "radio.dat",
                                               "zulu.dat"}));
    desk.Key(RAW_DOWN);
    desk.Key(RAW_DOWN);
    desk.Key(RAW_DOWN);  // to the fourth: the list scrolls
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_NE(desk.Row(3).find("radio.dat"), std::string::npos) << desk.Rows();
    desk.Key(RAW_ENTER);
    EXPECT_EQ(LastSelected(desk), "radio.dat");
    // A single click moves; a double click selects.
    desk.taken.clear();
    desk.Click(3, 1);
    EXPECT_EQ(list->CurrentEntry(), list->First()->NextObject());
    EXPECT_EQ(LastSelected(desk), "(none)");
    desk.Click(3, 1);
    EXPECT_EQ(LastSelected(desk), "beta.dat");
    // Emptied and refilled.
    list->Destroy();
    *list + new KIT_BUTTON(0, 0, 22, "a:", BT_FLAT | BT_NO_TOGGLE, 0, Selected);
    desk.Pump();
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_NE(desk.Row(1).find("a:"), std::string::npos) << desk.Rows();
    desk.fakes.clock.AdvanceMs(1000);
    desk.Click(3, 1);  // no double click needed here
    EXPECT_EQ(LastSelected(desk), "a:");
}

}  // namespace
