// The one seam between the program and the machine: every real facility (clock, screen, serial
// ports, printer, heap figure, shell, drives, temporary directory, settings path, BIOS data,
// graphics probe) sits behind a small interface or object, and one Services record holds the
// ones in use. main installs the real
// ones first thing; a test installs fakes for its own scope. The record does not own them.
#pragma once

namespace platform {

struct Clock;
struct ScreenFactory;
struct TerminalControl;
class WaitSet;
struct PortMap;
struct SerialBackend;
struct PrinterBackend;
struct HeapProbe;
struct Speaker;
struct CommandRunner;
struct DriveTable;
class TempDirectory;
class SettingsLocation;
struct BiosData;
struct GraphProbe;

struct Services {
    Clock* clock = nullptr;
    ScreenFactory* screen = nullptr;
    TerminalControl* terminal = nullptr;
    WaitSet* wait = nullptr;
    PortMap* ports = nullptr;
    SerialBackend* serial = nullptr;
    PrinterBackend* printer = nullptr;
    HeapProbe* heap = nullptr;
    Speaker* speaker = nullptr;
    CommandRunner* shell = nullptr;
    DriveTable* drives = nullptr;
    TempDirectory* temp = nullptr;
    SettingsLocation* settings = nullptr;
    BiosData* bios = nullptr;
    GraphProbe* graph = nullptr;
};

// The installed set; aborts with "platform services not installed" when there is none.
Services& services();

// The installed set or null. Safe to call from a signal handler.
Services* InstalledServices();

// Installs a set for its lifetime, then puts the previous one back.
class ScopedServices {
  public:
    explicit ScopedServices(Services& set);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

  private:
    Services* previous_;
};

}  // namespace platform
