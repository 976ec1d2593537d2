#include "platform/kit/kit_terminal_screen.h"

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/clock.h"
#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_cp437.h"
#include "platform/kit/kit_terminal_type.h"
#include "platform/services.h"
#include "platform/terminal_guard.h"
#include "platform/wait_set.h"

using platform::CaretShape;
using platform::KeyRecord;
using platform::MouseRecord;
using platform::SCREEN_COLUMNS;
using platform::SCREEN_LINES;
using platform::ScreenCell;
using platform::TerminalInput;
using platform::WaitSet;

namespace {

constexpr mmask_t REPORTED_MOUSE_EVENTS = ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION;
// Bounds of the input lanes: a flood of input while the kit does not read is dropped, not
// gathered without end.
constexpr std::size_t LANE_LIMIT = 512;
// One read takes at most this many inputs, so a stream of input cannot keep it from returning.
constexpr int READ_LIMIT = 4096;

// DOS colour numbers (blue 1, red 4, brown 6) as curses' (red 1, blue 4, yellow 3).
constexpr short CURSES_COLOUR[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Where the codeset is not UTF-8: the CP437 line, block and symbol characters the terminal's
// line-drawing set has, by its VT100 letter. Double lines become single ones; every other
// non-ASCII byte shows as '?'.
struct LineGlyph {
    std::uint8_t cp437;
    char acs;
};

constexpr LineGlyph LINE_GLYPHS[] = {
    {0xB3, 'x'}, {0xBA, 'x'}, {0xC4, 'q'}, {0xCD, 'q'},               // vertical, horizontal
    {0xDA, 'l'}, {0xC9, 'l'}, {0xD5, 'l'}, {0xD6, 'l'},               // upper left
    {0xBF, 'k'}, {0xBB, 'k'}, {0xB8, 'k'}, {0xB7, 'k'},               // upper right
    {0xC0, 'm'}, {0xC8, 'm'}, {0xD4, 'm'}, {0xD3, 'm'},               // lower left
    {0xD9, 'j'}, {0xBC, 'j'}, {0xBE, 'j'}, {0xBD, 'j'},               // lower right
    {0xC3, 't'}, {0xCC, 't'}, {0xC6, 't'}, {0xC7, 't'},               // tee pointing right
    {0xB4, 'u'}, {0xB9, 'u'}, {0xB5, 'u'}, {0xB6, 'u'},               // tee pointing left
    {0xC1, 'v'}, {0xCA, 'v'}, {0xCF, 'v'}, {0xD0, 'v'},               // tee pointing up
    {0xC2, 'w'}, {0xCB, 'w'}, {0xD1, 'w'}, {0xD2, 'w'},               // tee pointing down
    {0xC5, 'n'}, {0xCE, 'n'}, {0xD8, 'n'}, {0xD7, 'n'},               // cross
    {0xB0, 'a'}, {0xB1, 'a'}, {0xB2, 'a'},                            // shades
    {0xDB, '0'}, {0xDC, '0'}, {0xDD, '0'}, {0xDE, '0'}, {0xDF, '0'},  // blocks
    {0x18, '-'}, {0x1E, '-'}, {0x19, '.'}, {0x1F, '.'},               // up, down
    {0x1A, '+'}, {0x10, '+'}, {0x1B, ','}, {0x11, ','},               // right, left
    {0x04, '`'}, {0xF8, 'f'}, {0xF1, 'g'}, {0x07, '~'}, {0xF9, '~'},
    {0xFA, '~'}, {0xF3, 'y'}, {0xF2, 'z'}, {0xE3, '{'}, {0x9C, '}'},
};

// DECSCUSR shapes: a blinking underline while inserting, a blinking block while overstriking,
// as the PC's hardware caret showed them.
constexpr int INSERT_SHAPE = 3;
constexpr int OVERSTRIKE_SHAPE = 1;

int LookupExtendedKey(const char* name) {
    const char* definition = tigetstr(name);
    if (definition == nullptr || definition == reinterpret_cast<const char*>(-1)) return 0;
    const int code = key_defined(definition);
    return code > 0 ? code : 0;
}

const char* Capability(const char* name) {
    const char* value = tigetstr(name);
    return value == nullptr || value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

// Breaks at spaces, but never inside a size such as "80 x 25".
std::vector<std::string> WrapWords(std::string text, int width) {
    constexpr char TIE = '\x01';
    for (std::size_t at = text.find(" x "); at != std::string::npos; at = text.find(" x ", at)) {
        text[at] = TIE;
        text[at + 2] = TIE;
    }
    std::vector<std::string> rows;
    std::string row;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(at, end - at);
        at = end + 1;
        while (static_cast<int>(word.size()) > width) {  // a word wider than the terminal
            if (!row.empty()) rows.push_back(row);
            rows.push_back(word.substr(0, width));
            word.erase(0, width);
            row.clear();
        }
        if (row.empty()) {
            row = word;
        } else if (static_cast<int>(row.size() + 1 + word.size()) <= width) {
            row += ' ' + word;
        } else {
            rows.push_back(row);
            row = word;
        }
    }
    if (!row.empty()) rows.push_back(row);
    for (auto& r : rows) std::replace(r.begin(), r.end(), TIE, ' ');
    return rows;
}

}  // namespace

std::unique_ptr<KIT_TERMINAL_SCREEN> KIT_TERMINAL_SCREEN::Open(
    int inFd, int outFd, const char* terminalType, platform::TerminalTypeFault* typeFault) {
    std::unique_ptr<KIT_TERMINAL_SCREEN> screen(new KIT_TERMINAL_SCREEN());
    platform::TerminalTypeFault fault = platform::TerminalTypeFault::NONE;
    const bool started = screen->Start(inFd, outFd, terminalType, fault);
    if (typeFault != nullptr) *typeFault = started ? platform::TerminalTypeFault::NONE : fault;
    if (!started) return nullptr;
    return screen;
}

bool KIT_TERMINAL_SCREEN::Start(int inFd, int outFd, const char* terminalType,
                                platform::TerminalTypeFault& typeFault) {
    // Only the character type: numbers, collation and messages stay "C" for the whole program.
    std::setlocale(LC_CTYPE, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    // Own descriptors, so closing the streams leaves the caller's open.
    const int in = fcntl(inFd, F_DUPFD_CLOEXEC, 3);
    const int out = fcntl(outFd, F_DUPFD_CLOEXEC, 3);
    if (in >= 0) in_ = fdopen(in, "r");
    if (out >= 0) out_ = fdopen(out, "w");
    if (in_ == nullptr || out_ == nullptr) {
        if (in_ == nullptr && in >= 0) close(in);
        if (out_ == nullptr && out >= 0) close(out);
        return false;
    }
    typeFault = platform::CheckTerminalType(terminalType, out);
    if (typeFault != platform::TerminalTypeFault::NONE) return false;
    // Before ncurses changes anything: what the signal handlers and emergency exits put back.
    guard_ = std::make_unique<platform::TerminalGuard>(outFd);
    terminal_ = newterm(terminalType, out_, in_);
    if (terminal_ == nullptr) return false;
    set_term(terminal_);
    platform::WakeOnWindowChange();  // after newterm: ncurses' own SIGWINCH handler comes first
    raw();                           // Ctrl+C, Ctrl+Z, Ctrl+S and Ctrl+Q become keys
    noecho();
    nonl();
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);  // reads follow poll(2); they never block
    set_escdelay(50);
    StartColours();
    BuildGlyphs();
    mousemask(REPORTED_MOUSE_EVENTS, nullptr);
    mouseinterval(0);  // the kit times double clicks itself
    shapeCapability_ = Capability("Ss");
    shapeReset_ = Capability("Se");
    keys_ = KIT_TERMINAL_KEYS(LookupExtendedKey);
    grid_.assign(SCREEN_COLUMNS * SCREEN_LINES, ScreenCell{});
    SetCursorVisibility(0);
    CheckSize();
    repaintRequest_ = true;
    return true;
}

KIT_TERMINAL_SCREEN::~KIT_TERMINAL_SCREEN() {
    if (terminal_ != nullptr) {
        if (!suspended_) {
            ClearForLeaving();
            if (shapeSet_ && shapeReset_ != nullptr) WriteControl(shapeReset_);
            mousemask(0, nullptr);
            endwin();
        }
        delscreen(terminal_);
    }
    if (in_ != nullptr) std::fclose(in_);
    if (out_ != nullptr) std::fclose(out_);
    guard_.reset();  // after endwin: the heap report then goes to a normal terminal
}

// Blanks the screen before the alternate screen is left. A multiplexer resized meanwhile may
// show what the alternate screen held in place of the normal one (tmux does), and a blank there
// is better than a stale copy of the program.
void KIT_TERMINAL_SCREEN::ClearForLeaving() {
    erase();
    SetCursorVisibility(1);
    refresh();
}

void KIT_TERMINAL_SCREEN::StartColours() {
    if (!has_colors() || start_color() == ERR) return;
    colours_ = COLORS >= 16 && COLOR_PAIRS >= 256 ? 16 : 8;
    // Pair 0 is light grey on black, the screen's own colours, whatever the terminal's are.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
}

void KIT_TERMINAL_SCREEN::BuildGlyphs() {
    for (int b = 0; b < 256; ++b) {
        Glyph& glyph = glyphs_[b];
        const char32_t unicode = platform::Cp437ToUnicode(static_cast<std::uint8_t>(b));
        // A glyph the locale does not know as one cell wide would shift the rest of the row.
        glyph.wide =
            wcwidth(static_cast<wchar_t>(unicode)) == 1 ? static_cast<wchar_t>(unicode) : L'?';
        glyph.plain = unicode < 0x80 ? unicode : '?';
    }
    for (const auto& row : LINE_GLYPHS) glyphs_[row.cp437].plain = NCURSES_ACS(row.acs);
    glyphs_[0xFF].plain = ' ';
}

void KIT_TERMINAL_SCREEN::Show(std::span<const ScreenCell> grid, int caretColumn, int caretLine,
                               CaretShape caret) {
    const std::size_t n = std::min(grid.size(), grid_.size());
    std::copy(grid.begin(), grid.begin() + n, grid_.begin());
    caretColumn_ = caretColumn;
    caretLine_ = caretLine;
    caret_ = caret;
    if (suspended_ || tooSmall_) return;
    for (int line = 0; line < SCREEN_LINES; ++line) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            DrawCell(column, line, grid_[line * SCREEN_COLUMNS + column]);
        }
    }
    PlaceCaret();
    refresh();
}

