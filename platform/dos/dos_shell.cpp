#include "platform/dos/dos_shell.h"

#include "platform/services.h"

namespace platform {

int SpawnShell::RunShell(std::string& errorText) {
    errorText = "not built yet";
    return 1;
}

std::string ShellPath() {
    return "/bin/sh";
}

}  // namespace platform

int DosRunCommandInterpreter(std::string& errorText) {
    return platform::services().shell->RunShell(errorText);
}
