/*
 * Checks the colour tables by index, then the start-up step that turns the keywords in ZHL.INI
 * into the two global palette pointers. An index outside a table gives null, and a keyword without
 * a usable entry leaves the pointer as it was. The last test therefore sets both pointers to known
 * addresses before each case and compares addresses afterwards.
 */
#include "framework/forms/colour_schemes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/kit/kit_codes.h"
#include "tests/fakes/fake_services.h"

namespace {

// Counts up to the entry with id -1, which is not included. A map must end with such an entry, or
// the loop runs past it.
int Entries(const KIT_PALETTE_MAP_ENTRY* map) {
    int n = 0;
    while (map[n].id != -1) ++n;
    return n;
}

TEST(ColourSchemes, FourMapsOfTheSameEntriesInTheirOwnColours) {
    const KIT_PALETTE_MAP_ENTRY* first = ColourScheme(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Entries(first), COLOUR_SCHEME_ENTRIES);
    EXPECT_EQ(first[0].id, OBJ_WINDOW_OBJECT);
    EXPECT_EQ(first[COLOUR_SCHEME_ENTRIES - 1].id, 2104);
    for (int scheme = 0; scheme < COLOUR_SCHEME_COUNT; ++scheme) {
        SCOPED_TRACE(scheme);
        const KIT_PALETTE_MAP_ENTRY* map = ColourScheme(scheme);
        ASSERT_NE(map, nullptr);
        // This has to stop the test on failure: the loop below indexes COLOUR_SCHEME_ENTRIES
        // entries and would read beyond a shorter map.
        ASSERT_EQ(Entries(map), COLOUR_SCHEME_ENTRIES);
        for (int i = 0; i < COLOUR_SCHEME_ENTRIES; ++i) {
            EXPECT_EQ(map[i].id, first[i].id) << i;
            EXPECT_EQ(map[i].stateMask, first[i].stateMask) << i;
            EXPECT_LT(map[i].palette.foreground, 16) << i;
            EXPECT_LT(map[i].palette.background, 16) << i;
            // Equal colours would make the text of that entry invisible.
            EXPECT_NE(map[i].palette.foreground, map[i].palette.background) << i;
        }
        // Comparing with earlier schemes only takes each pair once: scheme 3 is set against 0, 1
        // and 2. One differing entry is enough.
        for (int other = 0; other < scheme; ++other) {
            bool differs = false;
            for (int i = 0; i < COLOUR_SCHEME_ENTRIES; ++i) {
                differs = differs || !(ColourScheme(other)[i].palette == map[i].palette);
            }
            EXPECT_TRUE(differs) << "the same colours as scheme " << other;
        }
    }
    EXPECT_EQ(ColourScheme(-1), nullptr);
    // The four schemes are 0 to 3, so 4 is the first index past the end.
    EXPECT_EQ(ColourScheme(4), nullptr);
    EXPECT_EQ(ColourScheme(255), nullptr);
}

TEST(ColourSchemes, BackgroundsByColourNumber) {
    for (int colour = 0; colour < BACKGROUND_COUNT; ++colour) {
        const KIT_PALETTE* palette = BackgroundPalette(colour);
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(palette->background, colour);
        EXPECT_NE(palette->foreground, colour);
    }
    EXPECT_EQ(BackgroundPalette(-1), nullptr);
    EXPECT_EQ(BackgroundPalette(16), nullptr);
}

TEST(ColourSchemes, TheSettingsChooseTheColoursAtStartUp) {
    FakeServices fakes;
    // Declared after fakes and so destroyed before it, which keeps the services alive for as long
    // as they are in use.
    platform::ScopedServices use(fakes.Get());
    const std::string dir = ::testing::TempDir() + "kprog_colours_" + std::to_string(getpid());
    const std::string path = dir + "/ZHL.INI";
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "'").c_str()), 0);
    fakes.settings.SetPath(path);

    // A map with nothing but its end marker will do, since the cases compare addresses and do not
    // look at entries.
    const KIT_PALETTE_MAP_ENTRY builtIn[] = {{-1, 0, {}}};
    const KIT_PALETTE builtInBackground{};
    // The globals are about to point at locals of this test, so they must be put back before it
    // returns.
    const KIT_PALETTE_MAP_ENTRY* savedMap = kitPaletteMap;
    const KIT_PALETTE* savedBackground = kitBackgroundPalette;
    struct Case {
        std::optional<std::string> settings;
        const KIT_PALETTE_MAP_ENTRY* map;
        const KIT_PALETTE* background;
    };
    // RED is number 4 and YELLOW 14, and there is no scheme with either number, so as FGRNDPALETTE
    // they leave the built-in map. Keywords match by case: "steel" is not STEEL.
    const Case cases[] = {
        {std::nullopt, builtIn, &builtInBackground},
        {"FGRNDPALETTE = \"ZINC\"\r\nBGRNDPALETTE = \"ZINC\"\r\n", builtIn, &builtInBackground},
        {"FGRNDPALETTE = \"BORDEAUX\"\r\n", ColourScheme(0), &builtInBackground},
        {"FGRNDPALETTE = \"OCEAN\"\r\nBGRNDPALETTE = \"WHITE\"\r\n", ColourScheme(3),
         BackgroundPalette(15)},
        {"BGRNDPALETTE = \"BLACK\"\r\n", builtIn, BackgroundPalette(0)},
        // Any keyword reads for any key; the number picks the entry.
        {"BGRNDPALETTE = \"STEEL\"\r\n", builtIn, BackgroundPalette(2)},
        {"FGRNDPALETTE = \"RED\"\r\n", builtIn, &builtInBackground},
        {"FGRNDPALETTE = \"YELLOW\"\r\nBGRNDPALETTE = \"PURPLE\"\r\n", builtIn, &builtInBackground},
        {"FGRNDPALETTE = \"steel\"\r\n", builtIn, &builtInBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.value_or("(no file)"));
        // Without this the case that has no file could find one left by an earlier run.
        std::remove(path.c_str());
        if (c.settings) std::ofstream(path, std::ios::binary) << *c.settings;
        // A key that is absent leaves its pointer untouched, so without a reset the choice of the
        // previous case would show up in this one.
        kitPaletteMap = builtIn;
        kitBackgroundPalette = &builtInBackground;
        ApplySettingsColours();
        EXPECT_EQ(kitPaletteMap, c.map);
        EXPECT_EQ(kitBackgroundPalette, c.background);
    }
    kitPaletteMap = savedMap;
    kitBackgroundPalette = savedBackground;
    std::remove(path.c_str());
    rmdir(dir.c_str());
}

}  // namespace
