// The frame of a window: a border (a cell on each side, double when the window is in front), a
// title, and the maximize button, all on the top border line and taking no line of their own.
// They are support objects of their window.
#pragma once

#include <string>

#include "platform/kit/kit_button.h"
#include "platform/kit/kit_window.h"

class KIT_BORDER : public KIT_WINDOW_OBJECT {
  public:
    KIT_BORDER();
    void Draw(KIT_DISPLAY& display) override;
    void ClaimRegion(KIT_REGION& client) override;
};

class KIT_TITLE : public KIT_WINDOW_OBJECT {
  public:
    // OF_BORDER + OF_CENTER [+ OF_SHARED_TEXT].
    explicit KIT_TITLE(const char* text, int objectFlags = OF_BORDER | OF_CENTER);
    void Draw(KIT_DISPLAY& display) override;
    void ClaimRegion(KIT_REGION& client) override;

    const char* Text() const { return text_.Get(); }
    void SetText(const char* text);

  private:
    KIT_OBJECT_TEXT text_;
};

// Toggles the window between maximized (the whole screen) and the region before.
class KIT_MAXIMIZE_BUTTON : public KIT_BUTTON {
  public:
    KIT_MAXIMIZE_BUTTON();
    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    void ClaimRegion(KIT_REGION& client) override;
    int Press(const KIT_EVENT& event) override;
};
