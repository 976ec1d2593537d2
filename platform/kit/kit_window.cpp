/*
 * Gives window objects their screen regions, focus and events, and lets windows place, paint and
 * steer the objects they hold. An event enters a window through KitWindowEvent, which turns it
 * into a logical code, acts on the codes meant for the window itself, sends mouse events to the
 * object under the press and hands the rest to the current child. Layout works from the outside
 * in: the window's true region, then the shares of support objects, then the children, whose
 * positions depend on the client area left over. The focus is not stored in one place but is the
 * chain of current_ pointers down from the front window, which KitFocus rewrites as a whole.
 * Changes in state or layout report KitScreenChanged; painting happens separately through Draw.
 */
#include "platform/kit/kit_window.h"

#include <algorithm>
#include <cctype>

#include "platform/kit/kit_button.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_frame.h"
#include "platform/kit/kit_list_box.h"
#include "platform/kit/kit_menu.h"
#include "platform/kit/kit_system.h"
#include "platform/kit/kit_window_manager.h"

namespace {

// dynamic_cast answers null for a null pointer, so callers pass a parent_ that may be null without
// testing it first.
KIT_WINDOW* AsWindow(KIT_WINDOW_OBJECT* object) {
    return dynamic_cast<KIT_WINDOW*>(object);
}

// Without a display the kit's own screen size is used, so a window's edges can be worked out
// before one exists.
int ScreenColumns() {
    return kitDisplay != nullptr ? kitDisplay->columns : kitScreenColumns;
}

int ScreenLines() {
    return kitDisplay != nullptr ? kitDisplay->lines : kitScreenLines;
}

// The object keys reach inside a window: down the current children of container windows.
KIT_WINDOW_OBJECT* FocusLeaf(KIT_WINDOW_OBJECT* object) {
    // Lists, menus and the like are windows too, but they act as one control, so the walk stops at
    // them. A container without a current child is its own leaf, and a null object comes back as
    // null.
    while (KIT_WINDOW* window = AsWindow(object)) {
        if (!window->IsContainer() || window->Current() == nullptr) break;
        object = window->Current();
    }
    return object;
}

// Relies on the mouse codes from EVT_MOUSE_MOVE to EVT_END_ALT_SELECT being contiguous: a code
// inserted between them would be treated as carrying a position.
bool IsPositional(int type) {
    return type == DEV_MOUSE || (type >= EVT_MOUSE_MOVE && type <= EVT_END_ALT_SELECT);
}

}  // namespace

// ---- Window objects ----------------------------------------------------------------------------

KIT_WINDOW_OBJECT::KIT_WINDOW_OBJECT(int left, int top, int width, int height, int objectFlags)
    : relative{left, top, left + width - 1, top + height - 1},
      objectFlags(objectFlags),
      paletteMap(kitPaletteMap) {
    // Edges are inclusive: left 10 and width 5 give right 14. The true region equals the relative
    // one until a layout adds the parent's offset.
    true_ = relative;
}

KIT_WINDOW_OBJECT::~KIT_WINDOW_OBJECT() {
    // A window that deletes its own children clears their parent_ beforehand, so this call is made
    // just for objects deleted while still linked to a parent.
    if (KIT_WINDOW* window = AsWindow(parent_)) window->ForgetChild(this);
    if (kitWindowManager != nullptr) kitWindowManager->Forget(this);
    KitScreenChanged();
}

int KIT_WINDOW_OBJECT::Event(const KIT_EVENT& event) {
    switch (event.type) {
        case SYS_CREATE:
            // Support and region-taking objects got their true region from ClaimRegion during the
            // parent's layout; computing it again from `relative` would overwrite that.
            if ((objectFlags & (OF_SUPPORT | OF_TAKES_REGION)) == 0) ComputeTrueRegion();
            return SYS_CREATE;
        case SYS_REDISPLAY:
            KitScreenChanged();
            return SYS_REDISPLAY;
        default:
            return EVT_NOT_PROCESSED;
    }
}

void KIT_WINDOW_OBJECT::Draw(KIT_DISPLAY& /*display*/) {}

void KIT_WINDOW_OBJECT::ClaimRegion(KIT_REGION& client) {
    true_ = client;
    // With inclusive edges, a right edge one below the left means zero columns, so a later claimer
    // finds no room.
    client.right = client.left - 1;
}

// Adds the parent's origin to `relative`: {2, 1, 6, 1} in a client area starting at (10, 5)
// becomes {12, 6, 16, 6}. A parent that is not a window has no client area, so its true region's
// corner serves; without a parent the relative region is already in screen cells.
void KIT_WINDOW_OBJECT::ComputeTrueRegion() {
    int dx = 0;
    int dy = 0;
    if (KIT_WINDOW* window = AsWindow(parent_)) {
        dx = window->ClientRegion().left;
        dy = window->ClientRegion().top;
    } else if (parent_ != nullptr) {
        dx = parent_->TrueRegion().left;
        dy = parent_->TrueRegion().top;
    }
    true_ = {relative.left + dx, relative.top + dy, relative.right + dx, relative.bottom + dy};
}

