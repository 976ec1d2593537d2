/*
 * Checks the codec that turns records into hex text and back, for the radio link (CR out, prompt
 * in) and for data files (LF out, NUL after each group). Expected texts come from small encoders
 * written here, so reader and writer are each held to an independent form before they are tried
 * against each other. SetCommand picks the letter and the forms from a record's kind, so the kind
 * must be set first. The size of a record's data follows the installed tool profile, so a
 * ProfileScope has to be in place before an MSG_RECORD is built.
 */
#include "framework/frame/io_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tool_profile.h"

namespace {

// Fills a buffer before a read; a byte that still holds it afterwards was not written.
constexpr std::uint8_t SENTINEL = 0xEE;

// Installs a tool profile with the given item size for as long as it lives, then puts back the one
// before, so tests with different limits do not affect each other.
class ProfileScope {
  public:
    explicit ProfileScope(int maxItemSize)
        : profile_{maxItemSize}, previous_(SetToolProfile(&profile_)) {}
    ~ProfileScope() { SetToolProfile(previous_); }
    // A copy would put the previous profile back a second time, and the installed pointer leads
    // into this very object.
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

  private:
    // Declared before previous_, because members are initialised in this order and the installing
    // call takes this member's address.
    TOOL_PROFILE profile_;
    const TOOL_PROFILE* previous_;
};

// The test's own encoder, so that the reader is not checked against the writer alone.
std::string Hex(int value) {
    char text[3];
    // The mask keeps the low byte, so a negative sum works as well: -196 gives 3C.
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

std::vector<std::uint8_t> Bytes(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    // Takes the digits in pairs; a single digit left at the end is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// A record: letter (may be empty), item (-1 for none), sequence, data, checksum, as a radio or
// a stored file holds it. The checksum covers the item only where there is one.
std::string Record(const std::string& letter, int item, int sequence, const std::string& dataHex) {
    const std::vector<std::uint8_t> data = Bytes(dataHex);
    // The letter stays out of the sum. For item 5, sequence 0 and data 12 AB the sum is 5 + 0 + 2
    // + 18 + 171 = 196, and the low byte of -196 is 3C, so the record reads 05000212AB3C.
    int sum = (item < 0 ? 0 : item) + sequence + static_cast<int>(data.size());
    for (std::uint8_t b : data) sum += b;
    return letter + (item < 0 ? "" : Hex(item)) + Hex(sequence) +
           Hex(static_cast<int>(data.size())) + dataHex + Hex(-sum);
}

// The sequence number of frame k of a group.
int SequenceOf(int k) {
    // Frames 0 to 127 carry their own number and frame 128 carries 1 again; 0 is kept for the
    // first frame of a group.
    return k == 0 ? 0 : (k - 1) % 127 + 1;
}

// A data file group of the given bytes, each line ended by the line end given.
std::string FileGroupText(int item, const std::uint8_t* data, int size,
                          const char* lineEnd = "\n") {
    std::string text;
    // A record holds at most 32 bytes and only the last may be shorter, so 33 bytes become a
    // record of 32 and one of 1.
    for (int offset = 0, k = 0; offset < size; offset += 32, ++k) {
        std::string hex;
        for (int i = offset; i < std::min(size, offset + 32); ++i) hex += Hex(data[i]);
        text += Record("f", item, SequenceOf(k), hex) + lineEnd;
    }
    // The NUL that ends the group has to be built with a length, since a literal with only a NUL
    // would append nothing.
    return text + std::string(1, '\0');
}

std::string HexText(const std::uint8_t* data, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += Hex(data[i]);
    return text;
}

// A text as a C literal would spell it, so that a failing case shows what went in.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char ch : text) {
        // Plain char may be signed, and a byte of 0x80 or more would then compare as negative.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += "\\x" + Hex(byte);
        } else {
            out += ch;
        }
    }
    return out;
}

std::string Repeat(const std::string& unit, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += unit;
    return text;
}

// ---- tables -------------------------------------------------------------------------------

TEST(CommandTable, NamesEveryKindOnceAndEndsWithTheEmptyRow) {
    // SetCommand stops at the first row of kind 0 and letter 0: a row after it, or a kind named
    // twice, would never be reached.
    const std::size_t rows = std::size(COMMAND_TABLE) - 1;
    EXPECT_EQ(COMMAND_TABLE[rows].kind, 0);
    EXPECT_EQ(COMMAND_TABLE[rows].letter, 0);
    std::set<int> kinds;
    for (std::size_t i = 0; i < rows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(COMMAND_TABLE[i].letter, 0);
        // insert reports false in second when the kind was already in the set.
        EXPECT_TRUE(kinds.insert(COMMAND_TABLE[i].kind).second) << "kind named twice";
    }
    std::set<int> named;
    // The kinds are consecutive numbers, so comparing the sets finds a kind without a row as well
    // as a row whose kind lies outside the range.
    for (int kind = MSG_WAKE_CR; kind <= MSG_EXIT_PROGRAM; ++kind) named.insert(kind);
    EXPECT_EQ(kinds, named);
}

// The one row of its code, or null.
const LINK_ERROR_ENTRY* LinkErrorRow(int code) {
    for (const LINK_ERROR_ENTRY& row : LINK_ERROR_TABLE) {
        if (row.code == code) return &row;
    }
    return nullptr;
}

// The text of the table's last row, which also answers for codes that have no row.
const char* const FALLBACK_TEXT = "ERROR! An ASYNCH MANAGER ERROR or unknown LINK ERROR occurred";

TEST(LinkErrorTable, CodesAreUniqueAndTheFallbackRowComesLast) {
    std::set<int> codes;
    for (const LINK_ERROR_ENTRY& row : LINK_ERROR_TABLE) {
        SCOPED_TRACE(row.message);
        EXPECT_TRUE(codes.insert(row.code).second) << "code " << row.code << " twice";
        EXPECT_EQ(std::string_view(row.message).substr(0, 6), "ERROR!");
        // The next test makes a string_view of each token, which a null pointer does not allow; a
        // row without a token holds an empty string.
        ASSERT_NE(row.token, nullptr);
    }
    const LINK_ERROR_ENTRY& last = LINK_ERROR_TABLE[std::size(LINK_ERROR_TABLE) - 1];
    EXPECT_EQ(last.code, 0);
    EXPECT_STREQ(last.message, FALLBACK_TEXT);
}

