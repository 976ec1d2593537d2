/*
 * Routes events to a window, an overlay or the keyboard move mode, and keeps the shown windows in
 * windows_, front at index 0. KitWindowManagerEvent is the way in: it settles exit and close
 * itself, then tries the keyboard move, the overlay, mouse routing and lastly the front window.
 * KitWindowManagerAdd and KitWindowManagerRemove change the stack and send the currency events
 * around each change. capture_, moving_ and overlay_ are bare pointers into objects held
 * elsewhere, so an object must be dropped from them before it is deleted, which Forget and Unlink
 * do.
 */
#include "platform/kit/kit_window_manager.h"

#include <algorithm>

#include "platform/kit/kit_device.h"
#include "platform/kit/kit_display.h"

KIT_WINDOW_MANAGER* kitWindowManager = nullptr;

namespace {

// The range test leans on the order of the event numbers: whatever lies between EVT_MOUSE_MOVE and
// EVT_END_ALT_SELECT is routed by position, not to the front window.
bool IsPositional(int type) {
    return type == DEV_MOUSE || (type >= EVT_MOUSE_MOVE && type <= EVT_END_ALT_SELECT);
}

// Raw mouse events are reduced to logical ones; others keep their type. A changed flag with its
// button down is a press, with the button up a release. The left button is tested first, so it
// wins when both change in one event. With no change, either button held down gives
// EVT_CONTINUE_SELECT.
int MouseLogical(const KIT_EVENT& event) {
    if (event.type != DEV_MOUSE) return event.type;
    const int raw = event.rawCode;
    if ((raw & MOUSE_LEFT_CHANGED) != 0)
        return raw & MOUSE_LEFT ? EVT_BEGIN_SELECT : EVT_END_SELECT;
    if ((raw & MOUSE_RIGHT_CHANGED) != 0) {
        return raw & MOUSE_RIGHT ? EVT_BEGIN_ALT_SELECT : EVT_END_ALT_SELECT;
    }
    return (raw & (MOUSE_LEFT | MOUSE_RIGHT)) != 0 ? EVT_CONTINUE_SELECT : EVT_MOUSE_MOVE;
}

bool IsPress(int logical) {
    return logical == EVT_BEGIN_SELECT || logical == EVT_BEGIN_ALT_SELECT;
}

bool IsRelease(int logical) {
    return logical == EVT_END_SELECT || logical == EVT_END_ALT_SELECT;
}

}  // namespace

KIT_WINDOW_MANAGER::KIT_WINDOW_MANAGER(KIT_DISPLAY* display, KIT_EVENT_MANAGER* eventManager,
                                       KIT_EXIT_FUNCTION exitFunction)
    : display(display),
      eventManager(eventManager),
      exitFunction(exitFunction),
      paletteMap(kitPaletteMap) {
    // The newest manager takes over the global pointer, which KitEventPost and ShutOverlay go
    // through.
    kitWindowManager = this;
    if (display != nullptr) display->MarkDirty();
}

KIT_WINDOW_MANAGER::~KIT_WINDOW_MANAGER() {
    // The windows go without events: their destructors only free memory.
    if (kitWindowManager == this) kitWindowManager = nullptr;
    // These are cleared before the deletes so that none of them points at a freed window.
    overlay_ = nullptr;
    capture_ = nullptr;
    moving_ = nullptr;
    std::vector<KIT_WINDOW*> windows;
    // The deletes run over a local list. Should a window's destructor lead to Unlink, it finds
    // windows_ empty and cannot disturb the loop. OAF_KEEP is not looked at here, unlike in Close.
    windows.swap(windows_);
    for (KIT_WINDOW* window : windows) delete window;
}

KIT_WINDOW* KIT_WINDOW_MANAGER::FrontModal() const {
    for (KIT_WINDOW* window : windows_) {
        if ((window->advancedFlags & OAF_MODAL) != 0) return window;
    }
    return nullptr;
}

KIT_WINDOW_OBJECT* KIT_WINDOW_MANAGER::FocusedObject() const {
    KIT_WINDOW_OBJECT* object = Front();
    // Goes down from the front window through the current children and stops at an object that is
    // no window, is no container or has no current child. Without windows the cast of null gives
    // null, so the loop is skipped and null is returned.
    while (auto* window = dynamic_cast<KIT_WINDOW*>(object)) {
        if (!window->IsContainer() || window->Current() == nullptr) break;
        object = window->Current();
    }
    return object;
}

