/*
 * Drives a real MAIN_WINDOW on a test desk with posted commands and raw keys, then checks what a
 * user would notice: screen rows, the front window, the status line, the messages shown and the
 * files written. Each test calls Start first and then feeds events through the desk with Post,
 * Name or desk->Key. The test application's log tells which pages were made and which fields were
 * checked. Hooks, access levels and the spool catcher are put in place before Start, while the
 * data flags, the palette map and the pending message flag are globals that the tests and the
 * window share.
 */
#include "framework/main/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_string.h"
#include "framework/forms/colour_manager.h"
#include "framework/forms/colour_schemes.h"
#include "framework/forms/defaults_window.h"
#include "framework/forms/file_window.h"
#include "framework/forms/form_window.h"
#include "framework/forms/status_line.h"
#include "framework/forms/yes_no_box.h"
#include "framework/framework_globals.h"
#include "framework/link/radio_window.h"
#include "framework/report_message.h"
#include "framework/windows/access_item.h"
#include "platform/bios/printer.h"
#include "platform/kit/kit.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/fakes/framework/spool_catcher.h"
#include "tests/fakes/framework/test_application.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

namespace fs = std::filesystem;

// Start is not part of the constructor, so that a test can first set hooks, levels or event
// manager entries. Until Start has run, main is null, and Status and the checks on main must not
// be used.
class MainWindow : public ::testing::Test {
  protected:
    MainWindow() {
        app.Build();
        std::string pattern = (fs::temp_directory_path() / "main_window_test.XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, hence the writable buffer. If it
        // fails, folder stays empty, which the destructor checks before it deletes anything.
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
    }
    ~MainWindow() override {
        // The windows go first, while the folder, the field lists in app and the message recorder
        // they work with still exist.
        desk.reset();
        // With an error_code remove_all reports a failure instead of throwing, which a destructor
        // must not let happen.
        std::error_code error;
        if (!folder.empty()) fs::remove_all(folder, error);
    }

    // The main window as start-up shows it, on a desk with the exit box as exit function.
    void Start() {
        // The window gets plain pointers to the lists; app keeps ownership and therefore has to
        // outlive the window.
        main = new MAIN_WINDOW(app.mapList.get(), app.fieldList.get());
        desk->Show(main);
        // Drops whatever start-up reported, so that a test sees only the messages it causes
        // itself.
        messages.Clear();
    }

    // Queues one event and pumps the desk in the same call, so the effects can be checked right
    // after it. The event carries only the pointer in data, so what it points to must stay alive
    // while the event is handled.
    int Post(int type, void* data = nullptr) {
        KIT_EVENT event = KitEventOf(type);
        event.data = data;
        KitEventPut(*desk->eventManager, event);
        return desk->Pump();
    }

    void Name(const std::string& path) {
        // The path is copied into the member because the event needs a writable char pointer that
        // lasts beyond this call, and because the tests later compare the status line and the file
        // with name.
        name = path;
        Post(CMD_SET_FILE_NAME, name.data());
    }

    KIT_WINDOW* Front() const { return desk->windowManager->Front(); }
    // Null when anything but a yes/no box is in front, so the tests assert on it before they read
    // its codes.
    YES_NO_BOX* Question() const { return dynamic_cast<YES_NO_BOX*>(Front()); }
    std::string Title() const {
        // The main window is no FORM_WINDOW, so "(none)" is also the answer when no page has been
        // opened.
        auto* page = dynamic_cast<FORM_WINDOW*>(Front());
        if (page == nullptr) return "(none)";
        // The title is one of the form's support objects, not an ordinary field, so it is searched
        // for in that list.
        for (auto* o = page->SupportFirst(); o != nullptr; o = o->NextObject()) {
            if (auto* title = dynamic_cast<KIT_TITLE*>(o)) return title->Text();
        }
        return "(untitled)";
    }
    std::string Status() const { return main->statusLine->Text(); }
    std::string Value(int n) const { return app.fields[n].item->GetValue(0); }

    static std::string Bytes(const std::string& path) {
        // Binary mode keeps the CR, LF and zero bytes as they are in the file. A file that cannot
        // be opened gives an empty string, which then fails the comparison.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Members are destroyed in reverse order: state outlives all the others, and app and messages
    // outlive the desk.
    FRAMEWORK_STATE state;
    TEST_APPLICATION app;
    MESSAGE_RECORDER messages;
    std::unique_ptr<KIT_TEST_DESK> desk = std::make_unique<KIT_TEST_DESK>(ConfirmExit);
    // Set anew by each Start and never deleted by the fixture. After a desk.reset() it points to a
    // window that is gone until Start runs again.
    MAIN_WINDOW* main = nullptr;
    std::string folder;
    std::string name;
};

// The items of a default configuration of the test tool as its data file holds them.
const char DEFAULT_FILE[] =
    "f00000454455354BC\r\n\0"
    "f000004303030313B\r\n\0"
    "f0100096F6B000000000000001C\r\n\0"
    "f0200096F6B000000000000001B\r\n\0"
    "f0300096F6B000000000000001A\r\n";

TEST_F(MainWindow, ShowsItsTitleMenusBannerAndTheFileName) {
    Start();
    const char* rows[] = {
        "                                                                                ",
        "     ╔════════════════════════════ Test Tool ══════════════════════════[↑]╗     ",
        "     ║ File  Radio  Edit  Utility  Quit                                   ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║             Test tool                                              ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║                                                                    ║     ",
        "     ║Untitled                                                            ║     ",
        "     ╚════════════════════════════════════════════════════════════════════╝     ",
        "                                                                                ",
    };
    for (int line = 0; line < 18; ++line) EXPECT_EQ(desk->Row(line), rows[line]) << line;
    // The global editMenu has to be the Edit item of this very window.
    EXPECT_EQ(editMenu, main->editMenuItem);
    EXPECT_EQ(dataFlags, 0);
    EXPECT_EQ(main->displayed, 1);
}

TEST_F(MainWindow, TheEditMenuHoldsThePagesInOrder) {
    Start();
    desk->Key(KitAltKeyCode('e'), KIT_ALT);
    EXPECT_EQ(desk->Row(3),
              "     ║             ┌───────┐                                              ║     ");
    EXPECT_EQ(desk->Row(4),
              "     ║             │ Alpha │                                              ║     ");
    EXPECT_EQ(desk->Row(5),
              "     ║             │ Beta  │                                              ║     ");
    EXPECT_EQ(desk->Row(6),
              "     ║             │ Gamma │                                              ║     ");
    EXPECT_EQ(desk->Row(7),
              "     ║             └───────┘                                              ║     ");
    // n counts the entries as well as numbering them, so the check after the loop catches an empty
    // or short menu that the loop alone would let pass.
    int n = 0;
    for (auto* o = main->editMenuItem->Menu()->First(); o != nullptr; o = o->NextObject(), ++n) {
        auto* item = dynamic_cast<ACCESS_ITEM*>(o);
        ASSERT_NE(item, nullptr);
        // An entry's value is CMD_OPEN_PAGE plus the page's index, so the order of the menu and
        // the order of app.pages must agree: Gamma, at index 2, sends CMD_OPEN_PAGE + 2.
        EXPECT_EQ(item->value, CMD_OPEN_PAGE + n);
        EXPECT_EQ(item->requiredLevel, app.pages[n].requiredLevel);
    }
    EXPECT_EQ(n, 3);
}

TEST_F(MainWindow, APageEventOpensItsPageAndNoOther) {
    Start();
    // There are three pages, with indexes 0 to 2. CMD_OPEN_PAGE + 3 is the first code past them
    // and must leave the main window in front.
    const std::pair<int, const char*> cases[] = {
        {CMD_OPEN_PAGE, "Alpha"}, {CMD_OPEN_PAGE + 2, "Gamma"}, {CMD_OPEN_PAGE + 3, "(none)"}};
    for (const auto& [code, title] : cases) {
        SCOPED_TRACE(code);
        Post(code);
        EXPECT_EQ(Title(), title);
        // Goes back to the main window with the Edit menu closed, so that the next case starts
        // from the same state. Without the last Esc the menu would still be down.
        if (Front() != main) {
            desk->Key(RAW_ESC);
            desk->Key(KitAltKeyCode('n'), KIT_ALT);
            desk->Key(RAW_ESC);  // the Edit menu dropped down again
        }
        EXPECT_EQ(Front(), main);
    }
    // The code past the last page adds no entry: no page was even made for it.
    EXPECT_EQ(app.log, (std::vector<std::string>{"make 0", "make 2"}));
}

TEST_F(MainWindow, AfterAFullScreenPageTheEditMenuDropsDownAgainButNotAfterADialog) {
    Start();
    desk->Key(KitAltKeyCode('e'), KIT_ALT);
    // The menu opens on Alpha, so one step down reaches Beta.
    desk->Key(RAW_DOWN);
    desk->Key(RAW_ENTER);
    EXPECT_EQ(Title(), "Beta");
    desk->Key(RAW_ESC);
    desk->Key(KitAltKeyCode('n'), KIT_ALT);
    EXPECT_EQ(Front(), main);
    // Row 5 is where Beta stands in the open Edit menu, so finding it there shows that the menu is
    // down again.
    EXPECT_EQ(desk->Row(5),
              "     ║             │ Beta  │                                              ║     ");
    desk->Key(RAW_ESC);
    EXPECT_EQ(desk->windowManager->Overlay(), nullptr);

    // This form is a small framed dialog rather than a full-screen page, the case in which the
    // menu must stay closed.
    auto* dialog = new FORM_WINDOW(0, "Dialog", FORM_FRAME_NORMAL, 10, 5, 30, 6, true);
    main->ShowWindow(dialog);
    desk->Pump();
    EXPECT_EQ(main->reopenEditMenu, 0);
    desk->Key(RAW_ESC);
    EXPECT_EQ(Front(), main);
    EXPECT_EQ(desk->windowManager->Overlay(), nullptr);
}

TEST_F(MainWindow, TheMainWindowCannotBeClosed) {
    Start();
    desk->Key(RAW_ESC);
    // Esc and a posted close event are two separate ways to close a window, and neither may remove
    // this one.
    Post(EVT_CLOSE);
    EXPECT_EQ(Front(), main);
}

// ---- Save, Save As, Load and New ------------------------------------------------------------

TEST_F(MainWindow, SavingAnUntitledConfigurationGoesStraightToTheSaveAsQuestion) {
    Start();
    Post(CMD_SAVE);
    ASSERT_NE(Question(), nullptr);
    // The codes tell the two questions apart: with a file name set, the same command would offer
    // CMD_SAVE_VALIDATED and CMD_SAVE_NO_VALIDATION.
    EXPECT_EQ(Question()->yesCode, CMD_SAVE_AS_VALIDATED);
    EXPECT_EQ(Question()->noCode, CMD_SAVE_AS_NO_VALIDATION);
    EXPECT_EQ(desk->Row(8),
              "     │         ╔[≡]════════════ Validation ════════════════╗              │     ");
    EXPECT_EQ(desk->Row(10),
              "     │         ║           Run Final Validation?           ║              │     ");
}

TEST_F(MainWindow, EachQuestionPostsItsOwnAnswers) {
    Start();
    // A name is needed here, because for an untitled configuration CMD_SAVE asks the Save As
    // question instead.
    Name(folder + "/radio.dat");
    // Each row holds the command, then the code for Yes, then the code for No.
    const int cases[][3] = {
        {CMD_SAVE, CMD_SAVE_VALIDATED, CMD_SAVE_NO_VALIDATION},
        {CMD_SAVE_AS, CMD_SAVE_AS_VALIDATED, CMD_SAVE_AS_NO_VALIDATION},
        {CMD_PROGRAM_RADIO, CMD_PROGRAM_VALIDATED, CMD_PROGRAM_NO_VALIDATION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        Post(c[0]);
        ASSERT_NE(Question(), nullptr);
        EXPECT_EQ(Question()->yesCode, c[1]);
        EXPECT_EQ(Question()->noCode, c[2]);
        // Dismisses the box without an answer, so that nothing is saved or programmed before the
        // next case.
        Post(EVT_CLOSE);
    }
}

TEST_F(MainWindow, SavingANamedFileAsksEachTimeAndNoWritesAtOnce) {
    Start();
    Name(folder + "/radio.dat");
    EXPECT_EQ(Status(), name);
    // The second round shows that the answer No is not remembered: the question comes up again.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        // Without this the second round could pass on the file left by the first. In the first
        // round there is no file yet, and remove then simply returns false.
        fs::remove(name);
        Post(CMD_SAVE);
        ASSERT_NE(Question(), nullptr);
        desk->Key(KitAltKeyCode('n'), KIT_ALT);
        EXPECT_EQ(Front(), main);
        // The text holds zero bytes, so the length is given explicitly. sizeof also counts the
        // zero that ends the literal, and that one closes the last item just as the written \0
        // closes the others.
        EXPECT_EQ(Bytes(name), std::string(DEFAULT_FILE, sizeof DEFAULT_FILE));
        EXPECT_EQ(Status(), "Radio data written to " + name + ".");
    }
    // One beep for each successful save; success is told by the beep and the status line, not by a
    // message.
    EXPECT_EQ(desk->fakes.speaker.beeps, 2);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(MainWindow, TheFinalValidationChecksTheMarkedPagesInOrderBeforeTheSave) {
    Start();
    Name(folder + "/radio.dat");
    app.log.clear();
    // Posts the answer Yes directly, without going through the question box.
    Post(CMD_SAVE_VALIDATED);
    // Each field as if entered and left: checked on Enter and on leaving.
    EXPECT_EQ(app.log, (std::vector<std::string>{"make 0", "check alpha", "check alpha", "make 2",
                                                 "check gamma", "check gamma"}));
    EXPECT_EQ(Status(), "Radio data written to " + name + ".");
    EXPECT_TRUE(fs::exists(name));
    // The flag must be down again afterwards, or later field checks would still run as part of a
    // final validation.
    EXPECT_EQ(finalValidationActive, 0);
    EXPECT_EQ(Front(), main);
}

TEST_F(MainWindow, ARefusedFieldStopsTheValidationAndWhatWouldFollow) {
    Start();
    Name(folder + "/radio.dat");
    // An answer of -1 makes the field's check refuse. In the log this leaves a single "check
    // alpha", because the check on Enter already fails and the field is never left, and no "make
    // 2", because the next marked page is not reached.
    app.fields[0].answer = -1;
    app.fields[0].message = "ERROR! alpha refused";
    // Each of these commands would go on to something else after a clean validation: writing the
    // file, opening the file window or opening the radio window. The main window in front and the
    // absent file show that none of it happened.
    const int commands[] = {CMD_SAVE_VALIDATED, CMD_SAVE_AS_VALIDATED, CMD_PROGRAM_VALIDATED};
    for (int command : commands) {
        SCOPED_TRACE(command);
        app.log.clear();
        messages.Clear();
        Post(command);
        EXPECT_EQ(app.log, (std::vector<std::string>{"make 0", "check alpha"}));
        EXPECT_EQ(Status(), MAIN_VALIDATION_ERROR);
        // The field's own message comes first, then the note that names the page.
        EXPECT_EQ(
            messages.Texts(),
            (std::vector<std::string>{"ERROR! alpha refused",
                                      "NOTE! The Final Validation stopped on the page 'Alpha'."}));
        EXPECT_EQ(fieldMessagePending, 0);
        EXPECT_EQ(Front(), main);
        EXPECT_FALSE(fs::exists(name));
    }
}

// A page the user cannot open is validated as well; the note says why he cannot go there.
TEST_F(MainWindow, TheNoteOfARefusalOnAPageTheUserCannotOpenSaysSo) {
    Start();
    Name(folder + "/radio.dat");
    // Closes Gamma's Edit entry by the page title. The validation makes the page all the same, as
    // "make 2" in the log shows.
    EnablePage(nullptr, 0, "Gamma");
    app.fields[2].answer = -1;
    app.fields[2].message = "ERROR! gamma refused";
    app.log.clear();
    Post(CMD_SAVE_VALIDATED);
    // Alpha passes both its checks before Gamma refuses on its first.
    EXPECT_EQ(app.log, (std::vector<std::string>{"make 0", "check alpha", "check alpha", "make 2",
                                                 "check gamma"}));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"ERROR! gamma refused",
                                        "NOTE! The Final Validation stopped on the page 'Gamma'. "
                                        "Its Edit entry is not open at this access level or for "
                                        "this radio model."}));
    EXPECT_FALSE(fs::exists(name));
}

