/*
 * Converts the SELCALL sequence texts of the radio's fields to item bytes and back, for two radio
 * generations. In generation 2 each Encode/Decode pair names a row of one table, and
 * EncodeSequence and DecodeSequence do the work from that row's field, format burst and kind.
 * Generation 1 packs the A.N.I. sequence into item 8 and TXCALL 1 into item 9 through functions of
 * its own, while the receive sequence is in item 9 for both. Tone counts come from the current
 * format bursts, not from the count bits in the data, so the formats must be in place before a
 * generation 2 sequence is coded or decoded. Characters and codes are matched through one tone
 * table, in which unknown characters become code 0.
 */
#include "tools/k6570/k6570_selcall_sequences.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/k6570/k6570_codec_support.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"
#include "tools/k6570/k6570_selcall_format_codecs.h"
#include "tools/k6570/k6570_selcall_formats.h"

namespace {

// One row of the tone table. Several characters may have the same code, so row order decides which
// one a code turns back into.
struct TONE_DIGIT {
    char character;
    std::uint8_t code;
};

// G and A, E and R share a code: the first row of a code is the tone a radio sends.
constexpr TONE_DIGIT TONE_DIGITS[] = {
    {'0', 0},  {'1', 1},  {'2', 2},  {'3', 3},  {'4', 4},  {'5', 5},
    {'6', 6},  {'7', 7},  {'8', 8},  {'9', 9},  {'G', 10}, {'A', 10},
    {'B', 11}, {'C', 12}, {'D', 13}, {'E', 14}, {'R', 14}, {'F', 15},
};
constexpr const char* HEX_DIGITS = "0123456789ABCDEF";
constexpr int HEX_DIGIT_COUNT = 16;

// Tones start at byte 0, the flags are byte 8 and the status takes bytes 9 and 10, which makes 11
// bytes.
constexpr int SEQUENCE_SIZE = 11;
constexpr int PARAMETERS_SIZE = 32;
constexpr int FLAGS_BYTE = 8;
constexpr int STATUS_BYTE = 9;
constexpr int SECOND_STATUS_BYTE = 10;
// Layout of the flags byte: bit 7 marks "NONE", bits 3 to 5 hold the status mode and bits 0 to 2
// hold the tone count less one. The MODE_ constants are already shifted into place, for example
// mode 5 is 5 << 3 = 0x28.
constexpr std::uint8_t NONE_FLAG = 0x80;
constexpr std::uint8_t COUNT_MASK = 0x07;
constexpr int MODE_SHIFT = 3;
constexpr std::uint8_t MODE_ONE_NUMBER = 0x08;      // mode 1
constexpr std::uint8_t MODE_ONE_NUMBER_GAP = 0x28;  // mode 5
constexpr std::uint8_t MODE_TWO_TONES = 0x18;       // mode 3
constexpr int STATUS_DIGITS_SHOWN = 2;

// Item 9.
constexpr std::uint8_t CODE_BITS = 0x1F;
// Byte 10 of item 9 has two uses: the receive tone count in generation 2 and the first TXCALL 1
// tone in generation 1. Each writer checks the generation, so the two never meet in one item.
constexpr int RX_COUNT_BYTE = 10;
constexpr int RX_COUNT_SHIFT = 5;
constexpr int GENERATION_1_TONES = 5;
// Five tones, the gap character and one status digit, as in "12345-6".
constexpr int GENERATION_1_WITH_STATUS = 7;
constexpr int TX_CALL_1_BYTE = 10;
constexpr int TX_CALL_1_STATUS_BYTE = 16;
// The high nibble tells the forms apart when decoding: 0x90 >> 4 is 9, with a status, and 0x70 >>
// 4 is 7, without one.
constexpr int TX_CALL_1_FORM_BYTE = 21;
constexpr std::uint8_t TX_CALL_1_WITH_STATUS = 0x90;
constexpr std::uint8_t TX_CALL_1_WITHOUT_STATUS = 0x70;
constexpr int WITH_STATUS_NIBBLE = 9;
// Item 8, generation 1.
constexpr int ANI_FLAGS_BYTE = 3;
// Bits 0 to 2 of byte 3 are only read here, to learn whether a sequence is in use; the sequence
// encoder sets bit 7 of that byte and leaves these alone.
constexpr std::uint8_t ANI_OPTION_BITS = 0x07;
constexpr std::uint8_t ANI_STATUS_FLAG = 0x80;
constexpr int NIBBLE = 4;
constexpr std::uint8_t NIBBLE_MASK = 0x0F;

constexpr const char* NONE_TEXT = "NONE";
constexpr const char* BEEP_TEXT = "BEEP";

// How a sequence is coded beyond its tones.
enum SEQUENCE_KIND { REPEATER_KIND, IDENTITY_KIND, AUTO_ACK_KIND, CALLER_KIND };

// Everything that distinguishes one generation 2 sequence from another. A row gives the shared
// encode and decode code its field, its tone count and its treatment of status and "NONE".
struct SEQUENCE_ITEM {
    // The address of the field pointer, not the pointer itself: the address is a constant the
    // constexpr table can hold, and the pointer is read at each call.
    FI_STRING** field;
    FORMAT_BURST tones;  // the burst whose length is the tone count
    SEQUENCE_KIND kind;
    bool noneCoded;  // "NONE" is byte 8 bit 7 (the TXCALL sequences have no such word)
};

// Indexes SEQUENCE_ITEMS directly, so both lists must keep the same order. A row moved in only one
// of them would code a sequence from the wrong field.
enum SEQUENCE_ROW {
    AUTO_ACK_SEQ_ROW,
    ANI_SEQ_ROW,
    REP_SEQ_1_ROW,
    REP_SEQ_2_ROW,
    REP_SEQ_3_ROW,
    REP_SEQ_4_ROW,
    TX_CALL_1_ROW,
    TX_CALL_2_ROW,
    TX_CALL_3_ROW,
    TX_CALL_4_ROW,
    TX_CALL_5_ROW,
    TX_CALL_6_ROW,
    TX_CALL_7_ROW,
    TX_CALL_8_ROW,
    TX_CALL_9_ROW,
    CALLER_ID_SEQ_ROW,
};

// In item order, 32 to 47.
// clang-format off
constexpr SEQUENCE_ITEM SEQUENCE_ITEMS[] = {
    /* AUTO_ACK_SEQ_ROW  32 */ {&autoAckSeq, ACK_A, AUTO_ACK_KIND, true},
    /* ANI_SEQ_ROW       33 */ {&aniSeq, TX_R, IDENTITY_KIND, true},
    /* REP_SEQ_1_ROW     34 */ {&repSeq1, TX_B, REPEATER_KIND, true},
    /* REP_SEQ_2_ROW     35 */ {&repSeq2, TX_B, REPEATER_KIND, true},
    /* REP_SEQ_3_ROW     36 */ {&repSeq3, TX_B, REPEATER_KIND, true},
    /* REP_SEQ_4_ROW     37 */ {&repSeq4, TX_B, REPEATER_KIND, true},
    /* TX_CALL_1_ROW     38 */ {&txCall1, TX_R, IDENTITY_KIND, false},
    /* TX_CALL_2_ROW     39 */ {&txCall2, TX_R, IDENTITY_KIND, false},
    /* TX_CALL_3_ROW     40 */ {&txCall3, TX_R, IDENTITY_KIND, false},
    /* TX_CALL_4_ROW     41 */ {&txCall4, TX_R, IDENTITY_KIND, false},
    /* TX_CALL_5_ROW     42 */ {&txCall5, TX_R, IDENTITY_KIND, false},
    /* TX_CALL_6_ROW     43 */ {&txCall6, TX_R, IDENTITY_KIND, false},
    /* TX_CALL_7_ROW     44 */ {&txCall7, TX_R, IDENTITY_KIND, false},
    /* TX_CALL_8_ROW     45 */ {&txCall8, TX_R, IDENTITY_KIND, false},
    /* TX_CALL_9_ROW     46 */ {&txCall9, TX_R, IDENTITY_KIND, false},
    /* CALLER_ID_SEQ_ROW 47 */ {&callerIDSeq, TX_C, CALLER_KIND, true},
};
// clang-format on

bool Generation2() {
    return radioGeneration == GENERATION_2;
}

bool IsText(const char* text, const char* word) {
    return std::strcmp(text, word) == 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::uint8_t CodeOf(char c) {
    // A character missing from the table, the NUL of a short text included, gives code 0, the same
    // as '0'. With five tones "123" is coded 1 2 3 0 0 and reads back as "12300".
    return static_cast<std::uint8_t>(ToneDigitConvert(TONE_TO_CODE, false, c));
}

char ToneOf(int code) {
    // Takes the first table row of a code, so 10 gives G and 14 gives E: a sequence typed with A
    // or R reads back with G or E. Codes above 15 give NUL, which callers take as the end of the
    // tones.
    return static_cast<char>(ToneDigitConvert(CODE_TO_TONE, false, code));
}

// Generation 1 status digits are hex digits: 10 is A and 14 E (not R), so that a status typed as
// E reads back as E.
char HexDigitOf(int code) {
    // Item 9 statuses are masked to five bits, so 16 to 31 can arrive here; they give NUL and the
    // caller then adds no digit.
    return code >= 0 && code < HEX_DIGIT_COUNT ? HEX_DIGITS[code] : '\0';
}

// The character at a place of a text, NUL past its end.
char CharacterAt(const char* text, int index) {
    return index < static_cast<int>(std::strlen(text)) ? text[index] : '\0';
}

// Repeater and caller sequences are tones only; for them the status bytes are neither written nor
// read.
bool CarriesStatus(SEQUENCE_KIND kind) {
    return kind == IDENTITY_KIND || kind == AUTO_ACK_KIND;
}

// The tone count of a sequence: its burst's length, for the caller sequence the
// auto-acknowledge format's C burst when the Tx format has none; never above a burst's length.
int ToneCount(const SEQUENCE_ITEM& sequence) {
    // Encoding and decoding both take their count from here, so they agree on how many bytes are
    // tones as long as the format is the same.
    int count = BurstLength(sequence.tones);
    if (count == 0 && sequence.kind == CALLER_KIND) count = BurstLength(ACK_C);
    return std::min(count, LONGEST_BURST);
}

// The status number after the "-": one or two decimal digits (a second that is no digit is not
// part of it), else 0.
int StatusNumber(const char* text, int at) {
    // Going through CharacterAt keeps a short text from being read past its end. The result is 0
    // to 99, which fits the single status byte.
    if (!IsDigit(CharacterAt(text, at))) return 0;
    int value = text[at] - '0';
    if (IsDigit(CharacterAt(text, at + 1))) value = value * 10 + (text[at + 1] - '0');
    return value;
}

void EncodeStatus(const char* text, int count, SEQUENCE_KIND kind, RADIO_ITEM* item) {
    // The length of the S burst selects the form: 1 sends the status as one number, 2 as two
    // separate tones. With any other length nothing is written, so the mode bits stay 0 and the
    // status is dropped.
    const int statusBurst = BurstLength(kind == AUTO_ACK_KIND ? ACK_S : TX_S);
    // Skips the tones and the gap character: in "12345-27" the count is 5 and the status starts at
    // index 6.
    const int at = count + 1;
    if (statusBurst == 1) {
        item->OrData(STATUS_BYTE, static_cast<std::uint8_t>(StatusNumber(text, at)));
        // Auto-acknowledge sequences always get mode 5; the others get it only when the Tx format
        // has a gap of one before S, else mode 1. For "12345-27" in mode 5, byte 9 is 27 and byte
        // 8 becomes 0x04 | 0x28 = 0x2C.
        const bool gapOfOne = kind == AUTO_ACK_KIND || txFormatGaps.beforeS == 1;
        item->OrData(FLAGS_BYTE, gapOfOne ? MODE_ONE_NUMBER_GAP : MODE_ONE_NUMBER);
    } else if (statusBurst == 2) {
        // Here each character is a tone code of its own: "12345-27" gives 2 in byte 9, 7 in byte
        // 10 and 0x04 | 0x18 = 0x1C in byte 8. A missing second character is coded as 0.
        item->OrData(STATUS_BYTE, CodeOf(CharacterAt(text, at)));
        item->OrData(SECOND_STATUS_BYTE, CodeOf(CharacterAt(text, at + 1)));
        item->OrData(FLAGS_BYTE, MODE_TWO_TONES);
    }
}

// The tones and (for the kinds that have one) the status; a sequence without tones writes
// nothing and leaves the cursor where it was.
void EncodeSequenceDigits(const SEQUENCE_ITEM& sequence, RADIO_ITEM* item) {
    const int count = ToneCount(sequence);
    if (count == 0) return;
    const char* text = (*sequence.field)->GetValue(0);
    for (int i = 0; i < count; ++i) item->OrData(i, CodeOf(CharacterAt(text, i)));
    // Stored less one so that three bits cover 1 to 8 tones; 5 tones give 4. The early return on 0
    // matters here, as 0 - 1 would be masked to 7. The mode is merged into the same byte
    // afterwards.
    item->OrData(FLAGS_BYTE, static_cast<std::uint8_t>((count - 1) & COUNT_MASK));
    const auto length = static_cast<int>(std::strlen(text));
    // Needs at least one character after the gap: with five tones "12345-" has length 6 and is
    // coded without a status, while "12345-6" has length 7 and gets one.
    if (CarriesStatus(sequence.kind) && std::strchr(text, GAP) != nullptr && length > count + 1)
        EncodeStatus(text, count, sequence.kind, item);
    item->cursor = SEQUENCE_SIZE;
}

void AppendStatus(const RADIO_ITEM& item, std::string& text) {
    // Modes 1 and 5 give the same text, because the gap length belongs to the format and not to
    // the sequence. Any mode other than 1, 3 and 5 adds nothing.
    const int mode = (ItemByte(item, FLAGS_BYTE) >> MODE_SHIFT) & COUNT_MASK;
    if (mode == 1 || mode == 5) {
        text += GAP;
        // The number is written without leading zeros, so "05" and "5" both read back as "5". The
        // cut to two characters only matters for a byte above 99: 123 would show as "12".
        text += std::to_string(ItemByte(item, STATUS_BYTE)).substr(0, STATUS_DIGITS_SHOWN);
    } else if (mode == 3) {
        text += GAP;
        // A code without a tone ends the text there.
        const char first = ToneOf(ItemByte(item, STATUS_BYTE));
        const char second = ToneOf(ItemByte(item, SECOND_STATUS_BYTE));
        if (first != '\0') text += first;
        if (first != '\0' && second != '\0') text += second;
    }
}

// Tones up to the first code without a tone, then the status of the kinds that have one; the
// field is left as it is when the format has no tones for it.
void DecodeSequenceDigits(const SEQUENCE_ITEM& sequence, const RADIO_ITEM& item) {
    const int count = ToneCount(sequence);
    // Returning before StoreText keeps the field's text; going on would store an empty one.
    if (count == 0) return;
    std::string text;
    for (int i = 0; i < count; ++i) {
        const char tone = ToneOf(ItemByte(item, i));
        if (tone == '\0') break;
        text += tone;
    }
    if (CarriesStatus(sequence.kind)) AppendStatus(item, text);
    StoreText(*sequence.field, text);
}

bool AllAniOptionsDisabled() {
    // All three fields must be 0. The encoders then treat the A.N.I. sequence as "NONE", whatever
    // its text.
    return leadingAni->GetValue(0) == 0 && randomAni->GetValue(0) == 0 &&
           trailingAni->GetValue(0) == 0;
}

std::int16_t EncodeSequence(SEQUENCE_ROW row, RADIO_ITEM* item) {
    // Generation 1 puts no data in these items; its A.N.I. sequence and TXCALL 1 are written by
    // EncodeAniSeqGen1 and EncodeTxCall1Setup.
    if (!Generation2()) return EndAt(item, 0);
    const SEQUENCE_ITEM& sequence = SEQUENCE_ITEMS[row];
    char* text = (*sequence.field)->GetValue(0);
    // Must come before the comparisons and the tone lookup, which know capitals only: a lower-case
    // letter would be coded as 0 and "none" would be taken for tones.
    UpperCaseInPlace(text);
    // TXCALL rows skip the word checks, so "NONE" has no special meaning there. They also return
    // without EndAt: EncodeSequenceDigits moves the cursor itself, and only if the format has
    // tones.
    if (!sequence.noneCoded) {
        EncodeSequenceDigits(sequence, item);
        return 0;
    }
    // With every A.N.I. option disabled the sequence is written as "NONE" even if the field holds
    // tones, so those tones do not come back when the data is decoded.
    const bool none = IsText(text, NONE_TEXT) || (row == ANI_SEQ_ROW && AllAniOptionsDisabled());
    if (none) {
        item->OrData(FLAGS_BYTE, NONE_FLAG);
    } else if (!(IsText(text, BEEP_TEXT) && (row == ANI_SEQ_ROW || row == AUTO_ACK_SEQ_ROW))) {
        // "BEEP" is an exception on the A.N.I. and auto-acknowledge rows only: neither tones nor
        // the "NONE" flag are written for it, and the item still ends at its full size.
        EncodeSequenceDigits(sequence, item);
    }
    return EndAt(item, SEQUENCE_SIZE);
}

void DecodeSequence(SEQUENCE_ROW row, RADIO_ITEM* item) {
    if (Generation2()) {
        const SEQUENCE_ITEM& sequence = SEQUENCE_ITEMS[row];
        // Comes before the digits are decoded, since their number is taken from the burst lengths.
        ForgetStaleBursts(*item);
        // Bit 7 counts only on rows that can hold "NONE"; on a TXCALL row it is ignored and the
        // bytes are decoded as tones.
        if (sequence.noneCoded && (ItemByte(*item, FLAGS_BYTE) & NONE_FLAG) != 0) {
            (*sequence.field)->SetValue(NONE_TEXT, 0);
        } else {
            DecodeSequenceDigits(sequence, *item);
        }
    }
    // Reached in both generations, also when no field was stored.
    DecodeDone(item);
}

}  // namespace

// Looks up the tone table in either direction. A character without a row gives 0, which cannot be
// told from the code of '0'; a code without a row gives NUL. The lookup is case-sensitive, and a
// direction other than the two known ones gives 0.
int ToneDigitConvert(int direction, bool lastMatch, int value) {
    if (direction == TONE_TO_CODE) {
        for (const TONE_DIGIT& digit : TONE_DIGITS)
            if (digit.character == value) return digit.code;
        return 0;
    }
    if (direction != CODE_TO_TONE) return 0;
    char found = '\0';
    for (const TONE_DIGIT& digit : TONE_DIGITS) {
        if (digit.code != value) continue;
        found = digit.character;
        // Stopping at the first match gives G for 10 and E for 14; with lastMatch the loop runs on
        // and gives A and R instead.
        if (!lastMatch) break;
    }
    return found;
}

// ---- Generation 2 sequence items ----------------------------------------------------------------
std::int16_t EncodeRepSeq1(FI_ITEM*, RADIO_ITEM* item, int) {
    // The functions of this block differ only in the row they pass. The field, burst, kind and
    // "NONE" handling all follow from it, so a change in behaviour belongs in the table or in the
    // shared functions.
    return EncodeSequence(REP_SEQ_1_ROW, item);
}
void DecodeRepSeq1(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(REP_SEQ_1_ROW, item);
}
std::int16_t EncodeRepSeq2(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(REP_SEQ_2_ROW, item);
}
void DecodeRepSeq2(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(REP_SEQ_2_ROW, item);
}
std::int16_t EncodeRepSeq3(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(REP_SEQ_3_ROW, item);
}
void DecodeRepSeq3(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(REP_SEQ_3_ROW, item);
}
std::int16_t EncodeRepSeq4(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(REP_SEQ_4_ROW, item);
}
void DecodeRepSeq4(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(REP_SEQ_4_ROW, item);
}
std::int16_t EncodeAniSeq(FI_ITEM*, RADIO_ITEM* item, int) {
    // This row alone also depends on the A.N.I. option fields, which can turn its text into
    // "NONE".
    return EncodeSequence(ANI_SEQ_ROW, item);
}
void DecodeAniSeq(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(ANI_SEQ_ROW, item);
}
std::int16_t EncodeAutoAckSeq(FI_ITEM*, RADIO_ITEM* item, int) {
    // Takes its tones from the auto-acknowledge format's A burst and its status form from that
    // format's S burst, not from the Tx format.
    return EncodeSequence(AUTO_ACK_SEQ_ROW, item);
}
void DecodeAutoAckSeq(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(AUTO_ACK_SEQ_ROW, item);
}
std::int16_t EncodeCallerIDSeq(FI_ITEM*, RADIO_ITEM* item, int) {
    // The tone count falls back to the auto-acknowledge format's C burst when the Tx format has
    // none, and no status is coded.
    return EncodeSequence(CALLER_ID_SEQ_ROW, item);
}
void DecodeCallerIDSeq(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(CALLER_ID_SEQ_ROW, item);
}
std::int16_t EncodeTxCall1(FI_ITEM*, RADIO_ITEM* item, int) {
    // Carries TXCALL 1 in generation 2 only; generation 1 has it in item 9, through
    // EncodeTxCall1Setup.
    return EncodeSequence(TX_CALL_1_ROW, item);
}
void DecodeTxCall1(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(TX_CALL_1_ROW, item);
}
std::int16_t EncodeTxCall2(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(TX_CALL_2_ROW, item);
}
void DecodeTxCall2(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(TX_CALL_2_ROW, item);
}
std::int16_t EncodeTxCall3(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(TX_CALL_3_ROW, item);
}
void DecodeTxCall3(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(TX_CALL_3_ROW, item);
}
std::int16_t EncodeTxCall4(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(TX_CALL_4_ROW, item);
}
void DecodeTxCall4(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(TX_CALL_4_ROW, item);
}
std::int16_t EncodeTxCall5(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(TX_CALL_5_ROW, item);
}
void DecodeTxCall5(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(TX_CALL_5_ROW, item);
}
std::int16_t EncodeTxCall6(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(TX_CALL_6_ROW, item);
}
void DecodeTxCall6(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(TX_CALL_6_ROW, item);
}
std::int16_t EncodeTxCall7(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(TX_CALL_7_ROW, item);
}
void DecodeTxCall7(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(TX_CALL_7_ROW, item);
}
std::int16_t EncodeTxCall8(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(TX_CALL_8_ROW, item);
}
void DecodeTxCall8(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(TX_CALL_8_ROW, item);
}
std::int16_t EncodeTxCall9(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeSequence(TX_CALL_9_ROW, item);
}
void DecodeTxCall9(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeSequence(TX_CALL_9_ROW, item);
}

// ---- Item 9 -------------------------------------------------------------------------------------
std::int16_t EncodeRxDecode(FI_ITEM*, RADIO_ITEM* item, int) {
    const char* text = rxDecode->GetValue(0);
    // Generation 2 takes the length from the receive format's R burst and may get 0, in which case
    // no tones are written; generation 1 always has five.
    const int count =
        Generation2() ? std::min(BurstLength(RX_R), LONGEST_BURST) : GENERATION_1_TONES;
    for (int i = 0; i < count; ++i)
        item->OrData(i, static_cast<std::uint8_t>(CodeOf(CharacterAt(text, i)) & CODE_BITS));
    // The count less one goes into the top three bits: 5 tones give 4 << 5 = 0x80 and 8 give 0xE0.
    // Generation 1 must not write it, because byte 10 is then the first TXCALL 1 tone.
    if (Generation2() && count > 0)
        item->OrData(RX_COUNT_BYTE, static_cast<std::uint8_t>((count - 1) << RX_COUNT_SHIFT));
    return EndAt(item, PARAMETERS_SIZE);
}

void DecodeRxDecode(RADIO_ITEM* item, FI_ITEM*, int) {
    int count = GENERATION_1_TONES;
    if (Generation2()) {
        // Has to precede the BurstLength call below, which sets how many bytes are read as tones.
        ForgetStaleBursts(*item);
        count = std::min(BurstLength(RX_R), LONGEST_BURST);
    }
    // When the format has no R burst the field keeps its text instead of being emptied.
    if (count > 0) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            const char tone = ToneOf(ItemByte(*item, i) & CODE_BITS);
            if (tone == '\0') break;
            text += tone;
        }
        StoreText(rxDecode, text);
    }
    DecodeDone(item);
}