TEST(LinkErrorTable, TokensAreTheRadiosAndEachNamesItsOwnRow) {
    // A token is how a reply reports one of the radio's errors, "{X31}" or "{C02}", and its
    // message names it; the codes the radio cannot report carry none.
    int tokens = 0;
    for (const LINK_ERROR_ENTRY& row : LINK_ERROR_TABLE) {
        const std::string_view token = row.token;
        SCOPED_TRACE(row.message);
        if (token.empty()) {
            // Codes 103 to 113 belong to the radio, so a row without a token must lie outside
            // them.
            EXPECT_TRUE(row.code < 103 || row.code > 113) << row.code;
            continue;
        }
        ++tokens;
        // Fatal, because the checks below index into the token by position.
        ASSERT_EQ(token.size(), 5u);
        EXPECT_EQ(token.front(), '{');
        EXPECT_EQ(token.back(), '}');
        EXPECT_TRUE(token[1] == 'X' || token[1] == 'C');
        EXPECT_TRUE(std::isdigit(token[2]) && std::isdigit(token[3]));
        // For the token {X31} the message must start with "ERROR! X31. ".
        const std::string named = "ERROR! " + std::string(token.substr(1, 3)) + ". ";
        EXPECT_EQ(std::string_view(row.message).substr(0, named.size()), named);
        EXPECT_EQ(FindReplyError(std::string(token) + ">"), row.code);
    }
    // Eleven tokens for the eleven codes 103 to 113: since codes are unique and a row without a
    // token lies outside that range, none of the radio's codes can lack its row.
    EXPECT_EQ(tokens, 11);
}

TEST(LinkErrorTable, EveryResultOfTheCodecHasItsOwnText) {
    const int results[] = {REPLY_UNKNOWN_ERROR,  FRAME_WRONG_LETTER, FRAME_BAD_CHECKSUM,
                           FRAME_WRONG_SEQUENCE, FRAME_TOO_LONG,     FRAME_WRONG_COUNT};
    for (int code : results) {
        SCOPED_TRACE(code);
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(LinkErrorRow(code), nullptr);
        EXPECT_STREQ(LinkErrorText(code), LinkErrorRow(code)->message);
    }
    EXPECT_EQ(LinkErrorRow(FRAME_END), nullptr) << "internal to the readers";
}

struct ERROR_TEXT_CASE {
    const char* reply;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const ERROR_TEXT_CASE& c) {
    // The test library prints the parameter of a failing case with this operator; without it the
    // struct would appear as raw bytes.
    return out << '"' << c.reply << '"';
}

class ReplyErrorTextTest : public testing::TestWithParam<ERROR_TEXT_CASE> {};

