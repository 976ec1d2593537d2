// The application window of every tool: title, banner, status line and the File, Radio, Edit,
// Utility and Quit menus, behind every other window until the program ends. Its Event turns the
// menu commands into work: pages, load, save and new with the final validation, the radio, the
// printout of every page, the colour and defaults windows, the shell and the access-level pass.
// What differs per tool comes from the registered APPLICATION_PROFILE. main makes it and hands it
// to the window manager, which owns it; the windows its commands open belong to the manager too.
#pragma once

#include <cstdint>
#include <string>

#include "platform/kit/kit_window.h"

class FI_LIST;
class KIT_MENU_BAR_ITEM;
class MAPLIST;
class STATUS_LINE;
struct KIT_PALETTE;
struct KIT_PALETTE_MAP_ENTRY;

// The file name of a configuration never loaded or saved.
inline constexpr const char* MAIN_UNTITLED = "Untitled";

// The texts the main window shows on its status line and in its boxes.
inline constexpr const char* MAIN_VALIDATION_TITLE = "Validation";
inline constexpr const char* MAIN_VALIDATION_QUESTION = "Run Final Validation?";
inline constexpr const char* MAIN_VALIDATION_INITIATED = "Final Validation Initiated";
inline constexpr const char* MAIN_VALIDATION_ENDED = "Final Validation Ended";
inline constexpr const char* MAIN_VALIDATION_ERROR = "Final Validation Error - Mapping aborted";
inline constexpr const char* MAIN_VALIDATION_FINISHED = "Final Validation Finished - Mapping now";
// The note after a refused field's message: this, the page's title, "'.", and for a page whose
// Edit item cannot be chosen MAIN_VALIDATION_SHUT_PAGE.
inline constexpr const char* MAIN_VALIDATION_PAGE_NOTE =
    "NOTE! The Final Validation stopped on the page '";
inline constexpr const char* MAIN_VALIDATION_SHUT_PAGE =
    " Its Edit entry is not open at this access level or for this radio model.";
inline constexpr const char* MAIN_DATA_LOST_WARNING =
    "WARNING!  Current Data may have changed and will be lost if you continue.";
inline constexpr const char* MAIN_SHELL_HEAP_ERROR = "ERROR! Not enough heap for DOS shell";
// The shell runs only when more than this many bytes are free.
inline constexpr std::uint64_t MAIN_SHELL_HEAP = 60000;

class MAIN_WINDOW : public KIT_WINDOW {
  public:
    // Builds the window from the registered profile and makes its Edit menu the one EnablePage
    // searches; notes the current drive and directory; the file name "Untitled"; dataFlags 0.
    MAIN_WINDOW(MAPLIST* mapList, FI_LIST* fieldList);
    // The Edit menu goes with it: EnablePage then finds no page.
    ~MAIN_WINDOW() override;

    // The commands (see main_window.cpp for the table); everything else is the kit window's.
    int Event(const KIT_EVENT& event) override;

    STATUS_LINE* statusLine = nullptr;
    MAPLIST* mapList;
    FI_LIST* fieldList;
    std::int16_t displayed = 0;
    std::int16_t levelsApplied = 0;
    std::int16_t chosenLevel = 0;
    // A path of any length: it is never cut.
    std::string fileName = MAIN_UNTITLED;
    int startDrive = 0;
    std::string startDirectory;
    // The text of the last save message; the status line shows it uncopied.
    std::string messageText;
    // The note that names the page a final validation stopped on; its queued event shows it
    // uncopied.
    std::string validationNote;
    std::uint8_t reopenEditMenu = 0;
    KIT_MENU_BAR_ITEM* editMenuItem = nullptr;
    // The colours the kit had before the settings were applied, for the colour manager: the
    // kit's own unless main sets them.
    const KIT_PALETTE_MAP_ENTRY* builtInPaletteMap;
    const KIT_PALETTE* builtInBackground;

    // The window is shown with KitWindowManagerAdd; after a full-screen page the Edit menu
    // drops down again once the main window is current.
    void ShowWindow(KIT_WINDOW* window);
    // The status line shows the file name.
    void ShowFileName();

  private:
    using HANDLER = int (MAIN_WINDOW::*)(const KIT_EVENT& event);
    struct COMMAND {
        int code;
        HANDLER handler;
    };
    static const COMMAND COMMANDS[];

    void BuildMenu();
    void BuildBanner();
    int Current(const KIT_EVENT& event);
    void ApplyPalettes();
    void FirstDisplay();
    void ApplyAccessLevel();
    int Print(const KIT_EVENT& event);
    int DosShell(const KIT_EVENT& event);
    int Colours(const KIT_EVENT& event);
    int Defaults(const KIT_EVENT& event);
    int ReadRadio(const KIT_EVENT& event);
    int AskValidation(const KIT_EVENT& event);
    int Load(const KIT_EVENT& event);
    int Save(const KIT_EVENT& event);
    int New(const KIT_EVENT& event);
    int SaveNoValidation(const KIT_EVENT& event);
    int SaveValidated(const KIT_EVENT& event);
    int SaveAsNoValidation(const KIT_EVENT& event);
    int SaveAsValidated(const KIT_EVENT& event);
    int ProgramNoValidation(const KIT_EVENT& event);
    int ProgramValidated(const KIT_EVENT& event);
    int SetFileName(const KIT_EVENT& event);
    int ShowFieldMessageEvent(const KIT_EVENT& event);
    int RefreshEditMenu(const KIT_EVENT& event);
    int OpenPage(int n);

    // The final validation with its status texts: true when every page passed.
    bool Validated(bool save);
    void NameRefusedPage(int n);
    // Asks before the changed configuration is dropped: true to go on.
    bool MayDropData();
    // Every field to its default, and what the tool sets up after that.
    void ResetFields();
    void WriteFile();
    void OpenFileWindow(int operation);
    void OpenRadioWindow(int operation);
    void SetStatus(const char* text);
};

// The window manager's exit function: shows the exit box ("Exit QRB") and answers -7, so that
// the request alone does not end the program; its OK does (EVT_EXIT), its Cancel closes it.
int ConfirmExit(KIT_DISPLAY* display, KIT_EVENT_MANAGER* eventManager,
                KIT_WINDOW_MANAGER* windowManager);