// Passes over windows that act as one control, so an object inside a list gets the container
// around the list.
KIT_WINDOW* KIT_WINDOW_OBJECT::ParentWindow() const {
    for (KIT_WINDOW_OBJECT* o = parent_; o != nullptr; o = o->parent_) {
        KIT_WINDOW* window = AsWindow(o);
        if (window != nullptr && window->IsContainer()) return window;
    }
    return nullptr;
}

// A window without a parent answers itself; the result is null when the outermost ancestor is not
// a window.
KIT_WINDOW* KIT_WINDOW_OBJECT::TopWindow() {
    KIT_WINDOW_OBJECT* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return AsWindow(o);
}

// The new ID becomes ObjectId() and is the first one tried when a key is looked up in an event
// map.
void KIT_WINDOW_OBJECT::PrependId(int id) {
    ids_.insert(ids_.begin(), id);
}

void KIT_WINDOW_OBJECT::AddId(int id) {
    // Before the kit class's ID, which stays last.
    ids_.insert(ids_.end() - 1, id);
}

bool KIT_WINDOW_OBJECT::HasId(int id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

// Each constructor in a class chain may call this, and the last call wins, because it replaces the
// final ID instead of adding one. IsContainer() compares against this ID, so a KIT_WINDOW subclass
// that names itself differently stops being a container.
void KIT_WINDOW_OBJECT::SetKitClass(int id) {
    kitClassId_ = id;
    ids_.back() = id;
}

bool KIT_WINDOW_OBJECT::IsSelectable() const {
    return (objectFlags & (OF_NON_SELECTABLE | OF_SUPPORT)) == 0;
}

bool KIT_WINDOW_OBJECT::IsCurrent() const {
    const KIT_WINDOW* window = AsWindow(parent_);
    return window != nullptr && window->Current() == this;
}

// Checks each link up to the outermost window, so a container on the focus path counts as focused
// as well as the object at its end. A parent that is not a window breaks the chain.
bool KIT_WINDOW_OBJECT::IsFocused() const {
    const KIT_WINDOW_OBJECT* o = this;
    while (o->parent_ != nullptr) {
        const KIT_WINDOW* window = AsWindow(o->parent_);
        if (window == nullptr || window->Current() != o) return false;
        o = o->parent_;
    }
    return kitWindowManager != nullptr && kitWindowManager->Front() == o;
}

bool KIT_WINDOW_OBJECT::IsInFrontWindow() const {
    const KIT_WINDOW_OBJECT* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return kitWindowManager != nullptr && kitWindowManager->Front() == o;
}

KIT_PALETTE KIT_WINDOW_OBJECT::Palette(int state) const {
    return KitPaletteLookup(*this, state);
}

int KIT_WINDOW_OBJECT::CallUserFunction(const KIT_EVENT& event, int code) {
    if (userFunction == nullptr) return 0;
    // User functions take a non-const event; the copy keeps their changes away from the caller's
    // event.
    KIT_EVENT copy = event;
    return userFunction(this, copy, code);
}

// ---- Windows -----------------------------------------------------------------------------------

KIT_WINDOW::KIT_WINDOW(int left, int top, int width, int height, int objectFlags, int advancedFlags,
                       int helpContext, KIT_WINDOW_OBJECT* minimizedObject)
    : KIT_WINDOW_OBJECT(left, top, width, height, objectFlags),
      advancedFlags(advancedFlags),
      minimizedObject(minimizedObject) {
    // This ID is what makes a plain KIT_WINDOW a container.
    SetKitClass(OBJ_WINDOW);
    this->helpContext = helpContext;
    // Sizes of 0 or less count back from the screen's edge.
    if (width <= 0) relative.right = std::min(ScreenColumns() - 1, ScreenColumns() + width);
    // On 25 lines, height -5 gives min(24, 20) = 20. Height 0 gives min(24, 25) = 24, which is why
    // the cap at the last line is needed.
    if (height <= 0) relative.bottom = std::min(ScreenLines() - 1, ScreenLines() + height);
    // The base constructor worked from the raw width and height, so the regions are set again once
    // the counted-back edges are known.
    restoreRegion = relative;
    SetTrueRegion(relative);
    client_ = relative;
}

KIT_WINDOW::~KIT_WINDOW() {
    // The base destructor makes this call too, but by then the object is no longer a KIT_WINDOW.
    if (kitWindowManager != nullptr) kitWindowManager->Forget(this);
    for (KIT_LIST* list : {&children_, &support_}) {
        // With parent_ cleared, the destructors run by Destroy() below do not call ForgetChild on
        // a window that is itself being torn down.
        for (auto* e = list->First(); e != nullptr; e = e->Next()) Cast(e)->parent_ = nullptr;
    }
    current_ = nullptr;
    pressed_ = nullptr;
    children_.Destroy();
    support_.Destroy();
}

int KIT_WINDOW::Event(const KIT_EVENT& event) {
    return KitWindowEvent(*this, event);
}

KIT_WINDOW& KIT_WINDOW::operator+(KIT_WINDOW_OBJECT* object) {
    // Add is virtual, so a class that overrides it changes what + does as well.
    Add(object);
    return *this;
}

KIT_WINDOW& KIT_WINDOW::operator-(KIT_WINDOW_OBJECT* object) {
    Subtract(object);
    return *this;
}

void KIT_WINDOW::Add(KIT_WINDOW_OBJECT* object) {
    Insert(object, nullptr);
}

void KIT_WINDOW::Insert(KIT_WINDOW_OBJECT* object, KIT_WINDOW_OBJECT* before) {
    if (object == nullptr || object == this) return;
    // An object belongs to one window at a time. Leaving the old one first also clears its current
    // and pressed pointers and, for a claiming object, lays the old window out again.
    if (KIT_WINDOW* old = AsWindow(object->parent_)) old->Subtract(object);
    object->parent_ = this;
    KIT_WINDOW* window = AsWindow(object);
    // KitWindowEvent reads this flag to let Tab leave the inner window at its last object.
    if (window != nullptr && window->IsContainer()) window->advancedFlags |= OAF_CHILD_WINDOW;
    if ((object->objectFlags & OF_SUPPORT) != 0) {
        support_.Add(object);
    } else if (before != nullptr && before->parent_ == this) {
        children_.Insert(object, before);
    } else {
        children_.Add(object);
    }
    if (laidOut_) {
        // Added into a shown window: give it a place at once, silently.
        if ((object->objectFlags & (OF_SUPPORT | OF_TAKES_REGION)) != 0) {
            // A claiming object changes the room left for the others, so the whole inside is laid
            // out again, not just the new object.
            LayOutWithin();
        } else if (window != nullptr) {
            window->LayOut();
        } else {
            // Places the new object alone; growing the window to fit it waits for the next full
            // layout.
            object->ComputeTrueRegion();
        }
    }
    KitScreenChanged();
}

// Answers null for an object that is not in this window. Otherwise the caller becomes its owner,
// since the window's destructor no longer reaches it.
KIT_WINDOW_OBJECT* KIT_WINDOW::Subtract(KIT_WINDOW_OBJECT* object) {
    if (object == nullptr || object->parent_ != this) return nullptr;
    children_.Subtract(object);
    support_.Subtract(object);
    ForgetChild(object);
    object->parent_ = nullptr;
    // A scroll bar taken away at run time gives its room back.
    if (laidOut_ && (object->objectFlags & (OF_SUPPORT | OF_TAKES_REGION)) != 0) LayOutWithin();
    KitScreenChanged();
    return object;
}

// Keys go through current_ and mouse moves through pressed_ without checking that the object is
// still a child, so neither may outlast the link.
void KIT_WINDOW::ForgetChild(KIT_WINDOW_OBJECT* object) {
    if (current_ == object) current_ = nullptr;
    if (pressed_ == object) pressed_ = nullptr;
}

void KIT_WINDOW::Destroy() {
    // Parents are cleared before the deletion so that no child calls back into this window while
    // the list is being emptied.
    for (auto* e = children_.First(); e != nullptr; e = e->Next()) Cast(e)->parent_ = nullptr;
    current_ = nullptr;
    pressed_ = nullptr;
    children_.Destroy();
    KitScreenChanged();
}

void KIT_WINDOW::SetCurrent(KIT_WINDOW_OBJECT* object) {
    if (object == current_) return;
    // Null is accepted and leaves the window without a current child; another window's object is
    // refused.
    if (object != nullptr && object->parent_ != this) return;
    const bool tell = IsContainer() && IsFocused();
    // The old child is told while it is still current_, so IsFocused() inside its handler still
    // answers true; the new one is told after the switch for the same reason.
    if (tell && current_ != nullptr) current_->Event(KitEventOf(SYS_NON_CURRENT));
    current_ = object;
    if (tell && current_ != nullptr) current_->Event(KitEventOf(SYS_CURRENT));
    KitScreenChanged();
}

KIT_WINDOW_OBJECT* KIT_WINDOW::FirstSelectable() const {
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        if (o->IsSelectable()) return o;
    }
    return nullptr;
}

