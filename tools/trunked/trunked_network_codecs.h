// The items of the network pages: the SYNC sequence (140), pre-emphasis (153, from database
// version 6), the constant items 50, 97 and 99, th (63), the revalidation hunt (124), the vote
// now advice (149), the hunt channels (21, with their count in 22) and the non-applicable
// channels (25). Callbacks of the item map; multi-byte numbers are high byte first, and the
// decoders read no byte past their item.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Item 140: the SYNC sequence as a 16-bit number whose hexadecimal form is the text.
std::int16_t EncodeSyncSeq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeSyncSeq(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 153: the stored value of `preEmphasis`; the item does not exist below database version 6.
std::int16_t EncodePreEmphasis(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodePreEmphasis(RADIO_ITEM* item, FI_ITEM* field, int row);
// Items the radio needs with fixed contents (their anchor fields' values are not used).
std::int16_t EncodeItem50(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeItem97(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeItem99(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 63: th x 40 / 3, 16 bits.
std::int16_t EncodeTh(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTh(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 124: the revalidation interval in periods of 128/1200 s; 0 while the hunt is disabled.
std::int16_t EncodeRevalHunt(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRevalHunt(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 149: bit 0 "act on vote now", bits 4-1 the advice.
std::int16_t EncodeVoteNowAdvice(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeVoteNowAdvice(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 21: one 2-byte record per hunt row (bit 15 "Timeshared", bits 14-0 the channel), zeros
// after the last; item 22: the number of rows.
std::int16_t EncodeNormHuntChanChan(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeNormHuntChanChan(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeNormHuntChanChanCount(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 25: one 4-byte record per non-applicable range (from, to), zeros after the last.
std::int16_t EncodeNonApplChanNumFrom(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeNonApplChanNumFrom(RADIO_ITEM* item, FI_ITEM* field, int row);
