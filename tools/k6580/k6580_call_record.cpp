/*
 * Turns a call between its field texts and the bytes of a record, in both directions. EncodeCall
 * gathers the flags while it writes the ID, status and sequence; DecodeCall lets those flags
 * decide which bytes mean anything. CallRecordLength and EncodeCall take the sequence length from
 * the same helper, so they agree on where a record ends. Bytes are ORed in, so a record must be
 * zero before it is encoded.
 */
#include "tools/k6580/k6580_call_record.h"

#include <algorithm>
#include <cstring>

#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_id_registry.h"
#include "tools/k6580/k6580_selcall_codecs.h"

namespace {

constexpr int TONE_BASE = 10;
constexpr int DTMF_STAR = 14;
constexpr int DTMF_HASH = 15;
// SELCALL values from here on are the characters themselves.
constexpr int FIRST_CHARACTER_VALUE = 16;

bool IsText(const char* text, const char* expected) {
    return std::strcmp(text, expected) == 0;
}

// The range is tested before the registry is indexed, so ID 0 or one past the registry gives no
// flag.
std::uint8_t ChannelFlag(int id) {
    if (id <= 0 || id >= ID_REGISTRY_SIZE) return 0;
    if (idRegistry[id] == ID_CHANNEL) return CALL_TO_CHANNEL;
    if (idRegistry[id] == ID_GROUP) return CALL_TO_GROUP;
    return 0;
}

std::uint8_t SignallingFlag(std::int32_t signalling) {
    if (signalling == CALL_SELCALL) return CALL_SENDS_SELCALL;
    if (signalling == CALL_DTMF) return CALL_SENDS_DTMF;
    return 0;
}

// Should a record carry both bits (flags 0x18), SELCALL wins.
std::int32_t SignallingOfFlags(int flags) {
    if ((flags & CALL_SENDS_SELCALL) != 0) return CALL_SELCALL;
    if ((flags & CALL_SENDS_DTMF) != 0) return CALL_DTMF;
    return CALL_NO_SIGNALLING;
}

// Text left in the field without signalling counts as 0, so such a record is its 12-byte head
// alone.
int SequenceLength(const CALL_FIELDS& call) {
    if (call.signalling != CALL_SELCALL && call.signalling != CALL_DTMF) return 0;
    return std::min(static_cast<int>(std::strlen(call.sequence)), CALL_SEQUENCE_MOST);
}

}  // namespace

std::uint8_t SequenceCharToValue(char c, std::int32_t signalling) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (signalling == CALL_SELCALL) {
        if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + TONE_BASE);
        if (c == 'G') return TONE_BASE;
    } else {
        if (c >= 'A' && c <= 'D') return static_cast<std::uint8_t>(c - 'A' + TONE_BASE);
        if (c == '*') return DTMF_STAR;
        if (c == '#') return DTMF_HASH;
    }
    return static_cast<std::uint8_t>(c);
}

char SequenceValueToChar(int value, std::int32_t signalling) {
    if (signalling == CALL_SELCALL) {
        if (value < FIRST_CHARACTER_VALUE) return NibbleToToneChar(value);
        return static_cast<char>(value);
    }
    if (value == DTMF_STAR) return '*';
    if (value == DTMF_HASH) return '#';
    // Value 12 gives 'A' + 2, which is "C".
    if (value >= TONE_BASE && value < DTMF_STAR) return static_cast<char>('A' + value - TONE_BASE);
    if (value < TONE_BASE) return static_cast<char>('0' + value);
    // A value no DTMF key sends: "0" and the value would be a character that saves as another
    // value, or none at all; the damage shows as "?" instead, which the sequence rule refuses.
    return '?';
}

int CallRecordLength(const CALL_FIELDS& call) {
    return CALL_RECORD_HEAD + SequenceLength(call);
}

int EncodeCall(RADIO_ITEM* item, int base, const CALL_FIELDS& call) {
    std::uint8_t flags = 0;
    // An ID that is no channel or group in use (one deleted since) is not sent: without its kind
    // the radio, and the decoder, would read no call to it anyway.
    const std::uint8_t kind =
        IsText(call.channel, "0") ? 0 : ChannelFlag(ParseChannelId(call.channel));
    if (kind != 0) {
        flags |= kind;
        item->OrData(base + CALL_ID_BYTE, static_cast<std::uint8_t>(ParseChannelId(call.channel)));
    }
    if (!IsText(call.status, "N")) {
        flags |= CALL_SETS_STATUS;
        item->OrData(base + CALL_STATUS_BYTE, StatusByte(call.status));
    }
    flags |= SignallingFlag(call.signalling);
    const int length = SequenceLength(call);
    // Written only now, when channel, status and signalling have each added their bits.
    item->OrData(base + CALL_FLAGS_BYTE, flags);
    item->OrData(base + CALL_LENGTH_BYTE, static_cast<std::uint8_t>(length));
    // A two-character sequence fills bytes 12 and 13 of the record, and the answer is 14.
    for (int k = 0; k < length; ++k)
        item->OrData(base + CALL_RECORD_HEAD + k,
                     SequenceCharToValue(call.sequence[k], call.signalling));
    return CALL_RECORD_HEAD + length;
}

bool DecodeCall(const RADIO_ITEM& item, int base, DECODED_CALL& call) {
    const int flags = ItemByte(item, base + CALL_FLAGS_BYTE);
    // The caller may reuse the object. Fields whose flag is clear are not set below, so they must
    // start from "0" and "N".
    call = DECODED_CALL{};
    if ((flags & (CALL_TO_CHANNEL | CALL_TO_GROUP)) != 0)
        call.channel = std::to_string(ItemByte(item, base + CALL_ID_BYTE));
    if ((flags & CALL_SETS_STATUS) != 0)
        call.status = StatusText(ItemByte(item, base + CALL_STATUS_BYTE));
    call.signalling = SignallingOfFlags(flags);
    const int length = ItemByte(item, base + CALL_LENGTH_BYTE);
    call.length = CALL_RECORD_HEAD + length;
    // The length byte still counts here, though no sequence is read.
    if (call.signalling == CALL_NO_SIGNALLING) return base + call.length <= item.GetSize();
    const int held = std::max(item.GetSize() - base - CALL_RECORD_HEAD, 0);
    // In a 20-byte item, a record at base 0 that claims 12 characters gives the 8 held; its length
    // is still 24 and the answer false.
    const int taken = std::min({length, CALL_SEQUENCE_MOST, held});
    for (int k = 0; k < taken; ++k)
        call.sequence +=
            SequenceValueToChar(ItemByte(item, base + CALL_RECORD_HEAD + k), call.signalling);
    return base + call.length <= item.GetSize();
}
