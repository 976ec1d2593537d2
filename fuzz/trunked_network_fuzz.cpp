// The decoders of the trunked network pages and channel blocks on any bytes, through the tool's
// own field table and item map. An input is a database version selector, a band selector, then
// for each of the items 24, 140, 153, 63, 124, 149, 21 and 25 a length byte (the length modulo
// one more than the item's size, at most what is left) and its bytes, and the rest as item 101;
// every item is there, as in a read of a radio, but any may be empty or cut short. Decoding
// reports nothing, whatever the items hold; what a read gives fits its fields and tables; and it
// saves as it reads again: encoding what is decoded, decoding that and encoding again gives the
// same items of these pages.
#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/items/map_list.h"
#include "framework/tool_profile.h"
#include "platform/kit/kit_system.h"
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

// Counts the messages instead of showing them, and keeps the last for a failure's report.
class MESSAGE_COUNTER : public KIT_ERROR_SYSTEM {
  public:
    int ReportMessage(KIT_WINDOW_MANAGER*, int, const char*, const char*, const char*,
                      const char* format, ...) override __attribute__((format(printf, 7, 8))) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(last, sizeof last, format, arguments);
        va_end(arguments);
        ++count;
        return 32;
    }
    int count = 0;
    char last[256] = "";
};

struct TOOL {
    TOOL() {
        kitErrorSystem = &messages;
        SetToolProfile(&trunkedProfile);
        BuildFieldTable(&fields);
        BuildItemMap(&map);
    }
    MESSAGE_COUNTER messages;
    FI_LIST fields;
    MAPLIST map;
};

TOOL* tool = nullptr;

void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "trunked_network_fuzz: %s (last message: %s)\n", what,
                     tool->messages.last);
        std::abort();
    }
}

struct ITEM_BYTES {
    int number;
    std::vector<std::uint8_t> bytes;
};

bool IsPageItem(int number) {
    return std::find(std::begin(PAGE_ITEMS), std::end(PAGE_ITEMS), number) != std::end(PAGE_ITEMS);
}

std::vector<ITEM_BYTES> Snapshot(const ITEM_LIST& items) {
    std::vector<ITEM_BYTES> snapshot;
    for (const RADIO_ITEM* item = items.FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item)) {
        const std::uint8_t* data = item->GetBuffer();
        snapshot.push_back({item->GetNumber(), {data, data + item->GetSize()}});
    }
    return snapshot;
}

// The items of the network pages alone: the rest is other pages' to keep.
std::vector<ITEM_BYTES> PageItems(const std::vector<ITEM_BYTES>& snapshot) {
    std::vector<ITEM_BYTES> pages;
    for (const ITEM_BYTES& item : snapshot)
        if (IsPageItem(item.number)) pages.push_back(item);
    return pages;
}

// The items as a save and a load leave them: an empty item is not saved.
void Restore(const std::vector<ITEM_BYTES>& snapshot) {
    ITEM_LIST& items = *tool->map.GetItemList();
    items.DeleteAll();
    for (const ITEM_BYTES& saved : snapshot) {
        if (saved.bytes.empty()) continue;
        RADIO_ITEM* item = items.AddItem(saved.number, static_cast<int>(saved.bytes.size()));
        std::memcpy(item->GetBuffer(), saved.bytes.data(), saved.bytes.size());
    }
}

bool Same(const std::vector<ITEM_BYTES>& a, const std::vector<ITEM_BYTES>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].number != b[i].number || a[i].bytes != b[i].bytes) return false;
    return true;
}

void AddItem(int number, const std::uint8_t* data, std::size_t size) {
    RADIO_ITEM* item = tool->map.GetItemList()->AddItem(number, static_cast<int>(size));
    if (size > 0) std::memcpy(item->GetBuffer(), data, size);
}

// The items the input stands for (after its two selectors).
void LoadInput(std::int16_t band, const std::uint8_t* data, std::size_t size) {
    tool->map.GetItemList()->DeleteAll();
    const std::uint8_t bandByte = static_cast<std::uint8_t>(band);
    AddItem(BAND_ITEM, &bandByte, 1);
    for (const SIZED_ITEM& sized : SIZED_ITEMS) {
        std::size_t length = 0;
        if (size > 0) {
            length = *data++;
            --size;
        }
        const std::size_t n = std::min(length % (sized.size + 1), size);
        AddItem(sized.number, data, n);
        data += n;
        size -= n;
    }
    AddItem(BLOCK_ITEM, data, size);
}

void CheckFields() {
    const int blocks = trunkChanBlk->RowsInUse();
    Require(blocks >= 1 && blocks <= trunkChanBlk->MaximumRows(),
            "channel blocks out of the table");
    Require(normHuntChan->RowsInUse() <= normHuntChan->MaximumRows(), "hunt rows out of the table");
    Require(nonApplChanNum->RowsInUse() <= nonApplChanNum->MaximumRows(),
            "non-applicable rows out of the table");
    Require(std::strlen(syncSeq->GetValue(0)) <= static_cast<std::size_t>(syncSeq->MaxLength()),
            "a SYNC sequence longer than its field");
    for (int row = 0; row < blocks; ++row)
        Require(trunkChanBlk_rxFreq->GetScaledValue(row) >= 0 &&
                    trunkChanBlk_txFreq->GetScaledValue(row) >= 0 &&
                    trunkChanBlk_chanSpacing->GetScaledValue(row) >= 0,
                "a negative block frequency");
}

void Decode(int event, const char* what) {
    tool->messages.count = 0;
    MapItemsToFields(&tool->map, event);
    Require(tool->messages.count == 0, what);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new TOOL;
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

    MapFieldsToItems(&tool->map);
    const std::vector<ITEM_BYTES> saved = Snapshot(*tool->map.GetItemList());
    ResetAllFields(&tool->fields);
    Restore(saved);
    Decode(CMD_LOAD, "a message while decoding what was encoded");
    CheckFields();
    MapFieldsToItems(&tool->map);
    Require(Same(PageItems(Snapshot(*tool->map.GetItemList())), PageItems(saved)),
            "a read does not save as it loads");
    return 0;
}
