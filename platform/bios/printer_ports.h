// The real printer ports. Each BIOS port prints through what its mapping names: a character
// device (/dev/lp0, /dev/usb/lp0), "lp:" or "lp:DEST" (a job of /usr/bin/lp fed through a pipe),
// or "file:/path" (appended to a file). Bytes are buffered and written without blocking; a port
// waiting to write registers with services().wait, and closes (or ends its lp job) after 2 s
// with an empty buffer, so other programs can print between printouts.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bios/printer.h"
#include "platform/wait_set.h"

namespace platform {

enum class PrinterKind { None, Device, Lp, File, Bad };

struct PrinterTarget {
    PrinterKind kind = PrinterKind::None;
    std::string path;  // the device or file; for lp the destination ("" for the default)
};

// What a mapping names: "" none; "lp:" / "lp:DEST" with DEST of [A-Za-z0-9_.@-]+; "file:/abs";
// any other text a device path (checked to be a character device when opened). A bad DEST or a
// "file:" without an absolute path is Bad.
PrinterTarget ParsePrinterMapping(const std::string& mapping);

class PrinterPort : public WaitSource {
  public:
    static constexpr std::size_t BUSY_ABOVE = 128;  // buffered bytes that make the port busy
    static constexpr std::uint64_t IDLE_CLOSE_MS = 2000;
    // How long a failed lp job or a device error is reported before printing is tried again;
    // long enough for the printout after the failed one to show the error.
    static constexpr std::uint64_t FAILURE_HOLD_MS = 30000;
    // How often an lp job whose pipe is closed is looked at until it has ended.
    static constexpr std::uint64_t REAP_EVERY_MS = 100;

    PrinterPort(PrinterTarget target, const char* lpProgram);
    ~PrinterPort() override;
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    int Status();
    int Print(unsigned char byte);

    int Descriptor() const override { return fd_; }
    short Events() const override;
    bool MoreWaiting() const override;
    void Ready(short revents) override;
    void Tick(std::uint64_t nowMs) override;
    // The idle close of an open output with nothing buffered; the next look at an ending lp job.
    std::uint64_t NextDeadlineMs() const override;

  private:
    int DeviceStatus();
    bool OpenDevice();
    bool OpenFile();
    bool StartLpJob();
    bool EnsureOutput();
    void Flush();
    void CloseOutput();
    void Reap();
    void Fail();
    bool Failing();
    void Register();
    std::uint64_t Now() const;

    PrinterTarget target_;
    const char* lpProgram_;
    int fd_ = -1;
    pid_t child_ = -1;
    int openStatus_ = PRINTER_READY;  // what the last failed open of the device gave
    bool failed_ = false;             // an I/O error, held for FAILURE_HOLD_MS
    std::uint64_t failedAtMs_ = 0;
    bool blocked_ = false;  // the last write met EAGAIN
    WaitSet* wait_ = nullptr;
    std::vector<unsigned char> buffer_;
    std::uint64_t lastActivityMs_ = 0;
};

class PortPrinter : public PrinterBackend {
  public:
    // lpProgram: /usr/bin/lp; tests give a script of their own.
    explicit PortPrinter(const char* lpProgram = "/usr/bin/lp");
    int Status(int port) override;
    int Print(int port, unsigned char byte) override;

  private:
    PrinterPort* Port(int port);
    const char* lpProgram_;
    std::unique_ptr<PrinterPort> ports_[3];
};

}  // namespace platform