// Chains the two lookups, from reply to code and from code to text. A token in braces that is not
// in the table, such as {C99}, gets the unknown link error's text and not the fallback of the last
// row.
TEST_P(ReplyErrorTextTest, IsTheRadiosErrorWordForWord) {
    EXPECT_STREQ(LinkErrorText(FindReplyError(GetParam().reply)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyErrorTextTest,
    testing::Values(
        ERROR_TEXT_CASE{"{X31}>", "ERROR! X31. The ESN for this Radio is corrupted."},
        ERROR_TEXT_CASE{"{X32}>", "ERROR! X32. The Database for this Radio is corrupted."},
        ERROR_TEXT_CASE{"{C01}>", "ERROR! C01. Unrecognised Command Letter."},
        ERROR_TEXT_CASE{"{C02}>", "ERROR! C02. Checksum error."},
        ERROR_TEXT_CASE{"{C03}>", "ERROR! C03. Record not accepted."},
        ERROR_TEXT_CASE{"{C04}>", "ERROR! C04. Item Number not recognized."},
        ERROR_TEXT_CASE{"{C05}>", "ERROR! C05. Record size error."},
        ERROR_TEXT_CASE{"{C06}>", "ERROR! C06. Item size overflow."},
        ERROR_TEXT_CASE{"{C07}>", "ERROR! C07. Item is Read-only"},
        ERROR_TEXT_CASE{"{C08}>", "ERROR! C08. Record too long for the destination buffer."},
        ERROR_TEXT_CASE{"{C11}>", "ERROR! C11. Invalid Database Number sent to Radio."},
        ERROR_TEXT_CASE{"{C99}>", "ERROR! An Unknown LINK ERROR occurred."}));

TEST(LinkErrorText, GivesTheFallbackForCodesNotInTheTable) {
    // Numbers between, above and below the table's codes, all of which must end at the same text.
    for (int code : {1, 54, 63, 100, 116, -1}) {
        SCOPED_TRACE(code);
        EXPECT_STREQ(LinkErrorText(code), FALLBACK_TEXT);
    }
}

struct REPLY_CASE {
    const char* reply;
    int code;
};

std::ostream& operator<<(std::ostream& out, const REPLY_CASE& c) {
    return out << '"' << Escaped(c.reply) << '"';
}

class FindReplyErrorTest : public testing::TestWithParam<REPLY_CASE> {};

TEST_P(FindReplyErrorTest, GivesTheCodeOfTheFirstTableRowFound) {
    EXPECT_EQ(FindReplyError(GetParam().reply), GetParam().code);
}

// An opening brace is what marks an error: without one the reply is fine, even with C02} in it,
// and with one but no known token it is unknown. In the reply with C08 before X32 the result is
// 104, because X32's row comes first in the table.
INSTANTIATE_TEST_SUITE_P(
    Replies, FindReplyErrorTest,
    testing::Values(REPLY_CASE{">", REPLY_OK}, REPLY_CASE{"05000212AB3C\r>", REPLY_OK},
                    REPLY_CASE{"C02}>", REPLY_OK},
                    // the table's order decides, not the place in the text
                    REPLY_CASE{"{C02}{X31}>", 103}, REPLY_CASE{"{C08} {X32}>", 104},
                    REPLY_CASE{"{>", REPLY_UNKNOWN_ERROR},
                    REPLY_CASE{"{C99}>", REPLY_UNKNOWN_ERROR}, REPLY_CASE{"{C11}>", 113},
                    REPLY_CASE{"junk{C01}>", 105}, REPLY_CASE{"{ x {C02}>", 106},
                    REPLY_CASE{"{C03}>", 107}, REPLY_CASE{"{C04}>", 108}, REPLY_CASE{"{C05}>", 109},
                    REPLY_CASE{"{C06}>", 110}, REPLY_CASE{"{C07}>", 111}, REPLY_CASE{"{C08}>", 112},
                    REPLY_CASE{"{X31}>", 103}));

TEST(FindReplyError, ReadsPastANulHeldInTheReply) {
    // The length of 7 keeps the leading NUL in the string; a search that treated the reply as a C
    // string would stop there and miss the token.
    const std::string reply("\0{C05}>", 7);
    EXPECT_EQ(FindReplyError(reply), 109);
}

// ---- writing ------------------------------------------------------------------------------

class FrameTest : public testing::Test {
  protected:
    // A fixture member, so the limit is in place before a test body builds its records.
    ProfileScope profile_{4096};
};

struct WRITE_CASE {
    std::int16_t kind;
    int item;
    const char* dataHex;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const WRITE_CASE& c) {
    return out << "kind " << c.kind << " item " << c.item << " data " << c.dataHex;
}

class WriteFrameTest : public testing::TestWithParam<WRITE_CASE> {
  protected:
    ProfileScope profile_{4096};
};

TEST_P(WriteFrameTest, WritesTheKindsFormOnTheLink) {
    MSG_RECORD record;
    record.kind = GetParam().kind;
    IO_FRAME frame('\r', '>');
    // Fills in the letter and the send form for the kind; item, length and data are the caller's
    // and are set below.
    frame.SetCommand(record);
    std::vector<std::uint8_t> data = Bytes(GetParam().dataHex);
    frame.item = static_cast<std::uint8_t>(GetParam().item);
    frame.length = static_cast<std::uint8_t>(data.size());
    // The frame only points at the bytes, so data has to live until the frame has been written.
    frame.data = data.data();
    FRAME_MEMORY_STREAM out;
    EXPECT_EQ(WriteFrame(frame, out), 0);
    EXPECT_EQ(out.Written(), GetParam().text);
}

// The forms run from a single character over a letter with its end and a letter with an item to a
// full record. The wake-up characters get no terminator, while the other kinds end with the
// frame's CR, the file record included, because the terminator belongs to the frame and not to the
// kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WriteFrameTest,
    testing::Values(
        WRITE_CASE{MSG_WAKE_CR, 0, "", "\r"}, WRITE_CASE{MSG_WAKE_START, 0, "", "^"},
        WRITE_CASE{MSG_WAKE_ACK, 0, "", "#"}, WRITE_CASE{MSG_READ_CONFIG, 0, "", "r00\r"},
        WRITE_CASE{MSG_READ_ITEM, 0xAB, "", "rAB\r"},
        WRITE_CASE{MSG_WRITE_ITEM, 5, "12AB", "w05000212AB3C\r"},
        WRITE_CASE{MSG_READ_LIST, 0, "", "l\r"}, WRITE_CASE{MSG_READ_SIZE, 0, "", "s\r"},
        WRITE_CASE{MSG_ENTER_PROGRAM, 0, "", "b\r"}, WRITE_CASE{MSG_EXIT_PROGRAM, 0, "", "e\r"},
        WRITE_CASE{MSG_SELECT_DATABASE, 3, "", "d03\r"},
        WRITE_CASE{MSG_FILE_RECORD, 5, "12AB", "f05000212AB3C\r"}));

TEST_F(FrameTest, WritesTheWorkedExampleRecordOfTheDataFile) {
    std::uint8_t data[] = {0x12, 0xAB};
    IO_FRAME frame('\n', 0);
    frame.letter = 'f';
    frame.sendType = SEND_TYPE_RECORD;
    frame.item = 5;
    frame.length = 2;
    frame.data = data;
    FRAME_MEMORY_STREAM out;
    EXPECT_EQ(WriteFrame(frame, out), 0);
    EXPECT_EQ(out.Written(), "f05000212AB3C\n");
    // The writer leaves the checksum it worked out in the frame: the bytes before it add up to C4,
    // and 3C brings them to 100 in hex, whose low byte is 0.
    EXPECT_EQ(frame.checksum, 0x3C);
}

TEST_F(FrameTest, SendTypeNothingWritesNothing) {
    IO_FRAME frame('\r', '>');
    frame.letter = 'x';
    frame.sendType = SEND_TYPE_NOTHING;
    FRAME_MEMORY_STREAM out;
    EXPECT_EQ(WriteFrame(frame, out), 0);
    EXPECT_EQ(out.Written(), "");
}

TEST_F(FrameTest, SetCommandLeavesTheFrameForAKindNotInTheTable) {
    MSG_RECORD record;
    // No row has this kind. The values set by hand below show whether the frame was left alone or
    // reset.
    record.kind = 13;
    IO_FRAME frame('\r', '>');
    frame.letter = 'x';
    frame.sendType = SEND_TYPE_LETTER_END;
    frame.replyType = REPLY_TYPE_RECORDS;
    frame.SetCommand(record);
    EXPECT_EQ(frame.letter, 'x');
    EXPECT_EQ(frame.sendType, SEND_TYPE_LETTER_END);
    EXPECT_EQ(frame.replyType, REPLY_TYPE_RECORDS);
}

struct CHECKSUM_CASE {
    int item;
    int sequence;
    std::string dataHex;
    int checksum;
};

std::ostream& operator<<(std::ostream& out, const CHECKSUM_CASE& c) {
    return out << "item " << c.item << " sequence " << c.sequence << " data " << c.dataHex;
}

class ChecksumTest : public testing::TestWithParam<CHECKSUM_CASE> {};

// Compares both the checksum left in the frame and the whole line with the test's own encoder.
TEST_P(ChecksumTest, MakesTheRecordSumToZero) {
    std::vector<std::uint8_t> data = Bytes(GetParam().dataHex);
    IO_FRAME frame('\n', 0);
    frame.letter = 'f';
    frame.sendType = SEND_TYPE_RECORD;
    frame.item = static_cast<std::uint8_t>(GetParam().item);
    frame.sequence = static_cast<std::uint8_t>(GetParam().sequence);
    frame.length = static_cast<std::uint8_t>(data.size());
    frame.data = data.data();
    FRAME_MEMORY_STREAM out;
    WriteFrame(frame, out);
    EXPECT_EQ(frame.checksum, GetParam().checksum);
    EXPECT_EQ(out.Written(),
              Record("f", GetParam().item, GetParam().sequence, GetParam().dataHex) + "\n");
}

// The last row makes the sum overflow a byte many times: 255 + 127 + 32 + 32 times 255 is 8574,
// whose low byte is 7E, so the checksum is 82. The first row adds up to 0 and must give 00.
INSTANTIATE_TEST_SUITE_P(Records, ChecksumTest,
                         testing::Values(CHECKSUM_CASE{0, 0, "", 0x00},
                                         CHECKSUM_CASE{1, 0, "", 0xFF},
                                         CHECKSUM_CASE{0, 1, "00", 0xFE},
                                         CHECKSUM_CASE{5, 0, "12AB", 0x3C},
                                         CHECKSUM_CASE{0, 0, "30313034", 0x37},
                                         CHECKSUM_CASE{0xFF, 0x7F, Repeat("FF", 32), 0x82}));

// ---- reading single frames ----------------------------------------------------------------

struct READ_CASE {
    const char* name;
    int replyType;
    int inTerminator;
    std::string text;
    int result;
    // A value of -1 means that item, sequence and length are not looked at, for replies that carry
    // no such header or break off inside it.
    int item;
    int sequence;
    int length;
    std::string stored;  // hex of the bytes stored at data
    std::string rest;    // what is left unread
};

std::ostream& operator<<(std::ostream& out, const READ_CASE& c) {
    return out << c.name;
}

class ReadFrameTest : public testing::TestWithParam<READ_CASE> {};

TEST_P(ReadFrameTest, ReadsOneReplyPart) {
    const READ_CASE& c = GetParam();
    std::uint8_t buffer[80];
    std::memset(buffer, SENTINEL, sizeof buffer);
    // The link's frame sends CR and ends at the prompt; the file's frame sends LF and ends at a
    // NUL, which is terminator 0.
    IO_FRAME frame(c.inTerminator == '>' ? '\r' : '\n', c.inTerminator);
    frame.letter = 'f';
    frame.replyType = static_cast<std::int16_t>(c.replyType);
    frame.data = buffer;
    // Less than the buffer's 80 bytes, so a byte stored just past the capacity lands on a sentinel
    // and not outside the array.
    frame.capacity = 66;
    FRAME_MEMORY_STREAM in(c.text);
    EXPECT_EQ(ReadFrame(frame, in), c.result);
    EXPECT_EQ(in.Rest(), c.rest);
    if (c.item >= 0) {
        EXPECT_EQ(frame.item, c.item);
        EXPECT_EQ(frame.sequence, c.sequence);
        EXPECT_EQ(frame.length, c.length);
    }
    EXPECT_EQ(HexText(buffer, static_cast<int>(c.stored.size() / 2)), c.stored);
    EXPECT_EQ(buffer[c.stored.size() / 2], SENTINEL) << "stored past what was read";
}

// A NUL as a string of length 1, because adding the literal "\0" to a string adds nothing.
const std::string NUL(1, '\0');

// A result of 0 means that another record follows, FRAME_END that the terminator came, and -1 that
// the text ended with no record begun. A text that breaks off later gives FRAME_BAD_CHECKSUM. The
// prompt is left unread, while a file's NUL is consumed. Sequence 80 has bit 7 set, so its
// checksum of 00 is accepted. Config data is stored as upper-case text with a NUL: bytes 12 and AB
// become 31 32 41 42 00.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadFrameTest,
    testing::Values(
        READ_CASE{"FileExample", REPLY_TYPE_LETTER_ITEM, 0, "f05000212AB3C\r\n" + NUL + "f",
                  FRAME_END, 5, 0, 2, "12AB", "f"},
        READ_CASE{"FileLineFeedOnly", REPLY_TYPE_LETTER_ITEM, 0, "f05000212AB3C\n" + NUL, FRAME_END,
                  5, 0, 2, "12AB", ""},
        READ_CASE{"LowerCaseHex", REPLY_TYPE_LETTER_ITEM, 0, "f05000212ab3c\r\n" + NUL, FRAME_END,
                  5, 0, 2, "12AB", ""},
        READ_CASE{"AnotherRecordFollows", REPLY_TYPE_LETTER_ITEM, 0, "f05000212AB3C\r\nf0501", 0, 5,
                  0, 2, "12AB", "f0501"},
        READ_CASE{"LinkKeepsItsTerminator", REPLY_TYPE_ITEM, '>', "05000212AB3C\r\n>", FRAME_END, 5,
                  0, 2, "12AB", ">"},
        READ_CASE{"BlanksBeforeBytes", REPLY_TYPE_ITEM, '>', " 05 00 02 12 AB 3C >", FRAME_END, 5,
                  0, 2, "12AB", ">"},
        READ_CASE{"WrongChecksum", REPLY_TYPE_ITEM, '>', "05000212AB3D>", FRAME_BAD_CHECKSUM, 5, 0,
                  2, "12AB", ">"},
        READ_CASE{"Bit7SkipsTheChecksum", REPLY_TYPE_ITEM, '>', "05800212AB00>", FRAME_END, 5, 0x80,
                  2, "12AB", ">"},
        READ_CASE{"Length33RefusedBeforeData", REPLY_TYPE_ITEM, '>', "050021zz>", FRAME_TOO_LONG, 5,
                  0, 0x21, "", "zz>"},
        READ_CASE{"NoHexDigit", REPLY_TYPE_ITEM, '>', "0500021GAB3C>", FRAME_BAD_CHECKSUM, -1, 0, 0,
                  "", "GAB3C>"},
        READ_CASE{"CutInsideRecord", REPLY_TYPE_LETTER_ITEM, 0, "f050002", FRAME_BAD_CHECKSUM, -1,
                  0, 0, "", ""},
        READ_CASE{"CutAfterRecord", REPLY_TYPE_LETTER_ITEM, 0, "f05000212AB3C\r\n",
                  FRAME_BAD_CHECKSUM, 5, 0, 2, "12AB", ""},
        READ_CASE{"EmptyStream", REPLY_TYPE_LETTER_ITEM, 0, "", -1, -1, 0, 0, "", ""},
        READ_CASE{"OnlyLineEnds", REPLY_TYPE_LETTER_ITEM, 0, " \r\n", -1, -1, 0, 0, "", ""},
        READ_CASE{"NulThenEnd", REPLY_TYPE_LETTER_ITEM, 0, NUL, -1, -1, 0, 0, "", ""},
        READ_CASE{"EmptyGroup", REPLY_TYPE_LETTER_ITEM, 0, NUL + NUL + "f", FRAME_END, 0, 0, 0, "",
                  "f"},
        READ_CASE{"TerminatorAlone", REPLY_TYPE_ITEM, '>', "\r\n>", FRAME_END, 0, 0, 0, "", ">"},
        READ_CASE{"ListRecordHasNoItem", REPLY_TYPE_RECORDS, '>', "00020102FB\r>", FRAME_END, 0, 0,
                  2, "0102", ">"},
        READ_CASE{"ConfigRecordAsHexText", REPLY_TYPE_CONFIG, '>', "00000212ab41\r>", FRAME_END, 0,
                  0, 2, "3132414200", ">"},
        READ_CASE{"ConfigTerminatorAlone", REPLY_TYPE_CONFIG, '>', ">", FRAME_END, 0, 0, 0, "",
                  ">"},
        READ_CASE{"TextUpToTerminator", REPLY_TYPE_TEXT, '>', "3046\r\n4646 >", FRAME_END, -1, 0, 0,
                  "3046464600", ">"},
        READ_CASE{"TextWithNoHexDigit", REPLY_TYPE_TEXT, '>', "30X6>", FRAME_BAD_CHECKSUM, -1, 0, 0,
                  "30", "X6>"},
        READ_CASE{"TextCutOff", REPLY_TYPE_TEXT, '>', "3046", FRAME_BAD_CHECKSUM, -1, 0, 0, "3046",
                  ""},
        READ_CASE{"NothingIsRead", REPLY_TYPE_NOTHING, '>', "05000212AB3C>", FRAME_END, -1, 0, 0,
                  "", "05000212AB3C>"}),
    [](const testing::TestParamInfo<READ_CASE>& info) { return std::string(info.param.name); });

