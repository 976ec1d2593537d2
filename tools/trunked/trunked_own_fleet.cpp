/*
 * Keeps the number fields of the own fleet and its two interfleet strings in step. A change on
 * either side takes a snapshot with OwnFleet, parses or builds the strings from it and stores the
 * result on the other side; a rule refuses an edit with -1. The individual side leads: the group
 * string takes its prefix and numbering model from there and cannot change them. An own group
 * number of 0 means there is no group string to keep. A change of dialling scheme rebuilds both
 * strings and switches the fields and the page that belong to the ANN scheme.
 */
#include "tools/trunked/trunked_own_fleet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "platform/kit/kit_codes.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_model_rule.h"

namespace {

constexpr const char* MPT_BUILD_FAILED = "ERROR! Could not build MPT Interfleet String.";
constexpr const char* ANN_BUILD_FAILED = "ERROR! Could not build ANN Interfleet String.";
constexpr const char* IND_STRING_REBUILT = "Invalid own individual number String.";
constexpr const char* GRP_STRING_REBUILT = "Invalid own group number String.";
constexpr const char* IND_STRING_NOT_BUILT = "ERROR! Could not build InterFleet String.";
constexpr const char* GRP_STRING_NOT_BUILT = "ERROR! Could not build Interfleet String.";
constexpr const char* STRING_INVALID = "Invalid Inter Fleet String.";
constexpr const char* IND_NUMBER_UPDATED = "The unit's own individual number has been updated.";
// The tabs and blanks break the line in the message box where the program has always broken it.
constexpr const char* GROUP_UPDATED_BY_IND =
    "The unit's own group address has \t\t\t\t\t\t\t\t                   \t\t\t\t\t\tbeen updated.";
constexpr const char* GROUP_UPDATED_BY_GRP =
    "The unit's own group address has \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tbeen updated.";
constexpr const char* PREFIX_NOT_FROM_GROUP =
    "ERROR! The fleet number prefix \tmay not be changed from here. To change the fleet number "
    "prefix, modify the \tinformation specified for the individual fleet.";
constexpr const char* MODEL_NOT_FROM_GROUP =
    "ERROR! The ANN Numbering Model \tmay not be changed from here. To change the ANN Numbering "
    "Model, modify the \tinformation specified for the individual fleet.";
// The page is named by its title, so this text must stay equal to the one in TRUNKED_PAGE_TITLES.
constexpr const char* LOOKUP_TABLE_PAGE = "Unit - Lookup Table for 5 Digit Interfleet Calls";

// The fleet numbers the group fleet field takes once it has a group fleet.
constexpr std::int32_t FIRST_GROUP_FLEET = 2001;
// The highest number a group string is built with while the group fleet has none yet.
constexpr std::int32_t GROUP_HIGHEST_AT_FIRST = 99;
// In capitals; "XX" marks the place of the own number, which takes it from the first "X" on.
std::string Normalised(const char* text, std::int32_t ownNumber) {
    // With own number 25, "2001xx" becomes "2001XX" and then "200125". A single "X" is not a mark
    // and stays in the text.
    std::string normalised = text;
    UpperCaseInPlace(normalised.data());
    if (normalised.find("XX") != std::string::npos)
        normalised = normalised.substr(0, normalised.find('X')) + std::to_string(ownNumber);
    return normalised;
}

// The unit is left out of the comparison because CommitIndividual handles it separately, with a
// message of its own.
bool Differs(const FLEET_ADDRESS& address, std::int32_t prefix, std::int32_t fleet,
             std::int32_t highest, std::int16_t model) {
    return address.prefix != prefix || address.fleet != fleet || address.highest != highest ||
           address.model != model;
}

// A string that cannot stand is replaced by the one of the own fields; when even that cannot be
// built the edit is refused, so the text before it comes back.
std::int16_t RebuildIndividualString(const OWN_FLEET& own, std::int32_t unit) {
    std::string text;
    if (BuildOwnIndividualString(own, unit, text) == 0) {
        Tell(ftNumPref, BuildFailureText(own.scheme));
        return -1;
    }
    // The edit counts as accepted from here on, because the field holds a string built from the
    // own fields; the message says that the typed one was replaced.
    StoreFieldText(interPrefixStringIndFt, text);
    Tell(interPrefixStringIndFt, IND_STRING_REBUILT);
    return 0;
}

// The own fleet moved to the individual address parsed, its string the one built of it.
OWN_FLEET MovedFleet(const OWN_FLEET& own, const FLEET_ADDRESS& address, const std::string& text) {
    // The copy keeps the scheme, the blocks and everything of the group, so the old group string
    // can be tried against the new prefix and model before any field changes.
    OWN_FLEET moved = own;
    moved.prefix = address.prefix;
    moved.indFleet = address.fleet;
    moved.highInd = address.highest;
    moved.model = address.model;
    moved.indString = text;
    return moved;
}

// Writes to the fields at once, so it may run only after the whole string has passed its checks.
void CommitIndividual(const OWN_FLEET& own, const FLEET_ADDRESS& address, const std::string& text,
                      std::int32_t ownUnit) {
    StoreFieldText(interPrefixStringIndFt, text);
    // An unchanged fleet is skipped, which also leaves the individual call range alone;
    // MoveIndividualFleet would set it to the whole fleet again.
    if (Differs(address, own.prefix, own.indFleet, own.highInd, own.model))
        MoveIndividualFleet(address);
    if (address.unit != ownUnit) {
        SetNumberText(ownIndNum, address.unit, 0);
        RefreshCell(ownIndNum, 0);
        Tell(interPrefixStringIndFt, IND_NUMBER_UPDATED);
    }
}

// Covers the unit and the group call range only. The fleet and its highest number are the work of
// MoveGroupFleet, which the callers run as well.
void SetGroupUnit(std::int32_t unit, std::int32_t highest) {
    SetNumberText(ownGpAdr_number, unit, 0);
    RefreshCell(ownGpAdr_number, 0);
    SetGroupCallRange(highest);
}

// The own strings of the own fields in the scheme's form; each one that is not built keeps its
// text and posts the scheme's build failure.
void RebuildOwnStrings(const OWN_FLEET& own) {
    std::string text;
    // The two strings are handled independently: a failure here does not keep the group string
    // from being rebuilt.
    if (BuildOwnIndividualString(own, OwnIndNumValue(), text) != 0) {
        StoreFieldText(interPrefixStringIndFt, text);
    } else {
        Tell(ftNumPref, BuildFailureText(own.scheme));
    }
    const std::int32_t group = OwnGroupNumber(0);
    // Without an own group the group string stays as it is, and no failure is posted.
    if (group == 0) return;
    if (BuildOwnGroupString(own, own.grpFleet, group, own.highGrp, WITHOUT_PREFIX, text) != 0) {
        StoreFieldText(interPrefixStringGrpFt, text);
    } else {
        Tell(ftNumPref, BuildFailureText(own.scheme));
    }
}

void GreyAnnStructure(bool greyed) {
    SetFieldGreyed(annFleetStructure, greyed);
    // The columns need calls of their own because SetFieldGreyed stops before the cells when it is
    // given an array.
    for (FI_ITEM* column : annFleetStructure->columns) SetFieldGreyed(column, greyed);
}

// The ANN strings just built, read back into the number fields.
void TakeAnnStrings() {
    FLEET_ADDRESS individual;
    // Taken afresh, since RebuildOwnStrings has just stored new strings that an earlier snapshot
    // does not hold.
    const OWN_FLEET own = OwnFleet();
    if (ParseInterfleetString(own, own.indString, ROW_INDIVIDUAL, SCHEME_ANN, individual) == 0) {
        // The parse error is posted, the individual fields keep their values, and the group string
        // is still read.
        Tell(ownIndNum, InterfleetErrorText(individual.status));
    } else {
        MoveIndividualFleet(individual);
        SetNumberText(ownIndNum, individual.unit, 0);
    }
    if (OwnGroupNumber(0) == 0) return;
    FLEET_ADDRESS group;
    // A second snapshot is needed: MoveIndividualFleet may have changed the prefix and the model
    // against which the group string is read.
    const OWN_FLEET now = OwnFleet();
    if (ParseInterfleetString(now, now.grpString, ROW_GROUP, SCHEME_ANN, group) == 0) {
        Tell(ownGpAdr, InterfleetErrorText(group.status));
        return;
    }
    MoveGroupFleet(group.fleet, group.highest);
    SetGroupUnit(group.unit, group.highest);
}

std::int16_t CheckHighest(FI_INTEGER* field, int row, const char* kind) {
    const std::int32_t highest = field->GetScaledValue(0);
    // ZVEI has its own column; the other schemes, ANN included, are measured by the MPT one.
    const int column = DiallingSchemeValue() == SCHEME_ZVEI ? COLUMN_ZVEI : COLUMN_MPT;
    // The number passes if it lies in the two-digit or in the three-digit band. One that falls
    // between the bands is refused, which a single pair of bounds could not do.
    for (int c : {CLASS_TWO_DIGIT, CLASS_THREE_DIGIT})
        if (LowestUnit(row, c, column) <= highest && highest <= HighestUnit(row, c, column))
            return 0;
    char text[160];
    std::snprintf(
        text, sizeof text,
        "ERROR! The highest %s number in the fleet must be from %d to %d or from %d to "
        "%d.",
        kind, LowestUnit(row, CLASS_TWO_DIGIT, column), HighestUnit(row, CLASS_TWO_DIGIT, column),
        LowestUnit(row, CLASS_THREE_DIGIT, column), HighestUnit(row, CLASS_THREE_DIGIT, column));
    Tell(field, text);
    return -1;
}

// The number's bounds: 0 and 0 for 0, else the own individual fleet's base and highest number.
std::int32_t OwnUnitLower(FI_INTEGER* field) {
    if (field->GetScaledValue(0) == 0) return 0;
    return UnitBase(ROW_INDIVIDUAL, highIndNumInFt->GetScaledValue(0));
}
// With a highest number of 89, a 90 is above the bound and refused, while a 0 still passes as no
// number.
std::int32_t OwnUnitUpper(FI_INTEGER* field) {
    if (field->GetScaledValue(0) == 0) return 0;
    return highIndNumInFt->GetScaledValue(0);
}

}  // namespace

