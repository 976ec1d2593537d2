// COM ports as the program's serial library offered them: a port opened with two queues in the
// caller's memory, line settings, flushes, a queued write, a query and a one-byte read, each
// answering 0 or a status. The functions reach the installed SerialBackend (services().serial):
// the termios ports in the program, a scripted device in tests. Nothing here ever blocks.
#pragma once

#include <cstddef>
#include <cstdint>

// Ten fields in this order; SerialSetLine names the first invalid one as 54 + its index. The
// defaults are the radio link's: 4800 baud, 8N1, no flow control, break 250 ms.
struct LINE_SETTINGS {
    std::uint16_t baud = 4800;
    std::uint16_t parity = 0;  // 0 none, 1 odd, 2 even
    std::uint16_t dataBits = 8;
    std::uint16_t stopBits = 1;
    std::uint16_t xonXoff = 0;
    std::uint16_t stripBit7 = 0;
    std::uint16_t forceBit7 = 0;
    std::uint16_t ctsHandshake = 0;
    std::uint16_t reserved = 0;
    std::uint16_t breakLength = 250;  // milliseconds, 0 to 60000
};

// Statuses (the link's error table gives their texts).
inline constexpr int SERIAL_OK = 0;
inline constexpr int SERIAL_NO_ACCESS = 1;  // EACCES/EPERM: not in the dialout group
inline constexpr int SERIAL_INVALID_PORT = 2;
inline constexpr int SERIAL_NOT_OPEN = 3;
inline constexpr int SERIAL_BAD_PARAMETER = 4;
inline constexpr int SERIAL_NOT_FOUND = 6;
inline constexpr int SERIAL_QUEUE_FULL = 7;
inline constexpr int SERIAL_IN_USE = 9;
inline constexpr int SERIAL_QUEUE_EMPTY = 10;
inline constexpr int SERIAL_NO_ADDRESS = 14;  // the port's mapping is set but empty
inline constexpr int SERIAL_BAD_BUFFER = 16;
inline constexpr int SERIAL_BAD_BAUD = 17;     // the speed was not applied
inline constexpr int SERIAL_BAD_OPTIONS = 18;  // another setting was not applied
inline constexpr int SERIAL_BAD_SETTING = 54;  // + index of the first invalid field
inline constexpr int SERIAL_INTERNAL = 255;

// Line-error flags of a received byte.
inline constexpr unsigned SERIAL_RX_OVERFLOW = 0x01;
inline constexpr unsigned SERIAL_QUEUE_INCONSISTENT = 0x02;
inline constexpr unsigned SERIAL_PARITY = 0x10;
inline constexpr unsigned SERIAL_OVERRUN = 0x20;
inline constexpr unsigned SERIAL_FRAMING = 0x40;  // Linux reports framing and parity alike
inline constexpr unsigned SERIAL_BREAK = 0x80;

// queueMemory holds rxSize + txSize bytes, the receive queue first; it must outlive the open.
int SerialOpen(int port, std::size_t rxSize, std::size_t txSize, int irqLine, int baseAddress,
               unsigned char* queueMemory);
int SerialSetLine(int port, const LINE_SETTINGS& settings);
int SerialFlushTx(int port);
int SerialFlushRx(int port);
// Queues the text up to the stop character (never sent), at most count bytes, whole or not at
// all (7); queued is the number of bytes taken.
int SerialWrite(int port, std::size_t count, char stop, const char* text, std::size_t& queued);
// Answers the number of received bytes waiting (also in waiting); lineErrors are the flags of
// the next byte to be read. A lost port answers 1 so that the next read reports 6 at once.
int SerialQuery(int port, std::size_t& waiting, unsigned& lineErrors);
// Pops one received byte with its flags; left is what stays. Empty: 10.
int SerialReadChar(int port, unsigned char& ch, std::size_t& left, unsigned& lineErrors);
int SerialClose(int port);

namespace platform {

// What the functions above reach; one object serves both ports.
struct SerialBackend {
    virtual int Open(int port, std::size_t rxSize, std::size_t txSize, int irqLine, int baseAddress,
                     unsigned char* queueMemory) = 0;
    virtual int SetLine(int port, const LINE_SETTINGS& settings) = 0;
    virtual int FlushTx(int port) = 0;
    virtual int FlushRx(int port) = 0;
    virtual int Write(int port, std::size_t count, char stop, const char* text,
                      std::size_t& queued) = 0;
    virtual int Query(int port, std::size_t& waiting, unsigned& lineErrors) = 0;
    virtual int ReadChar(int port, unsigned char& ch, std::size_t& left, unsigned& lineErrors) = 0;
    virtual int Close(int port) = 0;
    virtual ~SerialBackend() = default;
};

// The checks every backend makes before it reaches a port, shared by the termios ports and the
// fakes, so both refuse exactly the same calls with the same statuses.
// The first invalid field of a setting as 54 + its index, or 0 when all are valid.
int SerialCheckLine(const LINE_SETTINGS& settings);
// The port numbers there are: COM1 and COM2.
inline bool IsSerialPort(int port) {
    return port == 1 || port == 2;
}
// An open: 0, or in this order the status of a port number out of range (2), a port open already
// (9), missing queue memory (16), an IRQ line or base address of the caller's own (4).
int SerialCheckOpen(int port, bool portOpen, std::size_t rxSize, std::size_t txSize, int irqLine,
                    int baseAddress, const unsigned char* queueMemory);
// Any other call: 0, or the status of a port number out of range (2) or a port not open (3).
int SerialCheckPort(int port, bool portOpen);

}  // namespace platform
