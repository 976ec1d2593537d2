// The frame codec: one message of the radio link or one record of the data file as text and
// back, the record groups made of such frames, and the link's error codes with their texts.
// It works on FRAME_STREAMs only. Frames live on their user's stack; a MSG_RECORD belongs to the
// radio link or to the data file code that made it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/frame/frame_stream.h"

// Message kinds.
constexpr std::int16_t MSG_WAKE_CR = 1;
constexpr std::int16_t MSG_WAKE_START = 2;
constexpr std::int16_t MSG_WAKE_ACK = 3;
constexpr std::int16_t MSG_READ_CONFIG = 4;
constexpr std::int16_t MSG_READ_ITEM = 5;
constexpr std::int16_t MSG_WRITE_ITEM = 6;
constexpr std::int16_t MSG_READ_LIST = 7;
constexpr std::int16_t MSG_READ_SIZE = 8;
constexpr std::int16_t MSG_ENTER_PROGRAM = 9;
constexpr std::int16_t MSG_FILE_RECORD = 10;
constexpr std::int16_t MSG_SELECT_DATABASE = 11;
constexpr std::int16_t MSG_EXIT_PROGRAM = 12;

// Result codes; LINK_ERROR_TABLE holds the texts of all but REPLY_OK and FRAME_END.
constexpr int REPLY_OK = 100;
constexpr int REPLY_UNKNOWN_ERROR = 101;
constexpr int FRAME_WRONG_LETTER = 105;
// Also an item that differs within a group, a character that is no hex digit inside a record,
// and a record or group cut off by the end of the stream.
constexpr int FRAME_BAD_CHECKSUM = 106;
constexpr int FRAME_WRONG_SEQUENCE = 107;
constexpr int FRAME_TOO_LONG = 112;
constexpr int FRAME_WRONG_COUNT = 114;
// The in terminator was reached; internal to the readers, no message.
constexpr int FRAME_END = 116;

// Data bytes one frame carries at most.
constexpr int FRAME_MAX_LENGTH = 32;
// Records of a configuration reply (REPLY_TYPE_CONFIG).
constexpr int CONFIG_RECORD_COUNT = 4;

// One message of the link or one item of the data file, as a group of frames brings it.
struct MSG_RECORD {
    // data gets MAX_ITEM_SIZE bytes of the registered tool profile.
    MSG_RECORD();

    // The most data bytes a record group may bring: MAX_ITEM_SIZE - 3 (4093 or 2997).
    int MaxGroupLength() const { return static_cast<int>(data.size()) - 3; }

    std::int16_t kind = 0;
    std::int16_t item = 0;
    std::int16_t length = 0;
    std::vector<std::uint8_t> data;
};

struct COMMAND_ENTRY {
    std::int16_t kind;
    std::uint8_t letter;
    std::int16_t sendType;
    std::int16_t replyType;
};

// Send types: what WriteFrame writes of a frame.
inline constexpr std::int16_t SEND_TYPE_LETTER = 0;       // the letter alone
inline constexpr std::int16_t SEND_TYPE_LETTER_END = 1;   // the letter and the out terminator
inline constexpr std::int16_t SEND_TYPE_LETTER_ITEM = 2;  // the letter, the item in hex, the end
inline constexpr std::int16_t SEND_TYPE_NOTHING = 3;
inline constexpr std::int16_t SEND_TYPE_RECORD = 4;  // a record and the out terminator

// Reply types: what ReadFrame and ReadRecordGroup read for a frame.
inline constexpr std::int16_t REPLY_TYPE_NOTHING = 0;
inline constexpr std::int16_t REPLY_TYPE_TEXT = 1;     // hex bytes up to the in terminator
inline constexpr std::int16_t REPLY_TYPE_RECORDS = 2;  // records without item byte
inline constexpr std::int16_t REPLY_TYPE_CONFIG = 3;   // records whose data are kept as hex text
inline constexpr std::int16_t REPLY_TYPE_ITEM = 4;     // records with item byte
inline constexpr std::int16_t REPLY_TYPE_LETTER_ITEM = 5;  // records with letter and item byte

