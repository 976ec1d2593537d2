// The K6580 preset channel signalling, status display and calibration codecs: so far the two
// whole-table figures, the preset count in the counts item and its flag in the options item.
// Callbacks of the item map.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Item 1 byte 6: the preset rows in use, from database version 102; below it item 1 ends after
// byte 5 (cursor 6). It is the last entry of item 1, so its cursor is the item's size.
std::int16_t EncodePresetCount(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 5 byte 6 bit 7: set while preset rows are in use, from database version 102; the cursor
// ends at the item's value size.
std::int16_t EncodePresetSigFlag(FI_ITEM* field, RADIO_ITEM* item, int row);
