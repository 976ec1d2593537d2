// A clock that moves only when a test tells it to.
#pragma once

#include <cstdint>

#include "platform/clock.h"

class ManualClock : public platform::Clock {
  public:
    std::uint32_t Seconds() const override { return static_cast<std::uint32_t>(ms_ / 1000u); }
    std::uint64_t Milliseconds() const override { return ms_; }
    void Advance(std::uint32_t seconds) { ms_ += std::uint64_t{seconds} * 1000u; }
    void AdvanceMs(std::uint64_t ms) { ms_ += ms; }

  private:
    std::uint64_t ms_ = 1000000;  // not zero, so "stamp + 5" tests see a running clock
};
