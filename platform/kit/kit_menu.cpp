/*
 * Drives the drop-down menus: a press or hot key on a bar item or the system button places its
 * pop-up below it and hands the pop-up to the window manager as an overlay, so input then arrives
 * in OverlayEvent. Choosing shuts the menu first and then sends EVT_SELECT to the item, whose
 * Press runs the button's action and posts any window request. The pop-up keeps the highlight and
 * the open flag, and a bar item reads that flag to draw itself as current. Each pop-up points back
 * to its owner, which is how Left, Right and unmatched letters reach the neighbouring menus
 * through the bar.
 */
#include "platform/kit/kit_menu.h"

#include <algorithm>
#include <cctype>

#include "platform/kit/kit_display.h"

namespace {

// Without a display the kit-wide size stands in, so a menu can still be placed on the screen.
int Columns() {
    return kitDisplay != nullptr ? kitDisplay->columns : kitScreenColumns;
}

int Lines() {
    return kitDisplay != nullptr ? kitDisplay->lines : kitScreenLines;
}

// Relies on the mouse codes forming one unbroken range: a code added between these two ends is
// hit-tested by position in both the bar and the pop-up.
bool IsPositional(int type) {
    return type == DEV_MOUSE || (type >= EVT_MOUSE_MOVE && type <= EVT_END_ALT_SELECT);
}

// Another item of the bar has that hot key.
bool OtherBarItemHas(const KIT_MENU_BAR& bar, const KIT_WINDOW_OBJECT* open, char letter) {
    // Greyed items count here too; whether the item can really open is left to OpenHotKey.
    for (auto* o = bar.First(); o != nullptr; o = o->NextObject()) {
        if (o != open && o->HotKey() == letter) return true;
    }
    return false;
}

}  // namespace

// ---- Pop-up menu -------------------------------------------------------------------------------

KIT_POPUP_MENU::KIT_POPUP_MENU(KIT_WINDOW_OBJECT* owner)
    : KIT_WINDOW(0, 0, 1, 1, OF_NO_FLAGS), owner_(owner) {
    SetKitClass(OBJ_POPUP_MENU);
    // The owner is only linked as parent here; the pop-up itself is held by the owner's
    // unique_ptr.
    SetParent(owner);
}

KIT_POPUP_MENU::~KIT_POPUP_MENU() {
    // Open gave the window manager a pointer to this menu, so the overlay is shut before the
    // object goes away.
    Close();
    SetParent(nullptr);
}

// Follows the longest item: a shown text of 5 characters gives 9 columns. Children that are not
// pop-up items do not widen the menu.
int KIT_POPUP_MENU::Width() const {
    int width = 0;
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        if (auto* item = dynamic_cast<KIT_POPUP_ITEM*>(o)) {
            width = std::max(width, static_cast<int>(item->ShownText().size()));
        }
    }
    return width + 4;  // the frame and a blank on each side
}

