// The file window: the dialog in which the user picks a data file to load or a name to save
// under. It lists the drives, the directories and the matching files of the current directory,
// loads and saves through the data file, and hands the chosen name to its owner (the main
// window) with CMD_SET_FILE_NAME. While it is open it changes the current drive and directory;
// when it goes it returns to the ones its owner handed it. The owner makes it and gives it to
// the window manager, which owns and deletes it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "framework/forms/form_window.h"

class KIT_STRING;
class KIT_VLIST;
class MAPLIST;
class STATUS_LINE;

// The owner's file name holds this many characters with its NUL; a longer full name is refused,
// never cut (a cut name would be saved to next time).
inline constexpr int FILE_NAME_SIZE = 80;
// The name field takes this many characters with its NUL.
inline constexpr int FILE_FIELD_SIZE = 64;

inline constexpr const char* FILE_INVALID_NAME = "ERROR! Invalid FileName, Please re-enter.";

class FILE_WINDOW : public FORM_WINDOW {
  public:
    // operation: CMD_LOAD, CMD_SAVE, CMD_SAVE_AS or CMD_NEW. Reads FILEPATH and FILEEXT, lists
    // the drives and goes to FILEPATH; the other lists are filled when the window is first shown.
    // The owner's status line (found among its objects) shows what a load or save did.
    FILE_WINDOW(KIT_WINDOW* owner, int homeDrive, const std::string& homeDirectory,
                MAPLIST* mapList, int operation);
    // Back to the home drive and directory, then the form's destruction.
    ~FILE_WINDOW() override;

    int Event(const KIT_EVENT& event) override;

    // A list entry was chosen: its event is put with a copy of its text as data, kept here until
    // the event is handled (the entry itself may be gone by then).
    void PutSelection(int code, const char* text);

    // The name field's user function, on Enter: completes a name without extension, refuses a
    // name with a character no data file name may hold (a blank, + , : ; < > = | { } ( ) [ ]
    // quotes, and "\", since "/" separates directories here), lists the files of a pattern (or of
    // the empty text) and takes any other name as OK.
    static int CheckFileName(KIT_WINDOW_OBJECT* object, KIT_EVENT& event, int code);

    KIT_WINDOW* owner;
    MAPLIST* mapList;
    std::int16_t operation;
    KIT_STRING* nameField = nullptr;
    KIT_STRING* directoryText = nullptr;
    KIT_VLIST* driveList = nullptr;
    KIT_VLIST* directoryList = nullptr;
    KIT_VLIST* fileList = nullptr;
    STATUS_LINE* statusLine = nullptr;  // the owner's; null without one
    std::int16_t homeDrive;
    std::string homeDirectory;
    std::string currentDirectory;  // as last shown
    std::string enteredName;
    std::string wildcard;   // "*.dat"
    std::string extension;  // ".dat"

  private:
    std::deque<std::string> selections_;

    void ListDrives();
    void GoToFilePath();
    // The lists for the current directory after the change an event asks for (SYS_INITIALIZE
    // asks none). A critical error offers a retry; Cancel goes back to where the step began and
    // keeps the lists.
    void FillLists(int code, const std::string& entry);
    bool ChangeFor(int code, const std::string& entry);
    bool ReadDirectory(int startDrive, std::string& directory);
    void ReturnTo(int drive);
    void ListDirectories(const std::string& directory);
    void ListFiles();
    void EmptyLists(bool drivesToo);
    // The text of the oldest selection not yet handled, when the event carries it.
    bool TakeSelection(const KIT_EVENT& event, std::string& text);

    void Ok();
    void Load(const std::string& name, const std::string& fullName);
    void Save(const std::string& name, const std::string& fullName, bool exists);
    // Shows a critical error that the step met; true when the user chose to try again.
    bool RetryAfterCriticalError() const;
    void SetStatus(const char* format, const std::string& name);
    void SendOwnerFileName(const std::string& fullName);
};

// The name made absolute: a relative one gets the current directory in front; "." and ".."
// steps are resolved; DOS form ("c:\dir\x.dat") is accepted. The case is kept.
std::string FullFileName(const std::string& name);
