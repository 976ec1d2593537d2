#include "platform/terminal_guard.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

TerminalGuard::TerminalGuard(int fd) : fd_(fd) {}
TerminalGuard::~TerminalGuard() = default;
void TerminalGuard::Restore() {}
void TerminalGuard::Arm() {}
void TerminalRestore() {}
void InstallSignalHandlers() {}
int SignalWakeDescriptor() {
    return -1;
}
JobControl TakeJobControlRequest() {
    return JobControl::None;
}
void Exit(int code) {
    std::fflush(stdout);
    std::_Exit(code);
}

}  // namespace platform
