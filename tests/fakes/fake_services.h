// A complete set of fakes behind platform::Services. A test makes one, installs it with
// platform::ScopedServices, and scripts the fakes it cares about. The serial member is the
// FakeSerialDevice; a test may point it at the pacing device or a real backend instead.
#pragma once

#include "platform/dos/dos_settings.h"
#include "platform/dos/dos_temp.h"
#include "platform/services.h"
#include "platform/wait_set.h"
#include "tests/fakes/fake_platform.h"
#include "tests/fakes/fake_printer.h"
#include "tests/fakes/fake_serial.h"
#include "tests/fakes/manual_clock.h"

class FakeServices {
  public:
    FakeServices();
    platform::Services& Get() { return set_; }

    ManualClock clock;
    platform::WaitSet wait;
    FakePortMap ports;
    FakeSerialDevice serial;
    PacingSerialDevice pacing;
    FakePrinter printer;
    FakeHeapProbe heap;
    FakeSpeaker speaker;
    FakeCommandRunner shell;
    FakeDriveTable drives;
    platform::TempDirectory temp;
    platform::SettingsLocation settings;
    FakeBiosData bios;
    FakeGraphProbe graph;

  private:
    platform::Services set_;
};
