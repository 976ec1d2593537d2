// Record groups of the data file and replies of the radio link, read from any input. A reader
// must end with one of its own codes and never store past a record's data (they hold exactly
// MAX_ITEM_SIZE bytes, so AddressSanitizer sees the end); every group read must write and read
// back to the same record, and writing that again must give the same text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/frame/io_frame.h"
#include "framework/tool_profile.h"

namespace {

// Both sizes of the tools, and one small enough that short inputs reach every limit.
const TOOL_PROFILE PROFILES[] = {{4096}, {3000}, {100}};

// Ends the process with abort rather than an assert, so the checks also hold in a build with
// NDEBUG, and libFuzzer reports the input that was running.
void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "frame_fuzz: %s\n", what);
        std::abort();
    }
}

// Leaves out -1 and FRAME_WRONG_COUNT on purpose: FuzzDataFile takes -1 as the end of its loop,
// and FuzzReply admits both codes under its own conditions.
bool IsGroupFault(int result) {
    return result == FRAME_WRONG_LETTER || result == FRAME_BAD_CHECKSUM ||
           result == FRAME_WRONG_SEQUENCE || result == FRAME_TOO_LONG;
}

// Compares only the first length bytes, since what lies behind them need not match; kind is not
// compared. Equal lengths are established before memcmp runs, and length must not be negative, as
// the cast would make it huge.
bool SameRecord(const MSG_RECORD& a, const MSG_RECORD& b) {
    return a.item == b.item && a.length == b.length &&
           std::memcmp(a.data.data(), b.data.data(), static_cast<std::size_t>(a.length)) == 0;
}

std::string WriteGroup(const MSG_RECORD& record, std::uint8_t outTerminator, int inTerminator) {
    IO_FRAME frame(outTerminator, inTerminator);
    frame.SetCommand(record);
    FRAME_MEMORY_STREAM out;
    Require(WriteRecordGroup(frame, out, record) == 0, "a group read cannot be written");
    return out.Written();
}

int ReadGroup(std::string_view text, MSG_RECORD& record, std::uint8_t outTerminator,
              int inTerminator, std::string_view* rest = nullptr) {
    IO_FRAME frame(outTerminator, inTerminator);
    frame.SetCommand(record);
    FRAME_MEMORY_STREAM in(text);
    const int result = ReadRecordGroup(frame, in, record);
    // The rest is cut from text by its size, so it points into the caller's buffer and outlives
    // the stream: of 10 characters with 1 unread, it starts at index 9. text is a copy of the
    // view, so a caller may pass the same variable as text and rest.
    if (rest != nullptr) *rest = text.substr(text.size() - in.Rest().size());
    return result;
}

std::string WithCrLf(const std::string& text) {
    std::string dos;
    for (char ch : text) {
        if (ch == '\n') dos += '\r';
        dos += ch;
    }
    return dos;
}

// The record as a group of one medium, read back: same record, same text written again.
void CheckRoundTrip(const MSG_RECORD& read, std::uint8_t outTerminator, int inTerminator) {
    // A fresh record of the file kind takes only item, length and the used data, so replies of
    // other kinds pass through the same check.
    MSG_RECORD record;
    record.kind = MSG_FILE_RECORD;
    record.item = read.item;
    record.length = read.length;
    std::memcpy(record.data.data(), read.data.data(), static_cast<std::size_t>(read.length));
    const std::string text = WriteGroup(record, outTerminator, inTerminator);
    if (record.length == 0) {
        Require(text.empty(), "an empty record wrote a group");
        return;
    }
    // Both line-end forms must read back to the same record; a text without line feeds is simply
    // read twice.
    const std::string forms[] = {text, WithCrLf(text)};
    for (const std::string& form : forms) {
        MSG_RECORD back;
        back.kind = MSG_FILE_RECORD;
        std::string_view rest;
        Require(ReadGroup(form, back, outTerminator, inTerminator, &rest) == 0,
                "a written group does not read back");
        Require(SameRecord(back, record), "a group reads back different");
        // Reading too far and stopping short both fail here: with terminator 0 nothing may remain,
        // with '>' exactly one character.
        Require(rest.size() == (inTerminator == 0 ? 0u : 1u), "a group reads past its end");
        // Compared with text, not form, so the CR LF form must also write back with plain line
        // ends.
        Require(WriteGroup(back, outTerminator, inTerminator) == text, "a group writes different");
    }
}

void FuzzDataFile(std::string_view text) {
    std::string_view rest = text;
    for (;;) {
        MSG_RECORD record;
        record.kind = MSG_FILE_RECORD;
        // Taken before the call because ReadGroup overwrites rest; the check at the loop's end
        // needs the old size.
        const std::size_t before = rest.size();
        const int result = ReadGroup(rest, record, '\n', 0, &rest);
        if (result == -1) return;
        if (result != 0) {
            Require(IsGroupFault(result), "a file group failed with a foreign code");
            return;
        }
        // Must come before the round trips, which cast length to an unsigned size for memcpy.
        Require(record.length >= 0 && record.length <= record.MaxGroupLength(),
                "a file group is longer than the limit");
        CheckRoundTrip(record, '\n', 0);
        CheckRoundTrip(record, '\r', '>');
        // The loop has no other bound: a group read without consuming anything would repeat
        // forever.
        Require(rest.size() < before, "a file group read nothing");
    }
}

