/*
 * Limits and checks the acquisition authorisations and the preference data, and packs their rows
 * into radio items and back. The check and the row limits look at the current row and read the
 * network type and field lengths afresh at each call, so they follow edits on the identity page.
 * An encoder handles all rows in one call and ORs its bits in, which relies on bytes that start at
 * zero. A decoder fills rows from the top, sets the number in use and moves the cursor to the
 * item's end.
 */
#include "tools/trunked/trunked_acquisition.h"

#include <algorithm>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_radio_page.h"

namespace {

constexpr const char* ZONE_WITHOUT_LENGTH =
    "ERROR! ZONE is not a valid selection because ZONE FIELD LENGTH is currently defined as zero "
    "in the 'Network - Identity' form.";
constexpr const char* AREA_WITHOUT_LENGTH =
    "ERROR! AREA is not a valid selection because AREA FIELD LENGTH is currently defined as zero "
    "in the 'Network - Identity' form.";

constexpr const char* AREA = "Area";
constexpr const char* ZONE = "Zone";
constexpr const char* NATIONAL = "National";
constexpr const char* REGIONAL = "Regional";

// The widest values of REGIONAL_FIELD_LENGTH and NATIONAL_FIELD_LENGTH: 4 bits give 15 and 9 bits
// give 511, so each pair must change together.
constexpr std::int32_t REGIONAL_FULL_CODE = 15;
constexpr std::int32_t NATIONAL_FULL_CODE = 511;
constexpr std::int32_t NATIONAL_FIELD_LENGTH = 9;
constexpr std::int32_t REGIONAL_FIELD_LENGTH = 4;
// A field length from a damaged item goes no wider than a number field holds.
constexpr std::int32_t WIDEST_FIELD = 30;

// Item 16: the flag of each type in the first byte of its record, beside bits 12-8 of the code.
struct AUTHORISATION_TYPE {
    // The stored value of `acqAuthrn_type`, not its position in the list.
    std::int16_t value;
    std::uint8_t flag;
};
// In the decoder's order: a record with the area flag is an area code whatever else it has.
constexpr AUTHORISATION_TYPE authorisationTypes[] = {{1, 0x80}, {2, 0x40}, {0, 0x20}};
constexpr int AUTHORISATION_RECORD = 2;
constexpr std::uint8_t CODE_HIGH_BITS = 0x1F;

constexpr int PREFERENCE_RECORD = 3;

// The largest number of that many bits: 4 gives 15, 9 gives 511, and 0 or less gives 0. The clamp
// keeps the shift within 32 bits.
std::int32_t WidestOf(std::int32_t bits) {
    return (std::int32_t{1} << std::clamp(bits, std::int32_t{0}, WIDEST_FIELD)) - 1;
}

// A missing field counts as length 0, which makes the type check refuse "Zone" or "Area".
std::int32_t LengthOf(FI_INTEGER* field) {
    return field != nullptr ? field->GetStoredValue(0) : 0;
}

// A type not in the table gives 0; the decoder would stop at such a record and lose the rows after
// it.
std::uint8_t FlagOf(std::int32_t type) {
    for (const AUTHORISATION_TYPE& t : authorisationTypes)
        if (t.value == type) return t.flag;
    return 0;
}

std::int16_t EndItemAt(RADIO_ITEM* item, int size) {
    item->cursor = static_cast<std::uint16_t>(size);
    return 0;
}

}  // namespace

std::int16_t CheckAcqAuthrnType() {
    const int row = CurrentRowOf(acqAuthrn);
    // Only "Zone" and "Area" depend on a length; a row showing anything else is accepted.
    if (Shows(acqAuthrn_type, ZONE, row) && LengthOf(zoneFldLen) == 0)
        return RefuseEdit(acqAuthrn_type, ZONE_WITHOUT_LENGTH);
    if (Shows(acqAuthrn_type, AREA, row) && LengthOf(areaFldLen) == 0)
        return RefuseEdit(acqAuthrn_type, AREA_WITHOUT_LENGTH);
    return 0;
}

std::int32_t MaxAcqAuthrnCode() {
    const int row = CurrentRowOf(acqAuthrn);
    // A zone length of 3 allows codes up to 7, and a length of 0 leaves only code 0.
    if (Shows(acqAuthrn_type, ZONE, row)) return WidestOf(LengthOf(zoneFldLen));
    if (Shows(acqAuthrn_type, AREA, row)) return WidestOf(LengthOf(areaFldLen));
    return Shows(ntType, REGIONAL) ? REGIONAL_FULL_CODE : NATIONAL_FULL_CODE;
}

