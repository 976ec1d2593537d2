// The rules of the "Own Fleet Parameters" page: the bounds and steps of the two call time limits
// and the checks of the ANN fleet structure, whose rows are blocks of prefix codes with the FPP
// and MEP that shape the ANN strings. Callbacks of the field table.
#pragma once

#include <cstdint>

// A call time limit is 0 (none), 10 .. 254 seconds in steps of 1, or 300 .. 780 in steps of 60:
// the bounds and step follow the value stored.
std::int32_t MinDefCallTimeLimit();
std::int32_t MaxDefCallTimeLimit();
std::int32_t StepDefCallTimeLimit();
std::int32_t MinDefEmergCallTimeLimit();
std::int32_t MaxDefEmergCallTimeLimit();
std::int32_t StepDefEmergCallTimeLimit();

// The MEP of the current row: at most 10 - its FPP.
std::int32_t MaxAnnFleetStructureMep();

// The current row against the other rows in use: another row holding the prefix, another row
// inside the current one, the current one inside another.
int IsPrefixInOtherAnnBlock(int row, std::int32_t prefix);
int AnnBlockStartOverlaps(int row);
int AnnBlockStopOverlaps(int row);

// Warnings only (always 0), and none while rows are inserted or deleted: a block whose stop lies
// before its start, or that meets another block.
std::int16_t CheckAnnFleetStructurePrefixStart(std::int16_t reason);
std::int16_t CheckAnnFleetStructurePrefixStop(std::int16_t reason);
