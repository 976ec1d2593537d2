// Whether terminfo describes a terminal type well enough for a full screen, asked before the
// terminal screen starts ncurses. Apart from the screen because terminfo's header defines a
// macro for every capability name (lines, columns, buttons ...).
#pragma once

namespace platform {

enum class TerminalTypeFault {
    NONE,
    UNKNOWN,         // terminfo does not know it, or knows only a generic type too vague for it
    CANNOT_ADDRESS,  // no cursor addressing (dumb, a printing terminal): no screen can be drawn
};

// The fault of a terminal type (null: $TERM), NONE when a full screen can be drawn on it.
// newterm refuses an unknown type as well, but leaks its half-made screen doing so, and by then
// the terminal guard would write its reset string to a terminal of unknown kind. A type without
// cursor addressing newterm accepts, and the program would then wait behind a blank screen.
TerminalTypeFault CheckTerminalType(const char* terminalType, int fd);

}  // namespace platform
