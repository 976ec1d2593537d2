/*
 * Paints a one-row text line and a percentage bar from stored values: the setters only store and
 * call KitScreenChanged, and Draw later renders what is stored.
 */
#include "framework/forms/status_line.h"

#include <algorithm>

#include "framework/event_codes.h"
#include "platform/kit/kit_display.h"

STATUS_LINE::STATUS_LINE()
    : KIT_WINDOW_OBJECT(0, 0, 0, 1, OF_BORDER | OF_TAKES_REGION | OF_NON_SELECTABLE) {
    PrependId(ID_STATUS_LINE);
}

void STATUS_LINE::SetText(const char* text) {
    text_ = text != nullptr ? text : "";
    KitScreenChanged();
}

void STATUS_LINE::ClaimRegion(KIT_REGION& client) {
    // Top and bottom are both the client's last row, so the region is one row high. It must be set
    // before the decrement below gives that row up.
    SetTrueRegion({client.left, client.bottom, client.right, client.bottom});
    --client.bottom;
}

void STATUS_LINE::Draw(KIT_DISPLAY& display) {
    const KIT_REGION& r = TrueRegion();
    if (r.Empty()) return;
    const KIT_PALETTE palette = KitPaletteLookup(*this, PALETTE_STATUS_TEXT, PAL_PLAIN);
    display.Fill(r, ' ', palette);
    display.Text(r.left, r.top, text_, palette, r.Width());
}

PROGRESS_BAR::PROGRESS_BAR(int left, int top, int width, int height)
    : KIT_WINDOW_OBJECT(left, top, width, height, OF_BORDER | OF_NON_SELECTABLE) {}

void PROGRESS_BAR::SetPercent(int percent) {
    percent_ = static_cast<std::int16_t>(std::clamp(percent, 0, 100));
    KitScreenChanged();
}

void PROGRESS_BAR::Draw(KIT_DISPLAY& display) {
    const KIT_REGION& r = TrueRegion();
    if (r.Empty()) return;
    display.Fill(r, ' ', KitPaletteLookup(*this, PALETTE_PROGRESS_EMPTY, PAL_PLAIN));
    // Integer division rounds down: 40 columns at 33 percent fill 13. The right edge is inclusive,
    // so a result of 0 must not reach the second Fill.
    const int filled = r.Width() * percent_ / 100;
    if (filled == 0) return;
    display.Fill({r.left, r.top, r.left + filled - 1, r.bottom}, ' ',
                 KitPaletteLookup(*this, PALETTE_PROGRESS_FILLED, PAL_PLAIN));
}
