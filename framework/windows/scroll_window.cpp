/*
 * Scrolls a window's children by moving them: a child's relative region is its unscrolled place
 * less the window's offset, so adding the offset back tells where it lies at offset 0. Event turns
 * keys and commands into SYS_VSCROLL or SYS_HSCROLL, which Scroll clamps to the range and
 * ShiftChildren applies. UpdateScrollBars measures the children, decides on the bars and refreshes
 * the ranges Scroll depends on. A bar no longer needed after a shift is removed later, through a
 * queued SCROLL_BARS_UNNEEDED. Offsets must be changed before ShiftChildren runs, since it judges
 * the bars by them.
 */
#include "framework/windows/scroll_window.h"

#include <algorithm>
#include <climits>

#include "framework/event_codes.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_window_manager.h"

// Under OBJ_WINDOW_OBJECT the rows reach every object inside a scroll window (the field views
// take the table commands through them); under OBJ_WINDOW only the windows themselves, so that
// the main PgUp, PgDn, Home and End scroll the window while the grey ones stay the kit's.
const KIT_EVENT_MAP_ENTRY SCROLL_WINDOW_EVENT_MAP[] = {
    {OBJ_WINDOW_OBJECT, EVT_SELECT, DEV_KEYBOARD, RAW_ENTER},
    {OBJ_WINDOW_OBJECT, EVT_SELECT, DEV_KEYBOARD, RAW_KEYPAD_ENTER},
    {OBJ_WINDOW_OBJECT, EVT_CANCEL, DEV_KEYBOARD, RAW_ESC},
    {OBJ_WINDOW_OBJECT, EVT_UP, DEV_KEYBOARD, RAW_UP},
    {OBJ_WINDOW_OBJECT, EVT_DOWN, DEV_KEYBOARD, RAW_DOWN},
    {OBJ_WINDOW_OBJECT, EVT_LEFT, DEV_KEYBOARD, RAW_LEFT},
    {OBJ_WINDOW_OBJECT, EVT_RIGHT, DEV_KEYBOARD, RAW_RIGHT},
    {OBJ_WINDOW_OBJECT, EVT_UP, DEV_KEYBOARD, RAW_GREY_UP},
    {OBJ_WINDOW_OBJECT, EVT_DOWN, DEV_KEYBOARD, RAW_GREY_DOWN},
    {OBJ_WINDOW_OBJECT, EVT_LEFT, DEV_KEYBOARD, RAW_GREY_LEFT},
    {OBJ_WINDOW_OBJECT, EVT_RIGHT, DEV_KEYBOARD, RAW_GREY_RIGHT},
    {OBJ_WINDOW_OBJECT, KEY_CELL_UP, DEV_KEYBOARD, RAW_CTRL_UP},
    {OBJ_WINDOW_OBJECT, KEY_CELL_DOWN, DEV_KEYBOARD, RAW_CTRL_DOWN},
    {OBJ_WINDOW_OBJECT, KEY_CELL_LEFT, DEV_KEYBOARD, RAW_CTRL_LEFT},
    {OBJ_WINDOW_OBJECT, KEY_CELL_RIGHT, DEV_KEYBOARD, RAW_CTRL_RIGHT},
    {OBJ_WINDOW_OBJECT, KEY_CELL_UP, DEV_KEYBOARD, RAW_GREY_CTRL_UP},
    {OBJ_WINDOW_OBJECT, KEY_CELL_DOWN, DEV_KEYBOARD, RAW_GREY_CTRL_DOWN},
    {OBJ_WINDOW_OBJECT, KEY_CELL_LEFT, DEV_KEYBOARD, RAW_GREY_CTRL_LEFT},
    {OBJ_WINDOW_OBJECT, KEY_CELL_RIGHT, DEV_KEYBOARD, RAW_GREY_CTRL_RIGHT},
    {OBJ_WINDOW_OBJECT, SCROLL_CELL_UP, DEV_KEYBOARD, RAW_ALT_UP},
    {OBJ_WINDOW_OBJECT, SCROLL_CELL_DOWN, DEV_KEYBOARD, RAW_ALT_DOWN},
    {OBJ_WINDOW_OBJECT, SCROLL_CELL_LEFT, DEV_KEYBOARD, RAW_ALT_LEFT},
    {OBJ_WINDOW_OBJECT, SCROLL_CELL_RIGHT, DEV_KEYBOARD, RAW_ALT_RIGHT},
    {OBJ_WINDOW_OBJECT, EVT_PREVIOUS_FIELD, DEV_KEYBOARD, RAW_SHIFT_TAB},
    {OBJ_WINDOW_OBJECT, EVT_PREVIOUS_FIELD, DEV_KEYBOARD, RAW_SHIFT_F6},
    {OBJ_WINDOW_OBJECT, EVT_NEXT_FIELD, DEV_KEYBOARD, RAW_TAB},
    {OBJ_WINDOW_OBJECT, EVT_NEXT_FIELD, DEV_KEYBOARD, RAW_F6},
    {OBJ_WINDOW_OBJECT, EVT_HELP, DEV_KEYBOARD, RAW_F1},
    {OBJ_WINDOW_OBJECT, EVT_HELP, DEV_KEYBOARD, RAW_ALT_F1},
    {OBJ_WINDOW_OBJECT, CMD_INSERT_ROW, DEV_KEYBOARD, RAW_F2},
    {OBJ_WINDOW_OBJECT, CMD_DELETE_ROW, DEV_KEYBOARD, RAW_F3},
    {OBJ_WINDOW_OBJECT, CMD_INSERT_OBJECT, DEV_KEYBOARD, RAW_SHIFT_F2},
    {OBJ_WINDOW_OBJECT, CMD_DELETE_OBJECT, DEV_KEYBOARD, RAW_SHIFT_F3},
    {OBJ_WINDOW, SCROLL_PAGE_UP, DEV_KEYBOARD, RAW_PGUP},
    {OBJ_WINDOW, EVT_PAGE_UP, DEV_KEYBOARD, RAW_GREY_PGUP},
    {OBJ_WINDOW, SCROLL_PAGE_DOWN, DEV_KEYBOARD, RAW_PGDN},
    {OBJ_WINDOW, EVT_PAGE_DOWN, DEV_KEYBOARD, RAW_GREY_PGDN},
    {OBJ_WINDOW, SCROLL_LEFT_EDGE, DEV_KEYBOARD, RAW_HOME},
    {OBJ_WINDOW, EVT_TOP, DEV_KEYBOARD, RAW_GREY_HOME},
    {OBJ_WINDOW, SCROLL_RIGHT_EDGE, DEV_KEYBOARD, RAW_END},
    {OBJ_WINDOW, EVT_BOTTOM, DEV_KEYBOARD, RAW_GREY_END},
    {OBJ_WINDOW, EVT_MOVE, DEV_KEYBOARD, RAW_ALT_F7},
    {OBJ_WINDOW, EVT_SIZE, DEV_KEYBOARD, RAW_ALT_F8},
    {OBJ_WINDOW, EVT_RESTORE, DEV_KEYBOARD, RAW_ALT_F5},
    {-1, 0, 0, 0},
};

