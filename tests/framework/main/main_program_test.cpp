/*
 * Drives a whole program object through start-up, single event turns and shutdown against fake
 * services and in-memory screens. The fixture installs the fakes and builds the program on demand;
 * tests then post events or push keys, run turns one at a time, and compare global pointers,
 * screen rows and heap figures. The heap report is collected through a custom stream, or from
 * captured stdout when the complete run function is called. The last test forks onto a
 * pseudo-terminal, because the out-of-memory handler it calls is expected to end its process.
 */
#include "framework/main/main_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_item.h"
#include "framework/files/critical_error.h"
#include "framework/forms/message_system.h"
#include "framework/framework_globals.h"
#include "framework/help/help_system.h"
#include "framework/items/map_list.h"
#include "framework/main/main_window.h"
#include "platform/dos/dos_drive.h"
#include "platform/dos/dos_path.h"
#include "platform/kit/kit.h"
#include "platform/kit/kit_memory_screen.h"
#include "platform/services.h"
#include "platform/terminal_guard.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/framework/framework_state.h"
#include "tests/fakes/framework/scripted_screens.h"
#include "tests/fakes/framework/test_application.h"

namespace {

// Only the address matters: it marks vector 5 so that tests can tell whether the earlier handler
// is in place again.
void SomeHandler() {}

// The report as a text, through a stream that also notes whether the display (which gives the
// terminal back) was gone when each line came.
class REPORT {
  public:
    // The stream keeps this object's address as its cookie, so a REPORT must stay where it was
    // built for as long as the stream is open.
    REPORT() {
        cookie_io_functions_t functions{};
        functions.write = [](void* cookie, const char* data, std::size_t size) -> ssize_t {
            auto* report = static_cast<REPORT*>(cookie);
            report->text_.append(data, size);
            // The OR makes the flag stick: one write made while a display exists leaves it true,
            // whatever later writes see.
            report->displayStillThere_ |= kitDisplay != nullptr;
            return static_cast<ssize_t>(size);
        };
        file_ = fopencookie(this, "w", functions);
    }
    // Closing may still push buffered text through the write callback. That works here because the
    // destructor body runs before text_ is destroyed.
    ~REPORT() { std::fclose(file_); }
    std::FILE* File() { return file_; }
    std::string Text() {
        // Printed lines can still sit in the stream's buffer; the flush moves them into text_
        // before it is copied out.
        std::fflush(file_);
        return text_;
    }
    bool DisplayStillThere() const { return displayStillThere_; }

  private:
    std::FILE* file_;
    std::string text_;
    bool displayStillThere_ = false;
};

class MainProgram : public ::testing::Test {
  protected:
    MainProgram() {
        fakes.Get().screen = &screens;
        use = std::make_unique<platform::ScopedServices>(fakes.Get());
        // Vector 5 gets a known handler before any start-up, so tests can see PrintScreenHandler
        // replace it and shutdown put it back.
        DosSetVector(5, SomeHandler);
    }
    ~MainProgram() override {
        // The program goes first, while the fake services and screens are still in force. The
        // palette globals are then set to the built-in ones, so the next test does not inherit a
        // changed palette.
        program.reset();
        kitPaletteMap = kitBuiltInPaletteMap;
        kitBackgroundPalette = &kitBuiltInBackgroundPalette;
    }

    // The default "/t" asks for text mode. When called again, the new program is constructed
    // before the assignment destroys the old one, so the tests that loop shut the previous program
    // down first. The pointer array lasts only until this returns.
    int Start(std::vector<const char*> arguments = {"prog", "/t"}) {
        program = std::make_unique<MAIN_PROGRAM>(app.profile);
        return program->StartUp(static_cast<int>(arguments.size()), arguments.data());
    }
    // Needs a screen that has already been opened, so call it only after a successful Start.
    KIT_MEMORY_SCREEN& Screen() { return *screens.Last(); }
    KIT_WINDOW* Front() const { return program->windowManager->Front(); }

