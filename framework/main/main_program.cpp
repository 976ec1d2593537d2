/*
 * Runs a tool from start-up to shut-down: it saves the colours and the Print Screen vector, makes
 * a display, builds the managers and lists, then hands events to the window manager until that
 * answers EVT_EXIT. Later parts are given plain pointers to earlier ones, so the order of the
 * steps matters. The pointer running lets the heap failure handler, which takes no arguments, find
 * the program. With started_ and shutDown_, the work of ShutDown is done at most once, and only
 * after a display was made.
 */
#include "framework/main/main_program.h"

#include <algorithm>
#include <cinttypes>

#include "framework/fields/fi_item.h"
#include "framework/files/critical_error.h"
#include "framework/forms/colour_schemes.h"
#include "framework/forms/message_system.h"
#include "framework/forms/print_spooler.h"
#include "framework/framework_globals.h"
#include "framework/help/help_system.h"
#include "framework/items/map_list.h"
#include "framework/link/io_msg.h"
#include "framework/main/application_profile.h"
#include "framework/main/main_window.h"
#include "framework/tool_profile.h"
#include "platform/dos/dos_path.h"
#include "platform/heap.h"
#include "platform/kit/kit.h"
#include "platform/terminal_guard.h"

namespace {

constexpr int EVENT_QUEUE_SIZE = 100;
constexpr int PRINT_SCREEN_VECTOR = 5;
constexpr const char* HELP_EXTENSION = ".txt";

MAIN_PROGRAM* running = nullptr;

}  // namespace

MAIN_PROGRAM* RunningProgram() {
    return running;
}

bool TextModeRequested(int argc, const char* const* argv) {
    // Only the second character counts: "/t" and "xT" ask for text mode, while "t" alone has its
    // terminator there and does not. An empty argument is ruled out first, since it has no second
    // character to read.
    if (argc < 2 || argv == nullptr || argv[1] == nullptr || argv[1][0] == '\0') return false;
    return argv[1][1] == 't' || argv[1][1] == 'T';
}

void PrintScreenHandler() {}

// Only a reference to the profile is kept, so it must outlive the program. The setters answer what
// was registered before, and the destructor puts that back.
MAIN_PROGRAM::MAIN_PROGRAM(const APPLICATION_PROFILE& profile) : profile(profile) {
    previousProfile_ = SetApplicationProfile(&profile);
    previousTool_ = SetToolProfile(profile.tool);
    accessLevelCount = profile.accessLevelCount;
}

MAIN_PROGRAM::~MAIN_PROGRAM() {
    // Shut-down comes first, so that windows and lists are deleted while this run's profiles are
    // still registered. After a StartUp without a screen, started_ is false and only the profiles
    // are put back.
    if (started_) ShutDown();
    SetToolProfile(previousTool_);
    SetApplicationProfile(previousProfile_);
}

// ---- Start-up ----------------------------------------------------------------------------------

int MAIN_PROGRAM::StartUp(int argc, const char* const* argv) {
    NoteHeap();
    FindHelpFile();
    ApplyColours();
    // A failing disk call returns an error instead of asking the user.
    DosSetCriticalErrorHandler(CriticalErrorHandler);
    HookVectors();
    if (!MakeDisplay(argc, argv)) {
        // started_ is still false, so the destructor will not call ShutDown: the vector has to be
        // put back here.
        RestorePrintScreen();
        return APPLICATION_NO_SCREEN;
    }
    running = this;
    started_ = true;
    MakeManagers();
    AddDevices();
    messageSystem = std::make_unique<MESSAGE_SYSTEM>();
    kitErrorSystem = messageSystem.get();
    WarnOfLittleHeap();
    // The lists are made before the main window, which is given plain pointers to them, and filled
    // after it by BuildConfiguration.
    fieldList = std::make_unique<FI_LIST>();
    mapList = std::make_unique<MAPLIST>();
    HeapInstallFailureHandler(HeapFailureHandler);
    ShowMainWindow();
    BuildConfiguration();
    CreateHelpSystem();
    return 0;
}

void MAIN_PROGRAM::NoteHeap() {
    heapAtStart = HeapFreeBytes();
    smallestHeap = HeapFreeBytes();
}

std::string HelpFilePath(const std::string& programPath) {
    std::string drive, directory, name, extension;
    // For C:\TOOLS\RADIO.EXE the name is RADIO and the result C:\TOOLS\RADIO.txt. The old
    // extension is split off only to be left out.
    PathSplit(programPath, drive, directory, name, extension);
    return PathMerge(drive, directory, name, HELP_EXTENSION);
}

