#include "platform/services.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
    ASSERT_EQ(platform::InstalledServices(), nullptr);
    EXPECT_DEATH(platform::services(), "platform services not installed");
}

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
    set.Add(&ready);
    EXPECT_EQ(set.Count(), 2u);
    ASSERT_EQ(write(p[1], "x", 1), 1);
    EXPECT_EQ(set.WaitOnce({}, 1000, 0), 1);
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
    pollfd terminal{p[0], POLLIN, 0};
    platform::WaitSet set;
    EXPECT_EQ(set.WaitOnce({&terminal, 1}, 10, 0), 0);
    EXPECT_EQ(terminal.revents, 0);
    close(p[0]);
    close(p[1]);
}

}  // namespace
