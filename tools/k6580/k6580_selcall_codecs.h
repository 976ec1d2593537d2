// The K6580 SELCALL item (item 14, 163 bytes, present only while SELCALL is fitted): the packing
// of the formats as runs and of the sequences as tone counts and 4-bit tones, the codecs of the
// identity fields, and the two options item entries that say which sequences are present.
// Callbacks of the item map; they own nothing.
#pragma once

#include <cstdint>
#include <string>

#include "tools/k6580/k6580_codec_support.h"

class FI_ITEM;
class FI_STRING;
class RADIO_ITEM;

inline constexpr int SELCALL_ITEM = 14;
inline constexpr int SELCALL_ITEM_SIZE = 163;

// Places in item 14.
inline constexpr int RX_DECODE_PLACE = 0;
inline constexpr int MON_SEQ_PLACE = 5;
inline constexpr int TX_CALL_PLACES[] = {10, 18, 26, 34, 42};
inline constexpr int REP_SEQ_PLACES[] = {50, 58, 66, 74, 82};
inline constexpr int AUTO_ACK_SEQ_PLACE = 98;
inline constexpr int ANI_SEQ_PLACE = 106;
inline constexpr int CALL_IDENT_SEQ_PLACE = 114;
inline constexpr int TX_FORMAT_PLACE = 137;
inline constexpr int TX_FORMAT_PAIRS = 7;
inline constexpr int RX_FORMAT_PLACE = 152;
inline constexpr int RX_FORMAT_PAIRS = 5;

// ---- The item's presence -----------------------------------------------------------------------
// True unless selcall shows "Not Fitted".
bool IsSelcallFitted();
// What every item 14 encoder does first: with SELCALL fitted the cursor goes to the position and
// the answer is true; without, the cursor goes to 0, which leaves the item out, and the encoder
// writes nothing.
bool OpenSelcallItem(RADIO_ITEM* item, int position);

// ---- Tones --------------------------------------------------------------------------------------
// "0"-"9" 0-9, "A"-"F" 10-15, the group tone "G" 10; anything else 0.
std::uint8_t ToneCharToNibble(char tone);
// 0-9 "0"-"9", 10 the group tone "G", 11-15 "B"-"F".
char NibbleToToneChar(int nibble);
// The status byte of a status text: the low byte of its leading decimal value (0 for none).
std::uint8_t StatusByte(const char* text);
// The text of a status byte, in decimal.
std::string StatusText(int byte);

// ---- The shared packers (field, item, position) -------------------------------------------------
// One pair per burst: a letter and its length, a gap as "G" and the characters since the end of
// the previous gap, this gap included; at most maximumPairs pairs, then a 0.
void EncodeFormatRuns(FI_STRING* field, RADIO_ITEM* item, int position, int maximumPairs);
// Never more than the field holds, and a gap shorter than the letters before it is no gap. The
// decoders keep their field's default when the item does not hold the field's bytes whole.
void DecodeFormatRuns(FI_STRING* field, RADIO_ITEM* item, int position, int maximumPairs);
// 8 bytes: the tone count, the tones two to a byte (high half first), the status at position
// + 7 (0-99, 100 none, 101 "V", 102 "BEEP"). "NONE" is all 0 with status 100.
void EncodeCallSequence(FI_STRING* field, RADIO_ITEM* item, int position);
// The tones are cut so that tones and status fit the field.
void DecodeCallSequence(FI_STRING* field, RADIO_ITEM* item, int position);
// 5 bytes: the tone count and up to 8 tones; "NONE" is all 0.
void EncodeToneSequence(FI_STRING* field, RADIO_ITEM* item, int position);
void DecodeToneSequence(FI_STRING* field, RADIO_ITEM* item, int position);

// ---- Item 14 codecs of the identity fields -----------------------------------------------------
std::int16_t EncodeTxFormat(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxFormat(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeRxFormat(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRxFormat(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTxCall1(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeTxCall2(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeTxCall3(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeTxCall4(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeTxCall5(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall1(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeTxCall2(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeTxCall3(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeTxCall4(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeTxCall5(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeRepSeq1(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeRepSeq2(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeRepSeq3(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeRepSeq4(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeRepSeq5(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRepSeq1(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeRepSeq2(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeRepSeq3(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeRepSeq4(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeRepSeq5(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeRxDecode(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRxDecode(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeMonSeq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeMonSeq(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeAutoAckSeq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoAckSeq(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeAniSeq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAniSeq(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeCallIdentSeq(FI_ITEM* field, RADIO_ITEM* item, int row);
// "NONE" without reading while the (already decoded) txFormat has no C.
void DecodeCallIdentSeq(RADIO_ITEM* item, FI_ITEM* field, int row);

// ---- Item 5, whether SELCALL is fitted or not ---------------------------------------------------
// Byte 4 bit 0x40, unless rxFormat ends in a gap and exactly one S.
std::int16_t EncodeRxFormatFlag(FI_ITEM* field, RADIO_ITEM* item, int row);
// Byte 3 bit 0x02 while autoAckSeq is not "NONE", byte 4 bit 0x08 while monSeq is not.
std::int16_t EncodeSeqPresenceFlags(FI_ITEM* field, RADIO_ITEM* item, int row);
// A clear bit makes its sequence "NONE", whatever item 14 held.
void DecodeSeqPresenceFlags(RADIO_ITEM* item, FI_ITEM* field, int row);
