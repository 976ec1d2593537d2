/*
 * Lets the user browse drives and directories and pick the file that radio data is loaded from or
 * saved to. List entries and the name field do not act themselves: they queue commands, and Event
 * answers by refilling the lists or by starting the load or save. Browsing moves the program's
 * real current drive and directory, which the destructor puts back. criticalError links the DOS
 * steps: it is cleared before a step and looked at after it, to offer a retry. A finished load or
 * save gives the owner the file's full name.
 */
#include "framework/forms/file_window.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "framework/event_codes.h"
#include "framework/files/critical_error.h"
#include "framework/files/data_file.h"
#include "framework/files/ini_file.h"
#include "framework/forms/message_system.h"
#include "framework/forms/status_line.h"
#include "framework/framework_globals.h"
#include "platform/bios/bios.h"
#include "platform/dos/dos_drive.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"
#include "platform/kit/kit_button.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_list_box.h"
#include "platform/kit/kit_scroll_bar.h"
#include "platform/kit/kit_window_manager.h"

namespace {

constexpr int HELP_CONTEXT = 5;
constexpr const char* TITLE = "File Window";
// The window's own default: the pattern, not the bare extension FILEEXT defaults to elsewhere.
constexpr const char* DEFAULT_PATTERN = "*.dat";
// The pattern keeps at most this many characters of FILEEXT.
constexpr int EXTENSION_LENGTH = 6;
constexpr int DIRECTORY_TEXT_SIZE = 100;
constexpr int ENTRY_WIDTH = 22;

constexpr const char* NOT_FOUND = "ERROR! The File was not found, Please pick again";
constexpr const char* NOT_THIS_PRODUCT = "ERROR! File does Not match this product, File:%s.";
constexpr const char* CORRUPTED = "ERROR! Invalid or corrupted Data File: %s.";
constexpr const char* READ_FROM = "Radio data read from %s.";
constexpr const char* OVERWRITE = "WARNING! File: %s   already exists. Overwrite it?";
constexpr const char* WRITTEN_TO = "Radio data written to %s.";
constexpr const char* CANNOT_OPEN =
    "WARNING! The Program  couldn't open %s. It may be a read-only file.";
constexpr const char* NOT_SAVED = "WARNING! The Program  failed to map & save the items in %s.";

// No data file name holds these. "/" separates directories here, so "\" is refused instead.
constexpr const char* INVALID_CHARACTERS = " +,:;<>=|{}()[]'\"\\";

// The status line keeps a pointer to its text, and the owner's status line outlives this
// window: its texts live for the program's run.
std::string statusText;

constexpr int BUTTON_FLAGS = BT_SEND_VALUE | BT_NO_TOGGLE | BT_AUTO_SIZE;
constexpr int SCROLL_FLAGS = OF_BORDER | OF_SUPPORT | OF_TAKES_REGION;

// Only the close after CMD_NEW asks for the front of the queue, so that it is handled before
// events already waiting.
void Put(int type, int where = KIT_QUEUE_BACK) {
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) return;
    KIT_EVENT event;
    event.type = type;
    KitEventPut(*kitWindowManager->eventManager, event, where);
}

void SetMouseImage(int image) {
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) return;
    KitDeviceState(*kitWindowManager->eventManager, DEV_MOUSE, image);
}

int AskOkCancel(const char* text) {
    if (kitErrorSystem == nullptr) return 0;
    // The text goes in through "%s", so that a percent sign in a file name is not read as a
    // format.
    return kitErrorSystem->ReportMessage(kitWindowManager, MESSAGE_OK_CANCEL, "", " &OK ",
                                         "&Cancel", "%s", text);
}

std::string Format(const char* format, const std::string& name) {
    char text[MESSAGE_TEXT_SIZE];
    std::snprintf(text, sizeof text, format, name.c_str());
    return text;
}

bool HasWildcard(const std::string& text) {
    return text.find_first_of("*?") != std::string::npos;
}