// Beside the program, found by the program's own path, never by argv[0] or the current
// directory.
void MAIN_PROGRAM::FindHelpFile() {
    helpFilePath = HelpFilePath(DosProgramPath());
}

void MAIN_PROGRAM::ApplyColours() {
    // Taken before the settings can replace the colours. ShowMainWindow passes both on, and the
    // colour manager is opened with them.
    builtInPaletteMap = kitPaletteMap;
    builtInBackground = kitBackgroundPalette;
    ApplySettingsColours();
}

// Print Screen does nothing while the tool runs.
void MAIN_PROGRAM::HookVectors() {
    savedPrintScreen = DosGetVector(PRINT_SCREEN_VECTOR);
    DosSetVector(PRINT_SCREEN_VECTOR, PrintScreenHandler);
}

void MAIN_PROGRAM::RestorePrintScreen() {
    DosSetVector(PRINT_SCREEN_VECTOR, savedPrintScreen);
}

// The graphics display is tried unless text mode was asked for; it is never installed here, so
// the text display takes over as on a machine without an adapter.
bool MAIN_PROGRAM::MakeDisplay(int argc, const char* const* argv) {
    if (!TextModeRequested(argc, argv)) {
        int driver = 0;
        int mode = 0;
        const int adapter = GraphDetect(&driver, &mode);
        if (adapter == GRAPH_EGA || adapter == GRAPH_EGA_MONO || adapter == GRAPH_VGA) {
            GraphRegisterDriver(GRAPH_DRIVER_EGAVGA);
            GraphInit(&driver, &mode, "");
        } else if (adapter == GRAPH_HERCULES) {
            GraphRegisterDriver(GRAPH_DRIVER_HERCULES);
            GraphInit(&driver, &mode, "");
        }
        display = std::make_unique<KIT_GRAPHICS_DISPLAY>(0, 0);
    }
    if (display == nullptr || !display->installed) {
        // Reset first, because the assignment below would otherwise build the text display while
        // the graphics one still existed.
        display.reset();
        display = std::make_unique<KIT_TEXT_DISPLAY>(-1);
    }
    if (display->installed) return true;
    display.reset();
    return false;
}

void MAIN_PROGRAM::MakeManagers() {
    eventManager = std::make_unique<KIT_EVENT_MANAGER>(display.get(), EVENT_QUEUE_SIZE);
    windowManager =
        std::make_unique<KIT_WINDOW_MANAGER>(display.get(), eventManager.get(), ConfirmExit);
}

// The event manager keeps its devices by type, whatever the order they come in.
void MAIN_PROGRAM::AddDevices() {
    KitEventManagerAdd(*eventManager, new KIT_KEYBOARD(DEV_STATE_ON));
    KitEventManagerAdd(*eventManager, new KIT_MOUSE(DEV_STATE_ON, MOUSE_IMAGE_WAIT));
    KitEventManagerAdd(*eventManager, new KIT_CURSOR(DEV_STATE_OFF, CURSOR_INSERT));
    KitEventManagerAdd(*eventManager, new PRINT_SPOOLER);
    KitEventManagerAdd(*eventManager, new IO_MSG);
}

void MAIN_PROGRAM::WarnOfLittleHeap() {
    // The heap before start-up is compared, not what is left now. A heap equal to the threshold
    // brings no warning, and start-up goes on either way.
    if (heapAtStart >= profile.heapThreshold) return;
    ReportOkMessage("This application may require %" PRIu64 " of RAM, with only %" PRIu64
                    " of RAM  available. ",
                    profile.heapThreshold, heapAtStart);
}

void MAIN_PROGRAM::ShowMainWindow() {
    mainWindow = new MAIN_WINDOW(mapList.get(), fieldList.get());
    mainWindow->builtInPaletteMap = builtInPaletteMap;
    mainWindow->builtInBackground = builtInBackground;
    KitWindowManagerAdd(*windowManager, mainWindow);
}

// The map is built once, here, and never rebuilt.
void MAIN_PROGRAM::BuildConfiguration() {
    if (profile.buildFieldTable != nullptr) profile.buildFieldTable(fieldList.get());
    if (profile.buildItemMap != nullptr) profile.buildItemMap(mapList.get());
    if (profile.fieldsReset != nullptr) profile.fieldsReset();
}

void MAIN_PROGRAM::CreateHelpSystem() {
    helpSystem.reset(InstallHelpSystem(helpFilePath, fieldList.get(), windowManager.get(),
                                       profile.helpTopicCount));
}

void MAIN_PROGRAM::DeleteMessageSystem() {
    // The global is cleared before the object goes, so that it does not point to a deleted message
    // system, and only when it still points to this one.
    if (kitErrorSystem == messageSystem.get()) kitErrorSystem = nullptr;
    messageSystem.reset();
}

