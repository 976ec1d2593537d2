// The rules and codecs of the K6570 "Options (I)" and "Options (II)" pages: the function keys,
// SELCALL muting, the monitor functions, the CTCSS reverse tone burst and filter, backlighting,
// power save and the scan hold time. Callbacks of the field table and the item map.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// ---- Rules ----
// A key set to Scan while no channel in use scans warns; the edit is always accepted.
std::int16_t CheckDotFn();
std::int16_t CheckNoDotFn();
std::int16_t CheckDashFn();
// SELCALL muting Enabled needs the SELCALL option Fitted.
std::int16_t CheckSelcallMut();
// "None" with an automatic monitor warns; "SELCALL Mute" needs SELCALL fitted and muting enabled;
// "None" with SELCALL fitted becomes "All Mutes" (accepted, with an error message).
std::int16_t CheckMonFnDisables();
// On a validating reason, with a scanning channel in use: the scan hold time may not be below
// the auto-acknowledge delay in whole seconds.
std::int16_t CheckScanHoldTime(std::int16_t reason);
// A channel in use scans and `scanHoldTime` is below `autoAckDelay` in whole seconds: what
// CheckScanHoldTime and the auto-acknowledge delay's rule refuse.
bool ScanHoldBelowAutoAckDelay();
// 1 in generation 2, 0 in generation 1.
std::int32_t MinScanHoldTime();
// 10 once `handsetTimerValue` is not 0, else 0.
std::int32_t MinHandsetTimerValue();

// ---- Codecs (each writes its bits and leaves the cursor at its item's size) ----
// Item 2 byte 2 bits 4-7, byte 2 bits 0-3, byte 3 bits 0-3: the key function codes.
std::int16_t EncodeNoDotFn(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeNoDotFn(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeDotFn(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeDotFn(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeDashFn(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeDashFn(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 20 byte 0 bits 0, 1, 2, 3, 4 and 7.
std::int16_t EncodeMonBriefKeyPress(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeMonBriefKeyPress(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeMonLongKeyPress(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeMonLongKeyPress(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeAutoMonWithCallSet(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoMonWithCallSet(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeAutoMonWithCallAns(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAutoMonWithCallAns(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeMonStateAtPwrUp(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeMonStateAtPwrUp(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeCallAlertTone(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeCallAlertTone(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 8 bit 6 of byte 3 (generation 1, cursor 6) or byte 0 (generation 2, cursor 3).
std::int16_t EncodeSelcallMut(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeSelcallMut(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 20 byte 1 := the timer - 1 (3 when that would be below 2); read back + 1, at least 3.
std::int16_t EncodeBkLightTimer(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeBkLightTimer(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 30 byte 0 := seconds x 10 in generation 2 (cursor 1); generation 1 has no item 30
// (cursor 0) and a fixed 5 seconds.
std::int16_t EncodeScanHoldTime(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeScanHoldTime(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 3 bit 2 of byte 0 of all nine records; read back from the first. Cursor 27.
std::int16_t EncodeTxCtcssRTB(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxCtcssRTB(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 2 byte 3 bit 6 All Channels, bit 4 CTCSS/DCS Channels (bit 6 wins). Cursor 8.
std::int16_t EncodeRxCtcssFilter(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeRxCtcssFilter(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 4 bit 2 of byte 0 of each coded channel's receive record the filter applies to. Cursor 27.
std::int16_t EncodeRxCtcssFilterChannels(FI_ITEM* field, RADIO_ITEM* item, int row);
// Item 2 byte 3 bit 7 All Mutes; clear reads back as SELCALL Mute with SELCALL fitted, else
// None (`selcall` is decoded before). Cursor 8.
std::int16_t EncodeMonFnDisables(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeMonFnDisables(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 2 byte 4 bit 3 while power save is on. Cursor 8.
std::int16_t EncodePwrOffSaveFlag(FI_ITEM* field, RADIO_ITEM* item, int row);
