/*
 * Implements two windows whose children are the entries of a list, each with a top index that says
 * which entry is on the first visible line. The combo box draws a single line and opens its list
 * as an overlay through the window manager; while it is open, OverlayEvent moves a highlight that
 * is separate from the current entry until a choice is made. The vertical list highlights its
 * current entry directly, and LayOutWithin derives the entries' regions from the top index. Both
 * take scrolling as SYS_VSCROLL with a distance and report their position to an optional bar
 * through TellBar.
 */
#include "platform/kit/kit_list_box.h"

#include <algorithm>
#include <optional>

#include "platform/kit/kit_display.h"
#include "platform/kit/kit_scroll_bar.h"

namespace {

bool IsPositional(int type) {
    // Relies on the numeric order of the EVT_ codes: a mouse event with a value outside these
    // bounds would not be treated as positional.
    return type == DEV_MOUSE || (type >= EVT_MOUSE_MOVE && type <= EVT_END_ALT_SELECT);
}

// Searched anew on each call, so no pointer to a bar can go stale. The first vertical bar wins and
// horizontal ones are passed over.
KIT_SCROLL_BAR* BarOf(const KIT_WINDOW& window) {
    for (auto* o = window.SupportFirst(); o != nullptr; o = o->NextObject()) {
        auto* bar = dynamic_cast<KIT_SCROLL_BAR*>(o);
        if (bar != nullptr && bar->IsVertical()) return bar;
    }
    return nullptr;
}

// Gives -1 for an object that isn't among the entries, null included; callers have to allow for
// that.
int IndexOf(const KIT_WINDOW& window, const KIT_WINDOW_OBJECT* entry) {
    int i = 0;
    for (auto* o = window.First(); o != nullptr; o = o->NextObject(), ++i) {
        if (o == entry) return i;
    }
    return -1;
}

// The entry at an index of a list's entries, or null past their end.
KIT_WINDOW_OBJECT* EntryOf(const KIT_WINDOW& window, int index) {
    int i = 0;
    for (auto* o = window.First(); o != nullptr; o = o->NextObject(), ++i) {
        if (i == index) return o;
    }
    return nullptr;
}

// Where a step of `direction` entries from the current one comes to, held within the list.
int SteppedIndex(const KIT_WINDOW& window, int direction) {
    const int index = IndexOf(window, window.Current());
    // With no current entry the index is -1, so a step down lands on entry 0. The inner max keeps
    // the upper bound from falling below 0 in an empty list, since std::clamp needs its bounds in
    // order.
    return std::clamp(index + direction, 0, std::max(0, window.Count() - 1));
}

// How far a list key moves, in entries: one, a page, or past either end; none for other events.
std::optional<int> ListMove(int logical, int page, int count) {
    switch (logical) {
        case EVT_UP:
            return -1;
        case EVT_DOWN:
            return 1;
        case EVT_PAGE_UP:
            return -page;
        case EVT_PAGE_DOWN:
            return page;
        case EVT_TOP:
            // The whole count is enough to pass the end from any entry, and the callers clamp the
            // result: from index 7 of 10 entries the sum is -3, which becomes 0.
            return -count;
        case EVT_BOTTOM:
            return count;
        default:
            return std::nullopt;
    }
}

int Lines() {
    return kitDisplay != nullptr ? kitDisplay->lines : kitScreenLines;
}

}  // namespace

// ---- Combo box ---------------------------------------------------------------------------------

KIT_COMBO_BOX::KIT_COMBO_BOX(int left, int top, int width, int listHeight,
                             KIT_COMPARE_FUNCTION compare, int windowFlags, int objectFlags,
                             int advancedFlags)
    : KIT_WINDOW(left, top, width, 1, objectFlags, advancedFlags),
      listHeight(listHeight),
      windowFlags(windowFlags) {
    SetKitClass(OBJ_COMBO_BOX);
    Children().compareFunction = compare;
}

KIT_COMBO_BOX::~KIT_COMBO_BOX() {
    // OpenList handed this object's address to the window manager, so the list has to be shut
    // before the box goes away.
    CloseList();
}

