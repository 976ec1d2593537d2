// kprog80 on the memory screen of the tests: its start-up up to the first drawn main window
// (heap figures, colours, display, managers and devices, the main window, the K6580 field table
// and item map, the help system indexing kprog80's help file), the opening of each edit page up to
// its first drawing, and the final validation of every page over a full configuration. "Full" is
// every K6580 table at its largest number of rows (both channel pages 50, scan groups and symbols
// 20, status display 100, preset channel signalling 20), with values every rule accepts. Targets:
// start-up <= 50 ms, a page <= 20 ms, the final validation <= 100 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/main/main_pages.h"
#include "framework/main/main_program.h"
#include "framework/main/main_window.h"
#include "platform/kit/kit.h"
#include "platform/kit/kit_memory_screen.h"
#include "platform/services.h"
#include "tests/fakes/fake_services.h"
#include "tools/k6580/k6580_application.h"
#include "tools/k6580/k6580_channels.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"
#include "tools/k6580/k6580_pages.h"

namespace {

// The fakes with a memory screen, for the program's own start-up; the report goes nowhere.
class BENCH_DESK {
  public:
    BENCH_DESK() {
        fakes.Get().screen = &screens;
        use = std::make_unique<platform::ScopedServices>(fakes.Get());
        report = std::fopen("/dev/null", "w");
    }
    ~BENCH_DESK() {
        program.reset();
        std::fclose(report);
    }

    // Start-up as main does it, the main window drawn and shown.
    bool StartUp() {
        ClearIdRegistry();
        program = std::make_unique<MAIN_PROGRAM>(k6580Application);
        const char* arguments[] = {"kprog80"};
        if (program->StartUp(1, arguments) != 0) return false;
        program->display->Refresh(true);
        return true;
    }
    void ShutDown() {
        program->ShutDown(report);
        program.reset();
    }

    FakeServices fakes;
    KIT_MEMORY_SCREEN_FACTORY screens;
    std::unique_ptr<platform::ScopedServices> use;
    std::unique_ptr<MAIN_PROGRAM> program;
    std::FILE* report = nullptr;
};

// Every table at its largest, with channels of their own IDs and frequencies in the 136-154 MHz
// band of the default radio type.
void FillConfiguration() {
    chan1->SetRowsInUse(chan1->MaximumRows());
    chan2->SetRowsInUse(chan2->MaximumRows());
    for (int n = 0; n < chan1->MaximumRows() + chan2->MaximumRows(); ++n) {
        const K6580_CHANNEL_PAGE& page = k6580ChannelPages[n / chan1->MaximumRows()];
        const int row = n % chan1->MaximumRows();
        char id[12];
        std::snprintf(id, sizeof id, "%d", n + 1);
        (*page.chanId)->SetValue(id, row);
        (*page.rxFreq)->SetStoredValue(146000000 + row * 12500, row);
        (*page.txFreq)->SetStoredValue(146000000 + row * 12500, row);
    }
    FI_ROW_ARRAY* tables[] = {grp, sym, statDisp, presetSig};
    for (FI_ROW_ARRAY* table : tables) table->SetRowsInUse(table->MaximumRows());
}

void BM_StartUpToTheFirstDrawnMainWindow(benchmark::State& state) {
    BENCH_DESK desk;
    for (auto _ : state) {
        if (!desk.StartUp()) {
            state.SkipWithError("start-up failed");
            break;
        }
        state.PauseTiming();
        desk.ShutDown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToTheFirstDrawnMainWindow)->Unit(benchmark::kMillisecond);

// Page n from its Edit event to its first drawing, over the full configuration.
void BM_OpeningAPage(benchmark::State& state) {
    BENCH_DESK desk;
    if (!desk.StartUp()) {
        state.SkipWithError("start-up failed");
        return;
    }
    FillConfiguration();
    const int n = static_cast<int>(state.range(0));
    state.SetLabel(k6580Application.pages[n].title);
    MAIN_WINDOW* main = desk.program->mainWindow;
    KIT_WINDOW_MANAGER& windows = *desk.program->windowManager;
    for (auto _ : state) {
        main->Event(KitEventOf(CMD_OPEN_PAGE + n));
        desk.program->display->Refresh(true);
        state.PauseTiming();
        KIT_WINDOW* page = windows.Front();
        if (page == main) {
            state.SkipWithError("the page did not open");
            break;
        }
        KitWindowManagerRemove(windows, page);
        delete page;
        state.ResumeTiming();
    }
    desk.ShutDown();
}
BENCHMARK(BM_OpeningAPage)->DenseRange(0, K6580_PAGE_COUNT - 1)->Unit(benchmark::kMillisecond);

void BM_FinalValidationOfAFullConfiguration(benchmark::State& state) {
    BENCH_DESK desk;
    if (!desk.StartUp()) {
        state.SkipWithError("start-up failed");
        return;
    }
    FillConfiguration();
    for (auto _ : state) {
        if (FinalValidation() != 0) {
            state.SkipWithError("a page was refused");
            break;
        }
    }
    desk.ShutDown();
}
BENCHMARK(BM_FinalValidationOfAFullConfiguration)->Unit(benchmark::kMillisecond);

}  // namespace
