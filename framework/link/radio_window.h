// The radio window: one read of a radio's configuration into the field items, or one
// programming of the field items into a radio, driven step by step over the radio link device
// (IO_MSG). Its companions live here too: the status texts of its steps, the serial mouse's COM
// port, the database decision and the identity's hex decoding. The main window makes the radio
// window and hands it to the window manager, which owns and deletes it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/event_codes.h"
#include "framework/forms/form_window.h"

#include "framework/forms/mouse_com_port.h"  // shared with the defaults window

class FI_INTEGER;
class FI_LIST;
class ITEM_LIST;
class KIT_BUTTON;
class KIT_STRING;
class MAPLIST;
class PROGRESS_BAR;
class RADIO_ITEM;
class STATUS_LINE;
struct MSG_RECORD;

// Bits of RADIO_WINDOW::stepFlags.
inline constexpr std::uint16_t STEP_FIRST_ACTIVATION = 0x8000;  // set by the constructor
inline constexpr std::uint16_t STEP_LINK_ERROR = 0x4000;        // a failure is being retried
inline constexpr std::uint16_t STEP_DATABASE_DONE = 0x1000;
inline constexpr std::uint16_t STEP_LIST_READ = 0x0400;
inline constexpr std::uint16_t STEP_SIZE_READ = 0x0200;
inline constexpr std::uint16_t STEP_LAST_ITEM_SENT = 0x0100;
inline constexpr std::uint16_t STEP_NEW_LOOP = 0x0080;  // the next item step starts its loop
inline constexpr std::uint16_t STEP_PROGRAM_LEFT = 0x0040;
inline constexpr std::uint16_t STEP_PROGRAM_ENTERED = 0x0020;
inline constexpr std::uint16_t STEP_WRITING = 0x0010;
inline constexpr std::uint16_t STEP_READING = 0x0008;
inline constexpr std::uint16_t STEP_IDENTITY_ACCEPTED = 0x0004;

// How often an unusual size reply is asked again before the step fails as a link fault does.
inline constexpr int RADIO_SIZE_REQUESTS_AGAIN = 3;

class RADIO_WINDOW : public FORM_WINDOW {
  public:
    // A modal "Radio Window" for CMD_READ_RADIO or CMD_PROGRAM_RADIO over the tool's map list.
    // The field list is the tool's: a completed read sets every field to its default before the
    // radio's items are decoded, and kprog60t's "databaseToProgram" is found in it. comPort comes
    // from COMPORT (1 when absent).
    RADIO_WINDOW(MAPLIST* mapList, int operation, FI_LIST* fieldList);
    // Deletes the identity item when the item list does not own it.
    ~RADIO_WINDOW() override;

    // The step machine; everything else goes to FORM_WINDOW::Event.
    int Event(const KIT_EVENT& event) override;

    std::int16_t comPort = 1;
    std::uint16_t stepFlags = STEP_FIRST_ACTIVATION;
    std::int16_t operation;
    MAPLIST* mapList;
    ITEM_LIST* itemList;
    RADIO_ITEM* writeCursor = nullptr;
    // Item 0 as the radio's identity gave it; owned by the window until a read adds it to the
    // item list.
    RADIO_ITEM* identityItem = nullptr;
    std::vector<std::uint8_t> itemNumbers;
    std::int16_t doneCount = 0;
    std::int16_t totalCount = 0;
    std::int32_t largestItem = 0;
    std::int16_t radioTypeLength = 0;
    std::int16_t databaseVersionLength = 0;
    char radioTypeText[33] = {};
    char databaseVersionText[33] = {};
    STATUS_LINE* statusLine = nullptr;
    KIT_BUTTON* stepButton = nullptr;
    KIT_STRING* identityLines[4] = {};
    PROGRESS_BAR* progressBar = nullptr;

