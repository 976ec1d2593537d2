// The items of the conventional channels of kprog60t: item 110 (ten channel records, one per
// access number 101 to 110: the receive and transmit counts on their rasters, the power, the
// signalling and the slot's flags), the fixed item 106, item 125 (transmit inhibit on busy) and
// item 154 (access to the conventional channels). Callbacks of the item map; the four codecs of
// item 110 each handle every row, and the decoders read no record past their item.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// The bytes of a channel record in the layout of the current databaseVersion: 6 from version 5
// (the sixth holds the 12.5 kHz raster flags), 5 below.
int ChannelRecordSize();

// Item 110, in the order of their entries. The channels are coded by access number, the first row
// of a number only; a slot no row uses is marked free (0xC9 in byte 4). A transmit frequency is
// coded as 2 MHz when the power is "Off", which decodes as none. Decoding makes one row per record
// not marked free, in slot order.
std::int16_t EncodeConvChanRxFreq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeConvChanRxFreq(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeConvChanTxFreq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeConvChanTxFreq(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeConvChanTxPower(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeConvChanTxPower(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeConvChanSiglng(FI_ITEM* field, RADIO_ITEM* item, int row);
// The signalling of the decoded rows; the item map's decoder of the entry runs it and then
// converts an older database.
void DecodeConvChanSignalling(const RADIO_ITEM& item);

// Item 106: bits 1 and 0 of its byte are always set.
std::int16_t EncodeItem106Bit1(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeItem106Bit0(FI_ITEM* field, RADIO_ITEM* item, int row);

// Item 125: `txInhibitOnBusy` in bit 1.
std::int16_t EncodeTxInhibitOnBusy(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTxInhibitOnBusy(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 154 (from database version 6): the stored value of `accessConvenchannel`.
std::int16_t EncodeAccessConvenchannel(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeAccessConvenchannel(RADIO_ITEM* item, FI_ITEM* field, int row);
