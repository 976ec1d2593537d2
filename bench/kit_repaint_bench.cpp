// The window kit's two costs that matter for a terminal program: a full repaint of a busy
// 80 x 25 screen (the kit paints everything on every change) and one turn of the event loop
// that finds nothing to do (polls and a wait). The real wait then sleeps in poll(2) until input
// comes or a deadline is due, without limit when none is, so an idle program never turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/kit/kit.h"
#include "platform/kit/kit_memory_screen.h"
#include "platform/services.h"
#include "platform/wait_set.h"

namespace {

// The kit over the memory screen, with the program's devices.
struct Kit {
    Kit() {
        set.clock = &clock;
        set.wait = &wait;
        set.screen = &screens;
        use = std::make_unique<platform::ScopedServices>(set);
        display = std::make_unique<KIT_TEXT_DISPLAY>(-1);
        screens.Last()->onIdle = [] {};
        events = std::make_unique<KIT_EVENT_MANAGER>(display.get(), 100);
        windows = std::make_unique<KIT_WINDOW_MANAGER>(display.get(), events.get());
        KitEventManagerAdd(*events, new KIT_KEYBOARD(DEV_STATE_ON));
        KitEventManagerAdd(*events, new KIT_MOUSE(DEV_STATE_ON, MOUSE_IMAGE_WAIT));
        KitEventManagerAdd(*events, new KIT_CURSOR(DEV_STATE_OFF, CURSOR_INSERT));
    }
    ~Kit() {
        events.reset();
        display.reset();
        windows.reset();
    }
    platform::SteadyClock clock;
    platform::WaitSet wait;
    KIT_MEMORY_SCREEN_FACTORY screens;
    platform::Services set;
    std::unique_ptr<platform::ScopedServices> use;
    std::unique_ptr<KIT_TEXT_DISPLAY> display;
    std::unique_ptr<KIT_EVENT_MANAGER> events;
    std::unique_ptr<KIT_WINDOW_MANAGER> windows;
};

KIT_WINDOW* MainWindow() {
    auto* main = new KIT_WINDOW(5, 1, 70, 16, 0, OAF_LOCKED, 2);
    auto* bar = new KIT_MENU_BAR(0, OF_TAKES_REGION | OF_SUPPORT | OF_BORDER);
    for (const char* name : {"~File ", "~Radio ", "~Edit ", "~Utility ", "~Quit "}) {
        auto* item = new KIT_MENU_BAR_ITEM(name);
        *item + new KIT_POPUP_ITEM("~Load", 0, BT_SEND_VALUE, 0, nullptr, 10009);
        *bar + item;
    }
    *main + new KIT_BORDER + new KIT_MAXIMIZE_BUTTON +
        new KIT_TITLE("Vekt Programming Tool", OF_BORDER | OF_CENTER) + bar +
        new KIT_TEXT(11, 2, 47, 8, "\n   Version 2.00\n   Programming Software\n", 0,
                     OF_NON_SELECTABLE | OF_BORDER);
    return main;
}

// A full-screen page: 21 rows of a label, a string, a number, a combo box and a button.
KIT_WINDOW* BusyPage() {
    auto* page = new KIT_WINDOW(0, 0, 80, 25, OF_BORDER, OAF_MODAL);
    auto* bar = new KIT_MENU_BAR(0, OF_TAKES_REGION | OF_SUPPORT | OF_BORDER);
    *bar + new KIT_MENU_BAR_ITEM("&Print", 0, 0, KitSendValue, 10001);
    *page + new KIT_BORDER + new KIT_MAXIMIZE_BUTTON + new KIT_SYSTEM_BUTTON(SYF_NO_FLAGS) +
        new KIT_TITLE("Channels (I)", OF_BORDER | OF_CENTER) + bar;
    for (int row = 0; row < 21; ++row) {
        const std::string label = "Channel " + std::to_string(row + 1) + ":";
        *page + new KIT_STRING(1, row, 12, label.c_str(), -1, 0, OF_NON_SELECTABLE);
        *page + new KIT_STRING(14, row, 14, "CHANNEL NAME", 13, 0, OF_BORDER | OF_MARK_ON_ENTRY);
        *page + new KIT_NUMBER(30, row, 12, UI_BIGNUM(146.0125 + row), nullptr, NMF_DECIMALS(4), 12,
                               OF_BORDER | OF_MARK_ON_ENTRY);
        auto* combo = new KIT_COMBO_BOX(44, row, 12, 5);
        for (const char* e : {"NONE", "CTCSS", "DCS"}) {
            *combo + new KIT_STRING(0, 0, 12, e, -1, 0, OF_SHARED_TEXT);
        }
        *page + combo;
        *page + new KIT_BUTTON(58, row, 10, "~Fitted", BT_SEND_VALUE | BT_NO_TOGGLE, OF_CENTER,
                               nullptr, 10066);
        *page + new KIT_STRING(70, row, 6, "kHz", -1, 0, OF_NON_SELECTABLE | OF_BORDER);
    }
    return page;
}

void BM_FullRepaintOfABusyScreen(benchmark::State& state) {
    Kit kit;
    KitWindowManagerAdd(*kit.windows, MainWindow());
    KitWindowManagerAdd(*kit.windows, BusyPage());
    for (auto _ : state) {
        kit.display->Refresh(true);
        benchmark::DoNotOptimize(kit.screens.Last()->CharAt(40, 12));
    }
}
BENCHMARK(BM_FullRepaintOfABusyScreen)->Unit(benchmark::kMicrosecond);

// One turn with nothing to do: every device polled, the queue empty, the screen clean, the
// deadlines asked for, and the wait's poll(2) over the registered descriptors (timeout 0 here).
// The real screen sleeps in the same call until something comes: this is what each wake-up
// costs, and an idle program has none.
void BM_IdleLoopTurn(benchmark::State& state) {
    Kit kit;
    KitWindowManagerAdd(*kit.windows, MainWindow());
    kit.display->Refresh(true);
    KIT_MEMORY_SCREEN* screen = kit.screens.Last();
    for (auto _ : state) {
        KIT_EVENT event;
        benchmark::DoNotOptimize(KitEventGet(*kit.events, event, GET_NO_WAIT));
        kit.display->Refresh();
        const std::uint64_t deadline =
            std::min(kit.events->NextDeadlineMs(), kit.wait.NextDeadlineMs());
        screen->Wait(kit.wait, platform::WaitTimeoutMs(deadline, kit.clock.Milliseconds()));
    }
}
BENCHMARK(BM_IdleLoopTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
