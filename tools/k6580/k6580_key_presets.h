// The K6580 page "Options (III)": the three programmable keys (the "[ ] Function Key", the
// "[-] Function Key" and the "External Function Key"), each a function and, for a preset call, an
// action, a channel or group, a status and a signalling sequence sent in its own item (16, 17,
// 23). Every callback is one function over the key's row of k6580Keys; they own nothing.
#pragma once

#include <cstdint>

class FI_ENUM;
class FI_ITEM;
class FI_STRING;
class RADIO_ITEM;

struct K6580_KEY {
    FI_ENUM** function;
    FI_ENUM** action;
    FI_STRING** channel;
    FI_STRING** status;
    FI_ENUM** signalling;
    FI_STRING** sequence;
};

inline constexpr int K6580_KEY_COUNT = 3;
// "[ ]", "[-]" and the external key.
extern const K6580_KEY k6580Keys[K6580_KEY_COUNT];

// True while the key's function is one of its two preset calls.
bool IsPresetCall(const K6580_KEY& key);

// Notifies of the functions: an emergency call needs SELCALL, the auxiliary output needs neither
// SELCALL nor DTMF; a preset call opens the key's preset fields, any other function clears and
// greys them.
std::int16_t CheckPgm1KeyFcn(std::int16_t reason);
std::int16_t CheckPgm2KeyFcn(std::int16_t reason);
std::int16_t CheckExternKeyFcn(std::int16_t reason);
// Checks of the channels: "0", or for a preset call the ID of a channel or group in use.
std::int16_t CheckPgm1Chan();
std::int16_t CheckPgm2Chan();
std::int16_t CheckExternChan();
// Checks of the statuses: "N", or a status below maxStatusDigit.
std::int16_t CheckPgm1Status();
std::int16_t CheckPgm2Status();
std::int16_t CheckExternStatus();
// Checks of the signalling types: SELCALL and DTMF only when fitted; "None" clears and greys the
// sequence.
std::int16_t CheckPgm1SigType();
std::int16_t CheckPgm2SigType();
std::int16_t CheckExternSigType();
// Checks of the sequences: a SELCALL call of the Tx format, or DTMF digits.
std::int16_t CheckPgm1SigNo();
std::int16_t CheckPgm2SigNo();
std::int16_t CheckExternSigNo();

// The preset items: byte 0 1 for a long press, bytes 1-7 blanks, then the call (k6580_call_
// record.h); 12 bytes and the sequence, or left out when the key is no preset call.
std::int16_t EncodePgm1KeyPreset(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodePgm2KeyPreset(FI_ITEM* field, RADIO_ITEM* item, int row);
// Decoded only for a key whose function (decoded before, from item 19) is a preset call.
void DecodePgm1KeyPreset(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodePgm2KeyPreset(RADIO_ITEM* item, FI_ITEM* field, int row);
// The external key's item is the last entry of the map: its codecs end every encoding, and every
// decoding that has item 23, with databaseVersion back at the tool's own (RestoreDatabaseVersion).
std::int16_t EncodeExternKeyPreset(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeExternKeyPreset(RADIO_ITEM* item, FI_ITEM* field, int row);
