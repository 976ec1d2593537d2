// The rules and codecs of the K6580 "Specifications" page: the radio type and its band, the
// counts that size the channel, group and symbol tables, and the first bytes of the counts item.
// Callbacks of the field table and the item map.
#pragma once

#include <cstdint>

// The default of `numChan1`, asked whenever the fields take their defaults (start-up, every new
// or loaded configuration): clears the ID registry, disables the optional pages and gives one
// channel.
std::int32_t DefaultNumChan1();

class FI_ITEM;
class RADIO_ITEM;

// Item 1, the counts (encode-only entries; each ORs its bytes and leaves the cursor at the item's
// value size). What is sent is the rows in use of the tables, not the count fields:
// byte 0 the channels of both pages, byte 1 the scan groups, byte 2 the alpha symbols and bytes
// 3-4 the length of their records (high byte first).
std::int16_t EncodeChannelCount(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeGroupCount(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeSymbolCount(FI_ITEM* field, RADIO_ITEM* item, int row);
