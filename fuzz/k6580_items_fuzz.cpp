// Every K6580 decoder on any items, through the tool's own field table and item map. An input
// is a database version selector, the five items every radio holds (3, 4, 5, 1 and 19), each
// a byte n and 1 + n modulo its layout's size bytes (zeros where the input ends), then further
// items, each its number, its size (two bytes, high first) and its bytes; an item the input
// cuts short is as long as what is left.
// What a read gives must fit its fields and tables, and must save as it reads again: encoding
// what is decoded, decoding that and encoding again gives the same items, without a message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_row_array.h"
#include "fuzz/tool_fuzz_support.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_item_map.h"
#include "tools/k6580/k6580_profile.h"

namespace {

constexpr std::int16_t VERSIONS[] = {2, 101, 102, 103, 104};
// What the link and the data file let through.
constexpr std::size_t LARGEST_ITEM = 4096;

struct FIXED_ITEM {
    int number;
    std::size_t size;
};
// Without them decoding would start from numbers at 0 that no item sets, which is no reading of
// a radio.
constexpr FIXED_ITEM FIXED_ITEMS[] = {{3, 5}, {4, 14}, {5, 10}, {1, 7}, {19, 3}};

FUZZ_TOOL* tool = nullptr;

// The items of the input; a number given twice keeps its first item, as a radio's list would.
void LoadInput(const std::uint8_t* data, std::size_t size) {
    ITEM_LIST& items = tool->Items();
    items.DeleteAll();
    for (const FIXED_ITEM& fixed : FIXED_ITEMS) {
        std::size_t wanted = fixed.size;
        if (size > 0) {
            wanted = 1 + data[0] % fixed.size;
            ++data;
            --size;
        }
        const std::size_t length = std::min(wanted, size);
        tool->AddItem(fixed.number, wanted, data, length);
        data += length;
        size -= length;
    }
    while (size >= 3) {
        const int number = data[0];
        const std::size_t said = std::min<std::size_t>((data[1] << 8) | data[2], LARGEST_ITEM);
        data += 3;
        size -= 3;
        const std::size_t length = std::min(said, size);
        if (items.FindItem(number) == nullptr && number != 0)
            tool->AddItem(number, length, data, length);
        data += length;
        size -= length;
    }
}

void CheckTables() {
    for (FI_ROW_ARRAY* array : {chan1, chan2, grp, sym, statDisp, presetSig})
        tool->Require(array->RowsInUse() <= array->MaximumRows(), "more rows than the table holds");
    for (int row = 0; row < grp->RowsInUse(); ++row) {
        const int members = grp_member->GetShownCount(row);
        tool->Require(members >= 1 && members <= grp_member->cellsPerRow,
                      "a group without member cells");
    }
    tool->Require(statDisp->RowsInUse() == maxStatusDigit->GetStoredValue(0),
                  "Status Display rows apart from the count");
}

// The messages of a read of a radio of that version, or of a load of its file.
int Decode(std::int16_t version, int event) {
    databaseVersion = version;
    return tool->Decode(event);
}

// A programming of a radio of that version, or a save of its file after the version was read.
std::vector<FUZZ_ITEM> Encode(std::int16_t version) {
    databaseVersion = version;
    return tool->Encode();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new FUZZ_TOOL("k6580_items_fuzz", &k6580Profile, BuildFieldTable, BuildItemMap);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (tool == nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
    if (size == 0) return 0;
    const std::int16_t version = VERSIONS[data[0] % std::size(VERSIONS)];
    ResetAllFields(&tool->fields);
    ForgetShortItems();
    LoadInput(data + 1, size - 1);
    Decode(version, CMD_READ_RADIO);
    tool->CheckTexts();
    CheckTables();

    const std::vector<FUZZ_ITEM> saved = Encode(version);
    ResetAllFields(&tool->fields);
    tool->Restore(saved);
    tool->Require(Decode(version, CMD_LOAD) == 0, "a message while decoding what was encoded");
    tool->CheckTexts();
    CheckTables();
    tool->Require(SameItems(saved, Encode(version)), "a read does not save as it loads");
    return 0;
}
