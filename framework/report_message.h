// The message call every part of the program makes, and the flags and answer of the error
// system's ReportMessage behind it. The box that shows the text is MESSAGE_SYSTEM
// (framework/forms), which main installs as kitErrorSystem; a caller needs only this header.
#pragma once

// ReportMessage's answer when the user chose OK; anything else answers 0.
inline constexpr int MESSAGE_OK = 32;
// The flag of the two-button box (OK and Cancel).
inline constexpr int MESSAGE_OK_CANCEL = 0x20;
// The size of the formatted text, its terminating NUL included: longer texts are cut.
inline constexpr int MESSAGE_TEXT_SIZE = 1024;

// The program's usual message: through kitErrorSystem, to kitWindowManager, with an empty title
// and the button " &OK ". Nothing is shown while no error system is installed. Answers what
// ReportMessage answers.
int ReportOkMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