void KIT_TERMINAL_SCREEN::Redraw() {
    erase();
    clearok(curscr, TRUE);
    Show(std::span<const ScreenCell>(grid_), caretColumn_, caretLine_, caret_);
}

void KIT_TERMINAL_SCREEN::DrawCell(int column, int line, const ScreenCell& cell) {
    const int foreground = cell.foreground & 15;
    const int background = cell.background & 15;
    attr_t attributes = A_NORMAL;
    if (colours_ == 8 && foreground >= 8) attributes |= A_BOLD;
    if (colours_ == 0) attributes = static_cast<attr_t>(MonochromeAttributes(cell));
    const int pair = colours_ == 0 ? 0 : PairOf(foreground, background);
    const Glyph& glyph = glyphs_[cell.ch];
    const int y = originLine_ + line;
    const int x = originColumn_ + column;
    if (utf8_) {
        const wchar_t text[2] = {glyph.wide, L'\0'};
        cchar_t cc;
        setcchar(&cc, text, attributes, static_cast<short>(pair), nullptr);
        mvadd_wch(y, x, &cc);
    } else {
        mvaddch(y, x, glyph.plain | attributes | COLOR_PAIR(pair));
    }
}

// A light background is reverse video, as a grey window or menu looks on a monochrome screen,
// so fields and buttons on their dark colours stand out of it. What only colour told apart gets
// an attribute of its own: hot letters underlined, the focused control bold, marked text
// reversed, greyed text dim where the terminal has it. A bright foreground is not made bold, or
// every white-on-blue field would look current.
unsigned long KIT_TERMINAL_SCREEN::MonochromeAttributes(const ScreenCell& cell) {
    const int background = cell.background & 15;
    attr_t attributes = background == 7 || background >= 8 ? A_REVERSE : A_NORMAL;
    if ((cell.emphasis & platform::CELL_MARKED) != 0) attributes = A_REVERSE;
    if ((cell.emphasis & platform::CELL_CURRENT) != 0) attributes |= A_BOLD;
    if ((cell.emphasis & platform::CELL_HOT_KEY) != 0) attributes |= A_UNDERLINE;
    if ((cell.emphasis & platform::CELL_GREYED) != 0) attributes |= A_DIM;
    return attributes;
}

