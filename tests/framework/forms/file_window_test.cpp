/*
 * Drives the file window through a simulated desk with key strokes and checks what reaches the
 * screen, the disk, the message box and the owning window. Each fixture test gets a temporary home
 * directory with a data directory below it; the settings file names the data directory, so opening
 * the window moves the process there and relative names resolve against it. A finished load or
 * save shows as a CMD_SET_FILE_NAME event that OWNER records, a refusal as a recorded message
 * without that event. Working directory and tool profile are process-wide, so tear-down has to put
 * both back.
 */
#include "framework/forms/file_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/files/critical_error.h"
#include "framework/forms/message_system.h"
#include "framework/forms/status_line.h"
#include "framework/framework_globals.h"
#include "framework/items/map_entry.h"
#include "framework/items/map_list.h"
#include "framework/tool_profile.h"
#include "platform/dos/dos_drive.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/kit_test_desk.h"
#include "tests/fakes/unprivileged.h"
#include "tests/framework/items/map_test_support.h"

namespace {

namespace fs = std::filesystem;

// Compares the first 5 characters of the product and the first 4 of the version and ignores both
// lengths, so longer texts with the same beginnings match too. Returns 1 for a match and 0
// otherwise.
int AcceptK6580(const char* product, int, const char* version, int) {
    return std::strncmp(product, "K6580", 5) == 0 && std::strncmp(version, "0104", 4) == 0 ? 1 : 0;
}

// Reads in binary mode so that CR, LF and zero bytes compare exactly. A file that cannot be opened
// gives an empty string, so comparing with expected content also fails when the file is absent.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Fixture(const char* name) {
    return std::string(KPROG_FIXTURES) + "/data_file/" + name;
}

// The main window as far as the file window sees it: a status line, and the file name it takes
// with CMD_SET_FILE_NAME (at most 79 characters, shown on the status line).
class OWNER : public KIT_WINDOW {
  public:
    // The status line starts with the initial name, which is why "Untitled" can be seen beside the
    // file window in the screen test.
    OWNER() : KIT_WINDOW(5, 1, 70, 16) {
        statusLine = new STATUS_LINE;
        *this + statusLine;
        statusLine->SetText(fileName);
    }
    int Event(const KIT_EVENT& event) override {
        // Other events go to the base class. Returning the event type for the name event reports
        // it as handled.
        if (event.type != CMD_SET_FILE_NAME) return KIT_WINDOW::Event(event);
        // At most sizeof fileName - 1 characters are copied. The last byte is never written and
        // stays zero from the initializer, so the text is terminated even when a name fills the
        // array.
        std::strncpy(fileName, static_cast<const char*>(event.data), sizeof fileName - 1);
        names.push_back(fileName);
        statusLine->SetText(fileName);
        return event.type;
    }
    STATUS_LINE* statusLine;
    char fileName[FILE_NAME_SIZE] = "Untitled";
    // Every name received, in order. An empty vector is the proof in the failure tests that the
    // configuration was not renamed.
    std::vector<std::string> names;
};

class FileWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // The profile is a member of the fixture while the setting is global, so the previous
        // pointer is kept and put back before profile_ is destroyed.
        previous_ = SetToolProfile(&profile_);
        char start[4096];
        ASSERT_NE(getcwd(start, sizeof start), nullptr);
        start_ = start;
        std::string pattern = (fs::temp_directory_path() / "kprog_fw_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so pattern holds the real directory name
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home_ = pattern;
        // mkdtemp creates the directory for its owner alone (0700). The tests that give up root's
        // rights must still be able to pass through it, hence 0755.
        chmod(home_.c_str(), 0755);
        data_ = home_ + "/data";
        fs::create_directory(data_);
        ASSERT_EQ(chdir(home_.c_str()), 0);
        desk.fakes.settings.SetPath(home_ + "/ZHL.INI");
        // FILEPATH is what takes the window to data_. Home and data directory differ on purpose,
        // so a test can tell "stayed in the data directory" from "returned home".
        std::ofstream(home_ + "/ZHL.INI") << "FILEPATH = \"" << data_ << "\"\r\n";
        // Drive and disk faults reach the user through this handler; the tests on write
        // protection, a missing disk and a removed directory expect its messages.
        DosSetCriticalErrorHandler(CriticalErrorHandler);
        field_ = MakeInteger();
        // The single map entry ties field_ to byte 1 of item 5. A load is therefore visible as a
        // changed number, and a save as one data record after the header.
        mapList_.AddEntry(
            new MAP_INTEGER(5, 3, 8, 8, field_.get(), 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
        owner = new OWNER;
        desk.Show(owner);
    }
    void TearDown() override {
        SetToolProfile(previous_);
        // The process must leave home_ before the tree is deleted. The result is taken but
        // ignored, since a failure here cannot be handled any better.
        [[maybe_unused]] const int ignored = chdir(start_.c_str());
        std::error_code error;
        // The overload with an error code does not throw on file system errors, so a leftover that
        // cannot be removed does not fail the test.
        fs::remove_all(home_, error);
    }

    // home_ is the directory the window returns to when it closes or loses its directory, not the
    // one it lists; that one comes from the settings file.
    FILE_WINDOW* Open(int operation) {
        window = new FILE_WINDOW(owner, DosGetDrive(), home_, &mapList_, operation);
        desk.Show(window);
        return window;
    }
    // Asks the window manager by pointer instead of asking the window, which may already be
    // closed.
    bool Shown() const { return KitWindowManagerShows(*desk.windowManager, window); }
    void Put(const std::string& name, const std::string& content) {
        std::ofstream(data_ + "/" + name, std::ios::binary) << content;
    }
    std::string Cwd() const {
        char here[4096];
        // getcwd fails when the current directory has been deleted; the empty string then matches
        // none of the expected paths.
        return getcwd(here, sizeof here) != nullptr ? here : "";
    }
    // The rows of the window, 4 to 17.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int line = 4; line <= 17; ++line) rows.push_back(desk.Row(line));
        return rows;
    }

    FRAMEWORK_STATE state;
    KIT_TEST_DESK desk;
    MESSAGE_RECORDER messages;
    TOOL_PROFILE profile_{4096, "K6580", "0104", AcceptK6580, nullptr};
    const TOOL_PROFILE* previous_ = nullptr;
    // Declared before mapList_ and so destroyed after it: the map entry holds a bare pointer to
    // this field.
    std::unique_ptr<FI_INTEGER> field_;
    MAPLIST mapList_;
    OWNER* owner = nullptr;
    FILE_WINDOW* window = nullptr;
    std::string start_;
    std::string home_;
    std::string data_;
};

// The window's rows: directory text, drives, directories and files.
std::string Padded(const std::string& text, std::size_t width) {
    // Cuts or fills to exactly the given width, because the length of the temporary path varies
    // between machines. With /tmp as the temporary directory, data_ has 25 characters and gets 10
    // blanks to fill the 35 columns of the directory text.
    return text.size() >= width ? text.substr(0, width)
                                : text + std::string(width - text.size(), ' ');
}

