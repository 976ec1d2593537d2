// A whole kit for a test: fake services with a memory screen, a text display, an event manager
// (100 events), a window manager (exit function optional), a keyboard, a mouse and a cursor.
// Pump runs the loop until the queue and the input are empty; a wait for input the test never
// gives fails the test with the screen rows instead of hanging.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/kit/kit_memory_screen.h"
#include "platform/services.h"
#include "tests/fakes/fake_services.h"

class KIT_TEST_DESK {
  public:
    explicit KIT_TEST_DESK(KIT_EXIT_FUNCTION exitFunction = nullptr);
    ~KIT_TEST_DESK();
    KIT_TEST_DESK(const KIT_TEST_DESK&) = delete;
    KIT_TEST_DESK& operator=(const KIT_TEST_DESK&) = delete;

    // KitEventGet(GET_NO_WAIT) and KitWindowManagerEvent until nothing is left, then a repaint.
    // Answers the last code (EVT_EXIT ends the pump), EVT_NOT_PROCESSED when nothing came.
    int Pump();
    // Sends an event straight to an object.
    int Send(KIT_WINDOW_OBJECT* object, const KIT_EVENT& event);
    int Send(KIT_WINDOW_OBJECT* object, int type);
    // Input, then Pump.
    int Key(std::uint16_t bios, std::uint8_t modifiers = 0);
    int Type(std::string_view cp437);
    // A press and a release on a cell (left button).
    int Click(int column, int line);
    int ClickObject(const KIT_WINDOW_OBJECT* object);
    // Shows a window and pumps.
    void Show(KIT_WINDOW* window);
    // From now on each idle wait moves the test's clock to the nearest deadline, so settles,
    // time-outs and retries come due as the loop sleeps. A wait with no deadline (or one that
    // never passes) still fails the test with KIT_INPUT_EXHAUSTED.
    void FollowDeadlines();
    // Paints and shows now.
    void Repaint();

    std::string Row(int line) const { return screen->Row(line); }
    std::string Rows() const { return screen->Rows(); }
    // The rows first to last, one text each.
    std::vector<std::string> Rows(int first, int last) const;

    FakeServices fakes;
    KIT_MEMORY_SCREEN_FACTORY screens;
    KIT_MEMORY_SCREEN* screen = nullptr;
    std::unique_ptr<KIT_TEXT_DISPLAY> display;
    std::unique_ptr<KIT_EVENT_MANAGER> eventManager;
    std::unique_ptr<KIT_WINDOW_MANAGER> windowManager;
    KIT_KEYBOARD* keyboard = nullptr;
    KIT_MOUSE* mouse = nullptr;
    KIT_CURSOR* cursor = nullptr;
    // Events the pump took, in order (type, raw code).
    std::vector<KIT_EVENT> taken;

  private:
    std::unique_ptr<platform::ScopedServices> use_;
};

// A selectable object that records the codes it gets into a shared log as "name:code", to check
// focus order. It takes Tab only when told to.
class KIT_TEST_PROBE : public KIT_WINDOW_OBJECT {
  public:
    KIT_TEST_PROBE(int left, int top, int width, std::string name, std::vector<std::string>* log,
                   int objectFlags = OF_NO_FLAGS);
    int Event(const KIT_EVENT& event) override;
    void Draw(KIT_DISPLAY& display) override;

    std::string name;
    std::vector<std::string>* log;
    // Codes recorded; others pass unrecorded. Default: focus, select and close codes.
    std::vector<int> recorded{SYS_CURRENT, SYS_NON_CURRENT, EVT_SELECT, SYS_REMOVED};
};