// Colour pairs are made on first use. With 8 colours a bright foreground is the bold form of
// its dark colour and a bright background is its dark pair.
int KIT_TERMINAL_SCREEN::PairOf(int foreground, int background) {
    if (colours_ == 8) {
        foreground &= 7;
        background &= 7;
    }
    if (foreground == 7 && background == 0) return 0;
    short& pair = pairs_[foreground][background];
    if (pair == 0 && nextPair_ < COLOR_PAIRS) {
        const short f = static_cast<short>(CURSES_COLOUR[foreground & 7] + (foreground & 8));
        const short b = static_cast<short>(CURSES_COLOUR[background & 7] + (background & 8));
        if (init_pair(static_cast<short>(nextPair_), f, b) == OK) {
            pair = static_cast<short>(nextPair_++);
        }
    }
    return pair;
}

void KIT_TERMINAL_SCREEN::PlaceCaret() {
    const bool onScreen = caretColumn_ >= 0 && caretColumn_ < SCREEN_COLUMNS && caretLine_ >= 0 &&
                          caretLine_ < SCREEN_LINES;
    if (caret_ == CaretShape::Hidden || !onScreen) {
        SetCursorVisibility(0);
        return;
    }
    SetCaretShape(caret_);
    // Without a shape capability the overstrike caret is the terminal's "very visible" one,
    // which many terminals show as a block.
    const bool veryVisible = caret_ == CaretShape::Overstrike && shapeCapability_ == nullptr;
    SetCursorVisibility(veryVisible ? 2 : 1);
    move(originLine_ + caretLine_, originColumn_ + caretColumn_);
}

