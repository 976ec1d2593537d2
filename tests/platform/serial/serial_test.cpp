/*
 * Tests the serial layer without a port: the check of line settings, the parser that turns marked
 * input into flagged bytes, and two fake devices behind the Serial functions. The device tests
 * first make a FakeServices current through ScopedServices, and the calls then reach the device in
 * its serial slot. From there a port is opened on a caller's buffer, bytes are fed in on the
 * fake's side, and SerialQuery and SerialReadChar show what arrived. The pacing device also
 * depends on the manual clock, which moves just when a test advances it.
 */
#include "platform/serial/serial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serial/termios_serial.h"
#include "tests/fakes/fake_services.h"

namespace {

// The pointer to member lets one loop set a different field in each row; it requires the fields
// tested to be std::uint16_t.
struct LineCase {
    const char* field;
    std::uint16_t LINE_SETTINGS::*member;
    std::uint16_t value;
    int status;
};

// Each row spoils one field of the link's settings (4800 8N1, break 250 ms).
const LineCase LINE_CASES[] = {
    {"baud 4800", &LINE_SETTINGS::baud, 4800, 0},
    {"baud 110", &LINE_SETTINGS::baud, 110, 0},
    {"baud 0", &LINE_SETTINGS::baud, 0, 54},
    {"baud 4801", &LINE_SETTINGS::baud, 4801, 54},
    {"parity 3", &LINE_SETTINGS::parity, 3, 55},
    {"data bits 4", &LINE_SETTINGS::dataBits, 4, 56},
    {"data bits 9", &LINE_SETTINGS::dataBits, 9, 56},
    {"stop bits 0", &LINE_SETTINGS::stopBits, 0, 57},
    {"stop bits 2", &LINE_SETTINGS::stopBits, 2, 0},
    {"xon/xoff 2", &LINE_SETTINGS::xonXoff, 2, 58},
    {"strip bit 7 2", &LINE_SETTINGS::stripBit7, 2, 59},
    {"force bit 7 2", &LINE_SETTINGS::forceBit7, 2, 60},
    {"cts 2", &LINE_SETTINGS::ctsHandshake, 2, 61},
    {"reserved 1", &LINE_SETTINGS::reserved, 1, 62},
    {"break 60000", &LINE_SETTINGS::breakLength, 60000, 0},
    {"break 60001", &LINE_SETTINGS::breakLength, 60001, 63},
};

// Fields are numbered from 0 in the order of the table, so baud answers 54, parity 55 and the
// break length, index 9, answers 63. A status of 0 means the settings are valid.
TEST(SerialCheckLine, NamesTheFirstInvalidFieldAs54PlusItsIndex) {
    for (const LineCase& c : LINE_CASES) {
        LINE_SETTINGS s;
        // Set before the row's own value, so that the break rows can overwrite it.
        s.breakLength = 250;
        s.*c.member = c.value;
        EXPECT_EQ(platform::SerialCheckLine(s), c.status) << c.field;
    }
    // Parity has index 1 and the break length index 9; both are out of range, and the lower index
    // decides.
    LINE_SETTINGS two;
    two.parity = 9;
    two.breakLength = 65535;
    EXPECT_EQ(platform::SerialCheckLine(two), 55);  // the first one counts
}

// Feeds one read to the parser and appends its flags to those of earlier reads. The parser belongs
// to the caller because an unfinished mark has to survive until the next call.
std::string Parsed(platform::MarkParser& parser, const std::string& raw,
                   std::vector<unsigned>& flags) {
    // One element more than the input leaves room for a byte held over from the read before.
    std::vector<platform::MarkParser::Byte> out(raw.size() + 1);
    const std::size_t n =
        parser.Feed(reinterpret_cast<const unsigned char*>(raw.data()), raw.size(), out.data());
    std::string bytes;
    for (std::size_t i = 0; i < n; ++i) {
        bytes += static_cast<char>(out[i].value);
        flags.push_back(out[i].flags);
    }
    return bytes;
}

TEST(MarkParser, TurnsMarksIntoFlaggedBytesAlsoWhenSplitAcrossReads) {
    struct Case {
        const char* what;
        std::vector<std::string> reads;
        std::string bytes;
        std::vector<unsigned> flags;
    };
    const std::string ff = "\xFF";
    const std::string nul(1, '\0');
    // This is the termios PARMRK encoding: 0xFF 0x00 followed by a byte marks that byte as
    // received in error, 0xFF 0x00 0x00 is a break, and a real 0xFF comes doubled. With the reads
    // "r 0xFF 0x00" and "v>", the first yields r and holds two bytes back, and the second yields v
    // with SERIAL_FRAMING and a plain >.
    const Case cases[] = {
        {"plain", {"ab>"}, "ab>", {0, 0, 0}},
        {"doubled 0xFF", {ff + ff + "x"}, ff + "x", {0, 0}},
        {"doubled 0xFF split", {"a" + ff, ff + "b"}, "a" + ff + "b", {0, 0, 0}},
        {"framing error", {ff + nul + "v"}, "v", {SERIAL_FRAMING}},
        {"framing error split after 0xFF", {ff, nul + "v"}, "v", {SERIAL_FRAMING}},
        {"framing error split after NUL", {"r" + ff + nul, "v>"}, "rv>", {0, SERIAL_FRAMING, 0}},
        {"break", {ff + nul + nul + "z"}, nul + "z", {SERIAL_BREAK, 0}},
        {"NUL passes", {nul + "\r"}, nul + "\r", {0, 0}},
    };
    for (const Case& c : cases) {
        platform::MarkParser parser;
        std::vector<unsigned> flags;
        std::string bytes;
        for (const std::string& read : c.reads) bytes += Parsed(parser, read, flags);
        EXPECT_EQ(bytes, c.bytes) << c.what;
        EXPECT_EQ(flags, c.flags) << c.what;
        // No half mark may remain once the last read is complete.
        EXPECT_EQ(parser.Pending(), 0u) << c.what;
    }
}

// The fake device behaves as the link expects of the library: a flush drops what came before,
// the radio's answer comes after the write, and bytes keep their flags.
TEST(FakeSerialDevice, AnswersAfterTheWriteWithFlagsPerByte) {
    FakeServices fakes;
    platform::ScopedServices use(fakes.Get());
    // 64 bytes hold the two queues of 32 given to SerialOpen.
    std::vector<unsigned char> memory(64);
    ASSERT_EQ(SerialOpen(1, 32, 32, 0, 0, memory.data()), SERIAL_OK);
    EXPECT_EQ(SerialOpen(1, 32, 32, 0, 0, memory.data()), SERIAL_IN_USE);
    fakes.serial.Receive("noise");
    // The answer is arranged before the flush yet has to survive it, since it enters the queue
    // with the write. The later count of 2 is "ok" without any of "noise".
    fakes.serial.AnswerNextWrite("ok", SERIAL_PARITY);
    ASSERT_EQ(SerialFlushRx(1), SERIAL_OK);
    std::size_t queued = 0;
    ASSERT_EQ(SerialWrite(1, 32, '\0', "s\r", queued), SERIAL_OK);
    EXPECT_EQ(fakes.serial.Written(), "s\r");
    std::size_t waiting = 0;
    unsigned flags = 0;
    EXPECT_EQ(SerialQuery(1, waiting, flags), 2);
    unsigned char ch = 0;
    std::size_t left = 0;
    ASSERT_EQ(SerialReadChar(1, ch, left, flags), SERIAL_OK);
    EXPECT_EQ(ch, 'o');
    EXPECT_EQ(flags, SERIAL_PARITY);
    EXPECT_EQ(left, 1u);
    // 33 characters are one more than the transmit queue of 32 can hold.
    EXPECT_EQ(SerialWrite(1, 100, '\0', std::string(33, 'x').c_str(), queued), SERIAL_QUEUE_FULL);
    EXPECT_EQ(SerialClose(1), SERIAL_OK);
    EXPECT_EQ(SerialClose(1), SERIAL_NOT_OPEN);
}

// At 4800 baud a byte takes 2.083 ms; the wait may sleep only while nothing is being read.
TEST(PacingSerialDevice, ReleasesBytesAtLineSpeedOnTheManualClock) {
    FakeServices fakes;
    // Puts the pacing device in the place of the plain fake one.
    fakes.Get().serial = &fakes.pacing;
    platform::ScopedServices use(fakes.Get());
    std::vector<unsigned char> memory(64);
    ASSERT_EQ(SerialOpen(2, 32, 32, 0, 0, memory.data()), SERIAL_OK);
    fakes.pacing.Receive("abcde");
    std::size_t waiting = 0;
    unsigned flags = 0;
    // The clock has not moved since Receive, so no byte has crossed the line.
    EXPECT_EQ(SerialQuery(2, waiting, flags), 0);
    // A byte is ten bits with its start and stop bit, 10 / 4800 s = 2.083 ms; 5 ms cover 2.4 of
    // them, and a part of a byte does not count.
    fakes.clock.AdvanceMs(5);  // two whole bytes have crossed
    EXPECT_EQ(SerialQuery(2, waiting, flags), 2);
    EXPECT_FALSE(fakes.wait.MoreWaiting());  // nobody reads yet
    unsigned char ch = 0;
    std::size_t left = 0;
    ASSERT_EQ(SerialReadChar(2, ch, left, flags), SERIAL_OK);
    EXPECT_TRUE(fakes.wait.MoreWaiting());
    fakes.clock.AdvanceMs(100);
    // All five bytes have crossed by now and one was read, which leaves four.
    EXPECT_EQ(SerialQuery(2, waiting, flags), 4);
    EXPECT_EQ(SerialClose(2), SERIAL_OK);
    // Closing must also take the port out of the event wait.
    EXPECT_EQ(fakes.wait.Count(), 0u);
}

}  // namespace
