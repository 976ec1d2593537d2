/*
 * Pins the numeric values of the kit's constants, nearly all at compile time, so a changed value
 * stops the build instead of a test run. The one runtime test checks that class IDs fall into two
 * fixed sets of numbers.
 */
#include "platform/kit/kit_codes.h"

#include <gtest/gtest.h>

#include "platform/graph_probe.h"
#include "platform/kit/kit.h"

namespace {

// The values the program's code and texts depend on.
static_assert(EVT_EXIT == 1000 && EVT_SELECT == 1002 && KIT_CLOSE_REQUEST == 1010 &&
              EVT_EXIT_REQUEST == 1011);
static_assert(EVT_NOT_PROCESSED == -2 && EVT_CLOSE == -11 && SYS_NON_CURRENT == -13 &&
              SYS_REDISPLAY == -17 && SYS_CURRENT == -204 && SYS_VSCROLL == -300 &&
              SYS_HSCROLL == -301);
static_assert(DEV_ANY == 99 && GET_NO_WAIT + GET_NO_POLL == 9);
// Sums of flags are checked as well as single values: adding equals combining only while the flags
// share no bit.
static_assert(OF_BORDER + OF_CENTER == 5 && OF_BORDER + OF_CENTER + OF_SHARED_TEXT == 13);
static_assert(OF_TAKES_REGION + OF_SUPPORT + OF_BORDER == 548);
static_assert(OF_NON_SELECTABLE + OF_SHARED_TEXT == 0x408 && OF_BLANK_ZERO == 0x80);
static_assert(OAF_MODAL + OAF_NO_MOVE + OAF_NO_SIZE == 0x1C0 && OAF_LOCKED == 0x200);
static_assert(BT_SEND_VALUE + BT_AUTO_SIZE + BT_NO_TOGGLE == 545);
static_assert(SB_CORNER == 1 && SB_VERTICAL == 2 && SB_HORIZONTAL == 4);
static_assert(NMF_DECIMALS(2) == 0x300);
static_assert(RAW_CTRL_F6 == 0x6300 && RAW_CTRL_TAB == 0x9400);
static_assert(OBJ_MENU_BAR_ITEM == 1003 && OBJ_SYSTEM_BUTTON == 1006);
// The kit and the graphics probe each have their own constant for this answer, and the two must
// stay equal.
static_assert(GRAPH_NOT_DETECTED == platform::GRAPH_NOT_DETECTED);
// The kit's own values stay apart from the program's (10000 and up).
static_assert(EVT_END_ALT_SELECT < 10000 && EVT_MAXIMIZE < 10000);

// Class IDs fall in the sets the program's palette and print tables test.
TEST(KitCodes, ClassIdsLieInTheProgramsSets) {
    // Written as plain numbers and not through the OBJ_ names, so a renumbered constant falls out
    // of its set and fails. The two sets have no number in common.
    const int leaf[] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 16, 17, 19, 24};
    const int container[] = {15, 23, 1002, 1004, 1005, 1007, 1008, 1009, 1010, 1011};
    // Generic because the two arrays differ in length and therefore in type.
    auto in = [](const auto& set, int id) {
        for (int v : set)
            if (v == id) return true;
        return false;
    };
    for (int id : {OBJ_BORDER, OBJ_BUTTON, OBJ_STRING, OBJ_NUMBER, OBJ_TITLE, OBJ_POPUP_ITEM,
                   OBJ_MAXIMIZE_BUTTON})
        EXPECT_TRUE(in(leaf, id)) << id;
    for (int id : {OBJ_TEXT, OBJ_MENU_BAR, OBJ_POPUP_MENU, OBJ_SCROLL_BAR, OBJ_WINDOW, OBJ_VLIST,
                   OBJ_COMBO_BOX})
        EXPECT_TRUE(in(container, id)) << id;
}

}  // namespace
