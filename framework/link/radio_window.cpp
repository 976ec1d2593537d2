#include "framework/link/radio_window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/files/ini_file.h"
#include "framework/forms/status_line.h"
#include "framework/framework_globals.h"
#include "framework/items/map_list.h"
#include "framework/link/io_msg.h"
#include "framework/report_message.h"
#include "framework/tool_profile.h"
#include "platform/bios/bios.h"
#include "platform/kit/kit.h"

namespace {

int HexDigitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return 0;
}

}  // namespace

const char* StatusText(int code) {
    for (const STATUS_TEXT_ENTRY* row = STATUS_TEXT_TABLE; row->code != 0; ++row) {
        if (row->code == code) return row->text;
    }
    return nullptr;
}

int CheckDatabaseNumber(int count, FI_INTEGER* field, int& databaseNumber) {
    const std::int32_t value = field != nullptr ? field->GetScaledValue(0) : 0;
    if (count <= 0) return value == 0 || value == 1 ? DATABASE_NO_STEP : DATABASE_NOT_SUPPORTED;
    if (value == 0) {
        databaseNumber = 1;
        return DATABASE_SELECT_FIRST;
    }
    if (value < 0 || value > count) return DATABASE_OUT_OF_RANGE;
    databaseNumber = value;
    return DATABASE_SELECT_CHOSEN;
}

void HexToBytes(char* text) {
    if (text == nullptr) return;
    int out = 0;
    for (int in = 0; text[in] != '\0' && text[in + 1] != '\0'; in += 2) {
        text[out++] = static_cast<char>(HexDigitValue(text[in]) << 4 | HexDigitValue(text[in + 1]));
    }
    text[out] = '\0';
}

// ---- The radio window --------------------------------------------------------------------------

namespace {

constexpr int BUTTON_FLAGS = BT_SEND_VALUE | BT_AUTO_SIZE | BT_NO_TOGGLE;
constexpr int IDENTITY_TEXT_SIZE = 32;    // characters of each identity text taken
constexpr int IDENTITY_LINE_LENGTH = 65;  // up to 64 characters and the NUL

KIT_STRING* Label(int left, int top, int width, const char* text, int flags = OF_NO_FLAGS) {
    return new KIT_STRING(left, top, width, text, KIT_TEXT_LENGTH, STF_NO_FLAGS,
                          OF_NON_SELECTABLE | OF_SHARED_TEXT | flags);
}

// The link hears IO_OPEN and IO_RETRY alone; every other request goes to all devices.
void DispatchRequest(int request, int raw, void* data) {
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) return;
    KIT_EVENT event = KitEventOf(request, raw);
    event.data = data;
    KitEventDispatch(*kitWindowManager->eventManager, event,
                     request == IO_OPEN || request == IO_RETRY ? DEV_IO_MSG : DEV_ANY);
}

FI_INTEGER* FindDatabaseField(FI_LIST* list) {
    if (list == nullptr) return nullptr;
    for (FI_ITEM* item = list->First(); item != nullptr; item = FI_LIST::Next(item)) {
        if (item->HasFlags(FI_KIND_INTEGER) &&
            std::strcmp(item->identifier, "databaseToProgram") == 0) {
            return static_cast<FI_INTEGER*>(item);
        }
    }
    return nullptr;
}

bool AllLettersOrDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::string Decoded(const std::string& hex) {
    std::vector<char> buffer(hex.begin(), hex.end());
    buffer.push_back('\0');
    HexToBytes(buffer.data());
    return std::string(buffer.data(), hex.size() / 2);
}