// A record too long for the room left is refused before any data byte is written.
struct TOO_LONG_CASE {
    const char* name;
    std::int16_t replyType;
    int capacity;
    const char* input;
    const char* rest;
};

// Two data bytes do not fit in 1. As config text they need four digits and a NUL, 5 bytes, which
// is one more than the capacity of 4.
const TOO_LONG_CASE TOO_LONG_CASES[] = {
    {"an item longer than the room left", REPLY_TYPE_ITEM, 1, "05000212AB3C>", "12AB3C>"},
    {"a config text that would not fit with its NUL", REPLY_TYPE_CONFIG, 4, "00000212AB41>",
     "12AB41>"},
};

TEST(ReadFrame, RefusesARecordTooLongForTheRoomLeftBeforeAnyDataByte) {
    for (const TOO_LONG_CASE& c : TOO_LONG_CASES) {
        SCOPED_TRACE(c.name);
        std::uint8_t buffer[8];
        std::memset(buffer, SENTINEL, sizeof buffer);
        IO_FRAME frame('\r', '>');
        frame.replyType = c.replyType;
        frame.data = buffer;
        frame.capacity = c.capacity;
        FRAME_MEMORY_STREAM in(c.input);
        EXPECT_EQ(ReadFrame(frame, in), FRAME_TOO_LONG);
        // The header has been read and the data has not, which shows that the length alone
        // decided.
        EXPECT_EQ(in.Rest(), c.rest);
        for (std::uint8_t b : buffer) EXPECT_EQ(b, SENTINEL);
    }
}