// The name part after the last "/".
std::string NamePart(const std::string& text) {
    const std::size_t slash = text.find_last_of("/\\");
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

std::string ReadSetting(const INI_KEY& key, const char* defaultText, int length) {
    std::string buffer(static_cast<std::size_t>(length), '\0');
    ReadIniString(key.key, buffer.data(), length, defaultText);
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

// Each entry puts its list's event with a copy of its text that its window keeps until the event
// is handled: the lists may be filled again (and the entry deleted) before that.
int EntrySelected(KIT_WINDOW_OBJECT* object, KIT_EVENT& /*event*/, int code) {
    // The entry sits in a list inside the window, hence ParentWindow and not Parent; value holds
    // the command that Entry gave the button.
    auto* entry = dynamic_cast<KIT_BUTTON*>(object);
    auto* window = entry != nullptr ? dynamic_cast<FILE_WINDOW*>(entry->ParentWindow()) : nullptr;
    if (code == EVT_SELECT && entry != nullptr && window != nullptr) {
        window->PutSelection(entry->value, entry->Text());
    }
    return 0;
}

KIT_BUTTON* Entry(const std::string& text, int code, bool doubleClick) {
    // Drives answer to one click, directories and files to a double click; the code travels in the
    // button's value to EntrySelected.
    const int flags = BT_FLAT | BT_NO_TOGGLE | (doubleClick ? BT_DOUBLE_CLICK : BT_NO_FLAGS);
    return new KIT_BUTTON(0, 0, ENTRY_WIDTH, text.c_str(), flags, OF_NO_FLAGS, EntrySelected, code);
}

// ".." first whatever the names after it; then the kit's text order.
int DirectoryCompare(const KIT_ELEMENT* a, const KIT_ELEMENT* b) {
    const bool aUp = KitObjectText(*static_cast<const KIT_WINDOW_OBJECT*>(a)) == "..";
    const bool bUp = KitObjectText(*static_cast<const KIT_WINDOW_OBJECT*>(b)) == "..";
    // Exactly one is "..", so it sorts first even against a name such as "!old", which a plain
    // character order would put before it.
    if (aUp != bUp) return aUp ? -1 : 1;
    return KitTextCompare(a, b);
}

KIT_VLIST* MakeList(int left, int width, KIT_COMPARE_FUNCTION compare) {
    auto* list = new KIT_VLIST(left, 4, width, 4, compare, 0, OF_BORDER);
    *list + new KIT_SCROLL_BAR(SB_VERTICAL, SCROLL_FLAGS);
    return list;
}

KIT_STRING* Label(int left, int top, int width, const char* text) {
    return new KIT_STRING(left, top, width, text, KIT_TEXT_LENGTH, STF_NO_FLAGS,
                          OF_NON_SELECTABLE | OF_SHARED_TEXT);
}

STATUS_LINE* FindStatusLine(KIT_WINDOW* window) {
    if (window == nullptr) return nullptr;
    for (KIT_WINDOW_OBJECT* o = window->First(); o != nullptr; o = o->NextObject()) {
        if (o->HasId(ID_STATUS_LINE)) return dynamic_cast<STATUS_LINE*>(o);
    }
    for (KIT_WINDOW_OBJECT* o = window->SupportFirst(); o != nullptr; o = o->NextObject()) {
        if (o->HasId(ID_STATUS_LINE)) return dynamic_cast<STATUS_LINE*>(o);
    }
    return nullptr;
}

// Without its final "/" unless it is the root, as chdir is given a directory.
std::string DirectoryToEnter(std::string directory) {
    // "/data/" becomes "/data", while "/" is kept by the size test, since an empty name would no
    // longer mean the root.
    while (directory.size() > 1 && (directory.back() == '/' || directory.back() == '\\')) {
        directory.pop_back();
    }
    return directory;
}

int DriveNumber(const std::string& drive) {
    // Drive 1 is a, so "c:" and "C:" both give 3. The callers make sure the text is not empty; the
    // cast keeps tolower in its defined range.
    return std::tolower(static_cast<unsigned char>(drive[0])) - 'a' + 1;
}

bool FloppyListed(int drive) {
    // Bit 0 says that there are floppy drives, bits 6 and 7 hold their number less one: 0x41 gives
    // 2, so drives 1 and 2 are listed; 0x01 gives 1, so drive 2 is not.
    const std::uint16_t equipment = BiosEquipmentWord();
    if ((equipment & 0x01) == 0) return false;
    const int floppies = ((equipment >> 6) & 0x03) + 1;
    return drive <= floppies;
}

// 0 when the name opens as a regular file for reading; else the errno that refused it.
int OpenForReading(const std::string& name) {
    const int fd = DosOpenRegularFile(name, O_RDONLY);
    // 0 means success here, so a failure that left errno at 0 is given as EINVAL, which Load
    // reports as not found.
    if (fd < 0) return errno != 0 ? errno : EINVAL;
    close(fd);
    return 0;
}

}  // namespace

FILE_WINDOW::FILE_WINDOW(KIT_WINDOW* owner, int homeDrive, const std::string& homeDirectory,
                         MAPLIST* mapList, int operation)
    : FORM_WINDOW(HELP_CONTEXT, TITLE, FORM_FRAME_NORMAL, 15, 4, 58, 14, true),
      owner(owner),
      mapList(mapList),
      operation(static_cast<std::int16_t>(operation)),
      statusLine(FindStatusLine(owner)),
      homeDrive(static_cast<std::int16_t>(homeDrive)),
      homeDirectory(homeDirectory) {
    nameField = new KIT_STRING(20, 1, 34, "", FILE_FIELD_SIZE, STF_NO_FLAGS,
                               OF_BORDER | OF_MARK_ON_ENTRY, CheckFileName);
    directoryText =
        new KIT_STRING(21, 2, 34, "", DIRECTORY_TEXT_SIZE, STF_NO_FLAGS, OF_NON_SELECTABLE);
    driveList = MakeList(2, 8, nullptr);
    directoryList = MakeList(13, 19, DirectoryCompare);
    fileList = MakeList(35, 19, KitTextCompare);
    *this + Label(2, 1, 18, "File Name:") + nameField + Label(2, 2, 18, "Directory:") +
        directoryText + Label(2, 3, 10, "Drives:") + Label(13, 3, 13, "Directories:") +
        Label(35, 3, 19, "Files:") + driveList + directoryList + fileList;
    *this + new KIT_BUTTON(16, 9, 9, " &OK ", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_OK);
    *this + new KIT_BUTTON(32, 9, 9, " E&xit ", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_CANCEL);
    // Both calls need the fields and lists made above. The directory and file lists stay empty
    // until SYS_INITIALIZE.
    ListDrives();
    GoToFilePath();
}

FILE_WINDOW::~FILE_WINDOW() {
    DosSetDrive(homeDrive);
    DosSetCurrentDirectory(homeDirectory);
}

void FILE_WINDOW::ListDrives() {
    const int remembered = DosGetDrive();
    for (int drive = 1; drive <= 26; ++drive) {
        // The test for a drive is to make it current, so the drive in force is remembered before
        // the loop and set again after it.
        if (DosSetDrive(drive) != 0) continue;
        if (drive <= 2 && !FloppyListed(drive)) continue;
        // Drive 3 gives 'a' + 3 - 1, the text "c:", which DriveNumber turns back into 3 when the
        // entry is picked.
        const char name[] = {static_cast<char>('a' + drive - 1), ':', '\0'};
        *driveList + Entry(name, CMD_DRIVE_SELECTED, false);
    }
    DosSetDrive(remembered);
}

void FILE_WINDOW::GoToFilePath() {
    const std::string filePath =
        ReadSetting(INI_FILEPATH, INI_FILEPATH.defaultText, INI_MAX_LINE + 1);
    const std::string fileExtension =
        ReadSetting(INI_FILEEXT, DEFAULT_PATTERN, EXTENSION_LENGTH + 1);
    // Fills in what the setting leaves out: "dat" becomes "*.dat", ".dat" becomes "*.dat", and
    // "*.dat" stays as it is.
    wildcard = (fileExtension.find('*') == std::string::npos ? "*" : "") +
               std::string(fileExtension.find('.') == std::string::npos ? "." : "") + fileExtension;
    const bool endsInSeparator =
        !filePath.empty() && (filePath.back() == '\\' || filePath.back() == '/');
    const std::string path = filePath + (endsInSeparator ? "" : "/") + wildcard;
    std::string drive, directory, name, ext;
    PathSplit(path, drive, directory, name, ext);
    DosSetDrive(drive.empty() ? DosGetDrive() : DriveNumber(drive));
    if (!directory.empty()) DosSetCurrentDirectory(DirectoryToEnter(directory));
    nameField->SetText((name + ext).c_str());
    // Kept for CheckFileName, which adds it to a typed name without a dot.
    extension = ext;
}

int FILE_WINDOW::Event(const KIT_EVENT& event) {
    switch (event.type) {
        case SYS_INITIALIZE:
            FillLists(SYS_INITIALIZE, std::string());
            return FORM_WINDOW::Event(event);
        case CMD_DRIVE_SELECTED:
        case CMD_DIRECTORY_SELECTED: {
            std::string entry;
            if (TakeSelection(event, entry)) FillLists(event.type, entry);
            return event.type;
        }
        case CMD_NAME_ENTERED:
            FillLists(event.type, enteredName);
            return event.type;
        case CMD_FILE_SELECTED: {
            std::string entry;
            if (TakeSelection(event, entry)) nameField->SetText(entry.c_str());
            KitScreenChanged();
            return event.type;
        }
        case CMD_OK:
            Ok();
            return event.type;
        case CMD_CANCEL:
            EmptyLists(true);
            Put(EVT_CLOSE);
            return event.type;
        default:
            return FORM_WINDOW::Event(event);
    }
}

void FILE_WINDOW::PutSelection(int code, const char* text) {
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) return;
    selections_.emplace_back(text != nullptr ? text : "");
    KIT_EVENT selected;
    selected.type = code;
    // The event carries a pointer into the stored string, so selections_ must not move its
    // elements when others are added or removed.
    selected.data = selections_.back().data();
    // Without an event the copy would never be taken and would block those behind it, because
    // TakeSelection compares with the front alone.
    if (KitEventPut(*kitWindowManager->eventManager, selected) != 0) selections_.pop_back();
}

