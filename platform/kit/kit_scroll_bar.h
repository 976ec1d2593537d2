// Scroll bars: a vertical bar takes the right column of its parent's client area, a horizontal
// one the bottom line. It is told position, range, step and page; a click on an arrow scrolls a
// step, on the track a page, a thumb drag the difference: the parent gets SYS_VSCROLL or
// SYS_HSCROLL with that delta.
#pragma once

#include "platform/kit/kit_window.h"

class KIT_SCROLL_BAR : public KIT_WINDOW_OBJECT {
  public:
    // Scroll flags SB_VERTICAL, SB_HORIZONTAL or SB_CORNER (the piece where two bars meet);
    // the program passes OF_BORDER + OF_SUPPORT + OF_TAKES_REGION.
    KIT_SCROLL_BAR(int left, int top, int width, int height, int scrollFlags, int objectFlags);
    KIT_SCROLL_BAR(int scrollFlags, int objectFlags)
        : KIT_SCROLL_BAR(0, 0, 1, 1, scrollFlags, objectFlags) {}

    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    void ClaimRegion(KIT_REGION& client) override;

    // Position in 0 .. range; step for the arrows, page for the track.
    void SetScroll(int position, int range, int step, int page);
    int Position() const { return position_; }
    int Range() const { return range_; }
    int Step() const { return step_; }
    int Page() const { return page_; }
    bool IsVertical() const { return (scrollFlags & SB_VERTICAL) != 0; }

    int scrollFlags;

  private:
    int Length() const;
    int ThumbCell() const;  // offset of the thumb within the track
    int OffsetOf(const KIT_POSITION& p) const;
    void Send(int delta);
    int position_ = 0;
    int range_ = 0;
    int step_ = 1;
    int page_ = 1;
    int dragFrom_ = -1;
};
