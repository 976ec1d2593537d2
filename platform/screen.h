// What the window kit needs of a screen: it shows an 80 x 25 grid of CP437 cells and supplies
// input in two lanes (keys, mouse), so that switching one input device off never drops the
// other's input. Two screens implement it: the ncurses terminal screen and the in-memory screen
// of the tests. The kit's text display owns the screen it opens.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class WaitSet;

inline constexpr int SCREEN_COLUMNS = 80;
inline constexpr int SCREEN_LINES = 25;

// How a cell must stand out where the terminal has no colours, beyond what its colours say: a
// monochrome terminal shows a red hot letter on grey, or a cyan current field beside blue ones,
// the same as their neighbours.
inline constexpr std::uint8_t CELL_HOT_KEY = 0x01;  // a hot letter
inline constexpr std::uint8_t CELL_CURRENT = 0x02;  // the control that has the focus
inline constexpr std::uint8_t CELL_MARKED = 0x04;   // marked text
inline constexpr std::uint8_t CELL_GREYED = 0x08;   // greyed, not selectable

struct ScreenCell {
    std::uint8_t ch = ' ';        // CP437
    std::uint8_t foreground = 7;  // 0-15
    std::uint8_t background = 0;  // 0-15
    std::uint8_t emphasis = 0;    // CELL_ flags
    friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

enum class CaretShape { Hidden, Insert, Overstrike };

// A key as the program knows it: BIOS code (scan code x 256 + CP437 character) and modifiers
// (0x01 right Shift, 0x02 left Shift, 0x04 Ctrl, 0x08 Alt).
struct KeyRecord {
    std::uint16_t code = 0;
    std::uint8_t modifiers = 0;
};

// A mouse report: position on the logical screen and the button state after the change
// (0x01 left down, 0x02 right down). The kit works out presses, releases and double clicks.
struct MouseRecord {
    int column = 0;
    int line = 0;
    unsigned buttons = 0;
};

class Screen {
  public:
    virtual ~Screen() = default;

    // Shows the grid (SCREEN_COLUMNS x SCREEN_LINES cells, row by row) and the caret.
    virtual void Show(std::span<const ScreenCell> grid, int caretColumn, int caretLine,
                      CaretShape caret) = 0;

    // Pop the oldest record of a lane; false when the lane is empty.
    virtual bool NextKey(KeyRecord& key) = 0;
    virtual bool NextMouse(MouseRecord& mouse) = 0;

    // Reads input that is already there, without waiting.
    virtual void ReadInput() = 0;

    // Sleeps until input comes, a wait source wakes or timeoutMs pass (-1: without limit, until
    // something comes), reading what came into the lanes. Registered wait sources are served
    // through WaitSet::WaitOnce. The caller has asked WaitSet::MoreWaiting already and decided to
    // sleep: a second ask in the same turn would take a serial port's one answer.
    virtual void Wait(WaitSet& wait, int timeoutMs) = 0;

    // True once after something outside the program spoiled what is shown (a resize, a
    // resume): the kit then repaints the whole screen.
    virtual bool TakeRepaintRequest() = 0;

    // Around the shell command and a job-control stop: give the terminal back, take it again.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;

    // The bell; nothing while suspended or when there is no terminal.
    virtual void Bell() = 0;
};

struct ScreenFactory {
    // Opens a screen; null when none can be had (for the terminal: stdin or stdout not a tty).
    virtual std::unique_ptr<Screen> Open() = 0;
    virtual ~ScreenFactory() = default;
};

// How the layer (Beep, the shell command, the stop signals) reaches the terminal. The kit's text
// display implements it and registers itself as services().terminal while it exists.
struct TerminalControl {
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual void Bell() = 0;
    virtual ~TerminalControl() = default;
};

}  // namespace platform