bool FILE_WINDOW::TakeSelection(const KIT_EVENT& event, std::string& text) {
    // The address is compared, not the text. Events come in the order they were put, so the oldest
    // copy must be the one this event points to.
    if (selections_.empty() || event.data != selections_.front().data()) return false;
    text = std::move(selections_.front());
    selections_.pop_front();
    return true;
}

// ---- The lists ---------------------------------------------------------------------------------

void FILE_WINDOW::FillLists(int code, const std::string& entry) {
    // Taken before ChangeFor may switch drives, so that ReadDirectory can go back to it.
    const int startDrive = DosGetDrive();
    criticalError = 0;
    if (!ChangeFor(code, entry)) return;
    std::string directory;
    if (!ReadDirectory(startDrive, directory)) return;
    // Set only once the directory was read; ReturnTo relies on it as the last place that worked.
    currentDirectory = directory;
    directoryText->SetText(directory.c_str());
    // Emptied only now, after both steps that can fail, so that a refused change leaves the old
    // entries on show. The drives stay: only the constructor lists them.
    EmptyLists(false);
    ListDirectories(directory);
    ListFiles();
    if (code != SYS_INITIALIZE) KitScreenChanged();
}

// False when the change cannot be made: the window stays where it was.
bool FILE_WINDOW::ChangeFor(int code, const std::string& entry) {
    switch (code) {
        case CMD_DRIVE_SELECTED:
            return !entry.empty() && DosSetDrive(DriveNumber(entry)) == 0;
        case CMD_DIRECTORY_SELECTED:
            if (DosSetCurrentDirectory(entry) == 0) return true;
            // A critical error is told when the directory is read; anything else (no right to
            // enter it, gone meanwhile) leaves the window as it is.
            return criticalError != 0;
        case CMD_NAME_ENTERED: {
            std::string drive, directory, name, ext;
            PathSplit(entry, drive, directory, name, ext);
            if (!drive.empty()) DosSetDrive(DriveNumber(drive));
            if (!directory.empty()) DosSetCurrentDirectory(DirectoryToEnter(directory));
            nameField->SetText((name + ext).c_str());
            return true;
        }
        default:
            return true;
    }
}

