/*
 * Exercises the installation of platform services and the polling done by WaitSet, using real
 * pipes and, in one test, the real clock. The sources derived from PipeSource record the calls
 * that reach them: a test adds them to a set, runs WaitOnce or asks the set a question, then reads
 * the records back. The timeout arithmetic is checked on its own, without sleeping.
 */
#include "platform/services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>

#include "platform/clock.h"
#include "platform/wait_set.h"

namespace {

TEST(ScopedServices, InstallsForItsScopeAndRestoresThePreviousSet) {
    platform::Services outer, inner;
    platform::ScopedServices useOuter(outer);
    {
        platform::ScopedServices useInner(inner);
        EXPECT_EQ(&platform::services(), &inner);
    }
    EXPECT_EQ(&platform::services(), &outer);
}

TEST(ScopedServicesDeathTest, AbortsWhenNoneIsInstalled) {
    // An earlier test that left a set installed would keep the call below from aborting, so this
    // is checked first.
    ASSERT_EQ(platform::InstalledServices(), nullptr);
    EXPECT_DEATH(platform::services(), "platform services not installed");
}

// With fd at -1 poll skips the entry, so such a source can never become ready but still takes part
// in Tick and MoreWaiting.
struct PipeSource : platform::WaitSource {
    int fd = -1;
    bool more = false;
    short readyWith = 0;
    int ticks = 0;
    int Descriptor() const override { return fd; }
    short Events() const override { return POLLIN; }
    bool MoreWaiting() const override { return more; }
    void Ready(short revents) override { readyWith = revents; }
    void Tick(std::uint64_t) override { ++ticks; }
};

TEST(WaitSet, WakesTheSourceWhoseDescriptorIsReadyAndTicksAll) {
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    PipeSource ready, idle;
    ready.fd = p[0];
    idle.fd = -1;
    platform::WaitSet set;
    set.Add(&ready);
    set.Add(&idle);
    // Adding a source twice must not poll or tick it twice: the count stays 2 and ready.ticks ends
    // at 1.
    set.Add(&ready);
    EXPECT_EQ(set.Count(), 2u);
    // The byte is there before the wait, so WaitOnce returns on readiness and does not use up its
    // 1000 ms.
    ASSERT_EQ(write(p[1], "x", 1), 1);
    EXPECT_EQ(set.WaitOnce({}, 1000), 1);
    EXPECT_TRUE(ready.readyWith & POLLIN);
    EXPECT_EQ(idle.readyWith, 0);
    EXPECT_EQ(ready.ticks, 1);
    EXPECT_EQ(idle.ticks, 1);
    EXPECT_FALSE(set.MoreWaiting());
    idle.more = true;
    EXPECT_TRUE(set.MoreWaiting());
    close(p[0]);
    close(p[1]);
}

// A source that answers for what happened since it was last asked, as a serial port does.
struct OnceSource : PipeSource {
    bool MoreWaiting() const override {
        ++asks;
        return more;
    }
    mutable int asks = 0;
};

TEST(WaitSet, AsksEverySourceAlsoAfterOneSaidYes) {
    OnceSource busy, reading;
    busy.more = true;
    platform::WaitSet set;
    set.Add(&busy);
    set.Add(&reading);
    EXPECT_TRUE(set.MoreWaiting());
    EXPECT_EQ(busy.asks, 1);
    EXPECT_EQ(reading.asks, 1) << "left unasked, its answer would be a turn late";
}

TEST(WaitSet, TimesOutWithNothingReady) {
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    // The write end stays open during the wait, because closing it would make poll report a
    // hang-up instead of timing out.
    pollfd terminal{p[0], POLLIN, 0};
    platform::WaitSet set;
    EXPECT_EQ(set.WaitOnce({&terminal, 1}, 10), 0);
    EXPECT_EQ(terminal.revents, 0);
    close(p[0]);
    close(p[1]);
}

TEST(WaitSet, TheTimeoutSleepsUntilTheDeadline) {
    struct Case {
        std::uint64_t deadline;
        std::uint64_t now;
        int timeout;
    };
    // The last case is cut to fit poll's int: 2^40 ms is far above INT_MAX, 2147483647.
    const Case cases[] = {
        {platform::NO_DEADLINE, 1000, -1},  // nothing due: without limit
        {1500, 1000, 500},
        {1000, 1000, 0},
        {900, 1000, 0},  // already past: at once
        {std::uint64_t{1} << 40, 0, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::WaitTimeoutMs(c.deadline, c.now), c.timeout)
            << c.deadline << " " << c.now;
    }
}

// A source that is due at a time of its own and notes the time its Tick was given.
struct DueSource : PipeSource {
    std::uint64_t dueMs = platform::NO_DEADLINE;
    std::uint64_t tickedAt = 0;
    std::uint64_t NextDeadlineMs() const override { return dueMs; }
    void Tick(std::uint64_t nowMs) override { tickedAt = nowMs; }
};

TEST(WaitSet, TheNearestDeadlineOfItsSourcesAndTheTimeAfterTheSleep) {
    platform::WaitSet set;
    EXPECT_EQ(set.NextDeadlineMs(), platform::NO_DEADLINE);
    DueSource late, soon, none;
    late.dueMs = 9000;
    soon.dueMs = 4000;
    set.Add(&late);
    set.Add(&soon);
    set.Add(&none);
    EXPECT_EQ(set.NextDeadlineMs(), 4000u);
    // Tick gets the clock after the sleep: a source that slept until its deadline finds it due.
    platform::SteadyClock clock;
    platform::Services services;
    services.clock = &clock;
    platform::ScopedServices use(services);
    // Read before the sleep, so a Tick given a time taken before the 30 ms wait would fall short
    // of before + 30.
    const std::uint64_t before = clock.Milliseconds();
    set.WaitOnce({}, 30);
    EXPECT_GE(soon.tickedAt, before + 30);
}

}  // namespace