inline constexpr COMMAND_ENTRY COMMAND_TABLE[] = {
    {MSG_WAKE_CR, '\r', SEND_TYPE_LETTER, REPLY_TYPE_NOTHING},
    {MSG_WAKE_START, '^', SEND_TYPE_LETTER, REPLY_TYPE_NOTHING},
    {MSG_WAKE_ACK, '#', SEND_TYPE_LETTER, REPLY_TYPE_NOTHING},
    {MSG_READ_CONFIG, 'r', SEND_TYPE_LETTER_ITEM, REPLY_TYPE_CONFIG},
    {MSG_READ_ITEM, 'r', SEND_TYPE_LETTER_ITEM, REPLY_TYPE_ITEM},
    {MSG_WRITE_ITEM, 'w', SEND_TYPE_RECORD, REPLY_TYPE_NOTHING},
    {MSG_READ_LIST, 'l', SEND_TYPE_LETTER_END, REPLY_TYPE_RECORDS},
    {MSG_READ_SIZE, 's', SEND_TYPE_LETTER_END, REPLY_TYPE_TEXT},
    {MSG_ENTER_PROGRAM, 'b', SEND_TYPE_LETTER_END, REPLY_TYPE_NOTHING},
    {MSG_EXIT_PROGRAM, 'e', SEND_TYPE_LETTER_END, REPLY_TYPE_NOTHING},
    {MSG_FILE_RECORD, 'f', SEND_TYPE_RECORD, REPLY_TYPE_LETTER_ITEM},
    {MSG_SELECT_DATABASE, 'd', SEND_TYPE_LETTER_ITEM, REPLY_TYPE_NOTHING},
    {0, 0, 0, 0},
};

struct LINK_ERROR_ENTRY {
    std::int16_t code;
    const char* token;  // how the radio reports the error in a reply; empty for the others
    const char* message;
};

// Codes 2 to 18 and 255 are statuses of the serial port, 102 a line error. Searched in this
// order, so the order decides which code a reply with several tokens gets. The code-0 row ends
// the table and gives the message of every code not in it.
inline constexpr LINK_ERROR_ENTRY LINK_ERROR_TABLE[] = {
    {2, "", "ERROR! ASYNCH. Invalid Port."},
    {3, "", "ERROR! ASYNCH. Port not open."},
    {4, "", "ERROR! ASYNCH. Invalid L0 param."},
    {6, "", "ERROR! ASYNCH. Port not found."},
    {7, "", "ERROR! ASYNCH. Output Queue full."},
    {9, "", "ERROR! ASYNCH. Port already opened."},
    {10, "", "ERROR! ASYNCH. Input Queue empty."},
    {12, "", "ERROR! ASYNCH. Timeout, check connections."},
    {13, "", "ERROR! ASYNCH. Event cancelled by user."},
    {14, "", "ERROR! ASYNCH. No default port address."},
    {15, "", "ERROR! ASYNCH. No default IRQ line."},
    {16, "", "ERROR! ASYNCH. Bad buffer."},
    {17, "", "ERROR! ASYNCH. Unknown Baud Rate."},
    {18, "", "ERROR! ASYNCH. Invalid options parameter."},
    {255, "", "ERROR!  ASYNCH. Internal error."},
    {102, "", "ERROR! ASYNCH. Framing or parity error"},
    {101, "", "ERROR! An Unknown LINK ERROR occurred."},
    {103, "{X31}", "ERROR! X31. The ESN for this Radio is corrupted."},
    {104, "{X32}", "ERROR! X32. The Database for this Radio is corrupted."},
    {105, "{C01}", "ERROR! C01. Unrecognised Command Letter."},
    {106, "{C02}", "ERROR! C02. Checksum error."},
    {107, "{C03}", "ERROR! C03. Record not accepted."},
    {108, "{C04}", "ERROR! C04. Item Number not recognized."},
    {109, "{C05}", "ERROR! C05. Record size error."},
    {110, "{C06}", "ERROR! C06. Item size overflow."},
    {111, "{C07}", "ERROR! C07. Item is Read-only"},
    {112, "{C08}", "ERROR! C08. Record too long for the destination buffer."},
    {113, "{C11}", "ERROR! C11. Invalid Database Number sent to Radio."},
    {114, "", "ERROR! The wrong number of Radio Configuration records was received"},
    {115, "", "ERROR! Radio response Parsing Error, max retries was exceeded."},
    {0, "", "ERROR! An ASYNCH MANAGER ERROR or unknown LINK ERROR occurred"},
};