// The window a command opened: its kind and operation ("file 10011"), or its title.
std::string Opened(KIT_WINDOW* window) {
    // Loading and Save As use one window class, and so do reading and programming a radio, so the
    // operation number is needed to tell them apart.
    if (auto* file = dynamic_cast<FILE_WINDOW*>(window)) {
        return "file " + std::to_string(file->operation);
    }
    if (auto* radio = dynamic_cast<RADIO_WINDOW*>(window)) {
        return "radio " + std::to_string(radio->operation);
    }
    if (dynamic_cast<COLOUR_MANAGER*>(window) != nullptr) return "colours";
    if (dynamic_cast<DEFAULTS_WINDOW*>(window) != nullptr) return "defaults";
    // The main window ends up here, and so does a null pointer, since dynamic_cast passes null
    // through.
    return "(other)";
}

// A null status and an empty one differ: null expects the current file name, "" expects a blank
// status line.
struct OpenCase {
    int command;
    const char* opened;
    const char* status;  // on the status line once it is open; null: the file name
};

TEST_F(MainWindow, EachDialogCommandOpensItsWindowAndAValidatedOneSaysSoFirst) {
    const OpenCase cases[] = {
        {CMD_LOAD, "file 10009", nullptr},
        {CMD_SAVE_AS_NO_VALIDATION, "file 10011", nullptr},
        {CMD_SAVE_AS_VALIDATED, "file 10011", MAIN_VALIDATION_FINISHED},
        {CMD_READ_RADIO, "radio 10007", ""},
        {CMD_PROGRAM_NO_VALIDATION, "radio 10008", ""},
        {CMD_PROGRAM_VALIDATED, "radio 10008", ""},
        {CMD_COLOURS, "colours", nullptr},
        {CMD_DEFAULTS, "defaults", nullptr},
    };
    Start();
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.command);
        dataFlags = 0;
        // Puts the file name back on the status line, so that text left by the previous case
        // cannot pass or fail this one.
        main->ShowFileName();
        Post(c.command);
        EXPECT_EQ(Opened(Front()), c.opened);
        // The radio windows leave the line blank even after a validation; only Save As keeps the
        // text that the validation has finished.
        EXPECT_EQ(Status(), c.status != nullptr ? c.status : main->fileName);
        EXPECT_EQ(main->reopenEditMenu, 0);
        EXPECT_EQ(dataFlags & DATA_FLAG_PALETTES,
                  c.command == CMD_COLOURS ? DATA_FLAG_PALETTES : 0);
        // Cleared before the dialog closes, because the main window acts on the palette flag as
        // soon as it is current again.
        dataFlags = 0;
        Post(EVT_CLOSE);
        EXPECT_EQ(Front(), main);
    }
}

