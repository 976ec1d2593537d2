/*
 * Builds RealServices in a child process, checks which services it provides and how it leaves the
 * signals, and passes the verdict to the parent as an exit code.
 */
#include "platform/real_services.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>

#include "platform/graph_probe.h"
#include "platform/screen.h"

namespace {

// Serves as an address to compare with s.screen; it has no screen to open.
struct NoScreens : platform::ScreenFactory {
    std::unique_ptr<platform::Screen> Open() override { return nullptr; }
};

bool Handled(int signal) {
    struct sigaction action {};
    // With a null new action, sigaction just reads the current one, so the query changes nothing.
    sigaction(signal, nullptr, &action);
    return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

bool Ignored(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_IGN;
}

// In a child process: the handlers it installs stay with the process.
TEST(RealServicesDeathTest, HoldsEveryRealServiceAndInstallsTheHandlers) {
    // A failed expectation inside the child would not be counted by the parent. The checks are
    // therefore folded into ok, and _Exit ends the child with 0 or 1 without running exit handlers
    // or static destructors.
    EXPECT_EXIT(
        {
            NoScreens screens;
            platform::RealServices real(&screens);
            platform::Services& s = real.Get();
            bool ok = s.clock && s.wait && s.ports && s.serial && s.printer && s.heap &&
                      s.speaker && s.shell && s.drives && s.temp && s.settings && s.bios && s.graph;
            ok = ok && s.screen == &screens && s.terminal == nullptr;
            ok = ok && Handled(SIGTERM) && Handled(SIGINT) && Handled(SIGHUP) && Handled(SIGQUIT) &&
                 Handled(SIGTSTP) && Handled(SIGCONT) && Ignored(SIGPIPE) && Ignored(SIGXFSZ) &&
                 !Handled(SIGWINCH) && !Ignored(SIGCHLD);
            platform::ScopedServices use(s);
            ok = ok && s.graph->Detect() == platform::GRAPH_NOT_DETECTED;
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
