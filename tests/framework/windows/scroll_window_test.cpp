/*
 * Drives SCROLL_WINDOW with raw keys and checks that its offsets, its children's regions, its bars
 * and the drawn screen agree. Scrolling raises or lowers the window's offset and shifts the
 * children's relative regions by the same amount the other way, so a child's place on the screen
 * is window position plus child position minus offset. KIT_TEST_DESK shows a window already filled
 * with its children and delivers the keys and events. The last test works without a desk and
 * checks the key mapping alone.
 */
#include "framework/windows/scroll_window.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/event_codes.h"
#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// 20 x 6 cells without a frame; a button to hold the focus at the top left and a string far
// below and right: both bars, a client of 19 x 5, ranges 12 - 4 + 1 = 9 and 34 - 18 + 1 = 17.
struct ScrollFixture {
    KIT_TEST_DESK desk;
    SCROLL_WINDOW* window = new SCROLL_WINDOW(10, 5, 20, 6);
    KIT_BUTTON* button = new KIT_BUTTON(0, 0, 6, "Button");
    KIT_STRING* far = new KIT_STRING(30, 12, 5, "far");

    ScrollFixture() {
        *window + button + far;
        desk.Show(window);
    }
};

// The steps run in one session, so vertical and horizontal are the offsets after this key and all
// earlier ones, not the distance it scrolls.
struct Step {
    const char* key;
    std::uint16_t raw;
    std::uint8_t modifiers;
    int vertical;
    int horizontal;
};

TEST(ScrollWindow, KeysScrollByCellPageAndEdge) {
    ScrollFixture f;
    // Asserted, because the loop below calls Position() through both pointers.
    ASSERT_NE(f.window->verticalBar, nullptr);
    ASSERT_NE(f.window->horizontalBar, nullptr);
    EXPECT_NE(f.window->cornerPiece, nullptr);
    EXPECT_EQ(f.window->verticalRange, 9);
    EXPECT_EQ(f.window->horizontalRange, 17);
    // A page is the client height: PgDn takes 2 to 7, the next would reach 12 and is cut to the
    // range 9, and PgUp gives 9 - 5 = 4. Home and End move sideways, the grey ones up and down.
    const Step steps[] = {
        {"Alt+Down", RAW_ALT_DOWN, 0, 1, 0},
        {"Down with a button current", RAW_DOWN, 0, 2, 0},
        {"PgDn", RAW_PGDN, 0, 7, 0},
        {"PgDn at the end", RAW_PGDN, 0, 9, 0},
        {"Alt+Down at the range", RAW_ALT_DOWN, 0, 9, 0},
        {"grey Home", RAW_GREY_HOME, 0, 0, 0},
        {"Up at 0", RAW_UP, 0, 0, 0},
        {"Alt+Right", RAW_ALT_RIGHT, 0, 0, 1},
        {"Right with a button current", RAW_RIGHT, 0, 0, 2},
        {"End", RAW_END, 0, 0, 17},
        {"Home", RAW_HOME, 0, 0, 0},
        {"grey End", RAW_GREY_END, 0, 9, 0},
        {"PgUp", RAW_PGUP, 0, 4, 0},
    };
    for (const Step& step : steps) {
        f.desk.Key(step.raw, step.modifiers);
        EXPECT_EQ(f.window->verticalOffset, step.vertical) << step.key;
        EXPECT_EQ(f.window->horizontalOffset, step.horizontal) << step.key;
        EXPECT_EQ(f.far->relative.top, 12 - step.vertical) << step.key;
        EXPECT_EQ(f.far->relative.left, 30 - step.horizontal) << step.key;
        EXPECT_EQ(f.window->verticalBar->Position(), step.vertical) << step.key;
        EXPECT_EQ(f.window->horizontalBar->Position(), step.horizontal) << step.key;
    }
}

TEST(ScrollWindow, ChildrenMoveOnTheScreenAndAreClipped) {
    ScrollFixture f;
    // Line 5 + 12 = 17 lies below the window's last line (10): the string is not drawn.
    EXPECT_EQ(f.desk.Row(17).find("far"), std::string::npos);
    for (int i = 0; i < 9; ++i) f.desk.Key(RAW_ALT_DOWN);
    for (int i = 0; i < 17; ++i) f.desk.Key(RAW_ALT_RIGHT);
    // At both ranges the string lies at column 10 + 30 - 17 = 23, line 5 + 12 - 9 = 8.
    EXPECT_EQ(f.far->TrueRegion().left, 23);
    EXPECT_EQ(f.far->TrueRegion().top, 8);
    EXPECT_EQ(f.desk.Row(8).substr(23, 3), "far");
    // The button went out of sight above and left.
    EXPECT_EQ(f.desk.Row(5).find("Button"), std::string::npos);
}

TEST(ScrollWindow, LeftAndRightEditAStringInsteadOfScrolling) {
    KIT_TEST_DESK desk;
    auto* window = new SCROLL_WINDOW(0, 0, 10, 4);
    auto* field = new KIT_STRING(0, 0, 8, "abc", 20);
    *window + field + new KIT_STRING(40, 0, 5, "far");
    desk.Show(window);
    // The focus must be on the field: with a button current, Right would scroll the window.
    ASSERT_EQ(window->Current(), field);
    desk.Key(RAW_RIGHT);
    EXPECT_EQ(window->horizontalOffset, 0);
    // The cell keys reach the string too; only the views make them scroll their window.
    desk.Key(RAW_ALT_RIGHT);
    EXPECT_EQ(window->horizontalOffset, 1);
}

