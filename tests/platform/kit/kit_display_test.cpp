/*
 * Checks the display layer: how a text display registers itself and leaves again, how drawing is
 * clipped, when the screen is repainted, and how an object's colours are looked up. The drawing
 * tests read cells back from the display or from the memory screen behind it, so no terminal is
 * needed. Graphics calls are covered only to show that they refuse. The display, background and
 * palette map are globals, which is why several tests check or restore them.
 */
#include "platform/kit/kit_display.h"

#include <gtest/gtest.h>

#include "platform/kit/kit.h"
#include "platform/kit/kit_memory_screen.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

TEST(KitTextDisplay, BecomesTheDisplayAndTheTerminalWhileItLives) {
    FakeServices fakes;
    KIT_MEMORY_SCREEN_FACTORY screens;
    // Must be in place before a display is built, as the display gets its screen from this
    // factory.
    fakes.Get().screen = &screens;
    platform::ScopedServices use(fakes.Get());
    {
        KIT_TEXT_DISPLAY display(-1);
        EXPECT_TRUE(display.installed);
        EXPECT_TRUE(display.IsText());
        EXPECT_EQ(kitDisplay, &display);
        EXPECT_EQ(fakes.Get().terminal, &display);
        EXPECT_EQ(display.columns, 80);
        EXPECT_EQ(display.lines, 25);
        fakes.Get().terminal->Suspend();
        fakes.Get().terminal->Resume();
        fakes.Get().terminal->Bell();
        EXPECT_EQ(screens.Last()->suspends, 1);
        EXPECT_EQ(screens.Last()->resumes, 1);
        EXPECT_EQ(screens.Last()->bells, 1);
        EXPECT_TRUE(display.Dirty()) << "a resume repaints";
    }
    EXPECT_EQ(kitDisplay, nullptr);
    EXPECT_EQ(fakes.Get().terminal, nullptr);
    screens.refuse = true;  // no terminal: not installed, nothing registered
    KIT_TEXT_DISPLAY none(-1);
    EXPECT_FALSE(none.installed);
    EXPECT_EQ(kitDisplay, nullptr);
    EXPECT_EQ(fakes.Get().terminal, nullptr);
}

TEST(KitGraphics, NothingIsDetectedAndTheGraphicsDisplayIsNeverInstalled) {
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    // Starting at 99 shows that the call really writes both results.
    int driver = 99;
    int mode = 99;
    EXPECT_EQ(GraphDetect(&driver, &mode), GRAPH_NOT_DETECTED);
    EXPECT_EQ(driver, GRAPH_NOT_DETECTED);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(fakes.graph.calls, 1);
    fakes.graph.code = GRAPH_VGA;  // even an adapter changes nothing: no driver works here
    EXPECT_EQ(GraphDetect(), GRAPH_VGA);
    EXPECT_EQ(GraphRegisterDriver(GRAPH_DRIVER_EGAVGA), -1);
    EXPECT_EQ(GraphInit(&driver, &mode, ""), -1);
    KIT_GRAPHICS_DISPLAY graphics(0, 0);
    EXPECT_FALSE(graphics.installed);
    EXPECT_FALSE(graphics.IsText());
    EXPECT_EQ(kitDisplay, nullptr);
}

TEST(KitDisplay, DrawingIsClippedAndFramesUseTheBoxCharacters) {
    KIT_TEST_DESK desk;
    KIT_DISPLAY& d = *desk.display;
    d.SetClip({2, 1, 6, 3});
    d.Fill({0, 0, 79, 24}, 'x', {1, 2});
    d.Frame({2, 1, 6, 3}, {7, 0}, false);
    // Starts at column 0, so "a" and "b" fall left of the clip and "h" right of it. The "c" lands
    // on column 2, over the left side of the frame.
    d.Text(0, 2, "abcdefgh", {7, 0});
    d.ResetClip();
    EXPECT_EQ(d.At(1, 1).ch, ' ');
    EXPECT_EQ(d.At(2, 1).ch, 0xDA);
    EXPECT_EQ(d.At(6, 3).ch, 0xD9);
    EXPECT_EQ(d.At(4, 1).ch, 0xC4);
    EXPECT_EQ(d.At(2, 2).ch, 'c');
    EXPECT_EQ(d.At(7, 2).ch, ' ');
    // The clip has been reset by now, so the screen's own bounds must stop this one.
    d.Cell(-1, 30, 'x', {});  // off the screen: nothing
}