// The fifo and the directory both end in .dat, so a match on the name alone would list them as
// files; the directory must appear in its own list instead. The expected order alpha, Beta, radio
// also shows that sorting ignores case, since a plain byte order would put Beta first.
TEST_F(FileWindow, ListsDrivesDirectoriesAndOnlyTheRegularFilesThatMatchWhateverTheirCase) {
    Put("radio.dat", "x");
    Put("Beta.DAT", "x");
    Put("alpha.dat", "x");
    Put("notes.txt", "x");
    ASSERT_EQ(mkfifo((data_ + "/pipe.dat").c_str(), 0600), 0);
    fs::create_directory(data_ + "/Sub");
    fs::create_directory(data_ + "/Archive.dat");
    Open(CMD_LOAD);
    const std::string side = "               ";
    const std::vector<std::string> expected = {
        side + "╔[≡]══════════════════ File Window ═══════════════════[↑]╗       ",
        side + "║                                                        ║       ",
        side + "║  File Name:        *.dat                               ║       ",
        side + "║  Directory:         " + Padded(data_, 35) + "║       ",
        side + "║  Drives:    Directories:          Files:               ║       ",
        side + "║  c:     ↑   ..                ↑   alpha.dat         ↑  ║       ",
        side + "║         ■   Archive.dat       ■   Beta.DAT          ■  ║       ",
        side + "║         ░   Sub               ░   radio.dat         ░  ║       ",
        side + "║         ↓                     ↓                     ↓  ║       ",
        side + "║                                                        ║       ",
        side + "║                   OK             Exit                  ║       ",
        side + "║                                                        ║       ",
        "     Untitled  ║                                                        ║       ",
        side + "╚════════════════════════════════════════════════════════╝       ",
    };
    // The 13th expected row is screen row 16, where the owner's status line stays visible to the
    // left of the file window.
    EXPECT_EQ(Rows(), expected) << desk.Rows();
    EXPECT_EQ(Cwd(), data_);
}

TEST_F(FileWindow, LoadsAGoodFileAndGivesTheOwnerItsFullName) {
    fs::copy_file(Fixture("good.dat"), data_ + "/Radio.dat");
    // A value that differs from the one in the file, so that the 2 found later can only have come
    // from the load.
    field_->SetStoredValue(77, 0);
    Open(CMD_LOAD);
    // Counted after the window is open, so that just the beep of the load itself is measured.
    const int beeps = desk.fakes.speaker.beeps;
    // Typed without an extension: the window adds ".dat" and then finds Radio.dat, and the name
    // field shows the completed name afterwards.
    desk.Type("Radio");
    desk.Key(RAW_ENTER);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(field_->GetScaledValue(0), 2) << "item 5, byte 1";
    EXPECT_EQ(dataFlags & DATA_FLAG_CHANGED, DATA_FLAG_CHANGED);
    EXPECT_EQ(owner->names, std::vector<std::string>{data_ + "/Radio.dat"});
    EXPECT_STREQ(owner->statusLine->Text(), owner->fileName);
    EXPECT_EQ(desk.fakes.speaker.beeps, beeps + 1);
    EXPECT_STREQ(window->nameField->Text(), "Radio.dat");
    EXPECT_TRUE(Shown());
}

// Two kinds of failure leave different text in the name field. A file that was found but rejected
// keeps its name there, while a name with no regular file behind it is replaced by the pattern
// *.dat.
TEST_F(FileWindow, ALoadThatFailsSaysWhyAndChangesNothing) {
    fs::copy_file(Fixture("bad_checksum.dat"), data_ + "/bad.dat");
    fs::copy_file(Fixture("other_product.dat"), data_ + "/other.dat");
    // Opening a fifo for reading waits for a writer, so a window that opened it before checking
    // its type would hang here.
    ASSERT_EQ(mkfifo((data_ + "/pipe.dat").c_str(), 0600), 0);
    fs::create_directory(data_ + "/Archive.dat");
    const struct {
        const char* name;
        std::string message;
        const char* fieldAfter;
    } cases[] = {
        {"bad.dat", "ERROR! Invalid or corrupted Data File: bad.dat.", "bad.dat"},
        {"other.dat", "ERROR! File does Not match this product, File:other.dat.", "other.dat"},
        {"missing.dat", "ERROR! The File was not found, Please pick again", "*.dat"},
        {"pipe.dat", "ERROR! The File was not found, Please pick again", "*.dat"},
        {"Archive.dat", "ERROR! The File was not found, Please pick again", "*.dat"},
    };
    field_->SetStoredValue(77, 0);
    Open(CMD_LOAD);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        window->nameField->SetText(c.name);
        desk.Key(RAW_ENTER);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_STREQ(window->nameField->Text(), c.fieldAfter);
    }
    // The value set before the five attempts is still there, so not even the file with the bad
    // checksum was stored in part.
    EXPECT_EQ(field_->GetScaledValue(0), 77);
    EXPECT_EQ(dataFlags & DATA_FLAG_CHANGED, 0);
    EXPECT_EQ(owner->names, std::vector<std::string>{});
    EXPECT_TRUE(Shown());
}

