// Whether terminfo describes a terminal type well enough for a full screen, asked before the
// terminal screen starts ncurses. Apart from the screen because terminfo's header defines a
// macro for every capability name (lines, columns, buttons ...).
#pragma once

namespace platform {

// False for a type terminfo does not know, or a generic one with too little in it for a screen
// (null: $TERM). newterm refuses such a type as well, but leaks its half-made screen doing so,
// and by then the terminal guard would write its reset string to a terminal of unknown kind.
bool TerminalTypeUsable(const char* terminalType, int fd);

}  // namespace platform