std::int32_t MaxNddPrefDataFldLen() {
    return Shows(ntType, NATIONAL) ? NATIONAL_FIELD_LENGTH : REGIONAL_FIELD_LENGTH;
}

std::int32_t MaxNddPrefDataValue() {
    if (nddPrefData_fldLen == nullptr) return 0;
    // The length is the row's own, so two rows can have different limits.
    return WidestOf(nddPrefData_fldLen->GetStoredValue(CurrentRowOf(nddPrefData)));
}

std::int32_t MaxHomeZone() {
    return WidestOf(LengthOf(zoneFldLen));
}

// A zone code of 300 (0x12C) becomes 0x41 0x2C: the flag 0x40 with the high bits 0x01, then the
// low byte.
std::int16_t EncodeAcqAuthrnCode(FI_ITEM*, RADIO_ITEM* item, int) {
    for (int row = 0; row < RowsOf(acqAuthrn); ++row) {
        const int at = AUTHORISATION_RECORD * row;
        const std::int32_t code = acqAuthrn_code->GetStoredValue(row);
        item->OrData(at, FlagOf(acqAuthrn_type->GetValue(row)));
        // The mask keeps a code wider than 13 bits from running into the type flags.
        item->OrData(at, static_cast<std::uint8_t>((code >> 8) & CODE_HIGH_BITS));
        item->OrData(at + 1, static_cast<std::uint8_t>(code & 0xFF));
    }
    return EndItemAt(item, ItemValueSize(*item));
}

void DecodeAcqAuthrnCode(RADIO_ITEM* item, FI_ITEM*, int) {
    int rows = 0;
    // An item of odd size still yields its last record, with 0 for the low byte that lies outside
    // it.
    for (int at = 0; at < item->GetSize() && rows < acqAuthrn->MaximumRows();
         at += AUTHORISATION_RECORD) {
        const int first = ItemByte(*item, at);
        const AUTHORISATION_TYPE* type = nullptr;
        // The table's order decides when several flags are set: 0xC0 is an area code, not a zone
        // code.
        for (const AUTHORISATION_TYPE& t : authorisationTypes) {
            if ((first & t.flag) != 0) {
                type = &t;
                break;
            }
        }
        if (type == nullptr) break;
        UseDecodedRow(acqAuthrn, rows);
        acqAuthrn_type->SetValue(type->value, rows);
        // Reverses the encoder: 0x41 0x2C gives 1 * 256 + 44 = 300.
        acqAuthrn_code->SetStoredValue((first & CODE_HIGH_BITS) * 256 + ItemByte(*item, at + 1),
                                       rows);
        ++rows;
    }
    // Also drops rows left from earlier contents; an item whose first record has no flag leaves
    // none in use.
    acqAuthrn->SetRowsInUse(rows);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

// Value 341 with length 9 and priority 3 becomes 0x01 0x55 0x39.
std::int16_t EncodeNddPrefDataFldLen(FI_ITEM*, RADIO_ITEM* item, int) {
    for (int row = 0; row < RowsOf(nddPrefData); ++row) {
        const int at = PREFERENCE_RECORD * row;
        const std::int32_t value = nddPrefData_value->GetStoredValue(row);
        item->OrData(at, static_cast<std::uint8_t>(value >> 8));
        item->OrData(at + 1, static_cast<std::uint8_t>(value));
        // Each number is cut to 4 bits, so neither can spill into the other's half of the byte.
        item->OrData(at + 2, static_cast<std::uint8_t>(
                                 (nddPrefData_fldLen->GetStoredValue(row) & 0x0F) |
                                 ((nddPrefData_priority->GetStoredValue(row) & 0x0F) << 4)));
    }
    return EndItemAt(item, ItemValueSize(*item));
}

void DecodeNddPrefDataFldLen(RADIO_ITEM* item, FI_ITEM*, int) {
    int rows = 0;
    // An incomplete record at the end is ignored.
    for (int at = 0; at + PREFERENCE_RECORD <= item->GetSize() && rows < nddPrefData->MaximumRows();
         at += PREFERENCE_RECORD) {
        const int lengths = ItemByte(*item, at + 2);
        // A row with length 0 and priority 0 packs to this same byte, so it ends the list whatever
        // its value, and later rows are not read.
        if (lengths == 0) break;
        UseDecodedRow(nddPrefData, rows);
        nddPrefData_value->SetStoredValue(ItemByte(*item, at) * 256 + ItemByte(*item, at + 1),
                                          rows);
        nddPrefData_fldLen->SetStoredValue(lengths & 0x0F, rows);
        nddPrefData_priority->SetStoredValue(lengths >> 4, rows);
        ++rows;
    }
    nddPrefData->SetRowsInUse(rows);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}