TEST(ScrollWindow, BarGoesWhenTheContentFitsAgainAtZero) {
    ScrollFixture f;
    f.desk.Key(RAW_ALT_DOWN);
    f.desk.Key(RAW_ALT_RIGHT);
    // The button that is left fits, but a bar stays while its own offset is not 0. Alt+Up and
    // Alt+Left each take one offset from 1 to 0, so the bars go one after the other.
    delete f.far;
    f.desk.Key(RAW_ALT_UP);
    EXPECT_EQ(f.window->verticalBar, nullptr);
    EXPECT_NE(f.window->horizontalBar, nullptr);  // still scrolled that way
    EXPECT_EQ(f.window->cornerPiece, nullptr);
    f.desk.Key(RAW_ALT_LEFT);
    EXPECT_EQ(f.window->horizontalBar, nullptr);
    EXPECT_EQ(f.window->ClientRegion().Width(), 20);
    EXPECT_EQ(f.window->ClientRegion().Height(), 6);
}

// The string fills the last line up to the last column, 0 + 20 and 5 + 1 in 20 x 6: the largest
// content that needs no bar.
TEST(ScrollWindow, ABarIsNotAddedForContentThatFits) {
    KIT_TEST_DESK desk;
    auto* window = new SCROLL_WINDOW(0, 0, 20, 6);
    *window + new KIT_STRING(0, 5, 20, "last line");
    desk.Show(window);
    EXPECT_EQ(window->verticalBar, nullptr);
    EXPECT_EQ(window->horizontalBar, nullptr);
    desk.Key(RAW_ALT_DOWN);
    EXPECT_EQ(window->verticalOffset, 0);
}

TEST(ScrollWindow, ScrollIntoViewBringsARegionAboveBackOneCellFromTheEdge) {
    ScrollFixture f;
    for (int i = 0; i < 6; ++i) f.desk.Key(RAW_ALT_DOWN);
    ASSERT_EQ(f.button->relative.top, -6);
    ScrollIntoView(f.window, f.button->relative);
    // The button at line 1: offset 6 - 7, cut at 0.
    EXPECT_EQ(f.window->verticalOffset, 0);
    EXPECT_EQ(f.button->relative.top, 0);
    // From 0, a page of 5 and a cell of 1 make 6.
    f.desk.Key(RAW_PGDN);
    f.desk.Key(RAW_ALT_DOWN);
    ASSERT_EQ(f.window->verticalOffset, 6);
    KIT_REGION line = f.far->relative;  // line 12 - 6 = 6, below the client area: left alone
    ScrollIntoView(f.window, line);
    EXPECT_EQ(f.window->verticalOffset, 6);
}

TEST(ScrollWindow, AnUnneededBarEventForAWindowThatHasGoneIsIgnored) {
    ScrollFixture f;
    // Stands for the memory of a window deleted while its event waited: calling into it would
    // crash.
    alignas(SCROLL_WINDOW) unsigned char stale[sizeof(SCROLL_WINDOW)];
    std::memset(stale, 0xA5, sizeof stale);
    KIT_EVENT event;
    event.type = SCROLL_BARS_UNNEEDED;
    event.data = stale;
    // The event reaches a live window but carries another address, so it is left unprocessed and
    // the bar stays.
    EXPECT_EQ(f.desk.Send(f.window, event), EVT_NOT_PROCESSED);
    EXPECT_NE(f.window->verticalBar, nullptr);
}

TEST(ScrollWindow, TheRowAndCellKeysMapToTheTableCommandsForEveryObject) {
    KIT_STRING inside(0, 0, 5, "x");
    SCROLL_WINDOW window(0, 0, 10, 5);
    window + &inside;
    struct Row {
        std::uint16_t raw;
        int logical;
    };
    const Row rows[] = {{RAW_F2, CMD_INSERT_ROW},          {RAW_F3, CMD_DELETE_ROW},
                        {RAW_SHIFT_F2, CMD_INSERT_OBJECT}, {RAW_SHIFT_F3, CMD_DELETE_OBJECT},
                        {RAW_CTRL_LEFT, KEY_CELL_LEFT},    {RAW_ALT_UP, SCROLL_CELL_UP},
                        {RAW_PGUP, EVT_PAGE_UP},           {RAW_GREY_PGUP, EVT_PAGE_UP}};
    for (const Row& row : rows) {
        KIT_EVENT key;
        key.type = DEV_KEYBOARD;
        key.rawCode = row.raw;
        EXPECT_EQ(KitLogicalEvent(inside, key), row.logical) << std::hex << row.raw;
    }
    // The same key depends on who asks: an object inside gets EVT_PAGE_UP, the scroll window
    // itself SCROLL_PAGE_UP.
    KIT_EVENT pgup;
    pgup.type = DEV_KEYBOARD;
    pgup.rawCode = RAW_PGUP;
    EXPECT_EQ(KitLogicalEvent(window, pgup), SCROLL_PAGE_UP);
    // The string is a local, unlike the children made with new above, so it is taken out before
    // the window is destroyed.
    window.Subtract(&inside);
}

}  // namespace
