#include "platform/bios/printer_ports.h"

namespace platform {

PrinterTarget ParsePrinterMapping(const std::string&) {
    return {};
}

PortPrinter::PortPrinter(const char* lpProgram) : lpProgram_(lpProgram) {}
PortPrinter::~PortPrinter() = default;
int PortPrinter::Status(int) {
    return 0;
}
int PortPrinter::Print(int, unsigned char) {
    return 0;
}

}  // namespace platform
