// The terminal screen on a pseudo-terminal of a fixed type and size, so that ncurses itself parses
// what a terminal sends and the result depends on nothing of the developer's terminal.
#include "platform/kit/kit_terminal_screen.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/bios/bios.h"
#include "platform/kit/kit_display.h"
#include "platform/services.h"
#include "platform/terminal_guard.h"
#include "platform/wait_set.h"
#include "tests/fakes/fake_services.h"

namespace {

using platform::KeyRecord;
using platform::MouseRecord;

class TerminalScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
    }

    void TearDown() override {
        Close();
        std::setlocale(LC_CTYPE, "C");
    }

    void Close() {
        screen_.reset();
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
        slave_ = -1;
        master_ = -1;
    }

    // A new pty of that size, its master side read without blocking.
    void MakePty(int columns = 80, int lines = 25) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(grantpt(master_), 0);
        ASSERT_EQ(unlockpt(master_), 0);
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave_, 0);
        SetSize(columns, lines);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }

    // Opens the screen on a new pty of that size, with the codeset and terminal type given.
    void Open(int columns, int lines, const char* locale = "C.UTF-8",
              const char* type = "xterm-256color") {
        Close();
        MakePty(columns, lines);
        setenv("LC_ALL", locale, 1);
        screen_ = KIT_TERMINAL_SCREEN::Open(slave_, slave_, type);
        unsetenv("LC_ALL");
        ASSERT_NE(screen_, nullptr);
        Output();
    }

    void SetSize(int columns, int lines) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(lines);
        ASSERT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
    }

    // What the screen wrote to the terminal since the last call.
    std::string Output() {
        std::string text;
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

    // The terminal sends bytes; the screen waits (bounded) and reads them.
    void Send(const std::string& bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        WaitOnce();
    }

    // ncurses learns of a new size from SIGWINCH, at its next read.
    void Resize() {
        std::raise(SIGWINCH);
        screen_->ReadInput();
        Output();
    }

    void WaitOnce() {
        platform::WaitSet wait;
        screen_->Wait(wait, 1000);
        Output();  // keep the pty from filling up
    }

    std::vector<KeyRecord> Keys() {
        std::vector<KeyRecord> keys;
        KeyRecord key;
        while (screen_->NextKey(key)) keys.push_back(key);
        return keys;
    }

    std::vector<MouseRecord> Mouse() {
        std::vector<MouseRecord> mouse;
        MouseRecord record;
        while (screen_->NextMouse(record)) mouse.push_back(record);
        return mouse;
    }

    std::vector<platform::ScreenCell> Grid() {
        return std::vector<platform::ScreenCell>(platform::SCREEN_COLUMNS * platform::SCREEN_LINES);
    }

    int master_ = -1;
    int slave_ = -1;
    std::unique_ptr<KIT_TERMINAL_SCREEN> screen_;
};

// Puts TERM back as it was when it goes.
class ScopedTerm {
  public:
    ScopedTerm() {
        const char* term = std::getenv("TERM");
        had_ = term != nullptr;
        if (had_) saved_ = term;
    }
    ~ScopedTerm() {
        if (had_) {
            setenv("TERM", saved_.c_str(), 1);
        } else {
            unsetenv("TERM");
        }
    }

  private:
    bool had_ = false;
    std::string saved_;
};

std::string Printable(const std::string& bytes) {
    std::string text;
    for (unsigned char c : bytes) {
        char item[8];
        if (c < 0x20 || c >= 0x7F) {
            std::snprintf(item, sizeof item, "\\x%02X", c);
        } else {
            item[0] = static_cast<char>(c);
            item[1] = 0;
        }
        text += item;
    }
    return text;
}

std::string Codes(const std::vector<KeyRecord>& keys) {
    std::string text;
    for (const auto& k : keys) {
        char item[32];
        std::snprintf(item, sizeof item, "%04X/%X ", k.code, k.modifiers);
        text += item;
    }
    return text;
}