// ---- The own fleet ----------------------------------------------------------------------------

OWN_FLEET OwnFleet() {
    // Numbers stored to the fields later do not show in this snapshot, so a caller that has moved
    // the fleet must take a new one before it relies on them.
    OWN_FLEET own;
    own.prefix = ftNumPref->GetScaledValue(0);
    own.indFleet = ftIndNum->GetScaledValue(0);
    own.grpFleet = ftGpNum->GetScaledValue(0);
    own.highInd = highIndNumInFt->GetScaledValue(0);
    own.highGrp = highGpNumInFt->GetScaledValue(0);
    own.scheme = DiallingSchemeValue();
    own.model = static_cast<std::int16_t>(annNumModel->GetValue(0));
    own.indString = interPrefixStringIndFt->GetValue(0);
    own.grpString = interPrefixStringGrpFt->GetValue(0);
    // Held to the array's capacity, so that no row beyond it is read even if the count in use is
    // larger.
    const int rows = std::min(annFleetStructure->RowsInUse(), annFleetStructure->MaximumRows());
    for (int row = 0; row < rows; ++row)
        own.blocks.push_back({annFleetStructure_prefixStart->GetScaledValue(row),
                              annFleetStructure_prefixStop->GetScaledValue(row),
                              annFleetStructure_fpp->GetScaledValue(row),
                              annFleetStructure_mep->GetScaledValue(row)});
    return own;
}

