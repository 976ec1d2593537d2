// The screen of a real terminal, through ncurses (wide characters): the logical 80 x 25 screen
// centred in the terminal, CP437 cells as Unicode (or as line-drawing characters where the
// codeset is not UTF-8), 16 colours or 8 with bold, the caret, the mouse and the keys as BIOS
// codes. A terminal smaller than 80 x 25 shows a message instead and holds the keys. The kit's
// text display owns the screen; the factory is what main hands to the services.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/kit/kit_terminal_keys.h"
#include "platform/kit/kit_terminal_type.h"
#include "platform/screen.h"
#include "platform/terminal_guard.h"

struct screen;  // ncurses' SCREEN

class KIT_TERMINAL_SCREEN : public platform::Screen {
  public:
    // Takes the terminal on inFd and outFd, of the type given (null: $TERM). Sets LC_CTYPE from
    // the environment, and nothing else of the locale. Null when ncurses cannot start; then
    // *typeFault tells whether it was the terminal type, and why.
    static std::unique_ptr<KIT_TERMINAL_SCREEN> Open(
        int inFd, int outFd, const char* terminalType = nullptr,
        platform::TerminalTypeFault* typeFault = nullptr);
    ~KIT_TERMINAL_SCREEN() override;
    KIT_TERMINAL_SCREEN(const KIT_TERMINAL_SCREEN&) = delete;
    KIT_TERMINAL_SCREEN& operator=(const KIT_TERMINAL_SCREEN&) = delete;

    void Show(std::span<const platform::ScreenCell> grid, int caretColumn, int caretLine,
              platform::CaretShape caret) override;
    bool NextKey(platform::KeyRecord& key) override;
    bool NextMouse(platform::MouseRecord& mouse) override;
    void ReadInput() override;
    void Wait(platform::WaitSet& wait, int timeoutMs) override;
    bool TakeRepaintRequest() override;
    void Suspend() override;
    void Resume() override;
    void Bell() override;

    // True while the terminal is below 80 x 25 and the message shows.
    bool TooSmall() const { return tooSmall_; }
    // The message for a terminal of that size.
    static std::string TooSmallText(int columns, int lines);
    // The curses attributes of a cell on a terminal without colours (an attr_t).
    static unsigned long MonochromeAttributes(const platform::ScreenCell& cell);

  private:
    KIT_TERMINAL_SCREEN() = default;
    bool Start(int inFd, int outFd, const char* terminalType,
               platform::TerminalTypeFault& typeFault);
    void StartColours();
    void BuildGlyphs();
    void CheckSize();
    void ShowTooSmall();
    void Redraw();
    void DrawCell(int column, int line, const platform::ScreenCell& cell);
    int PairOf(int foreground, int background);
    void PlaceCaret();
    void SetCaretShape(platform::CaretShape shape);
    void SetCursorVisibility(int visibility);  // as curs_set: 0 hidden, 1 normal, 2 very visible
    void WriteControl(const char* text);
    void ClearForLeaving();
    bool TakeInput(int result, unsigned value, std::vector<platform::KeyRecord>& keys);
    void TakeMouse();
    bool ReportMouse(int column, int line, unsigned buttons, bool move);
    void PushKey(const platform::KeyRecord& key);
    void HandleSignalWake();

    struct Glyph {
        wchar_t wide;         // UTF-8 codeset
        unsigned long plain;  // otherwise: ASCII, a line-drawing character or '?'
    };

    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    std::unique_ptr<platform::TerminalGuard> guard_;
    ::screen* terminal_ = nullptr;
    bool utf8_ = false;
    int colours_ = 0;  // 16, 8 or 0
    std::array<std::array<short, 16>, 16> pairs_{};
    int nextPair_ = 1;
    std::array<Glyph, 256> glyphs_{};
    const char* shapeCapability_ = nullptr;  // terminfo Ss, when the terminal sets caret shapes
    const char* shapeReset_ = nullptr;       // terminfo Se

    int originColumn_ = 0;
    int originLine_ = 0;
    bool tooSmall_ = false;
    bool suspended_ = false;
    bool repaintRequest_ = false;
    bool terminalGone_ = false;  // the tty hung up

    std::vector<platform::ScreenCell> grid_;
    int caretColumn_ = 0;
    int caretLine_ = 0;
    platform::CaretShape caret_ = platform::CaretShape::Hidden;
    platform::CaretShape shownShape_ = platform::CaretShape::Hidden;
    bool shapeSet_ = false;
    int cursorVisibility_ = -1;  // what curs_set was last given; -1: unknown (after endwin)

    KIT_TERMINAL_KEYS keys_;
    std::deque<platform::KeyRecord> keyLane_;
    std::deque<platform::KeyRecord> heldKeys_;  // typed while the terminal is too small
    std::deque<platform::MouseRecord> mouseLane_;
    unsigned buttons_ = 0;
};

// Opens the terminal screen on stdin and stdout, when both are terminals.
class KIT_TERMINAL_SCREEN_FACTORY : public platform::ScreenFactory {
  public:
    explicit KIT_TERMINAL_SCREEN_FACTORY(std::string programName = "kprog", int inFd = 0,
                                         int outFd = 1);
    std::unique_ptr<platform::Screen> Open() override;

    void SetProgramName(std::string programName) { programName_ = std::move(programName); }
    // What the program prints to stderr before it ends with status 2 when Open answered null:
    // "kprog80: needs a terminal", or, when the terminal's type was refused (unknown, or one
    // that cannot place the cursor), a message that names TERM.
    std::string NeedsTerminalText() const;

  private:
    std::string programName_;
    int inFd_;
    int outFd_;
    platform::TerminalTypeFault typeFault_ = platform::TerminalTypeFault::NONE;
    std::string terminalType_;  // TERM when its type was refused
};