namespace {

// OF_TAKES_REGION is what Measure and ShiftChildren skip, so the bars neither count as content nor
// move with it.
constexpr int BAR_FLAGS = OF_BORDER | OF_SUPPORT | OF_TAKES_REGION;

// The extent of the children as they lie now, in the client area's cells.
struct CONTENT {
    bool any = false;
    int top = INT_MAX;
    int left = INT_MAX;
    int bottom = INT_MIN;
    int right = INT_MIN;
    bool windowFirst = false;  // the top-most child is a window
};

CONTENT Measure(const SCROLL_WINDOW& window) {
    CONTENT c;
    for (auto* o = window.First(); o != nullptr; o = o->NextObject()) {
        if ((o->objectFlags & OF_TAKES_REGION) != 0) continue;
        const KIT_REGION& r = o->relative;
        if (!c.any || r.top < c.top) c.windowFirst = dynamic_cast<KIT_WINDOW*>(o) != nullptr;
        c.any = true;
        c.top = std::min(c.top, r.top);
        c.left = std::min(c.left, r.left);
        c.bottom = std::max(c.bottom, r.bottom);
        c.right = std::max(c.right, r.right);
    }
    return c;
}

// The client area as it would be without the window's own bars (each takes one cell).
KIT_REGION Unbarred(const SCROLL_WINDOW& window) {
    KIT_REGION r = window.ClientRegion();
    // The vertical bar costs a column and the horizontal one a row: a client 39 wide and 19 high
    // with both bars counts as 40 by 20.
    if (window.verticalBar != nullptr) ++r.right;
    if (window.horizontalBar != nullptr) ++r.bottom;
    return r;
}

// The content, with the offset taken back, fits a client of `size` cells in one direction.
bool Fits(int first, int last, int offset, int size) {
    // Children now at rows -3 to 10 with offset 5 belong at 2 to 15, which fits a size of 20,
    // whose last row is 19.
    return first + offset >= 0 && last + offset <= size - 1;
}

bool FitsVertically(const SCROLL_WINDOW& w, const CONTENT& c, int height) {
    // An empty window fits whatever the size; the test on c.any also keeps the INT_MAX and INT_MIN
    // limits out of the sums.
    return !c.any || Fits(c.top, c.bottom, w.verticalOffset, height);
}

bool FitsHorizontally(const SCROLL_WINDOW& w, const CONTENT& c, int width) {
    return !c.any || Fits(c.left, c.right, w.horizontalOffset, width);
}

// Adds or removes one bar; true when that changed anything.
bool KeepBar(SCROLL_WINDOW& window, KIT_SCROLL_BAR*& bar, bool needed, int scrollFlags) {
    if (needed == (bar != nullptr)) return false;
    if (needed) {
        bar = new KIT_SCROLL_BAR(scrollFlags, BAR_FLAGS);
        window.Add(bar);
    } else {
        KIT_SCROLL_BAR* old = bar;
        // The window's own pointer, reached through the reference, is cleared before Subtract, so
        // nothing that runs while the bar is unlinked finds it there.
        bar = nullptr;
        window.Subtract(old);
        delete old;
    }
    return true;
}

// The furthest offset the window may scroll to. Content at 0 to 24 in 20 rows reaches 5 beyond,
// and one cell of margin makes 6. The range is never below the present offset, so a window
// scrolled to 8 whose content has shrunk can still go back from there.
int Range(int first, int last, int offset, int size, int cell) {
    const int beyond = last + offset - (size - 1);
    const int range = first + offset < 0 || beyond > 0 ? std::max(beyond, 0) + cell : 0;
    return std::max(range, offset);
}

bool IsMultiLineText(const KIT_WINDOW_OBJECT* object) {
    return dynamic_cast<const KIT_TEXT*>(object) != nullptr;
}

// A window inside this one (at any depth), found without touching the pointer first: the event
// that names it may have outlived it.
bool HoldsWindow(const KIT_WINDOW& window, const void* wanted) {
    for (auto* o = window.First(); o != nullptr; o = o->NextObject()) {
        const auto* child = dynamic_cast<const KIT_WINDOW*>(o);
        if (child == nullptr) continue;
        // Only addresses are compared, and only children still linked are followed, so wanted
        // itself is never read.
        if (static_cast<const void*>(child) == wanted || HoldsWindow(*child, wanted)) return true;
    }
    return false;
}

}  // namespace

