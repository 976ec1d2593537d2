// The K6580 SELCALL decoders on any bytes, through the tool's own field table and item map. An
// input is a database version selector, the options item (10 bytes), the counts item (7 bytes)
// and the SELCALL item (the rest; none when nothing is left). What a read gives must fit its
// fields and bounds, and must save as it reads again: encoding what is decoded, decoding that
// and encoding again gives the same items. Items of their own sizes decode without a message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/event_codes.h"
#include "fuzz/tool_fuzz_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_item_map.h"
#include "tools/k6580/k6580_profile.h"
#include "tools/k6580/k6580_selcall_identity.h"
#include "tools/k6580/k6580_selcall_setup.h"

namespace {

constexpr std::size_t OPTIONS_SIZE = 10;
constexpr std::size_t COUNTS_SIZE = 7;
constexpr std::size_t SELCALL_SIZE = 163;

FUZZ_TOOL* tool = nullptr;

// The items the input stands for, in the map's order.
void LoadInput(const std::uint8_t* data, std::size_t size) {
    tool->Items().DeleteAll();
    auto take = [&](int number, std::size_t wanted, bool all) {
        const std::size_t n = all ? size : std::min(size, wanted);
        tool->AddItem(number, all ? n : wanted, data, n);
        data += n;
        size -= n;
    };
    take(5, OPTIONS_SIZE, false);
    take(1, COUNTS_SIZE, false);
    if (size > 0) take(14, SELCALL_SIZE, true);
}

void CheckBounds() {
    const std::int32_t statuses = maxStatusDigit->GetStoredValue(0);
    tool->Require(statuses >= 0 && statuses <= MaxMaxStatusDigit(), "a status count out of bounds");
    tool->Require(statDisp->RowsInUse() == statuses, "Status Display rows apart from the count");
    const std::int32_t length = dialLen->GetStoredValue(0);
    tool->Require(length >= 0 && length <= MaxDialLen(), "a dialling length out of bounds");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new FUZZ_TOOL("k6580_selcall_fuzz", &k6580Profile, BuildFieldTable, BuildItemMap);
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
    const int messages = tool->Decode(CMD_READ_RADIO);
    tool->Require(!plainSizes || messages == 0, "a message while decoding whole items");
    tool->CheckTexts();
    CheckBounds();

    // Every encoding ends at the tool's own database version; a radio of the input's version is
    // read and programmed at its own, as its identity says each time.
    databaseVersion = version;
    const std::vector<FUZZ_ITEM> saved = tool->Encode();
    ResetAllFields(&tool->fields);
    tool->Restore(saved);
    databaseVersion = version;
    tool->Require(tool->Decode(CMD_LOAD) == 0, "a message while decoding what was encoded");
    databaseVersion = version;
    tool->Require(SameItems(tool->Encode(), saved), "a read does not save as it loads");
    return 0;
}
