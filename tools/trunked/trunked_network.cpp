/*
 * Gives the network fields their bounds and change rules, worked out from the fields' values at
 * the moment of each call, with nothing cached here. The network type sets the ceilings of the
 * identity code and of the field lengths. The revalidation hunt switch decides the interval's
 * bounds, the greying and the standard values of the hunt fields. The channel bounds come from the
 * trunked channel blocks and so shift when the blocks are edited.
 */
#include "tools/trunked/trunked_network.h"

#include <cstring>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/trunked/trunked_channel_blocks.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

constexpr const char* SYNC_CHARACTERS = "1234567890ABCDEF";
constexpr const char* SYNC_REFUSED = "ERROR! Valid Sync Sequence Characters are 0..9,A..F";

constexpr std::int16_t NATIONAL = 1;
constexpr std::int32_t NATIONAL_FIELD_LENGTH = 9;
constexpr std::int32_t REGIONAL_FIELD_LENGTH = 4;
constexpr std::int32_t NATIONAL_IDENT_CODES = 3;
constexpr std::int32_t REGIONAL_IDENT_CODES = 127;
constexpr std::int32_t SHORTEST_SIL_FIELD = 3;

constexpr std::int32_t SHORTEST_INTERVAL = 10;
constexpr std::int32_t LONGEST_INTERVAL = 320;
constexpr std::int32_t STANDARD_INTERVAL = 120;

// The values the radio works with whichever way the revalidation hunt is switched.
struct HUNT_STANDARD {
    // The address of the global field pointer, not the pointer itself: the table stays a
    // compile-time constant and the field is looked up only when it is used.
    FI_INTEGER** field;
    std::int32_t value;
};
constexpr HUNT_STANDARD HUNT_STANDARDS[] = {{&th, 12}, {&ns, 2}, {&lm1, 6}, {&lm2, 6}, {&lm3, 0}};
// The fields the revalidation hunt greys when it is disabled.
constexpr FI_INTEGER** REVALIDATION_FIELDS[] = {&revalSmplIntvlSec, &th, &ns, &lm1, &lm2, &lm3};

// A network type field that does not exist yet counts as not national, which gives the tighter
// length limit of 4.
bool IsNational() {
    return ntType != nullptr && ntType->GetValue(0) == NATIONAL;
}

bool RevalHuntEnabled() {
    return revalHunt != nullptr && revalHunt->GetValue(0) != 0;
}

// The five fields must exist when this runs.
void SetHuntStandards() {
    for (const HUNT_STANDARD& standard : HUNT_STANDARDS)
        (*standard.field)->SetStoredValue(standard.value, 0);
}

int NonApplicableRow() {
    return CurrentRowOf(nonApplChanNum);
}

}  // namespace

// ---- Network - Identity -------------------------------------------------------------------------

std::int32_t FieldLengthLimit() {
    return IsNational() ? NATIONAL_FIELD_LENGTH : REGIONAL_FIELD_LENGTH;
}

std::int32_t MaxNtIdentCode() {
    return IsNational() ? NATIONAL_IDENT_CODES : REGIONAL_IDENT_CODES;
}

std::int32_t MaxAreaFldLen() {
    return FieldLengthLimit();
}

std::int32_t MaxZoneFldLen() {
    return FieldLengthLimit();
}

std::int32_t MinSilFldLen() {
    // A 0 gets the bounds 0 and 0 and passes. A 2 gets 3 as its lower bound and is refused.
    return CellValue(silFldLen, 0) == 0 ? 0 : SHORTEST_SIL_FIELD;
}

std::int32_t MaxSilFldLen() {
    return CellValue(silFldLen, 0) == 0 ? 0 : FieldLengthLimit();
}

std::int16_t CheckSyncSeq(std::int16_t) {
    std::int16_t result = 0;
    // The scan goes on after a bad character, so "1G2H" posts the message twice before it is
    // refused.
    for (const char* ch = syncSeq->GetValue(0); *ch != '\0'; ++ch) {
        if (std::strchr(SYNC_CHARACTERS, *ch) != nullptr) continue;
        PostFieldMessage(syncSeq, SYNC_REFUSED, nullptr);
        RefreshCell(syncSeq, 0);
        result = -1;
    }
    return result;
}

// ---- Network - Parameters -----------------------------------------------------------------------

std::int32_t MaxNx1C() {
    return CellValue(nc1C, 0);
}

std::int32_t MaxNx1T() {
    return CellValue(nc1T, 0);
}

std::int32_t MaxNx2C() {
    return CellValue(nc2C, 0);
}

std::int32_t MaxNx2T() {
    return CellValue(nc2T, 0);
}

std::int32_t MinRevalSmplIntvlSec() {
    // The bounds 0 and 0 of a disabled hunt match the 0 that OnRevalHuntChanged stores then.
    return RevalHuntEnabled() ? SHORTEST_INTERVAL : 0;
}

std::int32_t MaxRevalSmplIntvlSec() {
    return RevalHuntEnabled() ? LONGEST_INTERVAL : 0;
}

// ---- Network - Hunt Parameters ------------------------------------------------------------------

// The other page shows the values and the greying when it is next built; nothing is redrawn.
std::int16_t OnRevalHuntChanged(std::int16_t) {
    if (!RevalHuntEnabled()) {
        revalSmplIntvlSec->SetStoredValue(0, 0);
        SetHuntStandards();
        for (FI_INTEGER** field : REVALIDATION_FIELDS) GreyField(*field);
        return 0;
    }
    for (FI_INTEGER** field : REVALIDATION_FIELDS) UngreyField(*field);
    // Only a 0 is replaced: an interval of 60 survives a repeated call.
    if (CellValue(revalSmplIntvlSec, 0) == 0)
        revalSmplIntvlSec->SetStoredValue(STANDARD_INTERVAL, 0);
    SetHuntStandards();
    return 0;
}

std::int32_t MinNormHuntChanChan() {
    return FirstBlockChanStart();
}

std::int32_t MaxNormHuntChanChan() {
    return LastBlockChanStop();
}

std::int32_t MinNonApplChanNumFrom() {
    const int row = NonApplicableRow();
    // After a row of 10 to 20 the next row starts at 21 or above, which keeps the ranges ascending
    // and apart.
    return row == 0 ? FirstBlockChanStart() : CellValue(nonApplChanNum_to, row - 1) + 1;
}

std::int32_t MaxNonApplChanNumFrom() {
    return LastBlockChanStop();
}

std::int32_t MinNonApplChanNumTo() {
    // The row's own start is allowed as its end, so a range may be a single channel.
    return CellValue(nonApplChanNum_from, NonApplicableRow());
}

std::int32_t MaxNonApplChanNumTo() {
    return LastBlockChanStop();
}