bool FILE_WINDOW::ReadDirectory(int startDrive, std::string& directory) {
    for (;;) {
        // Cleared on each round, so that an error of ChangeFor or of the last try does not count
        // against this read.
        criticalError = 0;
        const bool read = DosGetCurrentDirectory(directory) == 0;
        if (read && criticalError == 0) return true;
        if (criticalError != 0 && AskOkCancel(CriticalErrorText(criticalCode)) == MESSAGE_OK) {
            continue;
        }
        ReturnTo(startDrive);
        return false;
    }
}

// Back to the drive and the directory the step began in; when that directory is gone, the home
// directory, else the root.
void FILE_WINDOW::ReturnTo(int drive) {
    DosSetDrive(drive);
    for (const std::string& directory : {currentDirectory, homeDirectory, std::string("/")}) {
        if (!directory.empty() && DosSetCurrentDirectory(directory) == 0) return;
    }
}

void FILE_WINDOW::EmptyLists(bool drivesToo) {
    if (drivesToo) driveList->Destroy();
    directoryList->Destroy();
    fileList->Destroy();
}

void FILE_WINDOW::ListDirectories(const std::string& directory) {
    // The root has no parent; elsewhere ".." is added by hand, which is why the loop skips the one
    // it finds.
    if (directory != "/") *directoryList + Entry("..", CMD_DIRECTORY_SELECTED, true);
    DOS_FIND find;
    for (int found = DosFindFirst("*.*", find); found == 0; found = DosFindNext(find)) {
        if (find.attribute != DOS_ATTR_DIRECTORY || find.name == "." || find.name == "..") {
            continue;
        }
        *directoryList + Entry(find.name, CMD_DIRECTORY_SELECTED, true);
    }
}

