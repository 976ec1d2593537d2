/*
 * Moves keys and mouse reports from the screen's lanes into the event queue, at most one event per
 * device and poll, and keeps the display's caret in step with the focused object. The event
 * manager calls Poll; the keyboard and mouse reach the screen through the manager's display and
 * hand on what they find with KitEventPut. Event works the other way: a state, image or shape code
 * addressed to a device changes its fields. The typing mode is kept only as the cursor's shape,
 * which the two functions at the end read and toggle.
 */
#include "platform/kit/kit_device.h"

#include "platform/clock.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_window_manager.h"
#include "platform/services.h"

namespace {

platform::Screen* ScreenOf(const KIT_EVENT_MANAGER* manager) {
    if (manager == nullptr || manager->display == nullptr) return nullptr;
    return manager->display->Screen();
}

// A device puts only while the queue has room, so input that does not fit stays in its lane.
bool QueueHasRoom(const KIT_EVENT_MANAGER* manager) {
    // KitEventPut refuses an event when the queue is full, and the Poll methods ignore its answer,
    // so they must ask here before they take a record from a lane.
    return manager != nullptr && manager->QueueCount() < manager->QueueSize();
}

}  // namespace

int KIT_DEVICE::Event(const KIT_EVENT& event) {
    if (TakeState(event)) return event.rawCode;
    return EVT_NOT_PROCESSED;
}

bool KIT_DEVICE::TakeState(const KIT_EVENT& event) {
    if (!AddressedToMe(event)) return false;
    if (event.rawCode != DEV_STATE_ON && event.rawCode != DEV_STATE_OFF) return false;
    state = event.rawCode;
    return true;
}

// ---- Keyboard ----------------------------------------------------------------------------------

KIT_KEYBOARD::KIT_KEYBOARD(int state) : KIT_DEVICE(DEV_KEYBOARD, state) {}

int KIT_KEYBOARD::Event(const KIT_EVENT& event) {
    return KIT_DEVICE::Event(event);
}

void KIT_KEYBOARD::Poll() {
    platform::Screen* screen = ScreenOf(eventManager);
    if (state != DEV_STATE_ON || screen == nullptr || !QueueHasRoom(eventManager)) return;
    platform::KeyRecord key;
    if (!screen->NextKey(key)) return;
    KIT_EVENT event;
    event.type = DEV_KEYBOARD;
    event.rawCode = key.code;
    event.modifiers = key.modifiers;
    KitEventPut(*eventManager, event);
}

// ---- Mouse -------------------------------------------------------------------------------------

KIT_MOUSE::KIT_MOUSE(int state, int image) : KIT_DEVICE(DEV_MOUSE, state), image(image) {}

int KIT_MOUSE::Event(const KIT_EVENT& event) {
    if (TakeState(event)) return event.rawCode;
    // Reached only when TakeState declined, so an on or off code never lands in image.
    if (AddressedToMe(event) &&
        (event.rawCode == MOUSE_IMAGE_NORMAL || event.rawCode == MOUSE_IMAGE_WAIT)) {
        image = event.rawCode;
        return event.rawCode;
    }
    return EVT_NOT_PROCESSED;
}

// Adds the double-click bit where it is due and queues the event. Only a press (a button both
// changed and down) touches the click memory; moves and releases pass through without breaking a
// pair.
void KIT_MOUSE::Report(int column, int line, int raw) {
    int button = 0;
    if ((raw & MOUSE_LEFT_CHANGED) != 0 && (raw & MOUSE_LEFT) != 0) button = MOUSE_LEFT;
    // Poll never sets both changed bits in one code, so at most one of these two lines applies.
    if ((raw & MOUSE_RIGHT_CHANGED) != 0 && (raw & MOUSE_RIGHT) != 0) button = MOUSE_RIGHT;
    if (button != 0) {
        const std::uint64_t now = platform::services().clock->Milliseconds();
        const KIT_POSITION here{column, line};
        // The second press must hit the same cell with the same button; a gap of exactly
        // kitDoubleClickMs still counts. Three quick presses at (10, 5) give single, double,
        // single, and a quick fourth gives a double again.
        if (here == lastPress_ && button == lastButton_ &&
            now - lastPressMs_ <= static_cast<std::uint64_t>(kitDoubleClickMs)) {
            raw |= MOUSE_DOUBLE_CLICK;
            lastPress_ = {-1, -1};  // a third press starts again
        } else {
            lastPress_ = here;
        }
        lastButton_ = button;
        lastPressMs_ = now;
    }
    KIT_EVENT event;
    event.type = DEV_MOUSE;
    event.rawCode = raw;
    event.position = {column, line};
    KitEventPut(*eventManager, event);
}

