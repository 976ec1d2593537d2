// The codecs of the K6580 SELCALL setup and features: their single bytes of the SELCALL item
// (bytes 121 to 136, left out with the item while SELCALL is not fitted), their flag bits of the
// options item (item 5), the status count of the counts item (item 1 byte 5), and the decoders
// that bring the configuration into line after a read or load. Callbacks of the item map.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// ---- Item 14 ------------------------------------------------------------------------------------
// Byte 121: R - dialLen, R being the R tones of txFormat (decoded before it); read back within
// 0 to R.
std::int16_t EncodeDialLen(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeDialLen(RADIO_ITEM* item, FI_ITEM* field, int row);
// Bytes 122 and 123: the stored values.
std::int16_t EncodeToneSet(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeToneSet(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTonePeriod(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTonePeriod(RADIO_ITEM* item, FI_ITEM* field, int row);
// Byte 124: lID / 20.
std::int16_t EncodeLID(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeLID(RADIO_ITEM* item, FI_ITEM* field, int row);
// Byte 125: "0"-"9" as 0-9, "A"-"F" as 10-15, "N" as 31.
std::int16_t EncodeLIT(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeLIT(RADIO_ITEM* item, FI_ITEM* field, int row);
// Bytes 126 and 136: the values.
std::int16_t EncodeIntAlert(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeIntAlert(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeAniSupTime(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAniSupTime(RADIO_ITEM* item, FI_ITEM* field, int row);
// Bytes 129-130: the stored value x 10, high byte first.
std::int16_t EncodeAutoAckDelayTime(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoAckDelayTime(RADIO_ITEM* item, FI_ITEM* field, int row);
// Bytes 131 and 132: the status, nothing for "NONE" (its flag in item 5 says which). The
// deactivation reads back "NONE" while the activation is.
std::int16_t EncodeActivateStunStatus(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeActivateStunStatus(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeDeactivateStunStatus(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeDeactivateStunStatus(RADIO_ITEM* item, FI_ITEM* field, int row);
// Bytes 133 and 134: the status, 100 for "NONE".
std::int16_t EncodeQuietStatus(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeQuietStatus(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeDiversionStatus(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeDiversionStatus(RADIO_ITEM* item, FI_ITEM* field, int row);
// Byte 135: the channel ID, 0 for "NONE".
std::int16_t EncodeDiversionChannel(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeDiversionChannel(RADIO_ITEM* item, FI_ITEM* field, int row);

// ---- Item 1 byte 5
// ------------------------------------------------------------------------------- The Status
// Display rows in use; the cursor ends at the item's value size.
std::int16_t EncodeMaxStatusDigit(FI_ITEM* field, RADIO_ITEM* item, int row);
// maxStatusDigit := the byte, no more than its upper bound allows; then the rows follow it.
void DecodeMaxStatusDigit(RADIO_ITEM* item, FI_ITEM* field, int row);

// ---- Item 5 (no SELCALL test) -------------------------------------------------------------------
// Byte 1: 0x04 while dialLen is not 0, 0x02 while maxStatusDigit is not 0.
std::int16_t EncodeDialLenFlag(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeMaxStatusDigitFlag(FI_ITEM* field, RADIO_ITEM* item, int row);
// Byte 2 bit 0x02; with all three ANI options disabled there is no ANI sequence.
void DecodeTrailingAni(RADIO_ITEM* item, FI_ITEM* field, int row);
// Byte 4: 0x01 autoCallIdent, 0x02 thirdToneReset, 0x04 aniDecoding, 0x10 quietStatus is not
// "NONE", 0x20 cUSD.
std::int16_t EncodeAutoCallIdent(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoCallIdent(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeThirdToneReset(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeThirdToneReset(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeAniDecoding(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAniDecoding(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeQuietStatusFlag(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeCUSD(FI_ITEM* field, RADIO_ITEM* item, int row);
// Also the end of the SELCALL entries: with SELCALL not fitted every SELCALL field goes back to
// the values of a radio without it, whatever the items held.
void DecodeCUSD(RADIO_ITEM* item, FI_ITEM* field, int row);
// Byte 5: 0x02 while activateStunStatus is not "NONE"; 0x10 rxCallQ "Enabled", from database
// version 102 (older ones read "Disabled").
std::int16_t EncodeActivateStunFlag(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeActivateStunFlag(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeRxCallQ(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRxCallQ(RADIO_ITEM* item, FI_ITEM* field, int row);
