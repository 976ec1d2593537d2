// The defaults window: the radio's COM port, the parallel port and the data file directory and
// extension, as ZHL.INI keeps them. OK writes the four keys, Exit writes nothing; a COM port a
// serial mouse holds is warned about. The main window makes it and hands it to the window
// manager, which owns and deletes it.
#pragma once

#include <cstdint>

#include "framework/forms/form_window.h"

class KIT_BUTTON;
class KIT_STRING;

// The sizes the keys are written with, the terminating NUL counted.
inline constexpr int DEFAULTS_PORT_SIZE = 32;
inline constexpr int DEFAULTS_PATH_SIZE = 80;
inline constexpr int DEFAULTS_EXTENSION_SIZE = 6;

class DEFAULTS_WINDOW : public FORM_WINDOW {
  public:
    // Reads the four keys; warns when the mouse holds the COMPORT port.
    DEFAULTS_WINDOW();

    // CMD_TOGGLE_COM, CMD_TOGGLE_LPT, CMD_OK (write and close; a key that cannot be written is
    // reported and the window stays), CMD_CANCEL (close).
    int Event(const KIT_EVENT& event) override;

    // The path field's user function, on Enter or leaving: a directory that does not exist is
    // refused (-1); on leaving, the field then gets the current directory.
    static int CheckDefaultDirectory(KIT_WINDOW_OBJECT* object, KIT_EVENT& event, int code);
    // The extension field's: ".ABC" or a text holding "*." passes; else refused (-1), and on
    // leaving the field gets "*.*".
    static int CheckFileExtension(KIT_WINDOW_OBJECT* object, KIT_EVENT& event, int code);

    std::int16_t mouseComPort;
    KIT_STRING* pathField = nullptr;
    KIT_STRING* extensionField = nullptr;
    KIT_BUTTON* comButton = nullptr;
    KIT_BUTTON* lptButton = nullptr;
    // "&" and the setting, shown by the buttons.
    char comText[DEFAULTS_PORT_SIZE] = {};
    char lptText[DEFAULTS_PORT_SIZE] = {};

  private:
    void ToggleCom();
    void ToggleLpt();
    void Ok();
    // The checks show a message box, which takes the focus from their field and so would call
    // them again; while one runs the other calls pass.
    bool checking_ = false;
    friend class DEFAULTS_CHECK;
};