std::int32_t IndFleetCode() {
    return FleetCode(ftIndNum->GetScaledValue(0));
}

std::int32_t GrpFleetCode() {
    return FleetCode(ftGpNum->GetScaledValue(0));
}

std::int16_t DiallingSchemeValue() {
    return static_cast<std::int16_t>(diallingScheme->GetValue(0));
}

std::int32_t OwnIndNumValue() {
    return DigitValue(ownIndNum->GetValue(0));
}

// The number is kept as text in its field. The rules here take a result of 0 as no own group.
std::int32_t OwnGroupNumber(int row) {
    return DigitValue(ownGpAdr_number->GetValue(row));
}

// Stores without redrawing; the caller adds RefreshCell where the cell has to show the new number
// at once. SetFieldNumber does both.
void SetNumberText(FI_STRING* field, std::int32_t value, int cell) {
    field->SetValue(std::to_string(value).c_str(), cell);
}

void SetFieldNumber(FI_INTEGER* field, std::int32_t value, int cell) {
    field->SetStoredValue(value, cell);
    RefreshCell(field, cell);
}

void StoreFieldText(FI_STRING* field, const std::string& text) {
    // A text that does not fit is dropped whole rather than cut, and the field keeps its old one.
    // The caller gets no result to tell the two cases apart.
    if (static_cast<int>(text.size()) > field->MaxLength()) return;
    field->SetValue(text.c_str(), 0);
    RefreshCell(field, 0);
}