// A file that is there but will not open is told apart from another product's file.
TEST_F(FileWindow, AFileThatCannotBeOpenedIsNotTakenForAnotherProducts) {
    fs::copy_file(Fixture("good.dat"), data_ + "/locked.dat");
    // With no permission bits the file is still listed and found, but opening it fails for an
    // ordinary user. Root would be let through, hence the switch of user below.
    ASSERT_EQ(chmod((data_ + "/locked.dat").c_str(), 0), 0);
    Open(CMD_LOAD);
    // Taken after the window is open and given up when the test body ends, which is before
    // TearDown has to delete the tree.
    UNPRIVILEGED_SCOPE nobody;
    if (!nobody.Active()) GTEST_SKIP() << "cannot give up root's rights here";
    window->nameField->SetText("locked.dat");
    desk.Key(RAW_ENTER);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"ERROR! Invalid or corrupted Data File: locked.dat."});
    EXPECT_EQ(owner->names, std::vector<std::string>{});
}

// The text contains zero bytes of its own, so its length must come from sizeof; the 1 taken off in
// SavedFile is the terminator the compiler adds.
const char HEADER[] = "f0000054B36353830DD\r\n\0f0000043031303437\r\n\0";

// The header, then item 5 with the field's 9 in byte 1.
std::string SavedFile() {
    // The explicit length 18 is 15 characters of record plus CR, LF and a zero byte. Without it
    // the string would end before that zero and the comparison with the saved file would fail.
    return std::string(HEADER, sizeof HEADER - 1) + std::string("f050003000900EF\r\n\0", 18);
}

TEST_F(FileWindow, SaveAsWritesANewFileAndOnlyThenRenamesTheConfiguration) {
    field_->SetStoredValue(9, 0);
    fs::create_directory(data_ + "/Sub");
    Open(CMD_SAVE_AS);
    const int beeps = desk.fakes.speaker.beeps;
    // The name carries a directory and no extension. The directory is kept and resolved against
    // the working directory, and ".dat" is added to the name.
    desk.Type("Sub/New");
    desk.Key(RAW_ENTER);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(FileBytes(data_ + "/Sub/New.dat"), SavedFile());
    EXPECT_EQ(owner->names, std::vector<std::string>{data_ + "/Sub/New.dat"});
    // OWNER writes the file name to its status line when it receives it, so finding this text
    // shows that the success message was set after the name was handed over.
    EXPECT_STREQ(owner->statusLine->Text(), "Radio data written to Sub/New.dat.");
    EXPECT_EQ(desk.fakes.speaker.beeps, beeps + 1);
    EXPECT_TRUE(Shown());
}

// Runs the same save twice, first answered with Cancel and then with OK. The window stays open
// with the name still in its field, so a second Enter is enough to repeat it.
TEST_F(FileWindow, SavingOverAnExistingFileAsksFirst) {
    Put("radio.dat", "old");
    field_->SetStoredValue(9, 0);
    Open(CMD_SAVE);
    // Answers are used up in order; 0 stands for Cancel.
    messages.answers = {0};
    window->nameField->SetText("radio.dat");
    desk.Key(RAW_ENTER);
    ASSERT_EQ(messages.messages.size(), 1u);
    const RECORDED_MESSAGE& question = messages.messages[0];
    EXPECT_EQ(question.text, "WARNING! File: radio.dat   already exists. Overwrite it?");
    EXPECT_EQ(question.flags & MESSAGE_OK_CANCEL, MESSAGE_OK_CANCEL);
    EXPECT_EQ(question.okText, " &OK ");
    EXPECT_EQ(question.cancelText, "&Cancel");
    EXPECT_EQ(FileBytes(data_ + "/radio.dat"), "old") << "Cancel";
    EXPECT_EQ(owner->names, std::vector<std::string>{});

    messages.answers = {MESSAGE_OK};
    desk.Key(RAW_ENTER);
    // The recorder was not cleared in between, so 2 means the second attempt asked exactly once
    // again.
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(FileBytes(data_ + "/radio.dat"), SavedFile()) << "OK";
    EXPECT_EQ(owner->names, std::vector<std::string>{data_ + "/radio.dat"});
}

