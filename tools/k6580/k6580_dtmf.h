// The rule and the codecs of the K6580 "DTMF" page: the PTT shift that only a transmit mode
// allows, and the five timings, one byte each of item 4. The decoder of the last timing also
// ends the decoding of the tables: it opens or closes the DTMF page and brings the counts of the
// Specifications page and the ID registry in line with the rows decoded. Callbacks of the field
// table and the item map; they own nothing.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// Notify of `autoTx` and `bufMode` (every reason): with both "Disabled" the PTT shift is
// "Disabled" and greyed, else selectable again without a change.
std::int16_t OnDtmfTxModeChanged(std::int16_t reason);

// Item 4 bytes 7 to 11: `txKeyDelay`, `interDigitHold` and `interToneGap` in units of 10 ms,
// `minToneDura` and `minSToneDura` in units of 4 ms. Each encoder ORs its byte, each decoder
// sets its field from it; the cursor ends at the item's value size.
std::int16_t EncodeTxKeyDelay(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeInterDigitHold(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeMinToneDura(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeMinSToneDura(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeInterToneGap(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxKeyDelay(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeInterDigitHold(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeMinToneDura(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 4 is decoded after the channel, group and symbol items, so this decoder also opens the
// DTMF page when `dtmf` is "Fitted" (else closes it), sets the four counts to the rows in use
// and rebuilds the ID registry.
void DecodeMinSToneDura(RADIO_ITEM* item, FI_ITEM* field, int row);
void DecodeInterToneGap(RADIO_ITEM* item, FI_ITEM* field, int row);