void FILE_WINDOW::ListFiles() {
    std::string pattern = nameField->Text();
    // A plain name, such as a file picked before, would list only itself, so the standard pattern
    // takes its place; a typed "b*.txt" is kept.
    if (!HasWildcard(pattern)) {
        pattern = wildcard;
        nameField->SetText(wildcard.c_str());
    }
    DOS_FIND find;
    for (int found = DosFindFirst(pattern, find); found == 0; found = DosFindNext(find)) {
        if (find.attribute == DOS_ATTR_DIRECTORY) continue;
        *fileList + Entry(find.name, CMD_FILE_SELECTED, true);
    }
}

// ---- The name field ----------------------------------------------------------------------------

int FILE_WINDOW::CheckFileName(KIT_WINDOW_OBJECT* object, KIT_EVENT& /*event*/, int code) {
    auto* field = dynamic_cast<KIT_STRING*>(object);
    auto* window = object != nullptr ? dynamic_cast<FILE_WINDOW*>(object->Parent()) : nullptr;
    if (code != EVT_SELECT || field == nullptr || window == nullptr) return 0;
    std::string text = field->Text();
    // Only the part after the last separator counts: "/my.dir/radio" gets the extension although a
    // directory has a dot. An empty text stays empty, and so asks for the standard pattern.
    if (!text.empty() && NamePart(text).find('.') == std::string::npos) {
        text += window->extension;
        field->SetText(text.c_str());
        KitScreenChanged();
    }
    // Tested after the extension is added, so that characters from the setting are covered too.
    if (text.find_first_of(INVALID_CHARACTERS) != std::string::npos) {
        ReportOkMessage("%s", FILE_INVALID_NAME);
        return -1;
    }
    if (text.empty() || HasWildcard(text)) {
        // Put carries no text, so the pattern waits in enteredName until Event handles the
        // command.
        window->enteredName = text;
        Put(CMD_NAME_ENTERED);
    } else {
        Put(CMD_OK);
    }
    return 0;
}

// ---- OK: load or save --------------------------------------------------------------------------

void FILE_WINDOW::Ok() {
    const std::string name = nameField->Text();
    // The OK button comes here without CheckFileName, so a pattern can still be in the field.
    if (name.empty() || HasWildcard(name)) {
        Beep();
        return;
    }
    // The owner keeps the name in a fixed field; cut there it would name another file.
    const std::string fullName = FullFileName(name);
    if (static_cast<int>(fullName.size()) >= FILE_NAME_SIZE) {
        ReportOkMessage("%s", FILE_INVALID_NAME);
        return;
    }
    // Set after the early returns above: from here each path reaches the line that sets the normal
    // image again.
    SetMouseImage(MOUSE_IMAGE_WAIT);
    const bool exists = DosPathExists(name);
    switch (operation) {
        case CMD_LOAD:
            if (exists) {
                Load(name, fullName);
            } else {
                ReportOkMessage("%s", NOT_FOUND);
                nameField->SetText(wildcard.c_str());
            }
            break;
        case CMD_SAVE:
        case CMD_SAVE_AS:
            Save(name, fullName, exists);
            break;
        case CMD_NEW:
            Put(EVT_CLOSE, KIT_QUEUE_FRONT);
            break;
        default:
            break;
    }
    SetMouseImage(MOUSE_IMAGE_NORMAL);
    KitScreenChanged();
}

