/*
 * Plays the part of a screen in memory, with scripted input. Queued keys and mouse records are
 * handed out in the order they were pushed, Show copies the drawn grid, and the readers give its
 * text and colours back for checking. Wait does not sleep: it polls once and, with nothing to do,
 * calls onIdle, which by default throws KIT_INPUT_EXHAUSTED to end the loop. Input is therefore
 * pushed before the loop runs, or from onIdle.
 */
#include "platform/kit/kit_memory_screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/kit/kit_cp437.h"
#include "platform/kit/kit_event.h"
#include "platform/wait_set.h"

KIT_MEMORY_SCREEN::KIT_MEMORY_SCREEN(int columns, int lines)
    : onIdle([] { throw KIT_INPUT_EXHAUSTED(); }),
      columns_(columns),
      lines_(lines),
      grid_(static_cast<std::size_t>(columns * lines), platform::ScreenCell{' ', 7, 0}) {}

void KIT_MEMORY_SCREEN::PushKey(std::uint16_t bios, std::uint8_t modifiers) {
    keys_.push_back({bios, modifiers});
}

void KIT_MEMORY_SCREEN::PushText(std::string_view cp437) {
    // One key for each byte, as the text is CP437 and not UTF-8.
    for (char c : cp437) PushKey(KitKeyCode(static_cast<std::uint8_t>(c)));
}

void KIT_MEMORY_SCREEN::PushMouse(int column, int line, unsigned buttons) {
    mice_.push_back({column, line, buttons});
}

std::string KIT_MEMORY_SCREEN::Row(int line) const {
    return Cells(0, line, columns_);
}

std::string KIT_MEMORY_SCREEN::Cells(int first, int line, int count) const {
    std::string out;
    if (line < 0 || line >= lines_) return out;
    // Stops at the right edge, while columns left of 0 read as blanks: Cells(-2, 0, 4) gives two
    // blanks and then the first two cells.
    for (int column = first; column < first + count && column < columns_; ++column) {
        char utf8[8];
        int n = 0;
        platform::AppendUtf8(platform::Cp437ToUnicode(CharAt(column, line)), utf8, n);
        out.append(utf8, static_cast<std::size_t>(n));
    }
    return out;
}

std::string KIT_MEMORY_SCREEN::Rows() const {
    std::string out;
    for (int line = 0; line < lines_; ++line) {
        char number[16];
        std::snprintf(number, sizeof number, "%2d|", line);
        out += number;
        out += Row(line);
        out += "|\n";
    }
    return out;
}

// Searches row by row from the top, so text broken over two lines isn't found. Without a match,
// column and line keep their values.
bool KIT_MEMORY_SCREEN::Find(std::string_view text, int& column, int& line) const {
    for (int l = 0; l < lines_; ++l) {
        const std::string row = Row(l);
        const std::size_t at = row.find(text);
        if (at == std::string::npos) continue;
        // Columns count characters, not UTF-8 bytes.
        int c = 0;
        for (std::size_t i = 0; i < at; ++i) {
            // Bytes of the form 10xxxxxx continue a character and aren't counted: after one
            // three-byte character, at is 3 but the column is 1.
            if ((static_cast<unsigned char>(row[i]) & 0xC0) != 0x80) ++c;
        }
        column = c;
        line = l;
        return true;
    }
    return false;
}

bool KIT_MEMORY_SCREEN::Contains(std::string_view text) const {
    int column = 0;
    int line = 0;
    return Find(text, column, line);
}

std::uint8_t KIT_MEMORY_SCREEN::CharAt(int column, int line) const {
    // Positions off the screen read as blank, which Cells relies on.
    if (column < 0 || column >= columns_ || line < 0 || line >= lines_) return ' ';
    return grid_[static_cast<std::size_t>(line * columns_ + column)].ch;
}

KIT_PALETTE KIT_MEMORY_SCREEN::PaletteAt(int column, int line) const {
    if (column < 0 || column >= columns_ || line < 0 || line >= lines_) return {};
    const platform::ScreenCell& cell = grid_[static_cast<std::size_t>(line * columns_ + column)];
    return {cell.foreground, cell.background};
}

std::uint8_t KIT_MEMORY_SCREEN::EmphasisAt(int column, int line) const {
    if (column < 0 || column >= columns_ || line < 0 || line >= lines_) return 0;
    return grid_[static_cast<std::size_t>(line * columns_ + column)].emphasis;
}

void KIT_MEMORY_SCREEN::Show(std::span<const platform::ScreenCell> grid, int caretColumn,
                             int caretLine, platform::CaretShape caret) {
    ++shows;
    // The smaller size wins: a larger grid can't write past the end, and after a shorter one the
    // remaining cells keep their earlier contents.
    const std::size_t n = std::min(grid.size(), grid_.size());
    std::copy_n(grid.begin(), n, grid_.begin());
    caretColumn_ = caretColumn;
    caretLine_ = caretLine;
    caret_ = caret;
}

bool KIT_MEMORY_SCREEN::NextKey(platform::KeyRecord& key) {
    if (keys_.empty()) return false;
    key = keys_.front();
    keys_.pop_front();
    return true;
}

bool KIT_MEMORY_SCREEN::NextMouse(platform::MouseRecord& mouse) {
    if (mice_.empty()) return false;
    mouse = mice_.front();
    mice_.pop_front();
    return true;
}

void KIT_MEMORY_SCREEN::Wait(platform::WaitSet& wait, int timeoutMs) {
    ++waits;
    waitTimeoutMs = timeoutMs;
    // A wait with any other timeout starts the count of zero timeouts afresh.
    if (timeoutMs != 0) dueWaits_ = 0;
    // Timeout 0: a pty or pipe a test registered still joins in, but nothing ever sleeps.
    const int woke = wait.WaitOnce({}, 0);
    if (woke != 0 || InputLeft()) return;
    // Something due now is work, not idleness: the loop polls again, as after a real poll(0).
    if (timeoutMs == 0 && ++dueWaits_ < SPIN_LIMIT) return;
    // Reached with a nonzero timeout, or once zero timeouts that found nothing have come to
    // SPIN_LIMIT, so a loop with something always due still gets to onIdle. Reset before the call
    // because onIdle may leave by an exception.
    dueWaits_ = 0;
    if (!onIdle) return;
    onIdle();
    // The sleep is over: as after a real poll(2), the sources see the time it ended at.
    wait.WaitOnce({}, 0);
}

bool KIT_MEMORY_SCREEN::TakeRepaintRequest() {
    // Reading the request clears it, so one request is reported once.
    const bool request = repaintRequest;
    repaintRequest = false;
    return request;
}

std::unique_ptr<platform::Screen> KIT_MEMORY_SCREEN_FACTORY::Open() {
    if (refuse) return nullptr;
    auto screen = std::make_unique<KIT_MEMORY_SCREEN>();
    // The caller owns the screen; last_ only points at it and is good for as long as the caller
    // keeps it.
    last_ = screen.get();
    return screen;
}
