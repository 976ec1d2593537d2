/*
 * Tests how a printer port's mapping string decides where its bytes go: nowhere, to a device, to
 * an appended file or into an lp job. A test writes the mapping into the fake ports, prints
 * through the BIOS calls and then reads back what arrived on disk. An open port takes part in the
 * event wait and is closed by a deadline there, not by a call, so tests must let it go idle before
 * they look at a finished job. Time is the fake clock's, apart from the short real waits for lp to
 * end.
 */
#include "platform/bios/printer_ports.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fakes/fake_services.h"

namespace {

// Binary, so that control bytes come back unchanged. A file that cannot be opened also gives "".
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ParsePrinterMapping, TellsTheKindAndRefusesUnsafeDestinations) {
    using platform::PrinterKind;
    struct Case {
        const char* mapping;
        PrinterKind kind;
        const char* path;
    };
    // An lp destination may hold letters, digits and the marks _ . - @ as shown; a blank, a shell
    // character or a byte above 0x7F makes the whole mapping Bad. file: takes an absolute path, so
    // a relative or empty one is Bad too.
    const Case cases[] = {
        {"", PrinterKind::None, ""},
        {"/dev/lp0", PrinterKind::Device, "/dev/lp0"},
        {"/dev/usb/lp1", PrinterKind::Device, "/dev/usb/lp1"},
        {"lp:", PrinterKind::Lp, ""},
        {"lp:Office_2.floor-3@host", PrinterKind::Lp, "Office_2.floor-3@host"},
        {"lp:a b", PrinterKind::Bad, ""},
        {"lp:x;rm -rf ~", PrinterKind::Bad, ""},
        {"lp:-o", PrinterKind::Lp, "-o"},
        {"lp:$(id)", PrinterKind::Bad, ""},
        {"lp:caf\xC3\xA9", PrinterKind::Bad, ""},
        {"file:/tmp/print.txt", PrinterKind::File, "/tmp/print.txt"},
        {"file:print.txt", PrinterKind::Bad, ""},
        {"file:", PrinterKind::Bad, ""},
    };
    for (const Case& c : cases) {
        const platform::PrinterTarget t = platform::ParsePrinterMapping(c.mapping);
        EXPECT_EQ(t.kind, c.kind) << c.mapping;
        // For a Bad mapping only the kind is promised, not what path holds.
        if (c.kind != PrinterKind::Bad) {
            EXPECT_EQ(t.path, c.path) << c.mapping;
        }
    }
}

class Printers : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        dir_ = ::testing::TempDir() + "kprog_printer_" + std::to_string(getpid());
        mkdir(dir_.c_str(), 0700);
        fakes_.Get().printer = &printer_;
    }
    void TearDown() override {
        std::string command = "rm -rf '" + dir_ + "'";
        [[maybe_unused]] int ignored = std::system(command.c_str());
    }
    void PrintText(int port, const std::string& text) {
        // The cast matters where char is signed: 0xFF must arrive as 255, not as -1.
        for (char c : text) BiosPrinterPrint(port, static_cast<unsigned char>(c));
    }
    // Runs the event wait as an idle program does, the clock moved to each deadline the port
    // gives (short real sleeps let an lp job end), until the port has left the wait or the
    // patience ran out. A port that left no deadline while it still had to close or reap would
    // never be woken: that fails here.
    void SettleAfterIdle() {
        // At most 300 rounds of up to 10 ms, about 3 s of real time, so a port that never leaves
        // cannot hang the test.
        for (int i = 0; i < 300 && fakes_.wait.Count() > 0; ++i) {
            const std::uint64_t deadline = fakes_.wait.NextDeadlineMs();
            ASSERT_NE(deadline, platform::NO_DEADLINE) << "the port would sleep for ever";
            const std::uint64_t now = fakes_.clock.Milliseconds();
            // The clock only moves forward; a deadline already due needs no step.
            if (deadline > now) fakes_.clock.AdvanceMs(deadline - now);
            fakes_.wait.WaitOnce({}, 10);
        }
    }

    std::string dir_;
    // The order of these members counts: use_ is built from fakes_, and on the way out printer_
    // and use_ go before the fakes they work with.
    FakeServices fakes_;
    platform::ScopedServices use_{fakes_.Get()};
    platform::PortPrinter printer_;
};

