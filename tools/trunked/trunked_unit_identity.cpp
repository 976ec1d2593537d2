#include "tools/trunked/trunked_unit_identity.h"

#include <algorithm>
#include <string>

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_fleet_numbering.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_own_fleet.h"

namespace {

constexpr const char* FLEET_CHANGED =
    "The specified fleet is different to that specified \tin the Own Fleet Identity Form. The "
    "information in the Own Fleet Identity Form \tis being updated.";
constexpr const char* GROUP_FLEET_CHANGED =
    "The specified group fleet is different to that specified in the Own Fleet Identity page. "
    "The information in the Own Fleet Identity is being updated.";
constexpr const char* GROUP_UNIT_INVALID = "ERROR! Fleet Unit Number is Invalid.";
constexpr const char* GROUP_PREFIX_CHANGED =
    "ERROR! You have specified an incorrect prefix. If you want to change the fleet prefix "
    "number, do so from the Own Individual Number field (above) by entering a valid interprefix "
    "call string or from the Own Fleet Identity page. If you want to assign membership to an "
    "interprefix group fleet then use the prefix/identity  column.";
constexpr const char* GROUP_MODEL_CHANGED =
    "ERROR! You have used a different ANN number model to that specified on the Own Fleet "
    "identity page. Check the string you have entered or select a different number model by "
    "either entering a correct ANN interprefix string in the Own Individual Identity (above) or "
    "by selecting a different number model on the Own Fleet Identity Form.";

constexpr int GROUP_ADDRESS_ROWS = 8;
// The first version whose group addresses may be user programmable.
constexpr std::int16_t USER_PROGRAMMABLE_VERSION = 3;

void SetCellGreyed(FI_ITEM* item, int cell, bool greyed) {
    if (greyed) {
        GreyCell(item, cell);
    } else {
        UngreyCell(item, cell);
    }
}

void SetRowGreyed(int row, bool number, bool prefixAndIdent, bool userProgrammable) {
    SetCellGreyed(ownGpAdr_number, row, number);
    SetCellGreyed(ownGpAdr_prefix, row, prefixAndIdent);
    SetCellGreyed(ownGpAdr_ident, row, prefixAndIdent);
    SetCellGreyed(ownGpAdr_userProgrammable, row, userProgrammable);
}

// A row holds either a number of the own group fleet or a prefix code and ident: the form entered
// opens its cells and closes (and clears) the other's.
void ShowNumberForm(int row) {
    UngreyCell(ownGpAdr_number, row);
    for (FI_INTEGER* field : {ownGpAdr_prefix, ownGpAdr_ident}) {
        SetFieldNumber(field, 0, row);
        GreyCell(field, row);
    }
}

void ShowPrefixForm(int row) {
    SetNumberText(ownGpAdr_number, 0, row);
    RefreshCell(ownGpAdr_number, row);
    GreyCell(ownGpAdr_number, row);
    UngreyCell(ownGpAdr_prefix, row);
    UngreyCell(ownGpAdr_ident, row);
}

// Row 0, the own group address: a number of the own group fleet, which a whole interfleet number
// may move but not to another prefix or model. Its string is built for it, and without one the
// entry is refused and nothing changes.
std::int16_t CheckOwnGroupAddress(std::int32_t number) {
    const OWN_FLEET own = OwnFleet();
    if (number == 0) {
        // Only a number is an own group address: a prefix and ident alone build none.
        PostFieldMessage(ftNumPref, BuildFailureText(own.scheme), nullptr);
        StoreFieldText(interPrefixStringGrpFt, "0");
        return -1;
    }
    FLEET_ADDRESS address;
    if (ParseInterfleetString(own, ownGpAdr_number->GetValue(0), ROW_GROUP, own.scheme, address) ==
        0) {
        PostFieldMessage(ownGpAdr_number, InterfleetErrorText(address.status), nullptr);
        return -1;
    }
    // A group of another prefix or model is no own group fleet: it is refused, so that no
    // number of another fleet is coded as one of the own group fleet.
    if (address.prefix != own.prefix) {
        PostFieldMessage(ownGpAdr_number, GROUP_PREFIX_CHANGED, nullptr);
        return -1;
    }
    if (address.model != own.model) {
        PostFieldMessage(ownGpAdr_number, GROUP_MODEL_CHANGED, nullptr);
        return -1;
    }
    std::string text;
    if (BuildInterfleetString(own.blocks, address.prefix, address.fleet, address.unit,
                              address.highest, ROW_GROUP, WITHOUT_PREFIX, own.scheme, own.model,
                              text) == 0) {
        PostFieldMessage(ftNumPref, BuildFailureText(own.scheme), nullptr);
        return -1;
    }
    if (address.fleet != own.grpFleet || address.highest != own.highGrp) {
        MoveGroupFleet(address.fleet, address.highest);
        SetGroupCallRange(address.highest);
        PostFieldMessage(ownGpAdr_number, GROUP_FLEET_CHANGED, nullptr);
    }
    SetNumberText(ownGpAdr_number, address.unit, 0);
    RefreshCell(ownGpAdr_number, 0);
    StoreFieldText(interPrefixStringGrpFt, text);
    return 0;
}

// Rows 1 to 7: a unit of a fleet of the own group fleet's size, held as a number when it is of
// the own group fleet and as prefix code and ident when it is of another.
std::int16_t CheckOtherGroupAddress(int row) {
    const OWN_FLEET own = OwnFleet();
    FLEET_ADDRESS address;
    if (ParseGroupAddressString(own, ownGpAdr_number->GetValue(row), ROW_GROUP, own.highGrp,
                                own.prefix, own.scheme, own.grpFleet, own.model, address) == 0) {
        if (address.message != nullptr) PostFieldMessage(ownIndNum, address.message, nullptr);
        PostFieldMessage(ownGpAdr_number, InterfleetErrorText(address.status), nullptr);
        return -1;
    }
    const std::int32_t base = UnitBase(ROW_GROUP, own.highGrp);
    if (address.unit < base || address.unit > own.highGrp) {
        PostFieldMessage(ownGpAdr_number, GROUP_UNIT_INVALID, nullptr);
        return -1;
    }
    if (address.prefix == own.prefix && address.fleet == own.grpFleet) {
        SetNumberText(ownGpAdr_number, address.unit, row);
        RefreshCell(ownGpAdr_number, row);
        return 0;
    }
    const std::int32_t ident = FleetCode(address.fleet) + address.unit - base;
    if (ident > HIGHEST_IDENT) {
        PostFieldMessage(ownGpAdr_number, GROUP_UNIT_INVALID, nullptr);
        return -1;
    }
    ShowPrefixForm(row);
    SetFieldNumber(ownGpAdr_prefix, address.prefix - LOWEST_PREFIX, row);
    SetFieldNumber(ownGpAdr_ident, ident, row);
    return 0;
}

std::int32_t Value(FI_INTEGER* field) {
    return field->GetScaledValue(0);
}

bool HasGroupFleet() {
    return Value(ftGpNum) != 0;
}

}  // namespace

