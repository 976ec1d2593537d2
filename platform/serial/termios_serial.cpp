/*
 * Drives the serial ports through termios without blocking, with one ring for sending and one for
 * receiving in the caller's memory. Write fills the send ring and Drain moves it to the kernel;
 * Receive reads the kernel, lets MarkParser separate data from error marks, and stores bytes and
 * their flags in two parallel rings that ReadChar pops together. A port registers with the wait
 * set while open, which learns through Events, MoreWaiting and Ready when to wake. Once a device
 * is found unplugged the port stays lost until it is closed. TermiosSerial checks the port number
 * and state before it passes a call on.
 */
#include "platform/serial/termios_serial.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/port_map.h"
#include "platform/services.h"

namespace platform {
namespace {

struct BaudRow {
    unsigned baud;
    speed_t speed;
};

constexpr BaudRow BAUDS[] = {
    {110, B110},   {134, B134},     {150, B150},     {200, B200},     {300, B300},
    {600, B600},   {1200, B1200},   {1800, B1800},   {2400, B2400},   {4800, B4800},
    {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};

// SetLine has already refused speeds outside the list in serial.cpp, so B0 is not reached while
// both lists agree. A speed added there alone would end here as B0, which means hang up.
speed_t SpeedOf(unsigned baud) {
    for (const auto& row : BAUDS) {
        if (row.baud == baud) return row.speed;
    }
    return B0;
}

// Indexed by data bits - 5, so 8 data bits pick entry 3, CS8.
constexpr tcflag_t CHARACTER_SIZES[] = {CS5, CS6, CS7, CS8};

// With PARMRK the kernel starts an error sequence with this byte and doubles a genuine one.
constexpr unsigned char MARK = 0xFF;

int OpenStatus(int err) {
    switch (err) {
        // TIOCEXCL, set by whoever holds the port, makes a further open fail this way.
        case EBUSY:
            return SERIAL_IN_USE;
        case EACCES:
        case EPERM:
            return SERIAL_NO_ACCESS;
        case EISDIR:
            return SERIAL_INVALID_PORT;
        default:
            return SERIAL_NOT_FOUND;  // ENOENT, ENODEV, ENXIO, EIO: no such UART
    }
}

bool IsUnplugged(int err) {
    return err == EIO || err == ENXIO || err == ENODEV;
}

}  // namespace

// Decodes the PARMRK stream: FF FF is a plain FF, FF 00 41 is 41 with an error, FF 00 00 is a
// break. The state lives in length_ between calls, so a sequence split over two reads is still
// recognised. The output needs room for n + 1 bytes, because a mark held from the last call can
// come out together with the first new byte.
std::size_t MarkParser::Feed(const unsigned char* raw, std::size_t n, Byte* out) {
    std::size_t given = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char byte = raw[i];
        if (length_ == 0) {
            if (byte == MARK) {
                length_ = 1;
            } else {
                out[given++] = Byte{byte, 0};
            }
        } else if (length_ == 1) {
            if (byte == 0) {
                length_ = 2;
            } else {
                length_ = 0;
                out[given++] = Byte{MARK, 0};
                if (byte != MARK) out[given++] = Byte{byte, 0};  // no mark after all: keep both
            }
        } else {
            length_ = 0;
            out[given++] = Byte{byte, byte == 0 ? SERIAL_BREAK : SERIAL_FRAMING};
        }
    }
    return given;
}

// Null memory gives capacity 0; Push, Pop and Drop must not be used then, as they take a remainder
// by the capacity.
void ByteRing::Attach(unsigned char* memory, std::size_t size) {
    memory_ = memory;
    capacity_ = memory != nullptr ? size : 0;
    head_ = count_ = 0;
}

// The caller makes sure there is room; a push into a full ring would overwrite the oldest byte.
// With capacity 8, head 6 and count 5 the byte goes to (6 + 5) % 8 = 3.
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

// The bytes that can be handed to write() in one piece, up to the end of the memory. With capacity
// 8, head 6 and count 5 that is 2; after Drop(2) the other 3 follow from index 0.
std::size_t ByteRing::FrontRun() const {
    return count_ < capacity_ - head_ ? count_ : capacity_ - head_;
}

void ByteRing::Drop(std::size_t n) {
    head_ = (head_ + n) % capacity_;
    count_ -= n;
}

TermiosPort::~TermiosPort() {
    if (IsOpen()) Close();
}

// Members change only after the steps that can refuse the open have passed, so a failed open
// leaves the port closed and its descriptor released.
int TermiosPort::Open(int port, std::size_t rxSize, std::size_t txSize,
                      unsigned char* queueMemory) {
    const std::string path = services().ports->ComPath(port);
    if (path.empty()) return SERIAL_NO_ADDRESS;
    // O_NONBLOCK keeps the open from waiting for a carrier and later reads and writes from
    // blocking. O_NOCTTY keeps the line from becoming the controlling terminal, and O_CLOEXEC
    // keeps a started program from inheriting the port and its lock.
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return OpenStatus(errno);
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {  // not a tty: a regular file, a FIFO ...
        close(fd);
        return SERIAL_INVALID_PORT;
    }
    // Another process of ours holding the port is found by the lock; root ignores TIOCEXCL.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return SERIAL_IN_USE;
    }
    ioctl(fd, TIOCEXCL);
    // Both the base for SetLine and what Close puts back.
    saved_ = settings;
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIS, &lines);  // a pty answers ENOTTY or EINVAL: nothing to raise there
    fd_ = fd;
    lost_ = false;
    forceBit7_ = false;
    rx_.Attach(queueMemory, rxSize);
    tx_.Attach(queueMemory + rxSize, txSize);
    // One flag byte for each place in the receive ring. Both rings have the same size and are
    // pushed, popped and cleared together, so their fronts belong to the same character.
    flagMemory_.assign(rxSize, 0);
    rxFlags_.Attach(flagMemory_.data(), rxSize);
    marks_.Reset();
    pendingFlags_ = 0;
    serial_icounter_struct counters{};
    // Taken as the starting point, so overruns from before the open are not reported. A device
    // without these counters simply gives no overrun flags.
    haveCounters_ = ioctl(fd_, TIOCGICOUNT, &counters) == 0;
    overrun_ = counters.overrun;
    bufferOverrun_ = counters.buf_overrun;
    consumed_ = false;
    wait_ = services().wait;
    if (wait_ != nullptr) wait_->Add(this);
    return SERIAL_OK;
}