TEST_F(Printers, FilePrefixAppendsExactlyTheBytesPrinted) {
    const std::string path = dir_ + "/out.prn";
    fakes_.ports.lpt[1] = "file:" + path;
    EXPECT_EQ(BiosPrinterStatus(1), PRINTER_READY);
    // The NUL is added as a char because a literal would end at it, and "end" stands apart because
    // its e would be read as another hex digit of \x1A.
    const std::string page = std::string("Title\n\r\n\r") + '\0' + "\xFF\x1A" + "end\n\n";
    PrintText(1, page);
    EXPECT_EQ(BiosPrinterStatus(1), PRINTER_READY);
    EXPECT_EQ(Slurp(path), page);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    SettleAfterIdle();  // closed after 2 s idle, then opened again for the next printout
    EXPECT_EQ(fakes_.wait.Count(), 0u);
    // The file is opened a second time here and must be appended to, not cut to nothing.
    PrintText(1, "more");
    EXPECT_EQ(Slurp(path), page + "more");
}

TEST_F(Printers, WhatAMappingCannotPrintToReportsItsStatus) {
    const std::string regular = dir_ + "/regular";
    std::fclose(std::fopen(regular.c_str(), "w"));
    const std::string fifo = dir_ + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = dir_ + "/link";
    ASSERT_EQ(symlink(regular.c_str(), link.c_str()), 0);
    struct Case {
        const char* what;
        std::string mapping;
        int status;
    };
    // A port with nothing behind it reports 0x00; one whose target exists but is of the wrong
    // kind, or whose mapping is malformed, reports PRINTER_IO_ERROR.
    const Case cases[] = {
        {"not attached", "", 0x00},
        {"missing device", dir_ + "/lp9", 0x00},
        {"regular file without file:", regular, PRINTER_IO_ERROR},
        {"FIFO without file:", fifo, PRINTER_IO_ERROR},
        {"FIFO behind file:", "file:" + fifo, PRINTER_IO_ERROR},
        {"symlink behind file:", "file:" + link, PRINTER_IO_ERROR},
        {"bad lp destination", "lp:a;b", PRINTER_IO_ERROR},
    };
    for (const Case& c : cases) {
        // A new printer for each case, so no open port or remembered failure carries over.
        platform::PortPrinter printer;
        fakes_.Get().printer = &printer;
        fakes_.ports.lpt[2] = c.mapping;
        // Printing comes before the status, so a port that wrote without checking its target would
        // show up in the regular file.
        BiosPrinterPrint(2, 'x');
        EXPECT_EQ(BiosPrinterStatus(2), c.status) << c.what;
    }
    EXPECT_EQ(Slurp(regular), "");  // nothing ever written where it may not go
}

TEST_F(Printers, ACharacterDeviceTakesBytesAndIsClosedWhenIdle) {
    fakes_.ports.lpt[0] = "/dev/null";
    EXPECT_EQ(BiosPrinterStatus(0), PRINTER_READY);
    PrintText(0, "page");
    EXPECT_EQ(BiosPrinterStatus(0), PRINTER_READY);
    EXPECT_EQ(fakes_.wait.Count(), 1u);
    EXPECT_EQ(fakes_.wait.NextDeadlineMs(),
              fakes_.clock.Milliseconds() + platform::PrinterPort::IDLE_CLOSE_MS)
        << "the idle close is due 2 s after the last byte";
    // One millisecond short of the deadline the port must still be open; SettleAfterIdle then
    // covers the last one.
    fakes_.clock.AdvanceMs(platform::PrinterPort::IDLE_CLOSE_MS - 1);
    fakes_.wait.WaitOnce({}, 0);
    EXPECT_EQ(fakes_.wait.Count(), 1u);
    SettleAfterIdle();
    EXPECT_EQ(fakes_.wait.Count(), 0u);
    EXPECT_EQ(fakes_.wait.NextDeadlineMs(), platform::NO_DEADLINE);
}

