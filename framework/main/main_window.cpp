/*
 * Builds the tool's main window with its menu, banner and status line, and turns event codes into
 * work: opening pages and dialogs, checking pages, writing the data file. Event looks a code up in
 * a table of handlers. Longer commands are chains of events: a question box sends a Yes or No
 * code, which comes back through the same table. Members such as dataFlags, reopenEditMenu and
 * fileName carry the state from one event to the next. The password question and the access levels
 * depend on the window becoming current.
 */
#include "framework/main/main_window.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_item.h"
#include "framework/files/data_file.h"
#include "framework/forms/colour_manager.h"
#include "framework/forms/defaults_window.h"
#include "framework/forms/file_window.h"
#include "framework/forms/form_window.h"
#include "framework/forms/message_system.h"
#include "framework/forms/password_window.h"
#include "framework/forms/status_line.h"
#include "framework/forms/yes_no_box.h"
#include "framework/framework_globals.h"
#include "framework/link/radio_window.h"
#include "framework/main/application_profile.h"
#include "framework/main/main_pages.h"
#include "framework/windows/access_item.h"
#include "framework/windows/form_text.h"
#include "platform/bios/bios.h"
#include "platform/dos/dos_drive.h"
#include "platform/dos/dos_shell.h"
#include "platform/heap.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_menu.h"
#include "platform/kit/kit_window_manager.h"

namespace {

constexpr int WINDOW_LEFT = 5;
constexpr int WINDOW_TOP = 1;
constexpr int WINDOW_WIDTH = 70;
constexpr int WINDOW_HEIGHT = 16;
constexpr int WINDOW_HELP_CONTEXT = 2;
constexpr int BANNER_LEFT = 11;
constexpr int BANNER_TOP = 2;

// A menu entry that posts its code.
struct MENU_COMMAND {
    const char* text;
    int code;
};

constexpr MENU_COMMAND FILE_MENU[] = {
    {"~Load", CMD_LOAD},
    {"~Save", CMD_SAVE},
    {"~Save As..", CMD_SAVE_AS},
    {"~New", CMD_NEW},
};
constexpr MENU_COMMAND RADIO_MENU[] = {
    {"~Read", CMD_READ_RADIO},
    {"~Program", CMD_PROGRAM_RADIO},
};
constexpr MENU_COMMAND UTILITY_MENU[] = {
    {"&Print", CMD_PRINT},
    {"~Dos", CMD_DOS_SHELL},
    {"~Colours", CMD_COLOURS},
    {"D~efaults", CMD_DEFAULTS},
};

// The length is deduced from the table passed in, so a row added to a table becomes a menu entry
// with no count to keep in step.
template <std::size_t N>
KIT_MENU_BAR_ITEM* Menu(const char* title, const MENU_COMMAND (&entries)[N]) {
    auto* menu = new KIT_MENU_BAR_ITEM(title);
    for (const MENU_COMMAND& entry : entries) {
        *menu + new KIT_POPUP_ITEM(entry.text, MI_NO_FLAGS, BT_SEND_VALUE, OF_SHARED_TEXT, nullptr,
                                   entry.code);
    }
    return menu;
}

// The question before a save, a save under a new name and a programming: its Yes and No codes.
struct VALIDATION_QUESTION {
    int command;
    int yes;
    int no;
};
// The Yes and No codes come back through Event, so each needs a row in COMMANDS: for CMD_SAVE, Yes
// leads to SaveValidated and No to SaveNoValidation.
constexpr VALIDATION_QUESTION VALIDATION_QUESTIONS[] = {
    {CMD_SAVE, CMD_SAVE_VALIDATED, CMD_SAVE_NO_VALIDATION},
    {CMD_SAVE_AS, CMD_SAVE_AS_VALIDATED, CMD_SAVE_AS_NO_VALIDATION},
    {CMD_PROGRAM_RADIO, CMD_PROGRAM_VALIDATED, CMD_PROGRAM_NO_VALIDATION},
};

}  // namespace

