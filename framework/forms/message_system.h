// The one message box of the program: MESSAGE_SYSTEM is installed as the kit's error system
// (kitErrorSystem) by main; every error, warning and note goes through its ReportMessage, which
// beeps, shows the text in a modal box with OK (and Cancel) and returns when the user answers.
// ReportOkMessage is the call almost every part of the program makes.
#pragma once

#include "platform/kit/kit_system.h"

class KIT_WINDOW_MANAGER;

// ReportMessage's answer when the user chose OK; anything else answers 0.
inline constexpr int MESSAGE_OK = 32;
// The flag of the two-button box (OK and Cancel).
inline constexpr int MESSAGE_OK_CANCEL = 0x20;
// The size of the formatted text, its terminating NUL included: longer texts are cut.
inline constexpr int MESSAGE_TEXT_SIZE = 1024;

class MESSAGE_SYSTEM : public KIT_ERROR_SYSTEM {
  public:
    MESSAGE_SYSTEM() = default;
    ~MESSAGE_SYSTEM() override = default;

    // Beeps, formats (cut at 1023 characters), shows the box and runs its modal loop. 32 after
    // OK; 0 after Cancel, after the box was closed, and without a window manager or a format.
    int ReportMessage(KIT_WINDOW_MANAGER* windowManager, int flags, const char* title,
                      const char* okText, const char* cancelText, const char* format, ...) override
        __attribute__((format(printf, 7, 8)));

    // The box's geometry in text mode: 43 columns, 7 + n lines with n = text length / 38.
    static int ExtraLines(const char* text);
};

// The program's usual message: through kitErrorSystem, to kitWindowManager, with an empty title
// and the button " &OK ". Nothing is shown while no error system is installed. Answers what
// ReportMessage answers.
int ReportOkMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