void KIT_WINDOW_MANAGER::Paint(KIT_DISPLAY& target) {
    const KIT_PALETTE background =
        kitBackgroundPalette != nullptr ? *kitBackgroundPalette : kitBuiltInBackgroundPalette;
    target.ResetClip();
    target.Fill({0, 0, target.columns - 1, target.lines - 1}, ' ', background);
    // Back to front, so that nearer windows paint over farther ones. The clip is reset before
    // each, as the one before may have left its own.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        target.ResetClip();
        (*it)->Draw(target);
    }
    target.ResetClip();
    if (overlay_ != nullptr) overlay_->OverlayDraw(target);
    target.ResetClip();
    // The caret of the field being edited, in the cursor's shape.
    KIT_POSITION at;
    // An open overlay takes the keys, so no field shows a caret meanwhile. Hiding it passes the
    // old position back unchanged.
    const KIT_WINDOW_OBJECT* focused = overlay_ == nullptr ? FocusedObject() : nullptr;
    if (focused != nullptr && focused->CaretAt(at)) {
        target.SetCaret(at.column, at.line,
                        KitCaretMode() == CURSOR_OVERSTRIKE ? platform::CaretShape::Overstrike
                                                            : platform::CaretShape::Insert);
    } else {
        target.SetCaret(target.Caret().column, target.Caret().line, platform::CaretShape::Hidden);
    }
}

void KIT_WINDOW_MANAGER::OpenOverlay(KIT_OVERLAY* overlay) {
    if (overlay_ == overlay) return;
    // Only one overlay is open at a time; the earlier one is told through OverlayClosed before the
    // new one is stored.
    if (overlay_ != nullptr) CloseOverlay();
    overlay_ = overlay;
    KitScreenChanged();
}

void KIT_WINDOW_MANAGER::CloseOverlay() {
    KIT_OVERLAY* overlay = overlay_;
    // Let go first: if OverlayClosed calls ShutOverlay, the overlay is no longer the open one and
    // the call does nothing instead of recursing.
    overlay_ = nullptr;
    if (overlay != nullptr) overlay->OverlayClosed();
    KitScreenChanged();
}

void KIT_OVERLAY::ShutOverlay() {
    if (kitWindowManager != nullptr && kitWindowManager->Overlay() == this) {
        kitWindowManager->CloseOverlay();
    }
}

void KIT_WINDOW_MANAGER::BeginMoveOrSize(KIT_WINDOW* window, bool size) {
    // A refused request leaves a move already under way as it was.
    if (window == nullptr || (window->status & OS_MAXIMIZED) != 0) return;
    if ((window->advancedFlags & (size ? OAF_NO_SIZE : OAF_NO_MOVE)) != 0) return;
    moving_ = window;
    sizing_ = size;
}

void KIT_WINDOW_MANAGER::Forget(KIT_WINDOW_OBJECT* object) {
    // Dropped without OverlayClosed, unlike in CloseOverlay, because the owner is going away.
    if (overlay_ != nullptr && overlay_->OverlayOwner() == object) overlay_ = nullptr;
    if (capture_ == object) capture_ = nullptr;
    if (moving_ == object) moving_ = nullptr;
    auto* window = dynamic_cast<KIT_WINDOW*>(object);
    if (window != nullptr) Unlink(window);
}

// Sends no events and does nothing to the list when the window is not in it, so it serves both
// Forget and KitWindowManagerRemove.
void KIT_WINDOW_MANAGER::Unlink(KIT_WINDOW* window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    if (capture_ == window) capture_ = nullptr;
    if (moving_ == window) moving_ = nullptr;
}

KIT_WINDOW* KIT_WINDOW_MANAGER::WindowAt(const KIT_POSITION& position) const {
    // Front first, so where windows overlap the one the user sees is found.
    for (KIT_WINDOW* window : windows_) {
        if (window->TrueRegion().Contains(position)) return window;
    }
    return nullptr;
}

int KIT_WINDOW_MANAGER::Close() {
    KIT_WINDOW* front = Front();
    if (front == nullptr || (front->advancedFlags & OAF_LOCKED) != 0) return EVT_CLOSE;
    // Removal comes before the delete, since it still sends the window SYS_NON_CURRENT and
    // SYS_REMOVED. The answer is EVT_CLOSE even when a locked or absent front window means nothing
    // was closed.
    KitWindowManagerRemove(*this, front);
    if ((front->advancedFlags & OAF_KEEP) == 0) delete front;
    return EVT_CLOSE;
}

// A press outside the open overlay closes it. On the overlay's own button it then goes on to
// that button as a press of its own: a double click on the system button closes a form, and
// would take three clicks if the first press after opening were swallowed.
int KIT_WINDOW_MANAGER::OverlayPositional(const KIT_EVENT& event) {
    KIT_OVERLAY* overlay = overlay_;
    if (overlay->OverlayRegion().Contains(event.position)) return overlay->OverlayEvent(event);
    const int logical = MouseLogical(event);
    if (IsPress(logical)) {
        // Must be worked out before CloseOverlay, because OnOverlayOwner reads overlay_.
        const bool onOwner = OnOverlayOwner(event.position);
        CloseOverlay();
        if (!onOwner) return logical;
        KIT_OVERLAY* outer = closedByPress_;  // a nested loop may route presses of its own
        closedByPress_ = overlay;
        const int answer = RoutePositional(event);
        closedByPress_ = outer;
        return answer;
    }
    // The press that opened a menu may end outside it; the overlay decides.
    if (!IsRelease(logical) && logical != EVT_CONTINUE_SELECT) return logical;
    return overlay->OverlayEvent(event);
}