// The four hex texts of a configuration reply, each ended by a NUL, at most 32 characters each.
std::vector<std::string> IdentityTexts(const MSG_RECORD& reply) {
    std::vector<std::string> texts;
    const char* at = reinterpret_cast<const char*>(reply.data.data());
    const char* end = at + reply.data.size();
    for (int i = 0; i < CONFIG_RECORD_COUNT && at < end; ++i) {
        const char* nul =
            static_cast<const char*>(std::memchr(at, '\0', static_cast<std::size_t>(end - at)));
        if (nul == nullptr) nul = end;
        const std::size_t length = static_cast<std::size_t>(nul - at);
        texts.emplace_back(at, std::min<std::size_t>(length, IDENTITY_TEXT_SIZE));
        at = nul + 1;
    }
    texts.resize(CONFIG_RECORD_COUNT);
    return texts;
}

// Bounded: the texts are at most 32 characters, the buffers 33.
void CopyText(char* buffer, std::int16_t& length, const std::string& text) {
    const std::size_t n = std::min<std::size_t>(text.size(), IDENTITY_TEXT_SIZE);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    length = static_cast<std::int16_t>(n);
}

}  // namespace

void SetRadioStepButton(KIT_BUTTON* button, int value, const char* text) {
    if (button == nullptr) return;
    button->value = value;
    button->SetText(text);
}

RADIO_WINDOW::RADIO_WINDOW(MAPLIST* mapList, int operation, FI_LIST* fieldList)
    : FORM_WINDOW(3, "Radio Window", FORM_FRAME_NORMAL, 10, 4, 63, 12, true),
      operation(static_cast<std::int16_t>(operation)),
      mapList(mapList),
      itemList(mapList != nullptr ? mapList->GetItemList() : nullptr),
      fieldList_(fieldList),
      databaseField_(FindDatabaseField(fieldList)) {
    ReadIniValue(INI_COMPORT.key, comPort, 1);
    *this + Label(0, 0, 30, "Radio Type:", OF_RIGHT_JUSTIFY) +
        Label(0, 1, 30, "Software Version:", OF_RIGHT_JUSTIFY) +
        Label(0, 2, 30, "Database Version:", OF_RIGHT_JUSTIFY) +
        Label(0, 3, 30, "Dynamic Database Partition:", OF_RIGHT_JUSTIFY);
    stepButton = new KIT_BUTTON(40, 8, 12, "&Cancel", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_CANCEL);
    statusLine = new STATUS_LINE;
    progressBar = new PROGRESS_BAR(2, 5, 55, 1);
    *this + stepButton + statusLine + Label(2, 6, 5, "0%") + Label(52, 6, 6, "100%") + progressBar;
    for (int i = 0; i < 4; ++i) {
        identityLines[i] = new KIT_STRING(33, i, 20, "", IDENTITY_LINE_LENGTH, STF_NO_FLAGS,
                                          OF_VIEW_ONLY | OF_NON_SELECTABLE);
        *this + identityLines[i];
    }
    *this + Label(2, 7, 24, "Serial Port in use:") +
        new KIT_NUMBER(26, 7, 4, UI_BIGNUM(static_cast<long>(comPort)), nullptr, 0, KIT_TEXT_LENGTH,
                       OF_NON_SELECTABLE);
}

// A window taken away before its operation closed (the program ending) still gives back the
// identity item it owns.
RADIO_WINDOW::~RADIO_WINDOW() {
    ReleaseIdentity();
}

// Once a read has added it, the item list owns the identity item.
void RADIO_WINDOW::ReleaseIdentity() {
    if (!identityListed_) delete identityItem;
    identityItem = nullptr;
    identityListed_ = false;
}

int RADIO_WINDOW::Event(const KIT_EVENT& event) {
    if (event.type == SYS_CURRENT && Has(STEP_FIRST_ACTIVATION)) return FirstActivation(event);
    const int logical = KitLogicalEvent(*this, event);
    if (closed_) {
        // Only the window's own close is left; late steps and answers find nothing to do.
        if (event.type >= RADIO_STEP_CONNECT && event.type <= IO_CONTINUE) return event.type;
        if (logical == EVT_CANCEL || event.type == CMD_CANCEL || event.type == CMD_EXIT ||
            event.type == CMD_CLOSE_FORM || event.type == KIT_CLOSE_REQUEST) {
            return event.type;
        }
        return FORM_WINDOW::Event(event);
    }
    if (closeCode_ != 0) {
        // Leaving programming mode on the way out: its answer, whatever it is, ends the close.
        if (event.type == IO_DONE || event.type == IO_LINK_ERROR || event.type == IO_RADIO_ERROR) {
            FinishClose();
        }
        if (event.type >= RADIO_STEP_CONNECT && event.type <= IO_CONTINUE) return event.type;
    }
    // The steps, each one event of the window's own.
    static constexpr struct {
        int code;
        void (RADIO_WINDOW::*step)();
    } STEPS[] = {
        {RADIO_STEP_CONNECT, &RADIO_WINDOW::StepConnect},
        {RADIO_STEP_READ_CONFIG, &RADIO_WINDOW::StepReadConfig},
        {RADIO_STEP_SELECT_DATABASE, &RADIO_WINDOW::StepSelectDatabase},
        {RADIO_STEP_READ_SIZE, &RADIO_WINDOW::StepReadSize},
        {RADIO_STEP_READ_LIST, &RADIO_WINDOW::StepReadList},
        {RADIO_STEP_READ_ITEMS, &RADIO_WINDOW::StepReadItems},
        {RADIO_STEP_MAP_ITEMS, &RADIO_WINDOW::StepMapItems},
        {RADIO_STEP_PROGRAM_MODE, &RADIO_WINDOW::StepProgramMode},
        {RADIO_STEP_WRITE_ITEMS, &RADIO_WINDOW::StepWriteItems},
        {RADIO_STEP_EXIT_PROGRAM_MODE, &RADIO_WINDOW::StepExitProgramMode},
        {RADIO_STEP_RETRY, &RADIO_WINDOW::StepRetry},
    };
    for (const auto& row : STEPS) {
        if (row.code == event.type) {
            (this->*row.step)();
            return event.type;
        }
    }
    switch (event.type) {
        case IO_DONE:
            Done(event);
            return event.type;
        case IO_RADIO_ERROR:
        case IO_LINK_ERROR:
            Failure(static_cast<const char*>(event.data));
            return event.type;
        case CMD_CANCEL:
            if (closeCode_ == 0) Post(CMD_EXIT);
            return event.type;
        case CMD_EXIT:
        case CMD_CLOSE_FORM:
        case KIT_CLOSE_REQUEST:
            CloseRequest(event.type);
            return event.type;
        default:
            break;
    }
    // Esc aborts the operation as its status text says; the form would close the window alone.
    if (logical == EVT_CANCEL) {
        CloseRequest(KIT_CLOSE_REQUEST);
        return logical;
    }
    return FORM_WINDOW::Event(event);
}

// A port a serial mouse holds is not touched: the user is told to choose another.
int RADIO_WINDOW::FirstActivation(const KIT_EVENT& event) {
    Clear(STEP_FIRST_ACTIVATION);
    if (comPort != 0 && MouseComPort() == comPort) {
        ReportOkMessage(
            "WARNING! COM%d is already in use, possibly by a mouse. Please choose another from the "
            "DEFAULTS menu.",
            comPort);
        comPort = 0;
        Post(CMD_EXIT);
    } else {
        Post(RADIO_STEP_CONNECT);
    }
    return FORM_WINDOW::Event(event);
}

// ---- Steps -------------------------------------------------------------------------------------

void RADIO_WINDOW::StepConnect() {
    if (comPort == 0) {
        ReportOkMessage("%s", "ERROR! No COM Port has been selected");
        return;
    }
    SetRadioStepButton(stepButton, CMD_CANCEL, "&Cancel");
    Request(RADIO_STEP_CONNECT, IO_OPEN, comPort);
}

void RADIO_WINDOW::StepReadConfig() {
    if (Has(STEP_IDENTITY_ACCEPTED)) {
        Post(RADIO_STEP_SELECT_DATABASE);
    } else {
        Request(RADIO_STEP_READ_CONFIG, IO_READ_CONFIG);
    }
}

