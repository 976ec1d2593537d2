/*
 * Translates the own fleet fields to and from the bytes of their items, one decoder and one
 * encoder for each value. Decoders take bytes at the cursor and move it on; encoders OR bytes in
 * at the cursor, and the whole-item ones then set it to the item's end. Idents are counted from
 * the fleet code, so the prefix, fleet codes, size classes and highest numbers must be decoded
 * before the values that build on them. The two size classes travel between decoders in globals,
 * while the encoders work them out afresh from the fields. The ANN fleet structure instead
 * addresses its records by row.
 */
#include "tools/trunked/trunked_own_fleet_codecs.h"

#include <algorithm>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_fleet_numbering.h"
#include "tools/trunked/trunked_own_fleet.h"
#include "tools/trunked/trunked_radio_page.h"

// Written by the class decoders alone; a highest number decoded before its class would be read
// with whatever class was left here.
std::int16_t indHighestClass = 2;
std::int16_t grpHighestClass = 2;

namespace {

constexpr std::int16_t TWO_DIGITS = 2;
constexpr std::int16_t THREE_DIGITS = 3;

// Where a column of the ANN fleet structure lies in its row's record.
struct ANN_COLUMN {
    // Address of the table's field pointer, not the pointer itself, so AnnColumn compares with the
    // field it holds at the time of the call.
    FI_INTEGER** field;
    int byte;
    int shift;
    int mask;
};

constexpr int ANN_RECORD = 3;
// FPP and MEP share the third byte: FPP 3 and MEP 5 give 0x35.
constexpr ANN_COLUMN ANN_COLUMNS[] = {
    {&annFleetStructure_prefixStart, 0, 0, 0xFF},
    {&annFleetStructure_prefixStop, 1, 0, 0xFF},
    {&annFleetStructure_fpp, 2, 4, 0x0F},
    {&annFleetStructure_mep, 2, 0, 0x0F},
};

// Null for a field that is none of the four columns; the callers then move no data, only the
// cursor.
const ANN_COLUMN* AnnColumn(const FI_ITEM* field) {
    for (const ANN_COLUMN& column : ANN_COLUMNS)
        if (*column.field == field) return &column;
    return nullptr;
}

std::uint8_t Byte(std::int32_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

std::int32_t Value(FI_INTEGER* field) {
    return field->GetScaledValue(0);
}

// Sets the cursor to the full value size however little was written, so bytes an encoder left out
// stay zero.
std::int16_t EndValue(RADIO_ITEM* item) {
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

void EndRead(RADIO_ITEM* item, int bytes) {
    item->cursor = static_cast<std::uint16_t>(item->cursor + bytes);
}

// Leaves the cursor where it was, which is why a word that follows is placed at cursor + 1.
void EncodeByte(RADIO_ITEM* item, std::int32_t value) {
    item->OrData(item->cursor, Byte(value));
}

std::int32_t DecodedByte(RADIO_ITEM* item) {
    const std::int32_t value = ItemByte(*item, item->cursor);
    EndRead(item, 1);
    return value;
}

std::int32_t DecodedWord(RADIO_ITEM* item) {
    const std::int32_t value = ItemWord(*item, item->cursor);
    EndRead(item, 2);
    return value;
}

// Prime addresses count from the own fleet's base, which their decoders add back.
std::int32_t OwnUnitIdent(std::int32_t number) {
    // With fleet 2001 (code 2), a unit 5 above the base gets ident 7.
    return number + IndFleetCode() - UnitBase(ROW_INDIVIDUAL, Value(highIndNumInFt));
}

int SizeClass(std::int16_t digits) {
    return digits == TWO_DIGITS ? CLASS_TWO_DIGIT : CLASS_THREE_DIGIT;
}

// Takes the MPT column whatever scheme is chosen; encoder and decoder must use the same base or
// the highest number would shift on its way back.
std::int32_t ClassBase(int row, std::int16_t digits) {
    return LowestUnit(row, SizeClass(digits), COLUMN_MPT);
}

// Any digit count other than 3 falls into the two-digit class.
std::int16_t DigitsOf(std::int32_t highest) {
    return UnitDigitCount(highest) == 3 ? THREE_DIGITS : TWO_DIGITS;
}

// The highest number as its items code it: within the class of its digits, counted from that
// class's base.
std::int32_t HighestIdent(int row, std::int32_t highest, std::int32_t fleetCode) {
    const std::int16_t digits = DigitsOf(highest);
    return HighestInClass(row, digits == THREE_DIGITS, highest) - ClassBase(row, digits) +
           fleetCode;
}

// Without a group fleet (its code 0, which reads back as none) there is no group highest number.
bool GroupHighestCoded() {
    // When this is false, items 7 and 9 both stay 0.
    return GrpFleetCode() != 0 && Value(highGpNumInFt) != 0;
}

}  // namespace

std::int32_t ItemWord(const RADIO_ITEM& item, int index) {
    // Bytes 0x01 and 0x2C read as 300.
    return (ItemByte(item, index) << 8) | ItemByte(item, index + 1);
}

void OrItemWord(RADIO_ITEM* item, int index, std::int32_t value) {
    // ORing merges with what is there, so both bytes must still be zero.
    item->OrData(index, Byte(value >> 8));
    item->OrData(index + 1, Byte(value));
}

void DecodeFtNumPref(RADIO_ITEM* item, FI_ITEM*, int) {
    ftNumPref->SetStoredValue(DecodedByte(item) + LOWEST_PREFIX, 0);
}

std::int16_t EncodeFtNumPref(FI_ITEM*, RADIO_ITEM* item, int) {
    EncodeByte(item, Value(ftNumPref) - LOWEST_PREFIX);
    return EndValue(item);
}

void DecodeFtIndNum(RADIO_ITEM* item, FI_ITEM*, int) {
    ftIndNum->SetStoredValue(FleetOfCode(DecodedWord(item)), 0);
}

std::int16_t EncodeFtIndNum(FI_ITEM*, RADIO_ITEM* item, int) {
    OrItemWord(item, item->cursor, IndFleetCode());
    return EndValue(item);
}

void DecodeFtGpNum(RADIO_ITEM* item, FI_ITEM*, int) {
    const std::int32_t code = DecodedWord(item);
    // Zero is caught first, since the code formula in reverse would turn it into fleet 2000.
    ftGpNum->SetStoredValue(code != 0 ? FleetOfCode(code) : 0, 0);
}

std::int16_t EncodeFtGpNum(FI_ITEM*, RADIO_ITEM* item, int) {
    OrItemWord(item, item->cursor, GrpFleetCode());
    return EndValue(item);
}

void DecodeAnnNumModel(RADIO_ITEM* item, FI_ITEM*, int) {
    annNumModel->SetValue(static_cast<std::int16_t>(DecodedByte(item)), 0);
}

std::int16_t EncodeAnnNumModel(FI_ITEM*, RADIO_ITEM* item, int) {
    EncodeByte(item, annNumModel->GetValue(0));
    return EndValue(item);
}

void DecodeHighIndNumInFtClass(RADIO_ITEM* item, FI_ITEM*, int) {
    // Any byte other than 1 counts as three digits.
    indHighestClass = DecodedByte(item) == 1 ? TWO_DIGITS : THREE_DIGITS;
}

std::int16_t EncodeHighIndNumInFtClass(FI_ITEM*, RADIO_ITEM* item, int) {
    EncodeByte(item, DigitsOf(Value(highIndNumInFt)) == TWO_DIGITS ? 1 : 0);
    return EndValue(item);
}

void DecodeHighIndNumInFt(RADIO_ITEM* item, FI_ITEM*, int) {
    const std::int32_t ident = DecodedWord(item);
    // Needs ftIndNum and the class already decoded: with code 2, ident 32 lies 30 above the class
    // base.
    const std::int32_t highest =
        ident - IndFleetCode() + ClassBase(ROW_INDIVIDUAL, indHighestClass);
    highIndNumInFt->SetStoredValue(
        HighestInClass(ROW_INDIVIDUAL, indHighestClass == THREE_DIGITS, highest), 0);
}

std::int16_t EncodeHighIndNumInFt(FI_ITEM*, RADIO_ITEM* item, int) {
    OrItemWord(item, item->cursor,
               HighestIdent(ROW_INDIVIDUAL, Value(highIndNumInFt), IndFleetCode()));
    return EndValue(item);
}

void DecodeHighGpNumInFtClass(RADIO_ITEM* item, FI_ITEM*, int) {
    grpHighestClass = DecodedByte(item) == 1 ? TWO_DIGITS : THREE_DIGITS;
}

std::int16_t EncodeHighGpNumInFtClass(FI_ITEM*, RADIO_ITEM* item, int) {
    // Without a group highest number this writes 0, the three-digit value; the class then has no
    // effect, because ident 0 decodes to 0 regardless.
    EncodeByte(item, GroupHighestCoded() && DigitsOf(Value(highGpNumInFt)) == TWO_DIGITS ? 1 : 0);
    return EndValue(item);
}

void DecodeHighGpNumInFt(RADIO_ITEM* item, FI_ITEM*, int) {
    const std::int32_t ident = DecodedWord(item);
    const std::int32_t highest = ident - GrpFleetCode() + ClassBase(ROW_GROUP, grpHighestClass);
    highGpNumInFt->SetStoredValue(
        ident == 0 ? 0 : HighestInClass(ROW_GROUP, grpHighestClass == THREE_DIGITS, highest), 0);
}

std::int16_t EncodeHighGpNumInFt(FI_ITEM*, RADIO_ITEM* item, int) {
    if (GroupHighestCoded())
        OrItemWord(item, item->cursor,
                   HighestIdent(ROW_GROUP, Value(highGpNumInFt), GrpFleetCode()));
    return EndValue(item);
}

void DecodePrimeDespNum(RADIO_ITEM* item, FI_ITEM*, int) {
    // The unit base depends on highIndNumInFt, so that field and ftIndNum must hold their decoded
    // values by now.
    const std::int32_t ident = DecodedWord(item);
    primeDespNum->SetStoredValue(
        ident == 0 ? 0 : ident - IndFleetCode() + UnitBase(ROW_INDIVIDUAL, Value(highIndNumInFt)),
        0);
}

std::int16_t EncodePrimeDespNum(FI_ITEM*, RADIO_ITEM* item, int) {
    const std::int32_t number = Value(primeDespNum);
    if (number != 0) OrItemWord(item, item->cursor, OwnUnitIdent(number));
    return EndValue(item);
}

void DecodePrimeEmergAdrNumber(RADIO_ITEM* item, FI_ITEM*, int) {
    const std::int32_t prefixCode = ItemByte(*item, item->cursor);
    const std::int32_t ident = ItemWord(*item, item->cursor + 1);
    EndRead(item, 3);
    const std::int32_t highest = Value(highIndNumInFt);
    const std::int32_t base = UnitBase(ROW_INDIVIDUAL, highest);
    // The inverse of OwnUnitIdent: with fleet code 2, ident 7 is the unit 5 above the base. It is
    // an own unit only if the prefix matches too and it lies between base and highest.
    const std::int32_t number = ident - IndFleetCode() + base;
    // A unit of the own fleet shows as its number, any other address as prefix and ident.
    const bool own =
        prefixCode + LOWEST_PREFIX == Value(ftNumPref) && base <= number && number <= highest;
    primeEmergAdrNumber->SetStoredValue(own ? number : 0, 0);
    // Holds the raw prefix code, without LOWEST_PREFIX added as in ftNumPref. Own and foreign
    // forms exclude each other: the one not used is set to 0.
    primeEmergAdrPrefix->SetStoredValue(own ? 0 : prefixCode, 0);
    primeEmergAdrIdent->SetStoredValue(own ? 0 : ident, 0);
}

std::int16_t EncodePrimeEmergAdrNumber(FI_ITEM*, RADIO_ITEM* item, int) {
    const std::int32_t number = Value(primeEmergAdrNumber);
    // A unit number takes precedence over the prefix and ident; with all three at 0 the item stays
    // zero.
    if (number != 0) {
        EncodeByte(item, Value(ftNumPref) - LOWEST_PREFIX);
        OrItemWord(item, item->cursor + 1, OwnUnitIdent(number));
    } else {
        EncodeByte(item, Value(primeEmergAdrPrefix));
        OrItemWord(item, item->cursor + 1, Value(primeEmergAdrIdent));
    }
    return EndValue(item);
}

void DecodeAnnFleetStructureColumn(RADIO_ITEM* item, FI_ITEM* field, int row) {
    if (const ANN_COLUMN* column = AnnColumn(field)) {
        // Counted from the item's start, not the cursor, because four columns read the same
        // record: MEP of row 2 is in byte 8.
        const int data = ItemByte(*item, ANN_RECORD * row + column->byte);
        (*column->field)->SetStoredValue((data >> column->shift) & column->mask, row);
    }
    item->cursor = static_cast<std::uint16_t>(ANN_RECORD * (row + 1));
}

std::int16_t EncodeAnnFleetStructureColumn(FI_ITEM* field, RADIO_ITEM* item, int row) {
    if (const ANN_COLUMN* column = AnnColumn(field)) {
        const std::int32_t value = (*column->field)->GetScaledValue(row);
        // Masking after the shift keeps a too large value out of the neighbouring half: FPP 0x13
        // becomes 0x130 and is cut to 0x30.
        item->OrData(ANN_RECORD * row + column->byte,
                     Byte((value << column->shift) & (column->mask << column->shift)));
    }
    // Each column leaves the cursor at the end of its row's record, so the order of the columns
    // does not matter.
    item->cursor = static_cast<std::uint16_t>(ANN_RECORD * (row + 1));
    return 0;
}