struct SKIP_CASE {
    std::string text;
    int inTerminator;
    int result;
    std::string rest;
};

std::ostream& operator<<(std::ostream& out, const SKIP_CASE& c) {
    return out << '"' << Escaped(c.text) << "\" to " << c.inTerminator;
}

class SkipToTerminatorTest : public testing::TestWithParam<SKIP_CASE> {};

TEST_P(SkipToTerminatorTest, StopsAtTheTerminatorOrTheNextCharacter) {
    FRAME_MEMORY_STREAM in(GetParam().text);
    EXPECT_EQ(SkipToTerminator(in, GetParam().inTerminator), GetParam().result);
    EXPECT_EQ(in.Rest(), GetParam().rest);
}

// Blanks, tabs and line ends are skipped. The prompt is left for the caller, but a NUL is
// consumed: it ends the search when it is the terminator and is passed over when the prompt is. At
// the end of the text the result is -1.
INSTANTIATE_TEST_SUITE_P(Texts, SkipToTerminatorTest,
                         testing::Values(SKIP_CASE{" \r\n>x", '>', FRAME_END, ">x"},
                                         SKIP_CASE{"\r\n" + NUL + "f", 0, FRAME_END, "f"},
                                         SKIP_CASE{"\r\n" + NUL + "f", '>', 0, "f"},
                                         SKIP_CASE{"  \tf", '>', 0, "f"},
                                         SKIP_CASE{"", '>', -1, ""},
                                         SKIP_CASE{" \r\n", '>', -1, ""}));

struct HEX_CASE {
    std::string text;
    bool skipBlanks;
    int result;
    int value;
    std::string rest;
};

std::ostream& operator<<(std::ostream& out, const HEX_CASE& c) {
    return out << '"' << Escaped(c.text) << '"' << (c.skipBlanks ? " by ReadByte" : "");
}

class HexByteTest : public testing::TestWithParam<HEX_CASE> {};

TEST_P(HexByteTest, ReadsTwoDigitsOfEitherCase) {
    FRAME_MEMORY_STREAM in(GetParam().text);
    std::uint8_t value = 0;
    // ReadByte passes over blanks before the two digits; ReadHexByte wants a digit at once.
    const int result = GetParam().skipBlanks ? ReadByte(in, value) : ReadHexByte(in, value);
    EXPECT_EQ(result, GetParam().result);
    // After a failure the value has no meaning, so it is compared only on success.
    if (result == 0) {
        EXPECT_EQ(value, GetParam().value);
    }
    EXPECT_EQ(in.Rest(), GetParam().rest);
}

// A character that is no hex digit stays unread, but a good first digit before it is gone: from 0G
// only the G is left.
INSTANTIATE_TEST_SUITE_P(Texts, HexByteTest,
                         testing::Values(HEX_CASE{"ab", false, 0, 0xAB, ""},
                                         HEX_CASE{"fF0", false, 0, 0xFF, "0"},
                                         HEX_CASE{"09", false, 0, 0x09, ""},
                                         HEX_CASE{"  7e", true, 0, 0x7E, ""},
                                         HEX_CASE{" 7e", false, FRAME_BAD_CHECKSUM, 0, " 7e"},
                                         HEX_CASE{"0G", false, FRAME_BAD_CHECKSUM, 0, "G"},
                                         HEX_CASE{"g0", false, FRAME_BAD_CHECKSUM, 0, "g0"},
                                         HEX_CASE{"A", false, FRAME_BAD_CHECKSUM, 0, ""}));

