// Input and output devices of the event manager: the base the program's own devices (the radio
// link, the print spooler) derive from, and the kit's keyboard, mouse and cursor, which move the
// screen's key and mouse lanes into the queue and show the caret. The event manager owns them.
#pragma once

#include <cstdint>

#include "platform/kit/kit_element.h"
#include "platform/kit/kit_event.h"
#include "platform/wait_set.h"

class KIT_DEVICE : public KIT_ELEMENT {
  public:
    KIT_DEVICE(int deviceType, int state) : deviceType(deviceType), state(state) {}
    ~KIT_DEVICE() override = default;
    // Virtuals after Information, in this order. Event answers a code (the kit's devices answer
    // the raw code of an event addressed to them, else EVT_NOT_PROCESSED). A kit device acts
    // only on events whose type is its own device type or DEV_ANY.
    virtual int Event(const KIT_EVENT& event);
    virtual void Poll() {}
    // When Poll has something to do with no input at all (a reply time-out, a settle, a printer
    // retry): the absolute time in milliseconds of services().clock->Milliseconds(), or
    // platform::NO_DEADLINE. The event wait sleeps until the nearest deadline of every device
    // and wait source; a time already past makes it poll again at once.
    virtual std::uint64_t NextDeadlineMs() const { return platform::NO_DEADLINE; }

    int deviceType;
    int state;
    bool installed = true;
    // Set by KitEventManagerAdd.
    KIT_EVENT_MANAGER* eventManager = nullptr;

  protected:
    // DEV_STATE_ON and DEV_STATE_OFF addressed to this device set the state; true when taken.
    bool TakeState(const KIT_EVENT& event);
    bool AddressedToMe(const KIT_EVENT& event) const {
        return event.type == deviceType || event.type == DEV_ANY;
    }
};

// Type DEV_KEYBOARD. While on, each poll moves one key from the screen's key lane into the queue
// (type DEV_KEYBOARD, raw = BIOS code, the modifiers); while off, keys wait in the lane.
class KIT_KEYBOARD : public KIT_DEVICE {
  public:
    explicit KIT_KEYBOARD(int state = DEV_STATE_ON);
    int Event(const KIT_EVENT& event) override;
    void Poll() override;
};

// Type DEV_MOUSE. While on, each poll moves one report from the mouse lane into the queue: type
// DEV_MOUSE, the position, and the raw code of kit_codes.h (buttons down after the change, the
// button that changed, a double click). A report changing both buttons gives two events, left
// first. While off, reports wait. The image is state only: nothing shows it.
class KIT_MOUSE : public KIT_DEVICE {
  public:
    explicit KIT_MOUSE(int state = DEV_STATE_ON, int image = MOUSE_IMAGE_WAIT);
    int Event(const KIT_EVENT& event) override;
    void Poll() override;
    int image;

  private:
    void Report(int column, int line, int raw);
    unsigned buttons_ = 0;
    std::uint64_t lastPressMs_ = 0;
    KIT_POSITION lastPress_{-1, -1};
    int lastButton_ = 0;
    bool pendingOther_ = false;
    int pendingColumn_ = 0;
    int pendingLine_ = 0;
    unsigned pendingButtons_ = 0;
};

// Type DEV_CURSOR: the caret. The kit switches it on while an editable text field of the front
// window has the focus, and off otherwise, whatever it was made with; it takes CURSOR_INSERT and
// CURSOR_OVERSTRIKE as its shape (Insert in a field toggles them). Poll hands the caret of the
// field being edited to the display.
class KIT_CURSOR : public KIT_DEVICE {
  public:
    explicit KIT_CURSOR(int state = DEV_STATE_OFF, int shape = CURSOR_INSERT);
    int Event(const KIT_EVENT& event) override;
    void Poll() override;
    int shape;
};

// CURSOR_INSERT or CURSOR_OVERSTRIKE: how fields type now (insert when there is no cursor).
int KitCaretMode();
void KitToggleCaretMode();
