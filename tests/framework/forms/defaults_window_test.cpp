/*
 * Runs the defaults window against a temporary ZHL.INI, a simulated mouse interrupt and recorded
 * messages. The window takes its four values from the settings when it is made, warns then about a
 * port the mouse holds, and writes the keys on OK if the fields pass their checks. Field checks
 * also run on Enter and on leaving a field, and the two differ: Enter leaves a refused text in
 * place, leaving replaces it. The working directory matters, because it is what a refused path is
 * replaced with, so the fixture moves the process into its own directory and back.
 */
#include "framework/forms/defaults_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/forms/file_window.h"
#include "framework/forms/message_system.h"
#include "platform/bios/bios.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/fakes/unprivileged.h"

namespace {

namespace fs = std::filesystem;

class DefaultsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        char start[4096];
        // The working directory belongs to the whole process, so it is remembered here for
        // TearDown to restore.
        ASSERT_NE(getcwd(start, sizeof start), nullptr);
        start_ = start;
        std::string pattern = (fs::temp_directory_path() / "kprog_dw_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        chmod(dir_.c_str(), 0755);
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        ini_ = dir_ + "/ZHL.INI";
        desk.fakes.settings.SetPath(ini_);
    }
    void TearDown() override {
        // The process leaves the directory before it is deleted. Otherwise getcwd in the next
        // SetUp would fail, as the working directory would no longer exist.
        [[maybe_unused]] const int ignored = chdir(start_.c_str());
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    void Settings(const std::string& text) { std::ofstream(ini_, std::ios::binary) << text; }
    std::string SettingsText() const {
        std::ifstream in(ini_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    DEFAULTS_WINDOW* Open() {
        window = new DEFAULTS_WINDOW;
        desk.Show(window);
        return window;
    }
    bool Shown() const { return KitWindowManagerShows(*desk.windowManager, window); }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    DEFAULTS_WINDOW* window = nullptr;
    std::string start_;
    std::string dir_;
    std::string ini_;
};

// Gives exactly width bytes, cutting or filling with spaces, so that a row can be compared
// whatever the length of the temporary path. A path of 20 characters at width 36 gets 16 spaces;
// one of 40 loses its last 4.
std::string Padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text.substr(0, width)
                                : text + std::string(width - text.size(), ' ');
}

TEST_F(DefaultsWindow, ShowsTheFourSettings) {
    // LPTPORT is left out on purpose of the three keys given, and the row for the parallel port
    // then shows LPT1.
    Settings("COMPORT = \"COM2\"\r\nFILEPATH = \"" + dir_ + "\"\r\nFILEEXT = \".kpr\"\r\n");
    Open();
    const std::string side(10, ' ');
    const std::vector<std::string> expected = {
        side + "╔[≡]═════════════════════ Defaults ═════════════════════[↑]╗" + side,
        side + "║ Print                                                    ║" + side,
        side + "║                                                          ║" + side,
        side + "║       Data File Path:" + Padded(dir_, 36) + "║" + side,
        side + "║  Data File Extension:.kpr                                ║" + side,
        side + "║          Serial Port:   COM2                             ║" + side,
        side + "║        Parallel Port:   LPT1                             ║" + side,
        side + "║                                               OK         ║" + side,
        side + "║                                              Exit        ║" + side,
        side + "╚══════════════════════════════════════════════════════════╝" + side,
    };
    std::vector<std::string> rows;
    for (int line = 2; line <= 11; ++line) rows.push_back(desk.Row(line));
    EXPECT_EQ(rows, expected) << desk.Rows();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

// Interrupt 4 belongs to COM1 and 3 to COM2, and the warning comes when that port is also the
// default one. With no COMPORT key the default is COM1, as the first case shows. In the last case
// both sides come to 0, which must not count as a match.
TEST_F(DefaultsWindow, WarnsWhenTheMouseHoldsTheDefaultPort) {
    const struct {
        int irq;
        const char* settings;
        std::vector<std::string> messages;
    } cases[] = {
        {4,
         "",
         {"WARNING! The default Radio port COM1 is already in use by another device, possibly a "
          "mouse."}},
        {3,
         "COMPORT = \"COM2\"\r\n",
         {"WARNING! The default Radio port COM2 is already in use by another device, possibly a "
          "mouse."}},
        {3, "COMPORT = \"COM1\"\r\n", {}},
        {MOUSE_DRIVER_ERROR, "COMPORT = \"COM1\"\r\n", {}},
        {MOUSE_DRIVER_ERROR, "COMPORT = \"OFF\"\r\n", {}},  // number 0, and no mouse: 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        messages.Clear();
        // This must be set before the window is made, because the constructor does the check.
        desk.fakes.bios.mouseIrq = c.irq;
        Settings(c.settings);
        // The window is not put on the desk, so the messages come from making it and from no later
        // event.
        DEFAULTS_WINDOW made;
        EXPECT_EQ(messages.Texts(), c.messages);
    }
}

TEST_F(DefaultsWindow, TheButtonsToggleThePortsAndAPortTheMouseHoldsIsWarnedAbout) {
    desk.fakes.bios.mouseIrq = 3;  // COM2
    Open();
    const std::string side(10, ' ');
    // There is no file, so the port starts at COM1 and the first press moves it to COM2. The port
    // is shown although the mouse holds it: the user is warned, not stopped.
    desk.Key(KitAltKeyCode('c'), KIT_ALT);
    EXPECT_EQ(desk.Row(7),
              side + "║          Serial Port:   COM2                             ║" + side);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"WARNING! COM2 is already in use by another device, "
                                       "possibly a mouse. Please choose again."});
    desk.Key(KitAltKeyCode('c'), KIT_ALT);
    desk.Key(KitAltKeyCode('l'), KIT_ALT);
    EXPECT_EQ(desk.Row(7),
              side + "║          Serial Port:   COM1                             ║" + side);
    EXPECT_EQ(desk.Row(8),
              side + "║        Parallel Port:   LPT2                             ║" + side);
    // Going back to COM1 adds no message, since the mouse is on the other port.
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_FALSE(fs::exists(ini_)) << "nothing written before OK";
}

TEST_F(DefaultsWindow, OkWritesEachKeyAndCloses) {
    // The directory has to exist for OK to accept the path, and its capital letter shows that the
    // path is written in the case it was given.
    fs::create_directory(dir_ + "/Data");
    Settings("COMPORT = \"COM1\"\r\n; kept\r\n");
    Open();
    desk.Key(KitAltKeyCode('c'), KIT_ALT);
    desk.Key(KitAltKeyCode('l'), KIT_ALT);
    window->pathField->SetText((dir_ + "/Data").c_str());
    window->extensionField->SetText(".kpr");
    desk.Key(KitAltKeyCode('o'), KIT_ALT);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_FALSE(Shown());
    // COMPORT changes on the line where it stood, the foreign line stays, and the three keys that
    // were absent follow at the end.
    EXPECT_EQ(SettingsText(),
              "COMPORT = \"COM2\"\r\n; kept\r\nLPTPORT = \"LPT2\"\r\nFILEPATH = \"" + dir_ +
                  "/Data\"\r\nFILEEXT = \".kpr\"\r\n");
}

TEST_F(DefaultsWindow, ExitWritesNothing) {
    Settings("; mine\r\n");
    Open();
    desk.Key(KitAltKeyCode('c'), KIT_ALT);
    // The new extension is a valid one, so nothing but Exit itself keeps it and the new port out
    // of the file.
    window->extensionField->SetText(".kpr");
    desk.Key(KitAltKeyCode('x'), KIT_ALT);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(SettingsText(), "; mine\r\n");
}

// Root may write anywhere, so the check runs with nobody's rights.
TEST_F(DefaultsWindow, ASettingThatCannotBeWrittenIsReportedAndZhlIniKeepsWhatItHad) {
    // Two directories make two kinds of failure. This one is handed to the unprivileged user, who
    // may create files in it but finds ZHL.INI read-only; in dir_ there is no ZHL.INI and that
    // user may not create one.
    const std::string mine = dir_ + "/mine";
    fs::create_directory(mine);
    ASSERT_TRUE(UNPRIVILEGED_SCOPE::HandOver(mine));
    UNPRIVILEGED_SCOPE nobody;
    if (!nobody.Active()) GTEST_SKIP() << "cannot give up root's rights here";
    // Written after the rights are given up, so the file belongs to the unprivileged user and the
    // chmod below is permitted.
    std::ofstream(mine + "/ZHL.INI") << "COMPORT = \"COM1\"\r\n";
    ASSERT_EQ(chmod((mine + "/ZHL.INI").c_str(), 0444), 0);
    const struct {
        const char* what;
        std::string ini;
    } cases[] = {
        {"read-only ZHL.INI", mine + "/ZHL.INI"},
        {"read-only directory", dir_ + "/ZHL.INI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        desk.fakes.settings.SetPath(c.ini);
        Open();
        desk.Key(KitAltKeyCode('c'), KIT_ALT);
        // An existing directory gets OK past the path check, so that the write is what fails.
        window->pathField->SetText(dir_.c_str());
        desk.Key(KitAltKeyCode('o'), KIT_ALT);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"ERROR! The settings could not be "
                                                             "written to " +
                                                             c.ini + "."});
        EXPECT_TRUE(Shown()) << "the user's choice is still there";
        // The window is still open after the failed OK. It leaves the manager before it is
        // deleted, so the manager is not left with a dead pointer when the next case opens
        // another.
        KitWindowManagerRemove(*desk.windowManager, window);
        delete window;
    }
    // Read directly, because SettingsText reads the file in dir_, not this one.
    std::ifstream in(mine + "/ZHL.INI", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "COMPORT = \"COM1\"\r\n");
    EXPECT_FALSE(fs::exists(dir_ + "/ZHL.INI"));
    // The one entry is ZHL.INI itself: the failed write left no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(mine), fs::directory_iterator()), 1);
}

