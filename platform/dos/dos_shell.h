// The DOS shell command: the user's shell started with posix_spawn while the terminal is handed
// back, then the terminal taken again. Argv form only, never system() or popen().
#pragma once

#include <string>

namespace platform {

struct CommandRunner {
    // 0 when the shell ran (whatever its exit status: it is that of the user's last command);
    // non-zero with errorText set when it could not be started or was killed by a signal.
    virtual int RunShell(std::string& errorText) = 0;
    virtual ~CommandRunner() = default;
};

// $SHELL when absolute and executable, else /bin/sh; the terminal suspended through
// services().terminal around it.
class SpawnShell : public CommandRunner {
  public:
    int RunShell(std::string& errorText) override;
};

// The shell that SpawnShell would start.
std::string ShellPath();

}  // namespace platform

int DosRunCommandInterpreter(std::string& errorText);
