// The one message box of the program: MESSAGE_SYSTEM is installed as the kit's error system
// (kitErrorSystem) by main; every error, warning and note goes through its ReportMessage, which
// beeps, shows the text in a modal box with OK (and Cancel) and returns when the user answers.
// ReportOkMessage, the call almost every part of the program makes, and the flags live in
// framework/report_message.h, which this header brings along.
#pragma once

#include "framework/report_message.h"
#include "platform/kit/kit_system.h"

class KIT_WINDOW_MANAGER;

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