int ScrollCellHeight() {
    // Without a display a cell counts as 1, so steps and margins do not become 0.
    return kitDisplay != nullptr ? kitDisplay->cellHeight : 1;
}

SCROLL_WINDOW::SCROLL_WINDOW(int left, int top, int width, int height, int objectFlags,
                             int advancedFlags, int helpContext, KIT_WINDOW_OBJECT* minimizedObject)
    : KIT_WINDOW(left, top, width, height, objectFlags, advancedFlags, helpContext,
                 minimizedObject) {
    eventMap = SCROLL_WINDOW_EVENT_MAP;
    // Event takes its page sizes from this copy, so it needs a value before UpdateScrollBars first
    // refreshes it.
    clientRegion = ClientRegion();
}

int SCROLL_WINDOW::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    const int cell = ScrollCellHeight();
    const int height = clientRegion.Height();
    const int width = clientRegion.Width();
    switch (logical) {
        case SYS_VSCROLL:
        case SYS_HSCROLL:
            Scroll(logical == SYS_VSCROLL, event.delta);
            return logical;
        case EVT_UP:
        case KEY_CELL_UP:
        case EVT_DOWN:
        case KEY_CELL_DOWN: {
            KIT_WINDOW_OBJECT* current = Current();
            // A child window gets the arrow itself, so that it can scroll its own content; with a
            // plain field current, this window moves by one cell.
            if (current == nullptr || dynamic_cast<KIT_WINDOW*>(current) != nullptr) {
                return ToCurrent(event);
            }
            const bool up = logical == EVT_UP || logical == KEY_CELL_UP;
            SendScroll(true, up ? -cell : cell);
            return logical;
        }
        case EVT_LEFT:
        case KEY_CELL_LEFT:
        case EVT_RIGHT:
        case KEY_CELL_RIGHT: {
            KIT_WINDOW_OBJECT* current = Current();
            // Strings get left and right too, unlike up and down, so these keys stay with the text
            // field instead of scrolling the window.
            if (current == nullptr || dynamic_cast<KIT_WINDOW*>(current) != nullptr ||
                dynamic_cast<KIT_STRING*>(current) != nullptr) {
                return ToCurrent(event);
            }
            const bool left = logical == EVT_LEFT || logical == KEY_CELL_LEFT;
            // The cell height, not its width, as the one-cell steps have always been.
            SendScroll(false, left ? -cell : cell);
            return logical;
        }
        case SCROLL_CELL_UP:
        case SCROLL_CELL_DOWN:
            SendScroll(true, logical == SCROLL_CELL_UP ? -cell : cell);
            return logical;
        case SCROLL_CELL_LEFT:
        case SCROLL_CELL_RIGHT:
            SendScroll(false, logical == SCROLL_CELL_LEFT ? -cell : cell);
            return logical;
        case SCROLL_PAGE_UP:
        case SCROLL_PAGE_DOWN:
            SendScroll(true, logical == SCROLL_PAGE_UP ? -height : height);
            return logical;
        case EVT_PAGE_UP:
        case EVT_PAGE_DOWN:
            // A multi-line text leaves these to the kit's own handling; with no current object the
            // test is false and the window scrolls.
            if (IsMultiLineText(Current())) return KitWindowEvent(*this, event);
            SendScroll(true, logical == EVT_PAGE_UP ? -height : height);
            return logical;
        case SCROLL_PAGE_LEFT:
        case SCROLL_PAGE_RIGHT:
            if (IsMultiLineText(Current())) return KitWindowEvent(*this, event);
            SendScroll(false, logical == SCROLL_PAGE_LEFT ? -width : width);
            return logical;
        case SCROLL_PAGE_LEFT_ALWAYS:
        case SCROLL_PAGE_RIGHT_ALWAYS:
            SendScroll(false, logical == SCROLL_PAGE_LEFT_ALWAYS ? -width : width);
            return logical;
        case EVT_TOP:
        case EVT_BOTTOM:
            if (IsMultiLineText(Current())) return KitWindowEvent(*this, event);
            // The whole range reaches the end from any offset: with range 6 at offset 4, EVT_TOP
            // asks for -2 and stops at 0, EVT_BOTTOM asks for 10 and stops at 6.
            SendScroll(true, logical == EVT_TOP ? -verticalRange : verticalRange);
            return logical;
        case SCROLL_LEFT_EDGE:
        case SCROLL_RIGHT_EDGE:
            if (IsMultiLineText(Current())) return KitWindowEvent(*this, event);
            SendScroll(false, logical == SCROLL_LEFT_EDGE ? -horizontalRange : horizontalRange);
            return logical;
        case EVT_MOVE: {
            // The kit moves the window first, so that relative already holds the new place when
            // the parent is asked to bring it into view.
            const int answer = KitWindowEvent(*this, event);
            if ((advancedFlags & OAF_CHILD_WINDOW) != 0) {
                if (auto* parent = dynamic_cast<SCROLL_WINDOW*>(Parent())) {
                    ScrollIntoView(parent, relative);
                }
            }
            return answer;
        }
        case SYS_CHANGED:
        case SYS_CREATE: {
            // The kit goes first, because the bars are decided from the children's regions and
            // UpdateScrollBars does nothing before the window is laid out.
            const int answer = KitWindowEvent(*this, event);
            UpdateScrollBars(this, true);
            return answer;
        }
        case SCROLL_BARS_UNNEEDED:
            return ScrollBarsUnneeded(event);
        default:
            return KitWindowEvent(*this, event);
    }
}

