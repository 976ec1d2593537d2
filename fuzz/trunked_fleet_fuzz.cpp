// The trunked own fleet, unit identity and lookup table decoders on any bytes, through the
// tool's own field table and item map. An input is a database version selector, a model
// selector, then records of an item selector, a length and that many bytes (cut at the input's
// end). What a read gives must fit its fields and tables, and must save as it reads again:
// encoding what is decoded, decoding that and encoding again gives the same items, and decoding
// what was encoded reports nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "fuzz/tool_fuzz_support.h"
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

FUZZ_TOOL* tool = nullptr;

bool IsFleetItem(int number) {
    return std::find(std::begin(FLEET_ITEMS), std::end(FLEET_ITEMS), number) !=
           std::end(FLEET_ITEMS);
}

// The fleet items as a save leaves them (an empty item is not saved).
std::vector<FUZZ_ITEM> FleetItems(const std::vector<FUZZ_ITEM>& snapshot) {
    return KeptItems(snapshot, [](const FUZZ_ITEM& item) {
        return IsFleetItem(item.number) && !item.bytes.empty();
    });
}

void LoadInput(const std::uint8_t* data, std::size_t size) {
    ITEM_LIST& items = tool->Items();
    items.DeleteAll();
    while (size >= 2) {
        const int number = FLEET_ITEMS[data[0] % std::size(FLEET_ITEMS)];
        const std::size_t length = std::min<std::size_t>(data[1], size - 2);
        data += 2;
        size -= 2;
        // An empty item is neither saved nor read; a number's first record is its item.
        if (length > 0 && items.FindItem(number) == nullptr)
            tool->AddItem(number, length, data, length);
        data += length;
        size -= length;
    }
}

void CheckFields() {
    tool->CheckTexts();
    // The own numbers stay numbers their own check accepts.
    for (FI_STRING* numbers : {ownIndNum, ownGpAdr_number}) {
        for (int cell = 0; cell < numbers->cellCount; ++cell) {
            std::string copy = numbers->GetValue(cell);
            tool->Require(NormaliseOwnNumber(copy.data()), "an own number that is no number");
        }
    }
    tool->Require(lookupTable->RowsInUse() <= lookupTable->MaximumRows(), "lookup rows beyond 20");
    tool->Require(annFleetStructure->RowsInUse() <= annFleetStructure->MaximumRows(),
                  "ANN blocks beyond 128");
    // 0 when a read has no item 151 (the numbers a read does not find are 0).
    const std::int32_t addresses = maxNumberGrpAddress->GetStoredValue(0);
    tool->Require(addresses >= 0 && addresses <= 8, "a group address count beyond 8");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new FUZZ_TOOL("trunked_fleet_fuzz", &trunkedProfile, BuildFieldTable, BuildItemMap);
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
    tool->Decode(CMD_READ_RADIO);
    CheckFields();

    const std::vector<FUZZ_ITEM> saved = FleetItems(tool->Encode());
    ResetAllFields(&tool->fields);
    tool->Restore(saved);
    tool->Require(tool->Decode(CMD_LOAD) == 0, "a message while decoding what was encoded");
    CheckFields();
    tool->Require(SameItems(FleetItems(tool->Encode()), saved), "a read does not save as it loads");
    return 0;
}