// Replaces lp with a shell script that writes its arguments to "args" and its input to "job", then
// exits with KPROG_TEST_LP_EXIT, or 0 when that is unset.
class LpPrinters : public Printers {
  protected:
    void SetUp() override {
        Printers::SetUp();
        script_ = dir_ + "/lp";
        std::ofstream out(script_);
        out << "#!/bin/sh\n"
               "printf '%s\\n' \"$*\" > \""
            << dir_
            << "/args\"\n"
               "cat > \""
            << dir_
            << "/job\"\n"
               "exit ${KPROG_TEST_LP_EXIT:-0}\n";
        // Closed before use: the text must be on disk, and Linux refuses to run a file that is
        // still open for writing.
        out.close();
        chmod(script_.c_str(), 0700);
        // Cleared here against a value inherited from the environment, and again in TearDown so
        // that one test's failure code does not reach the next.
        unsetenv("KPROG_TEST_LP_EXIT");
    }
    void TearDown() override {
        unsetenv("KPROG_TEST_LP_EXIT");
        Printers::TearDown();
    }
    std::string script_;
};

TEST_F(LpPrinters, AJobGoesToLpWithItsDestinationAndEndsWhenIdle) {
    platform::PortPrinter printer(script_.c_str());
    fakes_.Get().printer = &printer;
    fakes_.ports.lpt[0] = "lp:office";
    EXPECT_EQ(BiosPrinterStatus(0), PRINTER_READY);
    PrintText(0, "hello\n\r");
    // The job is complete only when the port has closed lp's input and lp has ended, so the files
    // are read after this.
    SettleAfterIdle();
    EXPECT_EQ(fakes_.wait.Count(), 0u);
    EXPECT_EQ(Slurp(dir_ + "/job"), "hello\n\r");
    EXPECT_EQ(Slurp(dir_ + "/args"), "-d office\n");
    EXPECT_EQ(BiosPrinterStatus(0), PRINTER_READY);
}

TEST_F(LpPrinters, AFailedJobIsAnIOErrorForAWhile) {
    setenv("KPROG_TEST_LP_EXIT", "1", 1);
    platform::PortPrinter printer(script_.c_str());
    fakes_.Get().printer = &printer;
    fakes_.ports.lpt[0] = "lp:";
    PrintText(0, "x");
    SettleAfterIdle();
    EXPECT_EQ(Slurp(dir_ + "/args"), "\n");  // no -d without a destination
    EXPECT_EQ(BiosPrinterStatus(0), PRINTER_IO_ERROR);
    // Moving on by the whole hold time is enough: the port is ready again at its end, with no new
    // print needed to clear the error.
    fakes_.clock.AdvanceMs(platform::PrinterPort::FAILURE_HOLD_MS);
    EXPECT_EQ(BiosPrinterStatus(0), PRINTER_READY);
}

TEST_F(LpPrinters, AnLpThatCannotStartIsAnIOError) {
    platform::PortPrinter printer("/nonexistent/kprog/lp");
    fakes_.Get().printer = &printer;
    fakes_.ports.lpt[0] = "lp:";
    // A program that cannot be started is reported by the very first byte, whereas a bad exit code
    // is known only after the job has ended.
    EXPECT_EQ(BiosPrinterPrint(0, 'x'), PRINTER_IO_ERROR);
    EXPECT_EQ(BiosPrinterStatus(0), PRINTER_IO_ERROR);
}

}  // namespace