void KIT_MOUSE::Poll() {
    platform::Screen* screen = ScreenOf(eventManager);
    if (state != DEV_STATE_ON || screen == nullptr || !QueueHasRoom(eventManager)) return;
    // The held-back half goes out before a new record is read, so events keep the order of the
    // reports.
    if (pendingOther_) {
        // The second button of a report that changed both.
        pendingOther_ = false;
        // The left bit was already flipped when the first half went out, so only the right one
        // still differs here.
        const unsigned changed = buttons_ ^ pendingButtons_;
        buttons_ = pendingButtons_;
        Report(pendingColumn_, pendingLine_,
               static_cast<int>(buttons_ | (changed & MOUSE_RIGHT ? MOUSE_RIGHT_CHANGED : 0)));
        return;
    }
    platform::MouseRecord record;
    if (!screen->NextMouse(record)) return;
    // Other bits are dropped so that they neither count as a change nor leak into the raw code.
    const unsigned now = record.buttons & (MOUSE_LEFT | MOUSE_RIGHT);
    const unsigned changed = buttons_ ^ now;
    if ((changed & MOUSE_LEFT) != 0 && (changed & MOUSE_RIGHT) != 0) {
        // Flips the left button alone. QueueHasRoom promises one free slot only, so the right
        // button waits for the next poll. With both going down at once, the first event shows left
        // down, the second both down with right changed.
        buttons_ ^= MOUSE_LEFT;
        Report(record.column, record.line, static_cast<int>(buttons_ | MOUSE_LEFT_CHANGED));
        pendingOther_ = true;
        pendingColumn_ = record.column;
        pendingLine_ = record.line;
        pendingButtons_ = now;
        return;
    }
    // A report without a button change still goes out, as a plain move with no changed bit.
    buttons_ = now;
    int raw = static_cast<int>(now);
    if (changed & MOUSE_LEFT) raw |= MOUSE_LEFT_CHANGED;
    if (changed & MOUSE_RIGHT) raw |= MOUSE_RIGHT_CHANGED;
    Report(record.column, record.line, raw);
}

// ---- Cursor ------------------------------------------------------------------------------------

KIT_CURSOR::KIT_CURSOR(int state, int shape) : KIT_DEVICE(DEV_CURSOR, state), shape(shape) {}

int KIT_CURSOR::Event(const KIT_EVENT& event) {
    if (TakeState(event)) return event.rawCode;
    if (AddressedToMe(event) &&
        (event.rawCode == CURSOR_INSERT || event.rawCode == CURSOR_OVERSTRIKE)) {
        shape = event.rawCode;
        return event.rawCode;
    }
    return EVT_NOT_PROCESSED;
}

// Works out the caret afresh on each poll, so a state set through Event lasts only until the next
// one. While the window manager has an overlay, no caret shows.
void KIT_CURSOR::Poll() {
    KIT_DISPLAY* display = eventManager != nullptr ? eventManager->display : nullptr;
    if (display == nullptr) return;
    KIT_POSITION at;
    bool shows = false;
    if (kitWindowManager != nullptr && kitWindowManager->Overlay() == nullptr) {
        const KIT_WINDOW_OBJECT* focused = kitWindowManager->FocusedObject();
        shows = focused != nullptr && focused->CaretAt(at);
    }
    state = shows ? DEV_STATE_ON : DEV_STATE_OFF;
    const platform::CaretShape wanted =
        !shows ? platform::CaretShape::Hidden
               : (shape == CURSOR_OVERSTRIKE ? platform::CaretShape::Overstrike
                                             : platform::CaretShape::Insert);
    // A hidden caret keeps its last place, so a difference in position alone cannot cause a
    // repaint.
    if (!shows) at = display->Caret();
    // Marking the display dirty without a change would repaint the whole screen on each turn of
    // the event loop.
    if (wanted != display->CaretShape() || !(at == display->Caret())) {
        display->SetCaret(at.column, at.line, wanted);
        display->MarkDirty();
    }
}

int KitCaretMode() {
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) {
        return CURSOR_INSERT;
    }
    // The cast is unchecked: whatever device is added with type DEV_CURSOR has to be a KIT_CURSOR.
    auto* cursor = static_cast<KIT_CURSOR*>(kitWindowManager->eventManager->Device(DEV_CURSOR));
    return cursor != nullptr ? cursor->shape : CURSOR_INSERT;
}

void KitToggleCaretMode() {
    if (kitWindowManager == nullptr || kitWindowManager->eventManager == nullptr) return;
    // Goes straight to the device and not through the queue, so KitCaretMode answers the new shape
    // at once. Without a cursor device nothing happens.
    KitDeviceState(*kitWindowManager->eventManager, DEV_CURSOR,
                   KitCaretMode() == CURSOR_INSERT ? CURSOR_OVERSTRIKE : CURSOR_INSERT);
}