bool FILE_WINDOW::RetryAfterCriticalError() const {
    return criticalError != 0 && AskOkCancel(CriticalErrorText(criticalCode)) == MESSAGE_OK;
}

// A name that cannot be opened is told apart from a file of another product: what is no regular
// file (a directory, a FIFO) is not a data file to be found; a file that will not open is one
// that cannot be used.
void FILE_WINDOW::Load(const std::string& name, const std::string& fullName) {
    int refused = 0;
    int result = 0;
    do {
        criticalError = 0;
        refused = OpenForReading(name);
        // result keeps its 0 when the file did not open, so refused must be judged before it
        // below.
        if (refused == 0) result = DATA_FILE().DataFileRead(mapList, name);
    } while (criticalError != 0 && RetryAfterCriticalError());
    // Still set after the loop means that the user did not choose to retry; the error was put to
    // them there, so no further message follows.
    if (criticalError != 0) return;
    if (refused == EINVAL || refused == ENOENT || refused == ENOTDIR) {
        ReportOkMessage("%s", NOT_FOUND);
        nameField->SetText(wildcard.c_str());
        return;
    }
    if (refused != 0) {
        ReportOkMessage(CORRUPTED, name.c_str());
        return;
    }
    // -1 stands for a file of another product, any other value but 0 for unusable content.
    if (result == -1) {
        ReportOkMessage(NOT_THIS_PRODUCT, name.c_str());
        return;
    }
    if (result != 0) {
        ReportOkMessage(CORRUPTED, name.c_str());
        return;
    }
    dataFlags |= DATA_FLAG_CHANGED;
    Beep();
    SetStatus(READ_FROM, name);
    SendOwnerFileName(fullName);
}

// The owner takes the new name only once the file is written: a failed save must not rename the
// configuration to a file that does not hold it.
void FILE_WINDOW::Save(const std::string& name, const std::string& fullName, bool exists) {
    // Asked before the first write, so Cancel leaves the existing file untouched.
    if (exists) {
        const std::string question = Format(OVERWRITE, name);
        if (AskOkCancel(question.c_str()) != MESSAGE_OK) return;
    }
    int result = 0;
    do {
        criticalError = 0;
        // Repeated only while the write itself failed: a critical error in a write that still gave
        // 0 needs no retry.
        result = DATA_FILE().DataFileWrite(mapList, name);
    } while (result != 0 && criticalError != 0 && RetryAfterCriticalError());
    if (result == 0) {
        Beep();
        SendOwnerFileName(fullName);
        SetStatus(WRITTEN_TO, name);
        return;
    }
    // After a critical error the retry question has already been put and declined, so a second
    // message is left out.
    if (criticalError == 0) ReportOkMessage(result == -1 ? CANNOT_OPEN : NOT_SAVED, name.c_str());
    // A text from an earlier load or save would look like the result of this one.
    if (statusLine != nullptr) statusLine->SetText("");
}

void FILE_WINDOW::SetStatus(const char* format, const std::string& name) {
    if (statusLine == nullptr) return;
    // Assigning may move the string's buffer, so the status line must be given the new pointer at
    // once.
    statusText = Format(format, name);
    statusLine->SetText(statusText.c_str());
}

void FILE_WINDOW::SendOwnerFileName(const std::string& fullName) {
    if (owner == nullptr) return;
    KIT_EVENT event;
    event.type = CMD_SET_FILE_NAME;
    event.data = const_cast<char*>(fullName.c_str());
    // Called directly and not queued, so fullName need only live for this call; the owner must
    // copy what it keeps.
    owner->Event(event);
}

std::string FullFileName(const std::string& name) {
    return DosFullPath(name);
}
