// The decoders of the trunked unit pages (preset calls, status labels, acquisition data,
// conventional channels, miscellaneous controls, DTMF and data parameters) on any bytes, through
// the tool's own field table and item map. An input is a model selector, a database version
// selector, a band selector, then for each item of UNIT_ITEMS its length (one byte, two high byte
// first for the items over 255 bytes; the length modulo one more than the item's size, at most
// what is left) and its bytes (the whole item, without a length, for items 120 and 156), and the
// rest, up to its 60 bytes, as item 110; every item is there, as in a read of a
// radio, but any may be empty or cut short. Decoding reports nothing, whatever the items hold;
// what a read gives fits its fields and tables; encoding it writes no item longer than its
// entries allow and reports nothing; and a configuration saved and loaded saves the same items,
// but for those whose texts a save may shorten once more (a preset call string ending in "#", and
// the labels of its presets) or whose channels it may leave without a frequency the band cannot
// hold.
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
#include "tools/trunked/trunked_call_strings.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_item_map.h"
#include "tools/trunked/trunked_profile.h"

namespace {

constexpr int VERSIONS = 10;
constexpr std::int16_t MODELS[] = {MODEL_NONE, MODEL_K6590, MODEL_K6595, MODEL_K6560};
constexpr int BAND_ITEM = 128;
constexpr int CHANNEL_ITEM = 110;
constexpr std::size_t CHANNEL_ITEM_SIZE = 60;

struct SIZED_ITEM {
    int number;
    std::size_t size;
    // Items that plain bit entries read are taken whole, without a length: those entries report
    // the bytes a damaged item lacks, which is the map list's to tell, not these decoders'.
    bool whole = false;
};
// The items of the unit pages in map order, with their sizes; item 110 takes the rest.
constexpr SIZED_ITEM UNIT_ITEMS[] = {
    {16, 16},  {59, 12},  {10, 1600},     {134, 900}, {152, 2},  {120, 2, true},
    {114, 96}, {131, 32}, {127, 1},       {129, 1},   {150, 10}, {106, 1},
    {125, 1},  {154, 1},  {156, 1, true}, {68, 1},    {69, 1},   {135, 270},
};
// The items a save and a load must give back unchanged.
constexpr int STABLE_ITEMS[] = {16,  59,  68,  69,  106, 114, 120, 125,
                                127, 129, 131, 135, 150, 152, 154, 156};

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
        std::fprintf(stderr, "trunked_unit_fuzz: %s (last message: %s)\n", what,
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

std::vector<ITEM_BYTES> StableItems(const std::vector<ITEM_BYTES>& snapshot) {
    std::vector<ITEM_BYTES> stable;
    for (const ITEM_BYTES& item : snapshot)
        if (std::find(std::begin(STABLE_ITEMS), std::end(STABLE_ITEMS), item.number) !=
            std::end(STABLE_ITEMS))
            stable.push_back(item);
    return stable;
}

bool Same(const std::vector<ITEM_BYTES>& a, const std::vector<ITEM_BYTES>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].number != b[i].number || a[i].bytes != b[i].bytes) return false;
    return true;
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

void AddItem(int number, const std::uint8_t* data, std::size_t size) {
    RADIO_ITEM* item = tool->map.GetItemList()->AddItem(number, static_cast<int>(size));
    if (size > 0) std::memcpy(item->GetBuffer(), data, size);
}

// The items the input stands for (after its selectors).
void LoadInput(std::int16_t band, const std::uint8_t* data, std::size_t size) {
    tool->map.GetItemList()->DeleteAll();
    const auto bandByte = static_cast<std::uint8_t>(band);
    AddItem(BAND_ITEM, &bandByte, 1);
    for (const SIZED_ITEM& sized : UNIT_ITEMS) {
        if (sized.whole) {
            std::vector<std::uint8_t> bytes(sized.size, 0);
            const std::size_t n = std::min(sized.size, size);
            std::copy(data, data + n, bytes.begin());
            AddItem(sized.number, bytes.data(), bytes.size());
            data += n;
            size -= n;
            continue;
        }
        std::size_t length = 0;
        const std::size_t lengthBytes = sized.size > 255 ? 2 : 1;
        for (std::size_t k = 0; k < lengthBytes && size > 0; ++k, ++data, --size)
            length = length * 256 + *data;
        const std::size_t n = std::min(length % (sized.size + 1), size);
        AddItem(sized.number, data, n);
        data += n;
        size -= n;
    }
    AddItem(CHANNEL_ITEM, data, std::min(size, CHANNEL_ITEM_SIZE));
}

bool IsCallString(const char* text) {
    return std::strlen(text) <= CALL_STRING_LENGTH && CheckCallStringChars(text) == 0;
}

void CheckRows(FI_ROW_ARRAY* array, const char* what) {
    Require(array->RowsInUse() >= 0 && array->RowsInUse() <= array->MaximumRows(), what);
}

void CheckFields() {
    CheckRows(presetNum, "presets out of the table");
    CheckRows(statLabels, "status labels out of the table");
    CheckRows(convChan, "channels out of the table");
    CheckRows(acqAuthrn, "authorisations out of the table");
    CheckRows(nddPrefData, "preference data out of the table");
    for (int row = 0; row < presetNum->RowsInUse(); ++row) {
        const std::int32_t number = presetNum_num->GetStoredValue(row);
        Require(number >= 0 && number <= 99, "a preset number beyond 99");
        Require(IsCallString(presetNum_callStr->GetValue(row)), "a preset call string unfit");
        Require(std::strlen(presetNum_label->GetValue(row)) <= 8, "a preset label too long");
    }
    for (int row = 0; row < statLabels->RowsInUse(); ++row) {
        const std::int32_t number = statLabels_num->GetStoredValue(row);
        Require(number >= 1 && number <= 30, "a status number beyond 1 to 30");
        Require(std::strlen(statLabels_msg->GetValue(row)) <= 8, "a status label too long");
    }
    for (int row = 0; row < convChan->RowsInUse(); ++row) {
        const std::int32_t access = convChan_accessNum->GetStoredValue(row);
        Require(access >= 101 && access <= 110, "an access number beyond 101 to 110");
        Require(
            convChan_rxFreq->GetStoredValue(row) >= 0 && convChan_txFreq->GetStoredValue(row) >= 0,
            "a negative channel frequency");
    }
    for (FI_STRING* call : {pgm1KeyCallStr, pgm2KeyCallStr, ecrCallStr, SDMDespCallStr})
        Require(IsCallString(call->GetValue(0)), "a call string unfit for its field");
    for (FI_STRING* line : {pwrUpMsg1, pwrUpMsg2})
        Require(std::strlen(line->GetValue(0)) <= 16, "a power-up line too long");
}

// Each item no longer than the entries that write it allow.
void CheckSizes(const std::vector<ITEM_BYTES>& snapshot) {
    for (const ITEM_BYTES& item : snapshot) {
        for (const SIZED_ITEM& sized : UNIT_ITEMS)
            if (sized.number == item.number)
                Require(item.bytes.size() <= sized.size, "an item longer than its entries");
        if (item.number == CHANNEL_ITEM) Require(item.bytes.size() == 60, "item 110 not 60 bytes");
    }
}

void Decode(int event, const char* what) {
    tool->messages.count = 0;
    MapItemsToFields(&tool->map, event);
    Require(tool->messages.count == 0, what);
}

std::vector<ITEM_BYTES> Encode() {
    tool->messages.count = 0;
    MapFieldsToItems(&tool->map);
    Require(tool->messages.count == 0, "a message while encoding");
    const std::vector<ITEM_BYTES> snapshot = Snapshot(*tool->map.GetItemList());
    CheckSizes(snapshot);
    return snapshot;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new TOOL;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (tool == nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
    if (size < 3) return 0;
    ResetAllFields(&tool->fields);
    currentRadioModel = MODELS[data[0] % std::size(MODELS)];
    databaseVersion = static_cast<std::int16_t>(data[1] % VERSIONS);
    const auto band = static_cast<std::int16_t>(bandTable[data[2] % std::size(bandTable)].code);
    LoadInput(band, data + 3, size - 3);
    Decode(CMD_READ_RADIO, "a message while decoding");
    CheckFields();

    const std::vector<ITEM_BYTES> saved = Encode();
    ResetAllFields(&tool->fields);
    Restore(saved);
    Decode(CMD_LOAD, "a message while decoding what was encoded");
    CheckFields();
    Require(Same(StableItems(Encode()), StableItems(saved)), "a read does not save as it loads");
    return 0;
}
