// The "Unit - Dialling Facilities" and "Unit - DTMF Parameters" pages of kprog60t: the limit of
// abbreviated dialling, which follows whether abbreviated dialling is enabled, the fixed bit of
// item 112, and the five DTMF timings of item 150, which a configuration has only with the DTMF
// board. Callbacks of the field table and the item map.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Any reason; 0. "Disabled" sets the limit to 0 and greys it; "Enabled" ungreys it and gives back
// the whole 49 to a limit of 0 (as "Disabled" leaves it); a limit set while enabled is kept.
std::int16_t OnAbbrevDialChanged(std::int16_t reason);

// Item 112: bit 2 of byte 1 is always set.
std::int16_t EncodeItem112Bit2(FI_ITEM* field, RADIO_ITEM* item, int row);

// Item 150, two bytes a timing, high byte first, in this order: transmitKeyDelay,
// interdigitTxHoldTime, miniToneDurationDigit, miniToneDurationStarHash, miniIntertoneGap. Only
// with the DTMF board (dtmfBoardFitted): the encoders leave the item out otherwise and the
// decoders read nothing; a timing the item is too short for takes its default.
std::int16_t EncodeTransmitKeyDelay(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTransmitKeyDelay(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeInterdigitTxHoldTime(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeInterdigitTxHoldTime(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeMiniToneDurationDigit(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeMiniToneDurationDigit(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeMiniToneDurationStarHash(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeMiniToneDurationStarHash(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeMiniIntertoneGap(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeMiniIntertoneGap(RADIO_ITEM* item, FI_ITEM* field, int row);
