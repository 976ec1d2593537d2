// The K6580 pages "Preset Chan Signalling" (up to 20 labelled pairs of receive and transmit
// subaudible signalling, item 25, from database version 102) and "Radio Calibration Parameters"
// (item 29 and item 4 byte 13). Callbacks of the field table and the item map; the one piece of
// state is the preset number handed out last.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

inline constexpr int PRESET_RECORD_SIZE = 10;

// ---- Preset Chan Signalling: rules --------------------------------------------------------------
// The lowest number no other row in use holds (0 for the first row); it is the number handed out
// last.
std::int32_t DefaultPresetSigNumber();
// "PRESET" and the number handed out last; "PRESET0" for the first row, empty without rows.
char* DefaultPresetSigLabel(char* buffer);
// Notify: a number no other row in use holds.
std::int16_t CheckPresetSigNumber(std::int16_t reason);
// Check: capitals, digits, the blank and "*+-/\<>"; no other row's label.
std::int16_t CheckPresetSigLabel();
// Checks: the channel pages' receive and transmit subaudible signalling rules.
std::int16_t CheckPresetSigRxSig();
std::int16_t CheckPresetSigTxSig();

// ---- Preset Chan Signalling: codecs -------------------------------------------------------------
// Item 1 byte 6: the preset rows in use, from database version 102; below it item 1 ends after
// byte 5 (cursor 6). It is the last entry of item 1, so its cursor is the item's size.
std::int16_t EncodePresetCount(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 5 byte 6 bit 7: set while preset rows are in use, from database version 102; the cursor
// ends at the item's value size.
std::int16_t EncodePresetSigFlag(FI_ITEM* field, RADIO_ITEM* item, int row);

// Item 25: per row the label blank-padded to 8, the transmit and the receive signalling code (a
// CTCSS tone code, 0x7F none, 0x80 and a DCS index). Radios below version 102 have no presets:
// the item is left out, and when rows are in use the user is told; the encoding goes on at the
// radio's version.
std::int16_t EncodePresetSignalling(FI_ITEM* field, RADIO_ITEM* item, int row);
// Whole records only, at most 20, numbered by their place; each code by its own bit 7, an
// unknown one read as none and reported once. Without records the rows stay.
void DecodePresetSignalling(RADIO_ITEM* item, FI_ITEM* field, int row);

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
