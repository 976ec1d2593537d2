/*
 * Runs the program's event loop and translates between characters and BIOS key codes. KitEventGet
 * polls the devices, which put events into a ring of fixed size, takes the oldest one, and
 * repaints and sleeps when there is none. KitEventDispatch bypasses the ring and calls the devices
 * directly. The manager owns its devices and keeps them sorted by type, which is also the order
 * they are polled in. The key functions at the end share one scan code table, so both directions
 * of the Alt key translation agree.
 */
#include "platform/kit/kit_event.h"

#include <algorithm>
#include <array>

#include "platform/clock.h"
#include "platform/kit/kit_device.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_window_manager.h"
#include "platform/services.h"
#include "platform/wait_set.h"

// The kit's own rows. The program's map (its scroll windows) adds its commands; lookups fall
// back to these. Main PgUp/PgDn/Home/End act like the grey keys here: only the program's
// scroll windows tell them apart.
const KIT_EVENT_MAP_ENTRY kitDefaultEventMap[] = {
    {OBJ_WINDOW_OBJECT, EVT_SELECT, DEV_KEYBOARD, RAW_ENTER},
    {OBJ_WINDOW_OBJECT, EVT_SELECT, DEV_KEYBOARD, RAW_KEYPAD_ENTER},
    {OBJ_WINDOW_OBJECT, EVT_CANCEL, DEV_KEYBOARD, RAW_ESC},
    {OBJ_WINDOW_OBJECT, EVT_UP, DEV_KEYBOARD, RAW_UP},
    {OBJ_WINDOW_OBJECT, EVT_DOWN, DEV_KEYBOARD, RAW_DOWN},
    {OBJ_WINDOW_OBJECT, EVT_LEFT, DEV_KEYBOARD, RAW_LEFT},
    {OBJ_WINDOW_OBJECT, EVT_RIGHT, DEV_KEYBOARD, RAW_RIGHT},
    {OBJ_WINDOW_OBJECT, EVT_UP, DEV_KEYBOARD, RAW_GREY_UP},
    {OBJ_WINDOW_OBJECT, EVT_DOWN, DEV_KEYBOARD, RAW_GREY_DOWN},
    {OBJ_WINDOW_OBJECT, EVT_LEFT, DEV_KEYBOARD, RAW_GREY_LEFT},
    {OBJ_WINDOW_OBJECT, EVT_RIGHT, DEV_KEYBOARD, RAW_GREY_RIGHT},
    {OBJ_WINDOW_OBJECT, EVT_NEXT_FIELD, DEV_KEYBOARD, RAW_TAB},
    {OBJ_WINDOW_OBJECT, EVT_NEXT_FIELD, DEV_KEYBOARD, RAW_F6},
    {OBJ_WINDOW_OBJECT, EVT_PREVIOUS_FIELD, DEV_KEYBOARD, RAW_SHIFT_TAB},
    {OBJ_WINDOW_OBJECT, EVT_PREVIOUS_FIELD, DEV_KEYBOARD, RAW_SHIFT_F6},
    {OBJ_WINDOW_OBJECT, EVT_HELP, DEV_KEYBOARD, RAW_F1},
    {OBJ_WINDOW_OBJECT, EVT_HELP, DEV_KEYBOARD, RAW_ALT_F1},
    {OBJ_WINDOW_OBJECT, EVT_PAGE_UP, DEV_KEYBOARD, RAW_GREY_PGUP},
    {OBJ_WINDOW_OBJECT, EVT_PAGE_DOWN, DEV_KEYBOARD, RAW_GREY_PGDN},
    {OBJ_WINDOW_OBJECT, EVT_TOP, DEV_KEYBOARD, RAW_GREY_HOME},
    {OBJ_WINDOW_OBJECT, EVT_BOTTOM, DEV_KEYBOARD, RAW_GREY_END},
    {OBJ_WINDOW_OBJECT, EVT_PAGE_UP, DEV_KEYBOARD, RAW_PGUP},
    {OBJ_WINDOW_OBJECT, EVT_PAGE_DOWN, DEV_KEYBOARD, RAW_PGDN},
    {OBJ_WINDOW_OBJECT, EVT_TOP, DEV_KEYBOARD, RAW_HOME},
    {OBJ_WINDOW_OBJECT, EVT_BOTTOM, DEV_KEYBOARD, RAW_END},
    {OBJ_WINDOW_OBJECT, EVT_RESTORE, DEV_KEYBOARD, RAW_ALT_F5},
    {OBJ_WINDOW_OBJECT, EVT_MOVE, DEV_KEYBOARD, RAW_ALT_F7},
    {OBJ_WINDOW_OBJECT, EVT_SIZE, DEV_KEYBOARD, RAW_ALT_F8},
    {-1, 0, 0, 0},
};