// Root may write anywhere, so the check runs with nobody's rights.
TEST_F(FileWindow, ASaveThatIsRefusedKeepsTheOldFileAndTheOldName) {
    fs::create_directory(data_ + "/mine");
    // The subdirectory is handed to the unprivileged user while data_ itself is not. One case thus
    // fails on the directory and the other on the file alone.
    ASSERT_TRUE(UNPRIVILEGED_SCOPE::HandOver(data_ + "/mine"));
    Open(CMD_SAVE_AS);
    owner->statusLine->SetText("before");
    UNPRIVILEGED_SCOPE nobody;
    if (!nobody.Active()) GTEST_SKIP() << "cannot give up root's rights here";
    // Written after the change of user, so the file belongs to the one who then saves over it; the
    // 0444 mode is the sole obstacle. Since its directory is writable, replacing the file by a
    // rename would succeed and wrongly lose the old content.
    std::ofstream(data_ + "/mine/kept.dat") << "old";
    ASSERT_EQ(chmod((data_ + "/mine/kept.dat").c_str(), 0444), 0);
    const struct {
        const char* what;
        const char* name;
        int answer;  // to the overwrite question
        std::string message;
    } cases[] = {
        {"read-only directory", "new.dat", MESSAGE_OK,
         "WARNING! The Program  couldn't open new.dat. It may be a read-only file."},
        {"read-only file", "mine/kept.dat", MESSAGE_OK,
         "WARNING! The Program  couldn't open mine/kept.dat. It may be a read-only file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        messages.answers = {c.answer};
        window->nameField->SetText(c.name);
        desk.Key(RAW_ENTER);
        // Last needs at least one message, so an empty list must end the test first.
        ASSERT_FALSE(messages.messages.empty());
        // Just the last message is compared because kept.dat exists and its overwrite question
        // comes before the warning, while new.dat has no such question.
        EXPECT_EQ(messages.Last(), c.message);
        // The text "before" set above must be gone: a refused save clears the status line and
        // leaves no success message.
        EXPECT_STREQ(owner->statusLine->Text(), "");
    }
    EXPECT_EQ(FileBytes(data_ + "/mine/kept.dat"), "old");
    EXPECT_FALSE(fs::exists(data_ + "/new.dat"));
    // Exactly one entry, kept.dat itself, so the refused save left no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(data_ + "/mine"), fs::directory_iterator()), 1);
    EXPECT_EQ(owner->names, std::vector<std::string>{});
    EXPECT_STREQ(owner->fileName, "Untitled");
    EXPECT_TRUE(Shown());
}

TEST_F(FileWindow, AWriteProtectedMediumOffersARetryAndCancelLeavesAllAsItWas) {
    fs::create_directory(data_ + "/floppy");
    // The medium is mounted on a directory inside the temporary tree. It is a local object, so it
    // is gone before TearDown removes that tree.
    READ_ONLY_MEDIUM medium(data_ + "/floppy");
    if (!medium.Mounted()) GTEST_SKIP() << "no read-only file system can be mounted here";
    Open(CMD_SAVE_AS);
    // OK repeats the attempt, which meets the same fault, and 0 then cancels. Two identical
    // messages therefore prove one retry.
    messages.answers = {MESSAGE_OK, 0};
    window->nameField->SetText("floppy/new.dat");
    desk.Key(RAW_ENTER);
    const std::string text =
        "ERROR! Disk is write protected, cancel this, remove disk and unprotect";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{text, text})) << "OK tried again";
    EXPECT_EQ(messages.messages[1].cancelText, "&Cancel");
    EXPECT_EQ(owner->names, std::vector<std::string>{});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Cwd(), data_);
}

