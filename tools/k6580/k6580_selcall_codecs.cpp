/*
 * Translates between the text of the SELCALL identity fields and their packed bytes in item 14,
 * and keeps two presence flags and a format flag in item 5. An encoder callback casts its field,
 * passes the fitted test of OpenSelcallItem and hands over to one of three packers: format runs,
 * call sequences or tone sequences. The decoders skip that test; they check that the item holds
 * the whole value, then store text in row 0 of the field. Order matters when decoding: txFormat
 * comes before callIdentSeq, and the item 5 flags come after the item 14 sequences they may
 * overrule.
 */
#include "tools/k6580/k6580_selcall_codecs.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_rule_support.h"
#include "tools/k6580/k6580_selcall_identity.h"

namespace {

constexpr const char* NONE_TEXT = "NONE";
constexpr const char* BEEP_TEXT = "BEEP";
constexpr char GAP = '-';
// A gap is packed under the letter 'G', not under its own '-'. In the format runs 'G' therefore
// means a gap, while in tone sequences it means the group tone.
constexpr std::uint8_t GAP_CODE = 'G';

// Call sequences: the count, the tones in bytes 1 to 6, the status in byte 7; a count may name
// up to 14 halves.
constexpr int STATUS_OFFSET = 7;
// Twelve halves fill bytes 1 to 6 exactly; a thirteenth tone would be merged into the status byte.
constexpr int CALL_TONES_WRITTEN = 12;
// Halves 13 and 14 of such a count are read from byte 7, the byte that also holds the status.
constexpr int CALL_TONES_READ = 14;
// The three special codes start at 100, above the two-digit statuses 0 to 99, so a real status
// cannot be mistaken for one of them.
constexpr std::uint8_t NO_STATUS = 100;
constexpr std::uint8_t VARIABLE_STATUS = 101;
constexpr std::uint8_t BEEP_STATUS = 102;
// Tone sequences: the count and 8 tones in bytes 1 to 4.
constexpr int SEQUENCE_TONES = 8;

// Options item places.
constexpr int AUTO_ACK_FLAG_BYTE = 3;
constexpr std::uint8_t AUTO_ACK_FLAG = 0x02;
constexpr int RX_FORMAT_FLAG_BYTE = 4;
constexpr std::uint8_t RX_FORMAT_FLAG = 0x40;
constexpr int MON_SEQ_FLAG_BYTE = 4;
constexpr std::uint8_t MON_SEQ_FLAG = 0x08;

// The cast is unchecked: these callbacks may be entered in the item map for FI_STRING fields
// alone.
FI_STRING* AsString(FI_ITEM* field) {
    return static_cast<FI_STRING*>(field);
}

bool IsText(const char* text, const char* expected) {
    return std::strcmp(text, expected) == 0;
}

// Merges one byte in at the cursor and steps on. The bits are combined with what is there, so the
// byte has to be 0 beforehand for the value to come out exact.
void Put(RADIO_ITEM* item, int byte) {
    item->OrData(item->cursor++, static_cast<std::uint8_t>(byte));
}

// The tones two to a byte from `at`, the first in the high half.
void PackTones(RADIO_ITEM* item, int at, const char* tones, int count) {
    // Tones "123" from byte 11 give 0x12 in byte 11 and 0x30 in byte 12; the low half after an odd
    // last tone stays as it was. Merging is what lets two tones share a byte.
    for (int i = 0; i < count; ++i) {
        const std::uint8_t nibble = ToneCharToNibble(tones[i]);
        item->OrData(at + i / 2, static_cast<std::uint8_t>(i % 2 == 0 ? nibble << 4 : nibble));
    }
}

// The reverse of PackTones, with the same halves: 0x12 0x30 and a count of 3 give "123". The count
// alone tells a trailing tone 0 from an unused half.
std::string UnpackTones(const RADIO_ITEM* item, int at, int count) {
    std::string tones;
    for (int i = 0; i < count; ++i) {
        const int byte = ItemByte(*item, at + i / 2);
        tones += NibbleToToneChar(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
    }
    return tones;
}

// n copies of c, never beyond the field's length (a negative n adds none).
void Append(std::string& text, char c, int n, int maxLength) {
    // Room is raised to at least 0 because std::clamp needs its upper bound not below its lower
    // one; text that already fills the field then gets nothing more.
    const int room = maxLength - static_cast<int>(text.size());
    text.append(static_cast<std::size_t>(std::clamp(n, 0, std::max(room, 0))), c);
}

void Store(FI_STRING* field, const std::string& text) {
    field->SetValue(text.c_str(), 0);
}

// Takes what follows the first '-': "12345-V" gives 101, "12345-07" gives 7, and "12345" without a
// dash gives 100.
std::uint8_t CallStatusByte(const char* text) {
    const char* dash = std::strchr(text, GAP);
    if (dash == nullptr) return NO_STATUS;
    if (IsText(dash + 1, "V")) return VARIABLE_STATUS;
    return StatusByte(dash + 1);
}

// Builds the suffix with its dash, so no status adds no characters at all. Leading zeros are lost
// on the way: "-07" was packed as 7 and comes back as "-7". DecodeCallSequence deals with
// BEEP_STATUS before it calls this.
std::string CallStatusText(int byte) {
    if (byte == VARIABLE_STATUS) return "-V";
    if (byte == NO_STATUS) return "";
    return "-" + StatusText(byte);
}

// ---- One wrapper per coding: the SELCALL test, then the packer at the field's place ------------
std::int16_t EncodeFormatAt(FI_ITEM* field, RADIO_ITEM* item, int position, int pairs) {
    if (OpenSelcallItem(item, position)) EncodeFormatRuns(AsString(field), item, position, pairs);
    return 0;
}

std::int16_t EncodeCallAt(FI_ITEM* field, RADIO_ITEM* item, int position) {
    if (OpenSelcallItem(item, position)) EncodeCallSequence(AsString(field), item, position);
    return 0;
}

std::int16_t EncodeToneAt(FI_ITEM* field, RADIO_ITEM* item, int position) {
    if (OpenSelcallItem(item, position)) EncodeToneSequence(AsString(field), item, position);
    return 0;
}

}  // namespace

// ---- Presence -----------------------------------------------------------------------------------
bool IsSelcallFitted() {
    // Compares the shown text, not an index, so the wording of that choice in the field table must
    // stay exactly as it is here.
    return !IsText(selcall->GetEnumString(0), "Not Fitted");
}

bool OpenSelcallItem(RADIO_ITEM* item, int position) {
    if (!IsSelcallFitted()) {
        item->cursor = 0;
        return false;
    }
    item->cursor = static_cast<std::uint16_t>(position);
    return true;
}

// ---- Tones --------------------------------------------------------------------------------------
std::uint8_t ToneCharToNibble(char tone) {
    // 'A' and 'G' both become 10, so the packed form cannot tell them apart; NibbleToToneChar
    // reads 10 back as 'G'.
    if (tone >= '0' && tone <= '9') return static_cast<std::uint8_t>(tone - '0');
    if (tone >= 'A' && tone <= 'F') return static_cast<std::uint8_t>(tone - 'A' + 10);
    if (tone == 'G') return 10;
    return 0;
}

char NibbleToToneChar(int nibble) {
    if (nibble >= 0 && nibble <= 9) return static_cast<char>('0' + nibble);
    if (nibble == 10) return 'G';
    // Counted from 'A' as 10, so 11 gives 'B' and 15 gives 'F'; 10 has already been answered as
    // the group tone.
    if (nibble >= 11 && nibble <= 15) return static_cast<char>('A' + nibble - 10);
    return '0';
}

std::uint8_t StatusByte(const char* text) {
    // Cutting to 8 bits at each digit gives the same low byte as cutting at the end and keeps long
    // digit runs from overflowing: "300" runs through 3 and 30 to 300 & 0xFF = 44.
    unsigned value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        value = (value * 10 + static_cast<unsigned>(*text - '0')) & 0xFF;
    return static_cast<std::uint8_t>(value);
}

std::string StatusText(int byte) {
    return std::to_string(byte & 0xFF);
}

// ---- Packers ------------------------------------------------------------------------------------
void EncodeFormatRuns(FI_STRING* field, RADIO_ITEM* item, int position, int maximumPairs) {
    // "BBB-RRRRR-S" becomes 'B' 3, 'G' 4, 'R' 5, 'G' 6, 'S' 1 and a closing 0. The first gap
    // counts BBB and itself, the second RRRRR and itself.
    const char* text = field->GetValue(0);
    item->cursor = static_cast<std::uint16_t>(position);
    // Index just behind the previous gap, 0 before the first one; the gap counts are measured from
    // here.
    int afterGap = 0;
    int start = 0;
    for (int pair = 0; pair < maximumPairs && text[start] != '\0'; ++pair) {
        const char letter = text[start];
        // The scan stops at the terminating 0 too, because letter is not 0 inside this loop.
        int end = start;
        while (text[end] == letter) ++end;
        if (letter == GAP) {
            Put(item, GAP_CODE);
            // In the example the second gap ends at index 10 and the first ended at 4, hence 6.
            Put(item, end - afterGap);
            afterGap = end;
        } else {
            Put(item, letter);
            Put(item, end - start);
        }
        start = end;
    }
    // The closing 0 needs a byte of its own behind the last pair. Seven Tx pairs from 137 and this
    // 0 end at 151, right before the Rx format at 152; five Rx pairs and their 0 end at 162, the
    // last byte of the item.
    Put(item, 0);
    EndAtValueSize(item);
}

void DecodeFormatRuns(FI_STRING* field, RADIO_ITEM* item, int position, int maximumPairs) {
    // The pairs and the 0 after the last.
    if (!ItemHolds(*item, position + 2 * maximumPairs + 1)) {
        // A short item leaves the field untouched, but the item is still finished through
        // EndAtValueSize, as on the normal way out.
        EndAtValueSize(item);
        return;
    }
    std::string text;
    // Letters counted since the last gap. Taking them off a gap's count leaves the width of the
    // gap itself: after 'R' 5 the pair 'G' 6 gives one '-'.
    int sinceGap = 0;
    for (int pair = 0; pair < maximumPairs; ++pair) {
        const int letter = item->GetData(position + 2 * pair);
        // The closing 0 ends the runs early; with all pairs in use the loop limit ends them.
        if (letter == 0) break;
        const int count = item->GetData(position + 2 * pair + 1);
        if (letter == GAP_CODE) {
            Append(text, GAP, count - sinceGap, field->MaxLength());
            // The next gap count starts behind this gap, matching afterGap in EncodeFormatRuns.
            sinceGap = 0;
        } else {
            Append(text, static_cast<char>(letter), count, field->MaxLength());
            // Adds the stored count even where Append had to cut the text, so later gap widths are
            // still worked out from the item's own numbers.
            sinceGap += count;
        }
    }
    Store(field, text);
    EndAtValueSize(item);
}

void EncodeCallSequence(FI_STRING* field, RADIO_ITEM* item, int position) {
    // The text is packed in capitals, which the tone table and the comparisons with "NONE" and
    // "BEEP" need: ToneCharToNibble would turn a lower-case 'b' into 0.
    const char* text = UpperCaseField(field);
    item->cursor = static_cast<std::uint16_t>(position);
    if (IsText(text, NONE_TEXT)) {
        // The count and tones are left at 0, so the status is the one byte to write.
        item->OrData(position + STATUS_OFFSET, NO_STATUS);
    } else if (IsText(text, BEEP_TEXT)) {
        // A beep carries a count of 1 without writing a tone; the decoder must therefore recognise
        // it by its status, before it looks at the count.
        item->OrData(position, 1);
        item->OrData(position + STATUS_OFFSET, BEEP_STATUS);
    } else {
        // Tones end at the first dash, or at the end of the text without one. "12345-V" gives
        // count 5, tones 0x12 0x34 0x50 and status 101.
        const char* dash = std::strchr(text, GAP);
        const int tones =
            dash != nullptr ? static_cast<int>(dash - text) : static_cast<int>(std::strlen(text));
        // The count written is the cut one, so it matches the tones that follow it.
        const int written = std::min(tones, CALL_TONES_WRITTEN);
        item->OrData(position, static_cast<std::uint8_t>(written));
        PackTones(item, position + 1, text, written);
        item->OrData(position + STATUS_OFFSET, CallStatusByte(text));
    }
    EndAtValueSize(item);
}

void DecodeCallSequence(FI_STRING* field, RADIO_ITEM* item, int position) {
    if (!ItemHolds(*item, position + STATUS_OFFSET + 1)) {
        EndAtValueSize(item);
        return;
    }
    const int count = item->GetData(position);
    const int status = item->GetData(position + STATUS_OFFSET);
    std::string text;
    // Tested before the count, since a packed "BEEP" has a count of 1 and would otherwise read as
    // a single tone.
    if (status == BEEP_STATUS) {
        text = BEEP_TEXT;
    } else if (count == 0) {
        // A count of 0 means no call, whatever other status is stored beside it.
        text = NONE_TEXT;
    } else {
        const std::string suffix = CallStatusText(status);
        // The suffix gets its place first and the tones share what is left: in a field of 8
        // characters "-12" leaves room for 5 tones.
        const int room = std::max(field->MaxLength() - static_cast<int>(suffix.size()), 0);
        text = UnpackTones(item, position + 1, std::min({count, CALL_TONES_READ, room})) + suffix;
    }
    Store(field, text);
    EndAtValueSize(item);
}

void EncodeToneSequence(FI_STRING* field, RADIO_ITEM* item, int position) {
    const char* text = UpperCaseField(field);
    item->cursor = static_cast<std::uint16_t>(position);
    // "NONE" writes nothing here; the untouched zeros are its packed form.
    if (!IsText(text, NONE_TEXT)) {
        const int tones = std::min(static_cast<int>(std::strlen(text)), SEQUENCE_TONES);
        item->OrData(position, static_cast<std::uint8_t>(tones));
        PackTones(item, position + 1, text, tones);
    }
    EndAtValueSize(item);
}

void DecodeToneSequence(FI_STRING* field, RADIO_ITEM* item, int position) {
    // The count and the tones two to a byte.
    if (!ItemHolds(*item, position + 1 + SEQUENCE_TONES / 2)) {
        EndAtValueSize(item);
        return;
    }
    const int count = item->GetData(position);
    if (count == 0) {
        Store(field, NONE_TEXT);
    } else {
        // The stored count is bounded by the packed space and by the field, so a larger count, say
        // 200, yields at most 8 tones.
        const int tones = std::min({count, SEQUENCE_TONES, field->MaxLength()});
        Store(field, UnpackTones(item, position + 1, tones));
    }
    EndAtValueSize(item);
}

// ---- Item 14 codecs -----------------------------------------------------------------------------
std::int16_t EncodeTxFormat(FI_ITEM* field, RADIO_ITEM* item, int) {
    // The item 14 callbacks ignore the row: each identity field has a single value. A format's
    // encoder and decoder must share one place and one number of pairs.
    return EncodeFormatAt(field, item, TX_FORMAT_PLACE, TX_FORMAT_PAIRS);
}
void DecodeTxFormat(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeFormatRuns(AsString(field), item, TX_FORMAT_PLACE, TX_FORMAT_PAIRS);
}
std::int16_t EncodeRxFormat(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeFormatAt(field, item, RX_FORMAT_PLACE, RX_FORMAT_PAIRS);
}
void DecodeRxFormat(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeFormatRuns(AsString(field), item, RX_FORMAT_PLACE, RX_FORMAT_PAIRS);
}

// The five calls lie 8 bytes apart, exactly the size of a packed call, so a longer packing would
// run into the next one.
std::int16_t EncodeTxCall1(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeCallAt(field, item, TX_CALL_PLACES[0]);
}
std::int16_t EncodeTxCall2(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeCallAt(field, item, TX_CALL_PLACES[1]);
}
std::int16_t EncodeTxCall3(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeCallAt(field, item, TX_CALL_PLACES[2]);
}
std::int16_t EncodeTxCall4(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeCallAt(field, item, TX_CALL_PLACES[3]);
}
std::int16_t EncodeTxCall5(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeCallAt(field, item, TX_CALL_PLACES[4]);
}
void DecodeTxCall1(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeCallSequence(AsString(field), item, TX_CALL_PLACES[0]);
}
void DecodeTxCall2(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeCallSequence(AsString(field), item, TX_CALL_PLACES[1]);
}
void DecodeTxCall3(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeCallSequence(AsString(field), item, TX_CALL_PLACES[2]);
}
void DecodeTxCall4(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeCallSequence(AsString(field), item, TX_CALL_PLACES[3]);
}
void DecodeTxCall5(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeCallSequence(AsString(field), item, TX_CALL_PLACES[4]);
}

// These places are also 8 bytes apart, but a tone sequence fills just 5; the other 3 bytes are
// left alone.
std::int16_t EncodeRepSeq1(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeToneAt(field, item, REP_SEQ_PLACES[0]);
}
std::int16_t EncodeRepSeq2(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeToneAt(field, item, REP_SEQ_PLACES[1]);
}
std::int16_t EncodeRepSeq3(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeToneAt(field, item, REP_SEQ_PLACES[2]);
}
std::int16_t EncodeRepSeq4(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeToneAt(field, item, REP_SEQ_PLACES[3]);
}
std::int16_t EncodeRepSeq5(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeToneAt(field, item, REP_SEQ_PLACES[4]);
}
void DecodeRepSeq1(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeToneSequence(AsString(field), item, REP_SEQ_PLACES[0]);
}
void DecodeRepSeq2(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeToneSequence(AsString(field), item, REP_SEQ_PLACES[1]);
}
void DecodeRepSeq3(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeToneSequence(AsString(field), item, REP_SEQ_PLACES[2]);
}
void DecodeRepSeq4(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeToneSequence(AsString(field), item, REP_SEQ_PLACES[3]);
}
void DecodeRepSeq5(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeToneSequence(AsString(field), item, REP_SEQ_PLACES[4]);
}

// Fills bytes 0 to 4, directly followed by monSeq in 5 to 9 and the first call at 10.
std::int16_t EncodeRxDecode(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeToneAt(field, item, RX_DECODE_PLACE);
}
void DecodeRxDecode(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeToneSequence(AsString(field), item, RX_DECODE_PLACE);
}
std::int16_t EncodeMonSeq(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeToneAt(field, item, MON_SEQ_PLACE);
}
void DecodeMonSeq(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeToneSequence(AsString(field), item, MON_SEQ_PLACE);
}
// Uses the call coding, not the tone coding, because an acknowledgement may carry a status or be
// "BEEP".
std::int16_t EncodeAutoAckSeq(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeCallAt(field, item, AUTO_ACK_SEQ_PLACE);
}
void DecodeAutoAckSeq(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeCallSequence(AsString(field), item, AUTO_ACK_SEQ_PLACE);
}
std::int16_t EncodeAniSeq(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeCallAt(field, item, ANI_SEQ_PLACE);
}
void DecodeAniSeq(RADIO_ITEM* item, FI_ITEM* field, int) {
    DecodeCallSequence(AsString(field), item, ANI_SEQ_PLACE);
}
std::int16_t EncodeCallIdentSeq(FI_ITEM* field, RADIO_ITEM* item, int) {
    return EncodeToneAt(field, item, CALL_IDENT_SEQ_PLACE);
}
void DecodeCallIdentSeq(RADIO_ITEM* item, FI_ITEM* field, int) {
    // Reads the txFormat field, not the item, so the item map has to decode txFormat first even
    // though its bytes lie further back, at 137 against 114.
    if (CountFormatLetter(txFormat, 'C') == 0) {
        Store(AsString(field), NONE_TEXT);
        EndAtValueSize(item);
    } else {
        DecodeToneSequence(AsString(field), item, CALL_IDENT_SEQ_PLACE);
    }
}

// ---- Item 5 -------------------------------------------------------------------------------------
std::int16_t EncodeRxFormatFlag(FI_ITEM*, RADIO_ITEM* item, int) {
    // The radio's plain case, a status digit alone after the last gap, has the bit clear.
    const char* lastGap = std::strrchr(rxFormat->GetValue(0), GAP);
    // "RRRRR-S" leaves "S" behind its last gap and keeps the bit clear; "RRRRR-SS", "S-RRRRR" and
    // a format without a gap set it.
    if (lastGap == nullptr || !IsText(lastGap + 1, "S"))
        item->OrData(RX_FORMAT_FLAG_BYTE, RX_FORMAT_FLAG);
    EndAtValueSize(item);
    return 0;
}

// Has no fitted test: the flags follow the text of the two fields alone. "BEEP" counts as present
// for autoAckSeq.
std::int16_t EncodeSeqPresenceFlags(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!IsText(UpperCaseField(autoAckSeq), NONE_TEXT))
        item->OrData(AUTO_ACK_FLAG_BYTE, AUTO_ACK_FLAG);
    if (!IsText(UpperCaseField(monSeq), NONE_TEXT)) item->OrData(MON_SEQ_FLAG_BYTE, MON_SEQ_FLAG);
    EndAtValueSize(item);
    return 0;
}

// Has to run after the item 14 decoders of autoAckSeq and monSeq; run before them, the "NONE"
// stored here would be overwritten. A set bit changes nothing.
void DecodeSeqPresenceFlags(RADIO_ITEM* item, FI_ITEM*, int) {
    // Without its byte a flag says nothing: the sequence stays as item 14 gave it.
    if (ItemHolds(*item, AUTO_ACK_FLAG_BYTE + 1) &&
        (item->GetData(AUTO_ACK_FLAG_BYTE) & AUTO_ACK_FLAG) == 0)
        Store(autoAckSeq, NONE_TEXT);
    // Each flag checks for its own byte: an item of 4 bytes still decides about autoAckSeq but
    // says nothing about monSeq.
    if (ItemHolds(*item, MON_SEQ_FLAG_BYTE + 1) &&
        (item->GetData(MON_SEQ_FLAG_BYTE) & MON_SEQ_FLAG) == 0)
        Store(monSeq, NONE_TEXT);
    EndAtValueSize(item);
}