KIT_WINDOW_OBJECT* KIT_WINDOW::LastSelectable() const {
    for (auto* o = Last(); o != nullptr; o = o->PreviousObject()) {
        if (o->IsSelectable()) return o;
    }
    return nullptr;
}

KIT_WINDOW_OBJECT* KIT_WINDOW::NextSelectable(KIT_WINDOW_OBJECT* from, bool forward) const {
    // With no valid starting point the search begins at the near end: the first selectable child
    // going forward, the last going back.
    if (from == nullptr || from->parent_ != this) {
        return forward ? FirstSelectable() : LastSelectable();
    }
    KIT_WINDOW_OBJECT* o = from;
    // Count() limits the walk to one round. With children A, a label and B, forward from A skips
    // the label and answers B, and from B it wraps to A. If `from` is the only selectable child
    // the answer is null, never `from` itself.
    for (int i = 0; i < Count(); ++i) {
        o = forward ? o->NextObject() : o->PreviousObject();
        if (o == nullptr) o = forward ? First() : Last();
        if (o == from) break;
        if (o->IsSelectable()) return o;
    }
    return nullptr;
}

// ---- Layout ------------------------------------------------------------------------------------

void KIT_WINDOW::LayOut() {
    // The true region has to be known first, because LayOutWithin starts the client area from it.
    ResolveRegion();
    LayOutWithin();
    // From now on Insert and Subtract adjust the layout themselves.
    laidOut_ = true;
}