TEST_F(MainWindow, AFailedSaveNamesTheFileAsTextHoweverLongAndWhateverItHolds) {
    Start();
    // The folder does not exist, so the save must fail. %s and %n would be taken as conversions if
    // the path were ever used as a format string, and the hundred x's would overrun a short
    // message buffer.
    Name(folder + "/no such %s%n folder " + std::string(100, 'x') + "/radio.dat");
    Post(CMD_SAVE_NO_VALIDATION);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"The Program  failed to map & save the items in " + name +
                                        ". It may be a read-only file."}));
    // After a failure the status line still shows the name, not the text about written data.
    EXPECT_EQ(Status(), name);
}

TEST_F(MainWindow, TheFileNameIsKeptWholeAndSavedTo) {
    Start();
    std::string directory = folder;
    // Three nested folders with names of 60 letters add 3 * 61 = 183 characters and "/radio.dat"
    // adds 10. With a base such as /tmp/main_window_test.XXXXXX, 28 characters long, the path
    // comes to 221.
    for (int i = 0; i < 3; ++i) {
        directory += "/" + std::string(60, static_cast<char>('a' + i));
        // create_directory makes only the last part of a path, so each level is created before the
        // next is appended.
        fs::create_directory(directory);
    }
    Name(directory + "/radio.dat");
    ASSERT_GT(name.size(), 200u);
    EXPECT_EQ(main->fileName, name);
    // The window is 68 columns wide inside its frame: the screen shows the first 68 characters,
    // while fileName keeps them all.
    EXPECT_EQ(desk->Row(15), "     ║" + name.substr(0, 68) + "║     ");
    Post(CMD_SAVE_NO_VALIDATION);
    EXPECT_EQ(Bytes(name), std::string(DEFAULT_FILE, sizeof DEFAULT_FILE));
}

