// Small fakes of the platform services: each holds the figure or outcome a test scripts and
// counts what was asked of it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/bios/bios.h"
#include "platform/dos/dos_drive.h"
#include "platform/dos/dos_shell.h"
#include "platform/graph_probe.h"
#include "platform/heap.h"
#include "platform/port_map.h"

// Devices behind the ports, as the test sets them; nothing is attached at first.
class FakePortMap : public platform::PortMap {
  public:
    std::string com[3];  // [1], [2]
    std::string lpt[3];
    std::string ComPath(int port) const override;
    std::string LptPath(int port) const override;
};

// A heap figure, or a sequence of figures given out one per call (then the figure again).
class FakeHeapProbe : public platform::HeapProbe {
  public:
    std::uint64_t figure = 1000000;
    std::deque<std::uint64_t> sequence;
    int calls = 0;
    std::uint64_t FreeBytes() override;
};

class FakeSpeaker : public platform::Speaker {
  public:
    int beeps = 0;
    void Beep() override { ++beeps; }
};

// The shell command's outcome as scripted; duringRun lets a test look at the world meanwhile.
class FakeCommandRunner : public platform::CommandRunner {
  public:
    int result = 0;
    std::string errorText;
    int runs = 0;
    std::function<void()> duringRun;
    int RunShell(std::string& errorText) override;
};

// Drive c: = "/" and, on request, floppy drives a: and b: and an errno per drive.
class FakeDriveTable : public platform::DriveTable {
  public:
    int floppies = 0;       // 0, 1 (a:) or 2 (a:, b:)
    int faults[27] = {};    // errno by drive number
    std::string roots[27];  // where each drive's root is; empty: "/"
    bool Present(int drive) const override;
    int Fault(int drive) const override;
    std::string Root(int drive) const override;
};

class FakeBiosData : public platform::BiosData {
  public:
    std::uint16_t equipment = 0;
    int mouseIrq = MOUSE_DRIVER_ERROR;
    std::uint16_t EquipmentWord() const override { return equipment; }
    int MouseIrq() const override { return mouseIrq; }
};

class FakeGraphProbe : public platform::GraphProbe {
  public:
    int code = platform::GRAPH_NOT_DETECTED;
    int calls = 0;
    int Detect() override {
        ++calls;
        return code;
    }
};
