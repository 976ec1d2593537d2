/*
 * Shows the port and data file settings for editing and writes them back to the settings file on
 * OK. The constructor fills two button texts and two edit fields from the keys; the port buttons
 * then change only their texts in memory, and nothing is written before OK. The fields' check
 * functions run on Enter and on leaving, and share one flag through a scope guard, so that the
 * message box of a check does not start another. Both ways of closing queue EVT_CLOSE instead of
 * closing from within the handler.
 */
#include "framework/forms/defaults_window.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/event_codes.h"
#include "framework/files/ini_file.h"
#include "framework/forms/file_window.h"
#include "framework/forms/message_system.h"
#include "framework/forms/mouse_com_port.h"
#include "platform/dos/dos_drive.h"
#include "platform/dos/dos_path.h"
#include "platform/kit/kit_button.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_window_manager.h"

namespace {

constexpr int HELP_CONTEXT = 6;
constexpr const char* TITLE = "Defaults";

constexpr const char* DEFAULT_PORT_IN_USE =
    "WARNING! The default Radio port COM%d is already in use by another device, possibly a "
    "mouse.";
constexpr const char* PORT_IN_USE =
    "WARNING! COM%d is already in use by another device, possibly a mouse. Please choose again.";
constexpr const char* EXTENSION_FORM = "ERROR! The Filename Extension must have the form '.ABC'. ";
constexpr const char* DIRECTORY_MISSING = "ERROR! The default directory does not exist.";
constexpr const char* DIRECTORY_MISSING_CWD =
    "ERROR! The default directory does not exist, The Current Working Directory will be "
    "assigned as default.";

// The toggles compare the whole button text with these, so they must keep the form ButtonText
// builds: "&" and then the value, as "COM1" becomes "&COM1".
constexpr const char* COM1 = "&COM1";
constexpr const char* COM2 = "&COM2";
constexpr const char* LPT1 = "&LPT1";
constexpr const char* LPT2 = "&LPT2";

constexpr int BUTTON_FLAGS = BT_SEND_VALUE | BT_NO_TOGGLE | BT_AUTO_SIZE;

void Put(int type) {
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) return;
    KIT_EVENT event;
    event.type = type;
    KitEventPut(*kitWindowManager->eventManager, event);
}

KIT_STRING* Label(int top, const char* text) {
    return new KIT_STRING(2, top, 20, text, KIT_TEXT_LENGTH, STF_NO_FLAGS,
                          OF_NON_SELECTABLE | OF_SHARED_TEXT);
}

// "&" and the key's text, within the button's buffer.
void ButtonText(char (&text)[DEFAULTS_PORT_SIZE], const INI_KEY& key) {
    // One less than the button's buffer, so that "&" fits as well: 1 for "&", up to 30 characters
    // and the NUL make 32.
    char value[DEFAULTS_PORT_SIZE - 1];
    ReadIniString(key.key, value, sizeof value, key.defaultText);
    std::snprintf(text, sizeof text, "&%s", value);
}

std::string ReadSetting(const INI_KEY& key, int length) {
    std::string buffer(static_cast<std::size_t>(length), '\0');
    ReadIniString(key.key, buffer.data(), length, key.defaultText);
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

bool IsPathSeparator(char ch) {
    return ch == '/' || ch == '\\';
}

}  // namespace

// Marks a check running on its window for its scope; Running() is false when one already runs.
class DEFAULTS_CHECK {
  public:
    explicit DEFAULTS_CHECK(KIT_WINDOW_OBJECT* object)
        : window_(object != nullptr ? dynamic_cast<DEFAULTS_WINDOW*>(object->Parent()) : nullptr) {
        // Running() also stays false when the object is null or its parent is no DEFAULTS_WINDOW,
        // so a check then passes without looking at the text.
        if (window_ == nullptr || window_->checking_) return;
        window_->checking_ = true;
        running_ = true;
    }
    ~DEFAULTS_CHECK() {
        // Only the guard that set the flag clears it; a nested one that was turned away must leave
        // the outer check's mark in place.
        if (running_) window_->checking_ = false;
    }
    bool Running() const { return running_; }