// A hidden cursor is shown normally before it is made very visible: in some terminfo entries
// (tmux, screen) cvvis only makes a shown cursor stand out and never shows a hidden one, so the
// overstrike caret would stay hidden once a button or a menu had hidden it.
void KIT_TERMINAL_SCREEN::SetCursorVisibility(int visibility) {
    if (visibility == cursorVisibility_) return;
    if (visibility == 2 && cursorVisibility_ != 1) curs_set(1);
    curs_set(visibility);
    cursorVisibility_ = visibility;
}

void KIT_TERMINAL_SCREEN::SetCaretShape(CaretShape shape) {
    if (shapeCapability_ == nullptr || (shapeSet_ && shownShape_ == shape)) return;
    // An emergency exit puts the terminal's own shape back too, where the terminal knows how.
    if (shapeReset_ != nullptr) guard_->ResetsCaretShape();
    WriteControl(
        tiparm(shapeCapability_, shape == CaretShape::Insert ? INSERT_SHAPE : OVERSTRIKE_SHAPE));
    shownShape_ = shape;
    shapeSet_ = true;
}

// A control string ncurses does not know of, straight to the terminal: its order against the
// screen's own output does not matter.
void KIT_TERMINAL_SCREEN::WriteControl(const char* text) {
    if (text == nullptr || out_ == nullptr) return;
    std::fputs(text, out_);
    std::fflush(out_);
}