void KIT_COMBO_BOX::Add(KIT_WINDOW_OBJECT* object) {
    KIT_WINDOW::Add(object);
    // Support objects such as the scroll bar aren't entries and must not become the shown one. An
    // entry is chosen here only if there is no current one yet.
    if (object != nullptr && (object->objectFlags & OF_SUPPORT) == 0 && Current() == nullptr) {
        SetCurrentEntry(First());
    }
}

void KIT_COMBO_BOX::LayOutWithin() {
    // The entries show only in the dropped list; the bar belongs to the list too.
    SetClientRegion(TrueRegion());
}

KIT_WINDOW_OBJECT* KIT_COMBO_BOX::EntryAt(int index) const {
    return EntryOf(*this, index);
}

void KIT_COMBO_BOX::SetText(const char* text) {
    shown_ = text != nullptr ? text : "";
    KitScreenChanged();
}

void KIT_COMBO_BOX::SetCurrentEntry(KIT_WINDOW_OBJECT* entry) {
    if (entry == nullptr || entry->Parent() != this) return;
    SetCurrent(entry);
    // A copy of the text, so a later change to the entry isn't seen until it is read again.
    shown_ = KitObjectText(*entry);
    KitScreenChanged();
}

void KIT_COMBO_BOX::Step(int direction) {
    // An empty list gives a null entry, and the box stays as it is.
    if (KIT_WINDOW_OBJECT* entry = EntryAt(SteppedIndex(*this, direction))) SetCurrentEntry(entry);
}

KIT_REGION KIT_COMBO_BOX::ListLines() const {
    KIT_REGION r = listRegion_;
    // The bar's column is left out, both for drawing entries and for finding the one under the
    // pointer: a list over columns 10 to 29 keeps 10 to 28.
    if (BarOf(*this) != nullptr) --r.right;
    return r;
}

void KIT_COMBO_BOX::TellBar() {
    if (KIT_SCROLL_BAR* bar = BarOf(*this)) {
        const int height = listRegion_.Height();
        // The second value is the largest top index: 20 entries on 8 lines can scroll to 12, and a
        // list that fits gives 0.
        bar->SetScroll(top_, std::max(0, Count() - height), 1, height);
    }
}

void KIT_COMBO_BOX::ScrollToHighlight() {
    const int height = std::max(1, listRegion_.Height());
    // Scrolls no further than needed to show the highlight: with 8 lines and top_ at 0, highlight
    // 9 moves top_ to 2. The clamp afterwards keeps the last page full where there are enough
    // entries.
    if (highlight_ < top_) top_ = highlight_;
    if (highlight_ >= top_ + height) top_ = highlight_ - height + 1;
    top_ = std::clamp(top_, 0, std::max(0, Count() - height));
    TellBar();
    KitScreenChanged();
}

void KIT_COMBO_BOX::MoveHighlight(int direction) {
    highlight_ = std::clamp(highlight_ + direction, 0, std::max(0, Count() - 1));
    ScrollToHighlight();
}

void KIT_COMBO_BOX::OpenList() {
    // An empty list must not open, because OverlayEvent clamps the highlight to Count() - 1 and
    // needs at least one entry for that.
    if (kitWindowManager == nullptr || Count() == 0 || (objectFlags & OF_NON_SELECTABLE) != 0) {
        return;
    }
    const KIT_REGION& r = TrueRegion();
    // No taller than the entries need, and one line at least even if listHeight is 0.
    const int height = std::max(1, std::min(listHeight, Count()));
    // Below the box, or above it when the screen ends first.
    int top = r.bottom + 1;
    if (top + height > Lines()) top = std::max(0, r.top - height);
    listRegion_ = {r.left, top, r.right, top + height - 1};
    if (KIT_SCROLL_BAR* bar = BarOf(*this)) {
        KIT_REGION list = listRegion_;
        // The bar claims from a copy, so listRegion_ keeps its full width and ListLines can take
        // off the column itself.
        bar->ClaimRegion(list);
    }
    // A missing current entry gives -1, raised here to the first entry. Since top_ restarts at 0,
    // a current entry beyond the first page opens on the bottom line of the list.
    highlight_ = std::max(0, IndexOf(*this, Current()));
    top_ = 0;
    ScrollToHighlight();
    open_ = true;
    kitWindowManager->OpenOverlay(this);
}