// Four NUL-ended texts of upper-case hex pairs whose characters add up to length.
void CheckConfigText(const MSG_RECORD& record) {
    // offset counts the NULs, characters does not. The texts "A1B2", "", "FF" and "" start at
    // offsets 0, 5, 6 and 9, and length must be 6.
    int offset = 0;
    int characters = 0;
    for (int i = 0; i < CONFIG_RECORD_COUNT; ++i) {
        const auto* text = reinterpret_cast<const char*>(record.data.data()) + offset;
        const auto* end = reinterpret_cast<const char*>(record.data.data() + record.data.size());
        // The search is bounded by the array, so strspn below is sure to meet a NUL. If an earlier
        // text used the last byte, the search starts at end and the check fails.
        const auto* nul = std::find(text, end, '\0');
        Require(nul != end, "a configuration text has no NUL");
        const auto size = static_cast<std::size_t>(nul - text);
        Require(size % 2 == 0 && size <= 2 * FRAME_MAX_LENGTH, "a configuration text is odd");
        Require(std::strspn(text, "0123456789ABCDEF") == size, "a configuration text is not hex");
        characters += static_cast<int>(size);
        offset += static_cast<int>(size) + 1;
    }
    Require(characters == record.length, "a configuration length is not its characters");
}

// The text of a REPLY_TYPE_TEXT reply again as the radio sends it.
void CheckTextRoundTrip(const MSG_RECORD& record) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < record.length; ++i) {
        // High digit first: byte 0x4F becomes "4F".
        text += digits[record.data[i] >> 4];
        text += digits[record.data[i] & 0x0F];
    }
    text += '>';
    MSG_RECORD back;
    back.kind = MSG_READ_SIZE;
    Require(ReadGroup(text, back, '\r', '>') == 0, "a text does not read back");
    // One byte more than length is compared, so the closing NUL must come back too; FuzzReply has
    // already checked that it lies inside the data.
    Require(back.length == record.length &&
                std::memcmp(back.data.data(), record.data.data(), record.length + 1u) == 0,
            "a text reads back different");
}

void FuzzReply(std::int16_t kind, std::string_view text) {
    MSG_RECORD record;
    record.kind = kind;
    const int result = ReadGroup(text, record, '\r', '>');
    if (result != 0) {
        Require(result == -1 || IsGroupFault(result) || result == FRAME_WRONG_COUNT,
                "a reply failed with a foreign code");
        // A wrong count is a valid answer only for MSG_READ_CONFIG, the kind whose record holds
        // several texts.
        Require(result != FRAME_WRONG_COUNT || kind == MSG_READ_CONFIG, "114 outside a config");
        return;
    }
    if (kind == MSG_READ_SIZE) {
        // The length test comes first so that the NUL is not looked up outside the array.
        Require(
            record.length < static_cast<int>(record.data.size()) && record.data[record.length] == 0,
            "a text is not ended by its NUL");
        CheckTextRoundTrip(record);
    } else if (kind == MSG_READ_CONFIG) {
        CheckConfigText(record);
    } else {
        Require(record.length <= record.MaxGroupLength(), "a reply is longer than the limit");
        CheckRoundTrip(record, '\r', '>');
        CheckRoundTrip(record, '\n', 0);
    }
}

void FuzzReplyError(std::string_view text) {
    const int code = FindReplyError(text);
    Require(code == REPLY_OK || code == REPLY_UNKNOWN_ERROR || (code >= 103 && code <= 113),
            "a reply error outside the token rows");
    // The text for 0 serves as the yardstick: every code but REPLY_OK, REPLY_UNKNOWN_ERROR
    // included, must give a different one.
    Require(code == REPLY_OK || std::strcmp(LinkErrorText(code), LinkErrorText(0)) != 0,
            "a reply error without its own message");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input's size picks the profile, so a run is repeatable: 7 bytes give 7 % 3 = 1, the 3000
    // entry. It stays set for all readers below and is put back at the end.
    const TOOL_PROFILE* previous = SetToolProfile(&PROFILES[size % std::size(PROFILES)]);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzDataFile(text);
    for (std::int16_t kind :
         {MSG_READ_SIZE, MSG_READ_LIST, MSG_READ_CONFIG, MSG_READ_ITEM, MSG_ENTER_PROGRAM}) {
        FuzzReply(kind, text);
    }
    FuzzReplyError(text);
    SetToolProfile(previous);
    return 0;
}
