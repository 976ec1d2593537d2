// kprog70: the real services first, then the tool's run.
#include <cstdio>

#include "framework/main/main_program.h"
#include "platform/kit/kit_terminal_screen.h"
#include "platform/real_services.h"
#include "platform/services.h"
#include "tools/k6570/k6570_application.h"

int main(int argc, char** argv) {
    // The order of these three declarations matters: real is given the address of screens, and use
    // is made from real. Destructors run in reverse, so each object goes before the one it was
    // built from.
    KIT_TERMINAL_SCREEN_FACTORY screens("kprog70");
    platform::RealServices real(&screens);
    platform::ScopedServices use(real.Get());
    const int result = RunApplication(k6570Application, argc, argv);
    if (result == APPLICATION_NO_SCREEN) {
        std::fprintf(stderr, "%s\n", screens.NeedsTerminalText().c_str());
    }
    return result;
}
