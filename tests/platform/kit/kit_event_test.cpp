#include "platform/kit/kit_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/kit/kit_device.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_window_manager.h"
#include "platform/serial/serial.h"
#include "platform/services.h"
#include "platform/wait_set.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// Records its polls and the events dispatched to it.
struct ProbeDevice : KIT_DEVICE {
    ProbeDevice(int type, std::string name, std::vector<std::string>* log)
        : KIT_DEVICE(type, DEV_STATE_ON), name(std::move(name)), log(log) {}
    int Event(const KIT_EVENT& event) override {
        log->push_back(name + " got " + std::to_string(event.type));
        return event.type;
    }
    void Poll() override { log->push_back(name); }
    std::string name;
    std::vector<std::string>* log;
};

TEST(KitEventManager, GetTakesThePutOrderAndTheFlagsDecidePollingAndWaiting) {
    KIT_TEST_DESK desk;
    std::vector<std::string> log;
    KitEventManagerAdd(*desk.eventManager, new ProbeDevice(70, "link", &log));
    KIT_EVENT e;
    EXPECT_EQ(KitEventPut(*desk.eventManager, KitEventOf(10001)), 0);
    EXPECT_EQ(KitEventPut(*desk.eventManager, KitEventOf(10002)), 0);
    EXPECT_EQ(KitEventPut(*desk.eventManager, KitEventOf(EVT_CLOSE), KIT_QUEUE_FRONT), 0);
    desk.screen->PushKey(RAW_ENTER);

    struct Step {
        int flags;
        int answer;
        int type;
        int polls;  // of the link device, so far
    };
    const Step steps[] = {
        {GET_NO_WAIT | GET_NO_POLL, 0, EVT_CLOSE, 0},  // the front put comes first; no poll
        {GET_NO_POLL, 0, 10001, 0},
        {GET_NO_WAIT, 0, 10002, 1},  // polls once: the key joins the queue behind
        {GET_NO_WAIT | GET_NO_POLL, 0, DEV_KEYBOARD, 1},
        {GET_NO_WAIT | GET_NO_POLL, EVT_NOT_PROCESSED, -1, 1},  // empty: at once
        {GET_NO_POLL, EVT_NOT_PROCESSED, -1, 1},                // no poll means no wait either
        {GET_NO_WAIT, EVT_NOT_PROCESSED, -1, 2},
    };
    for (const Step& s : steps) {
        e = KIT_EVENT{};
        e.type = -1;
        EXPECT_EQ(KitEventGet(*desk.eventManager, e, s.flags), s.answer) << "flags " << s.flags;
        EXPECT_EQ(e.type, s.type) << "flags " << s.flags;
        EXPECT_EQ(std::count(log.begin(), log.end(), "link"), s.polls) << "flags " << s.flags;
    }
    EXPECT_EQ(desk.screen->waits, 0);
}

TEST(KitEventManager, AFullQueueRefusesTheNewEventAndKeepsWhatItHas) {
    KIT_TEST_DESK desk;
    KIT_EVENT_MANAGER manager(desk.display.get(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(KitEventPut(manager, KitEventOf(10000 + i)), 0);
    EXPECT_EQ(KitEventPut(manager, KitEventOf(20000)), -1);
    EXPECT_EQ(KitEventPut(manager, KitEventOf(20001), KIT_QUEUE_FRONT), -1);
    EXPECT_EQ(manager.QueueCount(), 3);
    KIT_EVENT e;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(KitEventGet(manager, e, GET_NO_WAIT | GET_NO_POLL), 0);
        EXPECT_EQ(e.type, 10000 + i);
    }
    // The ring wraps: fronts and backs after the head moved.
    EXPECT_EQ(KitEventPut(manager, KitEventOf(1)), 0);
    EXPECT_EQ(KitEventPut(manager, KitEventOf(2), KIT_QUEUE_FRONT), 0);
    EXPECT_EQ(KitEventPut(manager, KitEventOf(3)), 0);
    std::vector<int> order;
    while (KitEventGet(manager, e, GET_NO_WAIT | GET_NO_POLL) == 0) order.push_back(e.type);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST(KitEventManager, APostGoesToTheBackOfTheWindowManagersQueueOrIsRefused) {
    EXPECT_EQ(KitEventPost(10001), -1) << "no window manager yet";
    KIT_TEST_DESK desk;
    KitEventPut(*desk.eventManager, KitEventOf(10000));
    EXPECT_EQ(KitEventPost(10001), 0);
    while (desk.eventManager->QueueCount() < desk.eventManager->QueueSize()) KitEventPost(10002);
    EXPECT_EQ(KitEventPost(10003), -1) << "the queue is full";
    KIT_EVENT e;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, GET_NO_WAIT | GET_NO_POLL), 0);
    EXPECT_EQ(e.type, 10000);
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, GET_NO_WAIT | GET_NO_POLL), 0);
    EXPECT_EQ(e.type, 10001);
    EXPECT_EQ(e.rawCode, 0);
    EXPECT_EQ(e.data, nullptr);
}

