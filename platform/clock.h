// Time for time-outs, settles and double clicks. Monotonic, so a link waiting over midnight (or
// across a wall-clock change) still times out; tests drive a ManualClock instead.
#pragma once

#include <cstdint>

namespace platform {

struct Clock {
    virtual std::uint32_t Seconds() const = 0;       // monotonic, whole seconds
    virtual std::uint64_t Milliseconds() const = 0;  // double clicks, printer idle
    virtual ~Clock() = default;
};

// CLOCK_MONOTONIC.
class SteadyClock : public Clock {
  public:
    std::uint32_t Seconds() const override;
    std::uint64_t Milliseconds() const override;
};

}  // namespace platform

// The program's time of day in seconds: services().clock->Seconds().
std::uint32_t TimeOfDaySeconds();
