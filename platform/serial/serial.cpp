/*
 * Checks the arguments of serial calls and forwards the library's functions to the installed
 * backend. The forwarding functions keep no state and check nothing themselves; a backend runs the
 * shared checks before it touches a port, so a refusal has the same status whichever backend is
 * installed.
 */
#include "platform/serial/serial.h"

#include "platform/services.h"

namespace {

// Looked up anew on each call, so a backend exchanged between calls takes effect at once. One must
// be installed before the first call.
platform::SerialBackend& Backend() {
    return *platform::services().serial;
}

bool IsFlag(std::uint16_t value) {
    return value == 0 || value == 1;
}

// The speeds termios knows from 110 to 115200.
constexpr unsigned KNOWN_BAUDS[] = {110,  134,  150,  200,   300,   600,   1200,  1800,
                                    2400, 4800, 9600, 19200, 38400, 57600, 115200};

bool IsKnownBaud(unsigned baud) {
    for (unsigned known : KNOWN_BAUDS) {
        if (known == baud) return true;
    }
    return false;
}

}  // namespace

namespace platform {

int SerialCheckLine(const LINE_SETTINGS& s) {
    // The order must stay that of the fields in LINE_SETTINGS, since the index becomes part of the
    // status: stopBits is entry 3, so a value of 3 there answers 54 + 3 = 57.
    const bool valid[] = {
        IsKnownBaud(s.baud),
        s.parity <= 2,
        s.dataBits >= 5 && s.dataBits <= 8,
        s.stopBits == 1 || s.stopBits == 2,
        IsFlag(s.xonXoff),
        IsFlag(s.stripBit7),
        IsFlag(s.forceBit7),
        IsFlag(s.ctsHandshake),
        s.reserved == 0,
        s.breakLength <= 60000,
    };
    // Stops at the first failure, so with several bad fields the lowest index is reported.
    for (int i = 0; i < static_cast<int>(sizeof valid / sizeof valid[0]); ++i) {
        if (!valid[i]) return SERIAL_BAD_SETTING + i;
    }
    return SERIAL_OK;
}

int SerialCheckOpen(int port, bool portOpen, std::size_t rxSize, std::size_t txSize, int irqLine,
                    int baseAddress, const unsigned char* queueMemory) {
    // The port number is judged first: for a number out of range the other arguments do not
    // matter.
    if (!IsSerialPort(port)) return SERIAL_INVALID_PORT;
    if (portOpen) return SERIAL_IN_USE;
    if (queueMemory == nullptr || rxSize == 0 || txSize == 0) return SERIAL_BAD_BUFFER;
    if (irqLine != 0 || baseAddress != 0) return SERIAL_BAD_PARAMETER;
    return SERIAL_OK;
}

int SerialCheckPort(int port, bool portOpen) {
    if (!IsSerialPort(port)) return SERIAL_INVALID_PORT;
    return portOpen ? SERIAL_OK : SERIAL_NOT_OPEN;
}

}  // namespace platform

int SerialOpen(int port, std::size_t rxSize, std::size_t txSize, int irqLine, int baseAddress,
               unsigned char* queueMemory) {
    return Backend().Open(port, rxSize, txSize, irqLine, baseAddress, queueMemory);
}

int SerialSetLine(int port, const LINE_SETTINGS& settings) {
    return Backend().SetLine(port, settings);
}

int SerialFlushTx(int port) {
    return Backend().FlushTx(port);
}

int SerialFlushRx(int port) {
    return Backend().FlushRx(port);
}

int SerialWrite(int port, std::size_t count, char stop, const char* text, std::size_t& queued) {
    return Backend().Write(port, count, stop, text, queued);
}

int SerialQuery(int port, std::size_t& waiting, unsigned& lineErrors) {
    return Backend().Query(port, waiting, lineErrors);
}

int SerialReadChar(int port, unsigned char& ch, std::size_t& left, unsigned& lineErrors) {
    return Backend().ReadChar(port, ch, left, lineErrors);
}

int SerialClose(int port) {
    return Backend().Close(port);
}