    // Members are destroyed in reverse order, so the framework state outlives everything below it,
    // and the services scope ends before the fakes it was given.
    FRAMEWORK_STATE state;
    TEST_APPLICATION app;
    FakeServices fakes;
    SCRIPTED_SCREENS screens;
    std::unique_ptr<platform::ScopedServices> use;
    std::unique_ptr<MAIN_PROGRAM> program;
    REPORT report;
};

// Only the second character counts, in either case and after any first character, so "xT" passes.
// A lone "t" has nothing in second place, an empty argument must be handled as well, and "/t" as
// second argument is ignored.
TEST_F(MainProgram, TextModeIsAskedForByTheSecondCharacterOfTheFirstArgument) {
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{"prog"}, false},      {{"prog", "t"}, false}, {{"prog", "/t"}, true},
        {{"prog", "-T"}, true}, {{"prog", "xT"}, true}, {{"prog", "/x", "/t"}, false},
        {{"prog", ""}, false},
    };
    for (const auto& [arguments, text] : cases) {
        SCOPED_TRACE(arguments.size() > 1 ? arguments[1] : "(none)");
        EXPECT_EQ(TextModeRequested(static_cast<int>(arguments.size()), arguments.data()), text);
        // The count adds up over starts, so it is cleared for each case. One graphics call is
        // expected without the text request and none with it, yet the display ends up as text both
        // ways.
        fakes.graph.calls = 0;
        ASSERT_EQ(Start(arguments), 0);
        EXPECT_EQ(fakes.graph.calls, text ? 0 : 1);
        EXPECT_NE(program->display, nullptr);
        EXPECT_TRUE(program->display->IsText());
        program->ShutDown(report.File());
    }
}

