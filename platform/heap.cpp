/*
 * Works out how much memory this process may still allocate, and gives the program one last chance
 * when an allocation fails. Read collects the /proc and cgroup texts, the parsers turn them into
 * optional numbers, and HeapFigure reduces these to the figure that FreeBytes caches. The failure
 * path is separate: HeapInstallFailureHandler stores the handler and the reserve in the installed
 * probe, where FailureTrampoline finds them through the services.
 */
#include "platform/heap.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>

#include "platform/services.h"

namespace platform {
namespace {

// A file that cannot be opened gives an empty string, which every parser below takes as "no
// figure".
std::string ReadSmallFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::uint64_t> SoftLimit(int resource) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

// Unsigned subtraction would wrap: limit 100 with 150 used must give 0, not a huge number that
// drops out of the minimum.
std::uint64_t Left(std::uint64_t limit, std::uint64_t used) {
    return limit > used ? limit - used : 0;
}

// The new-handler: first failure frees the reserve and hands over to the program's handler.
// Should that handler return after all, the next failure throws std::bad_alloc instead of
// looping here.
void FailureTrampoline() {
    Services* set = InstalledServices();
    HeapProbe* probe = set != nullptr ? set->heap : nullptr;
    if (probe == nullptr || probe->failureHandler == nullptr || probe->reserve == nullptr) {
        // operator new tries again each time its new-handler returns, so only with the handler
        // cleared does the next failure throw.
        std::set_new_handler(nullptr);
        return;
    }
    // Freed and nulled before the call, so that the handler can allocate from this memory and a
    // failure inside it takes the branch above.
    std::free(probe->reserve);
    probe->reserve = nullptr;
    probe->failureHandler();
}

}  // namespace

// Takes out the new-handler only if it is still ours; one installed since by other code stays.
HeapProbe::~HeapProbe() {
    if (std::get_new_handler() == &FailureTrampoline) std::set_new_handler(nullptr);
    std::free(reserve);
}

std::uint64_t HeapFigure(const HeapReadings& r) {
    // UINT64_MAX marks "nothing known", which ends as 0. With 800 available and an address limit
    // of 1000 of which 700 is used, the answer is 300.
    std::uint64_t figure = UINT64_MAX;
    if (r.memAvailable) figure = std::min(figure, *r.memAvailable);
    if (r.addressLimit) figure = std::min(figure, Left(*r.addressLimit, r.addressUsed));
    if (r.dataLimit) figure = std::min(figure, Left(*r.dataLimit, r.dataUsed));
    if (r.cgroupLimit) figure = std::min(figure, Left(*r.cgroupLimit, r.cgroupUsed));
    return figure == UINT64_MAX ? 0 : figure;
}

std::optional<std::uint64_t> ParseMemAvailable(const std::string& meminfo) {
    std::istringstream in(meminfo);
    std::string key;
    std::uint64_t value = 0;
    std::string unit;
    std::string line;
    while (std::getline(in, line)) {
        // A stream per line, so that a line without a number fails alone and the search goes on.
        // "MemAvailable: 2048 kB" gives 2097152.
        std::istringstream fields(line);
        if (!(fields >> key >> value) || key != "MemAvailable:") continue;
        fields >> unit;
        return unit == "kB" ? value * 1024u : value;
    }
    return std::nullopt;
}

bool ParseStatm(const std::string& statm, std::uint64_t pageSize, std::uint64_t& virtualBytes,
                std::uint64_t& dataBytes) {
    // size resident shared text lib data dt, in pages
    std::istringstream in(statm);
    std::uint64_t size = 0, resident = 0, shared = 0, text = 0, lib = 0, data = 0;
    // All six fields must parse, else both outputs stay untouched. With 4096-byte pages, a size of
    // 1000 gives 4096000 bytes.
    if (!(in >> size >> resident >> shared >> text >> lib >> data)) return false;
    virtualBytes = size * pageSize;
    dataBytes = data * pageSize;
    return true;
}

std::optional<std::uint64_t> ParseCgroupValue(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    if (!(in >> word) || word == "max") return std::nullopt;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(word.c_str(), &end, 10);
    // The whole word must be a number: "123x" gives none, like an empty text.
    if (end == word.c_str() || *end != '\0') return std::nullopt;
    return static_cast<std::uint64_t>(value);
}

std::string ParseCgroupPath(const std::string& selfCgroup) {
    std::istringstream in(selfCgroup);
    std::string line;
    while (std::getline(in, line)) {
        // "0::/user.slice" gives "/user.slice"; without such a line the result is empty and Read
        // leaves the cgroup out.
        if (line.rfind("0::", 0) == 0) return line.substr(3);
    }
    return std::string();
}

HeapReadings SystemHeapProbe::Read() {
    HeapReadings r;
    const std::uint64_t page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    r.memAvailable = ParseMemAvailable(ReadSmallFile("/proc/meminfo"));
    if (!r.memAvailable) {
        const long pages = sysconf(_SC_AVPHYS_PAGES);
        // sysconf answers -1 when it cannot tell, hence the test before the cast to unsigned.
        if (pages > 0) r.memAvailable = static_cast<std::uint64_t>(pages) * page;
    }
    std::uint64_t virtualBytes = 0, dataBytes = 0;
    const bool haveStatm =
        ParseStatm(ReadSmallFile("/proc/self/statm"), page, virtualBytes, dataBytes);
    // The limits count only when the usage is known; otherwise a whole limit would pass for free
    // memory.
    if (haveStatm) {
        r.addressLimit = SoftLimit(RLIMIT_AS);
        r.addressUsed = virtualBytes;
        r.dataLimit = SoftLimit(RLIMIT_DATA);
        r.dataUsed = dataBytes;
    }
    const std::string group = ParseCgroupPath(ReadSmallFile("/proc/self/cgroup"));
    // A path with ".." would lead out of /sys/fs/cgroup, so it gives no cgroup figure.
    if (!group.empty() && group.find("..") == std::string::npos) {
        const std::string dir = "/sys/fs/cgroup" + group;
        r.cgroupLimit = ParseCgroupValue(ReadSmallFile(dir + "/memory.max"));
        const auto used = ParseCgroupValue(ReadSmallFile(dir + "/memory.current"));
        if (!used) r.cgroupLimit.reset();
        r.cgroupUsed = used.value_or(0);
    }
    return r;
}

std::uint64_t SystemHeapProbe::FreeBytes() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t nowMs = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    // read_ forces the first reading, as readAtMs_ means nothing until then. After a reading at
    // 5000 ms, a call at 5099 gets the stored figure and one at 5100 reads again.
    if (!read_ || nowMs - readAtMs_ >= REFRESH_MS) {
        figure_ = HeapFigure(Read());
        readAtMs_ = nowMs;
        read_ = true;
    }
    return figure_;
}

}  // namespace platform

std::uint64_t HeapFreeBytes() {
    return platform::services().heap->FreeBytes();
}

void HeapInstallFailureHandler(void (*handler)()) {
    platform::HeapProbe& probe = *platform::services().heap;
    probe.failureHandler = handler;
    // A later call keeps an existing reserve and makes a new one only if a failure has used it up.
    if (probe.reserve == nullptr) {
        // Touched, so that the pages are really ours under a cgroup limit too.
        probe.reserve = std::malloc(platform::HEAP_RESERVE_BYTES);
        if (probe.reserve != nullptr) std::memset(probe.reserve, 0, platform::HEAP_RESERVE_BYTES);
    }
    // Comes last, when handler and reserve are in place. A null handler uninstalls the trampoline
    // but keeps the reserve.
    std::set_new_handler(handler != nullptr ? &platform::FailureTrampoline : nullptr);
}
