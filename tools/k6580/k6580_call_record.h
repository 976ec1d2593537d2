// The call a K6580 key preset (items 16, 17, 23) and an alpha symbol (item 13) carry from byte 8
// of their record: flags, the channel or group to change to, the status to set and the SELCALL
// or DTMF sequence to send. Both record kinds code it alike; these helpers own nothing.
#pragma once

#include <cstdint>
#include <string>

class RADIO_ITEM;

// Bytes 8 to 11 of a record, then the sequence.
inline constexpr int CALL_FLAGS_BYTE = 8;
inline constexpr int CALL_ID_BYTE = 9;
inline constexpr int CALL_STATUS_BYTE = 10;
inline constexpr int CALL_LENGTH_BYTE = 11;
inline constexpr int CALL_RECORD_HEAD = 12;
// The sequence fields hold 32 characters.
inline constexpr int CALL_SEQUENCE_MOST = 32;

inline constexpr std::uint8_t CALL_TO_CHANNEL = 0x01;
inline constexpr std::uint8_t CALL_TO_GROUP = 0x02;
inline constexpr std::uint8_t CALL_SETS_STATUS = 0x04;
inline constexpr std::uint8_t CALL_SENDS_DTMF = 0x08;
inline constexpr std::uint8_t CALL_SENDS_SELCALL = 0x10;

// The stored values of the signalling choices of the keys and the symbols.
inline constexpr std::int32_t CALL_NO_SIGNALLING = 0;
inline constexpr std::int32_t CALL_DTMF = 1;
inline constexpr std::int32_t CALL_SELCALL = 2;

// A call as its fields hold it.
struct CALL_FIELDS {
    const char* channel;      // "0": none; else an ID the registry knows as a channel or a group
    const char* status;       // "N": none; else its leading digits
    std::int32_t signalling;  // CALL_NO_SIGNALLING, CALL_DTMF or CALL_SELCALL
    const char* sequence;
};

// A call as a record gives it back.
struct DECODED_CALL {
    std::string channel = "0";
    std::string status = "N";
    std::int32_t signalling = CALL_NO_SIGNALLING;
    std::string sequence;
    // The bytes the record takes in the item: the head and the sequence it says it has.
    int length = CALL_RECORD_HEAD;
};

// One sequence character as the radio holds it: SELCALL "0"-"9" 0-9, "A"-"F" 10-15, the group
// tone "G" 10; DTMF "0"-"9" 0-9, "A"-"D" 10-13, "*" 14, "#" 15; any other character its code.
std::uint8_t SequenceCharToValue(char c, std::int32_t signalling);
// And back: SELCALL 10 gives "G" and 11-15 "B"-"F" (so an "A" sent reads back as "G"), 16 and up
// stand for themselves; DTMF 0-9 "0"-"9", 10-13 "A"-"D", 14 "*", 15 "#", any other value "?".
char SequenceValueToChar(int value, std::int32_t signalling);

// The bytes the call's record takes: the head, and the sequence unless there is no signalling.
int CallRecordLength(const CALL_FIELDS& call);
// ORs bytes 8 to 11 and the sequence into the record at base (the ID registry must be current);
// an ID the registry knows neither as a channel nor as a group is not sent. Answers the record's
// length.
int EncodeCall(RADIO_ITEM* item, int base, const CALL_FIELDS& call);
// Reads the call of the record at base, whose head the item must hold. A sequence longer than
// its field is cut to 32 characters; one the item cuts short gives what the item holds. Answers
// false when the record runs past the item's end.
bool DecodeCall(const RADIO_ITEM& item, int base, DECODED_CALL& call);