// 0 marks the first record of a group, so the count goes from 127 back to 1 and does not pass
// through 0 again.
TEST(NextSequence, CyclesFromOneAfter127) {
    const int cases[][2] = {{0, 1}, {1, 2}, {126, 127}, {127, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(NextSequence(static_cast<std::uint8_t>(c[0])), c[1]);
    }
}

// ---- record groups ------------------------------------------------------------------------

// A group read with the data file's frame.
int ReadFileGroup(const std::string& text, MSG_RECORD& record, std::string* rest = nullptr) {
    // SetCommand looks the kind up, so it has to be set before the call.
    record.kind = MSG_FILE_RECORD;
    IO_FRAME frame('\n', 0);
    frame.SetCommand(record);
    FRAME_MEMORY_STREAM in(text);
    const int result = ReadRecordGroup(frame, in, record);
    // Copied into a string, because the stream ends with this function.
    if (rest != nullptr) *rest = std::string(in.Rest());
    return result;
}

// A reply read with the link's frame for the kind asked.
int ReadReply(std::int16_t kind, const std::string& text, MSG_RECORD& record) {
    record.kind = kind;
    IO_FRAME frame('\r', '>');
    frame.SetCommand(record);
    FRAME_MEMORY_STREAM in(text);
    return ReadRecordGroup(frame, in, record);
}

// Records of one byte each, numbered as a group counts them, the given line end after each.
std::string OneByteRecords(int count, const std::string& letter, const char* lineEnd) {
    std::string text;
    // The data byte is the low byte of the record's number, so a lost or swapped record shows in
    // the data.
    for (int i = 0; i < count; ++i) text += Record(letter, 9, SequenceOf(i), Hex(i)) + lineEnd;
    return text;
}

TEST_F(FrameTest, ReadsAGroupOfTwoLinesAndStopsAtItsNul) {
    // One byte more than a record can hold, so the group needs two lines. The first takes 64 hex
    // digits, which are 32 bytes.
    const std::string data = Repeat("5A", 32) + "C3";
    const std::string text = Record("f", 0x0A, 0, data.substr(0, 64)) + "\r\n" +
                             Record("f", 0x0A, 1, "C3") + "\r\n" + NUL + "f0B";
    MSG_RECORD record;
    std::string rest;
    EXPECT_EQ(ReadFileGroup(text, record, &rest), 0);
    EXPECT_EQ(record.item, 0x0A);
    EXPECT_EQ(record.length, 33);
    EXPECT_EQ(HexText(record.data.data(), 33), data);
    // Reading stops just behind the NUL, so the next group can be read from the same stream.
    EXPECT_EQ(rest, "f0B");
}

TEST_F(FrameTest, ReadsLinesEndedByLineFeedAloneTheSame) {
    MSG_RECORD crlf, lf;
    ASSERT_EQ(ReadFileGroup(OneByteRecords(40, "f", "\r\n") + NUL, crlf), 0);
    ASSERT_EQ(ReadFileGroup(OneByteRecords(40, "f", "\n") + NUL, lf), 0);
    EXPECT_EQ(lf.length, 40);
    EXPECT_EQ(lf.item, crlf.item);
    EXPECT_EQ(HexText(lf.data.data(), 40), HexText(crlf.data.data(), 40));
}

TEST_F(FrameTest, SequenceWrapsFrom127ToOne) {
    MSG_RECORD record;
    // 300 records go round more than twice: records 128 and 255 both carry sequence 1.
    EXPECT_EQ(ReadFileGroup(OneByteRecords(300, "f", "\r\n") + NUL, record), 0);
    EXPECT_EQ(record.length, 300);
    EXPECT_EQ(record.data[299], 299 & 0xFF);
}

TEST_F(FrameTest, SequenceZeroAfter127Fails) {
    // 128 records end with sequence 127, after which only 1 is right.
    std::string text = OneByteRecords(128, "f", "\r\n");
    text += Record("f", 9, 0, "00") + "\r\n" + NUL;
    MSG_RECORD record;
    EXPECT_EQ(ReadFileGroup(text, record), FRAME_WRONG_SEQUENCE);
}

struct GROUP_CASE {
    const char* name;
    std::string text;
    int result;
    int length;
};

std::ostream& operator<<(std::ostream& out, const GROUP_CASE& c) {
    return out << c.name;
}

class FileGroupTest : public testing::TestWithParam<GROUP_CASE> {
  protected:
    ProfileScope profile_{4096};
};

TEST_P(FileGroupTest, FollowsTheGroupRules) {
    MSG_RECORD record;
    EXPECT_EQ(ReadFileGroup(GetParam().text, record), GetParam().result);
    // After an error the record's length is not part of what is promised here.
    if (GetParam().result == 0) {
        EXPECT_EQ(record.length, GetParam().length);
    }
}

// Bit 7 of the sequence turns off only the checksum test: 80 and 81 count as 0 and 1, and 81 on a
// first record is still wrong. An item that changes within a group is reported as a bad checksum.
// A text that ends after a record but before the NUL counts as cut off, while an empty text or a
// lone NUL is the plain end of the file. One stray NUL before a group is passed over.
INSTANTIATE_TEST_SUITE_P(
    Groups, FileGroupTest,
    testing::Values(
        GROUP_CASE{"Example", "f05000212AB3C\r\n" + NUL, 0, 2},
        GROUP_CASE{"Bit7AcceptsAnyChecksum", "f0580021234FF\r\nf0581015600\r\n" + NUL, 0, 3},
        GROUP_CASE{"Bit7KeepsTheSequenceTest", "f0581021234FF\r\n" + NUL, FRAME_WRONG_SEQUENCE, 0},
        GROUP_CASE{"SecondRecordNumberedZero",
                   Record("f", 5, 0, "12") + "\r\n" + Record("f", 5, 0, "34") + "\r\n" + NUL,
                   FRAME_WRONG_SEQUENCE, 0},
        GROUP_CASE{"FirstRecordNumberedOne", Record("f", 5, 1, "12") + "\r\n" + NUL,
                   FRAME_WRONG_SEQUENCE, 0},
        GROUP_CASE{"WrongLetter",
                   Record("f", 5, 0, "12") + "\r\n" + Record("g", 5, 1, "34") + "\r\n" + NUL,
                   FRAME_WRONG_LETTER, 0},
        GROUP_CASE{"ItemChanges",
                   Record("f", 5, 0, "12") + "\r\n" + Record("f", 6, 1, "34") + "\r\n" + NUL,
                   FRAME_BAD_CHECKSUM, 0},
        GROUP_CASE{"WrongChecksum", "f05000212AB3D\r\n" + NUL, FRAME_BAD_CHECKSUM, 0},
        GROUP_CASE{"Length33", "f050021" + Repeat("00", 33) + "00\r\n" + NUL, FRAME_TOO_LONG, 0},
        GROUP_CASE{"CutOffBeforeItsNul", "f05000212AB3C\r\n", FRAME_BAD_CHECKSUM, 0},
        GROUP_CASE{"CutOffInsideALine", "f05000212AB3C\r\nf0501", FRAME_BAD_CHECKSUM, 0},
        GROUP_CASE{"EndOfFile", "", -1, 0}, GROUP_CASE{"TrailingNul", NUL, -1, 0},
        GROUP_CASE{"StrayNulBefore", NUL + "f05000212AB3C\r\n" + NUL, 0, 2}),
    [](const testing::TestParamInfo<GROUP_CASE>& info) { return std::string(info.param.name); });

TEST_F(FrameTest, ReadsAnItemReplyOfTheLink) {
    MSG_RECORD record;
    const std::string text =
        Record("", 7, 0, Repeat("01", 32)) + "\r\n" + Record("", 7, 1, "0203") + "\r\n>";
    EXPECT_EQ(ReadReply(MSG_READ_ITEM, text, record), 0);
    EXPECT_EQ(record.item, 7);
    // 32 bytes from the first record and 2 from the second; index 33 is the last of them.
    EXPECT_EQ(record.length, 34);
    EXPECT_EQ(record.data[33], 0x03);
}

TEST_F(FrameTest, ReadsAListReplyWithoutItemBytes) {
    MSG_RECORD record;
    // Without an item, the checksum covers only sequence, length and data.
    const std::string text = Record("", -1, 0, "0102") + "\r\n" + Record("", -1, 1, "03") + "\r\n>";
    EXPECT_EQ(ReadReply(MSG_READ_LIST, text, record), 0);
    EXPECT_EQ(record.length, 3);
    EXPECT_EQ(HexText(record.data.data(), 3), "010203");
}

TEST_F(FrameTest, KindsAnsweredByThePromptAloneReadNothing) {
    // Their reply is the prompt (or an error token) that the link looks at itself.
    const std::int16_t kinds[] = {MSG_WAKE_CR,        MSG_WAKE_START,    MSG_WAKE_ACK,
                                  MSG_WRITE_ITEM,     MSG_ENTER_PROGRAM, MSG_EXIT_PROGRAM,
                                  MSG_SELECT_DATABASE};
    for (std::int16_t kind : kinds) {
        SCOPED_TRACE(kind);
        MSG_RECORD record;
        record.kind = kind;
        // A value other than 0, so that the reset to an empty record can be seen.
        record.length = 9;
        IO_FRAME frame('\r', '>');
        frame.SetCommand(record);
        FRAME_MEMORY_STREAM in("05000212AB3C{whatever>");
        EXPECT_EQ(ReadRecordGroup(frame, in, record), 0);
        EXPECT_EQ(record.length, 0);
        // The stream must be untouched, down to the characters that would make a valid record.
        EXPECT_EQ(in.Rest(), "05000212AB3C{whatever>");
    }
}

// Four records: radio type, software version, database version, dynamic partition.
std::string ConfigReply(int records) {
    // Has a fifth entry for the test of one record too many, so records may be at most 5.
    const char* data[] = {"12AB", "0104", "00", "FFEE01", "99"};
    std::string text;
    for (int i = 0; i < records; ++i) text += Record("", 0, i, data[i]) + "\r\n";
    return text + ">";
}

TEST_F(FrameTest, ReadsAConfigReplyAsFourHexTexts) {
    MSG_RECORD record;
    std::string text = ConfigReply(4);
    for (char& ch : text) ch = static_cast<char>(std::tolower(ch));  // lower case is read
    EXPECT_EQ(ReadReply(MSG_READ_CONFIG, text, record), 0);
    EXPECT_EQ(record.item, 0);
    // The length counts the 16 characters only, although 20 bytes are stored with the four NULs.
    EXPECT_EQ(record.length, 4 + 4 + 2 + 6);
    // The length of 20 keeps the embedded NULs. The literal is split after each one because "\0"
    // followed directly by the digits 01 would be read as one octal escape.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data.data()), 20),
              std::string("12AB\0"
                          "0104\0"
                          "00\0"
                          "FFEE01\0",
                          20));
}