void KIT_POPUP_MENU::LayOutWithin() {
    const KIT_REGION& r = TrueRegion();
    SetClientRegion({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
    int line = r.top + 1;
    for (auto* o = First(); o != nullptr; o = o->NextObject(), ++line) {
        o->SetTrueRegion({r.left + 1, line, r.right - 1, line});
    }
}

void KIT_POPUP_MENU::Open(int column, int line) {
    // An empty menu stays shut without an error, so callers ask IsOpen afterwards instead of
    // assuming success.
    if (kitWindowManager == nullptr || Count() == 0) return;
    const int width = Width();
    const int height = Count() + 2;
    // Shifts the menu left until it fits: width 9 asked for at column 75 of 80 opens at 71. The
    // inner max keeps the upper bound from going below 0, which std::clamp does not allow.
    column = std::clamp(column, 0, std::max(0, Columns() - width));
    if (line + height > Lines()) line = std::max(0, Lines() - height);
    SetTrueRegion({column, line, column + width - 1, line + height - 1});
    LayOutWithin();
    // A null highlight makes Step(1) begin before the first item. If nothing is choosable it stays
    // null, which Choose accepts.
    highlight_ = nullptr;
    Step(1);
    open_ = true;
    kitWindowManager->OpenOverlay(this);
}

void KIT_POPUP_MENU::Close() {
    ShutOverlay();
    open_ = false;
}

// Resets the state when the overlay is closed from the window manager's side as well as through
// Close.
void KIT_POPUP_MENU::OverlayClosed() {
    open_ = false;
    highlight_ = nullptr;
}

int KIT_POPUP_MENU::Choose(KIT_POPUP_ITEM* item) {
    if (item == nullptr || !item->IsChoosable()) return EVT_NOT_PROCESSED;
    // Closing comes first, so the item's action runs with the menu already gone. The item pointer
    // is a parameter, not highlight_, and so outlasts the reset in OverlayClosed.
    Close();
    return item->Event(KitEventOf(EVT_SELECT));
}

// Moves the highlight to the next choosable item; greyed items and separators are skipped.
void KIT_POPUP_MENU::Step(int direction) {
    std::vector<KIT_POPUP_ITEM*> items;
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        if (auto* item = dynamic_cast<KIT_POPUP_ITEM*>(o)) items.push_back(item);
    }
    if (items.empty()) return;
    const int n = static_cast<int>(items.size());
    int at = static_cast<int>(std::find(items.begin(), items.end(), highlight_) - items.begin());
    // With no highlight yet, the start lies just outside the list. For 3 items, down gives (-1 + 1
    // + 3) % 3 = 0, the first, and up gives (3 - 1 + 3) % 3 = 2, the last.
    if (at == n) at = direction > 0 ? -1 : n;
    // At most one full round: a sole choosable item comes back to itself, and with none the
    // highlight is left as it was.
    for (int i = 0; i < n; ++i) {
        at = (at + direction + n) % n;
        if (items[static_cast<std::size_t>(at)]->IsChoosable()) {
            highlight_ = items[static_cast<std::size_t>(at)];
            return;
        }
    }
}

// The frame belongs to no item and gives null. A separator or greyed item is returned like the
// others, so the caller has to test IsChoosable.
KIT_POPUP_ITEM* KIT_POPUP_MENU::ItemAt(const KIT_POSITION& position) const {
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        if (o->TrueRegion().Contains(position)) return dynamic_cast<KIT_POPUP_ITEM*>(o);
    }
    return nullptr;
}

// The first choosable match wins. A greyed item does not hold its letter back from a later item or
// from the bar.
KIT_POPUP_ITEM* KIT_POPUP_MENU::ItemWithHotKey(char letter) const {
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        auto* item = dynamic_cast<KIT_POPUP_ITEM*>(o);
        if (item != nullptr && item->IsChoosable() && item->HotKey() == letter) return item;
    }
    return nullptr;
}

int KIT_POPUP_MENU::Event(const KIT_EVENT& event) {
    return OverlayEvent(event);
}

