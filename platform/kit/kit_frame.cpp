/*
 * Places and draws the decorations around a window. Each ClaimRegion gets the client region by
 * reference, sets its object's own region and takes from the client only what it uses up. The
 * title and the two buttons ask TopLine for a line and place themselves at fixed distances from
 * its ends, which keeps them clear of one another. They look up the window and its border anew on
 * each call, so no pointers between them have to be kept up to date. Colours depend on whether the
 * window is in front at the time of drawing.
 */
#include "platform/kit/kit_frame.h"

#include "platform/kit/kit_display.h"
#include "platform/kit/kit_menu.h"

namespace {

// Null when the object has no parent or its parent is no KIT_WINDOW, so callers test the result.
KIT_WINDOW* WindowOf(const KIT_WINDOW_OBJECT& object) {
    return dynamic_cast<KIT_WINDOW*>(object.Parent());
}

bool HasBorder(const KIT_WINDOW& window) {
    for (auto* o = window.SupportFirst(); o != nullptr; o = o->NextObject()) {
        if (dynamic_cast<KIT_BORDER*>(o) != nullptr) return true;
    }
    return false;
}

// The top border line: title, system and maximize buttons share it and take no line of their
// own. A window without a border gives its first client line instead.
KIT_REGION TopLine(KIT_WINDOW_OBJECT& object, KIT_REGION& client) {
    KIT_WINDOW* window = WindowOf(object);
    if (window == nullptr) return client;
    if (HasBorder(*window)) {
        // Taken from the window's own region, so it makes no difference whether the border has
        // already shrunk client.
        const KIT_REGION& r = window->TrueRegion();
        return {r.left, r.top, r.right, r.top};
    }
    // One cell wider on each side, in place of the missing border columns, so the callers' offsets
    // still fit: with client.left 0 the line starts at -1, and the system button at left + 1 lands
    // on column 0.
    KIT_REGION line{client.left - 1, client.top, client.right + 1, client.top};
    return line;
}

}  // namespace

// ---- Border ------------------------------------------------------------------------------------

KIT_BORDER::KIT_BORDER() : KIT_WINDOW_OBJECT(0, 0, 0, 0, OF_SUPPORT) {
    SetKitClass(OBJ_BORDER);
}

void KIT_BORDER::ClaimRegion(KIT_REGION& client) {
    SetTrueRegion(client);
    // What is left goes to the objects that claim next: {0, 0, 79, 24} becomes {1, 1, 78, 23}.
    client = {client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
}

void KIT_BORDER::Draw(KIT_DISPLAY& display) {
    const bool active = IsInFrontWindow();
    display.Frame(TrueRegion(), Palette(active ? PAL_ACTIVE : PAL_PLAIN), active);
}

// ---- Title -------------------------------------------------------------------------------------

KIT_TITLE::KIT_TITLE(const char* text, int objectFlags)
    : KIT_WINDOW_OBJECT(0, 0, 0, 0, objectFlags | OF_SUPPORT) {
    SetKitClass(OBJ_TITLE);
    SetText(text);
}

void KIT_TITLE::SetText(const char* text) {
    text_.Set(text, (objectFlags & OF_SHARED_TEXT) != 0);
    KitScreenChanged();
}

void KIT_TITLE::ClaimRegion(KIT_REGION& client) {
    KIT_REGION line = TopLine(*this, client);
    KIT_WINDOW* window = WindowOf(*this);
    // TopLine has to read client.top before it moves here. The buttons leave client as it is.
    if (window != nullptr && !HasBorder(*window)) ++client.top;
    // Room for the system button on the left and the maximize button on the right.
    SetTrueRegion({line.left + 4, line.top, line.right - 4, line.top});
}

void KIT_TITLE::Draw(KIT_DISPLAY& display) {
    const KIT_REGION& r = TrueRegion();
    // An empty title would still paint its two padding blanks over the border.
    if (r.Empty() || Text()[0] == '\0') return;
    std::string shown = " ";
    shown += Text();
    shown += ' ';
    const int width = r.Width();
    // The end is cut, closing blank first: " Notes " in a width of 5 shows as " Note".
    if (static_cast<int>(shown.size()) > width) shown.resize(static_cast<std::size_t>(width));
    int column = r.left;
    // The text is no longer than width by now, so the shift can't be negative; 7 characters in 20
    // columns start 6 columns in.
    if ((objectFlags & OF_CENTER) != 0) column += (width - static_cast<int>(shown.size())) / 2;
    display.Text(column, r.top, shown, Palette(IsInFrontWindow() ? PAL_ACTIVE : PAL_PLAIN));
}

// ---- Maximize button ---------------------------------------------------------------------------

KIT_MAXIMIZE_BUTTON::KIT_MAXIMIZE_BUTTON() : KIT_BUTTON(0, 0, 3, "", BT_NO_TOGGLE, OF_SUPPORT) {
    SetKitClass(OBJ_MAXIMIZE_BUTTON);
}

void KIT_MAXIMIZE_BUTTON::ClaimRegion(KIT_REGION& client) {
    const KIT_REGION line = TopLine(*this, client);
    // With line.right 79 the cells are 76 to 78, between the title, which ends at 75, and the
    // corner.
    SetTrueRegion({line.right - 3, line.top, line.right - 1, line.top});
}

int KIT_MAXIMIZE_BUTTON::Press(const KIT_EVENT& /*event*/) {
    KIT_WINDOW* window = WindowOf(*this);
    if (window == nullptr) return EVT_NOT_PROCESSED;
    // The button changes no size or status itself; it passes on the window's answer.
    return window->Event(KitEventOf(EVT_MAXIMIZE));
}

int KIT_MAXIMIZE_BUTTON::Event(const KIT_EVENT& event) {
    return KIT_BUTTON::Event(event);
}

void KIT_MAXIMIZE_BUTTON::Draw(KIT_DISPLAY& display) {
    const KIT_REGION& r = TrueRegion();
    const KIT_WINDOW* window = WindowOf(*this);
    const bool maximized = window != nullptr && (window->status & OS_MAXIMIZED) != 0;
    const KIT_PALETTE palette = Palette(IsInFrontWindow() ? PAL_ACTIVE : PAL_PLAIN);
    display.Cell(r.left, r.top, '[', palette);
    display.Cell(r.left + 1, r.top, maximized ? 0x12 : 0x18, palette);  // ↕ or ↑
    display.Cell(r.left + 2, r.top, ']', palette);
}

// ---- System button (its menu is in kit_menu.cpp) -----------------------------------------------

void KIT_SYSTEM_BUTTON::ClaimRegion(KIT_REGION& client) {
    const KIT_REGION line = TopLine(*this, client);
    // With line.left 0 the cells are 1 to 3, between the corner and the title, which starts at 4.
    SetTrueRegion({line.left + 1, line.top, line.left + 3, line.top});
}

void KIT_SYSTEM_BUTTON::Draw(KIT_DISPLAY& display) {
    const KIT_REGION& r = TrueRegion();
    const KIT_PALETTE palette = Palette(IsInFrontWindow() ? PAL_ACTIVE : PAL_PLAIN);
    display.Cell(r.left, r.top, '[', palette);
    display.Cell(r.left + 1, r.top, 0xF0, palette);  // ≡
    display.Cell(r.left + 2, r.top, ']', palette);
}
