// The rules and codecs of the K6580 pages "Options (I)" (signalling and monitor options, the
// auxiliary key) and "Options (II)" (power-up message, power save, default mode, timers).
// Callbacks of the field table and the item map; they own nothing. The programmable keys of
// "Options (III)" are in k6580_key_presets.h.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// ---- Options (I) --------------------------------------------------------------------------------
// Notify of txDcsPolarity: every change is accepted.
std::int16_t OnTxDcsPolarityChanged(std::int16_t reason);
// Checks: "Enabled" only with SELCALL fitted.
std::int16_t CheckSelMute();
std::int16_t CheckAutoMon();
// Notify of auxKeyOpn: auxActiveState is greyed for a momentary key, unless one of the two
// programmable keys is the auxiliary output.
std::int16_t OnAuxKeyOpnChanged(std::int16_t reason);

// ---- Options (II) -------------------------------------------------------------------------------
// Notifies of the two power-up lines: capitals, every character from the blank to "Z" and the
// backslash.
std::int16_t CheckPwrUpMsg1(std::int16_t reason);
std::int16_t CheckPwrUpMsg2(std::int16_t reason);
// Notify of pwrOffSave: econPwrUpState is greyed while the power save is disabled.
std::int16_t OnPwrOffSaveChanged(std::int16_t reason);
// Check of defaultMode: a mode the configuration can start in.
std::int16_t CheckDefaultMode();

// Item 2: line 1 in bytes 0-15, line 2 in bytes 16-31, each blank-padded; left out when both
// lines are empty or blank.
std::int16_t EncodePwrUpMsg(FI_ITEM* field, RADIO_ITEM* item, int row);
// Both lines, blanks kept, from what the item holds.
void DecodePwrUpMsg(RADIO_ITEM* item, FI_ITEM* field, int row);
// A configuration without item 2 has no power-up message: the first decoder of the item map
// empties both lines before item 2 is decoded.
void BlankPowerUpMessage();
// Item 5 byte 5 bit 0x20: set while the power save is not disabled.
std::int16_t EncodeEconPwrUpState(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 4 byte 4: vLID in tens.
std::int16_t EncodeVLID(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeVLID(RADIO_ITEM* item, FI_ITEM* field, int row);