// Only an accepted selection (IO_DONE of the select) marks the step done.
void RADIO_WINDOW::StepSelectDatabase() {
    const int count =
        DatabaseCount(radioTypeText, radioTypeLength, databaseVersionText, databaseVersionLength);
    int number = 0;
    const int decision = Has(STEP_DATABASE_DONE)
                             ? DATABASE_NO_STEP
                             : CheckDatabaseNumber(count, databaseField_, number);
    switch (decision) {
        case DATABASE_NO_STEP:
            GoOnAfterDatabase();
            break;
        case DATABASE_OUT_OF_RANGE:
            ReportOkMessage(
                "ERROR! Current Database number out of range. This radio contains %d databases.",
                count);
            Post(CMD_EXIT);
            break;
        case DATABASE_NOT_SUPPORTED:
            ReportOkMessage("%s",
                            "Radio does not support multiple databases. Please set Current "
                            "Database to 1.");
            Post(CMD_EXIT);
            break;
        default:
            Request(RADIO_STEP_SELECT_DATABASE, IO_SELECT_DATABASE, number);
            break;
    }
}

void RADIO_WINDOW::GoOnAfterDatabase() {
    if (Reading()) {
        Post(RADIO_STEP_READ_SIZE);
    } else if (Programming()) {
        Post(RADIO_STEP_PROGRAM_MODE);
    } else {
        ReportOkMessage("%s", "ERROR! Undefined Radio Option");
    }
}

void RADIO_WINDOW::StepReadSize() {
    if (Has(STEP_SIZE_READ)) {
        Post(RADIO_STEP_READ_LIST);
    } else {
        Request(RADIO_STEP_READ_SIZE, IO_READ_SIZE);
    }
}

void RADIO_WINDOW::StepReadList() {
    if (Has(STEP_LIST_READ)) {
        Set(STEP_NEW_LOOP | STEP_READING);
        Post(RADIO_STEP_READ_ITEMS);
    } else {
        Request(RADIO_STEP_READ_LIST, IO_READ_LIST);
    }
}

// A read starts from an empty item list holding the identity; the read-back after programming
// reads the items of the read-only entries into the items just programmed.
void RADIO_WINDOW::StepReadItems() {
    if (Reading() && Has(STEP_NEW_LOOP)) {
        if (identityListed_) itemList->Subtract(identityItem);  // kept through the emptying
        itemList->DeleteAll();
        identityListed_ = identityItem != nullptr;
        if (identityListed_) itemList->Add(identityItem);
        doneCount = 0;
        progressBar->SetPercent(0);
        Clear(STEP_NEW_LOOP);
        ShowStatus(StatusText(RADIO_STEP_READ_ITEMS));
    } else if (Programming()) {
        if (itemList->readOnlyCount == 0) {
            Clear(STEP_NEW_LOOP | STEP_READING);
            Finished();
            return;
        }
        if (Has(STEP_NEW_LOOP)) {
            itemNumbers.clear();
            for (MAP_ENTRY* entry = mapList->FirstEntry(); entry != nullptr;
                 entry = MAPLIST::NextEntry(entry)) {
                if (entry->Has(MAP_READ_ONLY)) itemNumbers.push_back(entry->itemNumber);
            }
            totalCount = static_cast<std::int16_t>(itemNumbers.size());
            doneCount = 0;
            progressBar->SetPercent(0);
            Clear(STEP_NEW_LOOP);
            ShowStatus(StatusText(RADIO_STEP_READ_ITEMS));
        }
    }
    if (!Has(STEP_READING)) return;
    if (doneCount < totalCount && doneCount < static_cast<int>(itemNumbers.size())) {
        Request(RADIO_STEP_READ_ITEMS, IO_READ_ITEM,
                itemNumbers[static_cast<std::size_t>(doneCount)]);
    } else {
        Post(RADIO_STEP_MAP_ITEMS);
    }
}

