// Scrolling windows: a kit window whose children may lie outside its client area. It measures
// them, adds and removes its own scroll bars, and scrolls by moving its children. The form
// windows and the table windows are scroll windows; the window owns its bars like its children.
#pragma once

#include <cstdint>

#include "platform/kit/kit_scroll_bar.h"
#include "platform/kit/kit_window.h"

// The program's key rows of every scroll window and of everything inside one: the kit's keys,
// the cell keys, the scrolling keys and the row and cell commands of the tables.
extern const KIT_EVENT_MAP_ENTRY SCROLL_WINDOW_EVENT_MAP[];

class SCROLL_WINDOW : public KIT_WINDOW {
  public:
    SCROLL_WINDOW(int left, int top, int width, int height, int objectFlags = OF_NO_FLAGS,
                  int advancedFlags = OAF_NO_FLAGS, int helpContext = 0,
                  KIT_WINDOW_OBJECT* minimizedObject = nullptr);

    // The scrolling commands and keys (every scroll becomes a SYS_VSCROLL or SYS_HSCROLL the
    // window sends itself), layout with the bars kept up to date; the rest is the kit's.
    int Event(const KIT_EVENT& event) override;
    bool ScrollsChildren() const override { return true; }

    // Bars are support objects of the window, made and deleted by UpdateScrollBars.
    KIT_SCROLL_BAR* verticalBar = nullptr;
    KIT_SCROLL_BAR* horizontalBar = nullptr;
    // The client area on the screen, as last measured.
    KIT_REGION clientRegion;
    KIT_SCROLL_BAR* cornerPiece = nullptr;
    // Amounts scrolled and their greatest values.
    std::int16_t verticalOffset = 0;
    std::int16_t horizontalOffset = 0;
    std::int16_t verticalRange = 0;
    std::int16_t horizontalRange = 0;
    // Distances of the first child from the client area's edges, unscrolled.
    std::int16_t topOrigin = 0;
    std::int16_t leftOrigin = 0;
    // Extent of the children, in the client area's cells as they lie now.
    std::int16_t contentTop = 0;
    std::int16_t contentLeft = 0;
    std::int16_t contentBottom = 0;
    std::int16_t contentRight = 0;

  private:
    int Scroll(bool vertical, int delta);
    int SendScroll(bool vertical, int delta);
    int ToCurrent(const KIT_EVENT& event);
    int ScrollBarsUnneeded(const KIT_EVENT& event);
};

// One character cell of the display: the step of the one-cell scrolls, horizontal ones too.
int ScrollCellHeight();
// Brings a region of the window's client area (in its children's coordinates) in when it lies
// left of or above the client area, one cell from the edge; a bar no longer needed goes, and the
// window scrolls back to 0 in that direction.
void ScrollIntoView(SCROLL_WINDOW* window, const KIT_REGION& region);
// Moves every child up by dy and left by dx; each recomputes itself. A window back at 0 whose
// content now fits has its bar removed (through SCROLL_BARS_UNNEEDED, since a bar may be the
// one scrolling).
void ShiftChildren(SCROLL_WINDOW* window, int dy, int dx);
// Measures the children, adds or removes the bars, sets the ranges; with tellBars each bar gets
// its position, range, step and page.
void UpdateScrollBars(SCROLL_WINDOW* window, bool tellBars);
