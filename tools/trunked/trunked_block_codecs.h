// The items that carry the trunked channel blocks: item 23 (the first block's start), item 24 (the
// last block's stop) and item 101 (one record per block in use: start, receive and transmit
// counts on their rasters, spacing, power and flags; 9, 10 or 13 bytes by database version).
// Callbacks of the item map; the decoders read no byte past their item.
#pragma once

#include <cstdint>

class FI_ITEM;
class RADIO_ITEM;

// The bytes of one block record in the layout of the current databaseVersion: 13 from version 7,
// 10 for versions 5 and 6, 9 below.
int BlockRecordSize();

// The last block's stop as item 24 gave it, kept until the stops of item 101 are rebuilt from it
// in the same decoding pass.
extern std::int32_t decodedLastChanStop;

// Items 23 and 24: two bytes, high byte first.
std::int16_t EncodeFirstBlockChanStart(FI_ITEM* field, RADIO_ITEM* item, int row);
std::int16_t EncodeLastBlockChanStop(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeLastBlockChanStop(RADIO_ITEM* item, FI_ITEM* field, int row);

// Item 101, a row at a time. The encoders leave the item 13 bytes a row until the end mark, the
// last entry of the item, marks the last record and cuts the item to its records; the decoders
// leave the cursor after their row's record, so that every column decodes as many rows as the
// item holds records.
std::int16_t EncodeTrunkChanBlkChanStart(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTrunkChanBlkChanStart(RADIO_ITEM* item, FI_ITEM* field, int row);
// A block ends one channel below the next block's start; the last one where item 24 says.
void DecodeTrunkChanBlkChanStop(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTrunkChanBlkChanSpacing(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTrunkChanBlkChanSpacing(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTrunkChanBlkRxFreq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTrunkChanBlkRxFreq(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTrunkChanBlkTxFreq(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTrunkChanBlkTxFreq(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTrunkChanBlkTxPower(FI_ITEM* field, RADIO_ITEM* item, int row);
void DecodeTrunkChanBlkTxPower(RADIO_ITEM* item, FI_ITEM* field, int row);
std::int16_t EncodeTrunkChanBlkEndMark(FI_ITEM* field, RADIO_ITEM* item, int row);
