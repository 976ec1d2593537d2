// The terminal is given back as it was on every way out: the normal end, the out-of-memory
// handler, a termination or fatal signal, std::terminate and exit(). The terminal screen makes a
// TerminalGuard for its tty; the guard registers itself, so the signal handlers and
// TerminalRestore() reach it. Stop and continue signals only write a byte to a self-pipe, which
// the terminal screen polls and acts on (suspend, SIGSTOP, resume with a full repaint).
#pragma once

#include <signal.h>
#include <termios.h>

#include <atomic>
#include <cstddef>

namespace platform {

// Holds SIGTERM, SIGHUP, SIGINT and SIGQUIT back for its lifetime: their handlers read the
// tables of temporary names and must never see one half changed, nor a step half done.
class TerminationSignalsBlocked {
  public:
    TerminationSignalsBlocked();
    ~TerminationSignalsBlocked();
    TerminationSignalsBlocked(const TerminationSignalsBlocked&) = delete;
    TerminationSignalsBlocked& operator=(const TerminationSignalsBlocked&) = delete;

  private:
    sigset_t old_;
};

class TerminalGuard {
  public:
    // Saves the termios of fd (when it is a tty) and builds the reset string: mouse reporting
    // off (1000, 1002, 1003, 1006), attributes reset, cursor shown, keypad normal, alternate
    // screen left. Becomes the active guard until destroyed.
    explicit TerminalGuard(int fd);
    ~TerminalGuard();
    TerminalGuard(const TerminalGuard&) = delete;
    TerminalGuard& operator=(const TerminalGuard&) = delete;

    // Writes the reset string and puts the saved termios back (TCSANOW, SIGTTOU blocked).
    // Async-signal-safe. Only the first call after construction or Arm() does anything, so a
    // second exit path never writes the string again over what was printed since.
    void Restore();
    // The screen has the terminal again (after a resume): the next Restore acts.
    void Arm();
    // The screen set a caret shape: the reset string also puts the terminal's default shape
    // back (DECSCUSR 0). Once is enough; later calls do nothing.
    void ResetsCaretShape();

    bool HasSavedSettings() const { return saved_; }
    const char* ResetString() const { return reset_; }

  private:
    int fd_;
    bool saved_ = false;
    termios settings_{};
    char reset_[96] = {};
    // Atomic: a signal handler may read it while the screen adds the caret reset.
    std::atomic<std::size_t> resetLength_{0};
    bool caretReset_ = false;
    std::atomic<bool> armed_{true};
    TerminalGuard* previous_ = nullptr;
};

// The active guard's Restore(); nothing when there is none.
void TerminalRestore();

// Installs, once per process: SIGTERM, SIGHUP, SIGINT, SIGQUIT restore the terminal, remove the
// temporary directory and a replacement's pending name, and _exit(128 + signal); SIGABRT,
// SIGSEGV, SIGBUS, SIGFPE, SIGILL restore, remove the same and re-raise (not in sanitizer builds,
// which report those themselves); SIGTSTP and SIGCONT write to the self-pipe; SIGPIPE and
// SIGXFSZ ignored (a closed pipe or a file-size limit fails the write, which reports it, instead
// of killing the program with the terminal raw); a terminate handler and an atexit hook that
// restore.
// Must run before the terminal screen starts ncurses, so ncurses installs no SIGTSTP handler.
void InstallSignalHandlers();

// Makes SIGWINCH wake the event wait too: a handler that calls the one installed before it (the
// terminal screen calls this after ncurses set up its own, which only notes the new size for the
// next read) and writes to the self-pipe. Without it a resize that came just before the wait
// went to sleep would be seen only at the next key. Once per process; later calls do nothing.
void WakeOnWindowChange();

// The read end of the self-pipe, for the terminal screen's poll; -1 before the handlers exist.
int SignalWakeDescriptor();

enum class JobControl { None, Stop, Continue };
// Drains the self-pipe: the last stop or continue request that came, or None (a wake for a
// window change only).
JobControl TakeJobControlRequest();

// Ends the program at once: restores the terminal (unless done), removes the temporary
// directory and a replacement's pending name, flushes stdout, std::_Exit(code).
// Static destructors do not run (exit() would run them over a broken state).
[[noreturn]] void Exit(int code);

}  // namespace platform