struct DropCase {
    const char* name;
    int command;
    bool changed;
    // What the recorder returns for the warning: MESSAGE_OK goes on, 0 stands for Cancel. It plays
    // no part in the unchanged cases, where no warning appears.
    int answer;  // the warning's
    bool dropped;
};

TEST_F(MainWindow, LoadAndNewWarnOnlyAfterAChangeAndCancelKeepsEverything) {
    const DropCase cases[] = {
        {"new, unchanged", CMD_NEW, false, 0, true},
        {"new, changed, Cancel", CMD_NEW, true, 0, false},
        {"new, changed, OK", CMD_NEW, true, MESSAGE_OK, true},
        {"load, unchanged", CMD_LOAD, false, 0, true},
        {"load, changed, Cancel", CMD_LOAD, true, 0, false},
        {"load, changed, OK", CMD_LOAD, true, MESSAGE_OK, true},
    };
    Start();
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because a New that went through has left the configuration
        // untitled.
        Name(folder + "/radio.dat");
        // A value other than the default makes a reset visible: "ok" afterwards means dropped,
        // "edited" means kept. The flag is set separately below, so the warning depends on the
        // flag and not on this value.
        app.fields[1].item->SetValue("edited", 0);
        dataFlags = c.changed ? DATA_FLAG_CHANGED : 0;
        messages.Clear();
        messages.answer = c.answer;
        app.log.clear();
        Post(c.command);
        if (c.changed) {
            // An assertion rather than an expectation, since the lines below index the first
            // message.
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.Last(), MAIN_DATA_LOST_WARNING);
            EXPECT_EQ(messages.messages[0].okText, " &OK ");
            EXPECT_EQ(messages.messages[0].cancelText, "&Cancel");
        } else {
            EXPECT_TRUE(messages.Texts().empty());
        }
        EXPECT_EQ(Value(1), c.dropped ? "ok" : "edited");
        // Load then asks for the file.
        const bool asked = c.dropped && c.command == CMD_LOAD;
        // "(other)" is the main window itself: after New, or after Cancel, no further window may
        // open.
        EXPECT_EQ(Opened(Front()), asked ? "file 10009" : "(other)");
        if (asked) Post(EVT_CLOSE);
        EXPECT_EQ(app.log,
                  c.dropped ? std::vector<std::string>{"reset"} : std::vector<std::string>{});
        EXPECT_EQ(dataFlags, c.dropped ? 0 : DATA_FLAG_CHANGED);
        const bool untitled = c.dropped && c.command == CMD_NEW;
        // Only New takes the name away. A Load keeps the old one even though the data is already
        // reset, because no file has been chosen yet.
        EXPECT_EQ(main->fileName, untitled ? MAIN_UNTITLED : name);
        EXPECT_EQ(Status(), main->fileName);
    }
}

