/*
 * Carries scripted bytes through two queues: line_ holds what the device has sent, each byte with
 * a due time, and rx_ holds what a reader can take. Receive and the answers released by Write fill
 * line_; Query and ReadChar first move arrived bytes into rx_. Arrived and DueAfter are the two
 * virtual points where the pacing device brings in the clock. Both ports share the same queues and
 * sizes.
 */
#include "tests/fakes/fake_serial.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/services.h"

namespace {

std::uint64_t NowUs() {
    return platform::services().clock->Milliseconds() * 1000u;
}

}  // namespace

FakeSerialDevice::FakeSerialDevice() = default;

FakeSerialDevice::~FakeSerialDevice() {
    if (wait_ != nullptr) wait_->Remove(this);
}

void FakeSerialDevice::Receive(std::string_view bytes, unsigned flags) {
    // Starts from the last byte still on the line, so due times never decrease along line_;
    // Arrived in the pacing device relies on that order.
    std::uint64_t due = line_.empty() ? 0 : line_.back().dueUs;
    for (char c : bytes) {
        due = DueAfter(due);
        line_.push_back(Byte{static_cast<unsigned char>(c), flags, due});
    }
}

std::uint64_t FakeSerialDevice::DueAfter(std::uint64_t) const {
    return 0;
}

void FakeSerialDevice::AnswerNextWrite(std::string_view bytes, unsigned flags) {
    answers_.emplace_back(std::string(bytes), flags);
}

std::string FakeSerialDevice::Written() const {
    std::string all;
    for (const auto& w : writes) all += w;
    return all;
}

bool FakeSerialDevice::Check(int port, int& status) const {
    status = platform::SerialCheckPort(port, IsOpen(port));
    return status == SERIAL_OK;
}

int FakeSerialDevice::Open(int port, std::size_t rxSize, std::size_t txSize, int irqLine,
                           int baseAddress, unsigned char* queueMemory) {
    const int status = platform::SerialCheckOpen(port, IsOpen(port), rxSize, txSize, irqLine,
                                                 baseAddress, queueMemory);
    if (status != SERIAL_OK) return status;
    // The scripted status comes after the argument checks, so a bad argument is reported even when
    // a failure is scripted.
    if (openStatus != 0) return openStatus;
    open_[port - 1] = true;
    rxSize_ = rxSize;
    txSize_ = txSize;
    ++opens;
    wait_ = platform::services().wait;
    if (wait_ != nullptr) wait_->Add(this);
    return SERIAL_OK;
}

int FakeSerialDevice::SetLine(int port, const LINE_SETTINGS& s) {
    int status = 0;
    if (!Check(port, status)) return status;
    if (const int bad = platform::SerialCheckLine(s); bad != 0) return bad;
    if (setLineStatus != 0) return setLineStatus;
    settings = s;
    return SERIAL_OK;
}

int FakeSerialDevice::FlushTx(int port) {
    int status = 0;
    if (!Check(port, status)) return status;
    return flushTxStatus;
}

int FakeSerialDevice::FlushRx(int port) {
    int status = 0;
    if (!Check(port, status)) return status;
    if (flushRxStatus != 0) return flushRxStatus;
    ++flushesRx;
    rx_.clear();
    // What has crossed the line is dropped; what is still on its way is not.
    line_.erase(line_.begin(), line_.begin() + static_cast<std::ptrdiff_t>(Arrived()));
    return SERIAL_OK;
}