TEST_F(FileWindow, ANameNoDataFileMayHoldIsRefused) {
    Open(CMD_SAVE_AS);
    // Covers blanks, colons, backslashes, brackets, quotes and list or operator signs. A slash is
    // not among them, because names such as Sub/New are accepted. Drive letters and backslashes
    // are refused here although FullFileName itself can convert them.
    for (const char* name : {"a b.dat", "x:y.dat", "dir\\x.dat", "(x).dat", "q'.dat", "a=b.dat",
                             "c:radio.dat", "a;b.dat", "a,b.dat", "a+b.dat", "\"q\".dat"}) {
        SCOPED_TRACE(name);
        messages.Clear();
        window->nameField->SetText(name);
        desk.Key(RAW_ENTER);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{FILE_INVALID_NAME});
    }
    // No refused name may leave anything behind, not even an empty file.
    EXPECT_TRUE(fs::is_empty(data_));
    EXPECT_EQ(owner->names, std::vector<std::string>{});
}

// The owner keeps 79 characters: a longer full name would be cut and then saved to.
TEST_F(FileWindow, AFullNameLongerThanTheOwnerKeepsIsRefusedNotCut) {
    // Leaves room for the directory, one slash and the 6 characters of "/x.dat". With a data_ of
    // 25 characters this gives 79 - 26 - 6 = 47, so the full name has 25 + 1 + 47 + 6 = 79
    // characters; one more d makes 80.
    const std::size_t room = FILE_NAME_SIZE - 1 - (data_.size() + 1) - std::strlen("/x.dat");
    const std::string fits(room, 'd');
    const std::string tooLong(room + 1, 'd');
    fs::create_directory(data_ + "/" + fits);
    fs::create_directory(data_ + "/" + tooLong);
    // Both typed names must fit into the name field, otherwise the field would cut the long one
    // and the test would not reach the check of the full name.
    ASSERT_LT(tooLong.size() + 6, static_cast<std::size_t>(FILE_FIELD_SIZE));
    Open(CMD_SAVE_AS);
    window->nameField->SetText((tooLong + "/x.dat").c_str());
    desk.Key(RAW_ENTER);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{FILE_INVALID_NAME});
    EXPECT_TRUE(fs::is_empty(data_ + "/" + tooLong));
    EXPECT_EQ(owner->names, std::vector<std::string>{});
    messages.Clear();
    window->nameField->SetText((fits + "/x.dat").c_str());
    desk.Key(RAW_ENTER);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
    ASSERT_EQ(owner->names.size(), 1u);
    EXPECT_EQ(owner->names[0].size(), static_cast<std::size_t>(FILE_NAME_SIZE - 1));
    EXPECT_TRUE(fs::exists(owner->names[0]));
}

