// The rules and codecs of the trunked "Specifications" page: the identity values the radio reports
// (serial numbers, configuration) and the network name and states written to it. Callbacks of
// the field table and the item map; the decoders read no byte past their item.
#pragma once

#include <cstdint>

class FI_ITEM;
class FI_STRING;
class RADIO_ITEM;

// ---- Field rules (0, or -1 to refuse after one field message) ----
// "Not Set" is refused, "Set" accepted, any other text must start with a number 1 .. 16777215.
std::int16_t CheckCbsn();
// Refuses control characters (below 32 and 127); the length is not tested.
std::int16_t CheckChassisSrlNum();
// A text the radio's display shows (the network name, the power-up lines), for EVT_SELECT,
// SYS_NON_CURRENT and CMD_VALIDATE: the text of cell 0 in capitals (redrawn), then only 0x20 ..
// 0x5A and the display's four accented letters (0x84, 0x94, 0x81, 0xA4) pass.
std::int16_t CheckDisplayText(FI_STRING* field, std::int16_t reason);
std::int16_t CheckNetworkName(std::int16_t reason);

// ---- Codecs ----
// Item 43 (6 bytes, read from the radio only): manfCode, modelCode, and the 18-bit esn in bytes
// 2 (bits 0-1), 3 and 4.
void DecodeEsn(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 132: the item's bytes as the chassis serial number (at most its 8 characters).
void DecodeChassisSrlNum(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 137: a 24-bit number in bytes 0-2, high byte first; 0 is "Not Set".
void DecodeCbsn(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 138: byte 0 not 0 is "Set", else "Not Set".
void DecodeEssn(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 139: byte 0 as the configuration's stored value; above 3 "Not Set".
void DecodeConfiguration(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 141: the four network states in bits 0 to 3 (1 "Enabled").
void DecodeNetworkOneEnabled(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeNetworkOneEnabled(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 142: the network name and one 0 byte; the item is as long as that.
void DecodeNetworkName(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeNetworkName(FI_ITEM* field, RADIO_ITEM* item, int row);

// An item byte for a decoder: 0 outside the item, without a message (a short item from a damaged
// file or radio reads as zeros).
int ItemByte(const RADIO_ITEM& item, int index);