// Starts from the settings found at the open, not from the last call, so nothing of an earlier
// setting lingers.
int TermiosPort::SetLine(const LINE_SETTINGS& s) {
    if (const int bad = SerialCheckLine(s); bad != 0) return bad;
    termios wanted = saved_;
    cfmakeraw(&wanted);
    wanted.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    wanted.c_cflag |= CLOCAL | CREAD | CHARACTER_SIZES[s.dataBits - 5];
    if (s.parity != 0) wanted.c_cflag |= PARENB | (s.parity == 1 ? PARODD : 0);
    if (s.stopBits == 2) wanted.c_cflag |= CSTOPB;
    if (s.ctsHandshake) wanted.c_cflag |= CRTSCTS;
    // IGNPAR and IGNBRK must be off, or damaged characters and breaks would vanish before they
    // could be marked.
    wanted.c_iflag &=
        ~(IXON | IXOFF | IXANY | ISTRIP | IGNPAR | IGNBRK | BRKINT | ICRNL | INLCR | IGNCR);
    // Line errors arrive as marks in the byte stream, each tied to its character.
    wanted.c_iflag |= PARMRK | INPCK;
    if (s.xonXoff) wanted.c_iflag |= IXON | IXOFF;
    if (s.stripBit7) wanted.c_iflag |= ISTRIP;
    // With both at 0 a read returns at once with what is there, even if that is nothing.
    wanted.c_cc[VMIN] = 0;
    wanted.c_cc[VTIME] = 0;
    const speed_t speed = SpeedOf(s.baud);
    cfsetispeed(&wanted, speed);
    cfsetospeed(&wanted, speed);
    if (tcsetattr(fd_, TCSANOW, &wanted) != 0) return SERIAL_INTERNAL;
    // tcsetattr reports success even if it could carry out just part of the request, so the result
    // is read back and compared.
    termios applied{};
    if (tcgetattr(fd_, &applied) != 0) return SERIAL_INTERNAL;
    if (cfgetispeed(&applied) != speed || cfgetospeed(&applied) != speed) return SERIAL_BAD_BAUD;
    constexpr tcflag_t CONTROL_FLAGS = CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS;
    constexpr tcflag_t INPUT_FLAGS = IXON | IXOFF | ISTRIP | PARMRK | INPCK | ICRNL | INLCR | IGNCR;
    constexpr tcflag_t LOCAL_FLAGS = ICANON | ECHO | ISIG | IEXTEN;
    if ((applied.c_cflag & CONTROL_FLAGS) != (wanted.c_cflag & CONTROL_FLAGS) ||
        (applied.c_iflag & INPUT_FLAGS) != (wanted.c_iflag & INPUT_FLAGS) ||
        (applied.c_lflag & LOCAL_FLAGS) != (wanted.c_lflag & LOCAL_FLAGS) ||
        (applied.c_oflag & OPOST) != 0) {
        return SERIAL_BAD_OPTIONS;
    }
    // Set last, so a refused setting leaves the old treatment of bit 7 in force.
    forceBit7_ = s.forceBit7 != 0;
    return SERIAL_OK;
}