// The other fields keep the defaults of KIT_EVENT.
KIT_EVENT KitEventOf(int type, int rawCode) {
    KIT_EVENT event;
    event.type = type;
    event.rawCode = rawCode;
    return event;
}

// Edges are inclusive. Regions that do not meet give crossed edges: {0, 0, 9, 9} and {20, 0, 29,
// 9} give {20, 0, 9, 9}, whose right lies before its left.
KIT_REGION KIT_REGION::Intersect(const KIT_REGION& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

// ---- Event manager -----------------------------------------------------------------------------

namespace {

// Sorts devices by rising type number; devices of equal type stay in the order they were added.
int ByDeviceType(const KIT_ELEMENT* a, const KIT_ELEMENT* b) {
    return static_cast<const KIT_DEVICE*>(a)->deviceType -
           static_cast<const KIT_DEVICE*>(b)->deviceType;
}

}  // namespace

// A queue size below 1 is raised to 1, so the ring always has a slot.
KIT_EVENT_MANAGER::KIT_EVENT_MANAGER(KIT_DISPLAY* display, int queueSize)
    : display(display),
      ring_(static_cast<std::size_t>(std::max(queueSize, 1))),
      devices_(ByDeviceType) {}

KIT_EVENT_MANAGER::~KIT_EVENT_MANAGER() {
    // The program deletes the event manager before the window manager.
    if (kitWindowManager != nullptr && kitWindowManager->eventManager == this) {
        kitWindowManager->eventManager = nullptr;
    }
    // Deletes the devices while the rest of the manager still exists, since each holds a pointer
    // to it.
    devices_.Destroy();
}

// With several devices of one type, the one added first is found.
KIT_DEVICE* KIT_EVENT_MANAGER::Device(int deviceType) const {
    for (auto* e = devices_.First(); e != nullptr; e = e->Next()) {
        auto* device = static_cast<KIT_DEVICE*>(e);
        if (device->deviceType == deviceType) return device;
    }
    return nullptr;
}

void KIT_EVENT_MANAGER::PollDevices() {
    // The screen reads its input before the devices look into their lanes, so a key that has just
    // come in can reach the queue in this same poll.
    if (display != nullptr && display->Screen() != nullptr) display->Screen()->ReadInput();
    // A device's poll may put events only; the list itself does not change meanwhile.
    for (auto* e = devices_.First(); e != nullptr;) {
        auto* next = e->Next();
        static_cast<KIT_DEVICE*>(e)->Poll();
        e = next;
    }
}

// Removes the oldest event; the index wraps at the end of the ring. With 4 slots, head 3 and 2
// events, slot 3 is taken and head becomes 0. An empty queue leaves the caller's event untouched.
bool KIT_EVENT_MANAGER::Take(KIT_EVENT& event) {
    if (count_ == 0) return false;
    event = ring_[static_cast<std::size_t>(head_)];
    head_ = (head_ + 1) % QueueSize();
    --count_;
    return true;
}

// Starts from NO_DEADLINE, which is also the answer when no device has anything timed to do.
std::uint64_t KIT_EVENT_MANAGER::NextDeadlineMs() const {
    std::uint64_t nearest = platform::NO_DEADLINE;
    for (auto* e = devices_.First(); e != nullptr; e = e->Next()) {
        nearest = std::min(nearest, static_cast<const KIT_DEVICE*>(e)->NextDeadlineMs());
    }
    return nearest;
}

// One wait of the event loop: repaint what changed, then sleep in poll(2) until input comes or
// the nearest deadline of a device or wait source, without limit when none is pending, unless a
// wait source still has bytes to hand over. The sources are asked here only, once per turn: a
// serial port says yes once for the bytes read since it was last asked.
void KIT_EVENT_MANAGER::Wait() {
    platform::Services& set = platform::services();
    platform::Screen* screen = display != nullptr ? display->Screen() : nullptr;
    // A repaint asked for by the screen becomes a dirty mark before Refresh, so it is served
    // before the sleep.
    if (screen != nullptr && screen->TakeRepaintRequest()) display->MarkDirty();
    if (display != nullptr) display->Refresh();
    // Comes after the repaint, so the screen is up to date even when the loop does not sleep.
    if (set.wait != nullptr && set.wait->MoreWaiting()) return;
    std::uint64_t deadline = NextDeadlineMs();
    if (set.wait != nullptr) deadline = std::min(deadline, set.wait->NextDeadlineMs());
    const std::uint64_t now = set.clock != nullptr ? set.clock->Milliseconds() : 0;
    const int timeoutMs = platform::WaitTimeoutMs(deadline, now);
    if (screen != nullptr) {
        platform::WaitSet none;
        // Without a wait service an empty set is passed, so the wait on the screen's own input
        // still takes place.
        screen->Wait(set.wait != nullptr ? *set.wait : none, timeoutMs);
    } else if (set.wait != nullptr) {
        set.wait->WaitOnce({}, timeoutMs);
    }
}

// Answers 0 with an event, or EVT_NOT_PROCESSED when the flags forbid waiting and the queue is
// empty. Without those flags it returns only once there is an event.
int KitEventGet(KIT_EVENT_MANAGER& manager, KIT_EVENT& event, int flags) {
    for (;;) {
        // Devices are polled even while events are queued, so their timed work goes on when the
        // queue is busy.
        if ((flags & GET_NO_POLL) == 0) manager.PollDevices();
        if (manager.Take(event)) return 0;
        // GET_NO_POLL also rules out waiting: with no device polled, the sleep would bring nothing
        // into the queue.
        if ((flags & (GET_NO_WAIT | GET_NO_POLL)) != 0) return EVT_NOT_PROCESSED;
        manager.Wait();
    }
}

int KitEventPut(KIT_EVENT_MANAGER& manager, const KIT_EVENT& event, int where) {
    // A full queue refuses the new event and keeps the old ones; a caller that must not lose the
    // event has to check for -1.
    if (manager.count_ >= manager.QueueSize()) return -1;
    const int size = manager.QueueSize();
    if (where == KIT_QUEUE_FRONT) {
        // Steps back one slot; adding size first keeps the index from going negative. With 8
        // slots, head 0 moves to 7, and Take returns this event next.
        manager.head_ = (manager.head_ + size - 1) % size;
        manager.ring_[static_cast<std::size_t>(manager.head_)] = event;
    } else {
        // The first free slot after the newest event: with 8 slots, head 6 and 3 events it is (6 +
        // 3) % 8 = 1.
        manager.ring_[static_cast<std::size_t>((manager.head_ + manager.count_) % size)] = event;
    }
    ++manager.count_;
    return 0;
}

// Delivers at once, past the queue, and drops the devices' answers. deviceType picks the
// receivers, but the kit's devices also compare event.type with their own, so both must fit before
// they act.
void KitEventDispatch(KIT_EVENT_MANAGER& manager, const KIT_EVENT& event, int deviceType) {
    // A snapshot: a device's Event may put events, and the order must stay the poll order.
    std::vector<KIT_DEVICE*> targets;
    for (auto* e = manager.devices_.First(); e != nullptr; e = e->Next()) {
        auto* device = static_cast<KIT_DEVICE*>(e);
        if (deviceType == DEV_ANY || device->deviceType == deviceType) targets.push_back(device);
    }
    for (KIT_DEVICE* device : targets) device->Event(event);
}

// Hands the device over to the manager, which deletes it in its destructor. The back pointer is
// set before the device joins the list, so it is in place by the first poll.
void KitEventManagerAdd(KIT_EVENT_MANAGER& manager, KIT_DEVICE* device) {
    if (device == nullptr) return;
    device->eventManager = &manager;
    KitListAdd(manager.devices_, device);
}

// Uses the type both to address the event and to choose the receivers. Other codes travel the same
// way: KitToggleCaretMode sends the caret shape through here.
void KitDeviceState(KIT_EVENT_MANAGER& manager, int deviceType, int state) {
    KitEventDispatch(manager, KitEventOf(deviceType, state), deviceType);
}

// ---- Keys --------------------------------------------------------------------------------------

namespace {

// Scan codes of the US keyboard's printable ASCII, 0x20 to 0x7E.
constexpr std::array<std::uint8_t, 95> SCAN_CODES = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  //  !"#$%&'
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 01234567
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 89:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ABCDEFG
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // HIJKLMNO
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // PQRSTUVW
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // XYZ[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // `abcdefg
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // hijklmno
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // pqrstuvw
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // xyz{|}~
};

// Alt + digit: the BIOS gives 0x78 to 0x81 for 1 to 9 and 0.
constexpr std::uint16_t AltDigit(char digit) {
    // The code sits in the high byte over a zero character byte: '1' gives 0x7800, '9' gives
    // 0x8000 and '0' gives 0x8100.
    return static_cast<std::uint16_t>((digit == '0' ? 0x81 : 0x78 + (digit - '1')) << 8);
}

}  // namespace