int KIT_POPUP_MENU::OverlayEvent(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    // The mouse is sorted out by the raw event type, the action by the logical one. Press and drag
    // only move the highlight; the release over a choosable item chooses it. A release elsewhere,
    // such as on the title just pressed, leaves the menu open.
    if (IsPositional(event.type)) {
        KIT_POPUP_ITEM* item = ItemAt(event.position);
        if (logical == EVT_BEGIN_SELECT || logical == EVT_CONTINUE_SELECT) {
            if (item != nullptr && item->IsChoosable()) highlight_ = item;
        } else if (logical == EVT_END_SELECT && item != nullptr && item->IsChoosable()) {
            return Choose(item);
        }
        KitScreenChanged();
        return logical;
    }
    if (event.type != DEV_KEYBOARD) return EVT_NOT_PROCESSED;
    // The system button's menu has no bar item as owner, so bar stays null and Left, Right and
    // letters of other menus have no effect there.
    auto* barItem = dynamic_cast<KIT_MENU_BAR_ITEM*>(owner_);
    auto* bar = barItem != nullptr ? dynamic_cast<KIT_MENU_BAR*>(barItem->Parent()) : nullptr;
    // Asked for before the switch, since nearly every branch below returns by itself.
    KitScreenChanged();
    switch (logical) {
        case EVT_CANCEL:
            Close();
            return logical;
        case EVT_UP:
            Step(-1);
            return logical;
        case EVT_DOWN:
            Step(1);
            return logical;
        case EVT_SELECT:
            return Choose(highlight_);
        case EVT_LEFT:
        case EVT_RIGHT:
            if (bar != nullptr) {
                KIT_MENU_BAR_ITEM* next = bar->Neighbour(barItem, logical == EVT_RIGHT ? 1 : -1);
                // With a single usable menu, Neighbour returns the same item; closing and
                // reopening it would only lose the highlight.
                if (next != nullptr && next != barItem) {
                    Close();
                    next->OpenMenu();
                }
            }
            return logical;
        default:
            break;
    }
    if (event.rawCode == RAW_F10) {
        Close();
        return EVT_CANCEL;
    }
    char letter = static_cast<char>(std::tolower(KitTypedCharacter(event)));
    const char alt = KitAltKeyLetter(event.rawCode);
    // A key without a typed character takes its letter from the Alt code, so Alt and a letter also
    // tries this menu's own items before the bar.
    if (letter == 0) letter = alt;
    if (letter != 0) {
        if (KIT_POPUP_ITEM* item = ItemWithHotKey(letter)) return Choose(item);
        // Alt + another bar item's letter goes over to that menu. So does the letter alone when
        // no item here has it: F10 and a letter reach every bar item where Alt does not come
        // through.
        if (bar != nullptr && (alt != 0 || OtherBarItemHas(*bar, barItem, letter))) {
            Close();
            // This menu is already shut here. If the bar has nothing to open for the letter, it
            // stays shut and the key ends as not processed.
            if (bar->OpenHotKey(letter)) return EVT_SELECT;
        }
    }
    return EVT_NOT_PROCESSED;  // swallowed: an open menu takes every key
}

void KIT_POPUP_MENU::Draw(KIT_DISPLAY& /*display*/) {
    // Painted as the window manager's overlay only.
}

void KIT_POPUP_MENU::OverlayDraw(KIT_DISPLAY& display) {
    const KIT_REGION& r = TrueRegion();
    const KIT_PALETTE palette = Palette(PAL_PLAIN);
    display.Fill(r, ' ', palette);
    display.Frame(r, palette, false);
    // Items are painted after the frame because a separator writes its joins into the frame's side
    // columns.
    for (auto* o = First(); o != nullptr; o = o->NextObject()) o->Draw(display);
}

// ---- Pop-up items ------------------------------------------------------------------------------

KIT_POPUP_ITEM::KIT_POPUP_ITEM(const char* text, int menuItemFlags, int buttonFlags,
                               int objectFlags, KIT_USER_FUNCTION userFunction, int value)
    : KIT_BUTTON(0, 0, 1, text, buttonFlags, objectFlags, userFunction, value),
      menuItemFlags(menuItemFlags) {
    SetKitClass(OBJ_POPUP_ITEM);
}

// The common test for highlight, hot key, click and Press, so a separator or greyed item cannot
// act by any of these ways.
bool KIT_POPUP_ITEM::IsChoosable() const {
    return !IsSeparator() && (objectFlags & OF_NON_SELECTABLE) == 0;
}

int KIT_POPUP_ITEM::Event(const KIT_EVENT& event) {
    if (KitLogicalEvent(*this, event) == EVT_SELECT) return Press(event);
    // Other events go straight to the base object, past KIT_BUTTON's own event handling.
    return KIT_WINDOW_OBJECT::Event(event);
}

