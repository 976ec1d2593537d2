/*
 * Free functions pass each request on to the backend found in services() at the moment of the
 * call, so a replaced backend takes effect at once; a beep without a registered terminal is
 * silently dropped.
 */
#include "platform/bios/bios.h"

#include "platform/bios/printer.h"
#include "platform/screen.h"
#include "platform/services.h"

namespace platform {

void TerminalSpeaker::Beep() {
    if (TerminalControl* terminal = services().terminal) terminal->Bell();
}

}  // namespace platform

std::uint16_t BiosEquipmentWord() {
    return platform::services().bios->EquipmentWord();
}

int MouseDriverIrq() {
    return platform::services().bios->MouseIrq();
}

void Beep() {
    platform::services().speaker->Beep();
}

int BiosPrinterStatus(int port) {
    return platform::services().printer->Status(port);
}

int BiosPrinterPrint(int port, unsigned char byte) {
    return platform::services().printer->Print(port, byte);
}
