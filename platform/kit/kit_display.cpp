/*
 * Draws CP437 cells into a grid in memory and hands the whole grid to a screen. The drawing calls
 * all end in Cell, which clips and stores; nothing is visible until Show passes the grid on.
 * Changes only set the dirty flag, and Refresh then paints through the window manager, shows the
 * result and clears the flag. The text display opens the screen and registers itself as current
 * display and terminal, and its destructor undoes both. The graphics display always stays
 * uninstalled.
 */
#include "platform/kit/kit_display.h"

#include <algorithm>

#include "platform/graph_probe.h"
#include "platform/kit/kit_window_manager.h"
#include "platform/services.h"

// A plain pointer that owns nothing: a text display sets it once its screen is open, and the
// destructors clear it if it still points to them.
KIT_DISPLAY* kitDisplay = nullptr;

void KitScreenChanged() {
    if (kitDisplay != nullptr) kitDisplay->MarkDirty();
}

namespace {

// CP437 box characters: corners top-left, top-right, bottom-left, bottom-right, then horizontal
// and vertical lines.
constexpr std::uint8_t SINGLE_BOX[] = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
// Same order as SINGLE_BOX, because Frame indexes both tables alike.
constexpr std::uint8_t DOUBLE_BOX[] = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};

// What a palette's states mean on a terminal without colours.
std::uint8_t EmphasisOf(int state) {
    // Flags add up: a current item that is also marked gets both emphasis bits.
    std::uint8_t emphasis = 0;
    if ((state & PAL_HOTKEY) != 0) emphasis |= platform::CELL_HOT_KEY;
    if ((state & PAL_CURRENT) != 0) emphasis |= platform::CELL_CURRENT;
    if ((state & PAL_MARKED) != 0) emphasis |= platform::CELL_MARKED;
    if ((state & PAL_NON_SELECTABLE) != 0) emphasis |= platform::CELL_GREYED;
    return emphasis;
}

}  // namespace

// The grid gets its size here once, while Cell and At compute their index from columns and lines,
// so those two must not change afterwards.
KIT_DISPLAY::KIT_DISPLAY()
    : grid_(static_cast<std::size_t>(kitScreenColumns * kitScreenLines)),
      clip_{0, 0, kitScreenColumns - 1, kitScreenLines - 1} {}

KIT_DISPLAY::~KIT_DISPLAY() {
    if (kitDisplay == this) kitDisplay = nullptr;
    // The program deletes the display before the window manager.
    if (kitWindowManager != nullptr && kitWindowManager->display == this) {
        kitWindowManager->display = nullptr;
    }
}

void KIT_DISPLAY::ClearScreen() {
    // Written straight into the grid, so a clip region left set does not matter.
    std::fill(grid_.begin(), grid_.end(), platform::ScreenCell{' ', 7, 0});
    caretShape_ = platform::CaretShape::Hidden;
    Show();
    dirty_ = true;  // whatever comes next paints the windows again
}

void KIT_DISPLAY::SetClip(const KIT_REGION& clip) {
    // Cutting the region to the screen keeps Cell's index inside the grid, whatever the caller
    // passes. On 80 x 25, {70, 20, 90, 30} becomes {70, 20, 79, 24}.
    clip_ = clip.Intersect({0, 0, columns - 1, lines - 1});
}

void KIT_DISPLAY::ResetClip() {
    clip_ = {0, 0, columns - 1, lines - 1};
}

void KIT_DISPLAY::Cell(int column, int line, std::uint8_t ch, KIT_PALETTE palette) {
    if (!clip_.Contains(column, line)) return;
    platform::ScreenCell& cell = grid_[static_cast<std::size_t>(line * columns + column)];
    cell.ch = ch;
    cell.foreground = palette.foreground & 0x0F;
    cell.background = palette.background & 0x0F;
    cell.emphasis = EmphasisOf(palette.state);
}

void KIT_DISPLAY::Text(int column, int line, std::string_view text, KIT_PALETTE palette,
                       int width) {
    // A line outside the clip region is dropped at once; columns are clipped one by one in Cell.
    // "ABC" with width 5 draws two blanks after it, with width 2 only "AB", and with width 0
    // nothing.
    if (line < clip_.top || line > clip_.bottom) return;
    const int count = width >= 0 ? width : static_cast<int>(text.size());
    for (int i = 0; i < count; ++i) {
        const auto ch = i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i])
                                                          : std::uint8_t{' '};
        Cell(column + i, line, ch, palette);
    }
}

void KIT_DISPLAY::Fill(const KIT_REGION& region, std::uint8_t ch, KIT_PALETTE palette) {
    // Regions that do not meet give a right edge below the left or a bottom above the top, and the
    // loops then do nothing.
    const KIT_REGION r = region.Intersect(clip_);
    for (int line = r.top; line <= r.bottom; ++line) {
        for (int column = r.left; column <= r.right; ++column) Cell(column, line, ch, palette);
    }
}

