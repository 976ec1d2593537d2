// Which device stands behind COM1, COM2 and LPT1 to LPT3. Device paths come from the
// environment only (KPROG_COM1, KPROG_COM2, KPROG_LPT1 ... KPROG_LPT3), never from the settings
// file, so a settings file cannot point the program at an arbitrary file.
#pragma once

#include <string>

namespace platform {

struct PortMap {
    // COM port 1 or 2; an empty text means "no device" (the variable is set but empty).
    virtual std::string ComPath(int port) const = 0;
    // BIOS printer port 0 to 2; an empty text means "not attached".
    virtual std::string LptPath(int port) const = 0;
    virtual ~PortMap() = default;
};

// The environment, read once at construction: COM1 /dev/ttyS0, COM2 /dev/ttyS1, LPT1 to LPT3
// /dev/lp0 to /dev/lp2 unless the variable is set.
class EnvironmentPortMap : public PortMap {
  public:
    EnvironmentPortMap();
    std::string ComPath(int port) const override;
    std::string LptPath(int port) const override;

  private:
    std::string com_[2];
    std::string lpt_[3];
};

}  // namespace platform