void KIT_WINDOW::ResolveRegion() {
    // Maximizing overrides the region on the screen without writing to `relative`.
    if ((status & OS_MAXIMIZED) != 0) {
        SetTrueRegion({0, 0, ScreenColumns() - 1, ScreenLines() - 1});
    } else {
        ComputeTrueRegion();
    }
}

void KIT_WINDOW::LayOutWithin() {
    client_ = TrueRegion();
    KIT_REGION rest = ClaimSupport();
    if (!ScrollsChildren() && GrowToFit(rest)) {
        // Growth changed `relative`, and the first round of claims has already cut client_ down,
        // so both the region and the claims are worked out afresh from the larger window.
        ResolveRegion();
        client_ = TrueRegion();
        ClaimSupport();
    }
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        // These already have their true region from ClaimSupport. The others are placed now
        // because their positions depend on the final client area.
        if ((o->objectFlags & OF_TAKES_REGION) != 0) continue;
        if (KIT_WINDOW* window = AsWindow(o)) {
            window->LayOut();
        } else {
            o->ComputeTrueRegion();
        }
    }
}

// Support objects take their shares in the order they were added; that leaves the client area,
// where the children are placed, clipped and found. Region-taking children (a status line, a
// text) then take theirs inside it; what they leave is what the other children must fit in.
KIT_REGION KIT_WINDOW::ClaimSupport() {
    for (auto* o = SupportFirst(); o != nullptr; o = o->NextObject()) o->ClaimRegion(client_);
    // A copy, so that region-taking children shrink `rest` but not client_. They are drawn clipped
    // to client_ and must stay inside it.
    KIT_REGION rest = client_;
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        if ((o->objectFlags & OF_TAKES_REGION) != 0) o->ClaimRegion(rest);
    }
    return rest;
}

// A child on the border or beyond the client area makes the window grow by the lines and
// columns needed. The top-left corner stays unless the window would leave the screen.
bool KIT_WINDOW::GrowToFit(const KIT_REGION& room) {
    int needColumns = 0;
    int needLines = 0;
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        if ((o->objectFlags & OF_TAKES_REGION) != 0) continue;
        // `relative` counts from 0 with inclusive edges, so a child whose right edge is 22 needs
        // 23 columns.
        needColumns = std::max(needColumns, o->relative.right + 1);
        needLines = std::max(needLines, o->relative.bottom + 1);
    }
    // For a need of 23 columns and room for 20, the window grows by 3. A window with space to
    // spare never shrinks.
    const int growColumns = std::max(0, needColumns - room.Width());
    const int growLines = std::max(0, needLines - room.Height());
    if (growColumns == 0 && growLines == 0) return false;
    relative.right += growColumns;
    relative.bottom += growLines;
    // An outermost window's `relative` is in screen cells and can be compared with the screen's
    // edge; an inner window's is relative to its parent's client area.
    if (parent_ == nullptr) {
        const int overRight = relative.right - (ScreenColumns() - 1);
        if (overRight > 0) {
            // On 80 columns, a window from 10 to 84 is 5 over and moves to 5 to 79. The shift is
            // limited to `left`, so one from 3 to 84 moves by just 3 and starts at column 0.
            const int shift = std::min(overRight, relative.left);
            relative.left -= shift;
            relative.right -= shift;
        }
        const int overBottom = relative.bottom - (ScreenLines() - 1);
        if (overBottom > 0) {
            const int shift = std::min(overBottom, relative.top);
            relative.top -= shift;
            relative.bottom -= shift;
        }
    }
    return true;
}

// ---- Painting ----------------------------------------------------------------------------------

void KIT_WINDOW::Draw(KIT_DISPLAY& display) {
    // Each clip below is cut from this one, so an inner window cannot paint outside its parent.
    // Support objects come after the children, with the clip widened to the whole window because
    // they lie outside the client area. The caller's clip is put back at the end.
    const KIT_REGION outer = display.Clip();
    display.SetClip(outer.Intersect(TrueRegion()));
    display.Fill(TrueRegion(), ' ', Palette(PAL_PLAIN));
    display.SetClip(outer.Intersect(client_));
    DrawChildren(display);
    display.SetClip(outer.Intersect(TrueRegion()));
    DrawSupport(display);
    display.SetClip(outer);
}

void KIT_WINDOW::DrawChildren(KIT_DISPLAY& display) {
    const KIT_REGION clip = display.Clip();
    // Later children are painted over earlier ones; MouseEvent searches from the last child so
    // that a press finds the one on top.
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        o->Draw(display);
        // An object may narrow the clip while drawing, which would otherwise cut off the next one.
        display.SetClip(clip);
    }
}

void KIT_WINDOW::DrawSupport(KIT_DISPLAY& display) {
    const KIT_REGION clip = display.Clip();
    for (auto* o = SupportFirst(); o != nullptr; o = o->NextObject()) {
        o->Draw(display);
        display.SetClip(clip);
    }
}

