// Events and the event manager: a ring queue of the size given, the devices it owns polled in
// device-type order before each event, synchronous dispatch to devices, and the event wait that
// sleeps in poll(2) when nothing is to do. Event data is never owned by the queue.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_element.h"

class KIT_DEVICE;
class KIT_DISPLAY;

struct KIT_POSITION {
    int column = 0;
    int line = 0;
    friend bool operator==(const KIT_POSITION&, const KIT_POSITION&) = default;
};

// Inclusive cell rectangle.
struct KIT_REGION {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool Empty() const { return right < left || bottom < top; }
    bool Contains(int column, int line) const {
        return column >= left && column <= right && line >= top && line <= bottom;
    }
    bool Contains(const KIT_POSITION& p) const { return Contains(p.column, p.line); }
    KIT_REGION Intersect(const KIT_REGION& other) const;
    friend bool operator==(const KIT_REGION&, const KIT_REGION&) = default;
};

struct KIT_EVENT {
    int type = 0;       // event code, or a device type for events addressed to devices
    int rawCode = 0;    // BIOS key code, mouse buttons, state, message kind ...
    int modifiers = 0;  // KIT_SHIFT_RIGHT, KIT_SHIFT_LEFT, KIT_CTRL, KIT_ALT
    void* data = nullptr;
    KIT_POSITION position;
    KIT_REGION region;
    int delta = 0;
};

// {object ID, logical event, device type, raw code}; a table ends with ID -1.
struct KIT_EVENT_MAP_ENTRY {
    int objectId;
    int logicalEvent;
    int deviceType;
    int rawCode;
};

// The kit's own rows: used when an object has no map, and after an object's map found nothing.
extern const KIT_EVENT_MAP_ENTRY kitDefaultEventMap[];

class KIT_EVENT_MANAGER {
  public:
    // The program uses a queue of 100 events.
    KIT_EVENT_MANAGER(KIT_DISPLAY* display, int queueSize);
    // Deletes the devices.
    ~KIT_EVENT_MANAGER();
    KIT_EVENT_MANAGER(const KIT_EVENT_MANAGER&) = delete;
    KIT_EVENT_MANAGER& operator=(const KIT_EVENT_MANAGER&) = delete;

    KIT_DISPLAY* display;

    int QueueSize() const { return static_cast<int>(ring_.size()); }
    int QueueCount() const { return count_; }
    // The first device of a type, in poll order; null when none.
    KIT_DEVICE* Device(int deviceType) const;
    const KIT_LIST& Devices() const { return devices_; }
    // The nearest deadline of its devices, or platform::NO_DEADLINE.
    std::uint64_t NextDeadlineMs() const;

  private:
    friend int KitEventGet(KIT_EVENT_MANAGER&, KIT_EVENT&, int);
    friend int KitEventPut(KIT_EVENT_MANAGER&, const KIT_EVENT&, int);
    friend void KitEventManagerAdd(KIT_EVENT_MANAGER&, KIT_DEVICE*);
    friend void KitEventDispatch(KIT_EVENT_MANAGER&, const KIT_EVENT&, int);
    void PollDevices();
    bool Take(KIT_EVENT& event);
    void Wait();

    std::vector<KIT_EVENT> ring_;
    int head_ = 0;
    int count_ = 0;
    KIT_LIST devices_;
};

// An event of that type and raw code with nothing else set: the plain events the kit and the
// program send to objects and put in the queue.
KIT_EVENT KitEventOf(int type, int rawCode = 0);

// Takes the next event: 0, or EVT_NOT_PROCESSED when the flags allowed no waiting and the queue
// stayed empty. Flags 0 poll every device, take the front event, else repaint, wait and go on.
// GET_NO_WAIT polls once and never waits; GET_NO_POLL polls nothing, reads no input and never
// waits.
int KitEventGet(KIT_EVENT_MANAGER& manager, KIT_EVENT& event, int flags);
// 0, or -1 when the queue is full (the queue stays as it was and the new event is dropped).
int KitEventPut(KIT_EVENT_MANAGER& manager, const KIT_EVENT& event, int where = KIT_QUEUE_BACK);
// Calls Event at once on every device of that type (DEV_ANY: all), in poll order.
void KitEventDispatch(KIT_EVENT_MANAGER& manager, const KIT_EVENT& event, int deviceType);
// Takes ownership; keeps the devices sorted by type (adding order among equal types).
void KitEventManagerAdd(KIT_EVENT_MANAGER& manager, KIT_DEVICE* device);
// Dispatches {type = deviceType, rawCode = state or image} to that type (DEV_ANY: all).
void KitDeviceState(KIT_EVENT_MANAGER& manager, int deviceType, int state);

// ---- Keys --------------------------------------------------------------------------------------
// The BIOS code of a typed CP437 character: scan code x 256 + character for the US keyboard's
// printable ASCII, the bare character for the rest.
std::uint16_t KitKeyCode(std::uint8_t character);
// The code of Alt + a letter or digit: scan code x 256; 0 for other characters.
std::uint16_t KitAltKeyCode(char letter);
// The letter or digit of an Alt key code (lower case), or 0.
char KitAltKeyLetter(int rawCode);
// The character a key types: the CP437 printable set (0x20-0x7E, 0x80-0xFE), else 0. Grey keys
// (scan code with 0xE0) and Alt and Ctrl combinations type nothing.
std::uint8_t KitTypedCharacter(const KIT_EVENT& event);
