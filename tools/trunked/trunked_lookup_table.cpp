/*
 * Keeps the access strings of the interfleet lookup table in form and turns the table into item 11
 * and back. The string checks share CheckStoredAccessString, which reads the current row's cell,
 * has it judged and completed, and writes it back. The row's highest number decides whether the
 * third character is "0" or "N", so a change to either cell has to bring the string into step. The
 * codec places a row by access string and type: LookupSlot computes the slot for encoding and
 * DecodeSlot rebuilds the string from the slot number, so the two must change together.
 */
#include "tools/trunked/trunked_lookup_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_fleet_numbering.h"
#include "tools/trunked/trunked_own_fleet.h"
#include "tools/trunked/trunked_own_fleet_codecs.h"
#include "tools/trunked/trunked_radio_page.h"

namespace {

constexpr const char* FIRST_CHARACTER =
    "ERROR! The first charactor of the Access String must a 2 or a 9.";
constexpr const char* SECOND_CHARACTER =
    "ERROR! The second charactor of the Access String must be numeric.";
constexpr const char* NOT_UNIQUE = "ERROR! Invalid entry, the first two digits must be unique.";
constexpr const char* NOT_N = "ERROR! The %d charactor of the Access String must be a N.";
constexpr const char* FIRST_DEFAULT = "200NN";

constexpr int ACCESS_LENGTH = 5;
constexpr int SLOTS = 40;
constexpr int SLOT_BYTES = 6;
constexpr int DIGITS = 10;
// Slots 20 to 39 are the groups'.
constexpr int GROUP_SLOTS = 20;
// The flags byte comes first in a used slot, and its top bit tells the six bytes from the single
// byte of an empty slot. A group row with a highest number of 250 gets 0x80 + 0x04 + 0x02 = 0x86.
constexpr std::uint8_t SLOT_USED = 0x80;
constexpr std::uint8_t SLOT_GROUP = 0x04;
constexpr std::uint8_t SLOT_THREE_DIGITS = 0x02;
constexpr std::int32_t GROUP_TYPE = 1;

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// The count is capped at the table's maximum, so that a loop up to it stays inside the rows even
// if the table reports more.
int RowsInUse() {
    return std::min(lookupTable->RowsInUse(), lookupTable->MaximumRows());
}

const char* AccessString(int row) {
    return lookupTable_accessStr->GetValue(row);
}

bool IsGroup(int row) {
    return lookupTable_ftType->GetValue(row) == GROUP_TYPE;
}

std::int32_t Highest(int row) {
    return lookupTable_highestNumInFt->GetScaledValue(row);
}

// Another row in use already starts with the same two characters.
bool IsTaken(const std::string& text, int row) {
    // The type is not compared, so an individual and a group row may not share "25" although
    // LookupSlot gives them different slots. `text` has its two characters by now, as
    // CheckAccessString tests them first; a shorter string in another row simply compares unequal.
    for (int other = 0; other < RowsInUse(); ++other)
        if (other != row && std::strncmp(AccessString(other), text.c_str(), 2) == 0) return true;
    return false;
}

// From `from` on the string stands for the dialled digits: letters and digits there must be
// "N" (blanks and signs pass), and it is completed with "N" to five characters.
std::int16_t CheckAccessStrDigits(std::string& text, int from, int row) {
    if (IsTaken(text, row)) {
        PostFieldMessage(lookupTable_accessStr, NOT_UNIQUE, nullptr);
        return -1;
    }
    // The scan covers the whole entry before the resize below cuts it, so a digit in sixth place
    // is refused rather than dropped.
    for (std::size_t k = from; k < text.size(); ++k) {
        const char ch = text[k];
        const bool letterOrDigit =
            IsDigit(ch) || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        if (letterOrDigit && ch != 'N' && ch != 'n') {
            // The message counts characters from 1: in "2512" for a two-digit fleet the last "2",
            // at index 3, is reported as 4.
            const auto position = static_cast<std::int16_t>(k + 1);
            PostFieldMessage(lookupTable_accessStr, NOT_N, &position);
            return -1;
        }
    }
    text.resize(ACCESS_LENGTH, 'N');
    // Overwrites what the scan let pass: "n", blanks and signs become "N", so "25-" with a highest
    // number of 250 ends as "25NNN".
    for (int k = from; k < ACCESS_LENGTH; ++k) text[k] = 'N';
    return 0;
}

// The checks of the current row's access string, which they complete in `text`.
std::int16_t CheckAccessString(std::string& text, int row) {
    if (text.empty() || (text[0] != '2' && text[0] != '9')) {
        PostFieldMessage(lookupTable_accessStr, FIRST_CHARACTER, nullptr);
        return -1;
    }
    if (text.size() < 2 || !IsDigit(text[1])) {
        PostFieldMessage(lookupTable_accessStr, SECOND_CHARACTER, nullptr);
        return -1;
    }
    if (Highest(row) >= 100) return CheckAccessStrDigits(text, 2, row);
    // A two-digit fleet: the hundreds are always 0.
    if (text.size() < 3) text.resize(3);
    // Index 2 is overwritten, not checked, so the scan starts after it: both "25" and "257" become
    // "250" and then "250NN".
    text[2] = '0';
    return CheckAccessStrDigits(text, 3, row);
}

std::int16_t CheckStoredAccessString() {
    const int row = lookupTable->GetCurrentRow();
    std::string text = AccessString(row);
    const std::int16_t result = CheckAccessString(text, row);
    // The text is stored whatever the result, so a refused string returns to the cell with the
    // changes made before the fault was found: "2512" with a highest number of 50 comes back as
    // "2502".
    lookupTable_accessStr->SetValue(text.substr(0, ACCESS_LENGTH).c_str(), row);
    RefreshCell(lookupTable_accessStr, row);
    return result;
}

std::int32_t HighestBase(bool group, std::int32_t highest) {
    return UnitBase(group ? ROW_GROUP : ROW_INDIVIDUAL, highest);
}

void EncodeSlot(RADIO_ITEM* item, int at, int row) {
    const bool group = IsGroup(row);
    const std::int32_t highest = Highest(row);
    const std::int32_t fleetCode = FleetCode(lookupTable_ftNum->GetScaledValue(row));
    std::uint8_t flags = SLOT_USED;
    if (group) flags |= SLOT_GROUP;
    if (highest >= 100) flags |= SLOT_THREE_DIGITS;
    item->OrData(at, flags);
    item->OrData(at + 1, static_cast<std::uint8_t>(lookupTable_numPref->GetScaledValue(row) -
                                                   LOWEST_PREFIX));
    OrItemWord(item, at + 2, fleetCode);
    // The ident is the fleet code plus the distance of the highest number from the base of its
    // class. Were the fleet code 1000 and the base 20, a highest number of 45 would be stored as
    // 1025.
    OrItemWord(item, at + 4, highest + fleetCode - HighestBase(group, highest));
}

void DecodeSlot(const RADIO_ITEM& item, int at, int slot, int row) {
    const int flags = ItemByte(item, at);
    // The slot says what the radio dials the row as: its group flag can only agree.
    const bool group = slot >= GROUP_SLOTS;
    const bool three = (flags & SLOT_THREE_DIGITS) != 0;
    const std::int32_t fleetCode = ItemWord(item, at + 2);
    // Undoes the sum in EncodeSlot. The highest number is not known yet, so 100 or 0 stands in for
    // it to pick the base; this holds as long as UnitBase answers one base for the numbers from
    // 100 and one for those below.
    const std::int32_t highest =
        ItemWord(item, at + 4) - fleetCode + HighestBase(group, three ? 100 : 0);
    lookupTable_numPref->SetStoredValue(ItemByte(item, at + 1) + LOWEST_PREFIX, row);
    lookupTable_ftNum->SetStoredValue(FleetOfCode(fleetCode), row);
    lookupTable_ftType->SetValue(group ? 1 : 0, row);
    lookupTable_highestNumInFt->SetStoredValue(
        HighestInClass(group ? ROW_GROUP : ROW_INDIVIDUAL, three, highest), row);
    // The reverse of LookupSlot: slot 33 gives 33 % 20 = 13, so "9", and 33 % 10 = 3, so "93" of a
    // group.
    const char text[] = {slot % GROUP_SLOTS < DIGITS ? '2' : '9',
                         static_cast<char>('0' + slot % DIGITS),
                         three ? 'N' : '0',
                         'N',
                         'N',
                         '\0'};
    lookupTable_accessStr->SetValue(text, row);
    UseDecodedRow(lookupTable, row);
}

}  // namespace

