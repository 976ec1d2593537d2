/*
 * Works out the bounds and step of the two call time limits from the value each field holds at the
 * moment, and warns when an ANN block is reversed or meets another row. Each limit callback passes
 * its own field to the shared LimitLower, LimitUpper or LimitStep. The two prefix checks go
 * through WarnOfBlock, which compares the current row with the other rows in use and posts at most
 * one message. Nothing is kept here between calls.
 */
#include "tools/trunked/trunked_fleet_parameters.h"

#include <algorithm>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/framework_globals.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

// Seconds: up to 254 in steps of 1, then whole minutes from 5 to 13.
constexpr std::int32_t SHORT_LIMIT_LOWEST = 10;
constexpr std::int32_t SHORT_LIMIT_HIGHEST = 254;
constexpr std::int32_t MINUTE_LIMIT_LOWEST = 300;
constexpr std::int32_t MINUTE_LIMIT_HIGHEST = 780;
constexpr std::int32_t MINUTE = 60;
constexpr std::int32_t LARGEST_MEP_AND_FPP = 10;

std::int32_t LimitLower(FI_INTEGER* field) {
    const std::int32_t value = field->GetScaledValue(0);
    // A stored 0 or less gives 0 from both LimitLower and LimitUpper, so the range is then 0
    // alone.
    if (value <= 0) return 0;
    // A stored 120 gives 10 here and 254 in LimitUpper; a stored 480 gives 300 and 780.
    return value > SHORT_LIMIT_HIGHEST ? MINUTE_LIMIT_LOWEST : SHORT_LIMIT_LOWEST;
}

std::int32_t LimitUpper(FI_INTEGER* field) {
    const std::int32_t value = field->GetScaledValue(0);
    if (value <= 0) return 0;
    return value > SHORT_LIMIT_HIGHEST ? MINUTE_LIMIT_HIGHEST : SHORT_LIMIT_HIGHEST;
}

std::int32_t LimitStep(FI_INTEGER* field) {
    // The switch is at 300, not at 254 as for the bounds, so 255 to 299 still steps by 1. A step
    // of 60 down from 300 gives 240, which is in the short range again.
    return field->GetScaledValue(0) >= MINUTE_LIMIT_LOWEST ? MINUTE : 1;
}

int RowsInUse() {
    // The cap keeps the loops over the blocks within the rows the array can hold.
    return std::min(annFleetStructure->RowsInUse(), annFleetStructure->MaximumRows());
}

std::int32_t Start(int row) {
    return annFleetStructure_prefixStart->GetScaledValue(row);
}

std::int32_t Stop(int row) {
    return annFleetStructure_prefixStop->GetScaledValue(row);
}

// The wording of the first two tests depends on which end was edited; the remaining messages are
// shared by both ends.
struct BLOCK_MESSAGES {
    const char* stopBeforeStart;
    const char* inAnotherBlock;
};

constexpr BLOCK_MESSAGES START_MESSAGES = {
    "ERROR! Start Prefix must be less than or equal to Stop Prefix",
    "ERROR! Start Prefix is contained within another block"};
constexpr BLOCK_MESSAGES STOP_MESSAGES = {
    "ERROR! Stop Prefix must be greater than or equal to Start Prefix",
    "ERROR! Stop Prefix is contained within another block"};
constexpr const char* CONTAINS_ANOTHER =
    "ERROR! Current Prefix block contains another Prefix block";
constexpr const char* INSIDE_ANOTHER = "ERROR! Another block contains current Prefix block";

// The first of the block tests that holds posts its message; the edit stands either way.
void WarnOfBlock(FI_INTEGER* field, const BLOCK_MESSAGES& messages, bool startRule) {
    const int row = annFleetStructure->GetCurrentRow();
    const std::int32_t start = Start(row);
    const std::int32_t stop = Stop(row);
    const char* warning = nullptr;
    // Tested first because the tests below take start .. stop as a proper range.
    if (stop < start) {
        warning = messages.stopBeforeStart;
    } else if (IsPrefixInOtherAnnBlock(row, startRule ? start : stop) != 0) {
        // Only the edited end is looked up. With 10 .. 20 beside 15 .. 30, an edit of the stop
        // warns, since 20 lies in the other block, while an edit of the start to 10 does not.
        warning = messages.inAnotherBlock;
    } else if (AnnBlockStartOverlaps(row) != 0) {
        // Catches 10 .. 40 around 20 .. 30, where neither end of the current block lies in the
        // other.
        warning = CONTAINS_ANOTHER;
    } else if (AnnBlockStopOverlaps(row) != 0) {
        warning = INSIDE_ANOTHER;
    }
    if (warning != nullptr) PostFieldMessage(field, warning, nullptr);
}

}  // namespace

std::int32_t MinDefCallTimeLimit() {
    return LimitLower(defCallTimeLimit);
}

std::int32_t MaxDefCallTimeLimit() {
    return LimitUpper(defCallTimeLimit);
}

std::int32_t StepDefCallTimeLimit() {
    return LimitStep(defCallTimeLimit);
}

std::int32_t MinDefEmergCallTimeLimit() {
    return LimitLower(defEmergCallTimeLimit);
}

std::int32_t MaxDefEmergCallTimeLimit() {
    return LimitUpper(defEmergCallTimeLimit);
}

std::int32_t StepDefEmergCallTimeLimit() {
    return LimitStep(defEmergCallTimeLimit);
}

std::int32_t MaxAnnFleetStructureMep() {
    return LARGEST_MEP_AND_FPP -
           annFleetStructure_fpp->GetScaledValue(annFleetStructure->GetCurrentRow());
}

int IsPrefixInOtherAnnBlock(int row, std::int32_t prefix) {
    // Both ends belong to a block, so 0 .. 49 and 50 .. 99 do not meet. A row whose stop lies
    // before its start holds no prefix at all.
    for (int other = 0; other < RowsInUse(); ++other)
        if (other != row && Start(other) <= prefix && prefix <= Stop(other)) return 1;
    return 0;
}

int AnnBlockStartOverlaps(int row) {
    // Equal blocks count as containing each other; a partial overlap does not count.
    for (int other = 0; other < RowsInUse(); ++other)
        if (other != row && Start(row) <= Start(other) && Stop(other) <= Stop(row)) return 1;
    return 0;
}

int AnnBlockStopOverlaps(int row) {
    for (int other = 0; other < RowsInUse(); ++other)
        if (other != row && Start(other) <= Start(row) && Stop(row) <= Stop(other)) return 1;
    return 0;
}

std::int16_t CheckAnnFleetStructurePrefixStart(std::int16_t /*reason*/) {
    if (busyFlag == 0) WarnOfBlock(annFleetStructure_prefixStart, START_MESSAGES, true);
    return 0;
}

std::int16_t CheckAnnFleetStructurePrefixStop(std::int16_t /*reason*/) {
    if (busyFlag == 0) WarnOfBlock(annFleetStructure_prefixStop, STOP_MESSAGES, false);
    return 0;
}
