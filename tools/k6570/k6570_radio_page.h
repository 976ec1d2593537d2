// The rules and codecs of the K6570 "Specifications" page: the two identities read from the
// radio, the radio type, the transmit timer, cloning, the confidence beeps and the SELCALL
// option that opens the three SELCALL pages. Callbacks of the field table and the item map.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Opens (enable 1) or closes (0) "SELCALL Identity (I)", "SELCALL Identity (II)" and "SELCALL
// Setup" in the Edit menu.
void EnableSelcallPages(int enable);

// ---- Rules ----
// Any reason: the eight positions of `csn` must be digits or blanks.
std::int16_t CheckChassisSrlNum(std::int16_t reason);
// Any reason: `factoryId` upper-cased in place; its ten positions must be digits, letters A-Z,
// blanks or "-".
std::int16_t CheckFactoryId(std::int16_t reason);
// Any reason: the `clone` cell greyed in generation 2, selectable in generation 1.
std::int16_t OnRadioTypeChanged(std::int16_t reason);
// 10 once `txTimer` is not 0, else 0: the timer is off or 10 to 240 seconds.
std::int32_t MinTxTimer();
// Any reason: Disabled forces `keyBeep` to Disabled and greys it; Enabled makes it selectable.
std::int16_t OnAllBeepsChanged(std::int16_t reason);
// On a validating reason: the SELCALL pages open while `selcall` is Fitted, else close.
std::int16_t OnSelcallChanged(std::int16_t reason);

// ---- Codecs ----
// Item 2 byte 0 the timer in seconds, byte 4 bit 4 while it is on. Cursor 8.
std::int16_t EncodeTxTimer(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxTimer(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 2 byte 4 bit 7, generation 1 only (generation 2 radios cannot be cloned from). Cursor 8.
std::int16_t EncodeClone(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeClone(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 8 byte 3 (generation 1, cursor 6) or byte 0 (generation 2, cursor 3) := value x 16, a
// whole byte; decoding takes bit 4 and opens or closes the SELCALL pages by it.
std::int16_t EncodeSelcall(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeSelcall(RADIO_ITEM* item, FI_ITEM* field, int row);