TEST_F(TerminalScreen, TerminalSequencesBecomeBiosKeys) {
    struct Case {
        std::string bytes;
        std::string codes;
    };
    const Case cases[] = {
        {"\x1b[A", "4800/0 "},
        {"\x1b[1;5A", "8D00/4 "},                  // Ctrl+Up, an extended key of xterm
        {"\x1b[1;3B", "A000/8 "},                  // Alt+Down
        {"\x1b[1;2H", "4700/2 "},                  // Shift+Home: the main code
        {"\x1b[H\x1b[5~", "47E0/0 49E0/0 "},       // Home and PgUp: the grey codes
        {"\x1bOP\x1bOQ", "3B00/0 3C00/0 "},        // F1, F2
        {"\x1b[1;2Q\x1b[1;2R", "5500/2 5600/2 "},  // Shift+F2, Shift+F3
        {"\x1b[17;5~", "6300/4 "},                 // Ctrl+F6
        {"\x1bx", "2D00/8 "},                      // Meta form of Alt+X
        {"\x1b", "011B/0 "},                       // Esc alone, after the escape delay
        {"\x0b\t", "9400/4 "},                     // Ctrl+K, Tab
        {"\x01"
         "f",
         "2100/8 "},                   // Ctrl+A, f
        {"\xc3\xa9", "0082/0 "},       // e acute in UTF-8
        {"\xe2\x82\xac", ""},          // euro sign: no CP437 byte
        {"\x1b[27;5;9~a", "1E61/0 "},  // a sequence ncurses does not know, then a
        {"\x03\r", "2E03/4 1C0D/0 "},  // Ctrl+C is a key, Enter
    };
    Open(80, 25);
    for (const auto& c : cases) {
        Send(c.bytes);
        EXPECT_EQ(Codes(Keys()), c.codes) << Printable(c.bytes);
    }
}

TEST_F(TerminalScreen, MouseReportsAreRelativeToTheCentredScreen) {
    Open(90, 27);                      // the logical screen starts at column 5, line 1
    Send("\x1b[<0;11;6M");             // left press at terminal column 10, line 5
    Send("\x1b[<32;12;6M");            // drag
    Send("\x1b[<0;12;6m");             // release
    Send("\x1b[<2;7;3M\x1b[<2;7;3m");  // right click
    Send("\x1b[<64;11;6M");            // wheel
    Send("\x1b[<0;1;1M\x1b[<0;1;1m");  // press and release beside the screen
    const std::vector<MouseRecord> mouse = Mouse();
    ASSERT_EQ(mouse.size(), 5u);
    const MouseRecord expected[] = {{5, 4, 1}, {6, 4, 1}, {6, 4, 0}, {1, 1, 2}, {1, 1, 0}};
    for (std::size_t i = 0; i < mouse.size(); ++i) {
        EXPECT_EQ(mouse[i].column, expected[i].column) << i;
        EXPECT_EQ(mouse[i].line, expected[i].line) << i;
        EXPECT_EQ(mouse[i].buttons, expected[i].buttons) << i;
    }
}

TEST_F(TerminalScreen, ADragOutsideEndsAtTheEdge) {
    Open(80, 25);
    Send("\x1b[<0;80;10M");
    Send("\x1b[<32;95;10M");
    Send("\x1b[<0;95;10m");
    const std::vector<MouseRecord> mouse = Mouse();
    ASSERT_EQ(mouse.size(), 3u);
    EXPECT_EQ(mouse[1].column, 79);
    EXPECT_EQ(mouse[2].column, 79);
    EXPECT_EQ(mouse[2].buttons, 0u);
}