// A read replaces the whole configuration, as a load does: every field starts from its default,
// so nothing of the configuration before survives where the radio holds no item. What the read
// itself set is not the configuration before: the database it read stays the one to program, and
// the identity check commits the radio's identity again (a tool may hold it in fields, such as
// the trunked radio model, or in a state its defaults set, such as the K6570's generation), so
// that the items are decoded, and later saved, as the radio's.
void RADIO_WINDOW::StepMapItems() {
    ShowStatus(StatusText(RADIO_STEP_MAP_ITEMS));
    progressBar->SetPercent(0);
    if (Reading()) {
        const std::int32_t database =
            databaseField_ != nullptr ? databaseField_->GetStoredValue(0) : 0;
        ResetAllFields(fieldList_);
        if (databaseField_ != nullptr) databaseField_->SetStoredValue(database, 0);
        CheckProductVersion(radioTypeText, radioTypeLength, databaseVersionText,
                            databaseVersionLength);
        MapItemsToFields(mapList, CMD_READ_RADIO);
        dataFlags |= DATA_FLAG_CHANGED;
    } else {
        MapReadOnlyItems(mapList);
    }
    Finished();
}

void RADIO_WINDOW::StepProgramMode() {
    if (Has(STEP_PROGRAM_ENTERED)) {
        writeCursor = itemList->FirstItem();
        Clear(STEP_LAST_ITEM_SENT);
        Set(STEP_WRITING | STEP_NEW_LOOP);
        Post(RADIO_STEP_WRITE_ITEMS);
        return;
    }
    MapFieldsToItems(mapList);
    if (itemList->FirstItem() == nullptr) {
        ReportOkMessage("%s", "WARNING! No Items to Write");
        Finished();
        return;
    }
    Request(RADIO_STEP_PROGRAM_MODE, IO_ENTER_PROGRAM);
}

void RADIO_WINDOW::StepWriteItems() {
    if (Has(STEP_NEW_LOOP)) {
        doneCount = 0;
        totalCount = static_cast<std::int16_t>(itemList->Count());
        progressBar->SetPercent(0);
        Clear(STEP_NEW_LOOP);
    }
    if (!Has(STEP_WRITING)) return;
    if (Has(STEP_LAST_ITEM_SENT) || writeCursor == nullptr) {
        Post(RADIO_STEP_EXIT_PROGRAM_MODE);
        return;
    }
    if (ITEM_LIST::NextItem(writeCursor) == nullptr) Set(STEP_LAST_ITEM_SENT);
    Request(RADIO_STEP_WRITE_ITEMS, IO_WRITE_ITEM, 0, writeCursor);
}

void RADIO_WINDOW::StepExitProgramMode() {
    if (Has(STEP_PROGRAM_LEFT)) {
        Set(STEP_NEW_LOOP | STEP_READING);
        Post(RADIO_STEP_READ_ITEMS);
    } else {
        Request(RADIO_STEP_EXIT_PROGRAM_MODE, IO_EXIT_PROGRAM);
    }
}

// The failed request goes again, with a fresh count of repetitions.
void RADIO_WINDOW::StepRetry() {
    SetRadioStepButton(stepButton, CMD_CANCEL, "&Cancel");
    ShowStatus(nullptr);
    sizeRequests_ = 0;
    DispatchRequest(IO_RETRY, 0, nullptr);
}

// ---- Answers -----------------------------------------------------------------------------------

