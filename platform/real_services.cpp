/*
 * Builds the real facilities as one heap block and fills the service table with pointers into it.
 * The table owns nothing: its pointers hold as long as this object lives.
 */
#include "platform/real_services.h"

#include "platform/bios/bios.h"
#include "platform/bios/printer_ports.h"
#include "platform/clock.h"
#include "platform/dos/dos_drive.h"
#include "platform/dos/dos_settings.h"
#include "platform/dos/dos_shell.h"
#include "platform/dos/dos_temp.h"
#include "platform/graph_probe.h"
#include "platform/heap.h"
#include "platform/port_map.h"
#include "platform/serial/termios_serial.h"
#include "platform/terminal_guard.h"
#include "platform/wait_set.h"

namespace platform {

// Members are destroyed in reverse order. The wait set must stay declared before serial, because a
// port still open at the end closes itself and removes itself from the wait set.
struct RealServices::Parts {
    SteadyClock clock;
    WaitSet wait;
    EnvironmentPortMap ports;
    TermiosSerial serial;
    PortPrinter printer;
    SystemHeapProbe heap;
    TerminalSpeaker speaker;
    SpawnShell shell;
    RootDriveTable drives;
    TempDirectory temp;
    SettingsLocation settings;
    NoBiosData bios;
    NoGraphProbe graph;
};

RealServices::RealServices(ScreenFactory* screen) : parts_(std::make_unique<Parts>()) {
    set_.clock = &parts_->clock;
    set_.screen = screen;
    set_.wait = &parts_->wait;
    set_.ports = &parts_->ports;
    set_.serial = &parts_->serial;
    set_.printer = &parts_->printer;
    set_.heap = &parts_->heap;
    set_.speaker = &parts_->speaker;
    set_.shell = &parts_->shell;
    set_.drives = &parts_->drives;
    set_.temp = &parts_->temp;
    set_.settings = &parts_->settings;
    set_.bios = &parts_->bios;
    set_.graph = &parts_->graph;
    InstallSignalHandlers();
}

// Defaulted here because unique_ptr needs the complete Parts to delete it.
RealServices::~RealServices() = default;

}  // namespace platform
