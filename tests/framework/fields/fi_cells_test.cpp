/*
 * Checks how field cells and the pages of the Edit menu are switched between selectable and grey.
 * CellGreying shows a field of four cells in a window and reads the flags of a cell's view after
 * each call; a bad index shows up as a message in the event queue. EditMenu fills a menu, points
 * the global editMenu at it and reads the flags and locks of its items. Tests of access rights set
 * the global accessLevel before the call.
 */
#include "framework/fields/fi_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_string_view.h"
#include "framework/framework_globals.h"
#include "framework/windows/access_item.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// A grey cell carries both flags. Flags masks with this pair, so a cell with only one of them
// equals neither GREY nor 0.
constexpr int GREY = OF_NON_SELECTABLE | OF_VIEW_ONLY;

// The queued field message, taken; "" when none.
std::string QueuedMessage(KIT_TEST_DESK& desk) {
    KIT_EVENT event;
    if (KitEventGet(*desk.eventManager, event, GET_NO_WAIT | GET_NO_POLL) != 0) return "";
    // Returned as a text no test expects, so that a stray event fails the comparison.
    if (event.type != CMD_SHOW_FIELD_MESSAGE) return "<other event>";
    std::string text = static_cast<const char*>(event.data);
    // The event is taken here and not pumped, so the pending mark is cleared by hand.
    fieldMessagePending = 0;
    return text;
}