std::int16_t EncodeTxCall1Setup(FI_ITEM*, RADIO_ITEM* item, int) {
    // Generation 2 writes no TXCALL 1 here, where byte 10 holds the receive tone count, but the
    // item still gets its full size.
    if (Generation2()) return EndAt(item, PARAMETERS_SIZE);
    const char* text = txCall1->GetValue(0);
    for (int i = 0; i < GENERATION_1_TONES; ++i)
        item->OrData(TX_CALL_1_BYTE + i,
                     static_cast<std::uint8_t>(CodeOf(CharacterAt(text, i)) & CODE_BITS));
    // Only the exact seven-character form has a status. For "12345-E" bytes 10 to 14 hold 1 to 5,
    // byte 16 holds 14 and byte 21 holds 0x90; "12345" or "12345-" gives 0x70.
    if (std::strlen(text) == GENERATION_1_WITH_STATUS) {
        item->OrData(
            TX_CALL_1_STATUS_BYTE,
            static_cast<std::uint8_t>(CodeOf(text[GENERATION_1_WITH_STATUS - 1]) & CODE_BITS));
        item->OrData(TX_CALL_1_FORM_BYTE, TX_CALL_1_WITH_STATUS);
    } else {
        item->OrData(TX_CALL_1_FORM_BYTE, TX_CALL_1_WITHOUT_STATUS);
    }
    return EndAt(item, PARAMETERS_SIZE);
}