// A name with a wildcard is not loaded: Enter refills the file list and keeps the pattern as
// typed. Matching ignores case in both directions, as *.Txt finds notes.txt and README.TXT, and
// radio.dat drops out.
TEST_F(FileWindow, APatternListsItsMatchesAndStaysInTheNameField) {
    Put("notes.txt", "x");
    Put("README.TXT", "x");
    Put("radio.dat", "x");
    Open(CMD_LOAD);
    desk.Type("*.Txt");
    desk.Key(RAW_ENTER);
    const std::string side = "               ";
    EXPECT_EQ(desk.Row(6),
              side + "║  File Name:        *.Txt                               ║       ");
    EXPECT_EQ(desk.Row(9),
              side + "║  c:     ↑   ..                ↑   notes.txt         ↑  ║       ");
    EXPECT_EQ(desk.Row(10),
              side + "║         ■                     ■   README.TXT        ■  ║       ");
    EXPECT_EQ(desk.Row(11),
              side + "║         ░                     ░                     ░  ║       ");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

// After a directory is entered, the focus stays on the refilled directory list with ".." current.
// This is why a single further Enter leads back.
TEST_F(FileWindow, ADirectoryChosenFromTheListIsEnteredAndDotDotLeadsBack) {
    fs::create_directory(data_ + "/Sub");
    Put("Sub/inner.dat", "x");
    Open(CMD_LOAD);
    desk.Key(RAW_TAB);  // the drive list
    desk.Key(RAW_TAB);  // the directory list
    desk.Key(RAW_DOWN);
    desk.Key(RAW_ENTER);
    const std::string side = "               ";
    EXPECT_EQ(Cwd(), data_ + "/Sub");
    EXPECT_EQ(desk.Row(7),
              side + "║  Directory:         " + Padded(data_ + "/Sub", 35) + "║       ");
    EXPECT_EQ(desk.Row(9),
              side + "║  c:     ↑   ..                ↑   inner.dat         ↑  ║       ");
    desk.Key(RAW_ENTER);  // the list filled again, on ".."
    EXPECT_EQ(Cwd(), data_);
    EXPECT_EQ(desk.Row(7), side + "║  Directory:         " + Padded(data_, 35) + "║       ");
    EXPECT_EQ(desk.Row(10),
              side + "║         ■   Sub               ■                     ■  ║       ");
}

// Root may enter and read any directory, so the check runs with nobody's rights.
TEST_F(FileWindow, ADirectoryTheUserMayNotReadListsOnlyDotDotAndOneHeMayNotEnterIsLeftAlone) {
    fs::create_directory(data_ + "/Closed");
    fs::create_directory(data_ + "/Unreadable");
    Put("Unreadable/hidden.dat", "x");
    // 0700 keeps other users from entering at all, while 0711 below lets them enter but not read
    // the entries. The two modes separate the failure to change directory from the failure to list
    // it.
    ASSERT_EQ(chmod((data_ + "/Closed").c_str(), 0700), 0);
    ASSERT_EQ(chmod((data_ + "/Unreadable").c_str(), 0711), 0);
    Open(CMD_LOAD);
    UNPRIVILEGED_SCOPE nobody;
    if (!nobody.Active()) GTEST_SKIP() << "cannot give up root's rights here";
    desk.Key(RAW_TAB);
    desk.Key(RAW_TAB);
    desk.Key(RAW_DOWN);  // Closed
    // Taken with Closed already selected, so that the failed Enter is the only thing between the
    // two pictures.
    const std::vector<std::string> before = Rows();
    desk.Key(RAW_ENTER);
    EXPECT_EQ(Cwd(), data_);
    EXPECT_EQ(Rows(), before);
    // One step down from Closed reaches Unreadable, which also relies on the refused directory
    // having left the list and its position untouched.
    desk.Key(RAW_DOWN);  // Unreadable
    desk.Key(RAW_ENTER);
    EXPECT_EQ(Cwd(), data_ + "/Unreadable");
    const std::string side = "               ";
    EXPECT_EQ(desk.Row(9),
              side + "║  c:     ↑   ..                ↑                     ↑  ║       ");
    EXPECT_EQ(desk.Row(10),
              side + "║         ■                     ■                     ■  ║       ");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

// A floppy is listed only if the equipment word counts it and the machine has it. Bit 0 says that
// there are floppies and bits 6 and 7 hold their number less one, so 0x0001 means one and 0x0041
// two; with a single drive present, 0x0041 still lists just a:.
TEST_F(FileWindow, OnlyTheFloppiesTheEquipmentWordCountsAreListed) {
    const struct {
        std::uint16_t equipment;
        int present;
        std::vector<std::string> drives;
    } cases[] = {
        {0x0000, 2, {"c:"}},
        {0x0001, 2, {"a:", "c:"}},
        {0x0041, 2, {"a:", "b:", "c:"}},
        {0x0041, 1, {"a:", "c:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equipment);
        // Both values must be set before Open, as the drive list is filled by the time Open
        // returns.
        desk.fakes.bios.equipment = c.equipment;
        desk.fakes.drives.floppies = c.present;
        Open(CMD_LOAD);
        std::vector<std::string> drives;
        for (auto* o = window->driveList->First(); o != nullptr; o = o->NextObject()) {
            drives.push_back(KitObjectText(*o));
        }
        EXPECT_EQ(drives, c.drives);
        // Finding out which drives exist must not leave another drive or directory current.
        EXPECT_EQ(DosGetDrive(), DOS_DRIVE_C);
        EXPECT_EQ(Cwd(), data_);
        // The window is taken out of the manager before it is deleted, so the manager keeps no
        // pointer to it when the next case opens its own.
        KitWindowManagerRemove(*desk.windowManager, window);
        delete window;
    }
}

TEST_F(FileWindow, ADriveWithoutADiskOffersARetryAndCancelStaysWhereTheWindowWas) {
    desk.fakes.bios.equipment = 0x0001;
    desk.fakes.drives.floppies = 1;
    // Index 1 is drive a:. The recorder is not cleared after Open, so the exact pair of messages
    // below also shows that merely listing the drive reported nothing.
    desk.fakes.drives.faults[1] = ENOMEDIUM;
    Put("radio.dat", "x");
    Open(CMD_LOAD);
    const std::vector<std::string> before = Rows();
    messages.answers = {MESSAGE_OK, 0};
    desk.Key(RAW_TAB);  // the drive list, on a:
    desk.Key(RAW_ENTER);
    const std::string text = "ERROR! Drive not ready, please insert a disk";
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{text, text})) << "OK tried again";
    EXPECT_EQ(messages.messages[0].flags & MESSAGE_OK_CANCEL, MESSAGE_OK_CANCEL);
    EXPECT_EQ(DosGetDrive(), DOS_DRIVE_C);
    EXPECT_EQ(Cwd(), data_);
    EXPECT_EQ(Rows(), before);
}

TEST_F(FileWindow, ADirectoryRemovedUnderTheWindowIsAHardwareErrorAndTheWindowGoesHome) {
    fs::create_directory(data_ + "/Sub");
    Put("radio.dat", "x");
    Open(CMD_LOAD);
    desk.Key(RAW_TAB);
    desk.Key(RAW_TAB);
    desk.Key(RAW_DOWN);
    desk.Key(RAW_ENTER);
    ASSERT_EQ(Cwd(), data_ + "/Sub");
    const std::vector<std::string> before = Rows();
    // The directory is empty and can be removed although it is the current one; after that the
    // process stands in a directory that no longer exists.
    fs::remove(data_ + "/Sub");
    messages.answers = {0};
    // Sends the entered pattern straight to the window, which makes it read the vanished directory
    // again without going through the name field.
    window->enteredName = "*.dat";
    desk.Send(window, CMD_NAME_ENTERED);
    desk.Pump();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"ERROR! General hardware error"});
    EXPECT_EQ(Cwd(), home_);
    // The process is back home, but the lists and the directory text still show the state from
    // before the error.
    EXPECT_EQ(Rows(), before);
}

