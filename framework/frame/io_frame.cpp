/*
 * Turns frames into hex text and back, and splits longer items into numbered groups of frames.
 * WriteRecordGroup cuts a MSG_RECORD into chunks and passes each to WriteFrame. ReadRecordGroup
 * points one IO_FRAME at the free room in the record, calls ReadFrame, checks what came and books
 * it in a GROUP_STATE until the in terminator ends the group. Send and reply types must be set
 * first, usually by SetCommand, because both directions branch on them. FRAME_END is no fault: it
 * travels up from the readers and becomes 0 at group level.
 */
#include "framework/frame/io_frame.h"

#include <algorithm>
#include <cstring>

#include "framework/tool_profile.h"

namespace {

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
// ReadBody ignores the sum when this bit is set, and CheckGroupRecord masks it out, so 0x83 still
// counts as sequence 3.
constexpr std::uint8_t SEQUENCE_NO_CHECKSUM = 0x80;

bool IsControl(int ch) {
    return (ch >= 0 && ch < 0x20) || ch == 0x7F;
}
bool IsBlank(int ch) {
    return ch == ' ';
}
// Relies on the record reply types being numbered without a gap, 2 to 5; a type outside that range
// would be treated as having nothing to read.
bool IsRecordType(int replyType) {
    return replyType >= REPLY_TYPE_RECORDS && replyType <= REPLY_TYPE_LETTER_ITEM;
}

int HexValue(int ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

void PutHexByte(FRAME_STREAM& stream, std::uint8_t value) {
    stream.Put(static_cast<std::uint8_t>(HEX_DIGITS[value >> 4]));
    stream.Put(static_cast<std::uint8_t>(HEX_DIGITS[value & 0x0F]));
}

// (0 - sum) modulo 256, so that the header, the data and the checksum add up to 0.
std::uint8_t RecordChecksum(const IO_FRAME& frame) {
    // The letter is not part of the sum. Item 1, sequence 0, length 2 and data 0x10 0x20 add up to
    // 0x33, so the checksum is 0xCD.
    std::uint8_t sum = static_cast<std::uint8_t>(frame.item + frame.sequence + frame.length);
    for (int i = 0; i < frame.length; ++i) sum = static_cast<std::uint8_t>(sum + frame.data[i]);
    return static_cast<std::uint8_t>(0 - sum);
}

void WriteRecord(IO_FRAME& frame, FRAME_STREAM& stream) {
    frame.checksum = RecordChecksum(frame);
    stream.Put(frame.letter);
    PutHexByte(stream, frame.item);
    PutHexByte(stream, frame.sequence);
    PutHexByte(stream, frame.length);
    for (int i = 0; i < frame.length; ++i) PutHexByte(stream, frame.data[i]);
    PutHexByte(stream, frame.checksum);
    stream.Put(frame.outTerminator);
}

// REPLY_TYPE_TEXT: hex bytes up to the in terminator, which stays unread. One place is kept for the
// NUL, so the text holds at most capacity - 1 bytes.
int ReadText(IO_FRAME& frame, FRAME_STREAM& stream) {
    if (frame.capacity < 1) return FRAME_TOO_LONG;
    int count = 0;
    for (;;) {
        const int ch = stream.Peek();
        // Tested before the skip below, because the terminator may itself be a control character
        // such as NUL.
        if (ch == frame.inTerminator) break;
        if (ch < 0) return FRAME_BAD_CHECKSUM;
        if (IsControl(ch) || IsBlank(ch)) {
            stream.Get();
            continue;
        }
        if (count >= frame.capacity - 1) return FRAME_TOO_LONG;
        // Blanks may stand between bytes but not between the two digits of one: "1 2" fails here.
        if (ReadHexByte(stream, frame.data[count]) != 0) return FRAME_BAD_CHECKSUM;
        ++count;
    }
    frame.data[count] = 0;
    frame.stored = count + 1;
    return FRAME_END;
}

void ClearHeader(IO_FRAME& frame) {
    frame.item = 0;
    frame.sequence = 0;
    frame.length = 0;
}

int ReadLetter(IO_FRAME& frame, FRAME_STREAM& stream) {
    while (IsBlank(stream.Peek())) stream.Get();
    const int ch = stream.Get();
    if (ch < 0) return FRAME_BAD_CHECKSUM;
    frame.letter = static_cast<std::uint8_t>(ch);
    return 0;
}

// Item (all record types but REPLY_TYPE_RECORDS), sequence and length. The length is refused here,
// before any data byte is read, when it exceeds a frame or the room left at data; a configuration
// record needs two characters per byte and its NUL.
int ReadHeader(IO_FRAME& frame, FRAME_STREAM& stream) {
    if (frame.replyType == REPLY_TYPE_RECORDS) {
        frame.item = 0;
    } else if (ReadByte(stream, frame.item) != 0) {
        return FRAME_BAD_CHECKSUM;
    }
    if (ReadByte(stream, frame.sequence) != 0) return FRAME_BAD_CHECKSUM;
    if (ReadByte(stream, frame.length) != 0) return FRAME_BAD_CHECKSUM;
    // With 32 data bytes, a configuration record needs 65 bytes of room and the other types 32.
    const int needed = frame.replyType == REPLY_TYPE_CONFIG ? 2 * frame.length + 1 : frame.length;
    if (frame.length > FRAME_MAX_LENGTH || needed > frame.capacity) return FRAME_TOO_LONG;
    return 0;
}

// Data bytes and checksum. A configuration record keeps its raw bytes only for the checksum and
// stores them as upper-case hex text ended by a NUL.
int ReadBody(IO_FRAME& frame, FRAME_STREAM& stream) {
    std::uint8_t sum = static_cast<std::uint8_t>(frame.sequence + frame.length);
    if (frame.replyType != REPLY_TYPE_RECORDS) sum = static_cast<std::uint8_t>(sum + frame.item);
    for (int i = 0; i < frame.length; ++i) {
        std::uint8_t value = 0;
        if (ReadByte(stream, value) != 0) return FRAME_BAD_CHECKSUM;
        sum = static_cast<std::uint8_t>(sum + value);
        // Byte 0x3A at i = 1 becomes '3' in data[2] and 'A' in data[3].
        if (frame.replyType == REPLY_TYPE_CONFIG) {
            frame.data[2 * i] = static_cast<std::uint8_t>(HEX_DIGITS[value >> 4]);
            frame.data[2 * i + 1] = static_cast<std::uint8_t>(HEX_DIGITS[value & 0x0F]);
        } else {
            frame.data[i] = value;
        }
    }
    if (frame.replyType == REPLY_TYPE_CONFIG) frame.data[2 * frame.length] = 0;
    frame.stored = frame.replyType == REPLY_TYPE_CONFIG ? 2 * frame.length + 1 : frame.length;
    if (ReadByte(stream, frame.checksum) != 0) return FRAME_BAD_CHECKSUM;
    // A good record wraps to 0 here: a sum of 0x33 and a checksum of 0xCD make 0x100, which is 0
    // in eight bits.
    sum = static_cast<std::uint8_t>(sum + frame.checksum);
    if (!(frame.sequence & SEQUENCE_NO_CHECKSUM) && sum != 0) return FRAME_BAD_CHECKSUM;
    return 0;
}

// The record types. Types other than REPLY_TYPE_CONFIG skip twice and the first skip's FRAME_END
// counts for nothing, so a NUL left before a record of a data file is passed over.
int ReadRecord(IO_FRAME& frame, FRAME_STREAM& stream) {
    int result = SkipToTerminator(stream, frame.inTerminator);
    if (result < 0) return -1;
    if (frame.replyType != REPLY_TYPE_CONFIG) {
        // A terminator like ">" was left unread by the first skip, so this one meets it again and
        // still reports FRAME_END. A NUL was consumed, so only another one straight after it ends
        // the group here.
        result = SkipToTerminator(stream, frame.inTerminator);
        if (result < 0) return -1;
    }
    if (result == FRAME_END) {
        // The zeros pass CheckGroupRecord as a first record, so an empty group comes back as a
        // record of length 0; for a configuration reply the count test still refuses it.
        ClearHeader(frame);
        return FRAME_END;
    }
    if (frame.replyType == REPLY_TYPE_LETTER_ITEM && ReadLetter(frame, stream) != 0) {
        return FRAME_BAD_CHECKSUM;
    }
    if (const int fault = ReadHeader(frame, stream); fault != 0) return fault;
    if (const int fault = ReadBody(frame, stream); fault != 0) return fault;
    result = SkipToTerminator(stream, frame.inTerminator);
    // A record that the stream ends after, without its terminator, is a group cut off: a data
    // file that lost its tail must not load as if complete.
    return result < 0 ? FRAME_BAD_CHECKSUM : result;
}

struct GROUP_STATE {
    // The kind's letter, before REPLY_TYPE_LETTER_ITEM overwrites the frame's.
    std::uint8_t letter;
    // The sequence number the next record must carry.
    std::uint8_t counter = 0;
    int records = 0;
    int offset = 0;  // bytes stored so far; differs from length for configuration records
};

// Configuration records lie one after the other with their NULs, so their room is counted in
// stored bytes. The others share the group limit: with a buffer of 4096 and 32 bytes read, 4061
// remain.
int GroupRoom(const IO_FRAME& frame, const MSG_RECORD& record, const GROUP_STATE& group) {
    if (frame.replyType == REPLY_TYPE_CONFIG) {
        return static_cast<int>(record.data.size()) - group.offset;
    }
    return record.MaxGroupLength() - record.length;
}

int CheckGroupRecord(const IO_FRAME& frame, MSG_RECORD& record, const GROUP_STATE& group) {
    // The first record sets the item that the later ones must match. This happens before the
    // tests, so the item changes even when a fault is returned.
    if (group.records == 0) record.item = frame.item;
    if (frame.replyType == REPLY_TYPE_LETTER_ITEM && frame.letter != group.letter) {
        return FRAME_WRONG_LETTER;
    }
    if ((frame.sequence & ~SEQUENCE_NO_CHECKSUM) != group.counter) return FRAME_WRONG_SEQUENCE;
    if (frame.replyType != REPLY_TYPE_RECORDS && frame.item != record.item) {
        return FRAME_BAD_CHECKSUM;
    }
    return 0;
}

void AddGroupRecord(const IO_FRAME& frame, MSG_RECORD& record, GROUP_STATE& group) {
    // The length leaves out the NUL that the offset counts: a configuration record of 5 bytes adds
    // 10 to the length and 11 to the offset.
    const int length = frame.replyType == REPLY_TYPE_CONFIG ? 2 * frame.length : frame.length;
    record.length = static_cast<std::int16_t>(record.length + length);
    group.offset += frame.stored;
    group.counter = NextSequence(group.counter);
    ++group.records;
}

int ReadTextGroup(IO_FRAME& frame, FRAME_STREAM& stream, MSG_RECORD& record) {
    frame.data = record.data.data();
    frame.capacity = static_cast<int>(record.data.size());
    const int result = ReadFrame(frame, stream);
    if (result != FRAME_END) return result;
    // The stored count includes the NUL, the length does not.
    record.length = static_cast<std::int16_t>(frame.stored - 1);
    return 0;
}

}  // namespace

// The buffer gets its size here, from the tool profile. Frames point into it while a group is
// read, so it must not be resized meanwhile.
MSG_RECORD::MSG_RECORD() : data(static_cast<std::size_t>(GetToolProfile().maxItemSize)) {}

void IO_FRAME::SetCommand(const MSG_RECORD& record) {
    // Looked up by kind, since a letter is not unique: 'r' serves both MSG_READ_CONFIG and
    // MSG_READ_ITEM. The end row is the one with kind and letter both 0.
    for (const COMMAND_ENTRY* row = COMMAND_TABLE; row->kind != 0 || row->letter != 0; ++row) {
        if (row->kind == record.kind) {
            letter = row->letter;
            sendType = row->sendType;
            replyType = row->replyType;
            return;
        }
    }
}

int WriteFrame(IO_FRAME& frame, FRAME_STREAM& stream) {
    switch (frame.sendType) {
        case SEND_TYPE_LETTER:
            stream.Put(frame.letter);
            break;
        case SEND_TYPE_LETTER_END:
            stream.Put(frame.letter);
            stream.Put(frame.outTerminator);
            break;
        case SEND_TYPE_LETTER_ITEM:
            stream.Put(frame.letter);
            PutHexByte(stream, frame.item);
            stream.Put(frame.outTerminator);
            break;
        case SEND_TYPE_RECORD:
            WriteRecord(frame, stream);
            break;
        default:
            break;
    }
    return stream.Flush();
}

int ReadFrame(IO_FRAME& frame, FRAME_STREAM& stream) {
    // Covers the returns that store nothing: after FRAME_END without a record, AddGroupRecord then
    // moves the offset by 0.
    frame.stored = 0;
    if (frame.replyType == REPLY_TYPE_TEXT) return ReadText(frame, stream);
    if (IsRecordType(frame.replyType)) return ReadRecord(frame, stream);
    return FRAME_END;
}

int ReadHexByte(FRAME_STREAM& stream, std::uint8_t& value) {
    const int high = HexValue(stream.Peek());
    if (high < 0) return FRAME_BAD_CHECKSUM;
    stream.Get();
    // The first digit is already taken here: for "4>" the 4 is gone, ">" stays unread and the
    // value is unchanged.
    const int low = HexValue(stream.Peek());
    if (low < 0) return FRAME_BAD_CHECKSUM;
    stream.Get();
    value = static_cast<std::uint8_t>(high << 4 | low);
    return 0;
}

int ReadByte(FRAME_STREAM& stream, std::uint8_t& value) {
    while (IsBlank(stream.Peek())) stream.Get();
    return ReadHexByte(stream, value);
}

int SkipToTerminator(FRAME_STREAM& stream, int inTerminator) {
    for (;;) {
        const int ch = stream.Peek();
        if (ch < 0) return -1;
        if (!IsControl(ch) && !IsBlank(ch)) return ch == inTerminator ? FRAME_END : 0;
        stream.Get();
        if (ch == inTerminator) return FRAME_END;
    }
}

std::uint8_t NextSequence(std::uint8_t sequence) {
    // A record of 4093 bytes makes 128 full-size frames, numbered 0 to 127, so only a group of
    // shorter records gets as far as the wrap.
    return sequence >= 127 ? 1 : static_cast<std::uint8_t>(sequence + 1);
}

int WriteRecordGroup(IO_FRAME& frame, FRAME_STREAM& stream, const MSG_RECORD& record) {
    // The limit lies three bytes below the buffer size, so passing this test also keeps the memcpy
    // below inside the data.
    if (record.length < 0 || record.length > record.MaxGroupLength()) return -1;
    if (record.length == 0) return 0;
    // The frame points at a copy: WriteFrame only reads its data, the record stays const.
    std::uint8_t chunk[FRAME_MAX_LENGTH];
    int result = 0;
    // The item travels as one byte, so only 0 to 255 come back unchanged.
    frame.item = static_cast<std::uint8_t>(record.item);
    frame.sequence = 0;
    // A record of 70 bytes goes out as frames of 32, 32 and 6 bytes with sequences 0, 1 and 2.
    for (int offset = 0; offset < record.length; offset += FRAME_MAX_LENGTH) {
        const int length = std::min(FRAME_MAX_LENGTH, record.length - offset);
        std::memcpy(chunk, record.data.data() + offset, static_cast<std::size_t>(length));
        frame.data = chunk;
        frame.length = static_cast<std::uint8_t>(length);
        if (offset > 0) frame.sequence = NextSequence(frame.sequence);
        // A failure does not stop the loop; the remaining frames and the terminator are still put,
        // and the -1 is returned at the end.
        if (WriteFrame(frame, stream) != 0) result = -1;
    }
    // The chunk ends with this call, so the frame must not keep pointing at it.
    frame.data = nullptr;
    // The in terminator closes the group, because that is what ReadRecordGroup looks for when the
    // text is read back.
    stream.Put(static_cast<std::uint8_t>(frame.inTerminator));
    if (stream.Flush() != 0) result = -1;
    return result;
}

int ReadRecordGroup(IO_FRAME& frame, FRAME_STREAM& stream, MSG_RECORD& record) {
    // AddGroupRecord adds to this, so it must start at 0. After a fault it holds only the records
    // accepted before it.
    record.length = 0;
    if (frame.replyType == REPLY_TYPE_TEXT) return ReadTextGroup(frame, stream, record);
    if (!IsRecordType(frame.replyType)) return 0;
    GROUP_STATE group{frame.letter};
    for (;;) {
        // Stops before a fifth configuration record could be stored.
        if (frame.replyType == REPLY_TYPE_CONFIG && group.records == CONFIG_RECORD_COUNT) {
            return FRAME_WRONG_COUNT;
        }
        // Each round starts behind the records already stored, with the capacity shrunk to match.
        frame.data = record.data.data() + group.offset;
        frame.capacity = GroupRoom(frame, record, group);
        const int result = ReadFrame(frame, stream);
        // FRAME_END comes with the last record, which must still be checked and added before the
        // loop ends.
        if (result != 0 && result != FRAME_END) return result;
        if (const int fault = CheckGroupRecord(frame, record, group); fault != 0) return fault;
        AddGroupRecord(frame, record, group);
        if (result == FRAME_END) break;
    }
    // A fourth record that ends the group leaves by the break above and passes; a group ended
    // after two records is refused here.
    if (frame.replyType == REPLY_TYPE_CONFIG && group.records != CONFIG_RECORD_COUNT) {
        return FRAME_WRONG_COUNT;
    }
    return 0;
}

int FindReplyError(std::string_view reply) {
    const std::size_t brace = reply.find('{');
    if (brace == std::string_view::npos) return REPLY_OK;
    // Everything from the first brace on is searched, and table order beats text order:
    // "{C02}{X31}" gives 103, not 106.
    const std::string_view tail = reply.substr(brace);
    for (const LINK_ERROR_ENTRY* row = LINK_ERROR_TABLE; row->code != 0; ++row) {
        // An empty token is found in any text, so without the first test every reply with a brace
        // would get code 2, the first row's.
        if (row->token[0] != '\0' && tail.find(row->token) != std::string_view::npos) {
            return row->code;
        }
    }
    return REPLY_UNKNOWN_ERROR;
}

const char* LinkErrorText(int code) {
    const LINK_ERROR_ENTRY* row = LINK_ERROR_TABLE;
    while (row->code != 0 && row->code != code) ++row;
    // The loop stops at the code-0 row at the latest, so the row is valid here for any code.
    return row->message;
}