int LookupSlot(const char* accessString, bool group) {
    // The second character is read after the first has proved to be "2" or "9", so an empty string
    // is never read past its end.
    if (accessString == nullptr || (accessString[0] != '2' && accessString[0] != '9')) return -1;
    if (!IsDigit(accessString[1])) return -1;
    // "93NNN" of a group gives 3 + 10 + 20 = 33.
    return (accessString[1] - '0') + (accessString[0] == '9' ? DIGITS : 0) +
           (group ? GROUP_SLOTS : 0);
}

char* DefaultLookupTableAccessStr(char* buffer) {
    if (buffer == nullptr) return nullptr;
    std::strcpy(buffer, FIRST_DEFAULT);
    // While the table is made there are no rows to look at.
    if (lookupTable == nullptr || lookupTable_accessStr == nullptr) return buffer;
    const int rows = RowsInUse();
    if (rows == 1) return buffer;
    // The row inserted below the current one is the one asking.
    const int newRow = lookupTable->GetCurrentRow() + 1;
    // The second digits in use, one set for each first character; a string that does not start
    // with "2" is counted with the nines.
    bool twos[DIGITS] = {};
    bool nines[DIGITS] = {};
    for (int row = 0; row < rows; ++row) {
        const char* text = AccessString(row);
        // The asking row is passed over so that its own content blocks no digit, and a string
        // without a digit in second place claims none.
        if (row == newRow || !IsDigit(text[1])) continue;
        (text[0] == '2' ? twos : nines)[text[1] - '0'] = true;
    }
    // The digits of "2" are tried before those of "9": with "20", "21" and "23" in use the answer
    // is "220NN". The "0" in third place suits a highest number below 100;
    // CheckLookupTableHighestNumInFt turns it into "N" from 100.
    for (const auto& [first, taken] : {std::pair<char, bool*>{'2', twos}, {'9', nines}}) {
        for (int digit = 0; digit < DIGITS; ++digit) {
            if (taken[digit]) continue;
            const char text[] = {first, static_cast<char>('0' + digit), '0', 'N', 'N', '\0'};
            std::strcpy(buffer, text);
            return buffer;
        }
    }
    // Reached when all twenty pairs are taken; the buffer still holds "200NN".
    return buffer;
}