TEST_F(FileWindow, ExitEmptiesTheListsClosesAndReturnsHome) {
    Open(CMD_LOAD);
    ASSERT_EQ(Cwd(), data_);
    desk.Key(KitAltKeyCode('x'), KIT_ALT);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Cwd(), home_);
    EXPECT_EQ(owner->names, std::vector<std::string>{});
}

// Relative names are completed from the process's working directory, which is why the window's
// changes of directory matter to saving. Dots are resolved in the text, so the directory sub need
// not exist; a drive letter is dropped and backslashes become slashes: c:\data\X.dat gives
// /data/X.dat.
TEST(FullFileNameTest, MakesTheNameAbsoluteAndKeepsItsCase) {
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    const std::string cwd = here;
    const struct {
        const char* name;
        std::string full;
    } cases[] = {
        {"Radio.DAT", cwd + "/Radio.DAT"},  {"sub/../Radio.dat", cwd + "/Radio.dat"},
        {"./a/b.dat", cwd + "/a/b.dat"},    {"/data/Fleet/x.dat", "/data/Fleet/x.dat"},
        {"c:\\data\\X.dat", "/data/X.dat"},
    };
    for (const auto& c : cases) EXPECT_EQ(FullFileName(c.name), c.full) << c.name;
}

}  // namespace
