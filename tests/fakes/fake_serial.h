// Serial devices for the link logic. FakeSerialDevice hands over scripted bytes (each with its
// line flags) at once, answers scripted statuses and captures every text written. Its
// PacingSerialDevice lets bytes arrive at line speed on the ManualClock instead. Both register
// with services().wait while a port is open and, like the real ports, tell the event wait not to
// sleep only while the program is reading bytes that wait; the next byte's arrival is a deadline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/serial.h"
#include "platform/wait_set.h"

class FakeSerialDevice : public platform::SerialBackend, public platform::WaitSource {
  public:
    FakeSerialDevice();
    ~FakeSerialDevice() override;

    // Scripting. Statuses left at 0 let the call behave as a good port would.
    int openStatus = 0;
    int setLineStatus = 0;
    int flushTxStatus = 0;
    int flushRxStatus = 0;
    int writeStatus = 0;
    int readStatus = 0;  // given by ReadChar instead of a byte
    // Bytes the device sends now (the line), each with flags.
    void Receive(std::string_view bytes, unsigned flags = 0);
    // Bytes sent after the next SerialWrite, one entry per write: the radio's answers.
    void AnswerNextWrite(std::string_view bytes, unsigned flags = 0);
    // Called with each text written, after it is captured; it may call Receive.
    std::function<void(const std::string&)> onWrite;

    // Capture.
    std::vector<std::string> writes;  // each SerialWrite's text, in order
    std::string Written() const;      // all of them joined
    LINE_SETTINGS settings{};         // the last accepted SerialSetLine
    int opens = 0;
    int closes = 0;
    int flushesRx = 0;
    bool IsOpen(int port) const { return platform::IsSerialPort(port) && open_[port - 1]; }
    int OpenPort() const { return open_[0] ? 1 : open_[1] ? 2 : 0; }
    std::size_t LineBytes() const { return line_.size(); }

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

    int Descriptor() const override { return -1; }
    short Events() const override { return 0; }
    bool MoreWaiting() const override;
    // When the next byte still on the line has crossed it: where a real port's descriptor would
    // wake the wait, the fake's deadline does, on the test's clock.
    std::uint64_t NextDeadlineMs() const override;

  protected:
    struct Byte {
        unsigned char value;
        unsigned flags;
        std::uint64_t dueUs;  // when it has crossed the line
    };
    // How many line bytes have crossed by now; all of them here.
    virtual std::size_t Arrived() const { return line_.size(); }
    virtual std::uint64_t DueAfter(std::uint64_t previousDueUs) const;
    std::deque<Byte> line_;

  private:
    bool Check(int port, int& status) const;
    void Move();

    bool open_[2] = {};
    platform::WaitSet* wait_ = nullptr;
    std::size_t rxSize_ = 0;
    std::size_t txSize_ = 0;
    std::deque<Byte> rx_;
    std::deque<std::pair<std::string, unsigned>> answers_;
    mutable bool consumed_ = false;
};

// Bytes cross at the line's speed (8N1: ten bits a byte) on services().clock.
class PacingSerialDevice : public FakeSerialDevice {
  public:
    unsigned baud = 4800;

  protected:
    std::size_t Arrived() const override;
    std::uint64_t DueAfter(std::uint64_t previousDueUs) const override;
};