TEST_F(MainWindow, AFieldMessageIsShownAndNoLongerPending) {
    Start();
    PostFieldMessage(app.fields[0].item, "ERROR! queued", nullptr);
    // The flag goes up when the message is posted, before the event is taken from the queue, and
    // comes down once the message has been shown.
    ASSERT_EQ(fieldMessagePending, 1);
    desk->Pump();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"ERROR! queued"}));
    EXPECT_EQ(fieldMessagePending, 0);
}

// ---- Utility -----------------------------------------------------------------------------------

struct ShellCase {
    const char* name;
    // The number of free bytes the fake heap reports.
    std::uint64_t heap;
    // Zero for success; any other value makes the command report the error text.
    int result;
    int runs;
    const char* message;
};

TEST_F(MainWindow, TheShellNeedsMoreThan60000BytesAndTheScreenIsDrawnAgainAfterIt) {
    // The limit itself is refused: 60000 free bytes give the heap error and 60001 run the shell.
    // The third case has ample memory, so only the shell's own result can cause its message.
    const ShellCase cases[] = {
        {"60000 free", 60000, 0, 0, MAIN_SHELL_HEAP_ERROR},
        {"60001 free", 60001, 0, 1, nullptr},
        {"the shell fails", 1000000, 1, 1, "ERROR! THE DOS COMMAND FAILED, ERROR No such file"},
    };
    Start();
    for (const ShellCase& c : cases) {
        SCOPED_TRACE(c.name);
        desk->fakes.heap.figure = c.heap;
        desk->fakes.shell.runs = 0;
        desk->fakes.shell.result = c.result;
        desk->fakes.shell.errorText = "No such file";
        messages.Clear();
        // Keeps only the events of this command, which the count of two below relies on.
        desk->taken.clear();
        Post(CMD_DOS_SHELL);
        EXPECT_EQ(desk->fakes.shell.runs, c.runs);
        EXPECT_EQ(messages.Texts(), c.message != nullptr ? std::vector<std::string>{c.message}
                                                         : std::vector<std::string>{});
        // The two events are the command and the redisplay that follows it. The size is tested
        // first, so a missing second event gives false instead of a read past the end.
        const bool redrawn = desk->taken.size() == 2 && desk->taken[1].type == SYS_REDISPLAY;
        // A shell that ran and failed has still used the screen, so it must be redrawn in that
        // case too.
        EXPECT_EQ(redrawn, c.runs == 1);
    }
}