// The commands of the main window, by event code; the page events follow the profile's pages.
const MAIN_WINDOW::COMMAND MAIN_WINDOW::COMMANDS[] = {
    {SYS_CURRENT, &MAIN_WINDOW::Current},
    {CMD_PRINT, &MAIN_WINDOW::Print},
    {CMD_DOS_SHELL, &MAIN_WINDOW::DosShell},
    {CMD_COLOURS, &MAIN_WINDOW::Colours},
    {CMD_DEFAULTS, &MAIN_WINDOW::Defaults},
    {CMD_READ_RADIO, &MAIN_WINDOW::ReadRadio},
    {CMD_PROGRAM_RADIO, &MAIN_WINDOW::AskValidation},
    {CMD_LOAD, &MAIN_WINDOW::Load},
    {CMD_SAVE, &MAIN_WINDOW::Save},
    {CMD_SAVE_AS, &MAIN_WINDOW::AskValidation},
    {CMD_NEW, &MAIN_WINDOW::New},
    {CMD_SAVE_NO_VALIDATION, &MAIN_WINDOW::SaveNoValidation},
    {CMD_SAVE_VALIDATED, &MAIN_WINDOW::SaveValidated},
    {CMD_SAVE_AS_NO_VALIDATION, &MAIN_WINDOW::SaveAsNoValidation},
    {CMD_SAVE_AS_VALIDATED, &MAIN_WINDOW::SaveAsValidated},
    {CMD_PROGRAM_NO_VALIDATION, &MAIN_WINDOW::ProgramNoValidation},
    {CMD_PROGRAM_VALIDATED, &MAIN_WINDOW::ProgramValidated},
    {CMD_SET_FILE_NAME, &MAIN_WINDOW::SetFileName},
    {CMD_SHOW_FIELD_MESSAGE, &MAIN_WINDOW::ShowFieldMessageEvent},
    {CMD_REFRESH_EDIT_MENU, &MAIN_WINDOW::RefreshEditMenu},
};

// The lists belong to MAIN_PROGRAM, which fills them after this window is built, so nothing can be
// read from them here. The kit's own palettes stand until ShowMainWindow sets the two fields.
MAIN_WINDOW::MAIN_WINDOW(MAPLIST* mapList, FI_LIST* fieldList)
    : KIT_WINDOW(WINDOW_LEFT, WINDOW_TOP, WINDOW_WIDTH, WINDOW_HEIGHT, OF_NO_FLAGS, OAF_LOCKED,
                 WINDOW_HELP_CONTEXT),
      mapList(mapList),
      fieldList(fieldList),
      builtInPaletteMap(kitBuiltInPaletteMap),
      builtInBackground(&kitBuiltInBackgroundPalette) {
    const APPLICATION_PROFILE& profile = GetApplicationProfile();
    *this + new KIT_BORDER + new KIT_MAXIMIZE_BUTTON +
        new KIT_TITLE(profile.windowTitle, OF_BORDER | OF_CENTER | OF_SHARED_TEXT);
    statusLine = new STATUS_LINE;
    *this + statusLine;
    BuildMenu();
    BuildBanner();
    // The drive and directory the tool started in are kept for the file windows, whatever the
    // current directory becomes later.
    startDrive = DosGetDrive();
    DosGetCurrentDirectory(startDirectory);
    dataFlags = 0;
}

MAIN_WINDOW::~MAIN_WINDOW() {
    // BuildMenu set the global editMenu. It is cleared only when it still points to this window's
    // item, which goes with the window.
    if (editMenu == editMenuItem) editMenu = nullptr;
}

void MAIN_WINDOW::BuildMenu() {
    auto* bar = new KIT_MENU_BAR(0, OF_TAKES_REGION | OF_SUPPORT | OF_BORDER);
    editMenuItem = new KIT_MENU_BAR_ITEM("~Edit ");
    const APPLICATION_PROFILE& profile = GetApplicationProfile();
    // Page n gets the code CMD_OPEN_PAGE + n, and Event takes the base off again, so page 3 comes
    // back as 3. The menu must keep the profile's order, and the codes from CMD_OPEN_PAGE up must
    // stay free for MainPageCount() pages.
    for (int n = 0; n < MainPageCount(); ++n) {
        *editMenuItem + new ACCESS_ITEM(profile.pages[n].title, CMD_OPEN_PAGE + n,
                                        profile.pages[n].requiredLevel);
    }
    *bar + Menu("~File ", FILE_MENU) + Menu("~Radio ", RADIO_MENU) + editMenuItem +
        Menu("~Utility ", UTILITY_MENU) +
        new KIT_MENU_BAR_ITEM("~Quit ", BT_NO_FLAGS, OF_NO_FLAGS, KitSendValue, EVT_EXIT_REQUEST);
    *this + bar;
    editMenu = editMenuItem;
}

