// The item codecs of the two own fleet pages: the prefix, the fleet codes and highest idents of
// the individual and group fleet, the ANN number model, the prime despatcher and emergency
// address, and the ANN fleet structure (items 1, 4 to 9, 13, 15, 146, 147). Callbacks of the item
// map; they address bytes from the cursor, OR them into the zeroed item and never read past it.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// The size class (2 or 3 digits) items 6 and 7 gave, for the decoders of items 8 and 9.
extern std::int16_t indHighestClass;
extern std::int16_t grpHighestClass;

// Two bytes, high byte first: read (0 past the item) and ORed in.
std::int32_t ItemWord(const RADIO_ITEM& item, int index);
void OrItemWord(RADIO_ITEM* item, int index, std::int32_t value);

// Item 1: the prefix code (ftNumPref - 200).
void DecodeFtNumPref(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeFtNumPref(FI_ITEM* field, RADIO_ITEM* item, int row);
// Items 4 and 5: the fleet codes (fleet - 2000) x 2; a group code of 0 is no group fleet.
void DecodeFtIndNum(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeFtIndNum(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeFtGpNum(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeFtGpNum(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 146: the stored value of annNumModel.
void DecodeAnnNumModel(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeAnnNumModel(FI_ITEM* field, RADIO_ITEM* item, int row);
// Items 6 and 7: 1 for a two-digit fleet; items 8 and 9: the ident of the highest number.
void DecodeHighIndNumInFtClass(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeHighIndNumInFtClass(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeHighIndNumInFt(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeHighIndNumInFt(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeHighGpNumInFtClass(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeHighGpNumInFtClass(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeHighGpNumInFt(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeHighGpNumInFt(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 13: the prime despatcher's ident, 0 for none.
void DecodePrimeDespNum(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodePrimeDespNum(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 15: the prime emergency address, a unit of the own fleet or a prefix code and ident.
void DecodePrimeEmergAdrNumber(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodePrimeEmergAdrNumber(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 147, one three-byte record per row in use: start, stop, FPP (high half) and MEP. One pair
// serves the four columns: the field tells which.
void DecodeAnnFleetStructureColumn(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeAnnFleetStructureColumn(FI_ITEM* field, RADIO_ITEM* item, int row);
