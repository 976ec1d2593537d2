/*
 * Runs TerminalGuard against a pseudo-terminal: the guard works on the slave side, and the fixture
 * reads from the master side what was written to it. Restoring has two visible effects, the
 * slave's settings and the reset sequence, and the tests check either or both. Cases that end in a
 * signal, an exit or a terminate run in a child process through EXPECT_EXIT. The child shares the
 * pty, so the parent can examine afterwards what the child left behind.
 */
#include "platform/terminal_guard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "platform/dos/dos_temp.h"
#include "tests/fakes/fake_services.h"

namespace {

// Turns mouse reporting off, resets attributes, shows the cursor, returns cursor keys and keypad
// to normal and, last, leaves the alternate screen. Compared byte for byte, so the order counts.
const std::string RESET_SEQUENCE =
    "\033[?1000l\033[?1002l\033[?1003l\033[?1006l\033[0m\033[?25h\033[?1l\033>\033[?1049l";

class Guard : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
        // Non-blocking, so a read that finds nothing returns instead of hanging the test.
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    void TearDown() override {
        close(master_);
        close(slave_);
    }
    // What reached the terminal, waiting a little for the pty to hand it over.
    std::string Screen(std::size_t want) {
        std::string got;
        // At most 300 polls of 10 ms, about 3 seconds. A missing byte gives a short string and a
        // failed comparison, not a hang.
        for (int i = 0; i < 300 && got.size() < want; ++i) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            char buffer[256];
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }
    // Nothing reached the terminal (a short look: what was written is there by then).
    bool Quiet() {
        pollfd p{master_, POLLIN, 0};
        return poll(&p, 1, 50) == 0;
    }
    void MakeRaw() {
        termios raw{};
        tcgetattr(slave_, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
    }
    tcflag_t LocalFlags() {
        termios t{};
        tcgetattr(slave_, &t);
        return t.c_lflag;
    }
    int master_ = -1;
    int slave_ = -1;
};

TEST_F(Guard, RestorePutsTheTerminalBackOnceUntilArmedAgain) {
    const tcflag_t cooked = LocalFlags();
    ASSERT_TRUE(cooked & ICANON);
    platform::TerminalGuard guard(slave_);
    EXPECT_TRUE(guard.HasSavedSettings());
    EXPECT_EQ(guard.ResetString(), RESET_SEQUENCE);
    MakeRaw();
    platform::TerminalRestore();
    EXPECT_EQ(LocalFlags(), cooked);
    EXPECT_EQ(Screen(RESET_SEQUENCE.size()), RESET_SEQUENCE);
    // Raw again on purpose: if the next Restore acted a second time, ICANON would come back.
    MakeRaw();
    guard.Restore();  // a second way out: nothing written over what was printed since
    EXPECT_FALSE(LocalFlags() & ICANON);
    EXPECT_TRUE(Quiet());
    // Arm is called while the terminal is raw, yet the next Restore brings back the cooked flags,
    // so Arm must not save the settings anew.
    guard.Arm();  // the screen took the terminal again
    guard.Restore();
    EXPECT_EQ(LocalFlags(), cooked);
    EXPECT_EQ(Screen(RESET_SEQUENCE.size()), RESET_SEQUENCE);
}

TEST_F(Guard, ACaretShapeSetByTheScreenIsResetToo) {
    platform::TerminalGuard guard(slave_);
    guard.ResetsCaretShape();
    guard.ResetsCaretShape();  // once is enough
    const std::string reset = RESET_SEQUENCE + "\033[0 q";
    EXPECT_EQ(guard.ResetString(), reset);
    platform::TerminalRestore();
    EXPECT_EQ(Screen(reset.size()), reset);
}

TEST_F(Guard, TheNewestGuardIsTheActiveOne) {
    platform::TerminalGuard outer(slave_);
    {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        platform::TerminalGuard inner(pipeFds[1]);  // not a tty: nothing to save or write
        EXPECT_FALSE(inner.HasSavedSettings());
        // Marks inner as restored, so its destructor, which runs after the pipe is closed, has
        // nothing left to do.
        platform::TerminalRestore();  // reaches inner only
        close(pipeFds[0]);
        close(pipeFds[1]);
    }
    EXPECT_TRUE(Quiet());
    MakeRaw();
    platform::TerminalRestore();
    EXPECT_TRUE(LocalFlags() & ICANON);
    // Destroying the guard restores too; it is already done, so nothing more is written.
}

TEST_F(Guard, ATerminationSignalRestoresRemovesTheTemporaryFilesAndExits) {
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    std::string spool;
    std::fclose(DosCreateSpoolFile(spool));
    // Path and flags are taken before the child runs. The settings belong to the pty, not to a
    // process, so the child's MakeRaw would show here if it were not undone.
    const std::string temp = fakes.temp.Path();
    const tcflag_t cooked = LocalFlags();
    EXPECT_EXIT(
        {
            platform::InstallSignalHandlers();
            platform::TerminalGuard guard(slave_);
            MakeRaw();
            raise(SIGTERM);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "");
    EXPECT_EQ(Screen(RESET_SEQUENCE.size()), RESET_SEQUENCE);
    EXPECT_EQ(LocalFlags(), cooked);
    EXPECT_NE(access(temp.c_str(), F_OK), 0);
}

// The guards are allocated and never deleted, so no destructor can do the restoring. What arrives
// comes from the exit hook in the first case and from the terminate path in the second. Reading
// the screen in between empties it for the second comparison.
TEST_F(Guard, ExitAndTerminateRestoreTheTerminal) {
    EXPECT_EXIT(
        {
            platform::InstallSignalHandlers();
            static platform::TerminalGuard* guard = new platform::TerminalGuard(slave_);
            (void)guard;
            std::exit(0);  // the atexit hook
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Screen(RESET_SEQUENCE.size()), RESET_SEQUENCE);
    EXPECT_EXIT(
        {
            platform::InstallSignalHandlers();
            static platform::TerminalGuard* guard = new platform::TerminalGuard(slave_);
            (void)guard;
            std::terminate();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_EQ(Screen(RESET_SEQUENCE.size()), RESET_SEQUENCE);
}

#ifndef KPROG_SANITIZED
// Unlike SIGTERM, which ends in exit code 143 (128 + 15), the process must still die of SIGSEGV
// itself after the terminal is restored.
TEST_F(Guard, AFatalSignalRestoresAndStillKills) {
    EXPECT_EXIT(
        {
            platform::InstallSignalHandlers();
            platform::TerminalGuard guard(slave_);
            raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EQ(Screen(RESET_SEQUENCE.size()), RESET_SEQUENCE);
}
#endif

// Returns a bool for the child to turn into its exit status. Taking a request consumes it, hence
// None after Stop. Two signals before one take leave the later one: SIGTSTP then SIGCONT gives
// Continue.
bool StopAndContinueArrive() {
    platform::InstallSignalHandlers();
    bool ok = platform::SignalWakeDescriptor() >= 0;
    ok = ok && platform::TakeJobControlRequest() == platform::JobControl::None;
    raise(SIGTSTP);  // caught: the program is not stopped here
    // A timeout of 0 is enough, because raise returns after the handler has run.
    pollfd p{platform::SignalWakeDescriptor(), POLLIN, 0};
    ok = ok && poll(&p, 1, 0) == 1;
    ok = ok && platform::TakeJobControlRequest() == platform::JobControl::Stop;
    ok = ok && platform::TakeJobControlRequest() == platform::JobControl::None;
    raise(SIGTSTP);
    raise(SIGCONT);
    return ok && platform::TakeJobControlRequest() == platform::JobControl::Continue;
}

TEST(JobControl, StopAndContinueReachTheSelfPipe) {
    // Run in a child so the handlers do not stay installed in the test process, which the next
    // test relies on. _Exit skips the exit hooks.
    EXPECT_EXIT(std::_Exit(StopAndContinueArrive() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(JobControl, NoSelfPipeBeforeTheHandlers) {
    EXPECT_EXIT(std::_Exit(platform::SignalWakeDescriptor() == -1 &&
                                   platform::TakeJobControlRequest() == platform::JobControl::None
                               ? 0
                               : 1),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace
