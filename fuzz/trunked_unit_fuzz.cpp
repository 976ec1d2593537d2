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

FUZZ_TOOL* tool = nullptr;

bool IsStableItem(const FUZZ_ITEM& item) {
    return std::find(std::begin(STABLE_ITEMS), std::end(STABLE_ITEMS), item.number) !=
           std::end(STABLE_ITEMS);
}

std::vector<FUZZ_ITEM> StableItems(const std::vector<FUZZ_ITEM>& snapshot) {
    return KeptItems(snapshot, IsStableItem);
}

// The items the input stands for (after its selectors).
void LoadInput(std::int16_t band, const std::uint8_t* data, std::size_t size) {
    tool->Items().DeleteAll();
    const auto bandByte = static_cast<std::uint8_t>(band);
    tool->AddItem(BAND_ITEM, 1, &bandByte, 1);
    for (const SIZED_ITEM& sized : UNIT_ITEMS) {
        if (sized.whole) {
            const std::size_t n = std::min(sized.size, size);
            tool->AddItem(sized.number, sized.size, data, n);
            data += n;
            size -= n;
            continue;
        }
        std::size_t length = 0;
        const std::size_t lengthBytes = sized.size > 255 ? 2 : 1;
        for (std::size_t k = 0; k < lengthBytes && size > 0; ++k, ++data, --size)
            length = length * 256 + *data;
        const std::size_t n = std::min(length % (sized.size + 1), size);
        tool->AddItem(sized.number, n, data, n);
        data += n;
        size -= n;
    }
    const std::size_t n = std::min(size, CHANNEL_ITEM_SIZE);
    tool->AddItem(CHANNEL_ITEM, n, data, n);
}

bool IsCallString(const char* text) {
    return std::strlen(text) <= CALL_STRING_LENGTH && CheckCallStringChars(text) == 0;
}

void CheckRows(FI_ROW_ARRAY* array, const char* what) {
    tool->Require(array->RowsInUse() >= 0 && array->RowsInUse() <= array->MaximumRows(), what);
}

void CheckFields() {
    CheckRows(presetNum, "presets out of the table");
    CheckRows(statLabels, "status labels out of the table");
    CheckRows(convChan, "channels out of the table");
    CheckRows(acqAuthrn, "authorisations out of the table");
    CheckRows(nddPrefData, "preference data out of the table");
    for (int row = 0; row < presetNum->RowsInUse(); ++row) {
        const std::int32_t number = presetNum_num->GetStoredValue(row);
        tool->Require(number >= 0 && number <= 99, "a preset number beyond 99");
        tool->Require(IsCallString(presetNum_callStr->GetValue(row)), "a preset call string unfit");
        tool->Require(std::strlen(presetNum_label->GetValue(row)) <= 8, "a preset label too long");
    }
    for (int row = 0; row < statLabels->RowsInUse(); ++row) {
        const std::int32_t number = statLabels_num->GetStoredValue(row);
        tool->Require(number >= 1 && number <= 30, "a status number beyond 1 to 30");
        tool->Require(std::strlen(statLabels_msg->GetValue(row)) <= 8, "a status label too long");
    }
    for (int row = 0; row < convChan->RowsInUse(); ++row) {
        const std::int32_t access = convChan_accessNum->GetStoredValue(row);
        tool->Require(access >= 101 && access <= 110, "an access number beyond 101 to 110");
        tool->Require(
            convChan_rxFreq->GetStoredValue(row) >= 0 && convChan_txFreq->GetStoredValue(row) >= 0,
            "a negative channel frequency");
    }
    for (FI_STRING* call : {pgm1KeyCallStr, pgm2KeyCallStr, ecrCallStr, SDMDespCallStr})
        tool->Require(IsCallString(call->GetValue(0)), "a call string unfit for its field");
    for (FI_STRING* line : {pwrUpMsg1, pwrUpMsg2})
        tool->Require(std::strlen(line->GetValue(0)) <= 16, "a power-up line too long");
}

// Each item no longer than the entries that write it allow.
void CheckSizes(const std::vector<FUZZ_ITEM>& snapshot) {
    for (const FUZZ_ITEM& item : snapshot) {
        for (const SIZED_ITEM& sized : UNIT_ITEMS)
            if (sized.number == item.number)
                tool->Require(item.bytes.size() <= sized.size, "an item longer than its entries");
        if (item.number == CHANNEL_ITEM)
            tool->Require(item.bytes.size() == 60, "item 110 not 60 bytes");
    }
}

void Decode(int event, const char* what) {
    tool->Require(tool->Decode(event) == 0, what);
}

std::vector<FUZZ_ITEM> Encode() {
    tool->messages.count = 0;
    const std::vector<FUZZ_ITEM> snapshot = tool->Encode();
    tool->Require(tool->messages.count == 0, "a message while encoding");
    CheckSizes(snapshot);
    return snapshot;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new FUZZ_TOOL("trunked_unit_fuzz", &trunkedProfile, BuildFieldTable, BuildItemMap);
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

    const std::vector<FUZZ_ITEM> saved = Encode();
    ResetAllFields(&tool->fields);
    tool->Restore(saved);
    Decode(CMD_LOAD, "a message while decoding what was encoded");
    CheckFields();
    tool->Require(SameItems(StableItems(Encode()), StableItems(saved)),
                  "a read does not save as it loads");
    return 0;
}
