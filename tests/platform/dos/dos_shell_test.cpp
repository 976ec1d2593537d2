#include "platform/dos/dos_shell.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/screen.h"
#include "tests/fakes/fake_services.h"

namespace {

struct RecordingTerminal : platform::TerminalControl {
    std::string calls;
    void Suspend() override { calls += "S"; }
    void Resume() override { calls += "R"; }
    void Bell() override { calls += "B"; }
};

class Shell : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = ::testing::TempDir() + "kprog_shell_" + std::to_string(getpid());
        mkdir(dir_.c_str(), 0700);
        const char* shell = std::getenv("SHELL");
        hadShell_ = shell != nullptr;
        if (hadShell_) oldShell_ = shell;
        fakes_.Get().shell = &spawn_;
        fakes_.Get().terminal = &terminal_;
    }
    void TearDown() override {
        if (hadShell_) {
            setenv("SHELL", oldShell_.c_str(), 1);
        } else {
            unsetenv("SHELL");
        }
        const std::string command = "rm -rf '" + dir_ + "'";
        [[maybe_unused]] int ignored = std::system(command.c_str());
    }
    std::string Script(const std::string& name, const std::string& body, mode_t mode = 0700) {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << body;
        chmod(path.c_str(), mode);
        return path;
    }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string dir_;
    bool hadShell_ = false;
    std::string oldShell_;
    FakeServices fakes_;
    platform::ScopedServices use_{fakes_.Get()};
    platform::SpawnShell spawn_;
    RecordingTerminal terminal_;
};

TEST_F(Shell, AShellThatExitsNonZeroIsNoError) {
    const std::string out = dir_ + "/ran";
    setenv("SHELL", Script("myshell", "#!/bin/sh\necho \"$0 $#\" > " + out + "\nexit 7\n").c_str(),
           1);
    std::string error = "stale";
    EXPECT_EQ(DosRunCommandInterpreter(error), 0);
    EXPECT_EQ(error, "");
    EXPECT_EQ(Slurp(out), dir_ + "/myshell 0\n");  // argv {shell} only
    EXPECT_EQ(terminal_.calls, "SR");
}

TEST_F(Shell, TheShellStartsWithDefaultSignalsAndNoneOfOurDescriptors) {
    const std::string out = dir_ + "/state";
    // A spool file of ours is open meanwhile; the shell must not inherit it.
    std::string spool;
    std::FILE* held = DosCreateSpoolFile(spool);
    ASSERT_NE(held, nullptr);
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    setenv("SHELL",
           // The masks are read by a program that replaces the shell (exec), so they are the
           // ones the shell started with: while the shell itself waits for a child it blocks
           // signals of its own, which reading /proc/$$ from that child would see.
           Script("probe", "#!/bin/sh\nls -l /proc/$$/fd > " + out +
                               "\nexec grep -E '^Sig(Ign|Blk)' /proc/self/status >> " + out + "\n")
               .c_str(),
           1);
    std::string error;
    ASSERT_EQ(DosRunCommandInterpreter(error), 0);
    const std::string state = Slurp(out);
    // The classic signals (1 to 31); the real-time ones are the C library's business.
    const auto classic = [&state](const char* field) {
        const std::size_t at = state.find(field);
        return at == std::string::npos
                   ? ~0ull
                   : std::strtoull(state.c_str() + at + std::strlen(field), nullptr, 16) &
                         0x7FFFFFFFull;
    };
    EXPECT_EQ(classic("SigBlk:\t"), 0u) << state;
    EXPECT_EQ(classic("SigIgn:\t"), 0u) << state;
    EXPECT_EQ(state.find(spool), std::string::npos) << state;
    std::fclose(held);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
}

TEST_F(Shell, AShellThatCannotBeStartedGivesTheSystemsErrorText) {
    // Executable but no program: exec fails with ENOEXEC, and posix_spawn never runs it as a
    // script through /bin/sh.
    setenv("SHELL",
           Script("garbage",
                  "\x7F"
                  "ELF not really\n")
               .c_str(),
           1);
    std::string error;
    EXPECT_NE(DosRunCommandInterpreter(error), 0);
    EXPECT_EQ(error, std::strerror(ENOEXEC));
    EXPECT_EQ(terminal_.calls, "SR");  // the terminal comes back all the same
}

TEST_F(Shell, AShellKilledByASignalIsAFailure) {
    setenv("SHELL", Script("dies", "#!/bin/sh\nkill -TERM $$\nsleep 5\n").c_str(), 1);
    std::string error;
    EXPECT_NE(DosRunCommandInterpreter(error), 0);
    EXPECT_EQ(error, strsignal(SIGTERM));
}

TEST_F(Shell, OnlyAnAbsoluteExecutableShellIsTaken) {
    const std::string good = Script("good", "#!/bin/sh\n");
    const std::string notExecutable = Script("plain", "#!/bin/sh\n", 0600);
    struct Case {
        const char* what;
        const char* value;  // null: unset
        std::string shell;
    };
    const Case cases[] = {
        {"absolute executable", good.c_str(), good},
        {"unset", nullptr, "/bin/sh"},
        {"empty", "", "/bin/sh"},
        {"relative", "bash", "/bin/sh"},
        {"not executable", notExecutable.c_str(), "/bin/sh"},
        {"missing", "/nonexistent/kprog/shell", "/bin/sh"},
    };
    for (const Case& c : cases) {
        if (c.value != nullptr) {
            setenv("SHELL", c.value, 1);
        } else {
            unsetenv("SHELL");
        }
        EXPECT_EQ(platform::ShellPath(), c.shell) << c.what;
    }
}

TEST_F(Shell, WithoutAUsableShellBinShRuns) {
    EXPECT_EXIT(
        {
            const int null = open("/dev/null", O_RDONLY);
            dup2(null, STDIN_FILENO);  // /bin/sh reads its end of input and leaves
            unsetenv("SHELL");
            std::string error;
            std::_Exit(DosRunCommandInterpreter(error) == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