void MAIN_WINDOW::BuildBanner() {
    const APPLICATION_PROFILE& profile = GetApplicationProfile();
    *this + new FORM_TEXT(BANNER_LEFT, BANNER_TOP, profile.bannerWidth, profile.bannerHeight,
                          profile.bannerText, true);
}

int MAIN_WINDOW::Event(const KIT_EVENT& event) {
    for (const COMMAND& command : COMMANDS) {
        // The table is searched before the page range, so a command code inside that range would
        // hide a page. Handlers other than Current answer the event's own code.
        if (event.type == command.code) return (this->*command.handler)(event);
    }
    const int page = event.type - CMD_OPEN_PAGE;
    if (page >= 0 && page < MainPageCount()) return OpenPage(page);
    return KitWindowEvent(*this, event);
}

// Takes the window over: it goes to the window manager, or is deleted when there is none. A null
// window, as from a makePage that built nothing, is passed over.
void MAIN_WINDOW::ShowWindow(KIT_WINDOW* window) {
    if (window == nullptr || kitWindowManager == nullptr) {
        delete window;
        return;
    }
    KitWindowManagerAdd(*kitWindowManager, window);
    auto* form = dynamic_cast<FORM_WINDOW*>(window);
    // Current reads this when the main window is current again: after a full-screen form it has
    // the Edit menu selected, after another window it does not.
    reopenEditMenu = form != nullptr && form->frameKind == FORM_FRAME_FULL_SCREEN ? 1 : 0;
}

void MAIN_WINDOW::ShowFileName() {
    SetStatus(fileName.c_str());
}

void MAIN_WINDOW::SetStatus(const char* text) {
    if (statusLine != nullptr) statusLine->SetText(text);
}

// ---- The window becoming current ---------------------------------------------------------------

int MAIN_WINDOW::Current(const KIT_EVENT& event) {
    // Colours sets the flag as the colour manager opens, so the palettes are applied on the return
    // from it, whether or not a colour was changed.
    if ((dataFlags & DATA_FLAG_PALETTES) != 0) ApplyPalettes();
    if (reopenEditMenu == 1) {
        // Posted, not called, so that the window has finished becoming current before the menu is
        // selected.
        KitEventPost(CMD_REFRESH_EDIT_MENU);
        reopenEditMenu = 0;
    }
    const int answer = KitWindowEvent(*this, event);
    // With three access levels, the first SYS_CURRENT runs FirstDisplay and asks for the password,
    // the second sets the Edit items by the level, and a third finds levelsApplied at 1 and
    // changes nothing.
    if (displayed == 0) {
        FirstDisplay();
    } else {
        ApplyAccessLevel();
    }
    return answer;
}

// After the colour manager: every object takes the colours chosen, and the whole screen is
// drawn again.
void MAIN_WINDOW::ApplyPalettes() {
    if (kitWindowManager != nullptr) kitWindowManager->paletteMap = kitPaletteMap;
    paletteMap = kitPaletteMap;
    RefreshPalettes(this);
    // The ~ gives an int, so the mask is cast back to the size of the flag byte. Other flags, such
    // as DATA_FLAG_CHANGED, keep their value.
    dataFlags &= static_cast<std::uint8_t>(~DATA_FLAG_PALETTES);
    KitEventPost(SYS_REDISPLAY);
}

void MAIN_WINDOW::FirstDisplay() {
    if (accessLevelCount > 1) {
        const OPEN_PASSWORD_WINDOW open = GetApplicationProfile().openPasswordWindow;
        if (open != nullptr) {
            // The address is that of a member, still valid after this method returns, so the
            // answer may come later. ApplyAccessLevel then copies chosenLevel into accessLevel
            // again.
            open(&chosenLevel);
        } else {
            ShowPasswordWindow(&chosenLevel, {});
        }
        accessLevel = chosenLevel;
    }
    ShowFileName();
    displayed = 1;
}

// Once, when the window is current again after the password window: the Edit items follow the
// level, except those a rule has set itself.
void MAIN_WINDOW::ApplyAccessLevel() {
    if (accessLevelCount <= 1 || levelsApplied != 0) return;
    EnableMenuByAccessLevel(editMenuItem, chosenLevel);
    levelsApplied = 1;
    accessLevel = chosenLevel;
}

// ---- Commands ----------------------------------------------------------------------------------

int MAIN_WINDOW::Print(const KIT_EVENT& event) {
    PrintAllPages();
    return event.type;
}

int MAIN_WINDOW::DosShell(const KIT_EVENT& event) {
    if (HeapFreeBytes() <= MAIN_SHELL_HEAP) {
        ReportOkMessage("%s", MAIN_SHELL_HEAP_ERROR);
        return event.type;
    }
    // The graphics display's mode save and restore around the shell is not built: the display
    // is always text.
    if (kitDisplay != nullptr) kitDisplay->ClearScreen();
    std::string error;
    if (DosRunCommandInterpreter(error) != 0) {
        ReportOkMessage("ERROR! THE DOS COMMAND FAILED, ERROR %s", error.c_str());
    }
    // The shell has used the screen, so the redraw goes to the front of the queue, ahead of events
    // already waiting.
    KIT_EVENT redisplay = KitEventOf(SYS_REDISPLAY);
    redisplay.data = kitDisplay;
    if (kitWindowManager != nullptr && kitWindowManager->eventManager != nullptr) {
        KitEventPut(*kitWindowManager->eventManager, redisplay, KIT_QUEUE_FRONT);
    }
    return event.type;
}

int MAIN_WINDOW::Colours(const KIT_EVENT& event) {
    ShowWindow(new COLOUR_MANAGER(builtInPaletteMap, builtInBackground));
    dataFlags |= DATA_FLAG_PALETTES;
    return event.type;
}

int MAIN_WINDOW::Defaults(const KIT_EVENT& event) {
    ShowWindow(new DEFAULTS_WINDOW);
    return event.type;
}

// The status texts have none for a read: the line is emptied.
int MAIN_WINDOW::ReadRadio(const KIT_EVENT& event) {
    SetStatus("");
    OpenRadioWindow(CMD_READ_RADIO);
    return event.type;
}

int MAIN_WINDOW::AskValidation(const KIT_EVENT& event) {
    // Three commands share this method, and the event's code picks the row. Nothing is saved or
    // programmed yet: the box only sends the Yes or No code.
    for (const VALIDATION_QUESTION& question : VALIDATION_QUESTIONS) {
        if (question.command != event.type) continue;
        ShowWindow(new YES_NO_BOX(MAIN_VALIDATION_TITLE, MAIN_VALIDATION_QUESTION, question.yes,
                                  question.no));
    }
    return event.type;
}

int MAIN_WINDOW::Load(const KIT_EVENT& event) {
    if (!MayDropData()) return event.type;
    dataFlags &= static_cast<std::uint8_t>(~DATA_FLAG_CHANGED);
    // The reset comes before the file window, so that a load starts from reset fields and not from
    // what the user had entered.
    ResetFields();
    OpenFileWindow(CMD_LOAD);
    return event.type;
}

int MAIN_WINDOW::Save(const KIT_EVENT& event) {
    // An untitled file has no name to write to. CMD_SAVE_AS asks the validation question itself,
    // so it is not asked here as well.
    if (fileName == MAIN_UNTITLED) {
        KitEventPost(CMD_SAVE_AS);
        return event.type;
    }
    return AskValidation(event);
}

int MAIN_WINDOW::New(const KIT_EVENT& event) {
    if (!MayDropData()) return event.type;
    // With the untitled name back, the next Save is sent on to Save As.
    fileName = MAIN_UNTITLED;
    ShowFileName();
    dataFlags &= static_cast<std::uint8_t>(~DATA_FLAG_CHANGED);
    ResetFields();
    return event.type;
}

