// The item codecs of the K6580 "Specifications" page: so far the counts (item 1). Callbacks of
// the item map; they own nothing.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Item 1, the counts (encode-only entries; each ORs its bytes and leaves the cursor at the item's
// value size). What is sent is the rows in use of the tables, not the count fields:
// byte 0 the channels of both pages, byte 1 the scan groups, byte 2 the alpha symbols and bytes
// 3-4 the length of their records (high byte first).
std::int16_t EncodeChannelCount(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeGroupCount(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeSymbolCount(FI_ITEM* field, RADIO_ITEM* item, int row);
