// BIOS printer ports 0 to 2 (LPT1 to LPT3): a status with the BIOS bits and a byte sent. Both
// reach the installed PrinterBackend (services().printer). Printing never waits: a byte is
// buffered and written without blocking from the event wait.
#pragma once

namespace platform {

struct PrinterBackend {
    virtual int Status(int port) = 0;
    virtual int Print(int port, unsigned char byte) = 0;  // answers the status after the byte
    virtual ~PrinterBackend() = default;
};

}  // namespace platform

// BIOS printer status bits; ready means not busy and selected, with no paper or I/O fault.
inline constexpr int PRINTER_NOT_BUSY = 0x80;
inline constexpr int PRINTER_OUT_OF_PAPER = 0x20;
inline constexpr int PRINTER_SELECTED = 0x10;
inline constexpr int PRINTER_IO_ERROR = 0x08;
inline constexpr int PRINTER_READY = PRINTER_NOT_BUSY | PRINTER_SELECTED;  // 0x90

inline constexpr bool PrinterIsReady(int status) {
    return (status & (PRINTER_NOT_BUSY | PRINTER_SELECTED | PRINTER_OUT_OF_PAPER |
                      PRINTER_IO_ERROR)) == PRINTER_READY;
}

int BiosPrinterStatus(int port);
int BiosPrinterPrint(int port, unsigned char byte);