// ---- The kit window's event handling -----------------------------------------------------------
//
// | event                                   | handling                                          |
// | SYS_INITIALIZE                          | to every child                                    |
// | SYS_CREATE                              | lay out, then to every child                      |
// | SYS_CHANGED                             | take the region, lay out, SYS_CREATE to children  |
// | SYS_CURRENT, SYS_NON_CURRENT            | to the current child (a first one on SYS_CURRENT) |
// | EVT_HELP                                | kitHelpSystem, with the nearest help context      |
// | EVT_CANCEL, KIT_CLOSE_REQUEST           | EVT_CLOSE at the back unless OAF_LOCKED           |
// | EVT_MOVE, EVT_SIZE                      | keyboard move or size                             |
// | EVT_RESTORE, EVT_MAXIMIZE               | at once, then SYS_CHANGED                         |
// | presses, moves, releases                | the support object or child under them           |
// | Alt+Space, Alt+'-'; F10; Alt+hot key    | system menu; menu bar; bar item, button           |
// | anything else                           | unchanged to the current child, then Tab fallback |

namespace {

void ToChildren(KIT_WINDOW& window, const KIT_EVENT& event) {
    // A copy of the list: a child's handling may add or remove children.
    std::vector<KIT_WINDOW_OBJECT*> children;
    for (auto* o = window.First(); o != nullptr; o = o->NextObject()) children.push_back(o);
    for (KIT_WINDOW_OBJECT* o : children) {
        // A child that an earlier handler moved out of the window no longer gets the event.
        if (o->Parent() == &window) o->Event(event);
    }
}

// Answers the first support object of type T in add order, classes derived from T included, or
// null.
template <typename T>
T* FindSupport(KIT_WINDOW& window) {
    for (auto* o = window.SupportFirst(); o != nullptr; o = o->NextObject()) {
        if (auto* found = dynamic_cast<T*>(o)) return found;
    }
    return nullptr;
}

void ShowHelp(KIT_WINDOW& window) {
    if (kitHelpSystem == nullptr) return;
    // Climbs from the focused object to the first nonzero context: a field with 0 in a window with
    // 12 shows topic 12. If nothing up to the outermost object sets one, topic 0 is requested.
    KIT_WINDOW_OBJECT* o = FocusLeaf(&window);
    while (o->helpContext == 0 && o->Parent() != nullptr) o = o->Parent();
    kitHelpSystem->ShowTopic(kitWindowManager, o->helpContext);
}

// With `toggle` a maximized window is restored and any other is maximized; without it a window
// that is not maximized answers EVT_NOT_PROCESSED. OAF_NO_SIZE blocks maximizing, not restoring.
int Maximize(KIT_WINDOW& window, bool toggle) {
    KIT_EVENT changed = KitEventOf(SYS_CHANGED);
    if ((window.status & OS_MAXIMIZED) != 0) {
        // Must be cleared before SYS_CHANGED is sent: the handler ignores the event's region while
        // the window is maximized, and the old size would not come back.
        window.status &= ~OS_MAXIMIZED;
        changed.region = window.restoreRegion;
    } else if (toggle && (window.advancedFlags & OAF_NO_SIZE) == 0) {
        window.restoreRegion = window.relative;
        window.status |= OS_MAXIMIZED;
        // Not copied into `relative`, because the flag is already set; ResolveRegion supplies the
        // full screen.
        changed.region = {0, 0, ScreenColumns() - 1, ScreenLines() - 1};
    } else {
        return EVT_NOT_PROCESSED;
    }
    window.Event(changed);
    return toggle ? EVT_MAXIMIZE : EVT_RESTORE;
}

// Searches depth first in add order, so a match inside an inner container wins over a later
// sibling. HotKey() answers lower case and the comparison is exact, so `letter` must be lower case
// too.
KIT_WINDOW_OBJECT* FindHotKey(KIT_WINDOW& window, char letter) {
    for (auto* o = window.First(); o != nullptr; o = o->NextObject()) {
        KIT_WINDOW* child = AsWindow(o);
        if (child != nullptr && child->IsContainer()) {
            if (KIT_WINDOW_OBJECT* found = FindHotKey(*child, letter)) return found;
        } else if (o->HotKey() == letter) {
            // A label hands its hot key on to the object after it.
            if (o->IsSelectable()) return o;
            // For a label "~Name" followed by a field, N finds the field. The search for the next
            // object wraps, and if it finds nothing selectable the loop goes on to other matches.
            if (KIT_WINDOW_OBJECT* next = window.NextSelectable(o, true)) return next;
        }
    }
    return nullptr;
}

int HotKey(KIT_WINDOW& window, char letter) {
    // The menu bar is asked first and so wins when a control uses the same letter.
    if (auto* bar = FindSupport<KIT_MENU_BAR>(window)) {
        if (bar->OpenHotKey(letter)) return EVT_SELECT;
    }
    KIT_WINDOW_OBJECT* target = FindHotKey(window, letter);
    if (target == nullptr) return EVT_NOT_PROCESSED;
    // The focus moves before a button is pressed; for other controls, taking the focus is all a
    // hot key does.
    KitFocus(target);
    if (auto* button = dynamic_cast<KIT_BUTTON*>(target)) {
        KIT_EVENT press = KitEventOf(EVT_SELECT);
        return button->Press(press);
    }
    return EVT_SELECT;
}

int MouseEvent(KIT_WINDOW& window, const KIT_EVENT& event, int logical,
               KIT_WINDOW_OBJECT*& pressed) {
    const bool begin = logical == EVT_BEGIN_SELECT || logical == EVT_BEGIN_ALT_SELECT;
    const bool end = logical == EVT_END_SELECT || logical == EVT_END_ALT_SELECT;
    // Moves and releases follow the object that took the press, even after the pointer has left
    // it. With no press under way they are not processed.
    if (!begin) {
        KIT_WINDOW_OBJECT* target = pressed;
        // `pressed` refers to the window's own pressed_, so it is cleared before the target
        // handles the release, and nothing here touches it afterwards.
        if (end) pressed = nullptr;
        return target != nullptr ? target->Event(event) : EVT_NOT_PROCESSED;
    }
    pressed = nullptr;
    // Support objects lie outside the client area (the border's region is the whole window).
    const bool inClient = window.ClientRegion().Contains(event.position);
    // Searched from the last added, so an object added after the border is found although the
    // border's region covers it as well.
    for (auto* o = window.SupportLast(); o != nullptr && !inClient; o = o->PreviousObject()) {
        if (o->TrueRegion().Contains(event.position)) {
            pressed = o;
            return o->Event(event);
        }
    }
    if (!inClient) return EVT_NOT_PROCESSED;
    for (auto* o = window.Last(); o != nullptr; o = o->PreviousObject()) {
        if (!o->TrueRegion().Contains(event.position)) continue;
        KIT_WINDOW* child = AsWindow(o);
        if (child != nullptr && child->IsContainer()) {
            // The focus is not moved here: the inner window finds the object under the pointer
            // itself, and KitFocus then updates the whole parent chain.
            pressed = o;
            return o->Event(event);
        }
        if (!o->IsSelectable()) return EVT_NOT_PROCESSED;  // a label or greyed object
        const bool focusing = !o->IsFocused();
        if (focusing) KitFocus(o);
        pressed = o;
        // pressed is already set, so the moves and the release still reach an object whose press
        // did no more than give it the focus.
        if (focusing && !o->ActsOnFocusingPress(event.position)) return logical;
        return o->Event(event);
    }
    return EVT_NOT_PROCESSED;
}

}  // namespace