std::int16_t CheckLookupTableAccessStr() {
    return CheckStoredAccessString();
}

std::int16_t NormaliseLookupTableAccessStr(std::int16_t /*reason*/) {
    return CheckStoredAccessString();
}

std::int16_t CheckLookupTableHighestNumInFt(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    const int row = lookupTable->GetCurrentRow();
    std::string text = AccessString(row);
    if (text.size() < 3) return 0;
    // A highest number raised from 50 to 250 turns "230NN" into "23NNN", and lowering it again
    // turns it back. Strings under three characters have no such place and are left to the access
    // string's own check.
    text[2] = Highest(row) >= 100 ? 'N' : '0';
    lookupTable_accessStr->SetValue(text.c_str(), row);
    RefreshCell(lookupTable_accessStr, row);
    return 0;
}

std::int32_t MinLookupTableHighestNumInFt() {
    const int row = lookupTable->GetCurrentRow();
    // The type is told by its label here, not by its value as in IsGroup: a label other than
    // exactly "Individual" is taken as a group.
    const bool individual = std::strcmp(lookupTable_ftType->GetEnumString(row), "Individual") == 0;
    // The base follows the class of the number now in the cell, so the lower bound can move when
    // that number crosses 100.
    return HighestBase(!individual, Highest(row));
}

std::int32_t MaxLookupTableHighestNumInFt() {
    const int row = lookupTable->GetCurrentRow();
    const bool individual = std::strcmp(lookupTable_ftType->GetEnumString(row), "Individual") == 0;
    return LargestHighest(individual ? ROW_INDIVIDUAL : ROW_GROUP, Highest(row),
                          FleetCode(lookupTable_ftNum->GetScaledValue(row)), IsZveiScheme());
}

void DecodeLookupTableNumPref(RADIO_ITEM* item, FI_ITEM*, int) {
    int at = 0;
    int rows = 0;
    // Slots have no fixed offset: `at` moves 1 byte past an empty slot and 6 past a used one, so
    // the walk has to begin at slot 0. An item that ends early leaves the remaining slots empty.
    for (int slot = 0; slot < SLOTS && at < item->GetSize(); ++slot) {
        if ((ItemByte(*item, at) & SLOT_USED) == 0) {
            ++at;
            continue;
        }
        // A slot cut short, or more than the table holds, ends the table.
        if (at + SLOT_BYTES > item->GetSize() || rows >= lookupTable->MaximumRows()) break;
        DecodeSlot(*item, at, slot, rows++);
        at += SLOT_BYTES;
    }
    // Set even when no used slot was found, so that an empty item leaves a table of 0 rows.
    lookupTable->SetRowsInUse(rows);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

std::int16_t EncodeLookupTableNumPref(FI_ITEM*, RADIO_ITEM* item, int) {
    // The row of each slot; a later row naming the same slot takes it.
    int slotRow[SLOTS];
    std::fill(std::begin(slotRow), std::end(slotRow), -1);
    for (int row = 0; row < RowsInUse(); ++row) {
        const int slot = LookupSlot(AccessString(row), IsGroup(row));
        // A row whose string names no slot is left out of the item.
        if (slot >= 0) slotRow[slot] = row;
    }
    if (std::all_of(std::begin(slotRow), std::end(slotRow), [](int row) { return row < 0; })) {
        item->cursor = 0;
        return 0;
    }
    int at = 0;
    for (int row : slotRow) {
        if (row < 0) {
            // The byte is stepped over, not written, so the item must come in zeroed for the
            // decoder to see an empty slot here.
            ++at;
            continue;
        }
        EncodeSlot(item, at, row);
        at += SLOT_BYTES;
    }
    // The length depends on the slots used: one row takes 39 + 6 = 45 bytes, twenty rows in
    // different slots 20 + 120 = 140.
    item->cursor = static_cast<std::uint16_t>(at);
    return 0;
}