TEST_F(MainProgram, StartUpShowsTheMainWindowOverTheBuiltConfiguration) {
    ASSERT_EQ(Start(), 0);
    ASSERT_NE(program->mainWindow, nullptr);
    EXPECT_EQ(Front(), program->mainWindow);
    EXPECT_EQ(program->windowManager->Count(), 1);
    EXPECT_EQ(kitErrorSystem, program->messageSystem.get());
    EXPECT_EQ(kitWindowManager->exitFunction, ConfirmExit);
    EXPECT_EQ(editMenu, program->mainWindow->editMenuItem);
    EXPECT_EQ(program->fieldList->Count(), 3);
    EXPECT_EQ(program->mapList->Count(), 3);
    EXPECT_EQ(app.log, (std::vector<std::string>{"reset"}));
    EXPECT_EQ(program->eventManager->QueueSize(), 100);
    const int devices[] = {DEV_KEYBOARD, DEV_CURSOR, DEV_MOUSE, DEV_IO_MSG, DEV_PRINT_SPOOLER};
    for (int type : devices) EXPECT_NE(program->eventManager->Device(type), nullptr) << type;
    EXPECT_EQ(DosGetVector(5), PrintScreenHandler);
    EXPECT_EQ(fakes.drives.State().criticalHandler, CriticalErrorHandler);
    // The cast gives null if another kind of help system was built; the assertion then stops the
    // test before the pointer is used.
    auto* help = dynamic_cast<HELP_SYSTEM*>(program->helpSystem.get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(kitHelpSystem, help);
    EXPECT_EQ(help->helpFileName, program->helpFilePath);
    EXPECT_EQ(help->fieldList, program->fieldList.get());
    program->display->Refresh(true);
    EXPECT_EQ(Screen().Row(15),
              "     ║Untitled                                                            ║     ");
}

TEST_F(MainProgram, TheHelpFileIsTheProgramsOwnPathWithTxtHoweverLong) {
    // This path has 1 + 120 + 1 + 120 + 8 = 250 characters, 254 with ".txt", so a short fixed
    // buffer or a cut-off name would show.
    const std::string deep = "/" + std::string(120, 'd') + "/" + std::string(120, 'e') + "/kprog80";
    // An extension is replaced and a missing one is added. The dot in "/opt/v1.2/kprog80" belongs
    // to a directory, so it must not be taken for the start of an extension.
    const std::pair<std::string, std::string> cases[] = {
        {"/usr/local/bin/kprog80", "/usr/local/bin/kprog80.txt"},
        {"/opt/tools/kprog80.bin", "/opt/tools/kprog80.txt"},
        {"/opt/v1.2/kprog80", "/opt/v1.2/kprog80.txt"},
        {deep, deep + ".txt"},
    };
    // Inside this loop the name program is the path from the table and hides the fixture's member,
    // which is meant again below.
    for (const auto& [program, help] : cases) EXPECT_EQ(HelpFilePath(program), help) << program;
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(program->helpFilePath, HelpFilePath(DosProgramPath()));
}

TEST_F(MainProgram, StartUpWarnsWithLessHeapThanTheToolsThreshold) {
    // The two figures sit on either side of the limit: 149999 is below 150000 and warns, while
    // exactly 150000 does not.
    const std::pair<std::uint64_t, bool> cases[] = {{149999, true}, {150000, false}};
    for (const auto& [heap, warned] : cases) {
        SCOPED_TRACE(heap);
        fakes.heap.figure = heap;
        std::vector<std::string> shown;
        // The end row is not included: 8 to 17 gives rows 8 to 16, the nine rows of the box below.
        // The request comes before Start because the box appears during start-up.
        screens.KeepFirstIdleRows(8, 17, shown);
        ASSERT_EQ(Start(), 0);
        if (warned) {
            const std::vector<std::string> box = {
                "                  ╔[≡]══════════════════════════════════════╗                   ",
                "                  ║                                         ║                   ",
                "                  ║  This application may require 150000 of ║                   ",
                "                  ║  RAM, with only 149999 of RAM           ║                   ",
                "                  ║  available.                             ║                   ",
                "                  ║                                         ║                   ",
                "                  ║                                         ║                   ",
                "                  ║                    OK                   ║                   ",
                "                  ╚═════════════════════════════════════════╝                   ",
            };
            EXPECT_EQ(shown, box);
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(Front(), program->mainWindow) << "start-up went on";
        program->ShutDown(report.File());
    }
}

TEST_F(MainProgram, ShutDownTakesEverythingDownAndThenReportsTheHeap) {
    // Three different figures keep the report lines apart: 500000 must come out as the start,
    // 400000 as the smallest and 450000 as the end.
    fakes.heap.sequence = {500000, 400000};
    fakes.heap.figure = 450000;
    ASSERT_EQ(Start(), 0);
    KitEventPost(CMD_OK);
    program->Turn();
    EXPECT_EQ(program->ShutDown(report.File()), 0);
    EXPECT_EQ(report.Text(),
              "Smallest Heap 400000\n"
              "Heap at start 500000\n"
              "Heap at end   450000\n");
    EXPECT_FALSE(report.DisplayStillThere());
    EXPECT_EQ(kitDisplay, nullptr);
    EXPECT_EQ(kitWindowManager, nullptr);
    EXPECT_EQ(kitErrorSystem, nullptr);
    EXPECT_EQ(kitHelpSystem, nullptr);
    EXPECT_EQ(editMenu, nullptr);
    EXPECT_EQ(DosGetVector(5), SomeHandler);
    EXPECT_EQ(RunningProgram(), nullptr);
    // A second shutdown must return 0 and print nothing more. The text stays at 63 characters,
    // which is three lines of 21 each, newline included.
    EXPECT_EQ(program->ShutDown(report.File()), 0);
    EXPECT_EQ(report.Text().size(), 63u) << "once only";
}

TEST_F(MainProgram, TheSmallestHeapIsTheLeastOfEveryTurn) {
    fakes.heap.figure = 800000;
    ASSERT_EQ(Start(), 0);
    // The least figure stands in the middle, so keeping just the first or the last reading would
    // fail. The start figure must stay at 800000 throughout.
    const std::uint64_t figures[] = {700000, 300000, 600000};
    for (std::uint64_t figure : figures) {
        fakes.heap.figure = figure;
        KitEventPost(CMD_OK);
        program->Turn();
    }
    EXPECT_EQ(program->smallestHeap, 300000u);
    EXPECT_EQ(program->heapAtStart, 800000u);
}

TEST_F(MainProgram, WhileBusyOnlyQueuedEventsAreTakenUntilTheQueueRunsEmpty) {
    ASSERT_EQ(Start(), 0);
    // Both devices are switched off beforehand, so finding them on later proves that the turn
    // ending the busy state switched them on.
    KitDeviceState(*program->eventManager, DEV_KEYBOARD, DEV_STATE_OFF);
    KitDeviceState(*program->eventManager, DEV_MOUSE, DEV_STATE_OFF);
    busyFlag = 1;
    // The key waits on the screen while two events wait in the queue. Turns one and two use up the
    // events and leave the key unread; turn three finds the queue empty, clears busyFlag and reads
    // the key; turn four acts on it.
    Screen().PushKey(KitAltKeyCode('q'), KIT_ALT);
    KitEventPost(CMD_OK);
    KitEventPost(CMD_CANCEL);
    for (int turn = 0; turn < 2; ++turn) {
        program->Turn();
        EXPECT_EQ(busyFlag, 1);
        EXPECT_TRUE(Screen().InputLeft()) << "no device is polled";
    }
    EXPECT_EQ(program->eventManager->Device(DEV_KEYBOARD)->state, DEV_STATE_OFF);
    program->Turn();
    EXPECT_EQ(busyFlag, 0);
    EXPECT_EQ(program->eventManager->Device(DEV_KEYBOARD)->state, DEV_STATE_ON);
    auto* mouse = dynamic_cast<KIT_MOUSE*>(program->eventManager->Device(DEV_MOUSE));
    EXPECT_EQ(mouse->state, DEV_STATE_ON);
    EXPECT_EQ(mouse->image, MOUSE_IMAGE_NORMAL);
    EXPECT_FALSE(Screen().InputLeft()) << "the key came in the same turn";
    program->Turn();
    // Two windows are the main window and the exit box on top of it.
    EXPECT_EQ(program->windowManager->Count(), 2) << "and asked for the exit box";
}

TEST_F(MainProgram, TheHelpStateIsClearedTheTurnAfterTheCloseEvent) {
    ASSERT_EQ(Start(), 0);
    // The state goes 2, 2, 1, 0: an unrelated event leaves 2 alone, the close event makes it 1,
    // and the following turn clears it. The value 1 thus lasts for exactly one turn here.
    helpWindowState = 2;
    KitEventPost(CMD_OK);
    program->Turn();
    EXPECT_EQ(helpWindowState, 2);
    KitEventPost(EVT_CLOSE);
    program->Turn();
    EXPECT_EQ(helpWindowState, 1);
    KitEventPost(CMD_OK);
    program->Turn();
    EXPECT_EQ(helpWindowState, 0);
}

TEST_F(MainProgram, ARunEndsThroughTheExitBoxWithZeroAndTheHeapReport) {
    fakes.heap.figure = 223456;
    // RunApplication returns only when the run is over, so the keys must be supplied as the screen
    // opens: Alt-Q brings up the exit box and Enter accepts it.
    screens.onOpen = [](KIT_MEMORY_SCREEN& screen) {
        screen.PushKey(KitAltKeyCode('q'), KIT_ALT);
        screen.PushKey(RAW_ENTER);
    };
    const char* arguments[] = {"prog"};
    // RunApplication takes no report stream, so its heap lines are picked up from stdout.
    testing::internal::CaptureStdout();
    const int result = RunApplication(app.profile, 1, arguments);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out,
              "Smallest Heap 223456\n"
              "Heap at start 223456\n"
              "Heap at end   223456\n");
    EXPECT_EQ(DosGetVector(5), SomeHandler);
    EXPECT_EQ(kitWindowManager, nullptr);
}

TEST_F(MainProgram, WithoutAScreenNothingStarts) {
    // With the screen refused, the run must return its own code, print no heap lines, and leave
    // vector 5 and the global pointers as they were.
    screens.refuse = true;
    const char* arguments[] = {"prog", "/t"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunApplication(app.profile, 2, arguments), APPLICATION_NO_SCREEN);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(DosGetVector(5), SomeHandler);
    EXPECT_EQ(kitDisplay, nullptr);
    EXPECT_EQ(kitErrorSystem, nullptr);
    EXPECT_TRUE(app.log.empty()) << "nothing was built";
}

// A message box that tells on stderr what it was asked to show.
class TELLING_BOX : public KIT_ERROR_SYSTEM {
  public:
    // Writes to stderr because that is the stream a death test matches. It returns 0 at once
    // without waiting for a key, and text beyond 255 characters is cut off.
    int ReportMessage(KIT_WINDOW_MANAGER*, int flags, const char* title, const char* okText,
                      const char*, const char* format, ...) override {
        char text[256];
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(text, sizeof text, format, arguments);
        va_end(arguments);
        std::fprintf(stderr, "box %d [%s] [%s]: %s\n", flags, title, okText, text);
        return 0;
    }
};

// What a pseudo-terminal got until its other end closed, escapes shown as "ESC".
std::string ReadTerminal(int master) {
    std::string seen;
    char buffer[256];
    for (;;) {
        // On Linux, reading the master after the last slave descriptor is closed fails instead of
        // returning 0, so both results count as the end.
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '\x1b') {
                seen += "ESC";
            } else if (buffer[i] != '\r') {
                // Carriage returns are dropped because a terminal normally sends "\n" out as
                // "\r\n"; the expected text can then use plain newlines.
                seen += buffer[i];
            }
        }
    }
    return seen;
}