std::string KIT_TERMINAL_SCREEN::TooSmallText(int columns, int lines) {
    return "The terminal is " + std::to_string(columns) + " x " + std::to_string(lines) +
           "; this program needs at least 80 x 25. Enlarge it, or press Ctrl+C to quit.";
}

void KIT_TERMINAL_SCREEN::CheckSize() {
    int lines = 0;
    int columns = 0;
    getmaxyx(stdscr, lines, columns);
    const bool wasSmall = tooSmall_;
    tooSmall_ = columns < SCREEN_COLUMNS || lines < SCREEN_LINES;
    if (tooSmall_) {
        buttons_ = 0;
        ShowTooSmall();
        return;
    }
    originColumn_ = (columns - SCREEN_COLUMNS) / 2;
    originLine_ = (lines - SCREEN_LINES) / 2;
    if (wasSmall) {
        while (!heldKeys_.empty()) {
            PushKey(heldKeys_.front());
            heldKeys_.pop_front();
        }
    }
    Redraw();
}

void KIT_TERMINAL_SCREEN::ShowTooSmall() {
    int lines = 0;
    int columns = 0;
    getmaxyx(stdscr, lines, columns);
    erase();
    clearok(curscr, TRUE);
    if (columns > 0) {
        const std::vector<std::string> rows = WrapWords(TooSmallText(columns, lines), columns);
        const int top = std::max(0, (lines - static_cast<int>(rows.size())) / 2);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int left = std::max(0, (columns - static_cast<int>(rows[i].size())) / 2);
            mvaddnstr(top + static_cast<int>(i), left, rows[i].c_str(), columns);
        }
    }
    SetCursorVisibility(0);
    refresh();
}

bool KIT_TERMINAL_SCREEN::NextKey(KeyRecord& key) {
    if (keyLane_.empty()) return false;
    key = keyLane_.front();
    keyLane_.pop_front();
    return true;
}

bool KIT_TERMINAL_SCREEN::NextMouse(MouseRecord& mouse) {
    if (mouseLane_.empty()) return false;
    mouse = mouseLane_.front();
    mouseLane_.pop_front();
    return true;
}

void KIT_TERMINAL_SCREEN::ReadInput() {
    if (suspended_ || terminal_ == nullptr) return;
    std::vector<KeyRecord> keys;
    bool drained = false;
    for (int n = 0; n < READ_LIMIT; ++n) {
        wint_t value = 0;
        const int result = wget_wch(stdscr, &value);
        if (result == ERR) {
            drained = true;
            break;
        }
        TakeInput(result, static_cast<unsigned>(value), keys);
    }
    if (drained) keys_.Drained(keys);
    for (const auto& key : keys) PushKey(key);
}

bool KIT_TERMINAL_SCREEN::TakeInput(int result, unsigned value, std::vector<KeyRecord>& keys) {
    const bool keyCode = result == KEY_CODE_YES;
    if (keyCode && value == KEY_RESIZE) {
        CheckSize();
        repaintRequest_ = true;
        return true;
    }
    if (keyCode && value == KEY_MOUSE) {
        TakeMouse();
        return true;
    }
    if (!keyCode && value == 0x03 && tooSmall_) {
        // Raw mode makes Ctrl+C a key; on the message it is the way out the message offers.
        std::raise(SIGINT);
        return true;
    }
    keys_.Take(TerminalInput{keyCode, value}, keys);
    return true;
}

