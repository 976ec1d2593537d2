#include "platform/kit/kit_terminal_type.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>

namespace platform {

TerminalTypeFault CheckTerminalType(const char* terminalType, int fd) {
    // setupterm makes the entry it reads current; whatever was current comes back afterwards.
    TERMINAL* previous = set_curterm(nullptr);
    int status = 0;
    TerminalTypeFault fault = TerminalTypeFault::UNKNOWN;
    if (setupterm(terminalType, fd, &status) == OK) {
        const char* address = tigetstr("cup");
        const bool addresses = address != nullptr && address != reinterpret_cast<const char*>(-1);
        fault = addresses ? TerminalTypeFault::NONE : TerminalTypeFault::CANNOT_ADDRESS;
        del_curterm(cur_term);
    }
    set_curterm(previous);
    return fault;
}

}  // namespace platform
