/*
 * Runs TermiosSerial against a pseudo-terminal, so that real termios settings, kernel buffering
 * and hang-ups are tested without hardware. The fixture maps COM1 to the slave's path and puts the
 * device into the fake services; a test then calls the Serial functions on one side and reads or
 * writes the master on the other. Bytes cross with a delay, so tests wait in AwaitReceived or
 * MasterRead before they judge what came. A port is opened first and given its line settings
 * before data is exchanged, and TearDown closes it if a test left it open.
 */
#include "platform/serial/termios_serial.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/fakes/fake_services.h"

namespace {

constexpr std::size_t QUEUE_SIZE = 4096;
constexpr int PATIENCE_MS = 3000;  // a pty hands bytes over through a work queue

// COM1 is the slave of a pseudo-terminal; the test holds a slave descriptor of its own
// throughout, so the master never reads EIO between opens.
class PtySerial : public ::testing::Test {
  protected:
    void SetUp() override {
        char name[256];
        ASSERT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        // Without O_NONBLOCK a read from an idle master would hang the test instead of returning.
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        slaveName_ = name;
        fakes_.ports.com[1] = slaveName_;
        fakes_.Get().serial = &serial_;
        // One block serves both queues, receive and transmit, of QUEUE_SIZE bytes each.
        memory_.assign(2 * QUEUE_SIZE, 0);
    }
    void TearDown() override {
        // The status is ignored on purpose: many tests have closed the port already, and then this
        // answers SERIAL_NOT_OPEN.
        SerialClose(1);
        // A test that unplugs the port sets master_ to -1, so that the same descriptor number is
        // not closed twice.
        if (master_ >= 0) close(master_);
        close(slave_);
    }

    int Open() { return SerialOpen(1, QUEUE_SIZE, QUEUE_SIZE, 0, 0, memory_.data()); }
    // Gives the status of the first step that fails, and does not touch the line if the open did.
    int OpenAndSet() {
        const int status = Open();
        return status != 0 ? status : SerialSetLine(1, LINE_SETTINGS{});
    }

    void MasterWrite(const std::string& bytes) {
        // A fatal assertion in a helper leaves just the helper; the test goes on and fails later
        // at its own checks.
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // What the master reads, waiting until want bytes came or the patience ran out, and a
    // little longer for anything that should not have come.
    std::string MasterRead(std::size_t want) {
        std::string got;
        // Each turn counts as 10 ms even when poll returns sooner, so PATIENCE_MS limits the loop
        // to 300 turns and is not an exact time.
        for (int waited = 0; got.size() < want && waited < PATIENCE_MS; waited += 10) {
            ReadMasterFor(10, got);
        }
        // This last look runs even when want was reached; a surplus byte then makes the result
        // longer than expected and the comparison fails.
        ReadMasterFor(50, got);
        return got;
    }
    void ReadMasterFor(int ms, std::string& got) {
        pollfd p{master_, POLLIN, 0};
        // A timeout and a failed poll both leave got as it was, and the caller's loop decides
        // whether to try again.
        if (poll(&p, 1, ms) <= 0) return;
        char buffer[512];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        // Zero or a negative result, such as EAGAIN, adds nothing.
        if (n > 0) got.append(buffer, static_cast<std::size_t>(n));
    }

    // Sleeps in the event wait until COM1 holds want bytes (or the patience ran out).
    std::size_t AwaitReceived(std::size_t want) {
        std::size_t waiting = 0;
        unsigned flags = 0;
        // The queue is queried before each sleep, so bytes already there cost no waiting. After a
        // timeout the smaller count is returned, and the caller's comparison reports it.
        for (int waited = 0; waited < PATIENCE_MS; waited += 20) {
            SerialQuery(1, waiting, flags);
            if (waiting >= want) break;
            fakes_.wait.WaitOnce({}, 20);
        }
        return waiting;
    }

    // Reads until SerialReadChar gives anything but SERIAL_OK, so an empty queue and a lost port
    // end the loop alike. If flags is given it gains one entry per byte, in the same order.
    std::string ReadAll(std::vector<unsigned>* flags = nullptr) {
        std::string got;
        unsigned char ch = 0;
        std::size_t left = 0;
        unsigned lineErrors = 0;
        while (SerialReadChar(1, ch, left, lineErrors) == SERIAL_OK) {
            got += static_cast<char>(ch);
            if (flags != nullptr) flags->push_back(lineErrors);
        }
        return got;
    }

    // The order of these members matters: use_ is built from fakes_, so fakes_ must come first,
    // and it is then also destroyed after use_.
    FakeServices fakes_;
    platform::ScopedServices use_{fakes_.Get()};
    platform::TermiosSerial serial_;
    int master_ = -1;
    int slave_ = -1;
    std::string slaveName_;
    std::vector<unsigned char> memory_;
};

TEST_F(PtySerial, SetLineMakesTheLineRaw4800EightNoneOne) {
    ASSERT_EQ(OpenAndSet(), SERIAL_OK);
    termios t{};
    // Terminal settings belong to the device and not to a descriptor, so the test's own slave
    // descriptor shows what the port has set.
    ASSERT_EQ(tcgetattr(slave_, &t), 0);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_TRUE(t.c_cflag & CLOCAL);
    EXPECT_TRUE(t.c_cflag & CREAD);
    // These input flags would drop, translate or act on received bytes. PARMRK below is the
    // exception that must be on, because it puts line errors into the data as marks.
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ISTRIP | ICRNL | INLCR | IGNCR | IGNPAR | BRKINT), 0u);
    EXPECT_TRUE(t.c_iflag & PARMRK);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    // With VMIN and VTIME both 0, a read returns at once with whatever is there, even nothing.
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 0);
    EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B4800));
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B4800));
}

