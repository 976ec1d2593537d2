/*
 * Covers the figure for free heap memory from end to end: the arithmetic on given readings, the
 * parsers that turn system texts into readings, the probe that reads the live system, and the call
 * that asks whichever probe is installed. The second half covers running out of memory, where a
 * reserve block is freed before the program's handler ends the process. Those tests let the
 * handler run in a child process and judge it by exit code and error text.
 */
#include "platform/heap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>

#include "platform/terminal_guard.h"
#include "tests/fakes/fake_services.h"

namespace {

// The figure is the minimum of the available memory and, for each known limit, the limit less what
// is used. An empty reading drops out of the minimum instead of counting as zero.
TEST(HeapFigure, IsTheLeastOfWhatIsLeft) {
    using R = platform::HeapReadings;
    constexpr std::uint64_t GIB = 1ull << 30;
    struct Case {
        const char* what;
        R readings;
        std::uint64_t figure;
    };
    // Readings go in the order memory, then limit and use for address space, data and cgroup. For
    // "data limit left", 300000 - 200000 = 100000 is below 8 GiB and wins. In the passed limit,
    // 1000 - 5000 would wrap round to a huge unsigned number, so it must give 0.
    const Case cases[] = {
        {"memory only, beyond 32 bits", R{8 * GIB, {}, 0, {}, 0, {}, 0}, 8 * GIB},
        {"address-space limit left", R{8 * GIB, 2 * GIB, GIB, {}, 0, {}, 0}, GIB},
        {"data limit left", R{8 * GIB, {}, 0, 300000, 200000, {}, 0}, 100000},
        {"cgroup limit left", R{8 * GIB, {}, 0, {}, 0, 512 * 1024 * 1024, 412 * 1024 * 1024},
         100 * 1024 * 1024},
        {"a limit already passed", R{8 * GIB, 1000, 5000, {}, 0, {}, 0}, 0},
        {"the smallest wins", R{150000, 2 * GIB, GIB, 400000, 100000, {}, 0}, 150000},
        {"nothing known", R{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::HeapFigure(c.readings), c.figure) << c.what;
}

TEST(HeapParsers, ReadTheProcAndCgroupTexts) {
    EXPECT_EQ(platform::ParseMemAvailable("MemTotal:       16303428 kB\n"
                                          "MemFree:         1000000 kB\n"
                                          "MemAvailable:    8000000 kB\n"),
              8000000ull * 1024);
    EXPECT_FALSE(platform::ParseMemAvailable("MemTotal: 1 kB\n").has_value());
    std::uint64_t virtualBytes = 0, dataBytes = 0;
    ASSERT_TRUE(platform::ParseStatm("2000 300 100 50 0 700 0\n", 4096, virtualBytes, dataBytes));
    // The first and sixth fields count pages: 2000 pages of 4096 bytes make 8192000 bytes.
    EXPECT_EQ(virtualBytes, 2000u * 4096);
    EXPECT_EQ(dataBytes, 700u * 4096);
    EXPECT_FALSE(platform::ParseStatm("", 4096, virtualBytes, dataBytes));
    EXPECT_EQ(platform::ParseCgroupValue("536870912\n"), 536870912u);
    EXPECT_FALSE(platform::ParseCgroupValue("max\n").has_value());
    EXPECT_FALSE(platform::ParseCgroupValue("").has_value());
    // Trailing text spoils the whole value; it is not read as 12.
    EXPECT_FALSE(platform::ParseCgroupValue("12k").has_value());
    EXPECT_EQ(platform::ParseCgroupPath("0::/user.slice/session-2.scope\n"),
              "/user.slice/session-2.scope");
    EXPECT_EQ(platform::ParseCgroupPath("12:memory:/old\n"), "");
}

TEST(SystemHeapProbe, GivesARealFigure) {
    platform::SystemHeapProbe probe;
    EXPECT_GT(probe.FreeBytes(), 0u);
    // One reading: the memory available moves between two, other tests run meanwhile.
    const platform::HeapReadings readings = platform::SystemHeapProbe::Read();
    ASSERT_TRUE(readings.memAvailable.has_value());
    EXPECT_GT(platform::HeapFigure(readings), 0u);
    // Limits can only lower the figure, never lift it above the available memory.
    EXPECT_LE(platform::HeapFigure(readings), *readings.memAvailable);
}

TEST(HeapFreeBytes, AsksTheInstalledProbe) {
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    // The fake hands out the sequence first and then its fixed figure; three calls giving three
    // answers show that no reading is cached.
    fakes.heap.sequence = {150000, 149999};
    fakes.heap.figure = 60001;
    EXPECT_EQ(HeapFreeBytes(), 150000u);
    EXPECT_EQ(HeapFreeBytes(), 149999u);
    EXPECT_EQ(HeapFreeBytes(), 60001u);
    EXPECT_EQ(fakes.heap.calls, 3);
}

// A new-handler takes no arguments, so the fixture reaches it through this pointer.
FakeServices* oomFakes = nullptr;

// Stands in for the program's handler: the reserve must be gone before it runs.
void ClosingHandler() {
    std::fputs("Heap Allocation problem : Closing Application\n", stderr);
    // The exit code carries the finding out of the child: 1 if the reserve was gone, 2 if it was
    // still held.
    platform::Exit(oomFakes->heap.reserve == nullptr ? 1 : 2);
}

class OutOfMemoryDeathTest : public ::testing::Test {
  protected:
    void SetUp() override { oomFakes = &fakes_; }
    void TearDown() override {
        // The handler is process-wide and uses the fixture's fakes, so it must not outlast them.
        std::set_new_handler(nullptr);
        oomFakes = nullptr;
    }
    FakeServices fakes_;
    platform::ScopedServices use_{fakes_.Get()};
};

TEST_F(OutOfMemoryDeathTest, TheHandlerRunsWithTheReserveFreedAndTheProgramEnds) {
    HeapInstallFailureHandler(&ClosingHandler);
    // Without this check, exit code 1 could also mean that no reserve was ever taken.
    ASSERT_NE(fakes_.heap.reserve, nullptr);
    ASSERT_NE(std::get_new_handler(), nullptr);
    EXPECT_EXIT(std::get_new_handler()(), ::testing::ExitedWithCode(1),
                "Heap Allocation problem : Closing Application");
}

#ifndef KPROG_SANITIZED
// A real failed allocation (the sanitizers report such a request themselves instead).
TEST_F(OutOfMemoryDeathTest, AFailedAllocationReachesTheHandler) {
    HeapInstallFailureHandler(&ClosingHandler);
    EXPECT_EXIT(
        {
            // A size known only at run time: a constant this large is refused by some
            // compilers before the program runs.
            volatile std::size_t size = std::size_t{1} << 62;
            char* volatile huge = new char[size];
            huge[0] = 1;
        },
        ::testing::ExitedWithCode(1), "Heap Allocation problem");
}
#endif

}  // namespace
