// The codecs of the K6570 SELCALL setup and formats: the setup values in items 8 and 9, the burst
// structure of the three format texts in item 54 (generation 2) and the Tx format's flags and
// gaps in item 9, the BEEP flags, and the fixed SELCALL bytes of items 9 and 31. The format
// codecs fill the burst table and the Tx format gaps that the sequence codecs of the same pass
// read (k6570_selcall_sequences.h); both live for the whole run and hold only the current pass's
// values. Callbacks of the item map, in its order.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// ---- The burst table: per burst of the three formats its letter and the digit of its first
// run's length ("1" to "8"); both 0 for a burst the format lacks ----
enum FORMAT_BURST {
    TX_B,
    TX_R,
    TX_C,
    TX_S,
    RX_R,
    RX_C,
    RX_S,
    ACK_B,
    ACK_A,
    ACK_C,
    ACK_S,
    FORMAT_BURST_COUNT,
};

struct FORMAT_BURST_ENTRY {
    char letter = 0;
    char digit = 0;
};

extern FORMAT_BURST_ENTRY formatBurstTable[FORMAT_BURST_COUNT];

// The length an entry holds, 0 for none.
int BurstLength(FORMAT_BURST burst);
// A decoder reading the table calls this first: when the items being decoded hold no item 54
// the table is of an earlier pass and is emptied, so that nothing of another configuration is
// read into this one. Answers whether the table is this pass's.
bool ForgetStaleBursts(const RADIO_ITEM& item);

// What EncodeSelcallSetup measured of `txFormat` for the encoders after it in the same pass.
struct TX_FORMAT_GAPS {
    int afterB = 0;
    int afterFirst = 0;  // after the first of the R and C bursts, when it has both
    int beforeS = 0;
    int statusMarker = 0;  // 2 with an S burst, else 0
    bool rBeforeC = false;
    bool cBeforeR = false;
    bool statusPresent = false;
    bool lidNotZero = false;
};

extern TX_FORMAT_GAPS txFormatGaps;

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

// ---- Formats (generation 2; generation 1 writes no item 54 and reads nothing of it). A decoded
// text is the one its bytes save back as (bytes no encoder writes are settled to such a text),
// and the table holds the bursts of that text ----
// Item 54 bytes 0-3 (each 0x10 | length of the first run): Tx B, R, C, S. Encoding empties the
// burst table first (in both generations); decoding empties it and fills the Tx entries.
std::int16_t EncodeTxFormat(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxFormat(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 9 byte 11 flags of `txFormat` (0x80 LID not 0, 0x40 B, 0x20 S, 0x08 R before C, 0x10 C
// before R) and bytes 14-17 its gaps and S marker, kept in txFormatGaps; decoding rebuilds
// `txFormat` from the Tx entries and these bytes. Bound to "repSeq1". Cursor 32.
std::int16_t EncodeSelcallSetup(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeSelcallSetup(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 54 bytes 4-6 Rx R, C, S (byte 4 bit 5: R before C) and byte 7 its gaps; decoding rebuilds
// `rxFormat`.
std::int16_t EncodeRxFormat(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRxFormat(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 54 bytes 8-11 auto-acknowledge B, A, C, S (byte 8 bit 5: C before A) and bytes 12-13 its
// gaps; decoding rebuilds `autoAckFormat`.
std::int16_t EncodeAutoAckFormat(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoAckFormat(RADIO_ITEM* item, FI_ITEM* field, int row);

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
