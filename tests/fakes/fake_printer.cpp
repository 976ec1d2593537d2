/*
 * Plays printers on three ports: a status poll takes the port's next queued status before the
 * steady one, while printing captures the byte and leaves that queue alone.
 */
#include "tests/fakes/fake_printer.h"

int FakePrinter::Status(int port) {
    ++statusCalls;
    if (port < 0 || port > 2) return PRINTER_IO_ERROR;
    if (!sequence[port].empty()) {
        const int next = sequence[port].front();
        sequence[port].pop_front();
        return next;
    }
    return status[port];
}

int FakePrinter::Print(int port, unsigned char byte) {
    if (port < 0 || port > 2) return PRINTER_IO_ERROR;
    printed[port] += static_cast<char>(byte);
    return status[port];
}