void UpdateOwnGroupAddressCells() {
    const int inUse = std::clamp<int>(Value(maxNumberGrpAddress), 0, GROUP_ADDRESS_ROWS);
    const bool groupFleet = HasGroupFleet();
    for (int row = 0; row < GROUP_ADDRESS_ROWS; ++row) {
        if (row >= inUse) {
            SetRowGreyed(row, true, true, true);
        } else if (!groupFleet) {
            SetRowGreyed(row, true, false, true);
        } else if (OwnGroupNumber(row) > 0) {
            SetRowGreyed(row, false, true, false);
        } else {
            const bool address =
                ownGpAdr_prefix->GetScaledValue(row) > 0 || ownGpAdr_ident->GetScaledValue(row) > 0;
            SetRowGreyed(row, address, false, false);
        }
    }
    if (currentRadioModel == MODEL_K6590 && databaseVersion >= USER_PROGRAMMABLE_VERSION) {
        for (int row = 0; row < GROUP_ADDRESS_ROWS; ++row) {
            ownGpAdr_userProgrammable->TrySetEnumPosition(0, row);
            RefreshCell(ownGpAdr_userProgrammable, row);
            GreyCell(ownGpAdr_userProgrammable, row);
        }
    }
}

std::int16_t CheckOwnIndNum(std::int16_t reason) {
    UpdateOwnGroupAddressCells();
    if (!IsValidatingReason(reason)) return 0;
    const OWN_FLEET own = OwnFleet();
    FLEET_ADDRESS address;
    if (ParseInterfleetString(own, ownIndNum->GetValue(0), ROW_INDIVIDUAL, own.scheme, address) ==
        0) {
        PostFieldMessage(ownIndNum, InterfleetErrorText(address.status), nullptr);
        return -1;
    }
    std::string text;
    if (BuildInterfleetString(own.blocks, address.prefix, address.fleet, address.unit,
                              address.highest, ROW_INDIVIDUAL, WITH_PREFIX, own.scheme,
                              address.model, text) == 0) {
        PostFieldMessage(ftNumPref, BuildFailureText(own.scheme), nullptr);
        return -1;
    }
    // A unit-only or fleet + unit number keeps the own prefix; a whole number may name another.
    if (address.prefix != own.prefix) SetFieldNumber(ftNumPref, address.prefix);
    if (address.fleet != own.indFleet || address.highest != own.highInd ||
        address.model != own.model) {
        MoveIndividualFleet(address);
        PostFieldMessage(ownIndNum, FLEET_CHANGED, nullptr);
    }
    SetNumberText(ownIndNum, address.unit, 0);
    RefreshCell(ownIndNum, 0);
    StoreFieldText(interPrefixStringIndFt, text);
    return 0;
}