struct PrinterCase {
    int status;
    const char* message;
};

TEST_F(MainWindow, PrintPrintsEveryPageInEditOrderThenTellsWhatKeepsThePrinterWaiting) {
    // Handed to the event manager before Start, to collect each printout as text.
    auto* catcher = new SPOOL_CATCHER;
    KitEventManagerAdd(*desk->eventManager, catcher);
    Start();
    // The status is a set of bits, so an error is combined with PRINTER_READY, and a status
    // without any bit counts as not selected.
    const PrinterCase cases[] = {
        {PRINTER_READY, nullptr},
        {PRINTER_READY | PRINTER_IO_ERROR, "ERROR! Printer I/O Error"},
        {0x00, "ERROR! Printer not selected"},
        {PRINTER_READY | PRINTER_OUT_OF_PAPER, "ERROR! Printer not Ready"},
    };
    for (const PrinterCase& c : cases) {
        SCOPED_TRACE(c.status);
        desk->fakes.printer.status[0] = c.status;
        catcher->printouts.clear();
        app.log.clear();
        messages.Clear();
        Post(CMD_PRINT);
        // The pages are spooled whatever the printer's state; the status only decides which
        // message follows.
        ASSERT_EQ(catcher->printouts.size(), 3u);
        const char* titles[] = {"Alpha", "Beta", "Gamma"};
        for (int n = 0; n < 3; ++n) {
            // The first line of a printout is the page title. Were there no line end, find would
            // give npos and substr the whole text.
            EXPECT_EQ(catcher->printouts[n].substr(0, catcher->printouts[n].find('\n')), titles[n]);
        }
        // Beta is printed as well, although the final validation passes it over.
        EXPECT_EQ(app.log, (std::vector<std::string>{"make 0", "make 1", "make 2"}));
        EXPECT_EQ(messages.Texts(), c.message != nullptr ? std::vector<std::string>{c.message}
                                                         : std::vector<std::string>{});
        EXPECT_EQ(Front(), main);
    }
}

