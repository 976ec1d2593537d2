/*
 * Copies the device paths out of the environment while the object is built; lookups then answer
 * from these copies, so a later change of the environment goes unnoticed.
 */
#include "platform/port_map.h"

#include <cstdlib>

namespace platform {
namespace {

std::string FromEnvironment(const char* name, const char* fallback) {
    // A variable set to an empty text is kept as it is and does not take the fallback.
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string(fallback);
}

}  // namespace

EnvironmentPortMap::EnvironmentPortMap()
    : com_{FromEnvironment("KPROG_COM1", "/dev/ttyS0"),
           FromEnvironment("KPROG_COM2", "/dev/ttyS1")},
      lpt_{FromEnvironment("KPROG_LPT1", "/dev/lp0"), FromEnvironment("KPROG_LPT2", "/dev/lp1"),
           FromEnvironment("KPROG_LPT3", "/dev/lp2")} {}

std::string EnvironmentPortMap::ComPath(int port) const {
    // COM ports count from 1 and printer ports from 0, so the index is shifted here but not in
    // LptPath.
    return port == 1 || port == 2 ? com_[port - 1] : std::string();
}

std::string EnvironmentPortMap::LptPath(int port) const {
    return port >= 0 && port <= 2 ? lpt_[port] : std::string();
}

}  // namespace platform
