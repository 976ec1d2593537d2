// The trunked own fleet, unit identity and lookup table decoders on any bytes, through the
// tool's own field table and item map. An input is a database version selector, a model
// selector, then records of an item selector, a length and that many bytes (cut at the input's
// end). What a read gives must fit its fields and tables, and must save as it reads again:
// encoding what is decoded, decoding that and encoding again gives the same items, and decoding
// what was encoded reports nothing.
#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "framework/items/map_list.h"
#include "framework/tool_profile.h"
#include "platform/kit/kit_system.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_item_map.h"
#include "tools/trunked/trunked_own_fleet_codecs.h"
#include "tools/trunked/trunked_own_numbers.h"
#include "tools/trunked/trunked_profile.h"
#include "tools/trunked/trunked_unit_identity_codecs.h"

namespace {

// The items these decoders read, and the dialling scheme they build strings for.
constexpr int FLEET_ITEMS[] = {147, 1,   4,   5,   146, 6,   8,   7,   9,  130, 2,
                               3,   151, 112, 111, 102, 107, 103, 108, 13, 15,  11};
constexpr std::int16_t MODELS[] = {MODEL_K6590, MODEL_K6595, MODEL_K6560};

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
        std::fprintf(stderr, "trunked_fleet_fuzz: %s (last message: %s)\n", what,
                     tool->messages.last);
        std::abort();
    }
}

bool IsFleetItem(int number) {
    return std::find(std::begin(FLEET_ITEMS), std::end(FLEET_ITEMS), number) !=
           std::end(FLEET_ITEMS);
}

struct ITEM_BYTES {
    int number;
    std::vector<std::uint8_t> bytes;
};

// The fleet items as a save leaves them (an empty item is not saved).
std::vector<ITEM_BYTES> Snapshot(const ITEM_LIST& items) {
    std::vector<ITEM_BYTES> snapshot;
    for (const RADIO_ITEM* item = items.FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item)) {
        if (!IsFleetItem(item->GetNumber()) || item->GetSize() == 0) continue;
        const std::uint8_t* data = item->GetBuffer();
        snapshot.push_back({item->GetNumber(), {data, data + item->GetSize()}});
    }
    return snapshot;
}

void Restore(const std::vector<ITEM_BYTES>& snapshot) {
    ITEM_LIST& items = *tool->map.GetItemList();
    items.DeleteAll();
    for (const ITEM_BYTES& saved : snapshot) {
        RADIO_ITEM* item = items.AddItem(saved.number, static_cast<int>(saved.bytes.size()));
        std::memcpy(item->GetBuffer(), saved.bytes.data(), saved.bytes.size());
    }
}

// Names the first item that differs, for a failure's report.
bool Same(const std::vector<ITEM_BYTES>& a, const std::vector<ITEM_BYTES>& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i].number != b[i].number || a[i].bytes != b[i].bytes) {
            std::fprintf(stderr, "trunked_fleet_fuzz: item %d then %d differs\n", a[i].number,
                         b[i].number);
            return false;
        }
    }
    return a.size() == b.size();
}

void LoadInput(const std::uint8_t* data, std::size_t size) {
    ITEM_LIST& items = *tool->map.GetItemList();
    items.DeleteAll();
    while (size >= 2) {
        const int number = FLEET_ITEMS[data[0] % std::size(FLEET_ITEMS)];
        const std::size_t length = std::min<std::size_t>(data[1], size - 2);
        data += 2;
        size -= 2;
        // An empty item is neither saved nor read; a number's first record is its item.
        if (length > 0 && items.FindItem(number) == nullptr) {
            RADIO_ITEM* item = items.AddItem(number, static_cast<int>(length));
            std::memcpy(item->GetBuffer(), data, length);
        }
        data += length;
        size -= length;
    }
}

void CheckFields() {
    for (FI_ITEM* item = tool->fields.First(); item != nullptr; item = FI_LIST::Next(item)) {
        if (!item->HasFlags(FI_KIND_STRING)) continue;
        auto* text = static_cast<FI_STRING*>(item);
        for (int cell = 0; cell < text->cellCount; ++cell)
            Require(
                std::strlen(text->GetValue(cell)) <= static_cast<std::size_t>(text->MaxLength()),
                "a text longer than its field");
    }
    // The own numbers stay numbers their own check accepts.
    for (FI_STRING* numbers : {ownIndNum, ownGpAdr_number}) {
        for (int cell = 0; cell < numbers->cellCount; ++cell) {
            std::string copy = numbers->GetValue(cell);
            Require(NormaliseOwnNumber(copy.data()), "an own number that is no number");
        }
    }
    Require(lookupTable->RowsInUse() <= lookupTable->MaximumRows(), "lookup rows beyond 20");
    Require(annFleetStructure->RowsInUse() <= annFleetStructure->MaximumRows(),
            "ANN blocks beyond 128");
    // 0 when a read has no item 151 (the numbers a read does not find are 0).
    const std::int32_t addresses = maxNumberGrpAddress->GetStoredValue(0);
    Require(addresses >= 0 && addresses <= 8, "a group address count beyond 8");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new TOOL;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (tool == nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
    if (size < 2) return 0;
    ResetAllFields(&tool->fields);
    databaseVersion = static_cast<std::int16_t>(data[0] % 10);
    currentRadioModel = MODELS[data[1] % std::size(MODELS)];
    callQueuingBit = 0;
    indHighestClass = 2;
    grpHighestClass = 2;
    LoadInput(data + 2, size - 2);
    MapItemsToFields(&tool->map, CMD_READ_RADIO);
    CheckFields();

    MapFieldsToItems(&tool->map);
    const std::vector<ITEM_BYTES> saved = Snapshot(*tool->map.GetItemList());
    ResetAllFields(&tool->fields);
    Restore(saved);
    tool->messages.count = 0;
    MapItemsToFields(&tool->map, CMD_LOAD);
    Require(tool->messages.count == 0, "a message while decoding what was encoded");
    CheckFields();
    MapFieldsToItems(&tool->map);
    Require(Same(Snapshot(*tool->map.GetItemList()), saved), "a read does not save as it loads");
    return 0;
}