// Presses and releases of buttons 1 and 3, and moves; the wheel and the middle button are not
// the kit's. ncurses may have merged a press and a release that came in one read into a click:
// the kit gets them apart again, as it times double clicks itself.
void KIT_TERMINAL_SCREEN::TakeMouse() {
    MEVENT event{};
    if (getmouse(&event) != OK || tooSmall_) return;
    struct Button {
        unsigned bit;
        mmask_t pressed, released, clicked, doubleClicked, tripleClicked;
    };
    static constexpr Button MOUSE_BUTTONS[] = {
        {MOUSE_LEFT, BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED, BUTTON1_DOUBLE_CLICKED,
         BUTTON1_TRIPLE_CLICKED},
        {MOUSE_RIGHT, BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED, BUTTON3_DOUBLE_CLICKED,
         BUTTON3_TRIPLE_CLICKED},
    };
    const int column = event.x - originColumn_;
    const int line = event.y - originLine_;
    bool reported = false;
    for (const auto& button : MOUSE_BUTTONS) {
        const mmask_t state = event.bstate;
        int clicks = 0;
        if (state & button.clicked) clicks = 1;
        if (state & button.doubleClicked) clicks = 2;
        if (state & button.tripleClicked) clicks = 3;
        if (state & button.pressed)
            reported |= ReportMouse(column, line, buttons_ | button.bit, false);
        for (int i = 0; i < clicks; ++i) {
            reported |= ReportMouse(column, line, buttons_ | button.bit, false);
            reported |= ReportMouse(column, line, buttons_ & ~button.bit, false);
        }
        if (state & button.released)
            reported |= ReportMouse(column, line, buttons_ & ~button.bit, false);
    }
    if (!reported && (event.bstate & REPORT_MOUSE_POSITION))
        ReportMouse(column, line, buttons_, true);
}

// Queues the pointer at (column, line) of the logical screen with the buttons given (a move:
// unchanged); true when the buttons changed.
bool KIT_TERMINAL_SCREEN::ReportMouse(int column, int line, unsigned buttons, bool move) {
    const bool changed = buttons != buttons_;
    if (!changed && !move) return false;  // the release of a press that was dropped
    const bool inside = column >= 0 && column < SCREEN_COLUMNS && line >= 0 && line < SCREEN_LINES;
    if (!inside) {
        if (buttons & ~buttons_) return false;  // a press beside the logical screen is dropped
        if (!changed && buttons == 0) return false;
        // A release or a drag outside still reaches the kit, at the nearest edge, so that no
        // button stays down for it.
        column = std::clamp(column, 0, SCREEN_COLUMNS - 1);
        line = std::clamp(line, 0, SCREEN_LINES - 1);
    }
    buttons_ = buttons;
    if (mouseLane_.size() < LANE_LIMIT) mouseLane_.push_back(MouseRecord{column, line, buttons});
    return changed;
}

void KIT_TERMINAL_SCREEN::PushKey(const KeyRecord& key) {
    std::deque<KeyRecord>& lane = tooSmall_ ? heldKeys_ : keyLane_;
    if (lane.size() < LANE_LIMIT) lane.push_back(key);
}

void KIT_TERMINAL_SCREEN::Wait(WaitSet& wait, int timeoutMs) {
    pollfd fds[2];
    std::size_t count = 0;
    const int signals = platform::SignalWakeDescriptor();
    int terminalSlot = -1;
    int signalSlot = -1;
    if (!suspended_ && in_ != nullptr && !terminalGone_) {
        terminalSlot = static_cast<int>(count);
        fds[count++] = pollfd{fileno(in_), POLLIN, 0};
    }
    if (signals >= 0) {
        signalSlot = static_cast<int>(count);
        fds[count++] = pollfd{signals, POLLIN, 0};
    }
    wait.WaitOnce(std::span<pollfd>(fds, count), timeoutMs < 0 ? -1 : timeoutMs);
    if (signalSlot >= 0 && (fds[signalSlot].revents & POLLIN)) HandleSignalWake();
    if (terminalSlot >= 0 && (fds[terminalSlot].revents & (POLLHUP | POLLERR | POLLNVAL)) &&
        !(fds[terminalSlot].revents & POLLIN)) {
        // The terminal hung up: end as its SIGHUP would. Where that is ignored, stop polling a
        // descriptor that would wake every wait at once.
        terminalGone_ = true;
        std::raise(SIGHUP);
    }
    ReadInput();
}

