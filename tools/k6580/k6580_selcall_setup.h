// The K6580 SELCALL setup and features codecs: so far the status count of the counts item.
// Callbacks of the item map.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Item 1 byte 5: the Status Display rows in use; the cursor ends at the item's value size.
std::int16_t EncodeMaxStatusDigit(FI_ITEM* field, RADIO_ITEM* item, int row);