using MainProgramDeathTest = MainProgram;

// The program runs on a pseudo-terminal, which the handler must give back (its reset string)
// before it prints the heap lines there.
TEST_F(MainProgramDeathTest,
       AHeapFailureTellsTheUserGivesTheTerminalBackThenReportsAndEndsWithOne) {
    // This style runs the test binary afresh for the death test, so the fixture and the lines
    // above the statement are executed again in the new process.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    fakes.heap.figure = 2000;
    // A heap of 2000 would otherwise be under the warning threshold and bring up the low-memory
    // box during Start.
    app.profile.heapThreshold = 0;
    // The exit code tells where it ended: 4 if the pseudo-terminal could not be set up, 3 if the
    // handler was absent or returned, 5 if the child did not exit normally, and 1 for the expected
    // end. The parent reads the terminal before it waits, since a child facing a full terminal
    // buffer would block and never finish.
    EXPECT_EXIT(
        {
            const int master = posix_openpt(O_RDWR | O_NOCTTY);
            if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) std::exit(4);
            const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
            std::fflush(stdout);
            const pid_t pid = fork();
            if (pid == 0) {
                // Each process keeps just its own end. The parent likewise closes its slave
                // descriptor before reading; if it stayed open, the read would never come to an
                // end.
                close(master);
                platform::TerminalGuard guard(slave);
                Start();
                TELLING_BOX box;
                // Must follow Start, which points kitErrorSystem at the program's own message
                // system.
                kitErrorSystem = &box;
                // Sends the heap lines to the same terminal as the display's escapes, so that
                // their order can be checked in one text.
                dup2(slave, STDOUT_FILENO);
                std::new_handler handler = std::get_new_handler();
                // Calling the installed handler directly has the effect of a failed allocation
                // without using up real memory.
                if (handler != nullptr) handler();
                std::_Exit(3);
            }
            close(slave);
            const std::string seen = ReadTerminal(master);
            int status = 0;
            waitpid(pid, &status, 0);
            std::fprintf(stderr, "terminal: %s", seen.c_str());
            std::exit(WIFEXITED(status) ? WEXITSTATUS(status) : 5);
        },
        testing::ExitedWithCode(1),
        "box 0 \\[\\] \\[ &OK \\]: Heap Allocation problem : Closing Application\n"
        "terminal: ESC\\[[^\n]*ESC\\[\\?1049l[^\n]*"
        "Smallest Heap 2000\n"
        "Heap at start 2000\n"
        "Heap at end   2000\n$");
}

}  // namespace