// The unit is given separately because the snapshot does not carry the own unit number. A result
// of 0 means that no string was built.
int BuildOwnIndividualString(const OWN_FLEET& own, std::int32_t unit, std::string& text) {
    return BuildInterfleetString(own.blocks, own.prefix, own.indFleet, unit, own.highInd,
                                 ROW_INDIVIDUAL, WITH_PREFIX, own.scheme, own.model, text);
}

// Fleet, unit and highest number are parameters so that a parsed address can be tried before it is
// stored. The prefix and the model always come from the snapshot, which is what ties the group to
// the individual fleet.
int BuildOwnGroupString(const OWN_FLEET& own, std::int32_t fleet, std::int32_t unit,
                        std::int32_t highest, int withPrefix, std::string& text) {
    return BuildInterfleetString(own.blocks, own.prefix, fleet, unit, highest, ROW_GROUP,
                                 withPrefix, own.scheme, own.model, text);
}

bool IsZveiScheme() {
    // Goes by the text of the choice and not by its stored value, so the entry "ZVEI" in the
    // field's list must keep exactly this spelling.
    return std::strcmp(diallingScheme->GetEnumString(0), "ZVEI") == 0;
}

// Moves the prefix, fleet, highest number and model together and opens the individual call range
// to the whole fleet. The own unit number and the string are left to the caller.
void MoveIndividualFleet(const FLEET_ADDRESS& address) {
    SetFieldNumber(ftNumPref, address.prefix);
    SetFieldNumber(ftIndNum, address.fleet);
    SetFieldNumber(highIndNumInFt, address.highest);
    annNumModel->SetValue(address.model, 0);
    RefreshCell(annNumModel, 0);
    SetFieldNumber(numRngForIndCallsHighVal, address.highest);
    SetFieldNumber(numRngForIndCallsLowVal, UnitBase(ROW_INDIVIDUAL, address.highest));
}

// Leaves the group call range alone; SetGroupCallRange sets that.
void MoveGroupFleet(std::int32_t fleet, std::int32_t highest) {
    SetFieldNumber(ftGpNum, fleet);
    SetFieldNumber(highGpNumInFt, highest);
}

