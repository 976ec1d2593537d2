// The run of a tool: start-up (heap figures, help file path, colours, handlers, display, event
// and window managers with their devices, message box, field list and map list, the main window,
// the tool's builders, the help system), the main loop with its busy and help states, and
// shut-down in a fixed order with the heap report. One MAIN_PROGRAM owns all of it for the whole
// run; the tool's main makes it through RunApplication after installing the real services.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/dos/dos_drive.h"

class FI_LIST;
class KIT_DISPLAY;
class KIT_EVENT_MANAGER;
class KIT_HELP_SYSTEM;
class KIT_WINDOW_MANAGER;
class MAIN_WINDOW;
class MAPLIST;
class MESSAGE_SYSTEM;
struct APPLICATION_PROFILE;
struct KIT_EVENT;
struct KIT_PALETTE;
struct KIT_PALETTE_MAP_ENTRY;
struct TOOL_PROFILE;

// RunApplication's answer when no display could be made (no terminal): the tool's main says why.
inline constexpr int APPLICATION_NO_SCREEN = 2;

inline constexpr const char* HEAP_FAILURE_MESSAGE = "Heap Allocation problem : Closing Application";

class MAIN_PROGRAM {
  public:
    // Registers the profile and its tool profile for the run, and takes accessLevelCount.
    explicit MAIN_PROGRAM(const APPLICATION_PROFILE& profile);
    // Shuts down when that has not been done.
    ~MAIN_PROGRAM();
    MAIN_PROGRAM(const MAIN_PROGRAM&) = delete;
    MAIN_PROGRAM& operator=(const MAIN_PROGRAM&) = delete;

    // Every step of start-up in order. 0, or APPLICATION_NO_SCREEN (nothing is left set up).
    int StartUp(int argc, const char* const* argv);
    // Turns of the loop until the window manager answers EVT_EXIT.
    void Run();
    // One turn: the next event (busy: only those queued; when none is left the keyboard and
    // mouse come back on), the help state, the smallest heap, the window manager. Answers the
    // window manager's answer.
    int Turn();
    // Everything taken down in order, the terminal given back, then the three heap lines on
    // `report`. 0. A second call does nothing.
    int ShutDown(std::FILE* report = stdout);

    // The three heap lines.
    void PrintHeapReport(std::FILE* report) const;
    // Steps that shut-down and the heap failure share.
    void DeleteHelpSystem();
    void DeleteMessageSystem();
    void RestorePrintScreen();

    const APPLICATION_PROFILE& profile;
    std::uint64_t heapAtStart = 0;
    std::uint64_t smallestHeap = 0;
    std::string helpFilePath;
    DOS_INTERRUPT_HANDLER savedPrintScreen = nullptr;
    const KIT_PALETTE_MAP_ENTRY* builtInPaletteMap = nullptr;
    const KIT_PALETTE* builtInBackground = nullptr;
    std::unique_ptr<KIT_DISPLAY> display;
    std::unique_ptr<KIT_EVENT_MANAGER> eventManager;
    std::unique_ptr<KIT_WINDOW_MANAGER> windowManager;
    std::unique_ptr<MESSAGE_SYSTEM> messageSystem;
    std::unique_ptr<FI_LIST> fieldList;
    std::unique_ptr<MAPLIST> mapList;
    std::unique_ptr<KIT_HELP_SYSTEM> helpSystem;
    // Owned by the window manager.
    MAIN_WINDOW* mainWindow = nullptr;

  private:
    void NoteHeap();
    void FindHelpFile();
    void ApplyColours();
    void HookVectors();
    bool MakeDisplay(int argc, const char* const* argv);
    void MakeManagers();
    void AddDevices();
    void WarnOfLittleHeap();
    void ShowMainWindow();
    void BuildConfiguration();
    void CreateHelpSystem();
    void DeleteManagers();
    // The next event; while busy only the queued ones.
    void NextEvent(KIT_EVENT& event);

    bool started_ = false;
    bool shutDown_ = false;
    const APPLICATION_PROFILE* previousProfile_ = nullptr;
    const TOOL_PROFILE* previousTool_ = nullptr;
};

// The program's run: StartUp, Run, ShutDown. 0 after a normal run; APPLICATION_NO_SCREEN when
// there was no screen to run on. The heap failure ends the program itself, with 1.
int RunApplication(const APPLICATION_PROFILE& profile, int argc, const char* const* argv);

// Print Screen while the tool runs: nothing at all.
void PrintScreenHandler();

// The out-of-memory handler: the help system and the paste buffer go, the user is told
// HEAP_FAILURE_MESSAGE, the vector comes back, the terminal is given back, the three heap lines
// are printed, and the program ends with 1. Never returns.
[[noreturn]] void HeapFailureHandler();

// The running program (for the handlers), or null.
MAIN_PROGRAM* RunningProgram();

// The help file of a program: its path with ".txt" in place of its extension (or added), of any
// length.
std::string HelpFilePath(const std::string& programPath);

// A first argument whose second character is "t" or "T" ("/t", "-T") asks for text mode.
bool TextModeRequested(int argc, const char* const* argv);
