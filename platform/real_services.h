// The services of the real program: one object of each real facility, installed by main as its
// first statement (before the first HeapFreeBytes). The screen factory comes from the kit; the
// terminal member stays null until the kit's text display registers itself.
#pragma once

#include <memory>

#include "platform/services.h"

namespace platform {

class RealServices {
  public:
    // Also installs the signal handlers.
    explicit RealServices(ScreenFactory* screen = nullptr);
    ~RealServices();
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;
    Services& Get() { return set_; }

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    Services set_;
};

}  // namespace platform
