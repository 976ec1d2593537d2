// The "Unit - Acquisition Data" page of kprog60t: the acquisition authorisations (a full, area or
// zone code each, as wide as the network's field lengths allow), the network-dependent preference
// data and the home zone, with their items 16 and 59. Callbacks of the field table and the item
// map; the rows are those of `acqAuthrn` and `nddPrefData`, which the field list owns.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Check of `acqAuthrn_type` (the current row): "Zone" or "Area" only while "Network - Identity"
// gives that field a length.
std::int16_t CheckAcqAuthrnType();
// The widest code of the current row's type: a zone or area code of its field length, a full code
// of 4 bits on a regional network and 9 on a national one.
std::int32_t MaxAcqAuthrnCode();
// 9 bits on a national network, else 4.
std::int32_t MaxNddPrefDataFldLen();
// The widest value of the current row's field length.
std::int32_t MaxNddPrefDataValue();
// The widest zone of the zone field length.
std::int32_t MaxHomeZone();

// Item 16: a 2-byte record per row in use, the type's flag (0x80 area, 0x40 zone, 0x20 full) and
// bits 12-8 of the code, then bits 7-0; the decoder stops at a record of no flag.
std::int16_t EncodeAcqAuthrnCode(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAcqAuthrnCode(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 59: a 3-byte record per row in use, the value high byte first, then the field length in
// bits 3-0 and the priority in bits 7-4; the decoder stops at a record whose third byte is 0.
std::int16_t EncodeNddPrefDataFldLen(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeNddPrefDataFldLen(RADIO_ITEM* item, FI_ITEM* field, int row);