int KIT_POPUP_ITEM::Press(const KIT_EVENT& event) {
    if (!IsChoosable()) return EVT_NOT_PROCESSED;
    // The button's action runs before the window requests are posted. The flags are tested one by
    // one, so an item with several of them posts several events, in the order below.
    const int answer = KIT_BUTTON::Press(event);
    if ((menuItemFlags & MI_CLOSE) != 0) KitEventPost(KIT_CLOSE_REQUEST);
    if ((menuItemFlags & MI_MOVE) != 0) KitEventPost(EVT_MOVE);
    if ((menuItemFlags & MI_RESTORE) != 0) KitEventPost(EVT_RESTORE);
    if ((menuItemFlags & MI_MAXIMIZE) != 0) KitEventPost(EVT_MAXIMIZE);
    return answer;
}

void KIT_POPUP_ITEM::Draw(KIT_DISPLAY& display) {
    KIT_REGION r = TrueRegion();
    auto* menu = dynamic_cast<KIT_POPUP_MENU*>(Parent());
    if (IsSeparator()) {
        const KIT_PALETTE palette = menu != nullptr ? menu->Palette(PAL_PLAIN) : Palette(PAL_PLAIN);
        // Both joins lie one column outside the item's region: for columns 11 to 17 they land on
        // 10 and 18, the frame. The menu's palette is used so that the line matches that frame.
        display.Cell(r.left - 1, r.top, 0xC3, palette);  // ├
        for (int c = r.left; c <= r.right; ++c) display.Cell(c, r.top, 0xC4, palette);
        display.Cell(r.right + 1, r.top, 0xB4, palette);  // ┤
        return;
    }
    int state = PAL_PLAIN;
    // Greyed is tested first and wins over the highlight.
    if ((objectFlags & OF_NON_SELECTABLE) != 0) {
        state = PAL_NON_SELECTABLE;
    } else if (menu != nullptr && menu->Highlighted() == this) {
        state = PAL_CURRENT;
    }
    display.Fill(r, ' ', Palette(state));
    // The fill has already covered the full width, so the highlight bar also includes the blank
    // before the text.
    ++r.left;
    DrawText(display, r, state, false);
}

// ---- Menu bar ----------------------------------------------------------------------------------

KIT_MENU_BAR::KIT_MENU_BAR(int indentation, int objectFlags)
    : KIT_WINDOW(0, 0, 1, 1, objectFlags | OF_SUPPORT), indentation(indentation) {
    SetKitClass(OBJ_MENU_BAR);
}

// Takes the top line of the client area and shrinks the caller's region by it, so whatever claims
// space next starts one line lower.
void KIT_MENU_BAR::ClaimRegion(KIT_REGION& client) {
    SetTrueRegion({client.left, client.top, client.right, client.top});
    ++client.top;
    LayOutWithin();
}

void KIT_MENU_BAR::LayOutWithin() {
    const KIT_REGION& r = TrueRegion();
    SetClientRegion(r);
    int column = r.left + indentation;
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        // Children must be KIT_BUTTON objects, as this cast is unchecked. A region holds a leading
        // blank plus the text: a 4-character title at column 0 covers 0 to 4, and the next begins
        // at 5.
        const int width =
            static_cast<int>(KitShownText(static_cast<KIT_BUTTON*>(o)->Text()).size());
        o->SetTrueRegion({column, r.top, column + width, r.top});
        column += width + 1;
    }
}

// Only the mouse is passed on to the items; keys come in through OpenFirst and OpenHotKey instead.
int KIT_MENU_BAR::Event(const KIT_EVENT& event) {
    if (IsPositional(event.type)) {
        for (auto* o = First(); o != nullptr; o = o->NextObject()) {
            if (o->TrueRegion().Contains(event.position)) return o->Event(event);
        }
        return EVT_NOT_PROCESSED;
    }
    if (event.type == SYS_CREATE || event.type == SYS_REDISPLAY) {
        KitScreenChanged();
        return event.type;
    }
    return EVT_NOT_PROCESSED;
}