void SetGroupCallRange(std::int32_t highest) {
    SetFieldNumber(numRngForGpCallsLowVal, UnitBase(ROW_GROUP, highest));
    SetFieldNumber(numRngForGpCallsHighVal, highest);
}

// The schemes other than ANN share the MPT wording.
const char* BuildFailureText(std::int16_t scheme) {
    return scheme == SCHEME_ANN ? ANN_BUILD_FAILED : MPT_BUILD_FAILED;
}

void SetFieldGreyed(FI_ITEM* item, bool greyed) {
    if (item == nullptr) return;
    if (greyed) {
        GreyField(item);
    } else {
        UngreyField(item);
    }
    // An array is greyed only as a whole here; its columns are fields of their own and are passed
    // in separately.
    if (item->HasFlags(FI_KIND_ARRAY)) return;
    for (int cell = 0; cell < item->cellCount; ++cell) {
        if (greyed) {
            GreyCell(item, cell);
        } else {
            UngreyCell(item, cell);
        }
    }
}

// ---- Rules ------------------------------------------------------------------------------------

std::int16_t CheckInterPrefixStringIndFt() {
    // Works in two stages. The typed string is parsed and built again, and the group string is
    // tried against the fleet it leads to; only when that holds are the number fields written. The
    // snapshot must come first, as it is also what an invalid string is rebuilt from.
    const OWN_FLEET own = OwnFleet();
    const std::int32_t ownUnit = OwnIndNumValue();
    // Fewer than two characters count as an empty string and are replaced by the string of the own
    // fields.
    if (std::strlen(interPrefixStringIndFt->GetValue(0)) < 2)
        return RebuildIndividualString(own, ownUnit);
    const std::string typed = Normalised(interPrefixStringIndFt->GetValue(0), ownUnit);
    StoreFieldText(interPrefixStringIndFt, typed);

    FLEET_ADDRESS address;
    std::string individual;
    bool valid = ParseInterfleetString(own, typed, ROW_INDIVIDUAL, own.scheme, address) != 0;
    if (!valid) Tell(ownIndNum, InterfleetErrorText(address.status));
    // Runs only after a good parse, because the address holds no usable numbers otherwise. The
    // built string, with its prefix, replaces whatever short form was typed.
    if (valid && BuildInterfleetString(own.blocks, address.prefix, address.fleet, address.unit,
                                       address.highest, ROW_INDIVIDUAL, WITH_PREFIX, own.scheme,
                                       address.model, individual) == 0) {
        Tell(interPrefixStringIndFt, IND_STRING_NOT_BUILT);
        valid = false;
    }
    // The group string is read against the fleet the individual string moves to, and follows
    // its prefix and model.
    const OWN_FLEET moved = MovedFleet(own, address, individual);
    const std::int32_t ownGroup = OwnGroupNumber(0);
    FLEET_ADDRESS group;
    std::string groupText;
    bool groupBuilt = false;
    // A group string that cannot be read under the new fleet makes the individual string invalid
    // too. Accepting it would leave the two strings in different fleets.
    if (valid && ownGroup != 0) {
        if (ParseInterfleetString(moved, own.grpString, ROW_GROUP, own.scheme, group) == 0) {
            Tell(ownGpAdr_number, InterfleetErrorText(group.status));
            valid = false;
        } else {
            groupBuilt = BuildOwnGroupString(moved, group.fleet, group.unit, group.highest,
                                             WITHOUT_PREFIX, groupText) != 0;
        }
    }
    if (!valid) {
        Tell(interPrefixStringIndFt, STRING_INVALID);
        return RebuildIndividualString(own, ownUnit);
    }
    // No number field has been touched up to this point, so a refused string leaves the fleet as
    // it was.
    CommitIndividual(own, address, individual, ownUnit);
    if (groupBuilt) {
        StoreFieldText(interPrefixStringGrpFt, groupText);
        if (group.unit != ownGroup) {
            Tell(interPrefixStringGrpFt, GROUP_UPDATED_BY_IND);
            SetNumberText(ownGpAdr_number, group.unit, 0);
            RefreshCell(ownGpAdr_number, 0);
        }
        // Runs even when the unit is unchanged, since the fleet or its highest number may still
        // differ.
        MoveGroupFleet(group.fleet, group.highest);
    }
    return 0;
}

