// The decoders of the trunked network pages and channel blocks on any bytes, through the tool's
// own field table and item map. An input is a database version selector, a band selector, then
// for each of the items 24, 140, 153, 63, 124, 149, 21 and 25 a length byte (the length modulo
// one more than the item's size, at most what is left) and its bytes, and the rest as item 101;
// every item is there, as in a read of a radio, but any may be empty or cut short. Decoding
// reports nothing, whatever the items hold; what a read gives fits its fields and tables; and it
// saves as it reads again: encoding what is decoded, decoding that and encoding again gives the
// same items of these pages.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "fuzz/tool_fuzz_support.h"
#include "tools/trunked/trunked_band_table.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_item_map.h"
#include "tools/trunked/trunked_profile.h"

namespace {

constexpr int VERSIONS = 10;
constexpr int BAND_ITEM = 128;
constexpr int BLOCK_ITEM = 101;

struct SIZED_ITEM {
    int number;
    std::size_t size;
};
// The single-value items of the pages in map order, with their sizes.
constexpr SIZED_ITEM SIZED_ITEMS[] = {{24, 2},  {140, 2}, {153, 1}, {63, 2},
                                      {124, 2}, {149, 1}, {21, 64}, {25, 40}};
// Every item the pages write.
constexpr int PAGE_ITEMS[] = {21, 22, 23, 24, 25, 50, 63, 97, 99, 101, 121, 124, 140, 149, 153};

FUZZ_TOOL* tool = nullptr;

bool IsPageItem(int number) {
    return std::find(std::begin(PAGE_ITEMS), std::end(PAGE_ITEMS), number) != std::end(PAGE_ITEMS);
}

// The items of the network pages alone: the rest is other pages' to keep.
std::vector<FUZZ_ITEM> PageItems(const std::vector<FUZZ_ITEM>& snapshot) {
    return KeptItems(snapshot, [](const FUZZ_ITEM& item) { return IsPageItem(item.number); });
}

// The items the input stands for (after its two selectors).
void LoadInput(std::int16_t band, const std::uint8_t* data, std::size_t size) {
    tool->Items().DeleteAll();
    const std::uint8_t bandByte = static_cast<std::uint8_t>(band);
    tool->AddItem(BAND_ITEM, 1, &bandByte, 1);
    for (const SIZED_ITEM& sized : SIZED_ITEMS) {
        std::size_t length = 0;
        if (size > 0) {
            length = *data++;
            --size;
        }
        const std::size_t n = std::min(length % (sized.size + 1), size);
        tool->AddItem(sized.number, n, data, n);
        data += n;
        size -= n;
    }
    tool->AddItem(BLOCK_ITEM, size, data, size);
}

void CheckFields() {
    const int blocks = trunkChanBlk->RowsInUse();
    tool->Require(blocks >= 1 && blocks <= trunkChanBlk->MaximumRows(),
                  "channel blocks out of the table");
    tool->Require(normHuntChan->RowsInUse() <= normHuntChan->MaximumRows(),
                  "hunt rows out of the table");
    tool->Require(nonApplChanNum->RowsInUse() <= nonApplChanNum->MaximumRows(),
                  "non-applicable rows out of the table");
    tool->Require(
        std::strlen(syncSeq->GetValue(0)) <= static_cast<std::size_t>(syncSeq->MaxLength()),
        "a SYNC sequence longer than its field");
    for (int row = 0; row < blocks; ++row)
        tool->Require(trunkChanBlk_rxFreq->GetScaledValue(row) >= 0 &&
                          trunkChanBlk_txFreq->GetScaledValue(row) >= 0 &&
                          trunkChanBlk_chanSpacing->GetScaledValue(row) >= 0,
                      "a negative block frequency");
}

void Decode(int event, const char* what) {
    tool->Require(tool->Decode(event) == 0, what);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new FUZZ_TOOL("trunked_network_fuzz", &trunkedProfile, BuildFieldTable, BuildItemMap);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (tool == nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
    if (size < 2) return 0;
    databaseVersion = static_cast<std::int16_t>(data[0] % VERSIONS);
    const auto band = static_cast<std::int16_t>(bandTable[data[1] % std::size(bandTable)].code);
    ResetAllFields(&tool->fields);
    LoadInput(band, data + 2, size - 2);
    Decode(CMD_READ_RADIO, "a message while decoding");
    CheckFields();

    const std::vector<FUZZ_ITEM> saved = tool->Encode();
    ResetAllFields(&tool->fields);
    tool->Restore(saved);
    Decode(CMD_LOAD, "a message while decoding what was encoded");
    CheckFields();
    tool->Require(SameItems(PageItems(tool->Encode()), PageItems(saved)),
                  "a read does not save as it loads");
    return 0;
}