// Each cell is clipped on its own, so a box partly outside the clip region shows just its visible
// part. Corners come last; in a region one line high the bottom corners replace the top ones.
void KIT_DISPLAY::Frame(const KIT_REGION& region, KIT_PALETTE palette, bool doubleLine) {
    if (region.Empty()) return;
    const std::uint8_t* box = doubleLine ? DOUBLE_BOX : SINGLE_BOX;
    for (int column = region.left + 1; column < region.right; ++column) {
        Cell(column, region.top, box[4], palette);
        Cell(column, region.bottom, box[4], palette);
    }
    for (int line = region.top + 1; line < region.bottom; ++line) {
        Cell(region.left, line, box[5], palette);
        Cell(region.right, line, box[5], palette);
    }
    Cell(region.left, region.top, box[0], palette);
    Cell(region.right, region.top, box[1], palette);
    Cell(region.left, region.bottom, box[2], palette);
    Cell(region.right, region.bottom, box[3], palette);
}

// Positions outside the grid answer the nearest edge cell: column 100 reads column 79. The
// reference points into the grid, so later drawing changes what it shows.
const platform::ScreenCell& KIT_DISPLAY::At(int column, int line) const {
    column = std::clamp(column, 0, columns - 1);
    line = std::clamp(line, 0, lines - 1);
    return grid_[static_cast<std::size_t>(line * columns + column)];
}

// Does not mark the display dirty; the caller does that, as KIT_CURSOR::Poll does.
void KIT_DISPLAY::SetCaret(int column, int line, platform::CaretShape shape) {
    caret_ = {column, line};
    caretShape_ = shape;
}

void KIT_DISPLAY::Paint() {
    // A clip region left by earlier drawing would cut the windows; the reset at the end does the
    // same for whoever draws next.
    ResetClip();
    if (kitWindowManager != nullptr && kitWindowManager->display == this) {
        kitWindowManager->Paint(*this);
    } else {
        const KIT_PALETTE background =
            kitBackgroundPalette != nullptr ? *kitBackgroundPalette : kitBuiltInBackgroundPalette;
        Fill({0, 0, columns - 1, lines - 1}, ' ', background);
    }
    ResetClip();
}

void KIT_DISPLAY::Refresh(bool always) {
    if (!dirty_ && !always) return;
    Paint();
    Show();
    // Cleared after painting, so a mark set during the paint does not bring on another one.
    dirty_ = false;
}

void KIT_DISPLAY::Show() {
    // The base class has no screen, so there a refresh only paints the grid.
    if (platform::Screen* screen = Screen()) {
        screen->Show(grid_, caret_.column, caret_.line, caretShape_);
    }
}

// ---- Text display ------------------------------------------------------------------------------

KIT_TEXT_DISPLAY::KIT_TEXT_DISPLAY(int /*mode*/) {
    platform::Services& set = platform::services();
    if (set.screen != nullptr) screen_ = set.screen->Open();
    installed = screen_ != nullptr;
    // Without a screen, kitDisplay and the terminal service keep their former values; callers tell
    // by installed.
    if (!installed) return;
    kitDisplay = this;
    previousTerminal_ = set.terminal;
    set.terminal = this;
}

KIT_TEXT_DISPLAY::~KIT_TEXT_DISPLAY() {
    if (installed) {
        if (platform::Services* set = platform::InstalledServices()) {
            // Restored only while this display is still the terminal, so one registered later is
            // not displaced.
            if (set->terminal == this) set->terminal = previousTerminal_;
        }
    }
    // Closed after the terminal service has let go of this object, so no Suspend or Bell arrives
    // through it for a closed screen.
    screen_.reset();
    if (kitDisplay == this) kitDisplay = nullptr;
}

void KIT_TEXT_DISPLAY::Suspend() {
    if (screen_ != nullptr) screen_->Suspend();
}

void KIT_TEXT_DISPLAY::Resume() {
    if (screen_ != nullptr) screen_->Resume();
    // Other output may have covered the screen meanwhile, so the next Refresh paints everything.
    MarkDirty();
}

void KIT_TEXT_DISPLAY::Bell() {
    if (screen_ != nullptr) screen_->Bell();
}

// ---- No graphics -------------------------------------------------------------------------------

KIT_GRAPHICS_DISPLAY::KIT_GRAPHICS_DISPLAY(int /*driver*/, int /*mode*/) {
    installed = false;
}

int GraphDetect(int* driver, int* mode) {
    // The service's code is passed on untranslated, which works only while both constants are
    // equal.
    static_assert(GRAPH_NOT_DETECTED == platform::GRAPH_NOT_DETECTED);
    platform::Services& set = platform::services();
    const int code = set.graph != nullptr ? set.graph->Detect() : GRAPH_NOT_DETECTED;
    if (driver != nullptr) *driver = code;
    if (mode != nullptr) *mode = 0;
    return code;
}

int GraphRegisterDriver(int /*driver*/) {
    return -1;
}

int GraphInit(int* /*driver*/, int* /*mode*/, const char* /*path*/) {
    return -1;
}
