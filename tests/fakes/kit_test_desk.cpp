/*
 * Assembles a working kit on a memory screen and drives it as a user would. Key, Type and Click
 * queue input on the screen and then call Pump, which passes events to the window manager until
 * none is left. Send is the direct way: it calls one object's Event without the queue, the record
 * in taken or a repaint. KIT_TEST_PROBE is a small window object that logs chosen events, so a
 * test can see what reached it.
 */
#include "tests/fakes/kit_test_desk.h"

#include <gtest/gtest.h>

KIT_TEST_DESK::KIT_TEST_DESK(KIT_EXIT_FUNCTION exitFunction) {
    // The memory screens must be in the services in use before the display is made, so that Last
    // gives the display's screen.
    fakes.Get().screen = &screens;
    use_ = std::make_unique<platform::ScopedServices>(fakes.Get());
    display = std::make_unique<KIT_TEXT_DISPLAY>(-1);
    screen = screens.Last();
    eventManager = std::make_unique<KIT_EVENT_MANAGER>(display.get(), 100);
    windowManager =
        std::make_unique<KIT_WINDOW_MANAGER>(display.get(), eventManager.get(), exitFunction);
    keyboard = new KIT_KEYBOARD(DEV_STATE_ON);
    mouse = new KIT_MOUSE(DEV_STATE_ON, MOUSE_IMAGE_WAIT);
    cursor = new KIT_CURSOR(DEV_STATE_OFF, CURSOR_INSERT);
    KitEventManagerAdd(*eventManager, keyboard);
    KitEventManagerAdd(*eventManager, mouse);
    KitEventManagerAdd(*eventManager, cursor);
}

KIT_TEST_DESK::~KIT_TEST_DESK() {
    // The program's order: devices with the event manager, then the display, then the windows.
    eventManager.reset();
    display.reset();
    windowManager.reset();
    // These palettes are globals, so they are reset here lest one test's changes colour the next.
    kitPaletteMap = kitBuiltInPaletteMap;
    kitBackgroundPalette = &kitBuiltInBackgroundPalette;
    KitFreePasteBuffer();
}

std::vector<std::string> KIT_TEST_DESK::Rows(int first, int last) const {
    std::vector<std::string> rows;
    // The last line is included: Rows(0, 2) gives three rows.
    for (int line = first; line <= last; ++line) rows.push_back(Row(line));
    return rows;
}

// Gives the answer to the last event handled, or EVT_NOT_PROCESSED when none was waiting. The
// screen is repainted on every way out, so a test can read its rows at once.
int KIT_TEST_DESK::Pump() {
    int last = EVT_NOT_PROCESSED;
    try {
        // Bounded, so that events that keep feeding each other fail the test instead of hanging.
        for (int turn = 0; turn < 10000; ++turn) {
            KIT_EVENT event;
            if (KitEventGet(*eventManager, event, GET_NO_WAIT) != 0) {
                Repaint();
                return last;
            }
            // Noted before it is handled, so an event whose handling throws still appears in
            // taken.
            taken.push_back(event);
            last = KitWindowManagerEvent(*windowManager, event);
            if (last == EVT_EXIT) {
                Repaint();
                return last;
            }
        }
        ADD_FAILURE() << "the events never ran out; the screen:\n" << Rows();
    } catch (const KIT_INPUT_EXHAUSTED&) {
        ADD_FAILURE() << "the kit waited for input the test never gave; the screen:\n" << Rows();
    }
    Repaint();
    return last;
}

// Lets waits with a time limit end without real delay: a wait of 250 ms moves the fake clock on by
// 250. A wait without a limit could never end, so it throws the exception that Pump reports as a
// failure.
void KIT_TEST_DESK::FollowDeadlines() {
    screen->onIdle = [this] {
        if (screen->waitTimeoutMs <= 0) throw KIT_INPUT_EXHAUSTED();
        fakes.clock.AdvanceMs(static_cast<std::uint64_t>(screen->waitTimeoutMs));
    };
}

int KIT_TEST_DESK::Send(KIT_WINDOW_OBJECT* object, const KIT_EVENT& event) {
    const int answer = object->Event(event);
    return answer;
}

int KIT_TEST_DESK::Send(KIT_WINDOW_OBJECT* object, int type) {
    return Send(object, KitEventOf(type));
}

int KIT_TEST_DESK::Key(std::uint16_t bios, std::uint8_t modifiers) {
    screen->PushKey(bios, modifiers);
    return Pump();
}

int KIT_TEST_DESK::Type(std::string_view cp437) {
    screen->PushText(cp437);
    return Pump();
}

int KIT_TEST_DESK::Click(int column, int line) {
    // Press and release are both queued before Pump runs, so code that waits for the release
    // during the press finds it.
    screen->PushMouse(column, line, 0x01);
    screen->PushMouse(column, line, 0x00);
    return Pump();
}

int KIT_TEST_DESK::ClickObject(const KIT_WINDOW_OBJECT* object) {
    const KIT_REGION& r = object->TrueRegion();
    // The click lands on the object's top left cell, so that cell must not be covered by another
    // object.
    return Click(r.left, r.top);
}

void KIT_TEST_DESK::Show(KIT_WINDOW* window) {
    KitWindowManagerAdd(*windowManager, window);
    Pump();
}

void KIT_TEST_DESK::Repaint() {
    // The cursor's poll places the caret; then everything is painted and shown.
    cursor->Poll();
    display->Refresh(true);
}

// The log is kept as a bare pointer, so the vector must outlive the probe; with a null log nothing
// is recorded.
KIT_TEST_PROBE::KIT_TEST_PROBE(int left, int top, int width, std::string name,
                               std::vector<std::string>* log, int objectFlags)
    : KIT_WINDOW_OBJECT(left, top, width, 1, objectFlags), name(std::move(name)), log(log) {}

// An event whose logical code is listed in recorded is logged and ends here: code 5 on probe "a"
// adds "a:5". Other events go on to the base class.
int KIT_TEST_PROBE::Event(const KIT_EVENT& event) {
    const int logical = KitLogicalEvent(*this, event);
    for (int code : recorded) {
        if (code == logical && log != nullptr) {
            log->push_back(name + ":" + std::to_string(logical));
            return logical;
        }
    }
    return KIT_WINDOW_OBJECT::Event(event);
}

void KIT_TEST_PROBE::Draw(KIT_DISPLAY& display) {
    display.Text(TrueRegion().left, TrueRegion().top, name,
                 Palette(IsFocused() ? PAL_CURRENT : PAL_PLAIN), TrueRegion().Width());
}
