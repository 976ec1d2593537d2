#include "platform/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "platform/dos/dos_drive.h"
#include "platform/dos/dos_temp.h"
#include "platform/services.h"

namespace platform {
namespace {

// Signal dispositions belong to the process, so the state their handlers reach does too: the
// active guard and the self-pipe. Lock-free atomics, read from the handlers.
std::atomic<TerminalGuard*> activeGuard{nullptr};
std::atomic<int> wakeRead{-1};
std::atomic<int> wakeWrite{-1};
// The SIGWINCH handler that was there before ours (ncurses'), called first.
std::atomic<void (*)(int)> previousWindowHandler{nullptr};

constexpr char RESET_SEQUENCE[] =
    "\033[?1000l\033[?1002l\033[?1003l\033[?1006l"  // mouse reporting off
    "\033[0m"                                       // attributes
    "\033[?25h"                                     // cursor shown
    "\033[?1l\033>"                                 // cursor keys and keypad normal
    "\033[?1049l";                                  // alternate screen left

// The terminal's own caret shape; DECSCUSR 0 is the user's default, where a terminfo Se names
// one fixed shape.
constexpr char CARET_RESET[] = "\033[0 q";

constexpr char STOP_BYTE = 'S';
constexpr char CONTINUE_BYTE = 'C';
constexpr char WINDOW_BYTE = 'W';

constexpr int TERMINATION_SIGNALS[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
#ifndef KPROG_SANITIZED
constexpr int FATAL_SIGNALS[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif

void WriteAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

void RemoveTemporaryFilesFromSignal() {
    Services* set = InstalledServices();
    if (set == nullptr) return;
    if (set->drives != nullptr) set->drives->State().pendingReplacement.RemoveFromSignal();
    if (set->temp != nullptr) set->temp->RemoveFromSignal();
}

void OnTermination(int signal) {
    TerminalRestore();
    RemoveTemporaryFilesFromSignal();
    _exit(128 + signal);
}

#ifndef KPROG_SANITIZED
void OnFatal(int signal) {
    TerminalRestore();
    RemoveTemporaryFilesFromSignal();
    raise(signal);  // the default action now (SA_RESETHAND)
}
#endif

void WakeTheWait(char byte) {
    const int fd = wakeWrite.load();
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);  // a full pipe is awake anyway
    }
}

void OnJobControl(int signal) {
    const int saved = errno;
    WakeTheWait(signal == SIGTSTP ? STOP_BYTE : CONTINUE_BYTE);
    errno = saved;
}

void OnWindowChange(int signal) {
    const int saved = errno;
    if (void (*previous)(int) = previousWindowHandler.load()) previous(signal);
    WakeTheWait(WINDOW_BYTE);
    errno = saved;
}

void Handle(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // The termination signals wait while one of them is handled, so the exit runs once.
    for (int s : TERMINATION_SIGNALS) sigaddset(&action.sa_mask, s);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

bool MakeSelfPipe() {
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    wakeRead.store(fds[0]);
    wakeWrite.store(fds[1]);
    return true;
}

[[noreturn]] void OnTerminate() {
    TerminalRestore();
    std::abort();
}

void OnExit() {
    TerminalRestore();
}

}  // namespace

TerminationSignalsBlocked::TerminationSignalsBlocked() {
    sigset_t block;
    sigemptyset(&block);
    for (int s : TERMINATION_SIGNALS) sigaddset(&block, s);
    sigprocmask(SIG_BLOCK, &block, &old_);
}

TerminationSignalsBlocked::~TerminationSignalsBlocked() {
    sigprocmask(SIG_SETMASK, &old_, nullptr);
}

TerminalGuard::TerminalGuard(int fd) : fd_(fd) {
    if (fd_ >= 0 && isatty(fd_)) {
        saved_ = tcgetattr(fd_, &settings_) == 0;
        static_assert(sizeof RESET_SEQUENCE <= sizeof reset_);
        std::memcpy(reset_, RESET_SEQUENCE, sizeof RESET_SEQUENCE);
        resetLength_.store(sizeof RESET_SEQUENCE - 1);
    }
    previous_ = activeGuard.exchange(this);
}

TerminalGuard::~TerminalGuard() {
    Restore();
    TerminalGuard* self = this;
    activeGuard.compare_exchange_strong(self, previous_);
}

void TerminalGuard::Restore() {
    if (!armed_.exchange(false)) return;
    // A program in the background would be stopped by SIGTTOU for tcsetattr; blocked, the
    // settings go through.
    sigset_t block, old;
    sigemptyset(&block);
    sigaddset(&block, SIGTTOU);
    sigprocmask(SIG_BLOCK, &block, &old);
    if (const std::size_t length = resetLength_.load(); length > 0) WriteAll(fd_, reset_, length);
    if (saved_) tcsetattr(fd_, TCSANOW, &settings_);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void TerminalGuard::Arm() {
    armed_.store(true);
}

void TerminalGuard::ResetsCaretShape() {
    const std::size_t length = resetLength_.load();
    if (caretReset_ || length == 0) return;  // done, or not a tty: nothing is written
    static_assert(sizeof RESET_SEQUENCE - 1 + sizeof CARET_RESET <= sizeof reset_);
    // The bytes first, then the length: a handler sees the old string or the whole new one.
    std::memcpy(reset_ + length, CARET_RESET, sizeof CARET_RESET);
    resetLength_.store(length + sizeof CARET_RESET - 1);
    caretReset_ = true;
}

void TerminalRestore() {
    if (TerminalGuard* guard = activeGuard.load()) guard->Restore();
}

void InstallSignalHandlers() {
    static std::atomic<bool> done{false};
    if (done.exchange(true)) return;
    MakeSelfPipe();
    for (int s : TERMINATION_SIGNALS) Handle(s, &OnTermination, 0);
#ifndef KPROG_SANITIZED
    for (int s : FATAL_SIGNALS) Handle(s, &OnFatal, SA_RESETHAND | SA_NODEFER);
#endif
    Handle(SIGTSTP, &OnJobControl, SA_RESTART);
    Handle(SIGCONT, &OnJobControl, SA_RESTART);
    Handle(SIGPIPE, SIG_IGN, 0);
    Handle(SIGXFSZ, SIG_IGN, 0);
    std::set_terminate(&OnTerminate);
    std::atexit(&OnExit);
}

void WakeOnWindowChange() {
    struct sigaction current {};
    if (sigaction(SIGWINCH, nullptr, &current) != 0 || current.sa_handler == &OnWindowChange) {
        return;
    }
    const bool plain = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler != SIG_DFL &&
                       current.sa_handler != SIG_IGN;
    previousWindowHandler.store(plain ? current.sa_handler : nullptr);
    Handle(SIGWINCH, &OnWindowChange, SA_RESTART);
}

int SignalWakeDescriptor() {
    return wakeRead.load();
}

JobControl TakeJobControlRequest() {
    const int fd = wakeRead.load();
    JobControl last = JobControl::None;
    if (fd < 0) return last;
    char bytes[64];
    for (;;) {
        const ssize_t n = ::read(fd, bytes, sizeof bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (bytes[i] == STOP_BYTE) last = JobControl::Stop;
            if (bytes[i] == CONTINUE_BYTE) last = JobControl::Continue;
        }
    }
    return last;
}

void Exit(int code) {
    TerminalRestore();  // nothing when the caller has restored it already
    if (Services* set = InstalledServices(); set != nullptr) {
        if (set->drives != nullptr) set->drives->State().pendingReplacement.RemoveFromSignal();
        if (set->temp != nullptr) set->temp->Remove();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

}  // namespace platform