// ---- Quit ---------------------------------------------------------------------------------------

TEST_F(MainWindow, QuitAsksInTheExitBoxWhoseCancelClosesItAndWhoseOkEnds) {
    Start();
    desk->Key(KitAltKeyCode('q'), KIT_ALT);
    const char* rows[] = {
        "     │                ╔[≡]═════════ Exit QRB ════════════╗                │     ",
        "     │                ║                                  ║                │     ",
        "     │                ║ This will exit the QRB Program.  ║                │     ",
        "     │                ║                                  ║                │     ",
        "     │                ║         OK            Cancel     ║                │     ",
        "     │                ╚══════════════════════════════════╝                │     ",
    };
    // The box takes up rows 9 to 14 of the screen.
    for (int line = 0; line < 6; ++line) EXPECT_EQ(desk->Row(9 + line), rows[line]) << line;
    EXPECT_EQ(desk->Key(KitAltKeyCode('c'), KIT_ALT), EVT_CLOSE);
    EXPECT_EQ(Front(), main);
    desk->Key(KitAltKeyCode('q'), KIT_ALT);
    // Enter without moving first ends the program, so OK is the button chosen when the box opens.
    EXPECT_EQ(desk->Key(RAW_ENTER), EVT_EXIT);
}

TEST_F(MainWindow, QuitIsIgnoredWhileAPageIsOpen) {
    Start();
    Post(CMD_OPEN_PAGE);
    KIT_WINDOW* page = Front();
    Post(EVT_EXIT_REQUEST);
    EXPECT_EQ(Front(), page);
    // Two windows are the main window and the page, so no exit box was added behind the page
    // either.
    EXPECT_EQ(desk->windowManager->Count(), 2);
}

// ---- Colours and access levels -----------------------------------------------------------------

TEST_F(MainWindow, ChangedColoursReachEveryObjectWhenTheWindowIsCurrentAgain) {
    Start();
    const KIT_PALETTE_MAP_ENTRY* steel = ColourScheme(2);
    // The new palette and the flag are both set here by hand, in place of the colour window.
    kitPaletteMap = steel;
    dataFlags |= DATA_FLAG_PALETTES;
    // Another window in front makes the main window not current; closing it below is what triggers
    // the change.
    main->ShowWindow(new FORM_WINDOW(0, "Dialog", FORM_FRAME_NORMAL, 10, 5, 30, 6, true));
    desk->Pump();
    EXPECT_NE(main->paletteMap, steel) << "not before the window is current again";
    desk->taken.clear();
    desk->Key(RAW_ESC);
    EXPECT_EQ(dataFlags & DATA_FLAG_PALETTES, 0);
    EXPECT_EQ(main->paletteMap, steel);
    EXPECT_EQ(desk->windowManager->paletteMap, steel);
    // Three lists have to be walked: the window's own objects, its support objects and the Edit
    // entries, which hang below the menu item and appear in neither of the first two.
    std::vector<const KIT_WINDOW_OBJECT*> reached;
    for (auto* o = main->First(); o != nullptr; o = o->NextObject()) reached.push_back(o);
    for (auto* o = main->SupportFirst(); o != nullptr; o = o->NextObject()) reached.push_back(o);
    for (auto* o = main->editMenuItem->Menu()->First(); o != nullptr; o = o->NextObject()) {
        reached.push_back(o);
    }
    for (const KIT_WINDOW_OBJECT* o : reached) {
        // The status line is the program's own object and keeps its palette.
        if (o == main->statusLine) {
            EXPECT_NE(o->paletteMap, steel);
        } else {
            EXPECT_EQ(o->paletteMap, steel) << o->KitClassId();
        }
    }
    bool redisplayed = false;
    for (const KIT_EVENT& event : desk->taken) redisplayed |= event.type == SYS_REDISPLAY;
    EXPECT_TRUE(redisplayed);
}

// OpenLevelWindow leaves the window it made here and, in levelOut, the address for the chosen
// level, so that a test can write the level before it closes the window.
KIT_WINDOW* levelWindow = nullptr;
std::int16_t* levelOut = nullptr;

