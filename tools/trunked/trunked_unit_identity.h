// The rules of the "Unit - Identity" page: the own individual number, the eight own group
// addresses, the number ranges the radio may call. Typing a whole interfleet number into an own
// number moves the own fleet (or holds another fleet's group as prefix and ident); the numbers
// kept are always units of the own fleets, so that the item codecs can code them. Callbacks of
// the field table.
#pragma once

#include <cstdint>

// Greys the cells of the own group addresses as the group fleet, the number of addresses in use
// and each row's form (a number, or a prefix and ident) allow; a K6590 of database version 3 and
// above has no user-programmable addresses.
void UpdateOwnGroupAddressCells();

// The own individual number (a unit, or a whole interfleet number that moves the own fleet):
// refused with the parse's message, or when the own string cannot be built for it; nothing is
// changed then.
std::int16_t CheckOwnIndNum(std::int16_t reason);
// An own group address number of the current row. Row 0 is the own group address: it may move
// the group fleet but neither the prefix nor the ANN model, and must be a number. Rows 1 to 7 hold
// a unit of the own group fleet as its number and an address of another fleet as prefix code and
// ident.
std::int16_t CheckOwnGpAdrNumber(std::int16_t reason);
std::int16_t CheckMaxNumberGrpAddress(std::int16_t reason);
// 1 for a row with a prefix (its ident must be 1 or more), else 0.
std::int32_t MinOwnGpAdrIdent();

// The range limits: a low limit of 0 (none) makes the range 0 .. 0; else the low limit lies
// between the fleet's base (20 / 200, 90 / 900) and its highest number, the high limit between
// the low limit and that highest number. No group fleet: no group range.
std::int32_t MinNumRngForIndCallsLowVal();
std::int32_t MaxNumRngForIndCallsLowVal();
std::int32_t MinNumRngForIndCallsHighVal();
std::int32_t MaxNumRngForIndCallsHighVal();
std::int32_t MinNumRngForGpCallsLowVal();
std::int32_t MaxNumRngForGpCallsLowVal();
std::int32_t MinNumRngForGpCallsHighVal();
std::int32_t MaxNumRngForGpCallsHighVal();