  private:
    DEFAULTS_WINDOW* window_;
    bool running_ = false;
};

DEFAULTS_WINDOW::DEFAULTS_WINDOW()
    : FORM_WINDOW(HELP_CONTEXT, TITLE, FORM_FRAME_NORMAL, 10, 2, 60, 10),
      mouseComPort(static_cast<std::int16_t>(MouseComPort())) {
    std::int16_t comNumber = 1;
    ReadIniValue(INI_COMPORT.key, comNumber, 1);
    ButtonText(comText, INI_COMPORT);
    ButtonText(lptText, INI_LPTPORT);
    // The path is shown whole, however long: OK refuses what the key cannot hold.
    const std::string path = ReadSetting(INI_FILEPATH, INI_MAX_LINE + 1);
    // Six bytes with the NUL leave five characters: "*.dat" just fits.
    const std::string extension = ReadSetting(INI_FILEEXT, DEFAULTS_EXTENSION_SIZE);
    pathField = new KIT_STRING(22, 1, 32, path.c_str(), DEFAULTS_PATH_SIZE, STF_NO_FLAGS,
                               OF_BORDER | OF_MARK_ON_ENTRY, CheckDefaultDirectory);
    extensionField = new KIT_STRING(22, 2, 7, extension.c_str(), DEFAULTS_EXTENSION_SIZE,
                                    STF_NO_FLAGS, OF_BORDER | OF_MARK_ON_ENTRY, CheckFileExtension);
    // The button shows comText itself, so a toggle rewrites the buffer and asks for a redraw;
    // lptButton works the same way with lptText.
    comButton = new KIT_BUTTON(22, 3, 10, comText, BT_SEND_VALUE, OF_CENTER | OF_SHARED_TEXT,
                               nullptr, CMD_TOGGLE_COM);
    lptButton = new KIT_BUTTON(22, 4, 10, lptText, BT_SEND_VALUE, OF_CENTER | OF_SHARED_TEXT,
                               nullptr, CMD_TOGGLE_LPT);
    *this + Label(1, "     Data File Path:") + pathField + Label(2, "Data File Extension:") +
        extensionField + Label(3, "        Serial Port:") + comButton +
        Label(4, "      Parallel Port:") + lptButton;
    *this + new KIT_BUTTON(43, 5, 10, " &OK ", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_OK);
    *this + new KIT_BUTTON(43, 6, 10, " E&xit ", BUTTON_FLAGS, OF_CENTER, nullptr, CMD_CANCEL);
    // No mouse is no port: a COMPORT word of number 0 ("OFF") is not warned about.
    if (mouseComPort != 0 && mouseComPort == comNumber) {
        ReportOkMessage(DEFAULT_PORT_IN_USE, comNumber);
    }
}

int DEFAULTS_WINDOW::Event(const KIT_EVENT& event) {
    // By type, not by logical key: CMD_TOGGLE_COM shares its number with a cell key.
    switch (event.type) {
        case CMD_TOGGLE_COM:
            ToggleCom();
            return event.type;
        case CMD_TOGGLE_LPT:
            ToggleLpt();
            return event.type;
        case CMD_OK:
            Ok();
            return event.type;
        case CMD_CANCEL:
            Put(EVT_CLOSE);
            return event.type;
        default:
            return FORM_WINDOW::Event(event);
    }
}

void DEFAULTS_WINDOW::ToggleCom() {
    // Any text but exactly "&COM1" turns into "&COM1", so a hand-written value such as "COM3" goes
    // to COM1 first and alternates from there.
    const bool toCom2 = std::strcmp(comText, COM1) == 0;
    std::snprintf(comText, sizeof comText, "%s", toCom2 ? COM2 : COM1);
    KitScreenChanged();
    const int port = toCom2 ? 2 : 1;
    // Only a warning: the new port stays on the button, and OK would write it unless the user
    // toggles again.
    if (port == mouseComPort) ReportOkMessage(PORT_IN_USE, port);
}