int TermiosPort::FlushTx() {
    if (lost_) return SERIAL_NOT_FOUND;
    tcflush(fd_, TCOFLUSH);
    tx_.Clear();
    return SERIAL_OK;
}

// The half-read mark and the pending flags go too; otherwise the first byte after the flush would
// be taken as part of an old sequence or carry an old error.
int TermiosPort::FlushRx() {
    if (lost_) return SERIAL_NOT_FOUND;
    tcflush(fd_, TCIFLUSH);
    rx_.Clear();
    rxFlags_.Clear();
    marks_.Reset();
    pendingFlags_ = 0;
    return SERIAL_OK;
}

// Answers true if the error means the device is gone; other errors, such as EAGAIN, leave the port
// usable.
bool TermiosPort::Lose(int err) {
    if (!IsUnplugged(err)) return false;
    lost_ = true;
    return true;
}

// Sends until the ring is empty or the kernel takes no more. What remains is sent by a later Write
// or Query, or by Ready when the wait reports room.
int TermiosPort::Drain() {
    while (!tx_.Empty()) {
        const ssize_t n = ::write(fd_, tx_.FrontData(), tx_.FrontRun());
        if (n > 0) {
            tx_.Drop(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && Lose(errno)) return SERIAL_NOT_FOUND;
        break;  // EAGAIN: the kernel takes the rest later
    }
    return SERIAL_OK;
}

int TermiosPort::Write(std::size_t count, char stop, const char* text, std::size_t& queued) {
    queued = 0;
    if (lost_) return SERIAL_NOT_FOUND;
    std::size_t n = 0;
    while (n < count && text[n] != stop) ++n;
    // Checked before the first push, so a text that does not fit leaves the ring untouched.
    if (n > tx_.Room()) return SERIAL_QUEUE_FULL;
    for (std::size_t i = 0; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // For example 0x41 is sent as 0xC1.
        tx_.Push(forceBit7_ ? static_cast<unsigned char>(byte | 0x80) : byte);
    }
    queued = n;
    return Drain();
}

// Reports what happened since the last look and moves the starting point, so an overrun is
// reported once. Comparing for inequality also holds when a counter wraps.
unsigned TermiosPort::CounterFlags() {
    if (!haveCounters_) return 0;
    serial_icounter_struct counters{};
    if (ioctl(fd_, TIOCGICOUNT, &counters) != 0) return 0;
    unsigned flags = 0;
    if (counters.overrun != overrun_) flags |= SERIAL_OVERRUN;
    if (counters.buf_overrun != bufferOverrun_) flags |= SERIAL_RX_OVERFLOW;
    overrun_ = counters.overrun;
    bufferOverrun_ = counters.buf_overrun;
    return flags;
}

// An overrun belongs to no particular character, so its flag goes with the next byte stored and is
// then cleared.
void TermiosPort::Store(unsigned char byte, unsigned flags) {
    rx_.Push(byte);
    rxFlags_.Push(static_cast<unsigned char>(flags | pendingFlags_));
    pendingFlags_ = 0;
}

void TermiosPort::Receive() {
    // A raw byte gives at most one received byte (two only after a lone "\377", which PARMRK
    // never sends), so reading no more than the room never overfills the ring; the rest stays
    // in the kernel.
    unsigned char buffer[1024];
    MarkParser::Byte parsed[sizeof buffer + 1];
    for (;;) {
        std::size_t room = rx_.Room();
        // A held lone mark may release two bytes at once, so one place is kept back for it.
        if (room > 0 && marks_.Pending() == 1) --room;
        if (room == 0) return;
        const ssize_t n = ::read(fd_, buffer, room < sizeof buffer ? room : sizeof buffer);
        if (n > 0) {
            // Asked before the bytes are stored, so the first of this batch carries the flag.
            pendingFlags_ |= CounterFlags();
            const std::size_t given = marks_.Feed(buffer, static_cast<std::size_t>(n), parsed);
            for (std::size_t i = 0; i < given && rx_.Room() > 0; ++i) {
                Store(parsed[i].value, parsed[i].flags);
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Lose(errno);
        } else if (n == 0) {
            CheckHangUp();  // 0 with VMIN 0 is "nothing waits" -- or a line hung up
        }
        return;
    }
}

// Sends before it receives, so repeated queries also keep queued output moving.
int TermiosPort::Query(std::size_t& waiting, unsigned& lineErrors) {
    waiting = 0;
    lineErrors = 0;
    if (!lost_) Drain();
    if (!lost_) Receive();
    if (lost_) {
        // The 1 counts no real byte: it brings the caller to ReadChar, which reports the loss even
        // if bytes are left in the ring.
        waiting = 1;
        return 1;
    }
    waiting = rx_.Size();
    if (!rxFlags_.Empty()) lineErrors = rxFlags_.Front();
    return static_cast<int>(waiting);
}

int TermiosPort::ReadChar(unsigned char& ch, std::size_t& left, unsigned& lineErrors) {
    left = 0;
    lineErrors = 0;
    // The kernel is asked only when the ring has run empty.
    if (!lost_ && rx_.Empty()) Receive();
    if (lost_) return SERIAL_NOT_FOUND;
    if (rx_.Empty()) return SERIAL_QUEUE_EMPTY;
    ch = rx_.Pop();
    lineErrors = rxFlags_.Pop();
    left = rx_.Size();
    // Tells MoreWaiting that the program is reading at present.
    consumed_ = true;
    return SERIAL_OK;
}

// Leaves the wait set first, so it keeps no pointer to a closed port, and lets go of the queue
// memory, which belongs to the caller.
void TermiosPort::Release() {
    if (wait_ != nullptr) wait_->Remove(this);
    wait_ = nullptr;
    rx_.Detach();
    tx_.Detach();
    rxFlags_.Detach();
    flagMemory_.clear();
    marks_.Reset();
    pendingFlags_ = 0;
    lost_ = false;
}

int TermiosPort::Close() {
    // Flushed first, so close() cannot wait for output that will never drain.
    tcflush(fd_, TCIOFLUSH);
    // Restores the line as it was found. This and the calls around it may fail on a lost port;
    // their results are ignored, so closing goes through all the same.
    tcsetattr(fd_, TCSANOW, &saved_);
    ioctl(fd_, TIOCNXCL);
    close(fd_);  // frees the lock too
    fd_ = -1;
    Release();
    return SERIAL_OK;
}

// An unplugged adapter (or a pty whose master went) is hung up: reads give 0 like an idle line,
// but every ioctl fails with EIO.
void TermiosPort::CheckHangUp() {
    int n = 0;
    // The count is not used; what matters is whether the call fails.
    if (ioctl(fd_, FIONREAD, &n) != 0) Lose(errno);
}

std::size_t TermiosPort::KernelWaiting() const {
    int n = 0;
    if (fd_ < 0 || ioctl(fd_, FIONREAD, &n) != 0 || n < 0) return 0;
    return static_cast<std::size_t>(n);
}

short TermiosPort::Events() const {
    if (fd_ < 0 || lost_) return 0;
    // Room for output is of interest only while something is unsent; otherwise a writable line
    // would end each wait at once.
    short events = tx_.Empty() ? 0 : POLLOUT;
    // Bytes already waiting unread must not wake the wait over and over: the program is not
    // reading them now (between requests, or during the settle), so the wait may sleep.
    if (rx_.Empty() && marks_.Pending() == 0 && KernelWaiting() == 0) events |= POLLIN;
    return events;
}

bool TermiosPort::MoreWaiting() const {
    // Only while the program is reading: a byte taken since the last look and more to come.
    const bool more = consumed_ && !lost_ && (!rx_.Empty() || KernelWaiting() > 0);
    // Cleared by the asking, so a second ask without a read in between answers false and the
    // program can sleep.
    consumed_ = false;
    return more;
}

// Input is not fetched here; it stays in the kernel until Query or ReadChar. A hang-up report is
// confirmed by CheckHangUp before the port counts as lost.
void TermiosPort::Ready(short revents) {
    if (lost_) return;
    if ((revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) CheckHangUp();
    if ((revents & POLLOUT) != 0 && !lost_) Drain();
}

// The range is tested first, which keeps the index within the array.
bool TermiosSerial::IsPortOpen(int port) const {
    return IsSerialPort(port) && ports_[port - 1].IsOpen();
}

// Null means refused, with the reason in status; the calls below return that reason unchanged,
// except Query.
TermiosPort* TermiosSerial::OpenPort(int port, int& status) {
    status = SerialCheckPort(port, IsPortOpen(port));
    return status == SERIAL_OK ? &ports_[port - 1] : nullptr;
}

int TermiosSerial::Open(int port, std::size_t rxSize, std::size_t txSize, int irqLine,
                        int baseAddress, unsigned char* queueMemory) {
    const int status =
        SerialCheckOpen(port, IsPortOpen(port), rxSize, txSize, irqLine, baseAddress, queueMemory);
    if (status != SERIAL_OK) return status;
    return ports_[port - 1].Open(port, rxSize, txSize, queueMemory);
}

int TermiosSerial::SetLine(int port, const LINE_SETTINGS& settings) {
    int status = 0;
    TermiosPort* p = OpenPort(port, status);
    return p != nullptr ? p->SetLine(settings) : status;
}

int TermiosSerial::FlushTx(int port) {
    int status = 0;
    TermiosPort* p = OpenPort(port, status);
    return p != nullptr ? p->FlushTx() : status;
}

int TermiosSerial::FlushRx(int port) {
    int status = 0;
    TermiosPort* p = OpenPort(port, status);
    return p != nullptr ? p->FlushRx() : status;
}

int TermiosSerial::Write(int port, std::size_t count, char stop, const char* text,
                         std::size_t& queued) {
    // Set here as well, because a refused call never reaches the port's own Write.
    queued = 0;
    int status = 0;
    TermiosPort* p = OpenPort(port, status);
    return p != nullptr ? p->Write(count, stop, text, queued) : status;
}

int TermiosSerial::Query(int port, std::size_t& waiting, unsigned& lineErrors) {
    waiting = 0;
    lineErrors = 0;
    int status = 0;
    TermiosPort* p = OpenPort(port, status);
    // The answer is a number of bytes, not a status, so a port that is closed or out of range
    // gives 0; a status of 3 would read as three bytes waiting.
    return p != nullptr ? p->Query(waiting, lineErrors) : 0;
}

int TermiosSerial::ReadChar(int port, unsigned char& ch, std::size_t& left, unsigned& lineErrors) {
    left = 0;
    lineErrors = 0;
    int status = 0;
    TermiosPort* p = OpenPort(port, status);
    return p != nullptr ? p->ReadChar(ch, left, lineErrors) : status;
}

int TermiosSerial::Close(int port) {
    int status = 0;
    TermiosPort* p = OpenPort(port, status);
    return p != nullptr ? p->Close() : status;
}

}  // namespace platform
