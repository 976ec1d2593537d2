// The "Unit - Lookup Table for 5 Digit Interfleet Calls": up to 20 rows, each binding a two-digit
// access string ("2" or "9", then a digit) to a fleet, its type and its highest unit number, so
// that the radio dials a unit of that fleet with five digits. The rules of the access string and
// highest number, and the codec of item 11, which holds the table in 40 slots by access string
// and type. Callbacks of the field table and the item map.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// The default access string of a new row: "2", the lowest second digit no other row of "2"
// has, "0NN"; "9" and its lowest free digit when all ten are taken. Written into the buffer
// (room for 6 bytes), which it answers.
char* DefaultLookupTableAccessStr(char* buffer);
// The access string of the current row (already stored): "2" or "9", a digit unique among the
// rows, then "NN" after "0" for a highest number below 100 or "NNN" from 100. Refused with a
// message naming the first fault; else completed to its five characters.
std::int16_t CheckLookupTableAccessStr();
std::int16_t NormaliseLookupTableAccessStr(std::int16_t reason);
// The third character of the row's access string follows its highest number.
std::int16_t CheckLookupTableHighestNumInFt(std::int16_t reason);
// The bounds of the current row's highest number: its class's base, and the largest highest
// number its fleet may have.
std::int32_t MinLookupTableHighestNumInFt();
std::int32_t MaxLookupTableHighestNumInFt();

// The slot of an access string and fleet type in item 11: the second digit, plus 10 for "9",
// plus 20 for a group; -1 for a string that is not "2" or "9" and a digit.
int LookupSlot(const char* accessString, bool group);

// Item 11: 40 slots in slot order, an empty one a 0 byte, a used one 6 bytes (flags, prefix code,
// fleet code, ident of the highest number); no bytes without a row. Each slot is coded once
// however many rows name it. Decoding gives the rows in slot order, at most 20, and reads no byte
// past the item.
void DecodeLookupTableNumPref(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeLookupTableNumPref(FI_ITEM* field, RADIO_ITEM* item, int row);
