// The window manager: the stack of shown windows, front first; it routes events (keys to the
// front window when taken, presses to the window under them, modal windows holding the input),
// runs the exit function, closes windows on EVT_CLOSE, moves and sizes them by keyboard, holds
// the open menu or drop-down list, and paints the whole screen. It owns the windows shown.
#pragma once

#include <vector>

#include "platform/kit/kit_event.h"
#include "platform/kit/kit_palette.h"
#include "platform/kit/kit_window.h"

class KIT_DISPLAY;
class KIT_EVENT_MANAGER;

using KIT_EXIT_FUNCTION = int (*)(KIT_DISPLAY*, KIT_EVENT_MANAGER*, KIT_WINDOW_MANAGER*);

// An open pop-up menu or drop-down list: it gets the keys and the mouse until it closes, is
// painted over everything, and changes no currency.
class KIT_OVERLAY {
  public:
    virtual int OverlayEvent(const KIT_EVENT& event) = 0;
    virtual void OverlayDraw(KIT_DISPLAY& display) = 0;
    virtual KIT_REGION OverlayRegion() const = 0;
    // Told after the manager let go of it.
    virtual void OverlayClosed() {}
    // The object the overlay belongs to (its menu owner or combo box).
    virtual KIT_WINDOW_OBJECT* OverlayOwner() = 0;

  protected:
    ~KIT_OVERLAY() = default;
    // Closes it when it is the window manager's open overlay (OverlayClosed follows); nothing
    // otherwise, so a menu or list already shut or never opened leaves another one open.
    void ShutOverlay();
};

class KIT_WINDOW_MANAGER {
  public:
    // Sets kitWindowManager.
    KIT_WINDOW_MANAGER(KIT_DISPLAY* display, KIT_EVENT_MANAGER* eventManager,
                       KIT_EXIT_FUNCTION exitFunction = nullptr);
    // Deletes the windows still shown (without events) and clears kitWindowManager.
    ~KIT_WINDOW_MANAGER();
    KIT_WINDOW_MANAGER(const KIT_WINDOW_MANAGER&) = delete;
    KIT_WINDOW_MANAGER& operator=(const KIT_WINDOW_MANAGER&) = delete;

    KIT_DISPLAY* display;
    KIT_EVENT_MANAGER* eventManager;
    KIT_EXIT_FUNCTION exitFunction;
    const KIT_PALETTE_MAP_ENTRY* paletteMap;

    // Front first.
    const std::vector<KIT_WINDOW*>& Windows() const { return windows_; }
    KIT_WINDOW* Front() const { return windows_.empty() ? nullptr : windows_.front(); }
    int Count() const { return static_cast<int>(windows_.size()); }
    // The front-most OAF_MODAL window, or null.
    KIT_WINDOW* FrontModal() const;
    // The object keys reach: the front window's current chain down to its end; null without
    // windows.
    KIT_WINDOW_OBJECT* FocusedObject() const;

    // Background in kitBackgroundPalette, the windows back to front, then the overlay.
    void Paint(KIT_DISPLAY& target);

    void OpenOverlay(KIT_OVERLAY* overlay);
    void CloseOverlay();
    KIT_OVERLAY* Overlay() const { return overlay_; }
    // While a press on an open overlay's owner is on its way there: the overlay that press
    // closed, so that a bar item or combo box can tell the click that shuts its menu or list
    // from one that opens it. Null otherwise.
    KIT_OVERLAY* ClosedByPress() const { return closedByPress_; }

    // Keyboard move or size of a window (EVT_MOVE, EVT_SIZE): arrows change it by one cell,
    // Enter or Esc ends.
    void BeginMoveOrSize(KIT_WINDOW* window, bool size);
    bool MovingOrSizing() const { return moving_ != nullptr; }

    // Drops every reference to an object that goes away.
    void Forget(KIT_WINDOW_OBJECT* object);

  private:
    friend void KitWindowManagerAdd(KIT_WINDOW_MANAGER&, KIT_WINDOW*);
    friend void KitWindowManagerRemove(KIT_WINDOW_MANAGER&, KIT_WINDOW*);
    friend int KitWindowManagerEvent(KIT_WINDOW_MANAGER&, const KIT_EVENT&);
    friend bool KitWindowManagerShows(const KIT_WINDOW_MANAGER&, const KIT_WINDOW*);
    int Close();
    int OverlayPositional(const KIT_EVENT& event);
    bool OnOverlayOwner(const KIT_POSITION& position) const;
    int RoutePositional(const KIT_EVENT& event);
    int MoveOrSizeKey(const KIT_EVENT& event);
    KIT_WINDOW* WindowAt(const KIT_POSITION& position) const;
    void Unlink(KIT_WINDOW* window);

    std::vector<KIT_WINDOW*> windows_;
    KIT_OVERLAY* overlay_ = nullptr;
    KIT_OVERLAY* closedByPress_ = nullptr;  // compared only, never followed
    KIT_WINDOW* capture_ = nullptr;         // the window a press went to, until the release
    KIT_WINDOW* moving_ = nullptr;
    bool sizing_ = false;
};

// The window manager in use; null before one exists and after it is gone.
extern KIT_WINDOW_MANAGER* kitWindowManager;

// Shows a window in front (one already shown comes to the front). The first time the window and
// its children get SYS_INITIALIZE; on each show SYS_CREATE. Then the old front window gets
// SYS_NON_CURRENT and the new one SYS_CURRENT.
void KitWindowManagerAdd(KIT_WINDOW_MANAGER& manager, KIT_WINDOW* window);
// Takes a window off the screen without deleting it. If it was in front it gets
// SYS_NON_CURRENT, then SYS_REMOVED, and the new front window SYS_CURRENT; else SYS_REMOVED.
void KitWindowManagerRemove(KIT_WINDOW_MANAGER& manager, KIT_WINDOW* window);
bool KitWindowManagerShows(const KIT_WINDOW_MANAGER& manager, const KIT_WINDOW* window);
// Handles one event taken from the queue; answers EVT_EXIT to end the main loop.
int KitWindowManagerEvent(KIT_WINDOW_MANAGER& manager, const KIT_EVENT& event);
// Puts KitEventOf(type) at the back of the window manager's queue: 0, or -1 when there is no
// window manager or event manager, or the queue is full.
int KitEventPost(int type);
