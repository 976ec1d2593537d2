#include "platform/kit/kit_terminal_type.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

namespace platform {

bool TerminalTypeUsable(const char* terminalType, int fd) {
    // setupterm makes the entry it reads current; whatever was current comes back afterwards.
    TERMINAL* previous = set_curterm(nullptr);
    int status = 0;
    const bool usable = setupterm(terminalType, fd, &status) == OK;
    if (usable) del_curterm(cur_term);
    set_curterm(previous);
    return usable;
}

}  // namespace platform