void MAIN_PROGRAM::DeleteHelpSystem() {
    if (helpSystem == nullptr) return;
    if (kitHelpSystem == helpSystem.get()) kitHelpSystem = nullptr;
    helpSystem.reset();
}

// ---- The main loop -----------------------------------------------------------------------------

void MAIN_PROGRAM::Run() {
    while (Turn() != EVT_EXIT) {
    }
}

void MAIN_PROGRAM::NextEvent(KIT_EVENT& event) {
    if (busyFlag == 0) {
        KitEventGet(*eventManager, event, 0);
        return;
    }
    if (KitEventGet(*eventManager, event, GET_NO_WAIT | GET_NO_POLL) != EVT_NOT_PROCESSED) return;
    // The queue has run empty: the row operation is over.
    busyFlag = 0;
    // Reached only when the queue is empty. The devices come back on before the last call, which
    // has no flags and so can take new input. While events are still queued, the return above
    // leaves the devices as they are.
    KitDeviceState(*eventManager, DEV_KEYBOARD, DEV_STATE_ON);
    KitDeviceState(*eventManager, DEV_MOUSE, DEV_STATE_ON);
    KitDeviceState(*eventManager, DEV_MOUSE, MOUSE_IMAGE_NORMAL);
    KitEventGet(*eventManager, event, 0);
}

int MAIN_PROGRAM::Turn() {
    KIT_EVENT event;
    NextEvent(event);
    // The help window's close event is still handled with the state set; the turn after it
    // clears the state.
    if (helpWindowState == 1) helpWindowState = 0;
    // The clearing above must come first. A close event that finds the state at, say, 2 sets it to
    // 1, the window manager handles the event with 1, and the next turn makes it 0. In the other
    // order it would be 0 before the event was handled.
    if (event.type == EVT_CLOSE && helpWindowState != 0) helpWindowState = 1;
    smallestHeap = std::min(smallestHeap, HeapFreeBytes());
    return KitWindowManagerEvent(*windowManager, event);
}

// ---- Shut-down ---------------------------------------------------------------------------------

void MAIN_PROGRAM::PrintHeapReport(std::FILE* report) const {
    std::fprintf(report, "Smallest Heap %" PRIu64 "\n", smallestHeap);
    std::fprintf(report, "Heap at start %" PRIu64 "\n", heapAtStart);
    std::fprintf(report, "Heap at end   %" PRIu64 "\n", HeapFreeBytes());
    std::fflush(report);
}

// The display goes before the report, so the terminal is back when the lines are printed.
void MAIN_PROGRAM::DeleteManagers() {
    mainWindow = nullptr;
    eventManager.reset();
    display.reset();
    windowManager.reset();
}

int MAIN_PROGRAM::ShutDown(std::FILE* report) {
    if (shutDown_ || !started_) return 0;
    // RunApplication calls ShutDown, and the destructor calls it again because started_ stays
    // true. This flag makes the second call return at once.
    shutDown_ = true;
    KitFreePasteBuffer();
    // The help system was given plain pointers to the field list and the window manager, so it
    // goes before either.
    DeleteHelpSystem();
    mapList.reset();
    fieldList.reset();
    DeleteMessageSystem();
    DeleteManagers();
    RestorePrintScreen();
    HeapInstallFailureHandler(nullptr);
    running = nullptr;
    PrintHeapReport(report);
    return 0;
}

// ---- The run and the heap failure --------------------------------------------------------------

int RunApplication(const APPLICATION_PROFILE& profile, int argc, const char* const* argv) {
    MAIN_PROGRAM program(profile);
    const int started = program.StartUp(argc, argv);
    if (started != 0) return started;
    program.Run();
    return program.ShutDown();
}

void HeapFailureHandler() {
    MAIN_PROGRAM* program = running;
    // The paste buffer and the help system go first, so that their memory is free again for the
    // message box. The null checks cover a call while no program is running.
    KitFreePasteBuffer();
    if (program != nullptr) program->DeleteHelpSystem();
    if (kitErrorSystem != nullptr) {
        kitErrorSystem->ReportMessage(kitWindowManager, 0, "", " &OK ", nullptr, "%s",
                                      HEAP_FAILURE_MESSAGE);
    }
    if (program != nullptr) {
        program->DeleteMessageSystem();
        program->RestorePrintScreen();
    }
    // The display and the managers are not deleted on this path, so the terminal is given back
    // directly, before the report is printed.
    platform::TerminalRestore();
    if (program != nullptr) program->PrintHeapReport(stdout);
    platform::Exit(1);
}
