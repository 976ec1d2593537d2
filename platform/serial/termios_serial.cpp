#include "platform/serial/termios_serial.h"

namespace platform {

void ByteRing::Attach(unsigned char* memory, std::size_t size) {
    memory_ = memory;
    capacity_ = memory != nullptr ? size : 0;
    head_ = count_ = 0;
}

void ByteRing::Push(unsigned char byte) {
    memory_[(head_ + count_) % capacity_] = byte;
    ++count_;
}

unsigned char ByteRing::Pop() {
    const unsigned char byte = memory_[head_];
    head_ = (head_ + 1) % capacity_;
    --count_;
    return byte;
}

std::size_t ByteRing::FrontRun() const {
    return count_ < capacity_ - head_ ? count_ : capacity_ - head_;
}

void ByteRing::Drop(std::size_t n) {
    head_ = (head_ + n) % capacity_;
    count_ -= n;
}

TermiosPort::~TermiosPort() = default;
int TermiosPort::Open(int, std::size_t, std::size_t, unsigned char*) {
    return SERIAL_NOT_FOUND;
}
int TermiosPort::SetLine(const LINE_SETTINGS&) {
    return SERIAL_NOT_OPEN;
}
int TermiosPort::FlushTx() {
    return SERIAL_NOT_OPEN;
}
int TermiosPort::FlushRx() {
    return SERIAL_NOT_OPEN;
}
int TermiosPort::Write(std::size_t, char, const char*, std::size_t& queued) {
    queued = 0;
    return SERIAL_NOT_OPEN;
}
int TermiosPort::Query(std::size_t& waiting, unsigned& lineErrors) {
    waiting = 0;
    lineErrors = 0;
    return 0;
}
int TermiosPort::ReadChar(unsigned char&, std::size_t& left, unsigned& lineErrors) {
    left = 0;
    lineErrors = 0;
    return SERIAL_NOT_OPEN;
}
int TermiosPort::Close() {
    return SERIAL_NOT_OPEN;
}
short TermiosPort::Events() const {
    return 0;
}
bool TermiosPort::MoreWaiting() const {
    return false;
}

int TermiosSerial::Open(int port, std::size_t rxSize, std::size_t txSize, int, int,
                        unsigned char* queueMemory) {
    if (port != 1 && port != 2) return SERIAL_INVALID_PORT;
    return ports_[port - 1].Open(port, rxSize, txSize, queueMemory);
}
int TermiosSerial::SetLine(int, const LINE_SETTINGS&) {
    return SERIAL_NOT_OPEN;
}
int TermiosSerial::FlushTx(int) {
    return SERIAL_NOT_OPEN;
}
int TermiosSerial::FlushRx(int) {
    return SERIAL_NOT_OPEN;
}
int TermiosSerial::Write(int, std::size_t, char, const char*, std::size_t& queued) {
    queued = 0;
    return SERIAL_NOT_OPEN;
}
int TermiosSerial::Query(int, std::size_t& waiting, unsigned& lineErrors) {
    waiting = 0;
    lineErrors = 0;
    return 0;
}
int TermiosSerial::ReadChar(int, unsigned char&, std::size_t& left, unsigned& lineErrors) {
    left = 0;
    lineErrors = 0;
    return SERIAL_NOT_OPEN;
}
int TermiosSerial::Close(int) {
    return SERIAL_NOT_OPEN;
}

}  // namespace platform