TEST(KitEventManager, KeysThatFindTheQueueFullStayInTheirLane) {
    KIT_TEST_DESK desk;
    KIT_EVENT_MANAGER manager(desk.display.get(), 2);
    KitEventManagerAdd(manager, new KIT_KEYBOARD);
    desk.screen->PushText("abc");
    KIT_EVENT e;
    KitEventPut(manager, KitEventOf(10000));
    KitEventPut(manager, KitEventOf(10001));
    EXPECT_EQ(KitEventGet(manager, e, GET_NO_WAIT), 0);  // full: the poll leaves the key
    EXPECT_EQ(e.type, 10000);
    std::string typed;
    while (KitEventGet(manager, e, GET_NO_WAIT) == 0) {
        if (e.type == DEV_KEYBOARD) typed += static_cast<char>(e.rawCode & 0xFF);
    }
    EXPECT_EQ(typed, "abc");
}

TEST(KitEventManager, PollsByDeviceTypeWhateverTheAddingOrder) {
    const std::vector<std::vector<int>> orders = {
        {80, 70, 30, 20, 10}, {10, 20, 30, 70, 80}, {30, 80, 10, 70, 20}, {70, 10, 80, 20, 30}};
    for (const auto& order : orders) {
        KIT_TEST_DESK desk;
        KIT_EVENT_MANAGER manager(desk.display.get(), 10);
        std::vector<std::string> log;
        for (int type : order) {
            KitEventManagerAdd(manager, new ProbeDevice(type, std::to_string(type), &log));
        }
        KitEventManagerAdd(manager, new ProbeDevice(70, "70b", &log));  // after the first 70
        KIT_EVENT e;
        KitEventGet(manager, e, GET_NO_WAIT);
        EXPECT_EQ(log, (std::vector<std::string>{"10", "20", "30", "70", "70b", "80"}))
            << "added " << ::testing::PrintToString(order);
    }
}

TEST(KitEventManager, DispatchReachesTheTypeAskedOrEveryDeviceAtOnce) {
    KIT_TEST_DESK desk;
    KIT_EVENT_MANAGER manager(desk.display.get(), 10);
    std::vector<std::string> log;
    for (int type : {80, 70, 10}) {
        KitEventManagerAdd(manager, new ProbeDevice(type, std::to_string(type), &log));
    }
    KitEventDispatch(manager, KitEventOf(12020), 70);
    EXPECT_EQ(log, (std::vector<std::string>{"70 got 12020"}));
    log.clear();
    KitEventDispatch(manager, KitEventOf(12022), DEV_ANY);
    EXPECT_EQ(log, (std::vector<std::string>{"10 got 12022", "70 got 12022", "80 got 12022"}));
    EXPECT_EQ(manager.QueueCount(), 0) << "dispatch does not go through the queue";
}

TEST(KitEventManager, DeviceStateSwitchesInputOffWithoutLosingIt) {
    KIT_TEST_DESK desk;
    KitDeviceState(*desk.eventManager, DEV_KEYBOARD, DEV_STATE_OFF);
    KitDeviceState(*desk.eventManager, DEV_MOUSE, MOUSE_IMAGE_NORMAL);
    KitDeviceState(*desk.eventManager, DEV_MOUSE, DEV_STATE_OFF);
    EXPECT_EQ(desk.keyboard->state, DEV_STATE_OFF);
    EXPECT_EQ(desk.mouse->state, DEV_STATE_OFF);
    EXPECT_EQ(desk.mouse->image, MOUSE_IMAGE_NORMAL);
    desk.screen->PushKey(RAW_F2);
    desk.screen->PushMouse(3, 4, 0x01);
    KIT_EVENT e;
    EXPECT_EQ(KitEventGet(*desk.eventManager, e, GET_NO_WAIT), EVT_NOT_PROCESSED);
    KitDeviceState(*desk.eventManager, DEV_ANY, DEV_STATE_ON);
    std::vector<int> types;
    while (KitEventGet(*desk.eventManager, e, GET_NO_WAIT) == 0) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<int>{DEV_KEYBOARD, DEV_MOUSE}));
    EXPECT_EQ(desk.mouse->image, MOUSE_IMAGE_NORMAL) << "the image is no state";
}

