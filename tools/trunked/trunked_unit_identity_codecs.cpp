/*
 * Translates between the bytes of radio items and the fields of the own numbers, range limits and
 * call queuing. A unit number is stored as an ident, number minus base plus fleet code, and
 * decoding reverses that sum. The fleet numbering, databaseVersion and currentRadioModel therefore
 * have to be set before a decoder or encoder here runs. Decoders leave the cursor behind what they
 * read, encoders at the length they report. Call queuing is split over two items, joined on
 * decoding through callQueuingBit.
 */
#include "tools/trunked/trunked_unit_identity_codecs.h"

#include <algorithm>
#include <string>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_fleet_numbering.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_own_fleet.h"
#include "tools/trunked/trunked_own_fleet_codecs.h"
#include "tools/trunked/trunked_radio_page.h"

// Keeps its value between decodes, so DecodeCallQueuingBit has to run before DecodeCallQueuing.
// Until then it is 0, and a queued byte of 20 reads as "Full".
std::int16_t callQueuingBit = 0;

namespace {

// Item 3 by database version.
constexpr std::int16_t FOUR_BYTE_RECORDS_VERSION = 3;
constexpr int NEW_RECORDS = 8;
constexpr int NEW_RECORD_SIZE = 4;
constexpr int OLD_RECORDS = 4;
constexpr int OLD_RECORD_SIZE = 3;
constexpr std::uint8_t USER_PROGRAMMABLE_BIT = 0x01;
constexpr std::uint8_t IDENT_GIVEN_BIT = 0x02;

// Item 151: up to version 8 a radio takes at most 8 addresses.
constexpr std::int32_t MOST_ADDRESSES = 8;
constexpr std::int16_t MORE_ADDRESSES_VERSION = 9;

constexpr std::int32_t QUEUE_NONE = 0;
constexpr std::int32_t QUEUE_FULL = 1;
constexpr std::int32_t QUEUE_UNANSWERED = 2;
constexpr std::uint8_t CALLS_QUEUED = 20;
constexpr std::uint8_t CALLS_NOT_QUEUED = 1;
constexpr std::uint8_t QUEUING_BIT = 0x10;

struct NUMBER_RANGE {
    // The address of the global pointer, not the pointer itself: the table can be constexpr while
    // RangeOf looks up the field object at the time of the call.
    FI_INTEGER** field;
    int row;
};

constexpr NUMBER_RANGE NUMBER_RANGES[] = {
    {&numRngForIndCallsLowVal, ROW_INDIVIDUAL},
    {&numRngForIndCallsHighVal, ROW_INDIVIDUAL},
    {&numRngForGpCallsLowVal, ROW_GROUP},
    {&numRngForGpCallsHighVal, ROW_GROUP},
};

std::int32_t Value(FI_INTEGER* field, int cell = 0) {
    return field->GetScaledValue(cell);
}

// Sets the cursor absolutely, so an encoder must write at item->cursor before it calls this.
std::int16_t EndValue(RADIO_ITEM* item) {
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

void EndItem(RADIO_ITEM* item) {
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

std::int32_t IndividualBase() {
    return UnitBase(ROW_INDIVIDUAL, Value(highIndNumInFt));
}

std::int32_t GroupBase() {
    return UnitBase(ROW_GROUP, Value(highGpNumInFt));
}

// Asked anew on each call, so the layout follows databaseVersion as it stands then. A
// configuration read as 4 records of 3 bytes is written as 8 records of 4 once the version has
// been raised in between.
bool FourByteRecords() {
    return databaseVersion >= FOUR_BYTE_RECORDS_VERSION;
}

// The own strings as the decoded fields give them; one that cannot be built stays as it was.
void RebuildIndividualString() {
    const OWN_FLEET own = OwnFleet();
    std::string text;
    if (BuildOwnIndividualString(own, OwnIndNumValue(), text) != 0)
        StoreFieldText(interPrefixStringIndFt, text);
}

// Without an own group address the group string is "0", as a new configuration has it.
void RebuildGroupString() {
    const OWN_FLEET own = OwnFleet();
    const std::int32_t group = OwnGroupNumber(0);
    if (group <= 0) {
        StoreFieldText(interPrefixStringGrpFt, "0");
        return;
    }
    std::string text;
    if (BuildOwnGroupString(own, own.grpFleet, group, own.highGrp, WITHOUT_PREFIX, text) != 0)
        StoreFieldText(interPrefixStringGrpFt, text);
}

// A row with a number is written under the own prefix, any other row as its prefix code and ident.
// With base 200 and fleet code 1000, number 205 becomes ident 1005. The bytes are ORed in, so the
// record must be zero beforehand.
void EncodeGroupAddress(RADIO_ITEM* item, int row, int at, bool fourBytes) {
    const std::int32_t number = OwnGroupNumber(row);
    const std::int32_t ident = Value(ownGpAdr_ident, row);
    if (number > 0) {
        item->OrData(at, static_cast<std::uint8_t>(Value(ftNumPref) - LOWEST_PREFIX));
        OrItemWord(item, at + 1, number - GroupBase() + GrpFleetCode());
    } else {
        item->OrData(at, static_cast<std::uint8_t>(Value(ownGpAdr_prefix, row)));
        OrItemWord(item, at + 1, ident);
    }
    if (!fourBytes) return;
    std::uint8_t flags = 0;
    if ((ownGpAdr_userProgrammable->GetValue(row) & 1) != 0) flags |= USER_PROGRAMMABLE_BIT;
    // Tests the ident field, not the ident written: a row held as a number has 0 there after
    // decoding, so its flag stays clear.
    if (ident != 0) flags |= IDENT_GIVEN_BIT;
    item->OrData(at + 3, flags);
}

void DecodeGroupAddress(const RADIO_ITEM& item, int row, int at, bool fourBytes) {
    const std::int32_t prefixCode = ItemByte(item, at);
    const std::int32_t ident = ItemWord(item, at + 1);
    // The reverse of EncodeGroupAddress: with base 200 and fleet code 1000, ident 1005 gives 205.
    // Ident 1300 gives 500, which is above a highest number of 299, so that row is kept as prefix
    // and ident.
    const std::int32_t number = ident + GroupBase() - GrpFleetCode();
    // A unit of the own group fleet shows as its number, any other address (also any while
    // there is no group fleet) as prefix and ident.
    const bool own = (prefixCode != 0 || ident != 0) && GrpFleetCode() != 0 &&
                     prefixCode + LOWEST_PREFIX == Value(ftNumPref) && GroupBase() <= number &&
                     number <= Value(highGpNumInFt);
    // One form is filled and the other zeroed, because EncodeGroupAddress chooses by whether the
    // number is above 0. An all-zero record clears all three fields.
    SetNumberText(ownGpAdr_number, own ? number : 0, row);
    ownGpAdr_prefix->SetStoredValue(own ? 0 : prefixCode, row);
    ownGpAdr_ident->SetStoredValue(own ? 0 : ident, row);
    if (fourBytes) ownGpAdr_userProgrammable->TrySetEnumPosition(ItemByte(item, at + 3) & 1, row);
}

const NUMBER_RANGE* RangeOf(const FI_ITEM* field) {
    for (const NUMBER_RANGE& range : NUMBER_RANGES)
        if (*range.field == field) return &range;
    return nullptr;
}

std::int32_t RangeCode(const NUMBER_RANGE& range) {
    return range.row == ROW_GROUP ? GrpFleetCode() : IndFleetCode();
}

std::int32_t RangeBase(const NUMBER_RANGE& range) {
    return range.row == ROW_GROUP ? GroupBase() : IndividualBase();
}

bool IsK6560() {
    return currentRadioModel == MODEL_K6560;
}

}  // namespace

void DecodeOwnIndNum(RADIO_ITEM* item, FI_ITEM*, int) {
    const std::int32_t ident = ItemWord(*item, item->cursor);
    item->cursor = static_cast<std::uint16_t>(item->cursor + 2);
    // An ident below the fleet's range would give a negative number and is stored as 0. The number
    // must be stored before the string is rebuilt from it.
    SetNumberText(ownIndNum, std::max(0, ident - IndFleetCode() + IndividualBase()), 0);
    RebuildIndividualString();
}

std::int16_t EncodeOwnIndNum(FI_ITEM*, RADIO_ITEM* item, int) {
    OrItemWord(item, item->cursor, OwnIndNumValue() + IndFleetCode() - IndividualBase());
    return EndValue(item);
}

void DecodeOwnGpAdrNumber(RADIO_ITEM* item, FI_ITEM*, int) {
    const bool fourBytes = FourByteRecords();
    // The old layout has a fixed number of addresses, so the count is set here along with them.
    if (!fourBytes) maxNumberGrpAddress->SetStoredValue(OLD_RECORDS, 0);
    const int records = fourBytes ? NEW_RECORDS : OLD_RECORDS;
    const int size = fourBytes ? NEW_RECORD_SIZE : OLD_RECORD_SIZE;
    for (int row = 0; row < records; ++row) DecodeGroupAddress(*item, row, row * size, fourBytes);
    RebuildGroupString();
    EndItem(item);
}

std::int16_t EncodeOwnGpAdrNumber(FI_ITEM*, RADIO_ITEM* item, int) {
    const bool fourBytes = FourByteRecords();
    const int records = fourBytes ? NEW_RECORDS : OLD_RECORDS;
    const int size = fourBytes ? NEW_RECORD_SIZE : OLD_RECORD_SIZE;
    // The clamp keeps the loop inside the item, whatever the field holds. The cursor still covers
    // all records, 32 or 12 bytes, so unused rows go out as zeros.
    const int inUse = std::clamp<int>(Value(maxNumberGrpAddress), 0, records);
    for (int row = 0; row < inUse; ++row) EncodeGroupAddress(item, row, row * size, fourBytes);
    item->cursor = static_cast<std::uint16_t>(records * size);
    return 0;
}

void DecodeMaxNumberGrpAddress(RADIO_ITEM* item, FI_ITEM*, int) {
    // The radio's count is trusted only as far as the table goes.
    const std::int32_t count = FourByteRecords()
                                   ? std::clamp<std::int32_t>(ItemByte(*item, 0), 1, MOST_ADDRESSES)
                                   : OLD_RECORDS;
    maxNumberGrpAddress->SetStoredValue(count, 0);
    EndItem(item);
}

std::int16_t EncodeMaxNumberGrpAddress(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!FourByteRecords()) {
        // A length of 0 leaves the item out.
        item->cursor = 0;
        return 0;
    }
    // At least one, as the decoder reads it (a read without the item leaves the field 0).
    std::int32_t count = std::max<std::int32_t>(Value(maxNumberGrpAddress), 1);
    if (count > MOST_ADDRESSES && databaseVersion < MORE_ADDRESSES_VERSION) count = MOST_ADDRESSES;
    item->OrData(0, static_cast<std::uint8_t>(count));
    item->cursor = 1;
    return 0;
}

void DecodeNumberRange(RADIO_ITEM* item, FI_ITEM* field, int) {
    const std::int32_t ident = ItemWord(*item, item->cursor);
    // Moved before the lookup, so the word is passed even when the field is not one of the four
    // limits.
    item->cursor = static_cast<std::uint16_t>(item->cursor + 2);
    const NUMBER_RANGE* range = RangeOf(field);
    if (range == nullptr) return;
    (*range->field)
        ->SetStoredValue(ident == 0 ? 0 : ident - RangeCode(*range) + RangeBase(*range), 0);
}

std::int16_t EncodeNumberRange(FI_ITEM* field, RADIO_ITEM* item, int) {
    const NUMBER_RANGE* range = RangeOf(field);
    if (range != nullptr) {
        const std::int32_t limit = Value(*range->field);
        // 0 means no limit and must not go through the sum: with base 200 and fleet code 1000 it
        // would be written as 800. DecodeNumberRange makes the same exception.
        if (limit != 0)
            OrItemWord(item, item->cursor, limit + RangeCode(*range) - RangeBase(*range));
    }
    return EndValue(item);
}

void DecodeCallQueuing(RADIO_ITEM* item, FI_ITEM*, int) {
    // The cursor is moved ahead of the model check, so the item is consumed on other models too.
    EndItem(item);
    if (!IsK6560()) return;
    const int queued = ItemByte(*item, 0);
    // Any other combination keeps the default ("Full").
    if (queued == CALLS_QUEUED && callQueuingBit == 0) callQueuing->SetValue(QUEUE_FULL, 0);
    if (queued == CALLS_QUEUED && callQueuingBit == 1) callQueuing->SetValue(QUEUE_UNANSWERED, 0);
    if (queued == CALLS_NOT_QUEUED && callQueuingBit == 1) callQueuing->SetValue(QUEUE_NONE, 0);
}

std::int16_t EncodeCallQueuing(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!IsK6560()) {
        item->cursor = 0;
        return 0;
    }
    const std::int32_t queuing = callQueuing->GetValue(0);
    const bool queued = queuing == QUEUE_FULL || queuing == QUEUE_UNANSWERED;
    item->OrData(0, queued ? CALLS_QUEUED : CALLS_NOT_QUEUED);
    item->cursor = 1;
    return 0;
}

void DecodeCallQueuingBit(RADIO_ITEM* item, FI_ITEM*, int) {
    EndItem(item);
    if (IsK6560()) callQueuingBit = (ItemByte(*item, 0) & QUEUING_BIT) != 0 ? 1 : 0;
}

std::int16_t EncodeCallQueuingBit(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!IsK6560()) {
        // The other entries of item 112 give it its size.
        item->cursor = 0;
        return 0;
    }
    const std::int32_t queuing = callQueuing->GetValue(0);
    // "Full" leaves the bit clear. With the byte from EncodeCallQueuing this gives 20 and 0 for
    // "Full", 20 and 1 for "Unanswered", 1 and 1 for "None", the pairs DecodeCallQueuing tells
    // apart.
    if (queuing == QUEUE_NONE || queuing == QUEUE_UNANSWERED) item->OrData(0, QUEUING_BIT);
    return EndValue(item);
}