// One frame of one medium: the link (carriage return out, ">" in) or the data file (line feed
// out, NUL in).
struct IO_FRAME {
    IO_FRAME(std::uint8_t outTerminator, int inTerminator)
        : outTerminator(outTerminator), inTerminator(static_cast<std::int16_t>(inTerminator)) {}

    // Takes letter, send type and reply type of the record's kind from COMMAND_TABLE; a kind not
    // in the table leaves the frame as it is.
    void SetCommand(const MSG_RECORD& record);

    std::uint8_t letter = 0;  // on reading REPLY_TYPE_LETTER_ITEM, the letter read
    std::uint8_t item = 0;
    std::uint8_t sequence = 0;  // bit 7 set on a record read: its checksum is not tested
    std::uint8_t length = 0;
    std::uint8_t* data = nullptr;  // the bytes to write, or where the bytes read go
    std::uint8_t checksum = 0;
    std::uint8_t outTerminator;
    std::int16_t inTerminator;
    std::int16_t sendType = SEND_TYPE_NOTHING;
    std::int16_t replyType = REPLY_TYPE_NOTHING;
    // Bytes ReadFrame may store at data; nothing beyond is ever written.
    int capacity = 0;
    // Bytes the last ReadFrame stored at data, the NUL of a text included.
    int stored = 0;
};

// Writes the frame by its send type, then flushes. A record's checksum is stored in the frame.
// 0, or -1 when the stream lost the text.
int WriteFrame(IO_FRAME& frame, FRAME_STREAM& stream);

// Reads one reply part by the frame's reply type. 0 a record was read and another follows;
// FRAME_END the in terminator was reached, after a record or without one (item, sequence and
// length then 0); -1 the stream ended before a record; 106 checksum, a character that is no hex
// digit, or the stream ended inside the record or after it without the terminator; 112 a length
// above 32, or more bytes than capacity (refused before any data byte is read).
int ReadFrame(IO_FRAME& frame, FRAME_STREAM& stream);

// Two hex digits, upper or lower case, as one byte: 0, or 106 (the offending character stays
// unread). ReadByte first skips blanks.
int ReadHexByte(FRAME_STREAM& stream, std::uint8_t& value);
int ReadByte(FRAME_STREAM& stream, std::uint8_t& value);

// Skips blanks and control characters. FRAME_END when the in terminator is met (consumed when it
// is a control character like NUL, left in the stream otherwise, like ">"); 0 when another
// character follows; -1 at the end of the stream.
int SkipToTerminator(FRAME_STREAM& stream, int inTerminator);

// The sequence number after this one in a group: 0, 1, ..., 127, then 1 again (never 0).
std::uint8_t NextSequence(std::uint8_t sequence);

// Writes the record as one group: frames of 32 bytes (the last one shorter) numbered by
// NextSequence from 0, each by WriteFrame, then the in terminator. A record of length 0 writes
// nothing. The frame comes set for a record kind (SetCommand); it is left at the last frame.
// 0, or -1 when the stream lost the text or the record is longer than ReadRecordGroup accepts
// (then nothing is written).
int WriteRecordGroup(IO_FRAME& frame, FRAME_STREAM& stream, const MSG_RECORD& record);

// Reads one record group (one reply of the link, one item of the data file) into the record by
// the frame's reply type; the frame comes set by SetCommand, its letter is the one expected. The
// record's length, and for records its item, are set; its kind is left. A group brings at most
// MaxGroupLength() bytes; a text (REPLY_TYPE_TEXT) at most MAX_ITEM_SIZE - 1 bytes and a NUL; a
// configuration reply (REPLY_TYPE_CONFIG) exactly four records, each as its hex text and a NUL,
// length counting the characters without the NULs.
// 0 the group is complete; -1 the stream ended before the group; or the first fault: 105 wrong
// letter, 106 checksum, item mismatch or damaged (ReadFrame), 107 sequence, 112 too long,
// 114 not four configuration records.
int ReadRecordGroup(IO_FRAME& frame, FRAME_STREAM& stream, MSG_RECORD& record);

// The error a completed reply text reports: REPLY_OK without "{", else the code of the first
// LINK_ERROR_TABLE row whose token occurs from the first "{" on, else REPLY_UNKNOWN_ERROR.
int FindReplyError(std::string_view reply);

// The message of a code; the fallback message of the code-0 row for a code not in the table.
const char* LinkErrorText(int code);
