/*
 * Runs the user's shell as a child process and waits for it to end. RunShell suspends the terminal
 * control, if there is one, and clears the screen; RunAndWait then spawns the shell and waits with
 * SIGINT and SIGQUIT ignored in this process. The foreground group is taken back before Resume, so
 * the terminal is set up again by a process group that owns it.
 */
#include "platform/dos/dos_shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/screen.h"
#include "platform/services.h"
#include "platform/spawn.h"

extern char** environ;

namespace platform {
namespace {

constexpr char FALLBACK_SHELL[] = "/bin/sh";
constexpr char CLEAR_SCREEN[] = "\033[H\033[2J";

// Ctrl+C and Ctrl+\ belong to the shell while it runs: the parent ignores them meanwhile.
class InterruptsIgnored {
  public:
    // The old actions are kept so that the destructor restores them on each return path of
    // RunAndWait.
    InterruptsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, &oldInt_);
        sigaction(SIGQUIT, &ignore, &oldQuit_);
    }
    ~InterruptsIgnored() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGQUIT, &oldQuit_, nullptr);
    }

  private:
    struct sigaction oldInt_ {};
    struct sigaction oldQuit_ {};
};

void ClearTerminal() {
    // Output sent to a file or pipe must not receive the escape codes.
    if (!isatty(STDOUT_FILENO)) return;
    [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, CLEAR_SCREEN, sizeof CLEAR_SCREEN - 1);
}

// A job-control shell makes itself the terminal's foreground group; take it back.
void TakeTerminalBack() {
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // tcsetpgrp from a background group raises SIGTTOU, which by default would stop this process
    // just as it tries to return.
    sigaction(SIGTTOU, &ignore, &old);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    sigaction(SIGTTOU, &old, nullptr);
}

int Spawn(const std::string& shell, pid_t& child) {
    std::string argv0 = shell;
    char* argv[] = {argv0.data(), nullptr};
    return platform::SpawnWithDefaultSignals(child, shell.c_str(), nullptr, argv);
}

int RunAndWait(std::string& errorText) {
    InterruptsIgnored ignored;
    pid_t child = -1;
    if (const int err = Spawn(ShellPath(), child); err != 0) {
        errorText = std::strerror(err);
        return 1;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A handled signal can interrupt the wait. Without the retry the terminal would be resumed
        // while the shell still runs, and the child would not be reaped.
        if (errno != EINTR) {
            errorText = std::strerror(errno);
            return 1;
        }
    }
    if (WIFSIGNALED(status)) {
        const char* name = strsignal(WTERMSIG(status));
        errorText = name != nullptr ? name : "signal";
        return 1;
    }
    return 0;  // any exit status: an interactive shell's is that of the user's last command
}

}  // namespace

std::string ShellPath() {
    const char* shell = std::getenv("SHELL");
    if (shell != nullptr && shell[0] == '/' && access(shell, X_OK) == 0) return shell;
    return FALLBACK_SHELL;
}

int SpawnShell::RunShell(std::string& errorText) {
    errorText.clear();
    TerminalControl* terminal = services().terminal;
    if (terminal != nullptr) {
        terminal->Suspend();
        ClearTerminal();
    }
    // Noted before the shell starts, since the shell may change the foreground group. A program
    // that was in the background does not seize the terminal afterwards.
    const bool foreground = isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp();
    const int result = RunAndWait(errorText);
    if (foreground) TakeTerminalBack();
    if (terminal != nullptr) terminal->Resume();
    return result;
}

}  // namespace platform

int DosRunCommandInterpreter(std::string& errorText) {
    return platform::services().shell->RunShell(errorText);
}
