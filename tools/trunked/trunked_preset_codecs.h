// The items of the preset calls and status labels of kprog60t: item 10 (the call strings of
// preset numbers 0 to 99 as one stream of dial digit codes), item 134 (their labels, K6560 only),
// item 135 (the status labels of status numbers 1 to 30, K6560 only) and item 152 (the two quick
// access keys, K6590 only). Callbacks of the item map; each handles all rows of its table in one
// call, and the decoders read no byte past their item and make no more rows than a table holds.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// What a model keeps of the preset and status pages besides the call strings: the preset labels,
// the quick access keys and the status labels.
struct PRESET_MODEL_ITEMS {
    std::int16_t model;
    bool presetLabels;
    bool quickAccessKeys;
    bool statusLabels;
};
// The items of a model; none of them for a model of no row.
PRESET_MODEL_ITEMS PresetItemsOf(std::int16_t model);

// Item 10: per preset number 0 .. 99 the codes of its row's call string (the last row of the
// number; a final "#" is left out) and the code 15, the code 15 alone for a number of no row;
// a lone high half at the end is completed with 15. The decoder makes one row per segment with
// characters, numbered by the segment, for the segments of numbers 0 .. 99.
std::int16_t EncodePresetNumCallStr(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodePresetNumCallStr(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 134 (left out unless K6560): per preset number 0 .. 99 its label's bytes and 0x0F. The
// decoder gives every row the segment of its preset number (decoded from item 10 before).
std::int16_t EncodePresetNumLabel(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodePresetNumLabel(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 135 (left out unless K6560): per status number 1 .. 30 its label's bytes and 0x0F.
std::int16_t EncodeStatLabelsMsg(FI_ITEM* field, RADIO_ITEM* item, int row);
// The rows of `statLabels` from item 135: on the K6560 one per segment with a label, numbered by
// the segment from 1; no row on the other models. The item map's decoder of the entry runs it
// and then converts an older database.
void DecodeStatusLabelRows(const RADIO_ITEM& item);

// Item 152 (left out unless K6590): byte 0 quick access key 1, byte 1 key 2.
std::int16_t EncodeQuickAccesskey1(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeQuickAccesskey1(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeQuickAccesskey2(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeQuickAccesskey2(RADIO_ITEM* item, FI_ITEM* field, int row);
