/*
 * Reads the system's monotonic clock afresh at each call, while the free function asks whichever
 * clock is installed in services().
 */
#include "platform/clock.h"

#include <time.h>

#include "platform/services.h"

namespace platform {

std::uint32_t SteadyClock::Seconds() const {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec);
}

std::uint64_t SteadyClock::Milliseconds() const {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Part milliseconds are cut off: 2 s and 1999999 ns give 2001.
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u +
           static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}

}  // namespace platform

std::uint32_t TimeOfDaySeconds() {
    return platform::services().clock->Seconds();
}
