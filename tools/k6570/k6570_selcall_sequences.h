// The codecs of the K6570 SELCALL sequences: in generation 2 one 11-byte item each (32 to 47:
// tone codes, a flags byte, the status) and `rxDecode` in item 9, their lengths taken from the
// burst table the format codecs filled in the same pass (k6570_selcall_codecs.h); in generation
// 1 the A.N.I. sequence packed into item 8 and TXCALL 1 and `rxDecode` into item 9. Callbacks of
// the item map, in its order.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// The tone digits and their codes: "0"-"9" 0-9, G and A 10, B 11, C 12, D 13, E and R 14, F 15.
// Direction 0: the code of a character (0 for none); direction 1: the character of a code, the
// first row's (G, E) or with `lastMatch` the last row's (A, R), NUL for a code without a row.
// Any other direction: 0.
inline constexpr int TONE_TO_CODE = 0;
inline constexpr int CODE_TO_TONE = 1;
int ToneDigitConvert(int direction, bool lastMatch, int value);

// ---- Generation 2 sequence items (generation 1 writes none of them and reads nothing). Byte 8:
// bit 7 "NONE", bits 3-5 the status mode (0 none, 1 or 5 one status number in byte 9, 3 two
// status tones in bytes 9 and 10), bits 0-2 the tone count - 1. Cursor 11 ----
// Items 34-37: as many tones as the Tx format's B burst.
std::int16_t EncodeRepSeq1(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRepSeq1(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeRepSeq2(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRepSeq2(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeRepSeq3(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRepSeq3(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeRepSeq4(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRepSeq4(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 33, `aniSeq` (bound to "autoAckSeq"): "NONE" also while no A.N.I. option is Enabled;
// "BEEP" writes nothing here (item 9 byte 20 holds it).
std::int16_t EncodeAniSeq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAniSeq(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 32, `autoAckSeq`; "BEEP" writes nothing here.
std::int16_t EncodeAutoAckSeq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoAckSeq(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 47: the Tx format's C burst of tones, else the auto-acknowledge format's.
std::int16_t EncodeCallerIDSeq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeCallerIDSeq(RADIO_ITEM* item, FI_ITEM* field, int row);
// Items 38-46: TXCALL 1 (bound to "txCall2") to 9, the Tx format's R burst of tones and its
// status.
std::int16_t EncodeTxCall1(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall1(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTxCall2(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall2(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTxCall3(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall3(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTxCall4(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall4(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTxCall5(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall5(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTxCall6(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall6(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTxCall7(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall7(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTxCall8(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall8(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTxCall9(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall9(RADIO_ITEM* item, FI_ITEM* field, int row);

// ---- Item 9 ----
// `rxDecode`: generation 2 the Rx format's R burst of tone codes in bits 0-4 of bytes 0 on and
// that count - 1 in bits 5-7 of byte 10; generation 1 five codes in bytes 0-4. Cursor 32.
std::int16_t EncodeRxDecode(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRxDecode(RADIO_ITEM* item, FI_ITEM* field, int row);
// Generation 1 TXCALL 1 (bound to "txCall2"): five codes in bits 0-4 of bytes 10-14, a status
// code in byte 16, and byte 21's high nibble 9 with a status, else 7. Generation 2 writes and
// reads nothing here (entry 72 decoded TXCALL 1 already). Cursor 32.
std::int16_t EncodeTxCall1Setup(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCall1Setup(RADIO_ITEM* item, FI_ITEM* field, int row);

// ---- Item 8 ----
// Generation 1 `aniSeq` (bound to "autoAckSeq"): five tone codes in the nibbles of bytes 0-2,
// the status code in byte 2's low nibble with byte 3 bit 7; none while no A.N.I. option is
// Enabled. Cursor 6 (3 in generation 2, which has none here).
std::int16_t EncodeAniSeqGen1(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAniSeqGen1(RADIO_ITEM* item, FI_ITEM* field, int row);
