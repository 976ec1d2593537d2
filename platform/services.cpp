/*
 * Keeps the process's current services in one atomic pointer, which nested scopes swap and both
 * lookups read without a lock.
 */
#include "platform/services.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
// Atomic so that the signal handlers can read it.
std::atomic<Services*> installed{nullptr};
}  // namespace

Services& services() {
    Services* set = installed.load(std::memory_order_acquire);
    if (set == nullptr) {
        std::fputs("platform services not installed\n", stderr);
        std::abort();
    }
    return *set;
}

Services* InstalledServices() {
    return installed.load(std::memory_order_acquire);
}

// The release half publishes the fields filled in before this to readers that load with acquire.
ScopedServices::ScopedServices(Services& set)
    : previous_(installed.exchange(&set, std::memory_order_acq_rel)) {}

ScopedServices::~ScopedServices() {
    // Puts previous_ back unconditionally, so scopes must end in reverse order of construction.
    installed.store(previous_, std::memory_order_release);
}

}  // namespace platform