void KIT_MENU_BAR::Draw(KIT_DISPLAY& display) {
    display.Fill(TrueRegion(), ' ', Palette(PAL_PLAIN));
    for (auto* o = First(); o != nullptr; o = o->NextObject()) o->Draw(display);
}

bool KIT_MENU_BAR::OpenFirst() {
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        auto* item = dynamic_cast<KIT_MENU_BAR_ITEM*>(o);
        // Items without a menu are passed over, not pressed, and so are those whose menu refuses
        // to open.
        if (item != nullptr && item->Menu() != nullptr && item->OpenMenu()) return true;
    }
    return false;
}

bool KIT_MENU_BAR::OpenHotKey(char letter) {
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        auto* item = dynamic_cast<KIT_MENU_BAR_ITEM*>(o);
        if (item == nullptr || item->HotKey() != letter) continue;
        // The first item with the letter decides: if it is greyed, a later item with the same
        // letter is not tried.
        if ((item->objectFlags & OF_NON_SELECTABLE) != 0) return false;
        if (item->Menu() != nullptr) return item->OpenMenu();
        // An item without a menu acts at once, and true then means that the key was used, not that
        // a menu is open.
        item->Press(KitEventOf(EVT_SELECT));
        return true;
    }
    return false;
}

KIT_MENU_BAR_ITEM* KIT_MENU_BAR::Neighbour(KIT_MENU_BAR_ITEM* item, int direction) const {
    std::vector<KIT_MENU_BAR_ITEM*> items;
    for (auto* o = First(); o != nullptr; o = o->NextObject()) {
        auto* i = dynamic_cast<KIT_MENU_BAR_ITEM*>(o);
        if (i != nullptr && i->Menu() != nullptr && (i->objectFlags & OF_NON_SELECTABLE) == 0) {
            items.push_back(i);
        }
    }
    if (items.empty()) return nullptr;
    const int n = static_cast<int>(items.size());
    const int at = static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin());
    // An item that is not among the usable ones leads to the first, whatever the direction.
    if (at == n) return items.front();
    // Adding n keeps the sum from going negative: from item 0 of 3, a step of -1 gives 2. With one
    // item the result is that item itself.
    return items[static_cast<std::size_t>((at + direction + n) % n)];
}

// ---- Menu bar items ----------------------------------------------------------------------------

KIT_MENU_BAR_ITEM::KIT_MENU_BAR_ITEM(const char* text, int buttonFlags, int objectFlags,
                                     KIT_USER_FUNCTION userFunction, int value)
    : KIT_BUTTON(0, 0, 1, text, buttonFlags, objectFlags, userFunction, value) {
    SetKitClass(OBJ_MENU_BAR_ITEM);
}

KIT_MENU_BAR_ITEM::~KIT_MENU_BAR_ITEM() {
    // The pop-up is destroyed while its owner is still whole, because its destructor shuts the
    // overlay and undoes the parent link to this object.
    menu_.reset();
}

KIT_MENU_BAR_ITEM& KIT_MENU_BAR_ITEM::operator+(KIT_WINDOW_OBJECT* item) {
    Add(item);
    return *this;
}

void KIT_MENU_BAR_ITEM::Add(KIT_WINDOW_OBJECT* item) {
    if (item == nullptr) return;
    // The menu comes into being with the first item, and from then on Press opens it instead of
    // running the bar item's own action.
    if (menu_ == nullptr) menu_ = std::make_unique<KIT_POPUP_MENU>(this);
    menu_->Add(item);
}

bool KIT_MENU_BAR_ITEM::OpenMenu() {
    if (menu_ == nullptr || (objectFlags & OF_NON_SELECTABLE) != 0) return false;
    // An open menu counts as success and keeps its highlight, as Open would reset it.
    if (menu_->IsOpen()) return true;
    const KIT_REGION& r = TrueRegion();
    menu_->Open(r.left, r.top + 1);
    return menu_->IsOpen();
}

