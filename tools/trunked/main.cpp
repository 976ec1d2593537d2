// kprog60t: the access-word command when asked for, else the real services and the tool's run
// with the access words of the setting beside the program.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "framework/main/main_program.h"
#include "platform/kit/kit_terminal_screen.h"
#include "platform/real_services.h"
#include "platform/services.h"
#include "tools/trunked/trunked_access_words.h"
#include "tools/trunked/trunked_application.h"

int main(int argc, char** argv) {
    const std::string wordPath = AccessWordPath();
    const int command = AccessWordCommand(argc, argv, STDIN_FILENO, stderr, wordPath);
    if (command >= 0) return command;
    KIT_TERMINAL_SCREEN_FACTORY screens("kprog60t");
    platform::RealServices real(&screens);
    platform::ScopedServices use(real.Get());
    if (LoadAccessWordSetting(wordPath) < 0) {
        std::fprintf(stderr, "kprog60t: %s cannot be read; no access word is accepted\n",
                     wordPath.c_str());
    }
    const int result = RunApplication(trunkedApplication, argc, argv);
    if (result == APPLICATION_NO_SCREEN) {
        std::fprintf(stderr, "%s\n", screens.NeedsTerminalText().c_str());
    }
    return result;
}
