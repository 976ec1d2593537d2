/*
 * Turns mouse presses on a bar one cell thick into scroll deltas for the parent, and draws the bar
 * from the same geometry. The first and last cells are the arrows and the cells between are the
 * track, so a track offset is the bar offset less one. The bar never moves its own position: Send
 * hands the parent a delta, and the thumb moves only when SetScroll is called.
 */
#include "platform/kit/kit_scroll_bar.h"

#include <algorithm>

#include "platform/kit/kit_display.h"

KIT_SCROLL_BAR::KIT_SCROLL_BAR(int left, int top, int width, int height, int scrollFlags,
                               int objectFlags)
    : KIT_WINDOW_OBJECT(left, top, width, height, objectFlags), scrollFlags(scrollFlags) {
    SetKitClass(OBJ_SCROLL_BAR);
}

// Region edges are inclusive, so a bar one column wide has left equal to right. Its strip is then
// cut from client, and whatever claims next gets the rest.
void KIT_SCROLL_BAR::ClaimRegion(KIT_REGION& client) {
    if ((scrollFlags & SB_VERTICAL) != 0) {
        SetTrueRegion({client.right, client.top, client.right, client.bottom});
        --client.right;
    } else if ((scrollFlags & SB_HORIZONTAL) != 0) {
        SetTrueRegion({client.left, client.bottom, client.right, client.bottom});
        --client.bottom;
    } else {
        // The corner piece where two bars meet takes no room of its own.
        SetTrueRegion({client.right + 1, client.bottom + 1, client.right + 1, client.bottom + 1});
    }
}

void KIT_SCROLL_BAR::SetScroll(int position, int range, int step, int page) {
    range_ = std::max(0, range);
    // Uses the range already raised to at least 0, since clamp needs its bounds in order.
    position_ = std::clamp(position, 0, range_);
    step_ = std::max(1, step);
    page_ = std::max(1, page);
    KitScreenChanged();
}

int KIT_SCROLL_BAR::Length() const {
    return IsVertical() ? TrueRegion().Height() : TrueRegion().Width();
}

int KIT_SCROLL_BAR::ThumbCell() const {
    const int track = Length() - 2;
    if (track <= 0) return -1;
    if (range_ <= 0) return 0;
    // Half the range is added to round to the nearest cell: with 10 track cells, range 90 and
    // position 45, (45 * 9 + 45) / 90 gives cell 5.
    return (position_ * (track - 1) + range_ / 2) / range_;
}

int KIT_SCROLL_BAR::OffsetOf(const KIT_POSITION& p) const {
    return IsVertical() ? p.line - TrueRegion().top : p.column - TrueRegion().left;
}

void KIT_SCROLL_BAR::Send(int delta) {
    if (delta == 0 || Parent() == nullptr) return;
    KIT_EVENT scroll = KitEventOf(IsVertical() ? SYS_VSCROLL : SYS_HSCROLL);
    scroll.delta = delta;
    Parent()->Event(scroll);
}

int KIT_SCROLL_BAR::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    if ((scrollFlags & (SB_VERTICAL | SB_HORIZONTAL)) == 0) return KIT_WINDOW_OBJECT::Event(event);
    const int track = Length() - 2;
    const int offset = OffsetOf(event.position);
    switch (logical) {
        case EVT_BEGIN_SELECT: {
            dragFrom_ = -1;
            if (offset <= 0) {
                Send(-step_);
            } else if (offset >= Length() - 1) {
                Send(step_);
            } else {
                const int thumb = ThumbCell();
                if (offset - 1 < thumb) {
                    Send(-page_);
                } else if (offset - 1 > thumb) {
                    Send(page_);
                } else {
                    // Pressing the thumb sends nothing yet; a value of 0 or more marks a drag in
                    // progress.
                    dragFrom_ = offset - 1;
                }
            }
            return logical;
        }
        case EVT_CONTINUE_SELECT:
            if (dragFrom_ >= 0 && track > 1) {
                const int cell = std::clamp(offset - 1, 0, track - 1);
                // Reverses ThumbCell, also rounded: with 10 track cells and range 90, cell 9 gives
                // (810 + 4) / 9 = 90, so the last cell reaches the end. The test for track > 1
                // keeps the divisor above 0.
                const int wanted = (cell * range_ + (track - 1) / 2) / (track - 1);
                Send(wanted - position_);
            }
            return logical;
        case EVT_END_SELECT:
            dragFrom_ = -1;
            return logical;
        default:
            return KIT_WINDOW_OBJECT::Event(event);
    }
}

void KIT_SCROLL_BAR::Draw(KIT_DISPLAY& display) {
    if ((scrollFlags & (SB_VERTICAL | SB_HORIZONTAL)) == 0) return;
    const KIT_REGION& r = TrueRegion();
    const KIT_PALETTE palette = Palette(PAL_PLAIN);
    const bool vertical = IsVertical();
    const int length = Length();
    const int thumb = ThumbCell();
    for (int i = 0; i < length; ++i) {
        std::uint8_t ch = 0xB0;  // ░
        // The arrows are tested first, so a thumb of -1 (no track) is never drawn.
        if (i == 0) {
            ch = vertical ? 0x18 : 0x1B;  // ↑ ←
        } else if (i == length - 1) {
            ch = vertical ? 0x19 : 0x1A;  // ↓ →
        } else if (i - 1 == thumb) {
            ch = 0xFE;  // ■
        }
        if (vertical) {
            display.Cell(r.left, r.top + i, ch, palette);
        } else {
            display.Cell(r.left + i, r.top, ch, palette);
        }
    }
}
