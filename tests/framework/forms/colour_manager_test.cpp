/*
 * Drives the colour window on an 80-column test screen and compares three results: the two global
 * palette pointers, the palettes carried by the objects, and the text left in ZHL.INI. The fixture
 * points the settings at a temporary file, a test fills that file and opens the window, and keys
 * or events then go through the desk. A scheme tried from the menus changes the pointers at once,
 * while the file waits for OK. Objects outside the window keep the map they already hold until
 * RefreshPalettes reaches them.
 */
#include "framework/forms/colour_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/forms/colour_schemes.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/fakes/unprivileged.h"

namespace {

namespace fs = std::filesystem;

class ColourManager : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kprog_cm_XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
        // buffer; dir_ takes the finished name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // mkdtemp creates the directory with mode 0700. With 0755 another user can pass through it
        // to ZHL.INI, which the test that gives up root's rights depends on.
        chmod(dir_.c_str(), 0755);
        ini_ = dir_ + "/ZHL.INI";
        desk.fakes.settings.SetPath(ini_);
    }
    void TearDown() override {
        // With an error_code the removal does not throw, so a failed clean-up cannot break the
        // test that has just run.
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the next step reads it. An earlier text is replaced, not added to.
    void Settings(const std::string& text) { std::ofstream(ini_, std::ios::binary) << text; }
    // A missing file reads as an empty string, the same as an empty one.
    std::string SettingsText() const {
        std::ifstream in(ini_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    COLOUR_MANAGER* Open() {
        window = new COLOUR_MANAGER(kitBuiltInPaletteMap, &kitBuiltInBackgroundPalette);
        desk.Show(window);
        return window;
    }
    bool Shown() const { return KitWindowManagerShows(*desk.windowManager, window); }

    // Members are built in this order and destroyed in reverse: the recorder goes first, then the
    // desk, then the state.
    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    COLOUR_MANAGER* window = nullptr;
    std::string dir_;
    std::string ini_;
};

// Every object below the window (menus and nested windows included) has this map.
bool AllHaveMap(KIT_WINDOW* window, const KIT_PALETTE_MAP_ENTRY* map, std::string& odd) {
    // The search goes on after a mismatch, so that odd lists every wrong object as class id and
    // text, not just the first.
    bool all = true;
    auto check = [&](KIT_WINDOW_OBJECT* o) {
        if (o->KitClassId() != OBJ_WINDOW_OBJECT && o->paletteMap != map) {
            odd += std::to_string(o->KitClassId()) + ":" + KitObjectText(*o) + " ";
            all = false;
        }
        // The recursive call stands to the left of &&. The other way round, a result already false
        // would skip the nested window and its mismatches would be missing from odd.
        if (auto* inner = dynamic_cast<KIT_WINDOW*>(o)) all = AllHaveMap(inner, map, odd) && all;
        // A menu is reached through its item or button, not through the two lists walked below, so
        // it needs a descent of its own.
        if (auto* item = dynamic_cast<KIT_MENU_BAR_ITEM*>(o); item && item->Menu()) {
            all = AllHaveMap(item->Menu(), map, odd) && all;
        }
        if (auto* button = dynamic_cast<KIT_SYSTEM_BUTTON*>(o); button && button->Menu()) {
            all = AllHaveMap(button->Menu(), map, odd) && all;
        }
    };
    for (auto* o = window->First(); o != nullptr; o = o->NextObject()) check(o);
    for (auto* o = window->SupportFirst(); o != nullptr; o = o->NextObject()) check(o);
    return all;
}

TEST_F(ColourManager, ShowsTheSampleTheButtonsAndTheColourMenus) {
    Open();
    const std::vector<std::string> expected = {
        "       ╔[≡]═══════════════════ Screen Colour Manager ════════════════════[↑]╗   ",
        "       ║ Print Palette Background                                           ║   ",
        "       ║                                                                    ║   ",
        "       ║ ╔[≡]═══════════════ Sample Window ═══════════════════╗             ║   ",
        "       ║ ║ ClickHere                                          ║      OK     ║   ",
        "       ║ ║                                                    ║             ║   ",
        "       ║ ║ Selectable           Non Selectable       Click    ║    Cancel   ║   ",
        "       ║ ║                                                    ║             ║   ",
        "       ║ ║ Antenna            ↓    Antenna              ↑     ║     Exit    ║   ",
        "       ║ ║                         Battery              ■     ║             ║   ",
        "       ║ ║                         Channel              ↓     ║             ║   ",
        "       ║ ║                                                    ║             ║   ",
        "       ║ ║                                                    ║             ║   ",
        "       ║ ║                                                    ║             ║   ",
        "       ║ ╚════════════════════════════════════════════════════╝             ║   ",
        "       ╚════════════════════════════════════════════════════════════════════╝   ",
    };
    std::vector<std::string> rows;
    for (int line = 2; line <= 17; ++line) rows.push_back(desk.Row(line));
    EXPECT_EQ(rows, expected) << desk.Rows();
    // Alt+L drops the palette menu over the window: its frame lands on row 4, otherwise blank, and
    // its first entry, DEFAULT, on row 5 across the sample's title line.
    desk.Key(KitAltKeyCode('l'), KIT_ALT);
    EXPECT_EQ(desk.Row(4),
              "       ║      ┌──────────┐                                                  ║   ");
    EXPECT_EQ(desk.Row(5),
              "       ║ ╔[≡]═│ DEFAULT  │══ Sample Window ═══════════════════╗             ║   ");
}

// A scheme and a background tried from the menus and kept: the sample takes them at once, the
// main window once it gives its objects the colours in force, and ZHL.INI keeps their names.
TEST_F(ColourManager, TriesAndKeepsASchemeAndTheMainWindowTakesItWhenRefreshed) {
    // Rows 18 to 23 lie below the colour window's 2 to 17, so both can be seen at once. The
    // label's first cell is at column 0 + 1 + 30 = 31 and row 18 + 1 + 2 = 21, the 1 being the
    // border.
    auto* main = new KIT_WINDOW(0, 18, 80, 6);
    auto* label =
        new KIT_STRING(30, 2, 10, "Main", KIT_TEXT_LENGTH, STF_NO_FLAGS, OF_NON_SELECTABLE);
    *main + new KIT_BORDER + new KIT_TITLE("Main") + label;
    desk.Show(main);
    const KIT_PALETTE mainBefore = desk.screen->PaletteAt(31, 21);
    Settings("; mine\r\n");
    Open();
    desk.Key(KitAltKeyCode('l'), KIT_ALT);
    // DEFAULT comes first in this menu, so four steps down reach the fifth entry, which is scheme
    // 3. The background menu starts directly with colour 0, and one step down gives colour 1.
    for (int i = 0; i < 4; ++i) desk.Key(RAW_DOWN);
    desk.Key(RAW_ENTER);  // OCEAN
    desk.Key(KitAltKeyCode('b'), KIT_ALT);
    desk.Key(RAW_DOWN);
    desk.Key(RAW_ENTER);  // BLUE
    EXPECT_EQ(kitPaletteMap, ColourScheme(3));
    EXPECT_EQ(kitBackgroundPalette, BackgroundPalette(1));
    std::string odd;
    EXPECT_TRUE(AllHaveMap(window->sampleWindow, ColourScheme(3), odd)) << odd;
    // Objects hold their own pointer to a map, so changing the global one leaves the main window
    // as it was.
    EXPECT_TRUE(AllHaveMap(main, kitBuiltInPaletteMap, odd)) << odd;
    // Row 24 is under the main window's last row, 23, and shows the bare desktop.
    EXPECT_EQ(desk.screen->PaletteAt(0, 24), *BackgroundPalette(1));
    // A string of the sample like the main window's label, in the new colours.
    const KIT_PALETTE sampleString = desk.screen->PaletteAt(32, 8);
    EXPECT_NE(sampleString, mainBefore);
    desk.Key(KitAltKeyCode('o'), KIT_ALT);
    EXPECT_FALSE(Shown());
    // Neither key was in the file, so both are added after the comment line, which stays.
    EXPECT_EQ(SettingsText(), "; mine\r\nFGRNDPALETTE = \"OCEAN\"\r\nBGRNDPALETTE = \"BLUE\"\r\n");
    EXPECT_EQ(desk.screen->PaletteAt(31, 21), mainBefore) << "not refreshed yet";

    RefreshPalettes(main);
    desk.Repaint();
    EXPECT_TRUE(AllHaveMap(main, ColourScheme(3), odd)) << odd;
    EXPECT_EQ(desk.screen->PaletteAt(31, 21), sampleString);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

TEST_F(ColourManager, DefaultGivesTheKitsOwnColoursAndOkWritesZinc) {
    Settings("FGRNDPALETTE = \"STEEL\"\r\nBGRNDPALETTE = \"RED\"\r\n");
    // File and pointers are made to agree before the window opens: STEEL is scheme 2 and RED is
    // colour 4.
    kitPaletteMap = ColourScheme(2);
    kitBackgroundPalette = BackgroundPalette(4);
    Open();
    // Offset 0 is DEFAULT, and this one event resets the background along with the map. Offset n
    // above 0 stands for scheme n - 1, so + 4 in the next test is OCEAN, scheme 3.
    desk.Send(window, CMD_SET_PALETTE);
    EXPECT_EQ(kitPaletteMap, kitBuiltInPaletteMap);
    EXPECT_EQ(kitBackgroundPalette, &kitBuiltInBackgroundPalette);
    desk.Send(window, CMD_OK);
    desk.Pump();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(SettingsText(), "FGRNDPALETTE = \"ZINC\"\r\nBGRNDPALETTE = \"ZINC\"\r\n");
}

// Cancel puts back the names with the colours, so that OK afterwards keeps what was in force.
TEST_F(ColourManager, CancelPutsBackTheColoursAndTheNamesOfTheOpening) {
    const std::string before = "FGRNDPALETTE = \"STEEL\"\r\nBGRNDPALETTE = \"RED\"\r\n";
    Settings(before);
    kitPaletteMap = ColourScheme(2);
    kitBackgroundPalette = BackgroundPalette(4);
    Open();
    desk.Send(window, CMD_SET_PALETTE + 4);
    desk.Send(window, CMD_SET_BACKGROUND + 14);
    EXPECT_STREQ(window->paletteName, "OCEAN");
    EXPECT_STREQ(window->backgroundName, "YELLOW");
    desk.Key(KitAltKeyCode('c'), KIT_ALT);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(kitPaletteMap, ColourScheme(2));
    EXPECT_EQ(kitBackgroundPalette, BackgroundPalette(4));
    std::string odd;
    EXPECT_TRUE(AllHaveMap(window->sampleWindow, ColourScheme(2), odd)) << odd;
    // If Cancel had put back the colours alone, this OK would write OCEAN and YELLOW while STEEL
    // and RED were on the screen.
    desk.Key(KitAltKeyCode('o'), KIT_ALT);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(SettingsText(), before);
}

TEST_F(ColourManager, ExitPutsBackTheColoursClosesAndWritesNothing) {
    Settings("; mine\r\n");
    Open();
    desk.Send(window, CMD_SET_PALETTE + 1);
    desk.Send(window, CMD_SET_BACKGROUND + 2);
    desk.Send(window, CMD_COLOUR_IGNORED);
    desk.Key(KitAltKeyCode('x'), KIT_ALT);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(kitPaletteMap, kitBuiltInPaletteMap);
    EXPECT_EQ(kitBackgroundPalette, &kitBuiltInBackgroundPalette);
    // Unlike OK, Exit adds no keys, so the file still has its one line.
    EXPECT_EQ(SettingsText(), "; mine\r\n");
}

// Root may write anywhere, so the check runs with nobody's rights.
TEST_F(ColourManager, ColoursThatCannotBeKeptAreReportedAndTheWindowStays) {
    const std::string before = "BGRNDPALETTE = \"RED\"\r\n";
    Settings(before);
    // Changing the mode below is allowed to the file's owner or root, so the file has to change
    // hands while root's rights are still there.
    ASSERT_TRUE(UNPRIVILEGED_SCOPE::HandOver(ini_));
    // This lives until the end of the test body, so it is gone before TearDown removes the
    // directory.
    UNPRIVILEGED_SCOPE nobody;
    if (!nobody.Active()) GTEST_SKIP() << "cannot give up root's rights here";
    ASSERT_EQ(chmod(ini_.c_str(), 0444), 0);
    Open();
    desk.Send(window, CMD_SET_PALETTE + 2);
    desk.Send(window, CMD_OK);
    desk.Pump();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                    "ERROR! The settings could not be written to " + ini_ + "."});
    // A failed write leaves the window open with the choice in it, and the file as it was.
    EXPECT_TRUE(Shown());
    EXPECT_EQ(SettingsText(), before);
}

}  // namespace