int MAIN_WINDOW::SaveNoValidation(const KIT_EVENT& event) {
    WriteFile();
    return event.type;
}

int MAIN_WINDOW::SaveValidated(const KIT_EVENT& event) {
    if (Validated(true)) WriteFile();
    return event.type;
}

int MAIN_WINDOW::SaveAsNoValidation(const KIT_EVENT& event) {
    OpenFileWindow(CMD_SAVE_AS);
    return event.type;
}

int MAIN_WINDOW::SaveAsValidated(const KIT_EVENT& event) {
    // The pages are checked before a name is asked for, so a refused page opens no file window.
    if (Validated(false)) OpenFileWindow(CMD_SAVE_AS);
    return event.type;
}

int MAIN_WINDOW::ProgramNoValidation(const KIT_EVENT& event) {
    SetStatus("");
    OpenRadioWindow(CMD_PROGRAM_RADIO);
    return event.type;
}

int MAIN_WINDOW::ProgramValidated(const KIT_EVENT& event) {
    // A pass takes the same step as the No answer. That step empties the status line, so the text
    // about the finished validation does not stay.
    if (Validated(false)) ProgramNoValidation(event);
    return event.type;
}

// The path is taken whole: a name cut short would save somewhere else.
int MAIN_WINDOW::SetFileName(const KIT_EVENT& event) {
    // The assignment copies the text, so the event's data need not live beyond this call. With
    // null data the old name is kept and shown again.
    if (const auto* path = static_cast<const char*>(event.data)) fileName = path;
    ShowFileName();
    return event.type;
}

int MAIN_WINDOW::ShowFieldMessageEvent(const KIT_EVENT& event) {
    ShowFieldMessage(event);
    return event.type;
}

int MAIN_WINDOW::RefreshEditMenu(const KIT_EVENT& event) {
    if (editMenuItem != nullptr) editMenuItem->Event(KitEventOf(EVT_SELECT));
    return event.type;
}

int MAIN_WINDOW::OpenPage(int n) {
    ShowWindow(GetApplicationProfile().makePage(n));
    return CMD_OPEN_PAGE + n;
}

// ---- Steps the commands share ------------------------------------------------------------------

bool MAIN_WINDOW::Validated(bool save) {
    SetStatus(MAIN_VALIDATION_INITIATED);
    // Stays -1 unless FinalValidation refuses a page. NameRefusedPage ignores a number outside the
    // page list.
    int refused = -1;
    const int result = FinalValidation(&refused);
    if (save) SetStatus(MAIN_VALIDATION_ENDED);
    if (result != 0) {
        SetStatus(MAIN_VALIDATION_ERROR);
        NameRefusedPage(refused);
        return false;
    }
    SetStatus(MAIN_VALIDATION_FINISHED);
    return true;
}

// The refused field's own message does not say where the field is, and the page is gone by the
// time it shows: the note after it names the page, and says so when the user cannot open it.
void MAIN_WINDOW::NameRefusedPage(int n) {
    if (n < 0 || n >= MainPageCount() || kitWindowManager == nullptr) return;
    const char* title = GetApplicationProfile().pages[n].title;
    validationNote = std::string(MAIN_VALIDATION_PAGE_NOTE) + title + "'.";
    if (PageIsOpen(title) == 0) validationNote += MAIN_VALIDATION_SHUT_PAGE;
    KIT_EVENT note;
    note.type = CMD_SHOW_FIELD_MESSAGE;
    note.rawCode = CMD_SHOW_FIELD_MESSAGE;
    // The event carries only a pointer and is handled after this method has returned. The text
    // therefore lives in a member, which must not change while the note is queued.
    note.data = const_cast<char*>(validationNote.c_str());
    // Put without KIT_QUEUE_FRONT, so that it comes after the field's message, which
    // FinalValidation has already queued.
    KitEventPut(*kitWindowManager->eventManager, note);
}