// Scan code in the high byte, character in the low one: 'A' (0x41) is entry 0x21 of the table,
// 0x1E, which gives 0x1E41. Characters outside the table get scan code 0, so 0x0D stays 0x000D.
std::uint16_t KitKeyCode(std::uint8_t character) {
    if (character >= 0x20 && character <= 0x7E) {
        return static_cast<std::uint16_t>(SCAN_CODES[character - 0x20] << 8 | character);
    }
    return character;
}

// Upper and lower case give the same code, as in 0x1E00 for 'A' and 'a'. The zero low byte marks a
// key that types no character; 0 means there is no such Alt key.
std::uint16_t KitAltKeyCode(char letter) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter >= 'a' && letter <= 'z') {
        return static_cast<std::uint16_t>(SCAN_CODES[letter - 0x20] << 8);
    }
    if (letter >= '0' && letter <= '9') return AltDigit(letter);
    return 0;
}

// The reverse of KitAltKeyCode: 0x1E00 gives 'a' and 0x8100 gives '0'. Letters come back in lower
// case.
char KitAltKeyLetter(int rawCode) {
    // A character in the low byte means an ordinary key: 0x1E61 is a typed 'a', not Alt+A.
    if ((rawCode & 0xFF) != 0) return 0;
    const int scan = (rawCode >> 8) & 0xFF;
    if (scan == 0) return 0;
    for (char c = 'a'; c <= 'z'; ++c) {
        // Only the letters' entries are searched, because other characters share scan codes in the
        // table.
        if (SCAN_CODES[c - 0x20] == scan) return c;
    }
    for (char c = '0'; c <= '9'; ++c) {
        if (AltDigit(c) >> 8 == scan) return c;
    }
    return 0;
}

// Answers 0 for whatever types no character, so callers can use the result as a test.
std::uint8_t KitTypedCharacter(const KIT_EVENT& event) {
    if (event.type != DEV_KEYBOARD) return 0;
    if ((event.modifiers & (KIT_ALT | KIT_CTRL)) != 0) return 0;
    const int ch = event.rawCode & 0xFF;
    const int scan = (event.rawCode >> 8) & 0xFF;
    // The scan code tells a grey key from the CP437 character 0xE0: 0x48E0 is refused, while
    // 0x00E0 passes as a character.
    if (ch == 0xE0 && scan != 0) return 0;  // a grey key
    // Leaves out the control characters, 0x7F and 0xFF.
    if ((ch >= 0x20 && ch <= 0x7E) || (ch >= 0x80 && ch <= 0xFE)) {
        return static_cast<std::uint8_t>(ch);
    }
    return 0;
}
