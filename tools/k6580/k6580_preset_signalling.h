// The K6580 preset channel signalling, status display and calibration codecs. Callbacks of the
// item map; they own nothing.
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

// ---- Radio Calibration Parameters ---------------------------------------------------------------
// Item 29 byte 0: selcallTxTolerance, from database version 103 (older radios have no item 29).
std::int16_t EncodeSelcallTxTolerance(FI_ITEM* field, RADIO_ITEM* item, int row);
// Below version 103 the tolerance is the radio's fixed 8.
void DecodeSelcallTxTolerance(RADIO_ITEM* item, FI_ITEM* field, int row);
// What a configuration without item 29 holds: 8 below version 103, else the field's default. The
// first decoder of the item map sets it before item 29 is decoded (decoding starts numbers at 0).
void SetSelcallTxToleranceWithoutItem();
// Item 4 byte 13: reverseToneBurstDuration, from database version 104; below it the radio's 150.
std::int16_t EncodeReverseToneBurstDuration(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeReverseToneBurstDuration(RADIO_ITEM* item, FI_ITEM* field, int row);