void KIT_COMBO_BOX::CloseList() {
    ShutOverlay();
    open_ = false;
}

int KIT_COMBO_BOX::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    switch (logical) {
        case SYS_CREATE:
            LayOut();
            // Replaces whatever SetText put there and picks up a changed entry text.
            if (Current() != nullptr) shown_ = KitObjectText(*Current());
            KitScreenChanged();
            return logical;
        case SYS_INITIALIZE:
        case SYS_CURRENT:
        case SYS_NON_CURRENT:
        case SYS_REMOVED:
            KitScreenChanged();
            return logical;
        case SYS_REDISPLAY:
            KitScreenChanged();
            return logical;
        case SYS_CHANGED:
            LayOut();
            return logical;
        case SYS_VSCROLL:
            // Only the view moves. The highlight may leave it until the next list key brings it
            // back through ScrollToHighlight.
            top_ = std::clamp(top_ + event.delta, 0, std::max(0, Count() - listRegion_.Height()));
            TellBar();
            KitScreenChanged();
            return logical;
        case EVT_UP:
            Step(-1);
            return logical;
        case EVT_DOWN:
            Step(1);
            return logical;
        case EVT_BEGIN_SELECT:
            // The press that shut the list reaches the box too; it must not drop it again.
            if (kitWindowManager == nullptr || kitWindowManager->ClosedByPress() != this) {
                OpenList();
            }
            return logical;
        default:
            break;
    }
    if (event.type == DEV_KEYBOARD && (event.rawCode == RAW_F4 || event.rawCode == RAW_ALT_DOWN)) {
        OpenList();
        return EVT_SELECT;
    }
    // Mouse events count as handled even when nothing came of them; anything else unknown is
    // passed back.
    if (IsPositional(event.type)) return logical;
    return EVT_NOT_PROCESSED;
}

bool KIT_COMBO_BOX::ActsOnFocusingPress(const KIT_POSITION& at) const {
    // Draw puts the arrow in this same column; Contains adds the check on the line.
    return at.column == TrueRegion().right && TrueRegion().Contains(at);
}

int KIT_COMBO_BOX::OverlayEvent(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    KitScreenChanged();
    if (IsPositional(event.type)) {
        KIT_SCROLL_BAR* bar = BarOf(*this);
        if (bar != nullptr && bar->TrueRegion().Contains(event.position)) return bar->Event(event);
        const KIT_REGION lines = ListLines();
        if (!lines.Contains(event.position)) {
            // A drag that slips off the bar must still reach it, the release included, or the bar
            // would not learn that the drag is over.
            if (bar != nullptr && logical != EVT_MOUSE_MOVE) return bar->Event(event);  // a drag
            return logical;
        }
        highlight_ = std::clamp(top_ + event.position.line - lines.top, 0, Count() - 1);
        // The release chooses, so a press can still be dragged to another entry.
        if (logical == EVT_END_SELECT) {
            SetCurrentEntry(EntryAt(highlight_));
            CloseList();
        }
        return logical;
    }
    if (event.type != DEV_KEYBOARD) return EVT_NOT_PROCESSED;
    // List keys move only the highlight; the current entry and the shown text wait for EVT_SELECT.
    if (const auto move = ListMove(logical, std::max(1, listRegion_.Height()), Count())) {
        MoveHighlight(*move);
        return logical;
    }
    switch (logical) {
        case EVT_SELECT:
            SetCurrentEntry(EntryAt(highlight_));
            CloseList();
            return logical;
        case EVT_CANCEL:
            // Nothing needs restoring, as the current entry was never changed.
            CloseList();
            return logical;
        default:
            break;
    }
    if (event.rawCode == RAW_F4 || event.rawCode == RAW_ALT_UP) CloseList();
    return EVT_NOT_PROCESSED;  // an open list takes every key
}