int FakeSerialDevice::Write(int port, std::size_t count, char stop, const char* text,
                            std::size_t& queued) {
    queued = 0;
    int status = 0;
    if (!Check(port, status)) return status;
    if (writeStatus != 0) return writeStatus;
    // The text ends at the stop character or at count, whichever is first, and the stop character
    // is not queued: "AB;CD" with count 5 and stop ';' gives 2.
    std::size_t n = 0;
    while (n < count && text[n] != stop) ++n;
    // A text too long is refused whole: nothing is captured, queued stays 0 and the next answer
    // keeps waiting.
    if (n > txSize_) return SERIAL_QUEUE_FULL;
    queued = n;
    writes.emplace_back(text, n);
    if (!answers_.empty()) {
        // Copied, because pop_front destroys the entry. The answer goes on the line before onWrite
        // runs, so bytes the hook sends follow it.
        const auto [bytes, flags] = answers_.front();
        answers_.pop_front();
        Receive(bytes, flags);
    }
    if (onWrite) onWrite(writes.back());
    return SERIAL_OK;
}

void FakeSerialDevice::Move() {
    std::size_t arrived = Arrived();
    // Bytes that do not fit stay on the line until a reader makes room; none are lost.
    while (arrived > 0 && rx_.size() < rxSize_) {
        rx_.push_back(line_.front());
        line_.pop_front();
        --arrived;
    }
}

int FakeSerialDevice::Query(int port, std::size_t& waiting, unsigned& lineErrors) {
    waiting = 0;
    lineErrors = 0;
    int status = 0;
    // A failed check reads as an empty port; the status itself is not passed on.
    if (!Check(port, status)) return 0;
    Move();
    waiting = rx_.size();
    // These are the flags of the oldest byte only, the same ones the next ReadChar reports.
    if (!rx_.empty()) lineErrors = rx_.front().flags;
    return static_cast<int>(waiting);
}

int FakeSerialDevice::ReadChar(int port, unsigned char& ch, std::size_t& left,
                               unsigned& lineErrors) {
    left = 0;
    lineErrors = 0;
    int status = 0;
    if (!Check(port, status)) return status;
    if (readStatus != 0) return readStatus;
    Move();
    if (rx_.empty()) return SERIAL_QUEUE_EMPTY;
    ch = rx_.front().value;
    lineErrors = rx_.front().flags;
    rx_.pop_front();
    left = rx_.size();
    consumed_ = true;
    return SERIAL_OK;
}

int FakeSerialDevice::Close(int port) {
    if (port != 1 && port != 2) return SERIAL_INVALID_PORT;
    if (!open_[port - 1]) return SERIAL_NOT_OPEN;
    open_[port - 1] = false;
    ++closes;
    rx_.clear();
    // One registration serves both ports, so it lasts until the second one is closed too.
    if (!open_[0] && !open_[1] && wait_ != nullptr) {
        wait_->Remove(this);
        wait_ = nullptr;
    }
    return SERIAL_OK;
}

bool FakeSerialDevice::MoreWaiting() const {
    const bool more = consumed_ && (!rx_.empty() || Arrived() > 0);
    // Asking clears the mark, so each yes needs a fresh ReadChar; a program that leaves bytes
    // unread does not keep the wait from sleeping.
    consumed_ = false;
    return more;
}

std::uint64_t FakeSerialDevice::NextDeadlineMs() const {
    const std::size_t arrived = Arrived();
    if (arrived >= line_.size()) return platform::NO_DEADLINE;
    // Rounded up to whole milliseconds: a byte due at 2083 us gives 3. Rounding down to 2 would
    // wake the wait before the byte has arrived.
    return (line_[arrived].dueUs + 999) / 1000;
}

std::size_t PacingSerialDevice::Arrived() const {
    const std::uint64_t now = NowUs();
    std::size_t n = 0;
    while (n < line_.size() && line_[n].dueUs <= now) ++n;
    return n;
}

std::uint64_t PacingSerialDevice::DueAfter(std::uint64_t previousDueUs) const {
    // Ten bits a byte: 4800 baud gives 2083 us. A baud of 0 counts as 4800, which avoids dividing
    // by zero.
    const std::uint64_t byteUs = 10u * 1000000u / (baud != 0 ? baud : 4800);
    // A byte starts when the one before it is through, or now if the line is idle: two bytes sent
    // at time 0 are due at 2083 and 4166 us.
    return std::max(previousDueUs, NowUs()) + byteUs;
}