// Takes the place of a tool's password window. It adds a modal window but chooses no level itself.
KIT_WINDOW* OpenLevelWindow(std::int16_t* out) {
    levelOut = out;
    levelWindow = new KIT_WINDOW(20, 8, 40, 5, OF_NO_FLAGS, OAF_MODAL);
    KitWindowManagerAdd(*kitWindowManager, levelWindow);
    return levelWindow;
}

TEST_F(MainWindow, WithOneLevelNoPasswordIsAskedAndTheItemsKeepTheirState) {
    app.profile.openPasswordWindow = OpenLevelWindow;
    // The hook is registered all the same, so the pointer staying null shows that it was not
    // called. It is cleared first because another test may have set it.
    levelWindow = nullptr;
    Start();
    EXPECT_EQ(levelWindow, nullptr);
    for (auto* o = main->editMenuItem->Menu()->First(); o != nullptr; o = o->NextObject()) {
        EXPECT_TRUE(o->IsSelectable());
    }
}

TEST_F(MainWindow, WithSeveralLevelsTheChosenLevelGreysTheItemsNoRuleHasSet) {
    app.profile.openPasswordWindow = OpenLevelWindow;
    accessLevelCount = 4;
    // One flag for each of Alpha, Beta and Gamma. Alpha stays closed at both levels because a rule
    // closes it below; Beta needs level 2, so it opens only in the second case.
    const std::pair<std::int16_t, std::vector<bool>> cases[] = {
        {0, {false, false, true}},
        {2, {false, true, true}},
    };
    for (const auto& [level, selectable] : cases) {
        SCOPED_TRACE(level);
        // Reset on its own line, because a plain assignment would build the second desk while the
        // first still exists.
        desk.reset();
        desk = std::make_unique<KIT_TEST_DESK>(ConfirmExit);
        levelWindow = nullptr;
        Start();
        ASSERT_NE(levelWindow, nullptr);
        EXPECT_EQ(Front(), levelWindow);
        // The rule acts while the password window is still open, so the level pass that follows
        // has to leave Alpha as it is.
        EXPECT_EQ(EnablePage(nullptr, 0, "Alpha"), 0);
        *levelOut = level;
        // Closing the password window makes the main window current, which is when it takes over
        // the level.
        desk->Key(RAW_ESC);
        EXPECT_EQ(Front(), main);
        EXPECT_EQ(accessLevel, level);
        int n = 0;
        for (auto* o = main->editMenuItem->Menu()->First(); o != nullptr; o = o->NextObject()) {
            EXPECT_EQ(o->IsSelectable(), selectable[n]) << app.pages[n].title;
            ++n;
        }
        // Once only: the rules decide afterwards.
        EnablePage(nullptr, 1, "Gamma");
        main->ShowWindow(new FORM_WINDOW(0, "Dialog", FORM_FRAME_NORMAL, 10, 5, 30, 6, true));
        desk->Pump();
        desk->Key(RAW_ESC);
        EXPECT_EQ(main->editMenuItem->Menu()->Last()->IsSelectable(), true);
    }
}

// A tool with access levels keeps what the user may not open off paper too: the page above his
// level and the page a rule has closed.
TEST_F(MainWindow, WithSeveralLevelsPrintLeavesOutThePagesTheUserCannotOpen) {
    app.profile.openPasswordWindow = OpenLevelWindow;
    accessLevelCount = 4;
    // Must be in the event manager before the print command is posted, or nothing would collect
    // the printouts.
    auto* catcher = new SPOOL_CATCHER;
    KitEventManagerAdd(*desk->eventManager, catcher);
    desk->fakes.printer.status[0] = PRINTER_READY;
    Start();
    *levelOut = 0;
    desk->Key(RAW_ESC);
    ASSERT_EQ(Front(), main);
    // The cases build on each other: Gamma is closed on top of Beta, which level 0 already keeps
    // out, so their order matters.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Beta needs level 2", {"make 0", "make 2"}},
        {"and a rule closed Gamma", {"make 0"}},
    };
    // Here name is the label of the case and hides the fixture's file name.
    for (const auto& [name, made] : cases) {
        SCOPED_TRACE(name);
        if (made.size() == 1) EnablePage(nullptr, 0, "Gamma");
        catcher->printouts.clear();
        app.log.clear();
        Post(CMD_PRINT);
        // A page left out is not even made, rather than made and then not printed.
        EXPECT_EQ(app.log, made);
        EXPECT_EQ(catcher->printouts.size(), made.size());
    }
    // Pages are left out silently; the user gets no message about them.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{});
}

}  // namespace