void DEFAULTS_WINDOW::ToggleLpt() {
    std::snprintf(lptText, sizeof lptText, "%s", std::strcmp(lptText, LPT1) == 0 ? LPT2 : LPT1);
    KitScreenChanged();
}

// Each key is written whole or not at all; the first that fails is reported and the window
// stays, so that nothing the user set is lost.
void DEFAULTS_WINDOW::Ok() {
    const char* path = pathField->Text();
    // The limit counts the NUL: 79 characters pass and 80 are refused. This comes before the
    // writes, so that a path that is too long leaves all four keys untouched.
    if (std::strlen(path) >= static_cast<std::size_t>(DEFAULTS_PATH_SIZE)) {
        ReportOkMessage("%s", FILE_INVALID_NAME);
        return;
    }
    // The order here is the order of writing. The "&" that marks the button's hot key is no part
    // of the setting, so "&COM2" is written as "COM2".
    const struct {
        const INI_KEY& key;
        const char* value;
        int length;
    } writes[] = {
        {INI_COMPORT, comText[0] == '&' ? comText + 1 : comText, DEFAULTS_PORT_SIZE},
        {INI_LPTPORT, lptText[0] == '&' ? lptText + 1 : lptText, DEFAULTS_PORT_SIZE},
        {INI_FILEPATH, path, DEFAULTS_PATH_SIZE},
        {INI_FILEEXT, extensionField->Text(), DEFAULTS_EXTENSION_SIZE},
    };
    for (const auto& write : writes) {
        if (WriteIniString(write.key.key, write.value, write.length, "") != 0) {
            ReportOkMessage(INI_NOT_WRITTEN, DosSettingsPath().c_str());
            // Keys before the failing one are already written; another OK goes through all four
            // again.
            return;
        }
    }
    Put(EVT_CLOSE);
}

int DEFAULTS_WINDOW::CheckDefaultDirectory(KIT_WINDOW_OBJECT* object, KIT_EVENT& /*event*/,
                                           int code) {
    auto* field = dynamic_cast<KIT_STRING*>(object);
    if (field == nullptr || (code != EVT_SELECT && code != SYS_NON_CURRENT)) return 0;
    // Taken before any message and held until the return, so that leaving the field because of the
    // box finds the flag set and passes.
    DEFAULTS_CHECK check(object);
    if (!check.Running()) return 0;
    // An empty path is the root, as "c:" and a backslash would be.
    std::string path = field->Text();
    // Added to the local copy only; the field keeps what was typed. An empty text is tested as
    // "/", "data" as "data/".
    if (path.empty() || !IsPathSeparator(path.back())) path += '/';
    if (DosIsDirectory(path)) return 0;
    if (code == EVT_SELECT) {
        ReportOkMessage("%s", DIRECTORY_MISSING);
        return -1;
    }
    ReportOkMessage("%s", DIRECTORY_MISSING_CWD);
    std::string current;
    if (DosGetCurrentDirectory(current) == 0) field->SetText(current.c_str());
    KitScreenChanged();
    return -1;
}

int DEFAULTS_WINDOW::CheckFileExtension(KIT_WINDOW_OBJECT* object, KIT_EVENT& /*event*/, int code) {
    auto* field = dynamic_cast<KIT_STRING*>(object);
    if (field == nullptr || (code != EVT_SELECT && code != SYS_NON_CURRENT)) return 0;
    DEFAULTS_CHECK check(object);
    if (!check.Running()) return 0;
    const char* text = field->Text();
    // The first character or a "*." anywhere decides: ".dat" and "*.dat" pass, "dat" and an empty
    // text are refused.
    if (text[0] == '.' || std::strstr(text, "*.") != nullptr) return 0;
    ReportOkMessage("%s", EXTENSION_FORM);
    if (code != EVT_SELECT) {
        // "*.*" passes the test above, so leaving the field again brings no second message.
        field->SetText("*.*");
        KitScreenChanged();
    }
    return -1;
}