int KitWindowEvent(KIT_WINDOW& window, const KIT_EVENT& event) {
    // Keys are translated first, so a key mapped to EVT_CANCEL, say, takes the same path as an
    // EVT_CANCEL event from the queue.
    const int logical = KitLogicalEvent(window, event);
    switch (logical) {
        case SYS_INITIALIZE:
            window.initialized_ = true;
            ToChildren(window, event);
            return SYS_INITIALIZE;
        case SYS_CREATE:
            // Runs before the children are told, so they handle SYS_CREATE with the window's final
            // client area in place.
            window.LayOut();
            ToChildren(window, event);
            return SYS_CREATE;
        case SYS_CHANGED:
            // An empty region means "lay out again where you are". A maximized window keeps
            // `relative` untouched for its restore.
            if (!event.region.Empty() && (window.status & OS_MAXIMIZED) == 0) {
                window.relative = event.region;
            }
            window.LayOut();
            ToChildren(window, KitEventOf(SYS_CREATE));
            KitScreenChanged();
            return SYS_CHANGED;
        case SYS_CURRENT:
            // An earlier current child is kept, so a window that comes back to the front resumes
            // where the user left it. Setting current_ directly avoids SetCurrent, which could
            // send SYS_CURRENT in addition to the call below.
            if (window.current_ == nullptr || !window.current_->IsSelectable()) {
                if (KIT_WINDOW_OBJECT* first = window.FirstSelectable()) window.current_ = first;
            }
            KitScreenChanged();
            if (window.current_ != nullptr) window.current_->Event(event);
            return SYS_CURRENT;
        case SYS_NON_CURRENT:
            KitScreenChanged();
            if (window.current_ != nullptr) window.current_->Event(event);
            return SYS_NON_CURRENT;
        case SYS_REDISPLAY:
            KitScreenChanged();
            return SYS_REDISPLAY;
        case SYS_REMOVED:
            return SYS_REMOVED;
        case EVT_HELP:
            ShowHelp(window);
            return EVT_HELP;
        case EVT_CANCEL:
        case KIT_CLOSE_REQUEST:
            // The close is queued, not carried out here, so this handler finishes before it is
            // acted on. A locked window still answers the code, which uses up the request.
            if ((window.advancedFlags & OAF_LOCKED) == 0) KitEventPost(EVT_CLOSE);
            return logical;
        case EVT_MOVE:
        case EVT_SIZE:
            if (kitWindowManager != nullptr) {
                kitWindowManager->BeginMoveOrSize(&window, logical == EVT_SIZE);
            }
            return logical;
        case EVT_RESTORE:
            return Maximize(window, false);
        case EVT_MAXIMIZE:
            return Maximize(window, true);
        default:
            break;
    }
    // Tests the event's own type, not the logical code: a key mapped to a select code has no mouse
    // position and must not get here.
    if (IsPositional(event.type)) return MouseEvent(window, event, logical, window.pressed_);
    if (event.type == DEV_KEYBOARD) {
        const bool alt = (event.modifiers & KIT_ALT) != 0;
        if ((event.rawCode == RAW_SPACE && alt) || event.rawCode == RAW_ALT_MINUS) {
            if (auto* button = FindSupport<KIT_SYSTEM_BUTTON>(window)) {
                if (button->OpenMenu()) return EVT_SELECT;
            }
        } else if (event.rawCode == RAW_F10) {
            if (auto* bar = FindSupport<KIT_MENU_BAR>(window)) {
                if (bar->OpenFirst()) return EVT_SELECT;
            }
        } else if (char letter = KitAltKeyLetter(event.rawCode)) {
            const int answer = HotKey(window, letter);
            // A letter that neither the menu bar nor a control claims goes on to the current child
            // like any other key.
            if (answer != EVT_NOT_PROCESSED) return answer;
        }
    }
    int answer = EVT_NOT_PROCESSED;
    // The child gets the original event, not the logical code, because its own IDs and event map
    // may give the key another meaning.
    if (window.current_ != nullptr) answer = window.current_->Event(event);
    // Tab is tried after the child has declined it, so the innermost window moves the focus first.
    if (answer == EVT_NOT_PROCESSED &&
        (logical == EVT_NEXT_FIELD || logical == EVT_PREVIOUS_FIELD)) {
        const bool forward = logical == EVT_NEXT_FIELD;
        KIT_WINDOW_OBJECT* next = window.NextSelectable(window.current_, forward);
        // A window inside a window does not wrap: past its last object the parent moves on.
        if ((window.advancedFlags & OAF_CHILD_WINDOW) != 0 && window.current_ != nullptr &&
            next != nullptr) {
            // Take an inner window with fields A and B, followed in its parent by button C. Tab on
            // B finds B at the edge and answers EVT_NOT_PROCESSED; the parent, whose current child
            // is the inner window, then moves on to C.
            const KIT_WINDOW_OBJECT* edge =
                forward ? window.LastSelectable() : window.FirstSelectable();
            if (window.current_ == edge) return EVT_NOT_PROCESSED;
        }
        // With nowhere else to go the focus stays, yet the key still counts as handled.
        if (next != nullptr && next != window.current_) KitFocus(next);
        answer = logical;
    }
    return answer;
}