std::int16_t CheckInterPrefixStringGrpFt() {
    // A group string may change the group fleet, its highest number and the own group number, but
    // not the prefix or the model.
    const OWN_FLEET own = OwnFleet();
    const std::int32_t ownGroup = OwnGroupNumber(0);
    std::string text;
    if (std::strlen(interPrefixStringGrpFt->GetValue(0)) < 2) {
        // An empty string is right while there is no own group, so it is accepted as it stands.
        if (ownGroup == 0) return 0;
        if (BuildOwnGroupString(own, own.grpFleet, ownGroup, own.highGrp, WITHOUT_PREFIX, text) ==
            0) {
            Tell(ftNumPref, BuildFailureText(own.scheme));
            return -1;
        }
        StoreFieldText(interPrefixStringGrpFt, text);
        Tell(interPrefixStringGrpFt, GRP_STRING_REBUILT);
        return 0;
    }
    const std::string typed = Normalised(interPrefixStringGrpFt->GetValue(0), ownGroup);
    StoreFieldText(interPrefixStringGrpFt, typed);
    FLEET_ADDRESS address;
    // An unreadable group string is refused with -1, whereas the individual one is rebuilt from
    // the own fields.
    if (ParseInterfleetString(own, typed, ROW_GROUP, own.scheme, address) == 0) {
        Tell(ownIndNum, InterfleetErrorText(address.status));
        return -1;
    }
    // The string is built again with the own prefix and model, whatever it named.
    if (address.status == STATUS_WITH_PREFIX && address.prefix != own.prefix)
        Tell(interPrefixStringGrpFt, PREFIX_NOT_FROM_GROUP);
    // Only a message: the edit goes on, and the build below uses the own model.
    if ((address.status == STATUS_OWN_PREFIX || address.status == STATUS_WITH_PREFIX) &&
        address.model != own.model)
        Tell(interPrefixStringGrpFt, MODEL_NOT_FROM_GROUP);
    // The prefix is always asked for, which is why three characters can be cut off below: for a
    // typed 200125, a build of 123200125 is stored as 200125. Longer entries keep their prefix.
    if (BuildOwnGroupString(own, address.fleet, address.unit, address.highest, WITH_PREFIX, text) ==
        0) {
        Tell(interPrefixStringGrpFt, GRP_STRING_NOT_BUILT);
        return -1;
    }
    // The own number and the group call range change only with a new unit, so retyping the same
    // number keeps a call range that was set by hand.
    if (address.unit != ownGroup) {
        Tell(interPrefixStringGrpFt, GROUP_UPDATED_BY_GRP);
        SetGroupUnit(address.unit, address.highest);
    }
    MoveGroupFleet(address.fleet, address.highest);
    // A fleet and unit typed stays one: the prefix goes again.
    if ((typed.size() == 6 || typed.size() == 7) && own.scheme != SCHEME_ANN) text.erase(0, 3);
    StoreFieldText(interPrefixStringGrpFt, text);
    return 0;
}

// Both strings are built before either is stored, so a refused prefix changes neither. Only a
// failure of the individual string refuses the edit; one of the group string is posted, and the
// group string keeps its text.
std::int16_t CheckFtNumPref(std::int16_t /*reason*/) {
    const OWN_FLEET own = OwnFleet();
    if (IsValidPrefix(own.prefix) == 0) return -1;
    const std::int32_t group = OwnGroupNumber(0);
    std::string groupText;
    bool groupBuilt = false;
    if (group != 0) {
        groupBuilt = BuildOwnGroupString(own, own.grpFleet, group, own.highGrp, WITHOUT_PREFIX,
                                         groupText) != 0;
        if (!groupBuilt) Tell(ftNumPref, BuildFailureText(own.scheme));
    }
    std::string individual;
    if (BuildOwnIndividualString(own, OwnIndNumValue(), individual) == 0) {
        Tell(ftNumPref, BuildFailureText(own.scheme));
        return -1;
    }
    StoreFieldText(interPrefixStringIndFt, individual);
    if (groupBuilt) StoreFieldText(interPrefixStringGrpFt, groupText);
    return 0;
}

