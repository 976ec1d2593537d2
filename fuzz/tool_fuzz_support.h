// What the tools' fuzz targets share: one tool's field table and item map, built once for the
// run with a message counter in place of the message box, and the steps of a round trip (items
// from the input, decode, encode, compare the items). A target makes one FUZZ_TOOL in
// LLVMFuzzerInitialize and keeps it to the end of the run; its input layout and checks are its own.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/fields/fi_item.h"
#include "framework/fields/fi_string.h"
#include "framework/items/map_list.h"
#include "framework/tool_profile.h"
#include "platform/kit/kit_system.h"

// Counts the messages instead of showing them, and keeps the last for a failure's report.
class FUZZ_MESSAGES : public KIT_ERROR_SYSTEM {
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

// An item as the list held it, to restore and compare after the field items have changed.
struct FUZZ_ITEM {
    int number;
    std::vector<std::uint8_t> bytes;
};

// Tells the first item that differs, for the failure's report.
inline bool SameItems(const std::vector<FUZZ_ITEM>& a, const std::vector<FUZZ_ITEM>& b) {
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

// The items a target looks at, in their order.
template <typename KEEP>
std::vector<FUZZ_ITEM> KeptItems(const std::vector<FUZZ_ITEM>& items, KEEP keep) {
    std::vector<FUZZ_ITEM> kept;
    for (const FUZZ_ITEM& item : items)
        if (keep(item)) kept.push_back(item);
    return kept;
}

class FUZZ_TOOL {
  public:
    // target names the fuzz target in a failure's report; the builders are the tool's.
    FUZZ_TOOL(const char* target, const TOOL_PROFILE* profile, void (*buildFields)(FI_LIST*),
              void (*buildMap)(MAPLIST*))
        : target_(target) {
        kitErrorSystem = &messages;
        SetToolProfile(profile);
        buildFields(&fields);
        buildMap(&map);
    }

    // A failed check aborts, which libFuzzer and the corpus replay report as a failure.
    void Require(bool ok, const char* what) const {
        if (ok) return;
        std::fprintf(stderr, "%s: %s (last message: %s)\n", target_, what, messages.last);
        std::abort();
    }

    ITEM_LIST& Items() { return *map.GetItemList(); }

    // An item of size bytes, the first length of them (at most size) from data.
    RADIO_ITEM* AddItem(int number, std::size_t size, const std::uint8_t* data,
                        std::size_t length) {
        RADIO_ITEM* item = Items().AddItem(number, static_cast<int>(size));
        if (length > 0) std::memcpy(item->GetBuffer(), data, length);
        return item;
    }

    std::vector<FUZZ_ITEM> Snapshot() {
        std::vector<FUZZ_ITEM> snapshot;
        for (const RADIO_ITEM* item = Items().FirstItem(); item != nullptr;
             item = ITEM_LIST::NextItem(item)) {
            const std::uint8_t* data = item->GetBuffer();
            snapshot.push_back({item->GetNumber(), {data, data + item->GetSize()}});
        }
        return snapshot;
    }

    // The items as a save and a load leave them: an empty item is not saved.
    void Restore(const std::vector<FUZZ_ITEM>& snapshot) {
        Items().DeleteAll();
        for (const FUZZ_ITEM& saved : snapshot) {
            if (saved.bytes.empty()) continue;
            AddItem(saved.number, saved.bytes.size(), saved.bytes.data(), saved.bytes.size());
        }
    }

    // Decodes the items in the list; the messages it gave.
    int Decode(int event) {
        messages.count = 0;
        MapItemsToFields(&map, event);
        return messages.count;
    }

    // A save's or a programming's items of the field items as they stand.
    std::vector<FUZZ_ITEM> Encode() {
        MapFieldsToItems(&map);
        return Snapshot();
    }

    // No decoder may build a text longer than its field.
    void CheckTexts() {
        for (FI_ITEM* item = fields.First(); item != nullptr; item = FI_LIST::Next(item)) {
            if (!item->HasFlags(FI_KIND_STRING)) continue;
            auto* text = static_cast<FI_STRING*>(item);
            for (int cell = 0; cell < text->cellCount; ++cell)
                Require(std::strlen(text->GetValue(cell)) <=
                            static_cast<std::size_t>(text->MaxLength()),
                        "a text longer than its field");
        }
    }

    FUZZ_MESSAGES messages;
    FI_LIST fields;
    MAPLIST map;

  private:
    const char* target_;
};
