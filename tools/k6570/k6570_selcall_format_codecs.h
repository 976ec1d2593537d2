// The codecs of the K6570 SELCALL formats: the burst structure of the three format texts in item
// 54 (generation 2) and the Tx format's flags and gaps in item 9. They fill the burst table and
// the Tx format gaps that the sequence and BEEP codecs of the same pass read; both live for the
// whole run and hold only the current pass's values. Callbacks of the item map, in its order.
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

// Item 9 flag bits of a format (the Tx format in byte 11, the auto-acknowledge format in 12, the
// A.N.I. in 13).
inline constexpr std::uint8_t LID_FLAG = 0x80;
inline constexpr std::uint8_t B_FLAG = 0x40;
inline constexpr std::uint8_t S_FLAG = 0x20;
inline constexpr std::uint8_t C_FIRST_FLAG = 0x10;
inline constexpr std::uint8_t R_FIRST_FLAG = 0x08;
// The order bits of the identity and C bursts of a text: R_FIRST_FLAG with the identity burst
// first, C_FIRST_FLAG with C first, both for a C without the identity burst, none without C.
std::uint8_t OrderFlags(const char* text, char identity);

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
