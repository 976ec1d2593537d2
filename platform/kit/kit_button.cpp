/*
 * Turns keys, mouse actions and direct calls into one action, Press, and paints the button on a
 * single line. Event translates the raw event with KitLogicalEvent, hands the mouse phases to
 * MouseEvent and leaves what it does not use to the base class. Between mouse events, down_
 * remembers that a press began on this button.
 */
#include "platform/kit/kit_button.h"

#include <cstring>

#include "platform/kit/kit_display.h"
#include "platform/kit/kit_window_manager.h"

KIT_BUTTON::KIT_BUTTON(int left, int top, int width, const char* text, int buttonFlags,
                       int objectFlags, KIT_USER_FUNCTION userFunction, int value)
    : KIT_WINDOW_OBJECT(left, top, width, 1, objectFlags), buttonFlags(buttonFlags) {
    SetKitClass(OBJ_BUTTON);
    this->userFunction = userFunction;
    this->value = value;
    // Comes after the flags and the region are set, since SetText reads both.
    SetText(text);
}

void KIT_BUTTON::SetText(const char* text) {
    text_.Set(text, (objectFlags & OF_SHARED_TEXT) != 0);
    if ((buttonFlags & BT_AUTO_SIZE) != 0) {
        // At least as wide as the text it shows.
        const int width = static_cast<int>(ShownText().size());
        // right is inclusive: left 10 and 8 shown characters give right 17. The button only grows;
        // a shorter text later leaves its width alone.
        if (relative.Width() < width) relative.right = relative.left + width - 1;
    }
    KitScreenChanged();
}

char KIT_BUTTON::HotKey() const {
    return KitHotKeyOf(text_.Get());
}

int KIT_BUTTON::Press(const KIT_EVENT& event) {
    if ((objectFlags & OF_NON_SELECTABLE) != 0) return EVT_NOT_PROCESSED;
    int answer = EVT_SELECT;
    if (userFunction != nullptr) answer = CallUserFunction(event, EVT_SELECT);
    // The value is posted whatever the user function answered.
    if ((buttonFlags & BT_SEND_VALUE) != 0) KitEventPost(value);
    KitScreenChanged();
    return answer;
}

int KIT_BUTTON::MouseEvent(const KIT_EVENT& event, int logical) {
    if (logical == EVT_BEGIN_SELECT) {
        down_ = true;
        if ((buttonFlags & BT_DOUBLE_CLICK) != 0) {
            // The first press of a double click only passes through; the second carries the flag
            // and acts.
            if ((event.rawCode & MOUSE_DOUBLE_CLICK) == 0) return logical;
            down_ = false;
            return Press(event);
        }
        if ((buttonFlags & BT_ON_PRESS) != 0) {
            down_ = false;
            return Press(event);
        }
        return logical;
    }
    if (logical == EVT_END_SELECT) {
        // Acts only if the press began here and the pointer is still over the button, so sliding
        // off cancels. Buttons with either flag act on a press, never on the release.
        const bool act = down_ && TrueRegion().Contains(event.position) &&
                         (buttonFlags & (BT_DOUBLE_CLICK | BT_ON_PRESS)) == 0;
        down_ = false;
        if (act) return Press(event);
    }
    return logical;
}

int KIT_BUTTON::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    switch (logical) {
        case EVT_SELECT:
            return Press(event);
        case SYS_CURRENT:
        case SYS_NON_CURRENT:
            // Gaining or losing the focus changes the colours, so the screen must be redrawn.
            KitScreenChanged();
            return userFunction != nullptr ? CallUserFunction(event, logical) : logical;
        case EVT_BEGIN_SELECT:
        case EVT_CONTINUE_SELECT:
        case EVT_END_SELECT:
            return MouseEvent(event, logical);
        default:
            break;
    }
    // Alt + Space goes on to the base class, as it stands for the system menu.
    if (event.type == DEV_KEYBOARD && event.rawCode == RAW_SPACE &&
        (event.modifiers & KIT_ALT) == 0) {
        return Press(event);
    }
    return KIT_WINDOW_OBJECT::Event(event);
}

void KIT_BUTTON::DrawText(KIT_DISPLAY& display, const KIT_REGION& region, int state, bool center) {
    const std::string shown = ShownText();
    const KIT_PALETTE palette = Palette(state);
    display.Fill(region, ' ', palette);
    const int width = region.Width();
    const int length = static_cast<int>(shown.size());
    int column = region.left;
    // Width 20 and length 6 start 7 columns in. A text too long for the region starts at its left
    // edge and is cut.
    if (center && length < width) column += (width - length) / 2;
    if ((objectFlags & OF_RIGHT_JUSTIFY) != 0 && length < width) column += width - length;
    display.Text(column, region.top, shown.substr(0, static_cast<std::size_t>(width)), palette);
    const char* marker = std::strpbrk(Text(), "~&");
    if (marker != nullptr && marker[1] != '\0' && state != PAL_NON_SELECTABLE) {
        // The shown text lacks the marker, so the hot letter stands at the marker's own index: in
        // "E&xit" the marker is at 1, and so is the "x" of "Exit".
        const int at = static_cast<int>(marker - Text());
        if (at < width) {
            const int hot = state == PAL_CURRENT ? PAL_HOTKEY | PAL_CURRENT : PAL_HOTKEY;
            display.Cell(column + at, region.top, static_cast<std::uint8_t>(marker[1]),
                         Palette(hot));
        }
    }
}

void KIT_BUTTON::Draw(KIT_DISPLAY& display) {
    int state = PAL_PLAIN;
    // Greyed wins over focused.
    if ((objectFlags & OF_NON_SELECTABLE) != 0) {
        state = PAL_NON_SELECTABLE;
    } else if (IsFocused()) {
        state = PAL_CURRENT;
    }
    DrawText(display, TrueRegion(), state, (objectFlags & OF_CENTER) != 0);
}
