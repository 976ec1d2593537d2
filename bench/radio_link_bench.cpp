// A full K6580 read and a full programming against the simulated radio at 4800 baud in real
// time, through the real serial layer on a pseudo-terminal, the radio link device and the radio
// window, with an event wait that sleeps in poll(2) on the port. The figures: the elapsed time
// against the bound, which is the wire time of every character exchanged (480 a second, both
// ways) plus the settle the wake-up prescribes; the target is elapsed <= 1.03 x bound.
//
// "Full" is every K6580 table at its largest: the items take the sizes of their layouts. Many
// K6580 codecs are still stand-ins, so a map of the bench's own encodes items of those sizes
// directly, in the order kprog80 programs them.
#include <benchmark/benchmark.h>
#include <time.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/items/map_entry.h"
#include "framework/items/map_list.h"
#include "framework/items/radio_item.h"
#include "framework/link/io_msg.h"
#include "framework/link/radio_window.h"
#include "framework/tool_profile.h"
#include "platform/clock.h"
#include "platform/kit/kit.h"
#include "platform/kit/kit_memory_screen.h"
#include "platform/serial/termios_serial.h"
#include "platform/services.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/simulated_radio.h"
#include "tools/k6580/k6580_profile.h"

namespace {

constexpr unsigned BAUD = 4800;
constexpr double CHARS_PER_SECOND = BAUD / 10.0;
constexpr double GIVE_UP_SECONDS = 300;

// Item number and size of a K6580 configuration with every table full, in programming order.
struct FULL_ITEM {
    int number;
    int size;
};
constexpr FULL_ITEM FULL_ITEMS[] = {
    {3, 5},    {8, 1},  {24, 3111}, {26, 4},  {4, 14},   {5, 10},   {1, 7},    {2, 32},
    {7, 1},    {20, 1}, {11, 1700}, {6, 1},   {12, 560}, {13, 924}, {14, 163}, {18, 800},
    {25, 200}, {29, 1}, {19, 3},    {16, 44}, {17, 44},  {23, 44},
};
// The radio's own: the chassis serial number (read back after programming) and the configuration.
constexpr FULL_ITEM READ_ONLY_ITEM = {15, 18};
constexpr FULL_ITEM DECODE_ONLY_ITEM = {28, 5};

std::uint8_t Pattern(int number, int index) {
    return static_cast<std::uint8_t>(number * 31 + index * 7);
}

std::vector<std::uint8_t> Bytes(const FULL_ITEM& item) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(item.size));
    for (int i = 0; i < item.size; ++i)
        bytes[static_cast<std::size_t>(i)] = Pattern(item.number, i);
    return bytes;
}

// An entry that encodes its item's full size of pattern bytes and decodes nothing.
class FULL_ENTRY : public MAP_ENTRY {
  public:
    FULL_ENTRY(const FULL_ITEM& item, FI_ITEM* field, int flags)
        : MAP_ENTRY(item.number, item.size, field, flags, nullptr, nullptr, nullptr, 0, 0) {}
    void Encode(RADIO_ITEM& item, FI_ITEM&, int) override {
        for (int i = 0; i < bytesPerValue; ++i) {
            item.SetData(i, Pattern(item.GetNumber(), i));
        }
        item.cursor = bytesPerValue;
    }
    void Decode(RADIO_ITEM&, FI_ITEM&, int, int) override {}
};

// The memory screen, but its wait sleeps in poll(2) as the terminal's does.
class SLEEPING_SCREEN : public KIT_MEMORY_SCREEN {
  public:
    void Wait(platform::WaitSet& wait, int timeoutMs) override { wait.WaitOnce({}, timeoutMs); }
};
class SLEEPING_SCREEN_FACTORY : public platform::ScreenFactory {
  public:
    std::unique_ptr<platform::Screen> Open() override {
        auto screen = std::make_unique<SLEEPING_SCREEN>();
        screen->onIdle = [] {};
        return screen;
    }
};

double NowSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The program's side: services, kit, link and map; the radio holds the full configuration.
class BENCH_LINK {
  public:
    BENCH_LINK() : previous_(SetToolProfile(&k6580Profile)) {
        fakes_.Get().clock = &clock_;
        fakes_.Get().serial = &serial_;
        fakes_.Get().screen = &screens_;
        fakes_.ports.com[1] = radio.DeviceName();
        use_ = std::make_unique<platform::ScopedServices>(fakes_.Get());
        display_ = std::make_unique<KIT_TEXT_DISPLAY>(-1);
        events_ = std::make_unique<KIT_EVENT_MANAGER>(display_.get(), 100);
        windows_ = std::make_unique<KIT_WINDOW_MANAGER>(display_.get(), events_.get(), nullptr);
        KitEventManagerAdd(*events_, new KIT_KEYBOARD(DEV_STATE_ON));
        KitEventManagerAdd(*events_, new KIT_MOUSE(DEV_STATE_ON, MOUSE_IMAGE_WAIT));
        KitEventManagerAdd(*events_, new KIT_CURSOR(DEV_STATE_OFF, CURSOR_INSERT));
        link = new IO_MSG;
        KitEventManagerAdd(*events_, link);

        field_ = new FI_INTEGER(0, nullptr, INT32_MIN, INT32_MAX, 1, nullptr, nullptr, nullptr,
                                nullptr, nullptr, "full");
        fields_.Add(field_);
        for (const FULL_ITEM& item : FULL_ITEMS) {
            map_.AddEntry(new FULL_ENTRY(item, field_, 0));
            radio.SetItem(item.number, Bytes(item));
        }
        map_.AddEntry(new FULL_ENTRY(READ_ONLY_ITEM, field_, MAP_READ_ONLY));
        map_.AddEntry(new FULL_ENTRY(DECODE_ONLY_ITEM, field_, MAP_DECODE_ONLY));
        radio.SetItem(READ_ONLY_ITEM.number, Bytes(READ_ONLY_ITEM));
        radio.SetItem(DECODE_ONLY_ITEM.number, Bytes(DECODE_ONLY_ITEM));
    }
    ~BENCH_LINK() {
        radio.Stop();
        events_.reset();
        display_.reset();
        windows_.reset();
        SetToolProfile(previous_);
    }

    // One operation from opening the window to its Done: elapsed seconds, or -1.
    double Operate(int operation) {
        radio.StartPaced(BAUD);
        auto* window = new RADIO_WINDOW(&map_, operation, &fields_);
        const double start = NowSeconds();
        KitWindowManagerAdd(*windows_, window);
        double elapsed = -1;
        while (NowSeconds() - start < GIVE_UP_SECONDS) {
            KIT_EVENT event;
            KitEventGet(*events_, event, 0);
            KitWindowManagerEvent(*windows_, event);
            if (window->stepButton->value == CMD_EXIT) {
                elapsed = NowSeconds() - start;
                break;
            }
            if (window->stepButton->value == RADIO_STEP_RETRY) break;
        }
        radio.Stop();
        if (elapsed < 0)
            failure = link->messageText[0] != '\0' ? link->messageText : "no Done in time";
        return elapsed;
    }

    // Wire time of every character, less the wake-up's "#" and its answer, which cross during
    // the settle; plus the settle: from the "v" to the second in which the seconds clock is
    // more than one past the "v"'s.
    double Bound(double& settle) const {
        const double settleEndMs = (static_cast<double>(link->wakeStamp) + 2.0) * 1000.0;
        settle = (settleEndMs - static_cast<double>(radio.vArrivedMs)) / 1000.0;
        const double overlap = 1.0 + static_cast<double>(radio.wakeAnswer.size());
        const double chars = static_cast<double>(radio.charsIn + radio.charsOut) - overlap;
        return chars / CHARS_PER_SECOND + settle;
    }

    SimulatedRadio radio;
    IO_MSG* link = nullptr;
    std::string failure;  // what stopped an operation short of Done

  private:
    const TOOL_PROFILE* previous_;
    FakeServices fakes_;
    platform::SteadyClock clock_;
    platform::TermiosSerial serial_;
    SLEEPING_SCREEN_FACTORY screens_;
    std::unique_ptr<platform::ScopedServices> use_;
    std::unique_ptr<KIT_TEXT_DISPLAY> display_;
    std::unique_ptr<KIT_EVENT_MANAGER> events_;
    std::unique_ptr<KIT_WINDOW_MANAGER> windows_;
    FI_LIST fields_;
    FI_INTEGER* field_ = nullptr;
    MAPLIST map_;
};

void Report(benchmark::State& state, const char* name, BENCH_LINK& bench, double elapsed) {
    if (elapsed < 0) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    double settle = 0;
    const double bound = bench.Bound(settle);
    state.SetIterationTime(elapsed);
    state.counters["elapsed_s"] = elapsed;
    state.counters["bound_s"] = bound;
    state.counters["settle_s"] = settle;
    state.counters["chars"] = static_cast<double>(bench.radio.charsIn + bench.radio.charsOut);
    state.counters["ratio"] = elapsed / bound;
    std::fprintf(stderr,
                 "%s: elapsed %.3f s, bound %.3f s (settle %.3f s, %zu characters), "
                 "ratio %.4f\n",
                 name, elapsed, bound, settle, bench.radio.charsIn + bench.radio.charsOut,
                 elapsed / bound);
}

void BM_FullRead(benchmark::State& state) {
    for (auto _ : state) {
        BENCH_LINK bench;
        Report(state, "read", bench, bench.Operate(CMD_READ_RADIO));
    }
}

void BM_FullProgramming(benchmark::State& state) {
    for (auto _ : state) {
        BENCH_LINK bench;
        Report(state, "programming", bench, bench.Operate(CMD_PROGRAM_RADIO));
    }
}

BENCHMARK(BM_FullRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_FullProgramming)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