int SCROLL_WINDOW::ToCurrent(const KIT_EVENT& event) {
    return Current() != nullptr ? Current()->Event(event) : EVT_NOT_PROCESSED;
}

int SCROLL_WINDOW::SendScroll(bool vertical, int delta) {
    KIT_EVENT scroll = KitEventOf(vertical ? SYS_VSCROLL : SYS_HSCROLL);
    scroll.delta = delta;
    // This goes through Event, not straight to Scroll, so an override of Event sees these scrolls
    // as well; the answer is the event code, not the distance.
    return Event(scroll);
}

int SCROLL_WINDOW::Scroll(bool vertical, int delta) {
    std::int16_t& offset = vertical ? verticalOffset : horizontalOffset;
    const int range = vertical ? verticalRange : horizontalRange;
    // At an end that delta points past, nothing moves and nothing is redrawn. With range 0 and
    // offset 0 this covers both directions.
    if ((offset <= 0 && delta <= 0) || (offset >= range && delta >= 0)) return 0;
    // From offset 4 with range 6 a delta of 20 gives 6, so the children must move by 2, not 20.
    const int next = std::clamp(offset + delta, 0, range);
    delta = next - offset;
    offset = static_cast<std::int16_t>(next);
    const int cell = ScrollCellHeight();
    if (vertical && verticalBar != nullptr) {
        verticalBar->SetScroll(offset, range, cell, clientRegion.Height());
    } else if (!vertical && horizontalBar != nullptr) {
        horizontalBar->SetScroll(offset, range, cell, clientRegion.Width());
    }
    // The offset is already stored, as ShiftChildren needs it to tell whether the window is back
    // at 0.
    ShiftChildren(this, vertical ? delta : 0, vertical ? 0 : delta);
    return delta;
}