// Only the individual string carries this fleet number, so the group string needs no rebuilding.
// Reasons that do not validate pass without any work.
std::int16_t CheckFtIndNum(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    const OWN_FLEET own = OwnFleet();
    std::string individual;
    if (BuildOwnIndividualString(own, OwnIndNumValue(), individual) == 0) {
        Tell(ftNumPref, BuildFailureText(own.scheme));
        return -1;
    }
    StoreFieldText(interPrefixStringIndFt, individual);
    return 0;
}

std::int16_t CheckFtGpNum(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    const OWN_FLEET own = OwnFleet();
    // Fleet 0 means no group fleet, so the highest number and the string are cleared with it. The
    // 0 for the highest number is also what its bounds then demand.
    if (own.grpFleet == 0) {
        SetFieldNumber(highGpNumInFt, 0);
        StoreFieldText(interPrefixStringGrpFt, "0");
        return 0;
    }
    // Without an own group address there is no group string to build yet.
    const std::int32_t group = OwnGroupNumber(0);
    if (group == 0 || IsValidFleetNumber(own.grpFleet) == 0) return 0;
    // A group fleet just entered has no highest number yet, so the string is built with 99. The
    // field itself stays 0.
    const std::int32_t highest = own.highGrp != 0 ? own.highGrp : GROUP_HIGHEST_AT_FIRST;
    std::string text;
    if (BuildOwnGroupString(own, own.grpFleet, group, highest, WITHOUT_PREFIX, text) != 0) {
        StoreFieldText(interPrefixStringGrpFt, text);
    } else {
        // Unlike in CheckFtIndNum, a failed build is only posted here and the fleet number is
        // still accepted.
        Tell(ftNumPref, BuildFailureText(own.scheme));
    }
    return 0;
}

std::int16_t CheckHighIndNumInFt(std::int16_t /*reason*/) {
    return CheckHighest(highIndNumInFt, ROW_INDIVIDUAL, "individual");
}

std::int16_t CheckHighGpNumInFt(std::int16_t /*reason*/) {
    // No group fleet, no highest number.
    if (ftGpNum->GetScaledValue(0) == 0 && highGpNumInFt->GetScaledValue(0) == 0) return 0;
    // A highest number other than 0 is checked even when there is no group fleet.
    return CheckHighest(highGpNumInFt, ROW_GROUP, "group");
}

std::int16_t OnDiallingSchemeChanged(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    const OWN_FLEET own = OwnFleet();
    // The snapshot already carries the newly chosen scheme, so both branches build the strings in
    // the new form.
    if (own.scheme == SCHEME_ANN) {
        SetFieldGreyed(annNumModel, false);
        SetFieldGreyed(highGpNumInFt, true);
        GreyAnnStructure(false);
        EnablePage(diallingScheme, 0, LOOKUP_TABLE_PAGE);
        // The order matters: the strings must be in ANN form before TakeAnnStrings parses them as
        // such and moves the number fields to what they say.
        RebuildOwnStrings(own);
        TakeAnnStrings();
        return 0;
    }
    RebuildOwnStrings(own);
    SetFieldGreyed(annNumModel, true);
    SetFieldGreyed(ftGpNum, false);
    SetFieldGreyed(highGpNumInFt, false);
    GreyAnnStructure(true);
    // The lookup table comes back only where the model has it.
    EnablePage(diallingScheme, ModelOpensPage(LOOKUP_TABLE_PAGE), LOOKUP_TABLE_PAGE);
    return 0;
}