// Reports bytes waiting a number of times, as a serial port does while its ring holds data.
struct BusySource : platform::WaitSource {
    int Descriptor() const override { return -1; }
    short Events() const override { return 0; }
    bool MoreWaiting() const override { return pending > 0; }
    int pending = 0;
};

// Takes one waiting byte per poll and puts an event for the last one.
struct Reader : KIT_DEVICE {
    explicit Reader(BusySource* source) : KIT_DEVICE(70, DEV_STATE_ON), source(source) {}
    void Poll() override {
        ++polls;
        if (source->pending == 0) return;
        if (--source->pending == 0) KitEventPut(*eventManager, KitEventOf(12016));
    }
    BusySource* source;
    int polls = 0;
};

TEST(KitEventManager, TheWaitDoesNotSleepWhileASourceHasMoreAndRepaintsBeforeSleeping) {
    KIT_TEST_DESK desk;
    BusySource source;
    source.pending = 5;
    desk.fakes.wait.Add(&source);
    auto* reader = new Reader(&source);
    KitEventManagerAdd(*desk.eventManager, reader);
    KIT_EVENT e;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, 0), 0);
    EXPECT_EQ(e.type, 12016);
    EXPECT_EQ(reader->polls, 5);
    EXPECT_EQ(desk.screen->waits, 0) << "no sleep while bytes wait";

    // Nothing waiting: one wait, after the screen was painted, then the key that came.
    desk.display->MarkDirty();
    const int shows = desk.screen->shows;
    desk.screen->onIdle = [&] {
        EXPECT_GT(desk.screen->shows, shows) << "painted before sleeping";
        desk.screen->PushKey(RAW_ESC);
    };
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, 0), 0);
    EXPECT_EQ(e.rawCode, RAW_ESC);
    EXPECT_EQ(desk.screen->waits, 1);
    desk.fakes.wait.Remove(&source);
}

// Counts how often the event wait asks whether it may sleep.
struct AskCounter : platform::WaitSource {
    int Descriptor() const override { return -1; }
    short Events() const override { return 0; }
    bool MoreWaiting() const override {
        ++asks;
        return false;
    }
    mutable int asks = 0;
};

// Reads a reply as the radio link does: one byte per poll while it listens, an event at the CR.
// A loop that never sleeps again would poll it for ever; past 1000 polls it ends the wait with
// a key, so such a fault fails the test instead of hanging it.
struct ReplyReader : KIT_DEVICE {
    explicit ReplyReader(KIT_MEMORY_SCREEN* screen)
        : KIT_DEVICE(DEV_IO_MSG, DEV_STATE_ON), screen(screen) {}
    void Poll() override {
        if (++polls == 1000) screen->PushKey(RAW_F9);
        if (!listening) return;
        std::size_t waiting = 0;
        unsigned errors = 0;
        platform::services().serial->Query(1, waiting, errors);
        unsigned char ch = 0;
        if (platform::services().serial->ReadChar(1, ch, waiting, errors) != SERIAL_OK) return;
        reply += static_cast<char>(ch);
        if (ch == '\r') {
            listening = false;
            KitEventPut(*eventManager, KitEventOf(12016));
        }
    }
    KIT_MEMORY_SCREEN* screen;
    bool listening = true;
    std::string reply;
    int polls = 0;
};

class KitEventWaitOnTheLine : public ::testing::Test {
  protected:
    void SetUp() override {
        desk.fakes.Get().serial = &desk.fakes.pacing;
        ASSERT_EQ(platform::services().serial->Open(1, sizeof memory / 2, sizeof memory / 2, 0, 0,
                                                    memory),
                  SERIAL_OK);
        desk.fakes.wait.Add(&counter);
        reader = new ReplyReader(desk.screen);
        KitEventManagerAdd(*desk.eventManager, reader);
    }
    void TearDown() override {
        desk.fakes.wait.Remove(&counter);
        platform::services().serial->Close(1);
    }

    KIT_TEST_DESK desk;
    unsigned char memory[128] = {};
    AskCounter counter;
    ReplyReader* reader = nullptr;
};

