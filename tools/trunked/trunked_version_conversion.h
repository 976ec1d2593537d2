// The conversion of an older database: once a read or a load has decoded the conventional
// channels (item 110) of a K6590 or K6595, or the status labels (item 135) of any model, the
// configuration is held in the current layout, so the next save or programming encodes version 9
// unless the identity check runs again first. The decoders of those two entries end with it, after
// the channels and the status labels they decode.
#pragma once

class FI_ITEM;
class RADIO_ITEM;

// Item 110, the entry of `convChan_siglng`: the channels' signalling, then databaseVersion := 9
// on a K6590 or K6595.
void DecodeConvChanSiglng(RADIO_ITEM* item, FI_ITEM* field, int row);
// Item 135, the entry of `statLabels_msg`: the status label rows, then databaseVersion := 9.
void DecodeStatLabelsMsg(RADIO_ITEM* item, FI_ITEM* field, int row);
