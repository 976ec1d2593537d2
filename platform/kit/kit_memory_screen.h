// The in-memory screen of the tests: input is pushed (keys, text, mouse reports), what is shown
// is read back as rows of text, palettes and the caret. Its wait polls the registered
// descriptors without sleeping and keeps the time it was asked to sleep (the nearest deadline on
// the test's clock); with no input left and nothing due at once, it calls onIdle, whose default
// throws KIT_INPUT_EXHAUSTED: a test that waits for input it never gets fails instead of hanging.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit/kit_palette.h"
#include "platform/screen.h"

// Test-only: thrown through the event wait when a test ran out of input.
struct KIT_INPUT_EXHAUSTED : std::exception {
    const char* what() const noexcept override { return "the test ran out of input"; }
};

class KIT_MEMORY_SCREEN : public platform::Screen {
  public:
    explicit KIT_MEMORY_SCREEN(int columns = platform::SCREEN_COLUMNS,
                               int lines = platform::SCREEN_LINES);

    // ---- Input ----
    void PushKey(std::uint16_t bios, std::uint8_t modifiers = 0);
    // Each CP437 byte as a typed key (KitKeyCode).
    void PushText(std::string_view cp437);
    // A report: position and the buttons down after it (press, release, move).
    void PushMouse(int column, int line, unsigned buttons);
    bool InputLeft() const { return !keys_.empty() || !mice_.empty(); }

    // ---- Read-back ----
    // A line as UTF-8, trailing blanks kept.
    std::string Row(int line) const;
    // `count` cells of a line from `column`, as UTF-8.
    std::string Cells(int column, int line, int count) const;
    // Every line, numbered, for failure messages.
    std::string Rows() const;
    // Text (UTF-8) anywhere on one line; Find gives where it starts.
    bool Contains(std::string_view text) const;
    bool Find(std::string_view text, int& column, int& line) const;
    std::uint8_t CharAt(int column, int line) const;
    KIT_PALETTE PaletteAt(int column, int line) const;
    // The CELL_ flags of a cell: how it stands out on a terminal without colours.
    std::uint8_t EmphasisAt(int column, int line) const;
    int CursorColumn() const { return caretColumn_; }
    int CursorLine() const { return caretLine_; }
    bool CursorVisible() const { return caret_ != platform::CaretShape::Hidden; }
    platform::CaretShape CursorShape() const { return caret_; }

    // ---- Counters the tests look at ----
    int waits = 0;
    // What the last wait was asked to sleep: until the nearest deadline, in milliseconds of the
    // test's clock; -1 without limit (nothing due). onIdle may advance the clock by it.
    int waitTimeoutMs = -1;
    int shows = 0;
    int suspends = 0;
    int resumes = 0;
    int bells = 0;
    bool repaintRequest = false;
    // With no input left in a wait; may push input, advance a clock, or throw.
    std::function<void()> onIdle;

    // ---- platform::Screen ----
    void Show(std::span<const platform::ScreenCell> grid, int caretColumn, int caretLine,
              platform::CaretShape caret) override;
    bool NextKey(platform::KeyRecord& key) override;
    bool NextMouse(platform::MouseRecord& mouse) override;
    void ReadInput() override {}
    void Wait(platform::WaitSet& wait, int timeoutMs) override;
    bool TakeRepaintRequest() override;
    void Suspend() override { ++suspends; }
    void Resume() override { ++resumes; }
    void Bell() override { ++bells; }

  private:
    // Waits in a row told that something is due at once: past this many the loop is taken as
    // spinning and treated as idle, so a device whose deadline never passes fails the test.
    static constexpr int SPIN_LIMIT = 10000;

    int columns_;
    int lines_;
    std::vector<platform::ScreenCell> grid_;
    int caretColumn_ = 0;
    int caretLine_ = 0;
    platform::CaretShape caret_ = platform::CaretShape::Hidden;
    std::deque<platform::KeyRecord> keys_;
    std::deque<platform::MouseRecord> mice_;
    int dueWaits_ = 0;
};

// Hands out one memory screen per Open; the last one stays reachable.
class KIT_MEMORY_SCREEN_FACTORY : public platform::ScreenFactory {
  public:
    std::unique_ptr<platform::Screen> Open() override;
    KIT_MEMORY_SCREEN* Last() const { return last_; }
    bool refuse = false;  // Open answers null, as for a program without a terminal

  private:
    KIT_MEMORY_SCREEN* last_ = nullptr;
};
