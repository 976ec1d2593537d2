// The item codecs of the "Unit - Identity" page: the own individual ident (item 2), the own
// group addresses (item 3, in both layouts) and how many are used (item 151), the four number
// range limits (items 102, 103, 107, 108) and call queuing (items 111 and one bit of item 112, a
// K6560's only). Callbacks of the item map; they OR their bytes into the zeroed item and never
// read past it.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Bit 4 of item 112 as last decoded on a K6560: the decoder of item 111 reads it.
extern std::int16_t callQueuingBit;

// Item 2: the ident of the own individual number. Decoding also rebuilds the own string.
void DecodeOwnIndNum(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeOwnIndNum(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 3: from database version 3 eight records of 4 bytes, below four of 3; a record holds the
// own prefix code and a unit's ident, or a prefix code and ident of another fleet, and from
// version 3 the user-programmable bit (bit 0) and whether an ident was given (bit 1). Rows from
// maxNumberGrpAddress on are zero. Decoding rebuilds the own group string.
void DecodeOwnGpAdrNumber(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeOwnGpAdrNumber(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 151 (from version 3): maxNumberGrpAddress, 1 .. 8; below version 3 it is 4.
void DecodeMaxNumberGrpAddress(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeMaxNumberGrpAddress(FI_ITEM* field, RADIO_ITEM* item, int row);
// Items 102, 107 (individual) and 103, 108 (group): 0, or the limit's ident. One pair serves the
// four limits: the field tells which.
void DecodeNumberRange(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeNumberRange(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 111: 20 queues calls ("Full", "Unanswered"), 1 does not ("None"); item 112 bit 4 is set
// for "None" and "Unanswered". Other models have neither (item 111 is left out); the entry of
// item 112 is bound to modelCode only to have a field and never touches it.
void DecodeCallQueuing(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeCallQueuing(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeCallQueuingBit(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeCallQueuingBit(FI_ITEM* field, RADIO_ITEM* item, int row);