// The members exist before the constructor's body runs, so AddStringRow can make the views of item
// in window. They go in reverse order: the window before the item, and both before the desk.
class CellGreying : public ::testing::Test {
  protected:
    CellGreying() {
        AddStringRow(&window, &item, 0, 0, 0, 4, 0, &window, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    }
    int Flags(int cell) { return item.GetView(cell)->objectFlags & GREY; }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    FI_STRING item{"", nullptr, nullptr, nullptr, nullptr, 4, "digits", nullptr, 0, 0, 4, 1, 4};
    KIT_WINDOW window{0, 0, 60, 3};
};

TEST_F(CellGreying, GreyAndUngreyWorkOnOneCellsView) {
    GreyCell(&item, 2);
    EXPECT_EQ(Flags(2), GREY);
    EXPECT_EQ(Flags(1), 0);
    UngreyCell(&item, 2);
    EXPECT_EQ(Flags(2), 0);
    GreyCell(&item, 3);
    EXPECT_EQ(Flags(3), GREY) << "cellCount - 1 is the last cell";
    FI_STRING unshown("", nullptr, nullptr, nullptr, nullptr, 4, "unshown");
    GreyCell(&unshown, 0);  // a cell without a view is left alone
    // Covers all the calls above: neither a valid index nor a cell without a view queues a
    // message.
    EXPECT_EQ(QueuedMessage(desk), "");
}

TEST_F(CellGreying, ACellBeyondTheItemIsReportedWithItsIndex) {
    struct Case {
        int cell;
        const char* message;
    };
    // The cells are 0 to 3, so 3 and 4 lie on either side of the upper limit and -1 just below the
    // lower one.
    const Case cases[] = {
        {4, "Error! Index 4 does not exist in field"},
        {-1, "Error! Index -1 does not exist in field"},
        {3, ""},
        {32767, "Error! Index 32767 does not exist in field"},
    };
    for (const Case& c : cases) {
        GreyCell(&item, c.cell);
        // Taken before UngreyCell runs, so that the second check sees only what UngreyCell itself
        // reports.
        EXPECT_EQ(QueuedMessage(desk), c.message) << c.cell;
        UngreyCell(&item, c.cell);
        EXPECT_EQ(QueuedMessage(desk), c.message) << c.cell;
    }
}

TEST_F(CellGreying, TheAccessLevelGreysBelowTheRequiredLevelOnly) {
    struct Case {
        std::int16_t level;
        std::int16_t required;
        int flags;
    };
    // The cases share cell 1 and nothing resets it between them. Level 0 against 2 leaves it grey,
    // so the 0 expected for level 2 shows that the call also ungreys. Equal levels are enough.
    for (const Case& c : {Case{0, 2, GREY}, Case{2, 2, 0}, Case{6, 2, 0}, Case{-1, 0, GREY}}) {
        accessLevel = c.level;
        GreyCellByAccessLevel(&item, c.required, 1);
        EXPECT_EQ(Flags(1), c.flags) << c.level << " vs " << c.required;
    }
}

TEST_F(CellGreying, GreyFieldTakesEffectWhenThePageIsNextBuilt) {
    GreyField(&item);
    EXPECT_EQ(Flags(0), 0) << "no view changes";
    KIT_WINDOW next(0, 0, 60, 3);
    // Showing the item a second time gives it new views, and GetView then answers one made after
    // GreyField.
    AddStringRow(&next, &item, 0, 0, 0, 4, 0, &next, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    EXPECT_EQ(item.GetView(0)->objectFlags & OF_NON_SELECTABLE, OF_NON_SELECTABLE);
    UngreyField(&item);
    EXPECT_FALSE(item.HasFlags(FI_GREYED));
}

// The items are made by the member initialisers, in the order declared, so longTitle has to stand
// before longer. The constructor then joins them to the menu.
class EditMenu : public ::testing::Test {
  protected:
    EditMenu() {
        menu + channels + groups + plain + longer;
        editMenu = &menu;
    }

    FRAMEWORK_STATE state;
    KIT_MENU_BAR_ITEM menu{"&Edit"};
    // The part that tells this title from another comes after 255 equal characters.
    const std::string longTitle = std::string(255, 'T') + "-one";
    ACCESS_ITEM* channels = new ACCESS_ITEM("Channels", CMD_OPEN_PAGE + 1, 0);
    ACCESS_ITEM* groups = new ACCESS_ITEM("Scan Groups", CMD_OPEN_PAGE + 2, 4);
    KIT_POPUP_ITEM* plain = new KIT_POPUP_ITEM("DTMF");
    ACCESS_ITEM* longer = new ACCESS_ITEM(longTitle.c_str(), CMD_OPEN_PAGE + 3, 0);
};

// EnablePage answers 0 when it found the title. A value of 0 makes the item non-selectable and 1
// makes it selectable.
TEST_F(EditMenu, EnablePageSwitchesAndLocksTheItemWithTheTitle) {
    EXPECT_EQ(EnablePage(nullptr, 0, "Channels"), 0);
    EXPECT_EQ(channels->locked, 1);
    EXPECT_EQ(channels->objectFlags & OF_NON_SELECTABLE, OF_NON_SELECTABLE);
    EXPECT_EQ(EnablePage(nullptr, 1, "Channels"), 0);
    EXPECT_EQ(channels->objectFlags & OF_NON_SELECTABLE, 0);
    // Set by hand, so that a value of 2 that cleared the flag would be noticed.
    groups->objectFlags |= OF_NON_SELECTABLE;
    EXPECT_EQ(EnablePage(nullptr, 2, "Scan Groups"), 0);
    EXPECT_EQ(groups->locked, 1) << "other values only lock";
    EXPECT_EQ(groups->objectFlags & OF_NON_SELECTABLE, OF_NON_SELECTABLE);
    EXPECT_EQ(EnablePage(nullptr, 0, "DTMF"), 0) << "a plain item is switched too";
    EXPECT_EQ(plain->objectFlags & OF_NON_SELECTABLE, OF_NON_SELECTABLE);
}

TEST_F(EditMenu, EnablePageOpensAnAccessItemOnlyFromItsLevel) {
    struct Case {
        std::int16_t level;
        bool selectable;
    };
    // "Scan Groups" needs level 4.
    for (const Case c : {Case{0, false}, Case{2, false}, Case{4, true}, Case{6, true}}) {
        SCOPED_TRACE(c.level);
        accessLevel = c.level;
        EXPECT_EQ(EnablePage(nullptr, 1, "Scan Groups"), 0);
        // The lock is set even when the level is too low for the item to open.
        EXPECT_EQ(groups->locked, 1);
        EXPECT_EQ((groups->objectFlags & OF_NON_SELECTABLE) == 0, c.selectable);
        // Each round ends with the item off, so a selectable item in the next round is the work of
        // that round's call.
        EXPECT_EQ(EnablePage(nullptr, 0, "Scan Groups"), 0) << "off is off at any level";
        EXPECT_EQ(groups->objectFlags & OF_NON_SELECTABLE, OF_NON_SELECTABLE);
    }
    // An item of level 0 and a plain item are open at any level.
    accessLevel = 0;
    // Switched off first, so that the last check shows EnablePage clearing the flag.
    plain->objectFlags |= OF_NON_SELECTABLE;
    EXPECT_EQ(EnablePage(nullptr, 1, "Channels"), 0);
    EXPECT_EQ(EnablePage(nullptr, 1, "DTMF"), 0);
    EXPECT_EQ(channels->objectFlags & OF_NON_SELECTABLE, 0);
    EXPECT_EQ(plain->objectFlags & OF_NON_SELECTABLE, 0);
}

TEST_F(EditMenu, APageIsOpenWhileItsItemCanBeChosen) {
    // Open from the start, before any call of EnablePage.
    EXPECT_EQ(PageIsOpen("Channels"), 1);
    EnablePage(nullptr, 0, "Channels");
    EXPECT_EQ(PageIsOpen("Channels"), 0);
    // Level 2 is below the 4 of "Scan Groups", so the call with 1 leaves the item closed.
    accessLevel = 2;
    EnablePage(nullptr, 1, "Scan Groups");
    EXPECT_EQ(PageIsOpen("Scan Groups"), 0) << "below its level";
    EXPECT_EQ(PageIsOpen("channels"), 0) << "no such item";
    editMenu = nullptr;
    EXPECT_EQ(PageIsOpen("Scan Groups"), 0) << "no Edit menu";
}

TEST_F(EditMenu, EnablePageFindsNothingForAnotherTitle) {
    EXPECT_NE(EnablePage(nullptr, 0, "channels"), 0) << "case counts";
    EXPECT_NE(EnablePage(nullptr, 0, "Channel"), 0);
    EXPECT_NE(EnablePage(nullptr, 0, nullptr), 0);
    // The failed searches, among them one for the beginning of its title, left "Channels"
    // untouched.
    EXPECT_EQ(channels->locked, 0);
    EXPECT_EQ(channels->objectFlags & OF_NON_SELECTABLE, 0);
    // Differs from longTitle only after character 255, so it is taken for the same title and locks
    // longer.
    const std::string other = std::string(255, 'T') + "-two";
    EXPECT_EQ(EnablePage(nullptr, 0, other.c_str()), 0) << "compared over 255 characters";
    EXPECT_EQ(longer->locked, 1);
    editMenu = nullptr;
    EXPECT_NE(EnablePage(nullptr, 0, "Channels"), 0) << "no Edit menu";
}

}  // namespace
