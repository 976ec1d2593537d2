// The codecs of the K6570 SELCALL setup: the setup values in items 8 and 9, the BEEP flags with
// the format flags beside them in item 9, and the fixed SELCALL bytes of items 9 and 31. The
// formats are in k6570_selcall_format_codecs.h, the sequences in k6570_selcall_sequences.h.
// Callbacks of the item map, in its order.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// ---- Setup values (item 8: generation 2 byte 0 flags, 1 and 2; generation 1 byte 3 flags, 4
// and 5; item 9 as below). Cursor 3 / 6 for item 8, 32 for item 9 ----
// Item 9 byte 9 bits 0-6 (generation 1: byte 26 bits 0-4).
std::int16_t EncodeLIT(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeLIT(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 9 byte 8 (generation 1: byte 27) := milliseconds / 20.
std::int16_t EncodeLID(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeLID(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 9 byte 9 bit 7 (generation 1: byte 29 bit 5) International.
std::int16_t EncodeGrpFmt(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeGrpFmt(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 8 flags bit 5.
std::int16_t EncodeAutoAckBeep(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoAckBeep(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 9 byte 19 tenths of a second; generation 1 has none and a fixed 0.5 s.
std::int16_t EncodeAutoAckDelay(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoAckDelay(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 8 flags bits 0, 2 and 1; decoding the last of them sets `aniSeq` to "NONE" when none is
// Enabled (the sequence entries decode it again afterwards).
std::int16_t EncodeLeadingAni(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeLeadingAni(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeRandomAni(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRandomAni(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTrailingAni(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTrailingAni(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 8 byte 1 (generation 1: 4) and byte 2 (5), in seconds.
std::int16_t EncodeAniSupTime(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAniSupTime(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeAlertDuration(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAlertDuration(RADIO_ITEM* item, FI_ITEM* field, int row);

// ---- BEEP flags in item 9 (generation 2). Cursor 32 ----
// Byte 20 bit 1 for an A.N.I. "BEEP", else byte 13 the Tx format's flags; byte 18 |= 0x10.
// Bound to "autoAckSeq".
std::int16_t EncodeAniSeqBeep(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAniSeqBeep(RADIO_ITEM* item, FI_ITEM* field, int row);
// Byte 20 bit 0 for an auto-acknowledge "BEEP"; byte 12 the auto-acknowledge format's flags.
// Bound to "callerIDSeq".
std::int16_t EncodeAutoAckSeqBeep(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoAckSeqBeep(RADIO_ITEM* item, FI_ITEM* field, int row);

// ---- Fixed bytes (encode only) ----
// Item 31 := 25, 50, 100 in generation 2; not written in generation 1.
std::int16_t EncodeTonePeriodGen2(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 9, the last entry of it: the constant bits of the generation's layout. Cursor 32.
std::int16_t EncodeTonePeriodGen1(FI_ITEM* field, RADIO_ITEM* item, int row);
