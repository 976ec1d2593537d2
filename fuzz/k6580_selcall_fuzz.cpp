// The K6580 SELCALL decoders on any bytes, through the tool's own field table and item map. An
// input is a database version selector, the options item (10 bytes), the counts item (7 bytes)
// and the SELCALL item (the rest; none when nothing is left). What a read gives must fit its
// fields and bounds, and must save as it reads again: encoding what is decoded, decoding that
// and encoding again gives the same items. Items of their own sizes decode without a message.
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
#include "framework/items/map_list.h"
#include "framework/tool_profile.h"
#include "platform/kit/kit_system.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_item_map.h"
#include "tools/k6580/k6580_profile.h"
#include "tools/k6580/k6580_selcall_identity.h"
#include "tools/k6580/k6580_selcall_setup.h"

namespace {

constexpr std::size_t OPTIONS_SIZE = 10;
constexpr std::size_t COUNTS_SIZE = 7;
constexpr std::size_t SELCALL_SIZE = 163;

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
        std::fprintf(stderr, "k6580_selcall_fuzz: %s (last message: %s)\n", what,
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

bool Same(const std::vector<ITEM_BYTES>& a, const std::vector<ITEM_BYTES>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].number != b[i].number || a[i].bytes != b[i].bytes) return false;
    return true;
}

// The items the input stands for, in the map's order.
void LoadInput(const std::uint8_t* data, std::size_t size) {
    ITEM_LIST& items = *tool->map.GetItemList();
    items.DeleteAll();
    auto take = [&](int number, std::size_t wanted, bool all) {
        const std::size_t n = all ? size : std::min(size, wanted);
        RADIO_ITEM* item = items.AddItem(number, static_cast<int>(all ? n : wanted));
        if (n > 0) std::memcpy(item->GetBuffer(), data, n);
        data += n;
        size -= n;
    };
    take(5, OPTIONS_SIZE, false);
    take(1, COUNTS_SIZE, false);
    if (size > 0) take(14, SELCALL_SIZE, true);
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

void CheckBounds() {
    const std::int32_t statuses = maxStatusDigit->GetStoredValue(0);
    Require(statuses >= 0 && statuses <= MaxMaxStatusDigit(), "a status count out of bounds");
    Require(statDisp->RowsInUse() == statuses, "Status Display rows apart from the count");
    const std::int32_t length = dialLen->GetStoredValue(0);
    Require(length >= 0 && length <= MaxDialLen(), "a dialling length out of bounds");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new TOOL;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (tool == nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
    if (size == 0) return 0;
    const auto version = static_cast<std::int16_t>(101 + data[0] % 4);
    databaseVersion = version;
    const bool plainSizes = size == 1 + OPTIONS_SIZE + COUNTS_SIZE + SELCALL_SIZE ||
                            size == 1 + OPTIONS_SIZE + COUNTS_SIZE;
    ResetAllFields(&tool->fields);
    LoadInput(data + 1, size - 1);
    tool->messages.count = 0;
    MapItemsToFields(&tool->map, CMD_READ_RADIO);
    Require(!plainSizes || tool->messages.count == 0, "a message while decoding whole items");
    CheckTexts();
    CheckBounds();

    // Every encoding ends at the tool's own database version; a radio of the input's version is
    // read and programmed at its own, as its identity says each time.
    databaseVersion = version;
    MapFieldsToItems(&tool->map);
    const std::vector<ITEM_BYTES> saved = Snapshot(*tool->map.GetItemList());
    ResetAllFields(&tool->fields);
    Restore(saved);
    tool->messages.count = 0;
    databaseVersion = version;
    MapItemsToFields(&tool->map, CMD_LOAD);
    Require(tool->messages.count == 0, "a message while decoding what was encoded");
    databaseVersion = version;
    MapFieldsToItems(&tool->map);
    Require(Same(Snapshot(*tool->map.GetItemList()), saved), "a read does not save as it loads");
    return 0;
}