void RADIO_WINDOW::Done(const KIT_EVENT& event) {
    Clear(STEP_LINK_ERROR);
    const auto* reply = static_cast<const MSG_RECORD*>(event.data);
    switch (event.rawCode) {
        case MSG_WAKE_CR:
            // The link was woken again: the operation goes on from the identity.
            Post(RADIO_STEP_READ_CONFIG);
            break;
        case MSG_SELECT_DATABASE:
            Set(STEP_DATABASE_DONE);
            Post(RADIO_STEP_SELECT_DATABASE);
            break;
        case MSG_WAKE_ACK:
            Post(RADIO_STEP_READ_CONFIG);
            break;
        case MSG_READ_CONFIG:
            if (reply != nullptr) AcceptIdentity(*reply);
            break;
        case MSG_READ_SIZE:
            if (reply != nullptr) TakeSize(*reply);
            break;
        case MSG_READ_LIST:
            if (reply != nullptr) TakeList(*reply);
            break;
        case MSG_READ_ITEM:
            if (reply != nullptr) TakeItem(*reply);
            break;
        case MSG_WRITE_ITEM:
            ItemWritten();
            break;
        case MSG_ENTER_PROGRAM:
            Set(STEP_PROGRAM_ENTERED);
            Post(RADIO_STEP_PROGRAM_MODE);
            break;
        case MSG_EXIT_PROGRAM:
            Set(STEP_PROGRAM_LEFT);
            Post(RADIO_STEP_EXIT_PROGRAM_MODE);
            break;
        default:
            break;
    }
}

// The lines show the decoded texts when the radio type decodes to letters and digits, else the
// hex texts as they came.
void RADIO_WINDOW::AcceptIdentity(const MSG_RECORD& reply) {
    const std::vector<std::string> hex = IdentityTexts(reply);
    const std::string radioType = Decoded(hex[0]);
    const bool readable = AllLettersOrDigits(radioType);
    for (int i = 0; i < 4; ++i) {
        const std::string& text = readable && i < 3 ? Decoded(hex[static_cast<std::size_t>(i)])
                                                    : hex[static_cast<std::size_t>(i)];
        identityLines[i]->SetText(text.c_str());
    }
    CopyText(radioTypeText, radioTypeLength, radioType);
    CopyText(databaseVersionText, databaseVersionLength, Decoded(hex[2]));
    // A radio the configuration is not for is left as it is, and the identity check does not
    // get to take its model over.
    if (Programming() && CheckProgramTarget(radioTypeText, radioTypeLength) != 0) {
        Post(CMD_EXIT);
        return;
    }
    if (CheckProductVersion(radioTypeText, radioTypeLength, databaseVersionText,
                            databaseVersionLength) != 1) {
        ReportOkMessage("%s",
                        "ERROR! The Radio Type and Database version are incorrect for this "
                        "Product.");
        return;
    }
    // The identity record as the reply brought it: its four hex texts, each with its NUL.
    const int size =
        std::min<int>(reply.length + CONFIG_RECORD_COUNT, static_cast<int>(reply.data.size()));
    ReleaseIdentity();
    identityItem = new RADIO_ITEM(0, size);
    std::memcpy(identityItem->GetBuffer(), reply.data.data(), static_cast<std::size_t>(size));
    Set(STEP_IDENTITY_ACCEPTED);
    Post(RADIO_STEP_READ_CONFIG);
}

// Asking again for an unusual size is bounded: a radio that keeps sending one fails the step as
// a link fault does, with Retry and Esc to choose from.
void RADIO_WINDOW::TakeSize(const MSG_RECORD& reply) {
    const std::string text(reinterpret_cast<const char*>(reply.data.data()),
                           static_cast<std::size_t>(std::max<int>(reply.length, 0)));
    if (text.size() >= 5) {
        if (++sizeRequests_ > RADIO_SIZE_REQUESTS_AGAIN) {
            Failure(LinkErrorText(IO_ERROR_PARSE));
            return;
        }
        ReportOkMessage("%s",
                        "WARNING! Unusual Database Size, bigger then 4 digits. Requesting Size "
                        "again.");
        Post(RADIO_STEP_READ_SIZE);
        return;
    }
    sizeRequests_ = 0;
    largestItem = static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 16));
    if (largestItem > GetToolProfile().maxItemSize) {
        ReportOkMessage("%s",
                        "SYSTEM_ERROR! The size of the largest item is greater than the size of "
                        "this program's buffer. Please report this error.");
        return;
    }
    Set(STEP_SIZE_READ);
    Post(RADIO_STEP_READ_SIZE);
}

