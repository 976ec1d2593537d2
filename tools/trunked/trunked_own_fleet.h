// The rules of the "Own Fleet Identity" page: the own prefix, individual and group fleet, their
// highest unit numbers, the dialling scheme and ANN number model, the prime despatcher and
// emergency address. They keep the two own interfleet strings and the number fields in step,
// both ways, through the fleet numbering; and they give the other own fleet rules and codecs the
// own fleet as its fields hold it. Callbacks of the field table; the fields are the table's.
#pragma once

#include <cstdint>
#include <string>

#include "tools/trunked/trunked_fleet_numbering.h"

class FI_INTEGER;
class FI_ITEM;
class FI_STRING;

// ---- The own fleet as the fields hold it ------------------------------------------------------
// ftNumPref, ftIndNum, ftGpNum, the highest numbers, the scheme, the ANN model, the interfleet
// strings and the rows in use of the ANN fleet structure.
OWN_FLEET OwnFleet();
// (ftIndNum - 2000) x 2, and the same of ftGpNum (0 without a group fleet).
std::int32_t IndFleetCode();
std::int32_t GrpFleetCode();
// The stored value of `diallingScheme`.
std::int16_t DiallingSchemeValue();
// The own individual number and an own group address number (texts of digits), as numbers; -1
// for a text that is not a number.
std::int32_t OwnIndNumValue();
std::int32_t OwnGroupNumber(int row);
// Stores a number into a text field as its decimal digits.
void SetNumberText(FI_STRING* field, std::int32_t value, int cell);
// Stores a number, or a text the field can hold (a longer one is left out), and shows it.
void SetFieldNumber(FI_INTEGER* field, std::int32_t value, int cell = 0);
void StoreFieldText(FI_STRING* field, const std::string& text);
// The own individual string of a unit, and a group string, in the own scheme and model.
int BuildOwnIndividualString(const OWN_FLEET& own, std::int32_t unit, std::string& text);
int BuildOwnGroupString(const OWN_FLEET& own, std::int32_t fleet, std::int32_t unit,
                        std::int32_t highest, int withPrefix, std::string& text);
// The chosen dialling scheme is ZVEI, whose fleets end lower.
bool IsZveiScheme();

// The own individual fleet moved to an address: prefix, fleet, highest number and ANN model,
// and the individual call range its whole fleet. The group fleet and its highest number, and the
// group call range of a group fleet of that highest number.
void MoveIndividualFleet(const FLEET_ADDRESS& address);
void MoveGroupFleet(std::int32_t fleet, std::int32_t highest);
void SetGroupCallRange(std::int32_t highest);

// The build failure message of a scheme's builder.
const char* BuildFailureText(std::int16_t scheme);
// GreyField or UngreyField, and the same at once for each of its cells on screen.
void SetFieldGreyed(FI_ITEM* item, bool greyed);

// ---- Rules ------------------------------------------------------------------------------------
// The checks of the two own interfleet strings (already stored): a string that parses moves the
// own fleet to its address and is shown in full; one that does not is replaced by the string of
// the own fields, and refused (the old text back) when even that cannot be built. The group
// string may not change the prefix or the ANN model.
std::int16_t CheckInterPrefixStringIndFt();
std::int16_t CheckInterPrefixStringGrpFt();
// A new prefix or individual fleet rebuilds the own strings; refused when the individual string
// cannot be built with it.
std::int16_t CheckFtNumPref(std::int16_t reason);
std::int16_t CheckFtIndNum(std::int16_t reason);
// A new group fleet: none clears the group string and highest number, another rebuilds the
// group string when there is an own group address. Never refuses.
std::int16_t CheckFtGpNum(std::int16_t reason);
// A highest number must be of a two- or three-digit class of the scheme (ZVEI its own); refused
// with a message naming them. A group fleet's may be 0 while there is no group fleet.
std::int16_t CheckHighIndNumInFt(std::int16_t reason);
std::int16_t CheckHighGpNumInFt(std::int16_t reason);
// The ANN scheme opens the ANN fields and closes the lookup table page, and rebuilds the own
// strings as ANN strings; the others rebuild them as MPT1343 strings and give the lookup table
// page back as the model has it.
std::int16_t OnDiallingSchemeChanged(std::int16_t reason);
// In the ANN scheme, the own strings rebuilt in the new model.
std::int16_t OnAnnNumModelChanged(std::int16_t reason);
// A prime emergency number greys and clears the prefix and ident form beside it.
std::int16_t CheckPrimeEmergAdrNumber(std::int16_t reason);

// ---- Bounds (of the value already stored; 0 is always accepted) --------------------------------
std::int32_t MinFtGpNum();
std::int32_t MaxFtGpNum();
std::int32_t MinHighIndNumInFt();
std::int32_t MaxHighIndNumInFt();
std::int32_t MinHighGpNumInFt();
std::int32_t MaxHighGpNumInFt();
std::int32_t MinPrimeDespNum();
std::int32_t MaxPrimeDespNum();
std::int32_t MinPrimeEmergAdrNumber();
std::int32_t MaxPrimeEmergAdrNumber();
std::int32_t MinPrimeEmergAdrIdent();
