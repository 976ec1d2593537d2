// The K6580 channel records: item 11 holds one 17-byte record per channel in use, the chan1 rows
// first and then the chan2 rows, and item 6 the number of digits of the highest channel or group
// ID. Callbacks of the item map; they own nothing.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

inline constexpr int CHANNEL_RECORD_SIZE = 17;

// Item 11 from both channel tables; the cursor ends after the last record. The entry is bound
// to chan1_chanId, but the records of both pages are written at once.
std::int16_t EncodeChannels(FI_ITEM* field, RADIO_ITEM* item, int row);
// Both channel tables from item 11: whole records only, at most 50 per page, the page-1 records
// up to the first that carries the page-2 bit. The rows in use, numChan1 and numChan2 follow the
// records; the flags the records carry (hidden channels, talk-around, birdie) are set and
// cleared from them, and an unknown signalling code decodes as none, reported once.
void DecodeChannels(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 6: 1, 2 or 3, the decimal digits of the highest ID in use (1 without any).
std::int16_t EncodeIdDigits(FI_ITEM* field, RADIO_ITEM* item, int row);