TEST_F(FrameTest, ConfigReplyNeedsExactlyFourRecords) {
    // None at all is wrong too: a prompt alone is a complete reply for some other kinds, but not
    // for this one.
    for (int records : {0, 1, 3}) {
        SCOPED_TRACE(records);
        MSG_RECORD record;
        EXPECT_EQ(ReadReply(MSG_READ_CONFIG, ConfigReply(records), record), FRAME_WRONG_COUNT);
    }
    EXPECT_STREQ(LinkErrorText(FRAME_WRONG_COUNT),
                 "ERROR! The wrong number of Radio Configuration records was received");
}

TEST_F(FrameTest, ConfigReplyStopsAtAFifthRecordBeforeStoringIt) {
    MSG_RECORD record;
    std::fill(record.data.begin(), record.data.end(), SENTINEL);
    EXPECT_EQ(ReadReply(MSG_READ_CONFIG, ConfigReply(5), record), FRAME_WRONG_COUNT);
    // The four texts and their NULs fill bytes 0 to 19, so byte 20 is where a fifth text would
    // begin.
    EXPECT_EQ(record.data[20], SENTINEL);
}

TEST(ConfigReply, IsBoundedByTheBytesStoredNotByTheLengths) {
    // 2 x 32 characters and a NUL per record: the second record no longer fits in 100 bytes,
    // though 64 + 64 characters of length would pass a byte count.
    ProfileScope tiny(100);
    MSG_RECORD record;
    std::fill(record.data.begin(), record.data.end(), SENTINEL);
    std::string text;
    for (int i = 0; i < 4; ++i) text += Record("", 0, i, Repeat("AB", 32)) + "\r\n";
    EXPECT_EQ(ReadReply(MSG_READ_CONFIG, text + ">", record), FRAME_TOO_LONG);
    // The first record takes 64 characters and a NUL, bytes 0 to 64. The second needs 65 more
    // where 35 are left, so nothing of it may be stored.
    EXPECT_EQ(record.data[64], 0);
    for (int i = 65; i < 100; ++i) ASSERT_EQ(record.data[i], SENTINEL) << i;
}

TEST_F(FrameTest, ItemReplyWithAnErrorTokenIsNotARecord) {
    MSG_RECORD record;
    // The brace is no hex digit, so the reader can only report a damaged record. Which error the
    // radio meant has to be found with FindReplyError on the text of the reply.
    EXPECT_EQ(ReadReply(MSG_READ_ITEM, "{C02}>", record), FRAME_BAD_CHECKSUM);
}

// ---- limits of both tools -----------------------------------------------------------------

class LimitTest : public testing::TestWithParam<int> {
  protected:
    int MaxItemSize() const { return GetParam(); }
    // A group must stay 3 bytes below the item size: 4093 for 4096 and 2997 for 3000.
    int GroupLimit() const { return GetParam() - 3; }

    // The parameter is already set when the fixture is built, so the profile can take its size
    // from it.
    ProfileScope profile_{GetParam()};
};

// A group of item 1 holding size times the byte.
std::string FileGroupOf(int size, std::uint8_t byte) {
    const std::vector<std::uint8_t> data(static_cast<std::size_t>(size), byte);
    return FileGroupText(1, data.data(), size, "\r\n");
}

TEST_P(LimitTest, RecordDataHoldMaxItemSizeBytes) {
    MSG_RECORD record;
    EXPECT_EQ(static_cast<int>(record.data.size()), MaxItemSize());
    EXPECT_EQ(record.MaxGroupLength(), GroupLimit());
}

TEST_P(LimitTest, GroupTakesUpToThreeBytesBelowMaxItemSize) {
    MSG_RECORD record;
    EXPECT_EQ(ReadFileGroup(FileGroupOf(GroupLimit(), 0xA5), record), 0);
    EXPECT_EQ(record.length, GroupLimit());
    // One byte more in the last record is enough to have the whole group refused.
    EXPECT_EQ(ReadFileGroup(FileGroupOf(GroupLimit() + 1, 0xA5), record), FRAME_TOO_LONG);
}

TEST_P(LimitTest, FrameBeyondTheGroupLimitIsNeverStored) {
    // 13 bytes of room left, then a frame of 32: stored, it would run past the buffer's end.
    const int before = GroupLimit() - 13;
    std::string text = FileGroupOf(before, 0x11);
    // Takes off the closing NUL, so that the group goes on with one more record.
    text.pop_back();
    // Dividing with 31 added rounds up to the number of records already written, which is the
    // index of the next one. For 4096 that is 4080 bytes, 128 records and sequence 1.
    text += Record("f", 1, SequenceOf((before + 31) / 32), Repeat("22", 32)) + "\r\n" + NUL;
    MSG_RECORD record;
    std::fill(record.data.begin(), record.data.end(), SENTINEL);
    EXPECT_EQ(ReadFileGroup(text, record), FRAME_TOO_LONG);
    // What came before the refused record has been stored, and everything from there to the end of
    // the data is untouched.
    EXPECT_EQ(record.data[before - 1], 0x11);
    for (int i = before; i < MaxItemSize(); ++i) ASSERT_EQ(record.data[i], SENTINEL) << i;
}

