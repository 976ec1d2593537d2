/*
 * Carries each printed byte from a BIOS port number to a device, a file or an lp job without
 * blocking. PortPrinter builds a PrinterPort on a port's first use; its Print opens the output if
 * needed, appends to buffer_ and flushes what the descriptor takes. Ready sends the rest later,
 * and Tick closes an idle output and reaps lp. An open output, an unreaped job and a held error
 * are tracked apart in fd_, child_ and failed_. services() must supply a clock and a port map,
 * while the wait set may be absent.
 */
#include "platform/bios/printer_ports.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/clock.h"
#include "platform/port_map.h"
#include "platform/services.h"
#include "platform/spawn.h"

extern char** environ;

namespace platform {
namespace {

constexpr char LP_MAPPING_PREFIX[] = "lp:";
constexpr char FILE_MAPPING_PREFIX[] = "file:";

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool IsDestinationChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '@' || c == '-';
}

// The printer's status register as the BIOS reported it: "not busy" and "acknowledge" are
// active low in the register.
int BiosSense(int reg) {
    // Flips bits 6 and 3, then drops the low three: 0xD8 becomes 0x90, which is PRINTER_READY.
    return (reg ^ 0x48) & 0xF8;
}

bool Writable(int fd) {
    pollfd p{fd, POLLOUT, 0};
    // The zero timeout makes poll answer at once instead of waiting for the printer.
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLOUT) != 0;
}

void IgnoreSigpipe() {
    struct sigaction current {};
    sigaction(SIGPIPE, nullptr, &current);
    // Only the default action is replaced, so a handler the program installed stays. With the
    // default, a write to a pipe whose lp has ended would kill the process.
    if (current.sa_handler == SIG_DFL) signal(SIGPIPE, SIG_IGN);  // EPIPE is an I/O error
}

}  // namespace

PrinterTarget ParsePrinterMapping(const std::string& mapping) {
    PrinterTarget target;
    if (mapping.empty()) return target;
    if (StartsWith(mapping, LP_MAPPING_PREFIX)) {
        target.path = mapping.substr(std::strlen(LP_MAPPING_PREFIX));
        bool good = true;
        // An empty destination passes the loop, so "lp:" is a job for the default printer, while
        // "lp:a b" is Bad for its space.
        for (char c : target.path) good = good && IsDestinationChar(c);
        target.kind = good ? PrinterKind::Lp : PrinterKind::Bad;
        return target;
    }
    if (StartsWith(mapping, FILE_MAPPING_PREFIX)) {
        target.path = mapping.substr(std::strlen(FILE_MAPPING_PREFIX));
        target.kind =
            !target.path.empty() && target.path[0] == '/' ? PrinterKind::File : PrinterKind::Bad;
        return target;
    }
    target.kind = PrinterKind::Device;
    target.path = mapping;
    return target;
}

PrinterPort::PrinterPort(PrinterTarget target, const char* lpProgram)
    : target_(std::move(target)), lpProgram_(lpProgram) {}

PrinterPort::~PrinterPort() {
    CloseOutput();
    if (child_ > 0) waitpid(child_, nullptr, WNOHANG);  // lp finishes on its own
    if (wait_ != nullptr) wait_->Remove(this);
}

std::uint64_t PrinterPort::Now() const {
    return services().clock->Milliseconds();
}

void PrinterPort::Register() {
    // A null wait_ means not registered, so repeated calls add the port once; Tick sets it back to
    // null after removal.
    if (wait_ == nullptr) {
        wait_ = services().wait;
        if (wait_ != nullptr) wait_->Add(this);
    }
}

// Unsent bytes are dropped, so nothing of a failed printout comes out after the hold. An lp child
// is kept in child_ for Reap.
void PrinterPort::Fail() {
    failed_ = true;
    failedAtMs_ = Now();
    buffer_.clear();
    CloseOutput();
}

bool PrinterPort::Failing() {
    // The hold ends when someone asks, without a timer: failed at 10000 ms, the port still fails
    // at 39999 and is free again at 40000.
    if (failed_ && Now() - failedAtMs_ >= FAILURE_HOLD_MS) failed_ = false;
    return failed_;
}