bool MAIN_WINDOW::MayDropData() {
    // Unchanged data may go without a question. When there is no message system to ask through,
    // the answer is no and the data stay.
    if ((dataFlags & DATA_FLAG_CHANGED) == 0) return true;
    if (kitErrorSystem == nullptr) return false;
    return kitErrorSystem->ReportMessage(kitWindowManager, MESSAGE_OK_CANCEL, "", " &OK ",
                                         "&Cancel", "%s", MAIN_DATA_LOST_WARNING) == MESSAGE_OK;
}

void MAIN_WINDOW::ResetFields() {
    // The tool's own reset runs after the general one, so its values win where both set the same
    // field.
    ResetAllFields(fieldList);
    if (const FIELDS_RESET reset = GetApplicationProfile().fieldsReset) reset();
}

void MAIN_WINDOW::WriteFile() {
    DATA_FILE dataFile;
    if (dataFile.DataFileWrite(mapList, fileName) == 0) {
        messageText = "Radio data written to " + fileName + ".";
        Beep();
        SetStatus(messageText.c_str());
        return;
    }
    // Apart from messageText, which the status line may still be showing.
    const std::string failure = "The Program  failed to map & save the items in " + fileName +
                                ". It may be a read-only file.";
    ReportOkMessage("%s", failure.c_str());
}

void MAIN_WINDOW::OpenFileWindow(int operation) {
    ShowWindow(new FILE_WINDOW(this, startDrive, startDirectory, mapList, operation));
}

void MAIN_WINDOW::OpenRadioWindow(int operation) {
    ShowWindow(new RADIO_WINDOW(mapList, operation, fieldList));
}

// ---- The exit box ------------------------------------------------------------------------------

namespace {

constexpr int EXIT_WIDTH = 36;
constexpr int EXIT_HEIGHT = 6;
constexpr int EXIT_BUTTON_FLAGS = BT_SEND_VALUE | BT_AUTO_SIZE | BT_NO_TOGGLE;
// Anything but EVT_EXIT: the request itself does not end the loop.
constexpr int EXIT_BOX_SHOWN = -7;

}  // namespace

// MakeManagers gives this function to the window manager. It opens the modal box and returns at
// once, without waiting for the answer. OK sends EVT_EXIT, the code that Run waits for, and Cancel
// sends EVT_CLOSE.
int ConfirmExit(KIT_DISPLAY* display, KIT_EVENT_MANAGER* /*eventManager*/,
                KIT_WINDOW_MANAGER* windowManager) {
    // On a screen of 80 by 25 the box starts at column (80 - 36) / 2 = 22 and line (25 - 6) / 2 =
    // 9, rounded down. Without a display the kit's own screen size is used.
    const int columns = display != nullptr ? display->columns : kitScreenColumns;
    const int lines = display != nullptr ? display->lines : kitScreenLines;
    auto* box = new KIT_WINDOW((columns - EXIT_WIDTH) / 2, (lines - EXIT_HEIGHT) / 2, EXIT_WIDTH,
                               EXIT_HEIGHT, OF_NO_FLAGS, OAF_MODAL | OAF_NO_MOVE | OAF_NO_SIZE, 0);
    *box + new KIT_BORDER + new KIT_SYSTEM_BUTTON(SYF_NO_FLAGS) +
        new KIT_TITLE("Exit QRB", OF_BORDER | OF_CENTER);
    *box + new KIT_STRING(1, 1, 32, "This will exit the QRB Program.", KIT_TEXT_LENGTH,
                          STF_NO_FLAGS, OF_NON_SELECTABLE | OF_SHARED_TEXT);
    *box + new KIT_BUTTON(4, 3, 12, " &OK ", EXIT_BUTTON_FLAGS, OF_BORDER | OF_CENTER, nullptr,
                          EVT_EXIT);
    *box + new KIT_BUTTON(20, 3, 12, "&Cancel", EXIT_BUTTON_FLAGS, OF_BORDER | OF_CENTER, nullptr,
                          EVT_CLOSE);
    if (windowManager == nullptr) {
        delete box;
        return EXIT_BOX_SHOWN;
    }
    KitWindowManagerAdd(*windowManager, box);
    return EXIT_BOX_SHOWN;
}