  private:
    bool Reading() const { return operation == CMD_READ_RADIO; }
    bool Programming() const { return operation == CMD_PROGRAM_RADIO; }
    int FirstActivation(const KIT_EVENT& event);
    void StepConnect();
    void StepReadConfig();
    void StepSelectDatabase();
    void GoOnAfterDatabase();
    void StepReadSize();
    void StepReadList();
    void StepReadItems();
    void StepMapItems();
    void StepProgramMode();
    void StepWriteItems();
    void StepExitProgramMode();
    void StepRetry();
    void Done(const KIT_EVENT& event);
    void AcceptIdentity(const MSG_RECORD& reply);
    void TakeSize(const MSG_RECORD& reply);
    void TakeList(const MSG_RECORD& reply);
    void TakeItem(const MSG_RECORD& reply);
    void ItemWritten();
    void Failure(const char* message);
    void CloseRequest(int code);
    void FinishClose();
    void ReleaseIdentity();
    void Request(int step, int request, int raw = 0, void* data = nullptr);
    void Post(int type);
    void ShowStatus(const char* text);
    void ShowProgress();
    void Finished();
    void Set(std::uint16_t bits) { stepFlags = static_cast<std::uint16_t>(stepFlags | bits); }
    void Clear(std::uint16_t bits) { stepFlags = static_cast<std::uint16_t>(stepFlags & ~bits); }
    bool Has(std::uint16_t bits) const { return (stepFlags & bits) != 0; }

    FI_LIST* fieldList_;
    FI_INTEGER* databaseField_ = nullptr;
    int sizeRequests_ = 0;
    int closeCode_ = 0;    // the code that closes, while the radio is asked to leave programming
    bool closed_ = false;  // the operation has ended; the window waits for its EVT_CLOSE
    bool identityListed_ = false;  // the identity item was added to the item list
};

// Gives the step button a new event value and text.
void SetRadioStepButton(KIT_BUTTON* button, int value, const char* text);

// The status line's text for a step or answer code; the table ends with code 0.
struct STATUS_TEXT_ENTRY {
    std::int16_t code;
    const char* text;
};
inline constexpr STATUS_TEXT_ENTRY STATUS_TEXT_TABLE[] = {
    {IO_LINK_ERROR, "ERROR! Hit ESC to abort the Procedure !!!"},
    {RADIO_STEP_CONNECT, "Establishing Serial Link to Radio..."},
    {RADIO_STEP_READ_CONFIG, "Reading Configuration..."},
    {RADIO_STEP_READ_SIZE, "Reading Database Size..."},
    {RADIO_STEP_SELECT_DATABASE, "Selecting Database..."},
    {RADIO_STEP_READ_LIST, "Reading Database list..."},
    {RADIO_STEP_READ_ITEMS, "Reading Database Items..."},
    {RADIO_STEP_WRITE_ITEMS, "Writing Database Items..."},
    {CMD_EXIT, "Closing Existing Port..."},
    {RADIO_STEP_MAP_ITEMS, "Mapping Items..."},
    {RADIO_STEP_PROGRAM_MODE, "Programming Mode Entered..."},
    {RADIO_STEP_EXIT_PROGRAM_MODE, "Exiting Programming Mode..."},
    {0, nullptr},
};

// The text of a code in STATUS_TEXT_TABLE, or null when the table has none.
const char* StatusText(int code);

// What the database step does (CheckDatabaseNumber).
inline constexpr int DATABASE_NO_STEP = -1;       // nothing to select: go on
inline constexpr int DATABASE_OUT_OF_RANGE = 1;   // the chosen number is not in the radio
inline constexpr int DATABASE_NOT_SUPPORTED = 2;  // a number chosen for a one-database radio
inline constexpr int DATABASE_SELECT_FIRST = 3;   // nothing chosen: select database 1
inline constexpr int DATABASE_SELECT_CHOSEN = 4;  // select the chosen number

// The database decision for a radio of `count` databases (DatabaseCount; 0 or below: none) and
// the value of the database field (0 without a field). For the two selections databaseNumber
// gets the number to select.
int CheckDatabaseNumber(int count, FI_INTEGER* field, int& databaseNumber);

// Turns a text of hex digit pairs into the bytes they stand for, in place, NUL-terminated. Its
// callers hand it the codec's hex texts only; any other character counts as 0, and an odd last
// digit is dropped.
void HexToBytes(char* text);