bool PrinterPort::OpenDevice() {
    // Only "file:" may name anything but a character device; a FIFO is not even opened.
    struct stat st {};
    if (stat(target_.path.c_str(), &st) == 0 && !S_ISCHR(st.st_mode)) {
        openStatus_ = PRINTER_IO_ERROR;
        return false;
    }
    // Non-blocking, which also skips the driver's waiting status checks at open.
    const int fd = open(target_.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        // A missing device reads as 0x00, one in use as selected but busy, and anything else as an
        // I/O error. None of these calls Fail, so the next request tries the open again.
        openStatus_ = err == ENOENT || err == ENODEV || err == ENXIO ? 0x00
                      : err == EBUSY                                 ? PRINTER_SELECTED
                                                                     : PRINTER_IO_ERROR;
        return false;
    }
    // Checked again on the open descriptor, since the path may have come to name something else
    // after the stat.
    if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
        close(fd);
        openStatus_ = PRINTER_IO_ERROR;
        return false;
    }
    fd_ = fd;
    lastActivityMs_ = Now();
    Register();
    return true;
}

bool PrinterPort::OpenFile() {
    // Output is added at the end of an existing file. O_NOFOLLOW refuses a symbolic link as the
    // last part of the path, and O_NONBLOCK keeps a FIFO without a reader from stalling the open.
    const int fd = open(target_.path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        // Unlike a device, a file that cannot be opened starts the failure hold, so the open is
        // not repeated for each byte.
        Fail();
        return false;
    }
    if (fd < 0) {
        Fail();
        return false;
    }
    fd_ = fd;
    lastActivityMs_ = Now();
    Register();
    return true;
}

bool PrinterPort::StartLpJob() {
    IgnoreSigpipe();
    int fds[2];
    // Close-on-exec keeps the write end out of lp; if lp held a copy, it would never see the end
    // of its input. The copy made on its standard input does not carry the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        Fail();
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    // lp's own chatter ("request id is ...") must not land on the screen.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = lpProgram_;
    std::string option = "-d";
    std::string destination = target_.path;
    char* withDestination[] = {program.data(), option.data(), destination.data(), nullptr};
    char* plain[] = {program.data(), nullptr};
    pid_t child = -1;
    const int err = platform::SpawnWithDefaultSignals(
        child, lpProgram_, &actions, destination.empty() ? plain : withDestination);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's read end closed, a write after lp has ended gives EPIPE instead of filling
    // a pipe nobody reads.
    close(fds[0]);
    if (err != 0) {
        close(fds[1]);
        Fail();
        return false;
    }
    // Only the writing end becomes non-blocking; lp still reads its input with ordinary waiting
    // reads.
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    fd_ = fds[1];
    child_ = child;
    lastActivityMs_ = Now();
    Register();
    return true;
}

bool PrinterPort::EnsureOutput() {
    if (fd_ >= 0) return true;
    switch (target_.kind) {
        case PrinterKind::Device:
            return OpenDevice();
        case PrinterKind::File:
            return OpenFile();
        case PrinterKind::Lp:
            // One job at a time: a new one starts once the last has been reaped.
            if (child_ > 0) Reap();
            // failed_ is tested again because Reap may just have found that the previous job ended
            // badly.
            return child_ <= 0 && !failed_ && StartLpJob();
        default:
            return false;
    }
}

int PrinterPort::DeviceStatus() {
    // Asking for the status opens the device too. It does not renew lastActivityMs_, so polling
    // alone does not keep the device open.
    if (fd_ < 0 && !OpenDevice()) return openStatus_;
    int reg = 0;
    // A driver that does not know the request counts as ready, leaving the busy bit to the test
    // below.
    int status = ioctl(fd_, LPGETSTATUS, &reg) == 0 ? BiosSense(reg) : PRINTER_READY;
    // USB printers report only paper, select and error; whether a byte can go comes from poll.
    status &= ~PRINTER_NOT_BUSY;
    // Both conditions must hold: 128 buffered bytes still leave the port not busy, 129 make it
    // busy.
    if (Writable(fd_) && buffer_.size() <= BUSY_ABOVE) status |= PRINTER_NOT_BUSY;
    return status;
}

int PrinterPort::Status() {
    switch (target_.kind) {
        case PrinterKind::None:
            return 0x00;
        case PrinterKind::Bad:
            return PRINTER_IO_ERROR;
        default:
            break;
    }
    if (Failing()) return PRINTER_IO_ERROR;
    if (target_.kind == PrinterKind::Device) return DeviceStatus();
    // Selected without the not-busy bit means busy. A file or pipe gets there by a long buffer or
    // by a refused write with bytes still left.
    if (buffer_.size() > BUSY_ABOVE || (blocked_ && !buffer_.empty())) return PRINTER_SELECTED;
    return PRINTER_READY;
}