TEST(KitDisplay, TheScreenShowsTheBackgroundAndRepaintsWhenAskedFromOutside) {
    KIT_TEST_DESK desk;
    const KIT_PALETTE blue{7, 1};
    kitBackgroundPalette = &blue;
    desk.Repaint();
    EXPECT_EQ(desk.screen->PaletteAt(40, 12), blue);
    const int shows = desk.screen->shows;
    desk.screen->repaintRequest = true;  // a resize or a resume
    // The next get may wait, so the idle hook supplies a key to end it.
    desk.screen->onIdle = [&] { desk.screen->PushKey(RAW_ESC); };
    KIT_EVENT e;
    KitEventGet(*desk.eventManager, e, 0);
    EXPECT_EQ(desk.screen->shows, shows + 1);
    KitEventGet(*desk.eventManager, e, GET_NO_WAIT);  // nothing changed: nothing shown
    EXPECT_EQ(desk.screen->shows, shows + 1);
}

TEST(KitDisplay, ClearScreenBlanksAtOnce) {
    KIT_TEST_DESK desk;
    auto* window = new KIT_WINDOW(0, 0, 20, 5);
    *window + new KIT_BORDER + new KIT_TITLE("Shown");
    desk.Show(window);
    EXPECT_TRUE(desk.screen->Contains("Shown"));
    desk.display->ClearScreen();
    // No event is fetched in between, so the clearing cannot have waited for the next repaint.
    EXPECT_FALSE(desk.screen->Contains("Shown"));
    EXPECT_FALSE(desk.screen->CursorVisible());
}

// The entry with ID -1 ends the table. The button's hotkey-and-current entry stands before its
// plain current one on purpose, so that taking the first mask that fits would give the wrong
// colours.
const KIT_PALETTE_MAP_ENTRY SCHEME[] = {
    {3006, PAL_CURRENT, {1, 1}},
    {OBJ_COMBO_BOX, PAL_PLAIN | PAL_CURRENT, {2, 2}},
    {OBJ_BUTTON, PAL_HOTKEY | PAL_CURRENT, {3, 3}},
    {OBJ_BUTTON, PAL_CURRENT, {4, 4}},
    {OBJ_BUTTON, PAL_HOTKEY, {5, 5}},
    {OBJ_WINDOW_OBJECT, PAL_PLAIN | PAL_CURRENT, {6, 6}},
    {2105, PAL_PLAIN, {9, 9}},
    {-1, 0, {}},
};

TEST(KitPalette, TriesTheIdsInChainOrderThenEveryObjectThenTheBuiltInMap) {
    KIT_COMBO_BOX view(0, 0, 10, 5);
    // Puts 3006 ahead of the combo box's own ID in the chain.
    view.PrependId(3006);
    view.paletteMap = SCHEME;
    KIT_BUTTON button(0, 0, 5, "~Ok");
    button.paletteMap = SCHEME;
    KIT_STRING field(0, 0, 5, "x");
    field.paletteMap = SCHEME;
    struct Case {
        const KIT_WINDOW_OBJECT* object;
        int state;
        KIT_PALETTE palette;
    };
    // The view has a 3006 entry for the current state only, so its plain state moves on to the
    // combo box entry, {2, 2}. No button entry covers the plain state, which leads to the window
    // object's {6, 6}. Nothing in SCHEME covers a non-selectable field, so the last case expects
    // what a string without this map gets.
    const Case cases[] = {
        {&view, PAL_CURRENT, {1, 1}},    // the program's ID first
        {&view, PAL_PLAIN, {2, 2}},      // then the kit class
        {&button, PAL_CURRENT, {4, 4}},  // the exact mask beats one holding it
        {&button, PAL_HOTKEY | PAL_CURRENT, {3, 3}},
        {&button, PAL_HOTKEY, {5, 5}},
        {&button, PAL_PLAIN, {6, 6}},  // every object's entry
        {&field, PAL_PLAIN, {6, 6}},
        {&field, PAL_NON_SELECTABLE, KitPaletteLookup(KIT_STRING(0, 0, 1, ""), PAL_NON_SELECTABLE)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KitPaletteLookup(*c.object, c.state), c.palette)
            << c.object->KitClassId() << " state " << c.state;
    }
    // The given ID is tried first: 2105 has a plain entry, while 2101 has none and falls back to
    // the window object's.
    EXPECT_EQ(KitPaletteLookup(field, 2105, PAL_PLAIN), (KIT_PALETTE{9, 9}));
    EXPECT_EQ(KitPaletteLookup(field, 2101, PAL_PLAIN), (KIT_PALETTE{6, 6}));
    // Objects take the current map when made.
    kitPaletteMap = SCHEME;
    KIT_STRING later(0, 0, 5, "x");
    // Put back before the check, so later tests get the built-in map, and the object is seen to
    // keep the map it was made with.
    kitPaletteMap = kitBuiltInPaletteMap;
    EXPECT_EQ(later.paletteMap, SCHEME);
}

}  // namespace