// FILEPATH keeps 79 characters: a longer path would be cut and then browsed to.
TEST_F(DefaultsWindow, APathLongerThanTheKeyHoldsIsRefusedNotCut) {
    // The length is dir_.size() + 1 + DEFAULTS_PATH_SIZE - dir_.size(), which is
    // DEFAULTS_PATH_SIZE + 1 for any dir_. The subtraction is unsigned, so dir_ must not be longer
    // than DEFAULTS_PATH_SIZE.
    const std::string path = dir_ + "/" + std::string(DEFAULTS_PATH_SIZE - dir_.size(), 'd');
    // The directory really exists, so the refusal must come from the length and not from the check
    // for a missing one.
    fs::create_directory(path);
    Settings("; mine\r\n");
    Open();
    window->pathField->SetText(path.c_str());
    desk.Key(KitAltKeyCode('o'), KIT_ALT);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{FILE_INVALID_NAME});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(SettingsText(), "; mine\r\n");
}

TEST_F(DefaultsWindow, TheExtensionMustBeDotSomethingAndLeavingMakesABadOneStarDotStar) {
    // The text "dat" appears with both keys: after Enter it stays to be corrected, after Tab it
    // becomes *.*. An empty text is refused too, while "*.x" shows that a star may stand before
    // the dot.
    const struct {
        const char* text;
        std::uint16_t key;
        bool refused;
        const char* after;
    } cases[] = {
        {".dat", RAW_ENTER, false, ".dat"}, {"*.x", RAW_TAB, false, "*.x"},
        {"dat", RAW_ENTER, true, "dat"},    {"dat", RAW_TAB, true, "*.*"},
        {"", RAW_TAB, true, "*.*"},
    };
    // A valid path keeps the other field quiet, so the messages compared below come from the
    // extension alone.
    Settings("FILEPATH = \"" + dir_ + "\"\r\n");
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.key == RAW_TAB ? " Tab" : " Enter"));
        messages.Clear();
        KitFocus(window->extensionField);
        window->extensionField->SetText(c.text);
        desk.Key(c.key);
        const std::vector<std::string> expected =
            c.refused ? std::vector<std::string>{"ERROR! The Filename Extension must have the "
                                                 "form '.ABC'. "}
                      : std::vector<std::string>{};
        EXPECT_EQ(messages.Texts(), expected);
        EXPECT_STREQ(window->extensionField->Text(), c.after);
    }
}