std::int16_t CheckOwnGpAdrNumber(std::int16_t reason) {
    const int row = ownGpAdr->GetCurrentRow();
    const std::int32_t number = OwnGroupNumber(row);
    const bool empty = number == 0 && ownGpAdr_prefix->GetScaledValue(row) == 0 &&
                       ownGpAdr_ident->GetScaledValue(row) == 0;
    if (empty) {
        for (FI_ITEM* column :
             {static_cast<FI_ITEM*>(ownGpAdr_number), static_cast<FI_ITEM*>(ownGpAdr_prefix),
              static_cast<FI_ITEM*>(ownGpAdr_ident)})
            UngreyCell(column, row);
        return 0;
    }
    if (!IsValidatingReason(reason)) return 0;
    if (number != 0) {
        ShowNumberForm(row);
    } else {
        ShowPrefixForm(row);
    }
    if (row == 0) return CheckOwnGroupAddress(number);
    return number != 0 ? CheckOtherGroupAddress(row) : 0;
}

std::int16_t CheckMaxNumberGrpAddress(std::int16_t reason) {
    if (IsValidatingReason(reason)) UpdateOwnGroupAddressCells();
    return 0;
}

std::int32_t MinOwnGpAdrIdent() {
    return ownGpAdr_prefix->GetScaledValue(ownGpAdr->GetCurrentRow()) != 0 ? 1 : 0;
}

std::int32_t MinNumRngForIndCallsLowVal() {
    if (Value(numRngForIndCallsLowVal) == 0) return 0;
    return UnitBase(ROW_INDIVIDUAL, Value(highIndNumInFt));
}

std::int32_t MaxNumRngForIndCallsLowVal() {
    return Value(numRngForIndCallsLowVal) == 0 ? 0 : Value(highIndNumInFt);
}

std::int32_t MinNumRngForIndCallsHighVal() {
    return Value(numRngForIndCallsLowVal);
}

std::int32_t MaxNumRngForIndCallsHighVal() {
    return MaxNumRngForIndCallsLowVal();
}

std::int32_t MinNumRngForGpCallsLowVal() {
    if (!HasGroupFleet() || Value(numRngForGpCallsLowVal) == 0) return 0;
    return UnitBase(ROW_GROUP, Value(highGpNumInFt));
}

std::int32_t MaxNumRngForGpCallsLowVal() {
    if (!HasGroupFleet() || Value(numRngForGpCallsLowVal) == 0) return 0;
    return Value(highGpNumInFt);
}

std::int32_t MinNumRngForGpCallsHighVal() {
    return HasGroupFleet() ? Value(numRngForGpCallsLowVal) : 0;
}

std::int32_t MaxNumRngForGpCallsHighVal() {
    return MaxNumRngForGpCallsLowVal();
}