TEST_F(PtySerial, CloseGivesBackTheSettingsFoundAtOpen) {
    // Taken before the open, since SerialSetLine changes the very flags compared below.
    termios before{};
    ASSERT_EQ(tcgetattr(slave_, &before), 0);
    ASSERT_EQ(OpenAndSet(), SERIAL_OK);
    ASSERT_EQ(SerialClose(1), SERIAL_OK);
    termios after{};
    ASSERT_EQ(tcgetattr(slave_, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
}

TEST_F(PtySerial, WriteSendsTheTextUpToItsStopCharacterOnly) {
    ASSERT_EQ(OpenAndSet(), SERIAL_OK);
    // The NUL inside the literal is the stop character given to SerialWrite. The length limit is
    // far larger than the text, so the NUL is what ends it after r, 0, 0 and the carriage return:
    // four bytes.
    const char text[] = "r00\r\0xyz";
    std::size_t queued = 0;
    ASSERT_EQ(SerialWrite(1, QUEUE_SIZE, '\0', text, queued), SERIAL_OK);
    EXPECT_EQ(queued, 4u);
    EXPECT_EQ(MasterRead(4), "r00\r");  // nothing after the stop character
}

TEST_F(PtySerial, EveryByteValuePassesUnchangedBothWays) {
    ASSERT_EQ(OpenAndSet(), SERIAL_OK);
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // The stop character cannot be sent, so each half goes with one the half does not hold.
    std::size_t queued = 0;
    ASSERT_EQ(SerialWrite(1, 128, '\xFF', all.data(), queued), SERIAL_OK);
    ASSERT_EQ(SerialWrite(1, 128, '\0', all.data() + 128, queued), SERIAL_OK);
    // The 256 values include carriage return, line feed, XON, XOFF and Ctrl-C, which a terminal
    // left in its usual mode would translate or act on.
    EXPECT_EQ(MasterRead(256), all);

    MasterWrite(all);
    // With PARMRK on, 0xFF is doubled on its way in; a count of 256 and not 257 shows that the
    // doubling has been undone before bytes are counted.
    EXPECT_EQ(AwaitReceived(256), 256u);
    std::vector<unsigned> flags;
    EXPECT_EQ(ReadAll(&flags), all);
    EXPECT_EQ(flags, std::vector<unsigned>(256, 0u));
}

TEST_F(PtySerial, FlushRxDropsEverythingReceivedBeforeIt) {
    ASSERT_EQ(OpenAndSet(), SERIAL_OK);
    MasterWrite("old>");
    // Without this wait "old>" could still be on its way during the flush and turn up afterwards
    // among the new bytes.
    ASSERT_EQ(AwaitReceived(4), 4u);
    ASSERT_EQ(SerialFlushRx(1), SERIAL_OK);
    MasterWrite("new>");
    ASSERT_EQ(AwaitReceived(4), 4u);
    EXPECT_EQ(ReadAll(), "new>");
}

TEST_F(PtySerial, ATextIsQueuedWholeOrNotAtAll) {
    // Two queues of 8 bytes, small enough for a short text to overfill one.
    memory_.assign(16, 0);
    ASSERT_EQ(SerialOpen(1, 8, 8, 0, 0, memory_.data()), SERIAL_OK);
    ASSERT_EQ(SerialSetLine(1, LINE_SETTINGS{}), SERIAL_OK);
    // Starts at 99 so that the 0 expected below must have been stored by the refused write.
    std::size_t queued = 99;
    // Nine characters do not fit into eight places, and none is queued. The next text fills the
    // queue exactly, which shows that the refused one left nothing behind.
    EXPECT_EQ(SerialWrite(1, 100, '\0', "123456789", queued), SERIAL_QUEUE_FULL);
    EXPECT_EQ(queued, 0u);
    EXPECT_EQ(SerialWrite(1, 100, '\0', "12345678", queued), SERIAL_OK);
    EXPECT_EQ(queued, 8u);
    EXPECT_EQ(MasterRead(8), "12345678");
}

TEST_F(PtySerial, BytesTheReceiveQueueCannotHoldWaitInTheKernel) {
    memory_.assign(8, 0);
    ASSERT_EQ(SerialOpen(1, 4, 4, 0, 0, memory_.data()), SERIAL_OK);
    ASSERT_EQ(SerialSetLine(1, LINE_SETTINGS{}), SERIAL_OK);
    MasterWrite("abcdefgh");
    EXPECT_EQ(AwaitReceived(4), 4u);
    std::size_t waiting = 0;
    unsigned flags = 0;
    EXPECT_EQ(SerialQuery(1, waiting, flags), 4);  // full; the rest is not lost, it waits
    // Each byte read frees a place that a waiting one can take, so all eight come out in order
    // through a queue of four.
    EXPECT_EQ(ReadAll(), "abcdefgh");
}

TEST_F(PtySerial, StatusesOfOpen) {
    const std::string regular = ::testing::TempDir() + "kprog_not_a_port";
    // Creates an empty file; it can be opened but is not a terminal.
    std::fclose(std::fopen(regular.c_str(), "w"));
    struct Case {
        const char* what;
        std::string path;
        int status;
    };
    const Case cases[] = {
        {"missing device", "/dev/kprog-no-such-port", SERIAL_NOT_FOUND},
        {"regular file", regular, SERIAL_INVALID_PORT},
        {"empty mapping", "", SERIAL_NO_ADDRESS},
        {"directory", "/", SERIAL_INVALID_PORT},
    };
    for (const Case& c : cases) {
        fakes_.ports.com[1] = c.path;
        EXPECT_EQ(Open(), c.status) << c.what;
        // A failed open leaves the port closed, so the next one is not "already opened".
        fakes_.ports.com[1] = slaveName_;
        EXPECT_EQ(Open(), SERIAL_OK) << c.what;
        EXPECT_EQ(SerialClose(1), SERIAL_OK) << c.what;
    }
    std::remove(regular.c_str());
}

TEST_F(PtySerial, StatusesOfBadArguments) {
    // Port 3 is refused as a number, and so is port 0 below, whereas COM2 at the end is a valid
    // port that was not opened and answers SERIAL_NOT_OPEN.
    EXPECT_EQ(SerialOpen(3, QUEUE_SIZE, QUEUE_SIZE, 0, 0, memory_.data()), SERIAL_INVALID_PORT);
    EXPECT_EQ(SerialOpen(1, QUEUE_SIZE, QUEUE_SIZE, 0, 0, nullptr), SERIAL_BAD_BUFFER);
    EXPECT_EQ(SerialOpen(1, 0, QUEUE_SIZE, 0, 0, memory_.data()), SERIAL_BAD_BUFFER);
    EXPECT_EQ(SerialOpen(1, QUEUE_SIZE, QUEUE_SIZE, 4, 0, memory_.data()), SERIAL_BAD_PARAMETER);
    EXPECT_EQ(SerialOpen(1, QUEUE_SIZE, QUEUE_SIZE, 0, 0x3F8, memory_.data()),
              SERIAL_BAD_PARAMETER);
    // Shows that none of the refused opens above left COM1 open.
    EXPECT_EQ(SerialClose(1), SERIAL_NOT_OPEN);
    EXPECT_EQ(SerialClose(0), SERIAL_INVALID_PORT);
    EXPECT_EQ(SerialSetLine(1, LINE_SETTINGS{}), SERIAL_NOT_OPEN);
    std::size_t queued = 0;
    EXPECT_EQ(SerialWrite(2, 1, '\0', "x", queued), SERIAL_NOT_OPEN);
}

TEST_F(PtySerial, APortAlreadyHeldAnswersInUse) {
    ASSERT_EQ(Open(), SERIAL_OK);
    EXPECT_EQ(Open(), SERIAL_IN_USE);
    ASSERT_EQ(SerialClose(1), SERIAL_OK);

    // Another program's lock on the device (flock holds per open file, as across processes).
    const int other = open(slaveName_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Open(), SERIAL_IN_USE);
    // Closing the one descriptor of that open file releases its lock, so the next open succeeds.
    close(other);
    EXPECT_EQ(Open(), SERIAL_OK);
}

TEST_F(PtySerial, ABadSettingLeavesThePortOpenUntilClosed) {
    ASSERT_EQ(Open(), SERIAL_OK);
    LINE_SETTINGS bad;
    bad.baud = 4801;
    EXPECT_EQ(SerialSetLine(1, bad), SERIAL_BAD_SETTING);
    // The link closes the port after a failed step; a new open must then succeed.
    EXPECT_EQ(SerialClose(1), SERIAL_OK);
    EXPECT_EQ(OpenAndSet(), SERIAL_OK);
}

TEST_F(PtySerial, ASettingThePtyDoesNotKeepAnswers18) {
    // The pty driver forces CS8 and no parity; a real UART keeps them.
    ASSERT_EQ(Open(), SERIAL_OK);
    LINE_SETTINGS even;
    even.parity = 2;
    termios probe{};
    tcgetattr(slave_, &probe);
    probe.c_cflag |= PARENB;
    tcsetattr(slave_, TCSANOW, &probe);
    // The settings are read back because tcsetattr reports success if it could make any of the
    // requested changes. If PARENB is still set, the pty accepts parity, the refusal cannot be
    // provoked, and the test is skipped.
    tcgetattr(slave_, &probe);
    if (probe.c_cflag & PARENB) GTEST_SKIP() << "this kernel's pty keeps the parity";
    EXPECT_EQ(SerialSetLine(1, even), SERIAL_BAD_OPTIONS);
}

TEST_F(PtySerial, AnUnpluggedPortReportsNotFoundAtOnce) {
    ASSERT_EQ(OpenAndSet(), SERIAL_OK);
    // This is the one master descriptor, so closing it hangs up the slave, as when an adapter is
    // pulled out.
    close(master_);
    master_ = -1;
    std::size_t waiting = 0;
    unsigned flags = 0;
    // The answer is 1 although no byte was sent, so a caller that reads whenever the result is
    // above zero gets to SerialReadChar and finds the failure there instead of waiting for a
    // timeout.
    EXPECT_EQ(SerialQuery(1, waiting, flags), 1);
    unsigned char ch = 0;
    std::size_t left = 0;
    EXPECT_EQ(SerialReadChar(1, ch, left, flags), SERIAL_NOT_FOUND);
    std::size_t queued = 0;
    EXPECT_EQ(SerialWrite(1, 10, '\0', "x", queued), SERIAL_NOT_FOUND);
    EXPECT_EQ(SerialFlushRx(1), SERIAL_NOT_FOUND);
    // A lost port must still close normally, or its number could not be opened again.
    EXPECT_EQ(SerialClose(1), SERIAL_OK);
}

TEST_F(PtySerial, AnOpenPortJoinsTheEventWaitUntilClosed) {
    ASSERT_EQ(OpenAndSet(), SERIAL_OK);
    EXPECT_EQ(fakes_.wait.Count(), 1u);
    ASSERT_EQ(SerialClose(1), SERIAL_OK);
    EXPECT_EQ(fakes_.wait.Count(), 0u);
}

// The wait does not sleep while the program reads a reply, and does not spin while received
// bytes wait that nobody reads (between requests, during the settle).
TEST_F(PtySerial, TheWaitSleepsUnlessTheProgramIsReading) {
    ASSERT_EQ(OpenAndSet(), SERIAL_OK);
    MasterWrite("ab");
    ASSERT_EQ(AwaitReceived(2), 2u);
    EXPECT_FALSE(fakes_.wait.MoreWaiting());  // waiting, but unread
    unsigned char ch = 0;
    std::size_t left = 0;
    unsigned flags = 0;
    ASSERT_EQ(SerialReadChar(1, ch, left, flags), SERIAL_OK);
    // The answer is true if a byte was read since the last question and more are left. Asking uses
    // up the first condition, so the same question straight after it gives false.
    EXPECT_TRUE(fakes_.wait.MoreWaiting());   // reading, one left
    EXPECT_FALSE(fakes_.wait.MoreWaiting());  // nothing read since
    ASSERT_EQ(SerialReadChar(1, ch, left, flags), SERIAL_OK);
    EXPECT_EQ(left, 0u);
    // A byte was just read, but none is left, so there is no reason to stay awake.
    EXPECT_FALSE(fakes_.wait.MoreWaiting());
}

}  // namespace