TEST_F(DefaultsWindow, AMissingDirectoryIsRefusedAndLeavingPutsTheWorkingDirectoryThere) {
    // Capitals and a dot in the name show that the working directory is put in the field exactly
    // as it is spelled.
    const std::string working = dir_ + "/Mixed.Case";
    fs::create_directory(working);
    ASSERT_EQ(chdir(working.c_str()), 0);
    Open();
    window->pathField->SetText((dir_ + "/gone").c_str());
    // Enter checks the path but stays in the field, so the text is kept for the user to correct.
    // The Tab below leaves the field, and there the working directory takes its place.
    desk.Key(RAW_ENTER);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"ERROR! The default directory does not exist."});
    EXPECT_EQ(window->pathField->Text(), dir_ + "/gone");
    messages.Clear();
    desk.Key(RAW_TAB);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"ERROR! The default directory does not exist, The Current "
                                       "Working Directory will be assigned as default."});
    EXPECT_EQ(window->pathField->Text(), working);
    messages.Clear();
    // A drive root in DOS form, the root directory and an empty field are all accepted without a
    // message.
    for (const char* existing : {"c:\\", "/", ""}) {
        KitFocus(window->pathField);
        window->pathField->SetText(existing);
        desk.Key(RAW_ENTER);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{}) << existing;
    }
}

// The check's message box takes the focus from the field, which calls the check again: one box
// must come up, not one inside the other without end.
TEST_F(DefaultsWindow, ARefusedFieldShowsOneBoxWithTheRealMessageSystem) {
    Settings("FILEPATH = \"" + dir_ + "\"\r\n");
    Open();
    MESSAGE_SYSTEM boxes;
    // The recorder is put back before the checks below, because boxes is a local object and the
    // global pointer must not outlive it.
    KIT_ERROR_SYSTEM* recorder = kitErrorSystem;
    kitErrorSystem = &boxes;
    KitFocus(window->extensionField);
    window->extensionField->SetText("dat");
    const int beeps = desk.fakes.speaker.beeps;
    // Both keys are queued before the pump runs. The box opens while Tab is still being handled,
    // so the Enter that closes it must already be waiting.
    desk.screen->PushKey(RAW_TAB);
    desk.screen->PushKey(RAW_ENTER);  // the box's OK
    desk.Pump();
    kitErrorSystem = recorder;
    // A box beeps once as it comes up, so the count of beeps is the count of boxes.
    EXPECT_EQ(desk.fakes.speaker.beeps, beeps + 1);
    EXPECT_STREQ(window->extensionField->Text(), "*.*");
    // With the box closed the window is in front again, so no second box is left over it.
    EXPECT_EQ(desk.windowManager->Front(), window);
}

}  // namespace
