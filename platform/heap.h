// The free-heap figure and the out-of-memory hook. The figure is an honest 64-bit number of what
// this process may still allocate: the least of the memory available, the address-space and data
// limits left and the cgroup limit left. Tests install a probe with figures of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct HeapProbe {
    virtual std::uint64_t FreeBytes() = 0;
    virtual ~HeapProbe();

    // The out-of-memory handler and its emergency reserve (HeapInstallFailureHandler).
    void (*failureHandler)() = nullptr;
    void* reserve = nullptr;
};

// What the real probe reads; a missing figure plays no part.
struct HeapReadings {
    std::optional<std::uint64_t> memAvailable;  // /proc/meminfo, else free pages x page size
    std::optional<std::uint64_t> addressLimit;  // soft RLIMIT_AS, when finite
    std::uint64_t addressUsed = 0;              // virtual size (/proc/self/statm)
    std::optional<std::uint64_t> dataLimit;     // soft RLIMIT_DATA, when finite
    std::uint64_t dataUsed = 0;                 // data size (/proc/self/statm)
    std::optional<std::uint64_t> cgroupLimit;   // memory.max, when not "max"
    std::uint64_t cgroupUsed = 0;               // memory.current
};

// The least of the figures; a limit already passed counts as 0.
std::uint64_t HeapFigure(const HeapReadings& readings);

// Parsers of the /proc and cgroup texts, apart so that tests can feed them samples.
std::optional<std::uint64_t> ParseMemAvailable(const std::string& meminfo);  // bytes
bool ParseStatm(const std::string& statm, std::uint64_t pageSize, std::uint64_t& virtualBytes,
                std::uint64_t& dataBytes);
std::optional<std::uint64_t> ParseCgroupValue(const std::string& text);  // "max": none
std::string ParseCgroupPath(const std::string& selfCgroup);              // the "0::" line

// /proc, the limits and the cgroup of this process. The main loop asks on every event (one per
// received byte while a radio is read), so the figure is read again at most every 100 ms.
class SystemHeapProbe : public HeapProbe {
  public:
    static constexpr std::uint64_t REFRESH_MS = 100;
    std::uint64_t FreeBytes() override;
    static HeapReadings Read();

  private:
    std::uint64_t figure_ = 0;
    std::uint64_t readAtMs_ = 0;
    bool read_ = false;
};

inline constexpr std::size_t HEAP_RESERVE_BYTES = 256 * 1024;

}  // namespace platform

// services().heap->FreeBytes().
std::uint64_t HeapFreeBytes();

// Keeps an emergency reserve and installs a new-handler that, on the first failed allocation,
// frees the reserve (so a message box can still be built) and calls handler, which must not
// return.
void HeapInstallFailureHandler(void (*handler)());