// ---- Logical events ----------------------------------------------------------------------------

namespace {

// `logical` is written on a match and otherwise keeps the caller's value. The table must end with
// a row whose objectId is -1.
bool FindRow(const KIT_EVENT_MAP_ENTRY* map, const KIT_WINDOW_OBJECT& object, int device, int raw,
             int& logical) {
    auto find = [&](int id) {
        for (const KIT_EVENT_MAP_ENTRY* e = map; e->objectId != -1; ++e) {
            if (e->objectId == id && e->deviceType == device && e->rawCode == raw) {
                logical = e->logicalEvent;
                return true;
            }
        }
        return false;
    };
    // IDs make up the outer loop, so a row for a program's own ID beats one for the kit class even
    // when it stands later in the table.
    for (int id : object.Ids()) {
        if (find(id)) return true;
    }
    return find(OBJ_WINDOW_OBJECT);
}

// A button that changed is examined before buttons that are held. For the left one, changed and
// down begins a selection, down alone continues it, and changed but up ends it; pressing the right
// button while the left is held therefore begins an alternate selection.
int MouseRow(int raw) {
    if ((raw & MOUSE_LEFT_CHANGED) != 0) {
        return (raw & MOUSE_LEFT) != 0 ? EVT_BEGIN_SELECT : EVT_END_SELECT;
    }
    if ((raw & MOUSE_RIGHT_CHANGED) != 0) {
        return (raw & MOUSE_RIGHT) != 0 ? EVT_BEGIN_ALT_SELECT : EVT_END_ALT_SELECT;
    }
    if ((raw & MOUSE_LEFT) != 0) return EVT_CONTINUE_SELECT;
    if ((raw & MOUSE_RIGHT) != 0) return EVT_CONTINUE_ALT_SELECT;
    return EVT_MOUSE_MOVE;
}

}  // namespace

int KitLogicalEvent(const KIT_WINDOW_OBJECT& object, const KIT_EVENT& event) {
    if (event.type == DEV_MOUSE) return MouseRow(event.rawCode);
    if (event.type != DEV_KEYBOARD) return event.type;
    const KIT_EVENT_MAP_ENTRY* map = nullptr;
    // Stops at the nearest map; maps of more distant ancestors are not consulted when a key is
    // absent from it. The IDs looked up are the object's own, even if the map belongs to a parent.
    for (const KIT_WINDOW_OBJECT* o = &object; o != nullptr && map == nullptr; o = o->Parent()) {
        map = o->eventMap;
    }
    int logical = DEV_KEYBOARD;
    if (map != nullptr && FindRow(map, object, DEV_KEYBOARD, event.rawCode, logical)) {
        return logical;
    }
    // Skips a second search when the map found on the parent chain was the default one.
    if (map != kitDefaultEventMap &&
        FindRow(kitDefaultEventMap, object, DEV_KEYBOARD, event.rawCode, logical)) {
        return logical;
    }
    return DEV_KEYBOARD;
}