int KIT_MENU_BAR_ITEM::Press(const KIT_EVENT& event) {
    if (menu_ != nullptr) return OpenMenu() ? EVT_SELECT : EVT_NOT_PROCESSED;
    return KIT_BUTTON::Press(event);
}

int KIT_MENU_BAR_ITEM::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    // A click on the title of the open menu shuts it rather than opening it again.
    if (logical == EVT_BEGIN_SELECT && menu_ != nullptr && kitWindowManager != nullptr &&
        kitWindowManager->ClosedByPress() == menu_.get()) {
        return logical;
    }
    if (logical == EVT_SELECT || logical == EVT_BEGIN_SELECT) return Press(event);
    // The press has already done the work, so the drag and release that follow are only
    // acknowledged.
    if (logical == EVT_END_SELECT || logical == EVT_CONTINUE_SELECT) return logical;
    return KIT_WINDOW_OBJECT::Event(event);
}

void KIT_MENU_BAR_ITEM::Draw(KIT_DISPLAY& display) {
    int state = PAL_PLAIN;
    if ((objectFlags & OF_NON_SELECTABLE) != 0) {
        state = PAL_NON_SELECTABLE;
    } else if (menu_ != nullptr && menu_->IsOpen()) {
        state = PAL_CURRENT;
    }
    KIT_REGION r = TrueRegion();
    // The region's first cell is painted separately, since the text starts one column further on.
    display.Cell(r.left, r.top, ' ', Palette(state));
    ++r.left;
    DrawText(display, r, state, false);
}

// ---- System button -----------------------------------------------------------------------------

KIT_SYSTEM_BUTTON::KIT_SYSTEM_BUTTON(int systemFlags)
    : KIT_BUTTON(0, 0, 3, "", BT_NO_TOGGLE, OF_SUPPORT),
      systemFlags(systemFlags),
      menu_(std::make_unique<KIT_POPUP_MENU>(this)) {
    SetKitClass(OBJ_SYSTEM_BUTTON);
    // With SYF_NO_KIT_ITEMS the menu exists but is empty, and OpenMenu answers false until
    // something has been added.
    if ((systemFlags & SYF_NO_KIT_ITEMS) == 0) {
        menu_->Add(new KIT_POPUP_ITEM("&Move", MI_MOVE, BT_FLAT));
        menu_->Add(new KIT_POPUP_ITEM("&Close", MI_CLOSE, BT_FLAT));
    }
}

KIT_SYSTEM_BUTTON::~KIT_SYSTEM_BUTTON() {
    menu_.reset();
}

KIT_SYSTEM_BUTTON& KIT_SYSTEM_BUTTON::operator+(KIT_WINDOW_OBJECT* item) {
    Add(item);
    return *this;
}

void KIT_SYSTEM_BUTTON::Add(KIT_WINDOW_OBJECT* item) {
    menu_->Add(item);
}

bool KIT_SYSTEM_BUTTON::OpenMenu() {
    if (menu_->IsOpen()) return true;
    const KIT_REGION& r = TrueRegion();
    menu_->Open(r.left, r.top + 1);
    return menu_->IsOpen();
}

// Only opens the menu; KIT_BUTTON::Press is not called, so no user function or value is involved.
int KIT_SYSTEM_BUTTON::Press(const KIT_EVENT& /*event*/) {
    return OpenMenu() ? EVT_SELECT : EVT_NOT_PROCESSED;
}

// Unlike a bar item it opens on every press, the one that has just closed its menu included:
// a form's system button counts the presses on it (two in quick succession close the form) and
// leaves a late one to open the menu again.
int KIT_SYSTEM_BUTTON::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    if (logical == EVT_BEGIN_SELECT || logical == EVT_SELECT) return Press(event);
    if (logical == EVT_END_SELECT || logical == EVT_CONTINUE_SELECT) return logical;
    return KIT_WINDOW_OBJECT::Event(event);
}
