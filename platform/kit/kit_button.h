// Push buttons: a text with an optional hot key ("~" or "&" marks it), pressed by Enter, Space,
// Alt + its hot key or the mouse. A press calls the user function with EVT_SELECT and, with
// BT_SEND_VALUE, puts the value as an event. The base of the menu items and frame buttons.
#pragma once

#include <string>

#include "platform/kit/kit_window.h"

class KIT_BUTTON : public KIT_WINDOW_OBJECT {
  public:
    KIT_BUTTON(int left, int top, int width, const char* text, int buttonFlags = BT_NO_FLAGS,
               int objectFlags = OF_NO_FLAGS, KIT_USER_FUNCTION userFunction = nullptr,
               int value = 0);

    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;
    char HotKey() const override;

    // With OF_SHARED_TEXT the caller's text is shown uncopied (and must outlive the button).
    const char* Text() const { return text_.Get(); }
    void SetText(const char* text);
    // The text without its hot-key marker: what is shown and printed.
    std::string ShownText() const { return KitShownText(text_.Get()); }

    // The button's action, as for Enter: the user function with EVT_SELECT, then the value put
    // with BT_SEND_VALUE. Answers the user function's answer (EVT_SELECT without one). Greyed
    // buttons do nothing and answer EVT_NOT_PROCESSED.
    virtual int Press(const KIT_EVENT& event);

    int buttonFlags;

  protected:
    // Mouse handling shared by all buttons: acts on the press (BT_ON_PRESS), a double click
    // (BT_DOUBLE_CLICK) or the release over it.
    int MouseEvent(const KIT_EVENT& event, int logical);
    void DrawText(KIT_DISPLAY& display, const KIT_REGION& region, int state, bool center);

  private:
    KIT_OBJECT_TEXT text_;
    bool down_ = false;
};