bool KIT_WINDOW_MANAGER::OnOverlayOwner(const KIT_POSITION& position) const {
    KIT_WINDOW_OBJECT* owner = overlay_->OverlayOwner();
    // Lying inside the owner's region is not enough: if another window covers the owner at that
    // point, the press belongs to that window.
    return owner != nullptr && owner->TrueRegion().Contains(position) &&
           WindowAt(position) == owner->TopWindow();
}

// Presses go to the window under them, which comes to the front, unless a modal window lies in
// front of it; moves and the release go to the window that got the press.
int KIT_WINDOW_MANAGER::RoutePositional(const KIT_EVENT& event) {
    const int logical = MouseLogical(event);
    if (!IsPress(logical)) {
        KIT_WINDOW* target = capture_;
        // Cleared after target was read, so the release still reaches the window that got the
        // press. Without a capture, only the front window hears of the mouse, and only while it
        // lies under it.
        if (IsRelease(logical)) capture_ = nullptr;
        if (target == nullptr) target = WindowAt(event.position) == Front() ? Front() : nullptr;
        return target != nullptr ? target->Event(event) : EVT_NOT_PROCESSED;
    }
    KIT_WINDOW* target = WindowAt(event.position);
    if (target == nullptr) return EVT_NOT_PROCESSED;
    if (KIT_WINDOW* modal = FrontModal()) {
        const auto at = [this](KIT_WINDOW* w) {
            return std::find(windows_.begin(), windows_.end(), w) - windows_.begin();
        };
        // A larger index is farther back. With the modal window at 1, a press on window 2 is
        // ignored, while one on window 0 goes through.
        if (at(target) > at(modal)) return EVT_NOT_PROCESSED;
    }
    if (target != Front()) KitWindowManagerAdd(*this, target);
    // Coming to the front sends events, and their handlers may have taken the target off the
    // stack; the pointer is only compared here.
    if (!KitWindowManagerShows(*this, target)) return EVT_NOT_PROCESSED;
    // Set before the event is handled, so that Forget or Unlink can clear it if the window goes
    // away meanwhile.
    capture_ = target;
    return target->Event(event);
}

int KIT_WINDOW_MANAGER::MoveOrSizeKey(const KIT_EVENT& event) {
    KIT_WINDOW* window = moving_;
    const int logical = KitLogicalEvent(*window, event);
    // Arrows take effect at once, so both keys just end the mode and leave the window where it
    // stands.
    if (logical == EVT_SELECT || logical == EVT_CANCEL) {
        moving_ = nullptr;
        return logical;
    }
    int dx = 0;
    int dy = 0;
    if (logical == EVT_LEFT) dx = -1;
    if (logical == EVT_RIGHT) dx = 1;
    if (logical == EVT_UP) dy = -1;
    if (logical == EVT_DOWN) dy = 1;
    if (dx == 0 && dy == 0) return EVT_NOT_PROCESSED;
    KIT_REGION r = window->relative;
    // Only a window without a parent is measured against the screen; a child's region is not held
    // to the right and bottom limits below.
    const bool top = window->Parent() == nullptr;
    const int columns = display != nullptr ? display->columns : kitScreenColumns;
    const int lines = display != nullptr ? display->lines : kitScreenLines;
    if (sizing_) {
        // At least room for a frame and a line of text.
        r.right = std::max(r.left + 9, r.right + dx);
        r.bottom = std::max(r.top + 2, r.bottom + dy);
        // The screen edge is applied after the minimum and so wins: with left at 75 on 80 columns,
        // the minimum gives 84 and this brings it back to 79.
        if (top) {
            r.right = std::min(r.right, columns - 1);
            r.bottom = std::min(r.bottom, lines - 1);
        }
    } else {
        // A step over the edge is dropped whole, yet answered as handled.
        if (r.left + dx < 0 || r.top + dy < 0) return logical;
        if (top && (r.right + dx > columns - 1 || r.bottom + dy > lines - 1)) return logical;
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }
    if (r == window->relative) return logical;
    // The region is not written here; the window gets the wanted one with SYS_CHANGED.
    KIT_EVENT changed = KitEventOf(SYS_CHANGED);
    changed.region = r;
    window->Event(changed);
    return logical;
}