int SCROLL_WINDOW::ScrollBarsUnneeded(const KIT_EVENT& event) {
    if (event.data == this || event.data == nullptr) {
        // The children are measured afresh, so if the content has grown since the event was
        // queued, the bar stays.
        UpdateScrollBars(this, true);
        KitScreenChanged();
        return SCROLL_BARS_UNNEEDED;
    }
    // Meant for a window inside this one; one that has gone meanwhile is not looked at.
    if (!HoldsWindow(*this, event.data)) return EVT_NOT_PROCESSED;
    return static_cast<KIT_WINDOW*>(event.data)->Event(event);
}

void UpdateScrollBars(SCROLL_WINDOW* window, bool tellBars) {
    if (window == nullptr || !window->IsLaidOut()) return;
    const CONTENT c = Measure(*window);
    const KIT_REGION full = Unbarred(*window);
    const int cell = ScrollCellHeight();

    // A bar takes a cell from the other direction, which may make that one need a bar too.
    bool vertical = !FitsVertically(*window, c, full.Height()) || window->verticalOffset > 0;
    // With 25 rows and 40 columns of content in a client of 20 rows and 40 columns, the vertical
    // bar leaves 39 columns, so a horizontal bar follows.
    bool horizontal = !FitsHorizontally(*window, c, full.Width() - (vertical ? cell : 0)) ||
                      window->horizontalOffset > 0;
    if (!vertical && horizontal) {
        // The other way round: 20 rows and 50 columns fit in height at first, but the horizontal
        // bar leaves 19 rows. No further pass is needed, as both bars are then on.
        vertical = !FitsVertically(*window, c, full.Height() - cell);
    }

    // The corner claims after both bars, so that it sits where they meet: it goes whenever a
    // bar changes and comes back last.
    bool changed = false;
    if (vertical != (window->verticalBar != nullptr) ||
        horizontal != (window->horizontalBar != nullptr)) {
        changed |= KeepBar(*window, window->cornerPiece, false, SB_CORNER);
    }
    changed |= KeepBar(*window, window->verticalBar, vertical, SB_VERTICAL);
    changed |= KeepBar(*window, window->horizontalBar, horizontal, SB_HORIZONTAL);
    changed |= KeepBar(*window, window->cornerPiece, vertical && horizontal, SB_CORNER);
    // The layout runs before the client region is read, so the ranges below are based on the space
    // the new bars leave.
    if (changed) window->LayOut();

    window->clientRegion = window->ClientRegion();
    const KIT_REGION& client = window->clientRegion;
    window->verticalRange = static_cast<std::int16_t>(
        vertical ? Range(c.top, c.bottom, window->verticalOffset, client.Height(), cell) : 0);
    window->horizontalRange = static_cast<std::int16_t>(
        horizontal ? Range(c.left, c.right, window->horizontalOffset, client.Width(), cell) : 0);
    if (c.any) {
        window->contentTop = static_cast<std::int16_t>(c.top);
        window->contentLeft = static_cast<std::int16_t>(c.left);
        window->contentBottom = static_cast<std::int16_t>(c.bottom);
        window->contentRight = static_cast<std::int16_t>(c.right);
        // A child window keeps a cell of margin; other content starts where it lies.
        const int margin = c.windowFirst ? cell : 0;
        // Adding the offset gives the unscrolled top: a child window at -4 with offset 5 belongs
        // at 1, while with offset 3 the result of -1 is raised to the margin of 1.
        window->topOrigin =
            static_cast<std::int16_t>(std::max(margin, c.top + window->verticalOffset));
        window->leftOrigin =
            static_cast<std::int16_t>(std::max(margin, c.left + window->horizontalOffset));
    } else {
        window->contentTop = window->contentLeft = 0;
        window->contentBottom = window->contentRight = -1;
        window->topOrigin = window->leftOrigin = 0;
    }
    if (!tellBars) return;
    if (window->verticalBar != nullptr) {
        window->verticalBar->SetScroll(window->verticalOffset, window->verticalRange, cell,
                                       client.Height());
    }
    if (window->horizontalBar != nullptr) {
        window->horizontalBar->SetScroll(window->horizontalOffset, window->horizontalRange, cell,
                                         client.Width());
    }
}

