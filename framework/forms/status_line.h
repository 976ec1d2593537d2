// The status line at the bottom of a window (the main windows, the radio and file windows) and
// the progress bar of the radio window. Both are plain kit objects owned by the window they are
// added to; the status line shows a text its caller keeps alive and never owns.
#pragma once

#include <cstdint>

#include "platform/kit/kit_window.h"

class STATUS_LINE : public KIT_WINDOW_OBJECT {
  public:
    // Bordered, not selectable, taking the bottom line of its parent's client area; empty.
    STATUS_LINE();

    // Keeps the pointer (null shows nothing) and has the line drawn again. The text must live
    // as long as it is shown: the callers' texts are constants or buffers of their windows.
    void SetText(const char* text);
    const char* Text() const { return text_; }

    void ClaimRegion(KIT_REGION& client) override;
    void Draw(KIT_DISPLAY& display) override;

  private:
    const char* text_ = "";
};

class PROGRESS_BAR : public KIT_WINDOW_OBJECT {
  public:
    PROGRESS_BAR(int left, int top, int width, int height);

    // Values above 100 count as 100, below 0 as 0. 0 shows the bar empty; 1 to 100 fill that
    // share of its width from the left.
    void SetPercent(int percent);
    std::int16_t Percent() const { return percent_; }

    void Draw(KIT_DISPLAY& display) override;

  private:
    std::int16_t percent_ = 0;
};