// An empty list reads no item, and still starts from an empty item list: the items left from
// the last save or programming are not the radio's.
void RADIO_WINDOW::TakeList(const MSG_RECORD& reply) {
    itemNumbers.assign(reply.data.begin(), reply.data.begin() + std::max<int>(reply.length, 0));
    totalCount = static_cast<std::int16_t>(itemNumbers.size());
    Set(STEP_LIST_READ);
    if (itemNumbers.empty()) {
        ReportOkMessage("%s", "WARNING! No items in Radio Database");
        Set(STEP_NEW_LOOP | STEP_READING);
        Post(RADIO_STEP_READ_ITEMS);
        return;
    }
    Post(RADIO_STEP_READ_LIST);
}

void RADIO_WINDOW::TakeItem(const MSG_RECORD& reply) {
    if (reply.length > 0) {
        RADIO_ITEM* item = itemList->AddItem(reply.item, reply.length);
        std::memcpy(item->GetBuffer(), reply.data.data(), static_cast<std::size_t>(reply.length));
    }
    ++doneCount;
    ShowProgress();
    Post(RADIO_STEP_READ_ITEMS);
}

void RADIO_WINDOW::ItemWritten() {
    if (writeCursor != nullptr) writeCursor = ITEM_LIST::NextItem(writeCursor);
    ++doneCount;
    ShowProgress();
    Post(RADIO_STEP_WRITE_ITEMS);
}

// A radio's error and a link's failure alike: the message, then Retry sends the failed request
// again, and the status line says that Esc ends the operation.
void RADIO_WINDOW::Failure(const char* message) {
    ShowStatus(nullptr);
    progressBar->SetPercent(0);
    ReportOkMessage("%s", message != nullptr ? message : LinkErrorText(0));
    SetRadioStepButton(stepButton, RADIO_STEP_RETRY, "&Retry");
    Set(STEP_LINK_ERROR);
    ShowStatus(StatusText(IO_LINK_ERROR));
}

// ---- Closing -----------------------------------------------------------------------------------

// A radio left in programming mode is asked once to leave it before the port closes; its
// answer, a failure or the time-out ends the close.
void RADIO_WINDOW::CloseRequest(int code) {
    if (closeCode_ != 0) return;
    closeCode_ = code;
    if (Programming() && Has(STEP_PROGRAM_ENTERED) && !Has(STEP_PROGRAM_LEFT)) {
        ShowStatus(StatusText(RADIO_STEP_EXIT_PROGRAM_MODE));
        DispatchRequest(IO_EXIT_PROGRAM, IO_SEND_ONCE, nullptr);
        return;
    }
    FinishClose();
}

void RADIO_WINDOW::FinishClose() {
    closed_ = true;
    itemNumbers.clear();
    ReleaseIdentity();
    writeCursor = nullptr;
    if (itemList != nullptr) itemList->DeleteAll();
    ShowStatus(StatusText(closeCode_));
    DispatchRequest(IO_CLOSE, comPort, nullptr);
    Post(EVT_CLOSE);
}

// ---- Helpers -----------------------------------------------------------------------------------

// Each request shows its step's status text.
void RADIO_WINDOW::Request(int step, int request, int raw, void* data) {
    ShowStatus(StatusText(step));
    DispatchRequest(request, raw, data);
}

void RADIO_WINDOW::Post(int type) {
    KitEventPost(type);
}

void RADIO_WINDOW::ShowStatus(const char* text) {
    statusLine->SetText(text);
}

// In whole numbers, whatever the counts: never above 100, never a division by 0.
void RADIO_WINDOW::ShowProgress() {
    const int total = totalCount;
    progressBar->SetPercent(total > 0 ? static_cast<int>(doneCount) * 100 / total : 100);
}

void RADIO_WINDOW::Finished() {
    ShowStatus(nullptr);
    progressBar->SetPercent(0);
    SetRadioStepButton(stepButton, CMD_EXIT, "&Done");
}
