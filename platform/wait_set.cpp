#include "platform/wait_set.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/clock.h"
#include "platform/services.h"

namespace platform {

int WaitTimeoutMs(std::uint64_t deadlineMs, std::uint64_t nowMs) {
    if (deadlineMs == NO_DEADLINE) return -1;
    if (deadlineMs <= nowMs) return 0;
    return static_cast<int>(std::min<std::uint64_t>(deadlineMs - nowMs, INT_MAX));
}

void WaitSet::Add(WaitSource* source) {
    if (source != nullptr &&
        std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
        sources_.push_back(source);
    }
}

void WaitSet::Remove(WaitSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

bool WaitSet::MoreWaiting() const {
    // Every source is asked, also after one said yes: a serial port answers for the bytes read
    // since it was last asked, and a port left unasked would answer a stale yes a turn later.
    bool more = false;
    for (const WaitSource* source : sources_) more = source->MoreWaiting() || more;
    return more;
}

std::uint64_t WaitSet::NextDeadlineMs() const {
    std::uint64_t nearest = NO_DEADLINE;
    for (const WaitSource* source : sources_) nearest = std::min(nearest, source->NextDeadlineMs());
    return nearest;
}

int WaitSet::WaitOnce(std::span<pollfd> extra, int timeoutMs) {
    std::vector<pollfd> fds(extra.begin(), extra.end());
    // A copy of the sources: Ready and Tick may open or close a port, which changes the list.
    const std::vector<WaitSource*> sources = sources_;
    std::vector<int> slot(sources.size(), -1);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const int fd = sources[i]->Descriptor();
        const short events = sources[i]->Events();
        if (fd >= 0 && events != 0) {
            slot[i] = static_cast<int>(fds.size());
            fds.push_back(pollfd{fd, events, 0});
        }
    }
    int woke = ::poll(fds.data(), fds.size(), timeoutMs);
    if (woke < 0) {
        woke = 0;  // EINTR and friends: treat as a wake-up with nothing ready
        for (auto& p : fds) p.revents = 0;
    }
    for (std::size_t i = 0; i < extra.size(); ++i) extra[i].revents = fds[i].revents;
    // The time after the sleep: a printer that slept until its idle close must find it due.
    const Services* set = InstalledServices();
    const std::uint64_t nowMs =
        set != nullptr && set->clock != nullptr ? set->clock->Milliseconds() : 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (std::find(sources_.begin(), sources_.end(), sources[i]) == sources_.end()) continue;
        if (slot[i] >= 0 && fds[slot[i]].revents != 0) sources[i]->Ready(fds[slot[i]].revents);
    }
    for (auto* source : sources) {
        if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) continue;
        source->Tick(nowMs);
    }
    return woke;
}

}  // namespace platform