TEST_F(KitEventWaitOnTheLine, AReplyIsReadWithoutSleepingWhileItsBytesWait) {
    // 4800 baud: a byte every 2.08 ms. Each sleep lets a millisecond pass.
    desk.fakes.pacing.Receive("v1.23\r");
    desk.screen->onIdle = [&] {
        std::size_t waiting = 0;
        unsigned errors = 0;
        platform::services().serial->Query(1, waiting, errors);
        EXPECT_EQ(waiting, 0u) << "slept while a byte waited, after " << reader->reply;
        desk.fakes.clock.AdvanceMs(1);
    };
    KIT_EVENT e;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, 0), 0);
    EXPECT_EQ(e.type, 12016);
    EXPECT_EQ(reader->reply, "v1.23\r");
    EXPECT_LE(desk.screen->waits, 13) << "no more sleeps than the line takes";
    EXPECT_EQ(counter.asks, reader->polls - 1) << "one ask per turn: the last turn took the event";

    // A reply that has crossed the line already comes in without a single sleep.
    reader->listening = true;
    reader->reply.clear();
    desk.fakes.pacing.Receive("v2\r");
    desk.fakes.clock.AdvanceMs(10);
    const int waits = desk.screen->waits;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, 0), 0);
    EXPECT_EQ(reader->reply, "v2\r");
    EXPECT_EQ(desk.screen->waits, waits);
}

// Bytes still crossing the line are a deadline of the line's own: a loop that moves the clock
// by what each wait was asked to sleep reads the reply, and never sleeps without limit meanwhile.
TEST_F(KitEventWaitOnTheLine, EachByteStillOnTheLineIsADeadline) {
    desk.fakes.pacing.Receive("v1.23\r");
    std::vector<int> slept;
    desk.screen->onIdle = [&] {
        slept.push_back(desk.screen->waitTimeoutMs);
        ASSERT_GT(desk.screen->waitTimeoutMs, 0) << "bytes are on their way: " << reader->reply;
        desk.fakes.clock.AdvanceMs(static_cast<std::uint64_t>(desk.screen->waitTimeoutMs));
    };
    KIT_EVENT e;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, 0), 0);
    EXPECT_EQ(reader->reply, "v1.23\r");
    EXPECT_EQ(slept.size(), 6u) << "one sleep per byte at 4800 baud";
}

TEST_F(KitEventWaitOnTheLine, StrayBytesNobodyReadsLetTheLoopSleep) {
    desk.fakes.pacing.Receive("v1.23\r noise");
    desk.fakes.clock.AdvanceMs(100);
    KIT_EVENT e;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, 0), 0);
    EXPECT_EQ(reader->reply, "v1.23\r");
    EXPECT_EQ(desk.screen->waits, 0);

    // The reader stopped listening; " noise" stays on the line. Every turn now sleeps but the
    // first, which still answers for the CR read last.
    int idles = 0;
    desk.screen->onIdle = [&] {
        if (++idles == 3) desk.screen->PushKey(RAW_ESC);
    };
    const int polls = reader->polls;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, 0), 0);
    EXPECT_EQ(e.rawCode, RAW_ESC) << "the loop never slept: " << reader->polls - polls << " polls";
    EXPECT_EQ(desk.screen->waits, 3);
    EXPECT_EQ(reader->polls - polls, 5);
}

// ---- Deadlines: the wait sleeps until the nearest, and without limit when none is pending ----

// A device with something to do at a time of its own (as the radio link's settle and time-out):
// at its deadline its poll puts an event and the deadline is gone.
struct TimedDevice : KIT_DEVICE {
    explicit TimedDevice(std::uint64_t dueMs)
        : KIT_DEVICE(DEV_IO_MSG, DEV_STATE_ON), dueMs(dueMs) {}
    void Poll() override {
        if (dueMs == platform::NO_DEADLINE) return;
        if (platform::services().clock->Milliseconds() < dueMs) return;
        dueMs = platform::NO_DEADLINE;
        KitEventPut(*eventManager, KitEventOf(12001));
    }
    std::uint64_t NextDeadlineMs() const override { return dueMs; }
    std::uint64_t dueMs;
};

// A wait source with a deadline of its own (as a printer's idle close), served by Tick.
struct TimedSource : platform::WaitSource {
    int Descriptor() const override { return -1; }
    short Events() const override { return 0; }
    bool MoreWaiting() const override { return false; }
    void Tick(std::uint64_t nowMs) override {
        if (nowMs >= dueMs) {
            dueMs = platform::NO_DEADLINE;
            ++ticksDue;
        }
    }
    std::uint64_t NextDeadlineMs() const override { return dueMs; }
    std::uint64_t dueMs = platform::NO_DEADLINE;
    int ticksDue = 0;
};

TEST(KitEventWait, AnIdleLoopSleepsWithoutLimit) {
    KIT_TEST_DESK desk;
    desk.screen->onIdle = [&] { desk.screen->PushKey(RAW_ESC); };
    KIT_EVENT e;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, 0), 0);
    EXPECT_EQ(desk.screen->waits, 1);
    EXPECT_EQ(desk.screen->waitTimeoutMs, -1) << "nothing due: no wake-up at all";
}