int PrinterPort::Print(unsigned char byte) {
    if (target_.kind == PrinterKind::None || target_.kind == PrinterKind::Bad) return Status();
    // Failing comes first, as it also clears an expired hold and so lets EnsureOutput start a new
    // lp job.
    if (Failing() || !EnsureOutput()) return Status();
    buffer_.push_back(byte);
    lastActivityMs_ = Now();
    Flush();
    return Status();
}

void PrinterPort::Flush() {
    while (fd_ >= 0 && !buffer_.empty()) {
        const ssize_t n = ::write(fd_, buffer_.data(), buffer_.size());
        if (n > 0) {
            // A write may take only a part: if 60 of 100 bytes go out, the other 40 move to the
            // front and the loop sends them next, in order.
            buffer_.erase(buffer_.begin(), buffer_.begin() + n);
            blocked_ = false;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            blocked_ = true;
            return;
        }
        Fail();  // EPIPE (lp went away), EIO, ENOSPC ...
        return;
    }
}

void PrinterPort::CloseOutput() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    blocked_ = false;
}

void PrinterPort::Reap() {
    if (child_ <= 0) return;
    int status = 0;
    const pid_t done = waitpid(child_, &status, WNOHANG);
    // Zero means lp is still running, so child_ stays set and blocks a new job.
    if (done == 0) return;
    child_ = -1;
    if (done < 0) return;
    // A clean exit also lifts an earlier failure. A non-zero exit or death by a signal starts the
    // hold, which the next printout then meets.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        failed_ = false;
    } else {
        Fail();
    }
}

short PrinterPort::Events() const {
    // Writability is asked for only with bytes to send; an idle descriptor is nearly always
    // writable and would keep waking the wait.
    return fd_ >= 0 && !buffer_.empty() ? POLLOUT : 0;
}

bool PrinterPort::MoreWaiting() const {
    return fd_ >= 0 && !buffer_.empty() && !blocked_;
}

void PrinterPort::Ready(short revents) {
    // Errors and hang-ups lead to a write as well, since the failing write is what brings the port
    // to Fail.
    if ((revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
        blocked_ = false;
        Flush();
    }
}

void PrinterPort::Tick(std::uint64_t nowMs) {
    // Open only while bytes flow, so other programs can print between printouts; closing an lp
    // pipe ends the job.
    if (fd_ >= 0 && buffer_.empty() && nowMs - lastActivityMs_ >= IDLE_CLOSE_MS) CloseOutput();
    if (fd_ < 0) Reap();
    // The port stays registered until lp is reaped as well, because later ticks are what look at
    // the ended job.
    if (fd_ < 0 && child_ <= 0 && wait_ != nullptr) {
        wait_->Remove(this);
        wait_ = nullptr;
    }
}

std::uint64_t PrinterPort::NextDeadlineMs() const {
    // With bytes still buffered there is no idle deadline; writability moves the port on instead.
    if (fd_ >= 0 && buffer_.empty()) return lastActivityMs_ + IDLE_CLOSE_MS;
    // No signal tells when lp is done; until it is, it is looked at now and then.
    if (fd_ < 0 && child_ > 0) return Now() + REAP_EVERY_MS;
    return NO_DEADLINE;
}

PortPrinter::PortPrinter(const char* lpProgram) : lpProgram_(lpProgram) {}

PrinterPort* PortPrinter::Port(int port) {
    if (port < 0 || port > 2) return nullptr;
    // The mapping is read once, at the first use of the port, so a later change of it does not
    // reach an existing PrinterPort.
    if (!ports_[port]) {
        ports_[port] = std::make_unique<PrinterPort>(
            ParsePrinterMapping(services().ports->LptPath(port)), lpProgram_);
    }
    return ports_[port].get();
}

int PortPrinter::Status(int port) {
    PrinterPort* p = Port(port);
    return p != nullptr ? p->Status() : PRINTER_IO_ERROR;
}

int PortPrinter::Print(int port, unsigned char byte) {
    PrinterPort* p = Port(port);
    return p != nullptr ? p->Print(byte) : PRINTER_IO_ERROR;
}

}  // namespace platform