void KitWindowManagerAdd(KIT_WINDOW_MANAGER& manager, KIT_WINDOW* window) {
    if (window == nullptr) return;
    auto& windows = manager.windows_;
    const auto it = std::find(windows.begin(), windows.end(), window);
    // On an empty stack begin and end are equal, so the second test keeps a first window from
    // passing as already in front.
    if (it == windows.begin() && it != windows.end()) return;
    if (manager.overlay_ != nullptr) manager.CloseOverlay();
    KIT_WINDOW* old = manager.Front();
    // A window already shown is only reordered, without SYS_INITIALIZE, SYS_CREATE or layout. It
    // is in front by the time it gets SYS_CURRENT.
    if (it != windows.end()) {
        if (old != nullptr) old->Event(KitEventOf(SYS_NON_CURRENT));
        windows.erase(std::find(windows.begin(), windows.end(), window));
        windows.insert(windows.begin(), window);
        window->Event(KitEventOf(SYS_CURRENT));
        KitScreenChanged();
        return;
    }
    if (!window->initialized_) {
        // Set before the event, so a handler that shows the window again does not initialize it
        // twice.
        window->initialized_ = true;
        window->Event(KitEventOf(SYS_INITIALIZE));
    }
    window->Event(KitEventOf(SYS_CREATE));
    if (!window->IsLaidOut()) window->LayOut();
    window->everShown_ = true;
    if (old != nullptr) old->Event(KitEventOf(SYS_NON_CURRENT));
    // The events above may have led to the window being added already; the search keeps it from
    // standing in the stack twice.
    if (std::find(windows.begin(), windows.end(), window) == windows.end()) {
        windows.insert(windows.begin(), window);
    }
    window->Event(KitEventOf(SYS_CURRENT));
    KitScreenChanged();
}

void KitWindowManagerRemove(KIT_WINDOW_MANAGER& manager, KIT_WINDOW* window) {
    auto& windows = manager.windows_;
    const auto it = std::find(windows.begin(), windows.end(), window);
    if (it == windows.end()) return;
    const bool front = it == windows.begin();
    if (manager.overlay_ != nullptr) {
        KIT_WINDOW_OBJECT* owner = manager.overlay_->OverlayOwner();
        // Closed while the window is still on the stack, so the overlay hears of it before its
        // owner's window is taken off.
        if (front || (owner != nullptr && owner->TopWindow() == window)) manager.CloseOverlay();
    }
    if (front) window->Event(KitEventOf(SYS_NON_CURRENT));
    // From here KitWindowManagerShows answers false, so a SYS_REMOVED handler sees the window as
    // gone.
    manager.Unlink(window);
    window->Event(KitEventOf(SYS_REMOVED));
    if (front && manager.Front() != nullptr) manager.Front()->Event(KitEventOf(SYS_CURRENT));
    KitScreenChanged();
}

bool KitWindowManagerShows(const KIT_WINDOW_MANAGER& manager, const KIT_WINDOW* window) {
    return std::find(manager.windows_.begin(), manager.windows_.end(), window) !=
           manager.windows_.end();
}

int KitWindowManagerEvent(KIT_WINDOW_MANAGER& manager, const KIT_EVENT& event) {
    // Whatever an event does shows at the next repaint.
    KitScreenChanged();
    switch (event.type) {
        case EVT_EXIT:
            return EVT_EXIT;
        case EVT_EXIT_REQUEST: {
            KIT_WINDOW* front = manager.Front();
            // A modal window in front holds off the exit request; the exit function is not even
            // asked.
            if (front != nullptr && (front->advancedFlags & OAF_MODAL) != 0) {
                return EVT_NOT_PROCESSED;
            }
            if (manager.exitFunction == nullptr) return EVT_EXIT;
            return manager.exitFunction(manager.display, manager.eventManager, &manager);
        }
        case SYS_REDISPLAY:
            return SYS_REDISPLAY;
        case EVT_CLOSE:
            return manager.Close();
        default:
            break;
    }
    // Comes before the overlay, so the move mode gets the keys first. Mouse events pass by it and
    // are routed as usual.
    if (manager.moving_ != nullptr && event.type == DEV_KEYBOARD) {
        return manager.MoveOrSizeKey(event);
    }
    const bool positional = IsPositional(event.type);
    if (manager.overlay_ != nullptr && positional) return manager.OverlayPositional(event);
    // Only raw keys and mouse events go to the overlay; other types still reach the front window
    // below.
    if (manager.overlay_ != nullptr && event.type == DEV_KEYBOARD) {
        return manager.overlay_->OverlayEvent(event);
    }
    if (positional) return manager.RoutePositional(event);
    KIT_WINDOW* front = manager.Front();
    if (front == nullptr) return EVT_NOT_PROCESSED;
    return front->Event(event);
}

int KitEventPost(int type) {
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) return -1;
    return KitEventPut(*kitWindowManager->eventManager, KitEventOf(type));
}