// The test's clock drives every deadline: each idle wait moves it by what the wait was asked to
// sleep, and the loop wakes for the source's deadline, then for the device's.
TEST(KitEventWait, SleepsUntilTheNearestDeadlineOfADeviceOrAWaitSource) {
    KIT_TEST_DESK desk;
    const std::uint64_t start = desk.fakes.clock.Milliseconds();
    auto* device = new TimedDevice(start + 1500);
    KitEventManagerAdd(*desk.eventManager, device);
    TimedSource source;
    source.dueMs = start + 700;
    desk.fakes.wait.Add(&source);
    desk.FollowDeadlines();
    KIT_EVENT e;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, 0), 0);
    EXPECT_EQ(e.type, 12001);
    EXPECT_EQ(desk.screen->waits, 2) << "woken for the source's deadline, then the device's";
    EXPECT_EQ(source.ticksDue, 1);
    EXPECT_EQ(desk.fakes.clock.Milliseconds(), start + 1500);
    desk.fakes.wait.Remove(&source);
}

TEST(KitEventWait, ADeadlineAlreadyPastPollsAgainAtOnce) {
    KIT_TEST_DESK desk;
    KitEventManagerAdd(*desk.eventManager, new TimedDevice(desk.fakes.clock.Milliseconds() + 5));
    desk.fakes.clock.AdvanceMs(10);
    KIT_EVENT e;
    ASSERT_EQ(KitEventGet(*desk.eventManager, e, GET_NO_WAIT), 0);
    EXPECT_EQ(e.type, 12001);
    EXPECT_EQ(desk.screen->waits, 0);
}

// A device that is always due and never acts would spin the real loop; the memory screen takes
// such a loop as idle after a while, so the test fails instead of hanging.
TEST(KitEventWait, ADeadlineThatNeverPassesFailsTheTestInsteadOfSpinning) {
    struct Stuck : KIT_DEVICE {
        Stuck() : KIT_DEVICE(DEV_IO_MSG, DEV_STATE_ON) {}
        std::uint64_t NextDeadlineMs() const override { return 0; }
    };
    KIT_TEST_DESK desk;
    KitEventManagerAdd(*desk.eventManager, new Stuck);
    KIT_EVENT e;
    EXPECT_THROW(KitEventGet(*desk.eventManager, e, 0), KIT_INPUT_EXHAUSTED);
    EXPECT_EQ(desk.screen->waitTimeoutMs, 0);
}

TEST(KitEventManager, AWaitWithNoInputLeftFailsTheTestInsteadOfHanging) {
    KIT_TEST_DESK desk;
    KIT_EVENT e;
    EXPECT_THROW(KitEventGet(*desk.eventManager, e, 0), KIT_INPUT_EXHAUSTED);
}

TEST(KitKeys, TypedCharactersAndAltLetters) {
    struct Case {
        int raw;
        int modifiers;
        int typed;
    };
    const Case cases[] = {
        {0x1E61, 0, 'a'},     {0x3920, 0, ' '},      {0x0084, 0, 0x84},  // CP437 a umlaut
        {RAW_GREY_UP, 0, 0},  {0x00E0, 0, 0xE0},                      // alpha typed, not a grey key
        {RAW_ENTER, 0, 0},    {RAW_BACKSPACE, 0, 0}, {0x2100, 0, 0},  // Alt+F
        {0x3920, KIT_ALT, 0}, {0x2E63, KIT_CTRL, 0}, {0x007F, 0, 0},    {0x00FF, 0, 0},
    };
    for (const Case& c : cases) {
        KIT_EVENT e = KitEventOf(DEV_KEYBOARD, c.raw);
        e.modifiers = c.modifiers;
        EXPECT_EQ(KitTypedCharacter(e), c.typed) << std::hex << c.raw;
    }
    EXPECT_EQ(KitKeyCode('a'), 0x1E61);
    EXPECT_EQ(KitKeyCode('A'), 0x1E41);
    EXPECT_EQ(KitKeyCode(' '), RAW_SPACE);
    EXPECT_EQ(KitAltKeyCode('F'), 0x2100);
    EXPECT_EQ(KitAltKeyCode('q'), 0x1000);
    EXPECT_EQ(KitAltKeyCode('1'), 0x7800);
    EXPECT_EQ(KitAltKeyLetter(0x2100), 'f');
    EXPECT_EQ(KitAltKeyLetter(0x8100), '0');
    EXPECT_EQ(KitAltKeyLetter(RAW_F1), 0);
    EXPECT_EQ(KitAltKeyLetter(0x1E61), 0) << "a typed 'a' is no Alt key";
}

}  // namespace