// The kit asks the wait sources whether it may sleep, once per turn, before it calls the
// screen's wait; a second ask there would take a serial port's one answer.
TEST_F(TerminalScreen, TheWaitLeavesTheSleepQuestionToTheKit) {
    struct Counter : platform::WaitSource {
        int Descriptor() const override { return -1; }
        short Events() const override { return 0; }
        bool MoreWaiting() const override {
            ++asks;
            return true;
        }
        mutable int asks = 0;
        int ticks = 0;
        void Tick(std::uint64_t) override { ++ticks; }
    } counter;
    Open(80, 25);
    platform::WaitSet wait;
    wait.Add(&counter);
    screen_->Wait(wait, 0);
    EXPECT_EQ(counter.asks, 0);
    EXPECT_EQ(counter.ticks, 1) << "the sources are still served";
}

// An idle program sleeps without limit; a resize that came just before the sleep must still
// wake it, or the screen would stay as it was until the next key. In a child: the signal
// handlers belong to the process. The alarm ends a wait that never wakes.
TEST_F(TerminalScreen, AResizeWakesAWaitWithoutLimit) {
    EXPECT_EXIT(
        {
            alarm(5);
            platform::InstallSignalHandlers();
            Open(80, 25);
            screen_->TakeRepaintRequest();
            SetSize(100, 30);
            std::raise(SIGWINCH);  // before the wait: only its self-pipe byte can wake it
            platform::WaitSet wait;
            screen_->Wait(wait, -1);
            std::_Exit(screen_->TakeRepaintRequest() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TerminalScreen, TooSmallShowsTheMessageAndHoldsKeys) {
    Open(60, 20);
    EXPECT_TRUE(screen_->TooSmall());
    Send("a");
    EXPECT_EQ(Codes(Keys()), "");
    // The kit's repaint meanwhile draws nothing over the message.
    screen_->Show(Grid(), 0, 0, platform::CaretShape::Hidden);
    screen_->TakeRepaintRequest();

    SetSize(100, 30);
    Resize();
    EXPECT_FALSE(screen_->TooSmall());
    EXPECT_TRUE(screen_->TakeRepaintRequest());
    EXPECT_EQ(Codes(Keys()), "1E61/0 ");

    SetSize(79, 25);
    Resize();
    EXPECT_TRUE(screen_->TooSmall());
    EXPECT_TRUE(screen_->TakeRepaintRequest());
}

TEST_F(TerminalScreen, TheMessageNamesTheSize) {
    EXPECT_EQ(KIT_TERMINAL_SCREEN::TooSmallText(60, 20),
              "The terminal is 60 x 20; this program needs at least 80 x 25. Enlarge it, or "
              "press Ctrl+C to quit.");
    Open(60, 20);
    screen_->TakeRepaintRequest();
    SetSize(70, 24);
    std::raise(SIGWINCH);
    screen_->ReadInput();
    const std::string out = Output();
    EXPECT_NE(out.find("The terminal is 70 x 24;"), std::string::npos) << Printable(out);
    EXPECT_NE(out.find("needs at least 80 x 25. Enlarge"), std::string::npos) << Printable(out);
    EXPECT_NE(out.find("it, or press Ctrl+C to quit."), std::string::npos) << Printable(out);
}

volatile std::sig_atomic_t interrupted = 0;

TEST_F(TerminalScreen, CtrlCOnTheMessageInterrupts) {
    Open(60, 20);
    struct sigaction record {};
    struct sigaction previous {};
    record.sa_handler = [](int) { interrupted = 1; };
    sigaction(SIGINT, &record, &previous);
    interrupted = 0;
    Send("\x03");
    sigaction(SIGINT, &previous, nullptr);
    EXPECT_EQ(interrupted, 1);
    EXPECT_EQ(Codes(Keys()), "");
}

TEST_F(TerminalScreen, DrawsCp437AsUnicode) {
    Open(80, 25);
    std::vector<platform::ScreenCell> grid = Grid();
    grid[0] = platform::ScreenCell{0xC9, 15, 1};
    grid[1] = platform::ScreenCell{0xCD, 15, 1};
    grid[2] = platform::ScreenCell{0x82, 14, 4};
    grid[3] = platform::ScreenCell{0xB0, 7, 0};
    screen_->Show(grid, 5, 5, platform::CaretShape::Insert);
    const std::string out = Output();
    EXPECT_NE(out.find("\xe2\x95\x94\xe2\x95\x90"), std::string::npos) << Printable(out);
    EXPECT_NE(out.find("\xc3\xa9"), std::string::npos) << Printable(out);
    EXPECT_NE(out.find("\xe2\x96\x91"), std::string::npos) << Printable(out);
    EXPECT_NE(out.find("\x1b[3 q"), std::string::npos) << "insert caret shape";
    screen_->Show(grid, 5, 5, platform::CaretShape::Overstrike);
    EXPECT_NE(Output().find("\x1b[1 q"), std::string::npos) << "overstrike caret shape";
}

// Focus on a button or a menu hides the caret; a field then shows it again, in either mode. The
// last visibility sequence sent must show the cursor: tmux's and screen's cvvis alone does not.
TEST_F(TerminalScreen, TheCaretShowsInBothModesAfterItWasHiddenOnEveryTerminalType) {
    const auto shows = [](const std::string& out) {
        const std::size_t shown = out.rfind("\x1b[?25h");
        const std::size_t hidden = out.rfind("\x1b[?25l");
        return shown != std::string::npos && (hidden == std::string::npos || hidden < shown);
    };
    for (const char* type : {"xterm-256color", "tmux-256color", "screen", "linux"}) {
        Open(80, 25, "C.UTF-8", type);
        screen_->Show(Grid(), 5, 5, platform::CaretShape::Insert);
        for (const auto shape : {platform::CaretShape::Overstrike, platform::CaretShape::Insert,
                                 platform::CaretShape::Overstrike}) {
            screen_->Show(Grid(), 5, 5, platform::CaretShape::Hidden);
            EXPECT_NE(Output().find("\x1b[?25l"), std::string::npos) << type << ": hidden";
            screen_->Show(Grid(), 5, 5, shape);
            const std::string out = Output();
            EXPECT_TRUE(shows(out))
                << type << ", shape " << static_cast<int>(shape) << ": " << Printable(out);
        }
    }
}

// Without colours (vt100), a light background is reverse video and what only colour told apart
// gets an attribute: every control of a window stays readable.
TEST(TerminalScreenAttributes, WithoutColoursEveryControlStaysReadable) {
    struct Case {
        const char* what;
        platform::ScreenCell cell;
        unsigned long attributes;
    };
    const Case cases[] = {
        {"window text, black on grey", {'a', 0, 7, 0}, A_REVERSE},
        {"field, white on blue: not bold", {'a', 15, 1, 0}, A_NORMAL},
        {"current field, black on cyan", {'a', 0, 3, platform::CELL_CURRENT}, A_BOLD},
        {"label hot letter, red on grey",
         {'N', 4, 7, platform::CELL_HOT_KEY},
         A_REVERSE | A_UNDERLINE},
        {"button hot letter, yellow on green", {'O', 14, 2, platform::CELL_HOT_KEY}, A_UNDERLINE},
        {"current button's hot letter",
         {'O', 14, 2, platform::CELL_HOT_KEY | platform::CELL_CURRENT},
         A_BOLD | A_UNDERLINE},
        {"current menu item, white on green", {'L', 15, 2, platform::CELL_CURRENT}, A_BOLD},
        {"marked text, white on black", {'a', 15, 0, platform::CELL_MARKED}, A_REVERSE},
        {"greyed label, dark grey on grey", {'a', 8, 7, platform::CELL_GREYED}, A_REVERSE | A_DIM},
        {"desk, grey on blue", {' ', 7, 1, 0}, A_NORMAL},
        {"active title, white on blue", {'K', 15, 1, 0}, A_NORMAL},
        {"bright background", {' ', 0, 11, 0}, A_REVERSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KIT_TERMINAL_SCREEN::MonochromeAttributes(c.cell), c.attributes) << c.what;
    }
}

TEST_F(TerminalScreen, DrawsLinesWithTheTerminalsLineSetOutsideUtf8) {
    Open(80, 25, "C");
    std::vector<platform::ScreenCell> grid = Grid();
    grid[0] = platform::ScreenCell{0xC9, 15, 1};
    grid[1] = platform::ScreenCell{0xC4, 15, 1};
    grid[2] = platform::ScreenCell{0x82, 15, 1};
    screen_->Show(grid, 0, 0, platform::CaretShape::Hidden);
    const std::string out = Output();
    const std::size_t lines = out.find("\x1b(0");
    ASSERT_NE(lines, std::string::npos) << Printable(out);
    EXPECT_NE(out.find("lq", lines), std::string::npos) << Printable(out);
    EXPECT_NE(out.find('?', lines), std::string::npos) << Printable(out);
    EXPECT_EQ(out.find("\xe2"), std::string::npos) << "no UTF-8";
}

TEST_F(TerminalScreen, SuspendGivesTheTerminalBack) {
    Open(80, 25);
    screen_->Show(Grid(), 0, 0, platform::CaretShape::Hidden);
    screen_->TakeRepaintRequest();
    Output();
    screen_->Bell();
    EXPECT_NE(Output().find('\a'), std::string::npos);

    screen_->Suspend();
    const std::string suspended = Output();
    EXPECT_NE(suspended.find("\x1b[?1049l"), std::string::npos) << Printable(suspended);
    EXPECT_NE(suspended.find("1000l"), std::string::npos) << Printable(suspended);
    termios mode{};
    tcgetattr(slave_, &mode);
    EXPECT_NE(mode.c_lflag & ICANON, 0u) << "the saved modes are back";
    screen_->Bell();
    EXPECT_EQ(Output().find('\a'), std::string::npos) << "no bell while suspended";

    screen_->Resume();
    const std::string resumed = Output();
    EXPECT_NE(resumed.find("\x1b[?1049h"), std::string::npos) << Printable(resumed);
    EXPECT_NE(resumed.find("1000h"), std::string::npos) << Printable(resumed);
    EXPECT_TRUE(screen_->TakeRepaintRequest());
    tcgetattr(slave_, &mode);
    EXPECT_EQ(mode.c_lflag & (ICANON | ISIG | ECHO), 0u) << "raw again";
}

// The guard acts once until armed again; after each resume the screen has the terminal in raw
// mode again, so the next way out must restore it again.
TEST_F(TerminalScreen, EveryResumeArmsTheGuardAgain) {
    Open(80, 25);
    termios mode{};
    for (int round = 0; round < 2; ++round) {
        screen_->Suspend();
        platform::TerminalRestore();
        screen_->Resume();
        Output();
        tcgetattr(slave_, &mode);
        ASSERT_EQ(mode.c_lflag & ICANON, 0u) << "raw again after the resume";
        platform::TerminalRestore();
        tcgetattr(slave_, &mode);
        EXPECT_NE(mode.c_lflag & ICANON, 0u) << "round " << round;
        EXPECT_NE(Output().find("\x1b[?1049l"), std::string::npos) << "round " << round;
        cfmakeraw(&mode);
        tcsetattr(slave_, TCSANOW, &mode);
    }
}

TEST_F(TerminalScreen, ClosingRestoresTheTerminal) {
    Open(80, 25);
    screen_.reset();
    termios mode{};
    tcgetattr(slave_, &mode);
    EXPECT_NE(mode.c_lflag & ICANON, 0u);
    EXPECT_NE(mode.c_lflag & ISIG, 0u);
    EXPECT_EQ(Output().find("\x1b[0 q"), std::string::npos) << "no caret shape was set";
}

// An exit by a signal or the out-of-memory handler puts back the caret shape the screen set.
TEST_F(TerminalScreen, EmergencyExitsResetTheCaretShape) {
    Open(80, 25);
    screen_->Show(Grid(), 5, 5, platform::CaretShape::Overstrike);
    Output();
    platform::TerminalRestore();
    EXPECT_NE(Output().find("\x1b[0 q"), std::string::npos);
}

// A terminal whose TERM names no type terminfo knows: the message says so, instead of claiming
// there is no terminal.
TEST_F(TerminalScreen, AnUnusableTermIsNamed) {
    MakePty();
    ScopedTerm term;
    struct Case {
        const char* term;  // null: unset
        std::string text;
    };
    const Case cases[] = {
        {"no-such-terminal",
         "kprog80: the terminal type TERM=no-such-terminal is not known here; set TERM to the "
         "terminal's type, for example TERM=xterm-256color"},
        {"network",  // a generic type where it is installed: too vague for a screen
         "kprog80: the terminal type TERM=network is not known here; set TERM to the terminal's "
         "type, for example TERM=xterm-256color"},
        {"dumb",  // known, but without cursor addressing: the screen could never be drawn
         "kprog80: the terminal type TERM=dumb cannot place the cursor, which a full screen "
         "needs; set TERM to the terminal's type, for example TERM=xterm-256color"},
        {"bad\x1b[2J",
         "kprog80: the terminal type TERM=bad?[2J is not known here; set TERM to the terminal's "
         "type, for example TERM=xterm-256color"},
        {nullptr,
         "kprog80: TERM is not set; set it to the terminal's type, for example "
         "TERM=xterm-256color"},
    };
    KIT_TERMINAL_SCREEN_FACTORY factory("kprog80", slave_, slave_);
    for (const Case& c : cases) {
        if (c.term != nullptr) {
            setenv("TERM", c.term, 1);
        } else {
            unsetenv("TERM");
        }
        EXPECT_EQ(factory.Open(), nullptr) << Printable(c.term != nullptr ? c.term : "unset");
        EXPECT_EQ(factory.NeedsTerminalText(), c.text);
        EXPECT_EQ(Printable(Output()), "") << "nothing written to a terminal of unknown kind";
    }
    setenv("TERM", "xterm-256color", 1);
    EXPECT_NE(factory.Open(), nullptr);
}

// Beep goes through the speaker to services().terminal, which the text display is while it
// lives, and so to the terminal screen: a BEL while the screen is active, nothing while the
// shell has the terminal.
TEST_F(TerminalScreen, BeepReachesTheTerminalThroughTheTextDisplay) {
    MakePty();
    FakeServices fakes;
    platform::TerminalSpeaker speaker;
    KIT_TERMINAL_SCREEN_FACTORY factory("kprog80", slave_, slave_);
    fakes.Get().speaker = &speaker;
    fakes.Get().screen = &factory;
    platform::ScopedServices use(fakes.Get());
    ScopedTerm term;
    setenv("TERM", "xterm-256color", 1);
    {
        KIT_TEXT_DISPLAY display(-1);
        ASSERT_TRUE(display.installed);
        Output();
        Beep();
        EXPECT_NE(Output().find('\a'), std::string::npos);
        fakes.Get().terminal->Suspend();  // as the shell command does
        Output();
        Beep();
        EXPECT_EQ(Output().find('\a'), std::string::npos) << "no bell over the shell";
        fakes.Get().terminal->Resume();
        Output();
        Beep();
        EXPECT_NE(Output().find('\a'), std::string::npos);
    }
    EXPECT_EQ(fakes.Get().terminal, nullptr);
    Beep();  // no display: nothing, and no crash
}

TEST(TerminalScreenFactory, NeedsATerminal) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    KIT_TERMINAL_SCREEN_FACTORY factory("kprog80", fds[0], fds[1]);
    EXPECT_EQ(factory.Open(), nullptr);
    EXPECT_EQ(factory.NeedsTerminalText(), "kprog80: needs a terminal");
    factory.SetProgramName("kprog60t");
    EXPECT_EQ(factory.NeedsTerminalText(), "kprog60t: needs a terminal");
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