std::int16_t OnAnnNumModelChanged(std::int16_t /*reason*/) {
    // The model is the ANN scheme's: a validation pass over its greyed cell in another scheme
    // must not turn the own strings into ANN strings.
    const OWN_FLEET own = OwnFleet();
    if (own.scheme == SCHEME_ANN) RebuildOwnStrings(own);
    return 0;
}

std::int16_t CheckPrimeEmergAdrNumber(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    // A number takes the place of prefix and ident. Entering one sets both to 0 and greys them;
    // going back to 0 ungreys them, but their former values do not return.
    const bool number = primeEmergAdrNumber->GetScaledValue(0) > 0;
    for (FI_INTEGER* field : {primeEmergAdrPrefix, primeEmergAdrIdent}) {
        if (number) {
            SetFieldNumber(field, 0);
            GreyCell(field, 0);
        } else {
            UngreyCell(field, 0);
        }
    }
    return 0;
}

// ---- Bounds -----------------------------------------------------------------------------------

std::int32_t MinFtGpNum() {
    // The bounds depend on the value under test: 0 passes as no group fleet, while 1500 is
    // measured against 2001 and refused.
    return ftGpNum->GetScaledValue(0) != 0 ? FIRST_GROUP_FLEET : 0;
}

std::int32_t MaxFtGpNum() {
    return ftGpNum->GetScaledValue(0) != 0 ? HIGHEST_FLEET : 0;
}

std::int32_t MinHighIndNumInFt() {
    const std::int32_t highest = highIndNumInFt->GetScaledValue(0);
    // The lower bound is the base belonging to the typed number itself, so it changes with the
    // size of fleet that the number stands for.
    return highest == 0 ? 0 : UnitBase(ROW_INDIVIDUAL, highest);
}

std::int32_t MaxHighIndNumInFt() {
    const std::int32_t highest = highIndNumInFt->GetScaledValue(0);
    if (highest == 0) return 0;
    // The upper bound also depends on the fleet number and the scheme, so a number accepted
    // earlier can fall outside after either is changed.
    return LargestHighest(ROW_INDIVIDUAL, highest, IndFleetCode(), IsZveiScheme());
}

std::int32_t MinHighGpNumInFt() {
    const std::int32_t highest = highGpNumInFt->GetScaledValue(0);
    // Without a group fleet both bounds are 0, which leaves 0 as the only highest number.
    if (ftGpNum->GetScaledValue(0) == 0 || highest == 0) return 0;
    return UnitBase(ROW_GROUP, highest);
}

std::int32_t MaxHighGpNumInFt() {
    const std::int32_t highest = highGpNumInFt->GetScaledValue(0);
    if (ftGpNum->GetScaledValue(0) == 0 || highest == 0) return 0;
    return LargestHighest(ROW_GROUP, highest, GrpFleetCode(), IsZveiScheme());
}

// Ties the number to the own individual fleet: other than 0, it must lie between that fleet's base
// and its highest number.
std::int32_t MinPrimeDespNum() {
    return OwnUnitLower(primeDespNum);
}

std::int32_t MaxPrimeDespNum() {
    return OwnUnitUpper(primeDespNum);
}

std::int32_t MinPrimeEmergAdrNumber() {
    return OwnUnitLower(primeEmergAdrNumber);
}

std::int32_t MaxPrimeEmergAdrNumber() {
    return OwnUnitUpper(primeEmergAdrNumber);
}

std::int32_t MinPrimeEmergAdrIdent() {
    // A prefix needs an ident of at least 1. With prefix 0 an ident of 0 is allowed, which is the
    // state CheckPrimeEmergAdrNumber leaves after a number is entered.
    return primeEmergAdrPrefix->GetScaledValue(0) != 0 ? 1 : 0;
}
