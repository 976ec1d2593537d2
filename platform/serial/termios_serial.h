// The real COM ports: POSIX termios devices, raw and non-blocking, held exclusively (flock and
// TIOCEXCL) while open. The receive and transmit queues are rings in the caller's memory; each
// received byte carries its line-error flags, parsed from the PARMRK marks. An open port
// registers with services().wait so the event wait sleeps on it.
#pragma once

#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/serial/serial.h"
#include "platform/wait_set.h"

namespace platform {

// A ring over memory that someone else owns.
class ByteRing {
  public:
    void Attach(unsigned char* memory, std::size_t size);
    void Detach() { Attach(nullptr, 0); }
    std::size_t Size() const { return count_; }
    std::size_t Room() const { return capacity_ - count_; }
    bool Empty() const { return count_ == 0; }
    void Push(unsigned char byte);
    unsigned char Pop();
    unsigned char Front() const { return memory_[head_]; }
    // The longest run from the front that lies in one piece, for write().
    std::size_t FrontRun() const;
    const unsigned char* FrontData() const { return memory_ + head_; }
    void Drop(std::size_t n);
    void Clear() { head_ = count_ = 0; }

  private:
    unsigned char* memory_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

// Turns the PARMRK form of received bytes into bytes with flags: "\377\377" is 0xFF, "\377\0x"
// is x with a framing or parity error (Linux tells them apart no further), "\377\0\0" a break.
// A mark split across two reads waits for its rest.
class MarkParser {
  public:
    struct Byte {
        unsigned char value;
        unsigned flags;
    };
    // Parses n raw bytes into out (room for n + 1 bytes); answers how many it gave.
    std::size_t Feed(const unsigned char* raw, std::size_t n, Byte* out);
    std::size_t Pending() const { return length_; }
    void Reset() { length_ = 0; }

  private:
    std::size_t length_ = 0;  // 0, 1 ("\377") or 2 ("\377\0") bytes of a mark seen
};

class TermiosPort : public WaitSource {
  public:
    TermiosPort() = default;
    ~TermiosPort() override;
    TermiosPort(const TermiosPort&) = delete;
    TermiosPort& operator=(const TermiosPort&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Open(int port, std::size_t rxSize, std::size_t txSize, unsigned char* queueMemory);
    int SetLine(const LINE_SETTINGS& settings);
    int FlushTx();
    int FlushRx();
    int Write(std::size_t count, char stop, const char* text, std::size_t& queued);
    int Query(std::size_t& waiting, unsigned& lineErrors);
    int ReadChar(unsigned char& ch, std::size_t& left, unsigned& lineErrors);
    int Close();

    int Descriptor() const override { return fd_; }
    short Events() const override;
    bool MoreWaiting() const override;
    void Ready(short revents) override;

  private:
    int Drain();
    void Receive();
    void Store(unsigned char byte, unsigned flags);
    unsigned CounterFlags();
    std::size_t KernelWaiting() const;
    void CheckHangUp();
    bool Lose(int err);
    void Release();

    int fd_ = -1;
    WaitSet* wait_ = nullptr;
    bool lost_ = false;
    bool forceBit7_ = false;
    termios saved_{};
    ByteRing rx_;
    ByteRing tx_;
    std::vector<unsigned char> flagMemory_;
    ByteRing rxFlags_;  // the flags of each received byte, in step with rx_
    MarkParser marks_;
    unsigned pendingFlags_ = 0;  // counter rises, given to the next byte
    bool haveCounters_ = false;
    int overrun_ = 0;
    int bufferOverrun_ = 0;
    mutable bool consumed_ = false;  // a byte was read since the event wait last looked
};

class TermiosSerial : public SerialBackend {
  public:
    int Open(int port, std::size_t rxSize, std::size_t txSize, int irqLine, int baseAddress,
             unsigned char* queueMemory) override;
    int SetLine(int port, const LINE_SETTINGS& settings) override;
    int FlushTx(int port) override;
    int FlushRx(int port) override;
    int Write(int port, std::size_t count, char stop, const char* text,
              std::size_t& queued) override;
    int Query(int port, std::size_t& waiting, unsigned& lineErrors) override;
    int ReadChar(int port, unsigned char& ch, std::size_t& left, unsigned& lineErrors) override;
    int Close(int port) override;

  private:
    bool IsPortOpen(int port) const;
    TermiosPort* OpenPort(int port, int& status);
    TermiosPort ports_[2];
};

}  // namespace platform
