// The registry of descriptors the event wait sleeps on. Serial ports and printer backends add
// themselves while they are open; the event manager's wait polls them together with the
// terminal and the signal self-pipe until the nearest deadline a source or device has, so an
// idle program sleeps in poll(2), without a wake-up while nothing is due.
#pragma once

#include <poll.h>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A deadline that never comes: nothing is due.
inline constexpr std::uint64_t NO_DEADLINE = UINT64_MAX;

// The poll(2) timeout that sleeps until the deadline (milliseconds of services().clock): -1 for
// NO_DEADLINE, 0 for a deadline already reached.
int WaitTimeoutMs(std::uint64_t deadlineMs, std::uint64_t nowMs);

struct WaitSource {
    virtual int Descriptor() const = 0;            // -1: none
    virtual short Events() const = 0;              // POLLIN / POLLOUT wanted now
    virtual bool MoreWaiting() const = 0;          // true: do not sleep, poll the devices again
    virtual void Ready(short /*revents*/) {}       // e.g. flush a printer buffer
    virtual void Tick(std::uint64_t /*nowMs*/) {}  // e.g. reap an lp child, close an idle printer
    // When Tick is next due (milliseconds of services().clock), or NO_DEADLINE.
    virtual std::uint64_t NextDeadlineMs() const { return NO_DEADLINE; }
    virtual ~WaitSource() = default;
};

class WaitSet {
  public:
    // A source stays registered until removed; adding one twice has no effect.
    void Add(WaitSource* source);
    void Remove(WaitSource* source);

    // True when any source has work that must not wait for a sleep. Asks every source once; the
    // event wait asks exactly once per turn, since a serial port answers yes only once for the
    // bytes read since the last ask.
    bool MoreWaiting() const;

    // The nearest of the sources' deadlines, or NO_DEADLINE.
    std::uint64_t NextDeadlineMs() const;

    // One wait: poll(2) on the extra descriptors (their revents are filled in) and on every
    // source's descriptor for at most timeoutMs (-1: without limit); then Ready on the sources
    // that woke and Tick on all, with the time of services().clock after the sleep. Answers
    // poll's result; an interrupted poll counts as a wake-up and answers 0.
    int WaitOnce(std::span<pollfd> extra, int timeoutMs);

    std::size_t Count() const { return sources_.size(); }

  private:
    std::vector<WaitSource*> sources_;
};

}  // namespace platform
