// The items of the miscellaneous controls and data parameters of kprog60t: the four call strings
// of item 114 as one stream, the keypress beeps and backlighting bits of item 120, test mode
// (127), the option board (129), the power-up lines (131), short data messages (156) and the two
// data timers (68, 69). Callbacks of the item map; the decoders read no byte past their item.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Items 68, 69, 156 and the despatcher's call string start with this database version.
inline constexpr std::int16_t DATA_PARAMETERS_VERSION = 8;

// Item 114, in the order of their entries: key 1, key 2, the emergency call and (from version 8;
// an empty string below) the despatcher.
std::int16_t EncodePgm1KeyCallStr(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodePgm1KeyCallStr(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodePgm2KeyCallStr(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodePgm2KeyCallStr(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeEcrCallStr(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeEcrCallStr(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeSDMDespCallStr(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeSDMDespCallStr(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 120, byte 1: `keyConBeeps` in bit 0 and `bkLighting` in bit 1, written and read except on
// the K6560; the item stays 2 bytes.
std::int16_t EncodeKeyConBeeps(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeKeyConBeeps(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeBkLighting(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeBkLighting(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 127 (left out unless K6560): the stored value of `testModeOnPwrUp`.
std::int16_t EncodeTestModeOnPwrUp(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTestModeOnPwrUp(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 131: the two power-up lines, 16 bytes each, padded with blanks; 32 zero bytes when both
// lines are empty or blank.
std::int16_t EncodePwrUpMsg1(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodePwrUpMsg1(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 129: the option board; it sets dtmfBoardFitted. Decoding also opens or closes the DTMF page
// as the model rule has it, and gives the fields whose items a configuration may lack their
// defaults: the DTMF timings (item 150, with the DTMF board only) and the data parameters (items
// 68, 69 and 156, from version 8), which their items then replace where they are.
std::int16_t EncodeOptBrdType(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeOptBrdType(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 156 (from version 8): bit 0 while short data messages are enabled; decoded by its bits.
std::int16_t EncodeShortDataMessage(FI_ITEM* field, RADIO_ITEM* item, int row);

// Items 68 and 69 (from version 8): `tGI` and `tGG`; below version 8 they decode as 5 and 10.
std::int16_t EncodeTGI(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTGI(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTGG(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTGG(RADIO_ITEM* item, FI_ITEM* field, int row);