// Generation 2 has nothing to do here: entry 72 stored TXCALL 1 from its own item, and copying a
// text kept from it could bring in one of an earlier pass when that item was missing. In
// generation 1 only a high nibble 9 in byte 21 adds a status; any other ends the text after the
// five tones.
void DecodeTxCall1Setup(RADIO_ITEM* item, FI_ITEM*, int) {
    if (!Generation2()) {
        std::string text;
        for (int i = 0; i < GENERATION_1_TONES; ++i) {
            const char tone = ToneOf(ItemByte(*item, TX_CALL_1_BYTE + i) & CODE_BITS);
            if (tone == '\0') break;
            text += tone;
        }
        if ((ItemByte(*item, TX_CALL_1_FORM_BYTE) >> NIBBLE) == WITH_STATUS_NIBBLE) {
            text += GAP;
            // Read as a hex digit, not as a tone. A code above 15 gives no digit and leaves the
            // text ending in the gap character.
            const char status = HexDigitOf(ItemByte(*item, TX_CALL_1_STATUS_BYTE) & CODE_BITS);
            if (status != '\0') text += status;
        }
        StoreText(txCall1, text);
    }
    DecodeDone(item);
}

// ---- Item 8 -------------------------------------------------------------------------------------
std::int16_t EncodeAniSeqGen1(FI_ITEM*, RADIO_ITEM* item, int) {
    if (Generation2()) return EndAt(item, SelcallOptionsSize());
    char* text = aniSeq->GetValue(0);
    UpperCaseInPlace(text);
    // Leaves the tone bytes unwritten. The decoder does not need them for "NONE", which it derives
    // from the option bits of byte 3.
    if (IsText(text, NONE_TEXT) || AllAniOptionsDisabled())
        return EndAt(item, SelcallOptionsSize());
    std::uint8_t codes[GENERATION_1_TONES];
    for (int i = 0; i < GENERATION_1_TONES; ++i)
        codes[i] = CodeOf(CharacterAt(text, i)) & NIBBLE_MASK;
    // Two tones to a byte, the first in the high nibble: "12345-E" gives 0x12, 0x34 and 0x50. The
    // low nibble of byte 2 is left free for the status, which makes it 0x5E.
    item->OrData(0, static_cast<std::uint8_t>(codes[0] << NIBBLE | codes[1]));
    item->OrData(1, static_cast<std::uint8_t>(codes[2] << NIBBLE | codes[3]));
    item->OrData(2, static_cast<std::uint8_t>(codes[4] << NIBBLE));
    if (std::strlen(text) == GENERATION_1_WITH_STATUS) {
        item->OrData(2, CodeOf(text[GENERATION_1_WITH_STATUS - 1]) & NIBBLE_MASK);
        // Needed because a status of 0 leaves the nibble at 0, just as no status does; bit 7 tells
        // the two apart.
        item->OrData(ANI_FLAGS_BYTE, ANI_STATUS_FLAG);
    }
    return EndAt(item, SelcallOptionsSize());
}

void DecodeAniSeqGen1(RADIO_ITEM* item, FI_ITEM*, int) {
    if (!Generation2()) {
        const int flags = ItemByte(*item, ANI_FLAGS_BYTE);
        std::string text = NONE_TEXT;
        // Without an option bit the text stays "NONE", whatever the tone nibbles hold.
        if ((flags & ANI_OPTION_BITS) != 0) {
            const int nibbles[GENERATION_1_TONES] = {
                ItemByte(*item, 0) >> NIBBLE, ItemByte(*item, 0) & NIBBLE_MASK,
                ItemByte(*item, 1) >> NIBBLE, ItemByte(*item, 1) & NIBBLE_MASK,
                ItemByte(*item, 2) >> NIBBLE,
            };
            text.clear();
            // No end check is needed as in the other decoders: every value from 0 to 15 has a
            // tone, so five characters always result.
            for (int nibble : nibbles) text += ToneOf(nibble);
            if ((flags & ANI_STATUS_FLAG) != 0) {
                text += GAP;
                text += HexDigitOf(ItemByte(*item, 2) & NIBBLE_MASK);
            }
        }
        StoreText(aniSeq, text);
    }
    DecodeDone(item);
}