// ---- Focus -------------------------------------------------------------------------------------

void KitFocus(KIT_WINDOW_OBJECT* object) {
    if (object == nullptr || !object->IsSelectable()) return;
    KIT_WINDOW* top = object->TopWindow();
    if (top == nullptr) return;
    KIT_WINDOW_OBJECT* old = FocusLeaf(top);
    const bool front = kitWindowManager != nullptr && kitWindowManager->Front() == top;
    if (old == object) return;
    // Told before any pointer changes, so the old object still sees itself as focused. If the
    // window had no current child, the leaf is the window itself, and it gets no notice.
    if (front && old != top && old != nullptr) old->Event(KitEventOf(SYS_NON_CURRENT));
    // Sets the whole chain before anyone hears of it, so the object's handler sees a complete
    // focus path. A window that is not in front has its pointers changed without events.
    for (KIT_WINDOW_OBJECT* o = object; o->Parent() != nullptr; o = o->Parent()) {
        KIT_WINDOW* window = AsWindow(o->Parent());
        if (window == nullptr) return;  // not inside windows all the way up
        window->current_ = o;
    }
    KitScreenChanged();
    if (front) object->Event(KitEventOf(SYS_CURRENT));
}

int KitSendValue(KIT_WINDOW_OBJECT* object, KIT_EVENT& /*event*/, int code) {
    if (object != nullptr) KitEventPost(object->value);
    return code;
}

// ---- Texts -------------------------------------------------------------------------------------

void KIT_OBJECT_TEXT::Set(const char* text, bool shared) {
    if (text == nullptr) text = "";
    if (shared) {
        text_ = text;
    } else {
        own_ = text;
        // Taken after the assignment, which may move the buffer. Because text_ can point into
        // own_, a plain member-wise copy would point into the other object's text, hence the
        // deleted copy operations.
        text_ = own_.c_str();
    }
}

void KIT_OBJECT_TEXT::Own(std::string text) {
    own_ = std::move(text);
    text_ = own_.c_str();
}

std::string KitShownText(std::string_view text) {
    std::string out(text);
    // Removes one marker at most: "~Cut & Paste" becomes "Cut & Paste".
    const std::size_t at = out.find_first_of("~&");
    if (at != std::string::npos) out.erase(at, 1);
    return out;
}

char KitHotKeyOf(std::string_view text) {
    const std::size_t at = text.find_first_of("~&");
    // A marker at the very end has no letter after it and counts as none. "E~xit" gives 'x'.
    if (at == std::string::npos || at + 1 >= text.size()) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
}

std::string KitObjectText(const KIT_WINDOW_OBJECT& object) {
    // The first matching cast decides, and a cast also matches derived classes, so the order of
    // these tests matters where one class derives from another.
    if (auto* button = dynamic_cast<const KIT_BUTTON*>(&object)) return button->ShownText();
    if (auto* string = dynamic_cast<const KIT_STRING*>(&object)) {
        // Without STF_HOT_KEY a '~' or '&' is an ordinary character and stays in the text.
        return (string->stringFlags & STF_HOT_KEY) != 0 ? KitShownText(string->Text())
                                                        : std::string(string->Text());
    }
    if (auto* combo = dynamic_cast<const KIT_COMBO_BOX*>(&object)) return combo->Text();
    if (auto* title = dynamic_cast<const KIT_TITLE*>(&object)) return title->Text();
    if (auto* text = dynamic_cast<const KIT_TEXT*>(&object)) return text->Text();
    return {};
}

int KitTextCompare(const KIT_ELEMENT* a, const KIT_ELEMENT* b) {
    const auto* oa = dynamic_cast<const KIT_WINDOW_OBJECT*>(a);
    const auto* ob = dynamic_cast<const KIT_WINDOW_OBJECT*>(b);
    // A null element, or one that is not a window object, sorts as the empty text.
    const std::string ta = oa != nullptr ? KitObjectText(*oa) : std::string();
    const std::string tb = ob != nullptr ? KitObjectText(*ob) : std::string();
    const std::size_t n = std::min(ta.size(), tb.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(ta[i]));
        const int cb = std::tolower(static_cast<unsigned char>(tb[i]));
        // Callers may rely on the sign alone: "ab" against "ad" gives -2, while texts that differ
        // only in length give -1 or 1.
        if (ca != cb) return ca - cb;
    }
    if (ta.size() != tb.size()) return ta.size() < tb.size() ? -1 : 1;
    // Reached when the texts differ at most in case: "Radio.dat" sorts before "radio.dat" because
    // 'R' has the lower byte value. Just identical texts give 0.
    return ta.compare(tb);
}