TEST_P(LimitTest, TextHoldsOneByteLessThanMaxItemSize) {
    // The text form keeps one byte for its closing NUL, so it holds more than a record group,
    // whose limit is 3 lower.
    const std::string bytes = Repeat("4B", MaxItemSize() - 1);
    MSG_RECORD record;
    EXPECT_EQ(ReadReply(MSG_READ_SIZE, bytes + "\r>", record), 0);
    EXPECT_EQ(record.length, MaxItemSize() - 1);
    EXPECT_EQ(record.data[MaxItemSize() - 2], 0x4B);
    // The NUL sits in the very last byte of the data and is not counted in the length.
    EXPECT_EQ(record.data[MaxItemSize() - 1], 0);
    EXPECT_EQ(ReadReply(MSG_READ_SIZE, bytes + "4B\r>", record), FRAME_TOO_LONG);
}

TEST_P(LimitTest, WriterRefusesWhatTheReaderWouldRefuse) {
    MSG_RECORD record;
    record.kind = MSG_FILE_RECORD;
    record.item = 1;
    record.length = static_cast<std::int16_t>(GroupLimit() + 1);
    IO_FRAME frame('\n', 0);
    frame.SetCommand(record);
    FRAME_MEMORY_STREAM out;
    EXPECT_EQ(WriteRecordGroup(frame, out, record), -1);
    // The length is checked before the first line goes out, so a refused group leaves no
    // half-written text behind.
    EXPECT_EQ(out.Written(), "");
}

TEST_P(LimitTest, GroupsOfEverySizeReadBackAsWritten) {
    // The sizes lie on both sides of one and two full records, with the largest allowed group at
    // the end.
    for (int size : {1, 31, 32, 33, 64, 65, GroupLimit()}) {
        SCOPED_TRACE(size);
        MSG_RECORD record;
        record.kind = MSG_FILE_RECORD;
        record.item = 0xC4;
        record.length = static_cast<std::int16_t>(size);
        // The pattern repeats only after 256 bytes, so records of 32 bytes that changed places
        // would not compare equal.
        for (int i = 0; i < size; ++i) record.data[i] = static_cast<std::uint8_t>(i * 7 + 3);
        IO_FRAME writer('\n', 0);
        writer.SetCommand(record);
        FRAME_MEMORY_STREAM out;
        ASSERT_EQ(WriteRecordGroup(writer, out, record), 0);
        // Compared with the test's own encoder first; a round trip alone would pass if writer and
        // reader shared the same mistake.
        EXPECT_EQ(out.Written(), FileGroupText(0xC4, record.data.data(), size));
        MSG_RECORD back;
        ASSERT_EQ(ReadFileGroup(out.Written(), back), 0);
        EXPECT_EQ(back.item, 0xC4);
        ASSERT_EQ(back.length, size);
        EXPECT_EQ(std::memcmp(back.data.data(), record.data.data(), size), 0);
    }
}

// Test names may hold only letters, digits and underscores, so each size is given a name of that
// form.
INSTANTIATE_TEST_SUITE_P(Tools, LimitTest, testing::Values(4096, 3000),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 4096 ? std::string("Kprog80")
                                                       : std::string("Kprog60tAndKprog70");
                         });

// ---- writing groups -----------------------------------------------------------------------

TEST_F(FrameTest, WritesAGroupOf33BytesAsTwoLinesAndANul) {
    MSG_RECORD record;
    record.kind = MSG_FILE_RECORD;
    record.item = 0x0A;
    record.length = 33;
    for (int i = 0; i < 33; ++i) record.data[i] = static_cast<std::uint8_t>(i);
    IO_FRAME frame('\n', 0);
    frame.SetCommand(record);
    FRAME_MEMORY_STREAM out;
    EXPECT_EQ(WriteRecordGroup(frame, out, record), 0);
    std::string first;
    for (int i = 0; i < 32; ++i) first += Hex(i);
    // Bytes 0 to 31 fill the first line, and the 33rd byte, 32 or 20 in hex, makes the second line
    // with sequence 1.
    EXPECT_EQ(out.Written(),
              Record("f", 0x0A, 0, first) + "\n" + Record("f", 0x0A, 1, "20") + "\n" + NUL);
}

TEST_F(FrameTest, WritesNothingForAnEmptyRecord) {
    MSG_RECORD record;
    record.kind = MSG_FILE_RECORD;
    record.item = 3;
    IO_FRAME frame('\n', 0);
    frame.SetCommand(record);
    FRAME_MEMORY_STREAM out;
    EXPECT_EQ(WriteRecordGroup(frame, out, record), 0);
    // Not even the closing NUL is written, so an empty record leaves no trace in a file.
    EXPECT_EQ(out.Written(), "");
}

TEST_F(FrameTest, WritesTheVersionGroupToAFileInDosForm) {
    MSG_RECORD record;
    record.kind = MSG_FILE_RECORD;
    record.item = 0;
    record.length = 4;
    // The four characters are copied without the literal's NUL, and the length of 4 agrees.
    std::memcpy(record.data.data(), "0104", 4);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    FRAME_FILE_STREAM stream(file, true);
    IO_FRAME frame('\n', 0);
    frame.SetCommand(record);
    EXPECT_EQ(WriteRecordGroup(frame, stream, record), 0);
    // The position goes back to the start, and what was written is flushed before the same file is
    // read.
    std::rewind(file);
    char bytes[32] = {};
    const std::size_t count = std::fread(bytes, 1, sizeof bytes, file);
    // The data is the hex of the characters 0104. Length and data add up to 4 + 48 + 49 + 48 + 52
    // = 201, or C9, so the checksum is 37. The CR comes from the stream; the frame itself only
    // writes LF.
    EXPECT_EQ(std::string(bytes, count), "f0000043031303437\r\n" + NUL);
    std::rewind(file);
    // Opened without DOS form: reading does not translate, and the group reader skips the CR as
    // part of the line end.
    FRAME_FILE_STREAM again(file);
    MSG_RECORD back;
    back.kind = MSG_FILE_RECORD;
    IO_FRAME reader('\n', 0);
    reader.SetCommand(back);
    EXPECT_EQ(ReadRecordGroup(reader, again, back), 0);
    EXPECT_EQ(back.length, 4);
    EXPECT_EQ(std::memcmp(back.data.data(), "0104", 4), 0);
    std::fclose(file);
}

}  // namespace
