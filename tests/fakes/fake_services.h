// A complete set of fakes behind platform::Services. A test makes one, installs it with
// platform::ScopedServices, and scripts the fakes it cares about.
#pragma once

#include "platform/services.h"
#include "platform/wait_set.h"
#include "tests/fakes/manual_clock.h"

class FakeServices {
  public:
    FakeServices();
    platform::Services& Get() { return set_; }

    ManualClock clock;
    platform::WaitSet wait;

  private:
    platform::Services set_;
};