void KIT_COMBO_BOX::Draw(KIT_DISPLAY& display) {
    const KIT_REGION& r = TrueRegion();
    int state = PAL_PLAIN;
    if ((objectFlags & OF_NON_SELECTABLE) != 0) {
        state = PAL_NON_SELECTABLE;
    } else if (IsFocused()) {
        state = PAL_CURRENT;
    }
    const KIT_PALETTE palette = Palette(state);
    display.Fill(r, ' ', palette);
    // The text gets one cell less than the width, which keeps the last one for the arrow.
    display.Text(r.left, r.top, shown_, palette, std::max(0, r.Width() - 1));
    display.Cell(r.right, r.top, 0x19, palette);  // ↓
}

void KIT_COMBO_BOX::OverlayDraw(KIT_DISPLAY& display) {
    const KIT_REGION lines = ListLines();
    const KIT_PALETTE plain = Palette(PAL_PLAIN);
    const KIT_PALETTE current = Palette(PAL_CURRENT);
    display.Fill(listRegion_, ' ', plain);
    for (int i = 0; i < lines.Height(); ++i) {
        KIT_WINDOW_OBJECT* entry = EntryAt(top_ + i);
        // The lines below the last entry are already blank from the fill.
        if (entry == nullptr) break;
        display.Text(lines.left, lines.top + i, KitObjectText(*entry),
                     top_ + i == highlight_ ? current : plain, lines.Width());
    }
    // Comes last because the fill above covers the bar's column too.
    if (KIT_SCROLL_BAR* bar = BarOf(*this)) bar->Draw(display);
}

// ---- Vertical list -----------------------------------------------------------------------------

KIT_VLIST::KIT_VLIST(int left, int top, int width, int height, KIT_COMPARE_FUNCTION compare,
                     int windowFlags, int objectFlags, int advancedFlags)
    : KIT_WINDOW(left, top, width, height, objectFlags, advancedFlags), windowFlags(windowFlags) {
    SetKitClass(OBJ_VLIST);
    Children().compareFunction = compare;
}

void KIT_VLIST::Add(KIT_WINDOW_OBJECT* object) {
    KIT_WINDOW::Add(object);
    // The first entry stays current while the list fills, sorted or not.
    if (object != nullptr && (object->objectFlags & OF_SUPPORT) == 0 &&
        (Current() == nullptr || (object == First() && Current() == object->NextObject()))) {
        SetCurrent(First());
    }
    // A new entry can shift those behind it and changes the bar's range. Before the first layout
    // there is no region to place entries in.
    if (IsLaidOut()) LayOutWithin();
}

int KIT_VLIST::Visible() const {
    // At least 1, so that a page key still moves when the client region has no lines.
    return std::max(1, ClientRegion().Height());
}

void KIT_VLIST::LayOutWithin() {
    KIT_REGION client = TrueRegion();
    if (KIT_SCROLL_BAR* bar = BarOf(*this)) bar->ClaimRegion(client);
    // Has to come before the clamp, because Visible() reads the client region's height.
    SetClientRegion(client);
    top_ = std::clamp(top_, 0, std::max(0, Count() - Visible()));
    int i = 0;
    for (auto* o = First(); o != nullptr; o = o->NextObject(), ++i) {
        o->relative = {0, i - top_, client.Width() - 1, i - top_};
        o->ComputeTrueRegion();
    }
    TellBar();
}

void KIT_VLIST::TellBar() {
    if (KIT_SCROLL_BAR* bar = BarOf(*this)) {
        bar->SetScroll(top_, std::max(0, Count() - Visible()), 1, Visible());
    }
}

void KIT_VLIST::ScrollToCurrent() {
    const int index = IndexOf(*this, Current());
    if (index < 0) return;
    if (index < top_) top_ = index;
    if (index >= top_ + Visible()) top_ = index - Visible() + 1;
    // Also clamps top_ and informs the bar, so neither is done here.
    LayOutWithin();
    KitScreenChanged();
}