void ShiftChildren(SCROLL_WINDOW* window, int dy, int dx) {
    if (window == nullptr) return;
    // A copy of the list: a child's SYS_CREATE may add or remove children.
    std::vector<KIT_WINDOW_OBJECT*> children;
    for (auto* o = window->First(); o != nullptr; o = o->NextObject()) {
        if ((o->objectFlags & OF_TAKES_REGION) == 0) children.push_back(o);
    }
    const KIT_EVENT create = KitEventOf(SYS_CREATE);
    for (KIT_WINDOW_OBJECT* o : children) {
        if (o->Parent() != window) continue;
        // A positive dy moves the content up: scrolled by 2, row 10 goes to 8. SYS_CREATE then has
        // the child take up its new region.
        o->relative.top -= dy;
        o->relative.bottom -= dy;
        o->relative.left -= dx;
        o->relative.right -= dx;
        o->Event(create);
    }
    const CONTENT c = Measure(*window);
    const KIT_REGION full = Unbarred(*window);
    // A bar may go only at offset 0; removed earlier, it would leave children scrolled away with
    // no bar to bring them back.
    const bool verticalGoes = window->verticalOffset == 0 && window->verticalBar != nullptr &&
                              FitsVertically(*window, c, full.Height());
    const bool horizontalGoes = window->horizontalOffset == 0 && window->horizontalBar != nullptr &&
                                FitsHorizontally(*window, c, full.Width());
    if ((verticalGoes || horizontalGoes) && kitWindowManager != nullptr &&
        kitWindowManager->eventManager != nullptr) {
        // The removal is queued, since UpdateScrollBars deletes the bar and the scroll now being
        // handled may still be using it.
        KIT_EVENT unneeded = KitEventOf(SCROLL_BARS_UNNEEDED);
        unneeded.data = window;
        KitEventPut(*kitWindowManager->eventManager, unneeded);
    }
    KitScreenChanged();
}

void ScrollIntoView(SCROLL_WINDOW* window, const KIT_REGION& region) {
    if (window == nullptr) return;
    const int cell = ScrollCellHeight();
    KIT_EVENT scroll;
    // Only the top and left edges are scrolled to; a region past the bottom or right can only
    // widen the ranges in UpdateScrollBars. At top -2 with offset 5 the step is -3, which puts the
    // region one cell below the edge, at row 1.
    if (region.top < 0) {
        scroll.type = SYS_VSCROLL;
        scroll.delta = region.top - cell;
        window->Event(scroll);
    }
    // The region may be the relative of a child being shifted, as with EVT_MOVE; the vertical
    // scroll changed only its rows, so this column test still holds.
    if (region.left < 0) {
        scroll.type = SYS_HSCROLL;
        scroll.delta = region.left - cell;
        window->Event(scroll);
    }
    UpdateScrollBars(window, true);
    // A direction whose content fits again goes back to 0, and its bar with it.
    const CONTENT c = Measure(*window);
    const KIT_REGION full = Unbarred(*window);
    const int backY = window->verticalOffset > 0 && FitsVertically(*window, c, full.Height())
                          ? window->verticalOffset
                          : 0;
    const int backX = window->horizontalOffset > 0 && FitsHorizontally(*window, c, full.Width())
                          ? window->horizontalOffset
                          : 0;
    if (backY == 0 && backX == 0) return;
    // UpdateScrollBars keeps a bar as long as its offset is above 0, so the offset is cleared, the
    // children are shifted back and only the second update removes the bar.
    window->verticalOffset = static_cast<std::int16_t>(window->verticalOffset - backY);
    window->horizontalOffset = static_cast<std::int16_t>(window->horizontalOffset - backX);
    ShiftChildren(window, -backY, -backX);
    UpdateScrollBars(window, true);
    KitScreenChanged();
}
