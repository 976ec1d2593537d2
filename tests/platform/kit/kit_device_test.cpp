/*
 * Feeds mouse reports through a memory screen and a fake clock and checks the raw codes that come
 * out of the event queue. A second test sends states and images to the cursor, keyboard and mouse
 * and checks that each device takes only what is meant for it.
 */
#include "platform/kit/kit_device.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/fakes/kit_test_desk.h"

namespace {

struct Report {
    int column;
    int line;
    unsigned buttons;
    int advanceMs;  // before the report
};

// Drains the queue after every report, since one report can give several events: both buttons
// going down together give two.
std::vector<int> RawCodes(KIT_TEST_DESK& desk, const std::vector<Report>& reports) {
    std::vector<int> raws;
    for (const Report& r : reports) {
        desk.fakes.clock.AdvanceMs(static_cast<std::uint64_t>(r.advanceMs));
        desk.screen->PushMouse(r.column, r.line, r.buttons);
        KIT_EVENT e;
        while (KitEventGet(*desk.eventManager, e, GET_NO_WAIT) == 0) {
            EXPECT_EQ(e.type, DEV_MOUSE);
            EXPECT_EQ(e.position, (KIT_POSITION{r.column, r.line}));
            raws.push_back(e.rawCode);
        }
    }
    return raws;
}

TEST(KitMouse, ReportsButtonsAfterTheChangeTheChangeAndDoubleClicks) {
    struct Case {
        const char* what;
        std::vector<Report> reports;
        std::vector<int> raws;
    };
    // The last hex digit holds the buttons down after the change, the digit before it the button
    // that changed, and 0x100 marks a double click. Both buttons at once give 0x11 (left down),
    // then 0x23 (right changed, both down); letting go gives 0x12, then 0x20. Presses 200 ms apart
    // in one cell pair up, presses 401 ms apart do not.
    const Case cases[] = {
        {"click", {{5, 5, 1, 0}, {5, 5, 0, 50}}, {0x11, 0x10}},
        {"drag", {{5, 5, 1, 0}, {6, 5, 1, 10}, {7, 5, 0, 10}}, {0x11, 0x01, 0x10}},
        {"move", {{2, 3, 0, 0}}, {0x00}},
        {"right click", {{5, 5, 2, 0}, {5, 5, 0, 10}}, {0x22, 0x20}},
        {"double click",
         {{5, 5, 1, 0}, {5, 5, 0, 100}, {5, 5, 1, 100}, {5, 5, 0, 100}},
         {0x11, 0x10, 0x111, 0x10}},
        {"too slow for a double click",
         {{5, 5, 1, 0}, {5, 5, 0, 200}, {5, 5, 1, 201}},
         {0x11, 0x10, 0x11}},
        {"another cell", {{5, 5, 1, 0}, {5, 5, 0, 10}, {6, 5, 1, 10}}, {0x11, 0x10, 0x11}},
        {"a third press starts again",
         {{5, 5, 1, 0}, {5, 5, 0, 10}, {5, 5, 1, 10}, {5, 5, 0, 10}, {5, 5, 1, 10}},
         {0x11, 0x10, 0x111, 0x10, 0x11}},
        {"both buttons at once", {{5, 5, 3, 0}, {5, 5, 0, 10}}, {0x11, 0x23, 0x12, 0x20}},
    };
    for (const Case& c : cases) {
        // A new desk for each case, so a click from the case before cannot pair with this one's
        // first press.
        KIT_TEST_DESK desk;
        EXPECT_EQ(RawCodes(desk, c.reports), c.raws) << c.what;
    }
}

TEST(KitDevices, TakeOnlyTheirOwnStatesAndImages) {
    KIT_TEST_DESK desk;
    KitDeviceState(*desk.eventManager, DEV_CURSOR, CURSOR_OVERSTRIKE);
    EXPECT_EQ(desk.cursor->shape, CURSOR_OVERSTRIKE);
    EXPECT_EQ(KitCaretMode(), CURSOR_OVERSTRIKE);
    KitToggleCaretMode();
    EXPECT_EQ(KitCaretMode(), CURSOR_INSERT);
    KitDeviceState(*desk.eventManager, DEV_KEYBOARD, MOUSE_IMAGE_NORMAL);  // not a keyboard's
    EXPECT_EQ(desk.keyboard->state, DEV_STATE_ON);
    // The image was addressed to the keyboard, so the mouse keeps the one it had.
    EXPECT_EQ(desk.mouse->image, MOUSE_IMAGE_WAIT);
    const KIT_EVENT other = KitEventOf(70, DEV_STATE_OFF);
    // The event carries the off state but has another device's type, so the keyboard must decline
    // it and stay on.
    EXPECT_EQ(desk.keyboard->Event(other), EVT_NOT_PROCESSED);
    EXPECT_EQ(desk.keyboard->state, DEV_STATE_ON);
}

}  // namespace