void KIT_VLIST::SetCurrentEntry(KIT_WINDOW_OBJECT* entry) {
    if (entry == nullptr || entry->Parent() != this) return;
    SetCurrent(entry);
    ScrollToCurrent();
}

void KIT_VLIST::Step(int direction) {
    if (KIT_WINDOW_OBJECT* entry = EntryOf(*this, SteppedIndex(*this, direction))) {
        SetCurrentEntry(entry);
    }
}

int KIT_VLIST::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    if (const auto move = ListMove(logical, Visible(), Count())) {
        Step(*move);
        return logical;
    }
    switch (logical) {
        case SYS_CREATE:
        case SYS_CHANGED:
            LayOut();
            return logical;
        case SYS_INITIALIZE:
        case SYS_CURRENT:
        case SYS_NON_CURRENT:
        case SYS_REMOVED:
        case SYS_REDISPLAY:
            KitScreenChanged();
            return logical;
        case SYS_VSCROLL:
            // May run out of range for a moment; LayOutWithin clamps it before using it.
            top_ += event.delta;
            LayOutWithin();
            KitScreenChanged();
            return logical;
        case EVT_SELECT:
            // The entry gets a fresh EVT_SELECT in place of the key event, and its answer becomes
            // the list's.
            if (Current() != nullptr) return Current()->Event(KitEventOf(EVT_SELECT));
            return logical;
        default:
            break;
    }
    if (IsPositional(event.type)) {
        KIT_SCROLL_BAR* bar = BarOf(*this);
        const bool begin = logical == EVT_BEGIN_SELECT;
        // Besides what lies on the bar, it gets all pointer events outside the client region
        // except a press, so a drag goes on after slipping off it. A press outside both does
        // nothing.
        if (bar != nullptr && (bar->TrueRegion().Contains(event.position) ||
                               (!begin && !ClientRegion().Contains(event.position)))) {
            return bar->Event(event);
        }
        for (auto* o = First(); o != nullptr; o = o->NextObject()) {
            if (!o->TrueRegion().Contains(event.position) ||
                !ClientRegion().Contains(event.position)) {
                continue;
            }
            // Made current first, so that code run by the entry's own handler finds it as
            // CurrentEntry().
            if (begin) SetCurrentEntry(o);
            return o->Event(event);
        }
        return logical;
    }
    return EVT_NOT_PROCESSED;
}

void KIT_VLIST::Draw(KIT_DISPLAY& display) {
    const KIT_REGION outer = display.Clip();
    // Each clip is cut from the caller's, so nothing is painted outside it. Entries are held to
    // the client region and can't run over the bar, which needs the wider clip again. The caller's
    // clip has to be put back at the end.
    display.SetClip(outer.Intersect(TrueRegion()));
    display.Fill(TrueRegion(), ' ', Palette(PAL_PLAIN));
    display.SetClip(outer.Intersect(ClientRegion()));
    DrawChildren(display);
    display.SetClip(outer.Intersect(TrueRegion()));
    DrawSupport(display);
    display.SetClip(outer);
}

void KIT_VLIST::DrawChildren(KIT_DISPLAY& display) {
    // Entries in the list's colours; the current one highlighted.
    const KIT_PALETTE plain = Palette(PAL_PLAIN);
    const KIT_PALETTE current = Palette(PAL_CURRENT);
    const KIT_PALETTE greyed = Palette(PAL_NON_SELECTABLE);
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        const KIT_REGION& r = o->TrueRegion();
        // Checking the top line is enough, as LayOutWithin makes each entry one line high.
        if (r.top < ClientRegion().top || r.top > ClientRegion().bottom) continue;
        KIT_PALETTE palette = o == Current() ? current : plain;
        // Comes after the highlight and overrides it, even for the current entry.
        if ((o->objectFlags & OF_NON_SELECTABLE) != 0) palette = greyed;
        display.Text(r.left, r.top, KitObjectText(*o), palette, r.Width());
    }
}