void KIT_TERMINAL_SCREEN::HandleSignalWake() {
    switch (platform::TakeJobControlRequest()) {
        case platform::JobControl::Stop:
            if (suspended_) break;
            Suspend();
            std::raise(SIGSTOP);
            Resume();
            break;
        case platform::JobControl::Continue:
            // Stopped from outside (SIGSTOP): the terminal may have been used meanwhile.
            if (!suspended_) {
                reset_prog_mode();
                shapeSet_ = false;
                cursorVisibility_ = -1;
                Redraw();
                repaintRequest_ = true;
            }
            break;
        case platform::JobControl::None:
            break;
    }
}

bool KIT_TERMINAL_SCREEN::TakeRepaintRequest() {
    const bool request = repaintRequest_;
    repaintRequest_ = false;
    return request;
}

void KIT_TERMINAL_SCREEN::Suspend() {
    if (suspended_ || terminal_ == nullptr) return;
    ClearForLeaving();
    if (shapeSet_ && shapeReset_ != nullptr) WriteControl(shapeReset_);
    shapeSet_ = false;
    def_prog_mode();
    mousemask(0, nullptr);
    endwin();  // caret shown, alternate screen left, the saved terminal modes back
    cursorVisibility_ = -1;
    suspended_ = true;
    buttons_ = 0;
    keys_.Reset();
}

void KIT_TERMINAL_SCREEN::Resume() {
    if (!suspended_ || terminal_ == nullptr) return;
    reset_prog_mode();
    suspended_ = false;
    guard_->Arm();
    mousemask(REPORTED_MOUSE_EVENTS, nullptr);
    // The size may have changed while the shell had the terminal.
    CheckSize();
    repaintRequest_ = true;
}

void KIT_TERMINAL_SCREEN::Bell() {
    if (suspended_ || terminal_ == nullptr) return;
    beep();
}

KIT_TERMINAL_SCREEN_FACTORY::KIT_TERMINAL_SCREEN_FACTORY(std::string programName, int inFd,
                                                         int outFd)
    : programName_(std::move(programName)), inFd_(inFd), outFd_(outFd) {}

std::unique_ptr<platform::Screen> KIT_TERMINAL_SCREEN_FACTORY::Open() {
    typeFault_ = platform::TerminalTypeFault::NONE;
    if (!isatty(inFd_) || !isatty(outFd_)) return nullptr;
    std::unique_ptr<platform::Screen> screen =
        KIT_TERMINAL_SCREEN::Open(inFd_, outFd_, nullptr, &typeFault_);
    if (typeFault_ != platform::TerminalTypeFault::NONE) {
        const char* type = std::getenv("TERM");
        terminalType_ = type != nullptr ? type : "";
    }
    return screen;
}

std::string KIT_TERMINAL_SCREEN_FACTORY::NeedsTerminalText() const {
    if (typeFault_ == platform::TerminalTypeFault::NONE) return programName_ + ": needs a terminal";
    if (terminalType_.empty()) {
        return programName_ + ": TERM is not set; set it to the terminal's type, for example " +
               "TERM=xterm-256color";
    }
    // TERM comes from outside: its control characters do not reach the terminal.
    std::string shown = terminalType_;
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) c = '?';
    }
    const char* why = typeFault_ == platform::TerminalTypeFault::CANNOT_ADDRESS
                          ? " cannot place the cursor, which a full screen needs"
                          : " is not known here";
    return programName_ + ": the terminal type TERM=" + shown + why +
           "; set TERM to the terminal's type, for example TERM=xterm-256color";
}
