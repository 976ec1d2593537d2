// The K6570 SELCALL decoders on any bytes, through the tool's own field table and item map. An
// input is a selector byte (bit 0: generation 1, else 2; bit 1: leave out item 54) and then the
// SELCALL items in map order, each as long as its layout: 8 (3 or 6 bytes), 9 (32), then in
// generation 2 54 (16) and the sequence items 32 to 47 (11 each). The input may end anywhere:
// the items after that are missing and the last one is short.
// A read of whole items must decode without a message, and no read may build a text longer than
// its field. What it decodes must save, and a load of that save must give the same SELCALL
// fields (but the sequences, see SEQUENCES) when no item was missing, save to the same bytes and
// load to the same fields again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "fuzz/tool_fuzz_support.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"
#include "tools/k6570/k6570_item_map.h"
#include "tools/k6570/k6570_profile.h"

namespace {

constexpr std::uint8_t GENERATION_1_BIT = 0x01;
constexpr std::uint8_t NO_FORMAT_ITEM_BIT = 0x02;
constexpr int FORMAT_ITEM = 54;

struct ITEM_SHAPE {
    int number;
    std::size_t generation2Size;
    std::size_t generation1Size;  // 0: generation 1 has no such item
};

constexpr ITEM_SHAPE SELCALL_ITEMS[] = {
    {8, 3, 6},   {9, 32, 32}, {54, 16, 0}, {32, 11, 0}, {33, 11, 0}, {34, 11, 0}, {35, 11, 0},
    {36, 11, 0}, {37, 11, 0}, {38, 11, 0}, {39, 11, 0}, {40, 11, 0}, {41, 11, 0}, {42, 11, 0},
    {43, 11, 0}, {44, 11, 0}, {45, 11, 0}, {46, 11, 0}, {47, 11, 0},
};

FUZZ_TOOL* tool = nullptr;

// What LoadInput made of an input.
struct INPUT_ITEMS {
    bool whole = true;     // no item is short
    bool complete = true;  // and none is missing
};

// The items the input stands for, in the map's order.
INPUT_ITEMS LoadInput(const std::uint8_t* data, std::size_t size, int generation, bool formatItem) {
    tool->Items().DeleteAll();
    INPUT_ITEMS made;
    for (const ITEM_SHAPE& shape : SELCALL_ITEMS) {
        const std::size_t wanted =
            generation == GENERATION_1 ? shape.generation1Size : shape.generation2Size;
        if (wanted == 0) continue;
        made.complete = made.complete && size >= wanted;
        if (size == 0) continue;
        const std::size_t n = std::min(size, wanted);
        made.whole = made.whole && n == wanted;
        if (shape.number != FORMAT_ITEM || formatItem) tool->AddItem(shape.number, n, data, n);
        data += n;
        size -= n;
    }
    made.complete = made.complete && made.whole;
    return made;
}

// A sequence may read as a text that saves in another form, as the radio has it: a code without
// a tone ends the text, which saves with zero tones; a status of another form than the format's S
// burst saves in that burst's form; an A.N.I. sequence with no option enabled saves as "NONE".
// From the first save on they load as they saved.
constexpr const char* SEQUENCES[] = {
    "repSeq1",    "repSeq2",     "repSeq3", "repSeq4", "rxDecode", "aniSeq",
    "autoAckSeq", "callerIDSeq", "txCall1", "txCall2", "txCall3",  "txCall4",
    "txCall5",    "txCall6",     "txCall7", "txCall8", "txCall9",
};

bool IsSequence(const FI_ITEM* item) {
    for (const char* identifier : SEQUENCES)
        if (std::strcmp(item->identifier, identifier) == 0) return true;
    return false;
}

// Every text, choice and number of the three SELCALL pages (but the sequences when asked), one
// line each. The other pages' items are not in the input, and what a missing item leaves is not
// this target's concern.
std::string Fields(bool withSequences = true) {
    std::string all;
    for (FI_ITEM* item = txFormat; item != nullptr; item = FI_LIST::Next(item)) {
        if (!withSequences && IsSequence(item)) continue;
        for (int cell = 0; cell < item->cellCount; ++cell) {
            all += item->identifier;
            all += ' ';
            if (item->HasFlags(FI_KIND_STRING)) {
                all += static_cast<FI_STRING*>(item)->GetValue(cell);
            } else if (item->HasFlags(FI_KIND_INTEGER)) {
                all += std::to_string(static_cast<FI_INTEGER*>(item)->GetStoredValue(cell));
            } else if (item->HasFlags(FI_KIND_ENUM | FI_KIND_BUTT)) {
                all += std::to_string(static_cast<FI_CHOICE*>(item)->GetValue(cell));
            }
            all += '\n';
        }
    }
    return all;
}

// As a load begins: every field reset (generation 2), then the file's version sets the
// generation.
void StartConfiguration(int generation) {
    ResetAllFields(&tool->fields);
    SwitchToGeneration(generation);
}

// Decodes the items in the list; no decoder may report anything unless an item is short (the
// framework's own entries then report the bytes they miss).
void DecodeItems(int event, bool whole) {
    const int messages = tool->Decode(event);
    tool->Require(!whole || messages == 0, "a message while decoding whole items");
    tool->CheckTexts();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tool = new FUZZ_TOOL("k6570_selcall_fuzz", &k6570Profile, BuildFieldTable, BuildItemMap);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (tool == nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
    if (size == 0) return 0;
    const int generation = (data[0] & GENERATION_1_BIT) != 0 ? GENERATION_1 : GENERATION_2;
    const bool formatItem = (data[0] & NO_FORMAT_ITEM_BIT) == 0;
    StartConfiguration(generation);
    const INPUT_ITEMS input = LoadInput(data + 1, size - 1, generation, formatItem);
    DecodeItems(CMD_READ_RADIO, input.whole);
    const std::string read = Fields(false);

    const std::vector<FUZZ_ITEM> saved = tool->Encode();
    StartConfiguration(generation);
    tool->Restore(saved);
    DecodeItems(CMD_LOAD, true);
    const std::string loaded = Fields();
    // A missing item leaves its numbers at 0 where a save writes what the generation fixes.
    tool->Require(!input.complete || Fields(false) == read, "a read does not load as it read");
    tool->Require(SameItems(tool->Encode(), saved), "a read does not save as it loads");
    StartConfiguration(generation);
    tool->Restore(saved);
    DecodeItems(CMD_LOAD, true);
    tool->Require(Fields() == loaded, "a saved read does not load as it did before");
    return 0;
}
