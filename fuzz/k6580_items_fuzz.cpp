// Every K6580 decoder on any items, through the tool's own field table and item map. An input
// is a database version selector, the five items every radio holds (3, 4, 5, 1 and 19), each
// a byte n and 1 + n modulo its layout's size bytes (zeros where the input ends), then further
// items, each its number, its size (two bytes, high first) and its bytes; an item the input
// cuts short is as long as what is left.
// What a read gives must fit its fields and tables, and must save as it reads again: encoding
// what is decoded, decoding that and encoding again gives the same items, without a message.
#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "framework/items/map_list.h"
#include "framework/tool_profile.h"
#include "platform/kit/kit_system.h"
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
        SetToolProfile(&k6580Profile);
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
        std::fprintf(stderr, "k6580_items_fuzz: %s (last message: %s)\n", what,
                     tool->messages.last);
        std::abort();
    }
}

struct ITEM_BYTES {
    int number;
    std::vector<std::uint8_t> bytes;
};

std::vector<ITEM_BYTES> Snapshot(const ITEM_LIST& items) {
    std::vector<ITEM_BYTES> snapshot;
    for (const RADIO_ITEM* item = items.FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item)) {
        const std::uint8_t* data = item->GetBuffer();
        snapshot.push_back({item->GetNumber(), {data, data + item->GetSize()}});
    }
    return snapshot;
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

// Tells the first item that differs, for the failure's report.
bool Same(const std::vector<ITEM_BYTES>& a, const std::vector<ITEM_BYTES>& b) {
    if (a.size() != b.size()) {
        std::fprintf(stderr, "%zu items, then %zu\n", a.size(), b.size());
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].number == b[i].number && a[i].bytes == b[i].bytes) continue;
        std::fprintf(stderr, "item %d (%zu bytes), then item %d (%zu bytes):\n", a[i].number,
                     a[i].bytes.size(), b[i].number, b[i].bytes.size());
        for (const auto* bytes : {&a[i].bytes, &b[i].bytes}) {
            for (std::uint8_t byte : *bytes) std::fprintf(stderr, " %02X", byte);
            std::fprintf(stderr, "\n");
        }
        return false;
    }
    return true;
}

// The items of the input; a number given twice keeps its first item, as a radio's list would.
void LoadInput(const std::uint8_t* data, std::size_t size) {
    ITEM_LIST& items = *tool->map.GetItemList();
    items.DeleteAll();
    for (const FIXED_ITEM& fixed : FIXED_ITEMS) {
        std::size_t wanted = fixed.size;
        if (size > 0) {
            wanted = 1 + data[0] % fixed.size;
            ++data;
            --size;
        }
        RADIO_ITEM* item = items.AddItem(fixed.number, static_cast<int>(wanted));
        const std::size_t length = std::min(wanted, size);
        if (length > 0) std::memcpy(item->GetBuffer(), data, length);
        data += length;
        size -= length;
    }
    while (size >= 3) {
        const int number = data[0];
        const std::size_t said = std::min<std::size_t>((data[1] << 8) | data[2], LARGEST_ITEM);
        data += 3;
        size -= 3;
        const std::size_t length = std::min(said, size);
        if (items.FindItem(number) == nullptr && number != 0) {
            RADIO_ITEM* item = items.AddItem(number, static_cast<int>(length));
            if (length > 0) std::memcpy(item->GetBuffer(), data, length);
        }
        data += length;
        size -= length;
    }
}

void CheckTexts() {
    for (FI_ITEM* item = tool->fields.First(); item != nullptr; item = FI_LIST::Next(item)) {
        if (!item->HasFlags(FI_KIND_STRING)) continue;
        auto* text = static_cast<FI_STRING*>(item);
        for (int cell = 0; cell < text->cellCount; ++cell)
            Require(
                std::strlen(text->GetValue(cell)) <= static_cast<std::size_t>(text->MaxLength()),
                "a text longer than its field");
    }
}

void CheckTables() {
    for (FI_ROW_ARRAY* array : {chan1, chan2, grp, sym, statDisp, presetSig})
        Require(array->RowsInUse() <= array->MaximumRows(), "more rows than the table holds");
    for (int row = 0; row < grp->RowsInUse(); ++row) {
        const int members = grp_member->GetShownCount(row);
        Require(members >= 1 && members <= grp_member->cellsPerRow, "a group without member cells");
    }
    Require(statDisp->RowsInUse() == maxStatusDigit->GetStoredValue(0),
            "Status Display rows apart from the count");
}

void Decode(std::int16_t version, int event) {
    databaseVersion = version;
    tool->messages.count = 0;
    MapItemsToFields(&tool->map, event);
}

// A programming of a radio of that version, or a save of its file after the version was read.
std::vector<ITEM_BYTES> Encode(std::int16_t version) {
    databaseVersion = version;
    MapFieldsToItems(&tool->map);
    return Snapshot(*tool->map.GetItemList());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new TOOL;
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
    CheckTexts();
    CheckTables();

    const std::vector<ITEM_BYTES> saved = Encode(version);
    ResetAllFields(&tool->fields);
    Restore(saved);
    Decode(version, CMD_LOAD);
    Require(tool->messages.count == 0, "a message while decoding what was encoded");
    CheckTexts();
    CheckTables();
    Require(Same(saved, Encode(version)), "a read does not save as it loads");
    return 0;
}
