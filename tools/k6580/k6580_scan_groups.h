// The K6580 page "Scan Groups": up to 20 groups, each an ID from the number space the channels
// share, a name, a type, a programmable flag and up to 16 member channels, sent as the 28-byte
// records of item 12. Callbacks of the field table and the item map; they own nothing.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

inline constexpr int GROUP_RECORD_SIZE = 28;

// ---- Rules --------------------------------------------------------------------------------------
// The lowest free ID, taken as a group ID: every call takes one.
char* DefaultGrpId(char* buffer);
// "GROUP" and the ID of the row a new row is inserted into (of row 0 while one row is in use);
// "GROUP0" without rows.
char* DefaultGrpName(char* buffer);
// Notify: entering the cell notes its ID; leaving it accepts that ID or one no channel or group
// has.
std::int16_t CheckGrpId(std::int16_t reason);
// Notify: capitals from the permitted characters, no other group's name; another channel's name
// is accepted with a warning.
std::int16_t CheckGrpName(std::int16_t reason);
std::int16_t CheckGrpProgrammable();
// Check of the member cell being edited: a channel in use, once per group.
std::int16_t CheckGrpMember();

// ---- Codecs -------------------------------------------------------------------------------------
// Item 12: per group row byte 0 the ID, 1-8 the name (bit 7 of byte 3 the programmable flag),
// 9 the type, 10 the first member's channel position, 11 the members, 12-27 their positions. The
// members are the shown cells up to the first of no ID; IDs of no channel are left out. Radios
// before database version 102 know "DP", "VS" and "DS" by other codes.
std::int16_t EncodeScanGroups(FI_ITEM* field, RADIO_ITEM* item, int row);
// Whole records only, at most 20, members at most 16; a member at no channel position is left
// out, and a group shows one member cell at least. The rows follow the records; without any the
// rows stay and the page is closed.
void DecodeScanGroups(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 5 byte 6 bit 0x08: set while a group in use is programmable.
std::int16_t EncodeGrpProgrammable(FI_ITEM* field, RADIO_ITEM* item, int row);
