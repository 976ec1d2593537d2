/*
 * Lays out how the radio's items and the field items correspond, one row per stored piece. A row
 * names the item, its size, the position and width in it, the field's ID and, where plain copying
 * is not enough, a decoder and an encoder. Entry 5, for example, takes 6 bits from bit 48 of the
 * 8-byte item 2 for `txLockout`. Several rows may serve one field, and the extra ones can be
 * encode-only so that the value is not decoded twice. BuildItemMap turns the rows into map entries
 * in table order, which the decoders depend on.
 */
#include "tools/k6570/k6570_item_map.h"

#include "tools/k6570/k6570_channel_codecs.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_options.h"
#include "tools/k6570/k6570_radio_page.h"
#include "tools/k6570/k6570_selcall_codecs.h"
#include "tools/k6570/k6570_selcall_format_codecs.h"
#include "tools/k6570/k6570_selcall_sequences.h"

using namespace map_rows;

// Decoders rely on this order: `selcall` (entry 9) before `monFnDisables` (entry 30), which
// reads it; item 4 (entry 10) before every other channel entry, since it finds the slots in use
// and numbers the rows; entries 11 and 13 before entry 14, which uses what they kept of each
// slot; entry 20, the last channel entry, ends the channel pass. Entry 57 comes before every
// SELCALL entry after it, since it fills the burst table the format and sequence codecs read, and
// entry 58 (on encoding) before the sequence and BEEP encoders, which read the Tx format gaps it
// keeps.
// clang-format off
constexpr MAP_ROW k6570ItemMap[K6570_MAP_COUNT] = {
    /*  1 */ Text(10, 8, 2, 0, 8, "csn", MAP_DECODE_ONLY),
    /*  2 */ Text(11, 10, 2, 0, 10, "factoryId", MAP_DECODE_ONLY),
    /*  3 */ Bits(ENTRY_ENUM, 1, 1, 0, 8, "radioType", 0),
    /*  4 */ Bits(ENTRY_INTEGER, 2, 8, 56, 1, "txTimer", 0).Decoded("DecodeTxTimer", DecodeTxTimer).Encoded("EncodeTxTimer", EncodeTxTimer),
    /*  5 */ Bits(ENTRY_INTEGER, 2, 8, 48, 6, "txLockout", 0),
    /*  6 */ Bits(ENTRY_ENUM, 2, 8, 31, 1, "clone", 0).Decoded("DecodeClone", DecodeClone).Encoded("EncodeClone", EncodeClone),
    /*  7 */ Bits(ENTRY_ENUM, 2, 8, 26, 1, "allBeeps", 0),
    /*  8 */ Bits(ENTRY_ENUM, 2, 8, 25, 1, "keyBeep", 0),
    /*  9 */ Bits(ENTRY_ENUM, 8, 6, 20, 1, "selcall", 0).Decoded("DecodeSelcall", DecodeSelcall).Encoded("EncodeSelcall", EncodeSelcall),
    /* 10 */ Bits(ENTRY_INTEGER, 4, 27, 208, 1, "chan_rxFreq", 0).Decoded("DecodeChanRxFreq", DecodeChanRxFreq).Encoded("EncodeChanRxFreq", EncodeChanRxFreq),
    /* 11 */ Bits(ENTRY_INTEGER, 3, 27, 208, 1, "chan_txFreq", 0).Decoded("DecodeChanTxFreq", DecodeChanTxFreq).Encoded("EncodeChanTxFreq", EncodeChanTxFreq),
    /* 12 */ Bits(ENTRY_BUTT, 3, 27, 208, 1, "chan_txPower", 0).Decoded("DecodeChanTxPower", DecodeChanTxPower).Encoded("EncodeChanTxPower", EncodeChanTxPower),
    /* 13 */ Text(6, 9, 0, 0, 1, "chan_txSubAudCoding", 0).Decoded("DecodeChanTxSubAudCoding", DecodeChanTxSubAudCoding).Encoded("EncodeChanTxSubAudCoding", EncodeChanTxSubAudCoding),
    /* 14 */ Text(5, 27, 0, 0, 1, "chan_txSubAudCoding", 0).Decoded("DecodeChanTxSubAudWord", DecodeChanTxSubAudWord).Encoded("EncodeChanTxSubAudWord", EncodeChanTxSubAudWord),
    /* 15 */ Text(7, 27, 0, 0, 1, "chan_rxSubAudCoding", 0).Decoded("DecodeChanRxSubAudCoding", DecodeChanRxSubAudCoding).Encoded("EncodeChanRxSubAudCoding", EncodeChanRxSubAudCoding),
    /* 16 */ Bits(ENTRY_INTEGER, 9, 32, 248, 1, "chan_txCodeNum", 0).Decoded("DecodeChanTxCodeNum", DecodeChanTxCodeNum).Encoded("EncodeChanTxCodeNum", EncodeChanTxCodeNum),
    /* 17 */ Text(9, 32, 0, 0, 1, "chan_repeaterNum", 0).Decoded("DecodeChanRepeaterNum", DecodeChanRepeaterNum).Encoded("EncodeChanRepeaterNum", EncodeChanRepeaterNum),
    /* 18 */ Bits(ENTRY_BUTT, 4, 27, 208, 1, "chan_squelchSet", 0).Decoded("DecodeChanSquelchSet", DecodeChanSquelchSet).Encoded("EncodeChanSquelchSet", EncodeChanSquelchSet),
    /* 19 */ Bits(ENTRY_BUTT, 3, 27, 208, 1, "chan_scan", 0).Decoded("DecodeChanScanStart", DecodeChanScanStart).Encoded("EncodeChanScanStart", EncodeChanScanStart),
    /* 20 */ Bits(ENTRY_BUTT, 4, 27, 208, 1, "chan_scan", 0).Decoded("DecodeChanScan", DecodeChanScan).Encoded("EncodeChanScan", EncodeChanScan),
    /* 21 */ Bits(ENTRY_ENUM, 3, 27, 208, 1, "txCtcssRTB", 0).Decoded("DecodeTxCtcssRTB", DecodeTxCtcssRTB).Encoded("EncodeTxCtcssRTB", EncodeTxCtcssRTB),
    /* 22 */ Bits(ENTRY_ENUM, 4, 27, 208, 1, "rxCtcssFilter", MAP_ENCODE_ONLY).Encoded("EncodeRxCtcssFilterChannels", EncodeRxCtcssFilterChannels),
    /* 23 */ Bits(ENTRY_ENUM, 2, 8, 56, 1, "rxCtcssFilter", 0).Decoded("DecodeRxCtcssFilter", DecodeRxCtcssFilter).Encoded("EncodeRxCtcssFilter", EncodeRxCtcssFilter),
    /* 24 */ Bits(ENTRY_ENUM, 2, 8, 44, 4, "noDotFn", 0).Shifted(0, 5).Decoded("DecodeNoDotFn", DecodeNoDotFn).Encoded("EncodeNoDotFn", EncodeNoDotFn),
    /* 25 */ Bits(ENTRY_ENUM, 2, 8, 40, 4, "dotFn", 0).Shifted(0, 5).Decoded("DecodeDotFn", DecodeDotFn).Encoded("EncodeDotFn", EncodeDotFn),
    /* 26 */ Bits(ENTRY_ENUM, 2, 8, 32, 4, "dashFn", 0).Shifted(0, 5).Decoded("DecodeDashFn", DecodeDashFn).Encoded("EncodeDashFn", EncodeDashFn),
    /* 27 */ Bits(ENTRY_ENUM, 8, 6, 22, 1, "selcallMut", 0).Decoded("DecodeSelcallMut", DecodeSelcallMut).Encoded("EncodeSelcallMut", EncodeSelcallMut),
    /* 28 */ Bits(ENTRY_ENUM, 20, 2, 10, 1, "autoMonWithCallSet", 0).Decoded("DecodeAutoMonWithCallSet", DecodeAutoMonWithCallSet).Encoded("EncodeAutoMonWithCallSet", EncodeAutoMonWithCallSet),
    /* 29 */ Bits(ENTRY_ENUM, 20, 2, 11, 1, "autoMonWithCallAns", 0).Decoded("DecodeAutoMonWithCallAns", DecodeAutoMonWithCallAns).Encoded("EncodeAutoMonWithCallAns", EncodeAutoMonWithCallAns),
    /* 30 */ Bits(ENTRY_ENUM, 2, 8, 39, 1, "monFnDisables", 0).Decoded("DecodeMonFnDisables", DecodeMonFnDisables).Encoded("EncodeMonFnDisables", EncodeMonFnDisables),
    /* 31 */ Bits(ENTRY_ENUM, 20, 2, 12, 1, "monStateAtPwrUp", 0).Decoded("DecodeMonStateAtPwrUp", DecodeMonStateAtPwrUp).Encoded("EncodeMonStateAtPwrUp", EncodeMonStateAtPwrUp),
    /* 32 */ Bits(ENTRY_ENUM, 20, 2, 8, 1, "monBriefKeyPress", 0).Decoded("DecodeMonBriefKeyPress", DecodeMonBriefKeyPress).Encoded("EncodeMonBriefKeyPress", EncodeMonBriefKeyPress),
    /* 33 */ Bits(ENTRY_ENUM, 20, 2, 9, 1, "monLongKeyPress", 0).Decoded("DecodeMonLongKeyPress", DecodeMonLongKeyPress).Encoded("EncodeMonLongKeyPress", EncodeMonLongKeyPress),
    /* 34 */ Bits(ENTRY_ENUM, 20, 2, 15, 1, "callAlertTone", 0).Decoded("DecodeCallAlertTone", DecodeCallAlertTone).Encoded("EncodeCallAlertTone", EncodeCallAlertTone),
    /* 35 */ Bits(ENTRY_ENUM, 2, 8, 37, 1, "auxActiveState", 0),
    /* 36 */ Bits(ENTRY_ENUM, 2, 8, 54, 2, "txInhibit", 0),
    /* 37 */ Bits(ENTRY_ENUM, 2, 8, 24, 1, "bkLighting", 0),
    /* 38 */ Bits(ENTRY_INTEGER, 20, 2, 0, 8, "bkLightTimer", 0).Decoded("DecodeBkLightTimer", DecodeBkLightTimer).Encoded("EncodeBkLightTimer", EncodeBkLightTimer),
    /* 39 */ Bits(ENTRY_ENUM, 2, 8, 16, 8, "pwrOffSave", 0),
    /* 40 */ Bits(ENTRY_ENUM, 2, 8, 56, 1, "pwrOffSave", MAP_ENCODE_ONLY).Encoded("EncodePwrOffSaveFlag", EncodePwrOffSaveFlag),
    /* 41 */ Bits(ENTRY_INTEGER, 2, 8, 8, 8, "autoQuietTime", 0),
    /* 42 */ Bits(ENTRY_INTEGER, 2, 8, 0, 8, "handsetTimerValue", 0),
    /* 43 */ Bits(ENTRY_INTEGER, 30, 1, 0, 8, "scanHoldTime", 0).Decoded("DecodeScanHoldTime", DecodeScanHoldTime).Encoded("EncodeScanHoldTime", EncodeScanHoldTime),
    // SELCALL
    /* 44 */ Bits(ENTRY_ENUM, 9, 32, 253, 3, "toneSet", 0).Shifted(0, 4),
    /* 45 */ Bits(ENTRY_ENUM, 9, 32, 245, 3, "tonePeriod", 0).Shifted(0, 4),
    /* 46 */ Bits(ENTRY_ENUM, 9, 32, 176, 7, "LIT", 0).Shifted(0, 8).Decoded("DecodeLIT", DecodeLIT).Encoded("EncodeLIT", EncodeLIT),
    /* 47 */ Bits(ENTRY_INTEGER, 9, 32, 184, 8, "LID", 0).Decoded("DecodeLID", DecodeLID).Encoded("EncodeLID", EncodeLID),
    /* 48 */ Bits(ENTRY_ENUM, 9, 32, 183, 1, "grpFmt", 0).Decoded("DecodeGrpFmt", DecodeGrpFmt).Encoded("EncodeGrpFmt", EncodeGrpFmt),
    /* 49 */ Bits(ENTRY_ENUM, 9, 32, 197, 1, "toneBlank", 0).Shifted(0, 3),
    /* 50 */ Bits(ENTRY_ENUM, 8, 6, 45, 1, "autoAckBeep", 0).Decoded("DecodeAutoAckBeep", DecodeAutoAckBeep).Encoded("EncodeAutoAckBeep", EncodeAutoAckBeep),
    /* 51 */ Bits(ENTRY_INTEGER, 9, 32, 96, 8, "autoAckDelay", 0).Decoded("DecodeAutoAckDelay", DecodeAutoAckDelay).Encoded("EncodeAutoAckDelay", EncodeAutoAckDelay),
    /* 52 */ Bits(ENTRY_ENUM, 8, 6, 40, 1, "leadingAni", 0).Decoded("DecodeLeadingAni", DecodeLeadingAni).Encoded("EncodeLeadingAni", EncodeLeadingAni),
    /* 53 */ Bits(ENTRY_ENUM, 8, 6, 42, 1, "randomAni", 0).Decoded("DecodeRandomAni", DecodeRandomAni).Encoded("EncodeRandomAni", EncodeRandomAni),
    /* 54 */ Bits(ENTRY_ENUM, 8, 6, 41, 1, "trailingAni", 0).Decoded("DecodeTrailingAni", DecodeTrailingAni).Encoded("EncodeTrailingAni", EncodeTrailingAni),
    /* 55 */ Bits(ENTRY_INTEGER, 8, 6, 32, 8, "aniSupTime", 0).Decoded("DecodeAniSupTime", DecodeAniSupTime).Encoded("EncodeAniSupTime", EncodeAniSupTime),
    /* 56 */ Bits(ENTRY_INTEGER, 8, 6, 24, 8, "alertDuration", 0).Decoded("DecodeAlertDuration", DecodeAlertDuration).Encoded("EncodeAlertDuration", EncodeAlertDuration),
    /* 57 */ Text(54, 16, 0, 0, 1, "txFormat", 0).Decoded("DecodeTxFormat", DecodeTxFormat).Encoded("EncodeTxFormat", EncodeTxFormat),
    /* 58 */ Text(9, 32, 0, 0, 1, "repSeq1", 0).Decoded("DecodeSelcallSetup", DecodeSelcallSetup).Encoded("EncodeSelcallSetup", EncodeSelcallSetup),
    /* 59 */ Text(54, 16, 0, 0, 1, "rxFormat", 0).Decoded("DecodeRxFormat", DecodeRxFormat).Encoded("EncodeRxFormat", EncodeRxFormat),
    /* 60 */ Text(54, 16, 0, 0, 1, "autoAckFormat", 0).Decoded("DecodeAutoAckFormat", DecodeAutoAckFormat).Encoded("EncodeAutoAckFormat", EncodeAutoAckFormat),
    /* 61 */ Text(34, 11, 0, 0, 1, "repSeq1", 0).Decoded("DecodeRepSeq1", DecodeRepSeq1).Encoded("EncodeRepSeq1", EncodeRepSeq1),
    /* 62 */ Text(35, 11, 0, 0, 1, "repSeq2", 0).Decoded("DecodeRepSeq2", DecodeRepSeq2).Encoded("EncodeRepSeq2", EncodeRepSeq2),
    /* 63 */ Text(36, 11, 0, 0, 1, "repSeq3", 0).Decoded("DecodeRepSeq3", DecodeRepSeq3).Encoded("EncodeRepSeq3", EncodeRepSeq3),
    /* 64 */ Text(37, 11, 0, 0, 1, "repSeq4", 0).Decoded("DecodeRepSeq4", DecodeRepSeq4).Encoded("EncodeRepSeq4", EncodeRepSeq4),
    /* 65 */ Text(9, 32, 0, 0, 1, "rxDecode", 0).Decoded("DecodeRxDecode", DecodeRxDecode).Encoded("EncodeRxDecode", EncodeRxDecode),
    /* 66 */ Text(33, 11, 0, 0, 1, "autoAckSeq", 0).Decoded("DecodeAniSeq", DecodeAniSeq).Encoded("EncodeAniSeq", EncodeAniSeq),
    /* 67 */ Text(8, 6, 0, 0, 1, "autoAckSeq", 0).Decoded("DecodeAniSeqGen1", DecodeAniSeqGen1).Encoded("EncodeAniSeqGen1", EncodeAniSeqGen1),
    /* 68 */ Text(9, 32, 0, 0, 1, "autoAckSeq", 0).Decoded("DecodeAniSeqBeep", DecodeAniSeqBeep).Encoded("EncodeAniSeqBeep", EncodeAniSeqBeep),
    /* 69 */ Text(32, 11, 0, 0, 1, "autoAckSeq", 0).Decoded("DecodeAutoAckSeq", DecodeAutoAckSeq).Encoded("EncodeAutoAckSeq", EncodeAutoAckSeq),
    /* 70 */ Text(9, 32, 0, 0, 1, "callerIDSeq", 0).Decoded("DecodeAutoAckSeqBeep", DecodeAutoAckSeqBeep).Encoded("EncodeAutoAckSeqBeep", EncodeAutoAckSeqBeep),
    /* 71 */ Text(47, 11, 0, 0, 1, "callerIDSeq", 0).Decoded("DecodeCallerIDSeq", DecodeCallerIDSeq).Encoded("EncodeCallerIDSeq", EncodeCallerIDSeq),
    /* 72 */ Text(38, 11, 0, 0, 1, "txCall2", 0).Decoded("DecodeTxCall1", DecodeTxCall1).Encoded("EncodeTxCall1", EncodeTxCall1),
    /* 73 */ Text(9, 32, 0, 0, 1, "txCall2", 0).Decoded("DecodeTxCall1Setup", DecodeTxCall1Setup).Encoded("EncodeTxCall1Setup", EncodeTxCall1Setup),
    /* 74 */ Text(39, 11, 0, 0, 1, "txCall2", 0).Decoded("DecodeTxCall2", DecodeTxCall2).Encoded("EncodeTxCall2", EncodeTxCall2),
    /* 75 */ Text(40, 11, 0, 0, 1, "txCall3", 0).Decoded("DecodeTxCall3", DecodeTxCall3).Encoded("EncodeTxCall3", EncodeTxCall3),
    /* 76 */ Text(41, 11, 0, 0, 1, "txCall4", 0).Decoded("DecodeTxCall4", DecodeTxCall4).Encoded("EncodeTxCall4", EncodeTxCall4),
    /* 77 */ Text(42, 11, 0, 0, 1, "txCall5", 0).Decoded("DecodeTxCall5", DecodeTxCall5).Encoded("EncodeTxCall5", EncodeTxCall5),
    /* 78 */ Text(43, 11, 0, 0, 1, "txCall6", 0).Decoded("DecodeTxCall6", DecodeTxCall6).Encoded("EncodeTxCall6", EncodeTxCall6),
    /* 79 */ Text(44, 11, 0, 0, 1, "txCall7", 0).Decoded("DecodeTxCall7", DecodeTxCall7).Encoded("EncodeTxCall7", EncodeTxCall7),
    /* 80 */ Text(45, 11, 0, 0, 1, "txCall8", 0).Decoded("DecodeTxCall8", DecodeTxCall8).Encoded("EncodeTxCall8", EncodeTxCall8),
    /* 81 */ Text(46, 11, 0, 0, 1, "txCall9", 0).Decoded("DecodeTxCall9", DecodeTxCall9).Encoded("EncodeTxCall9", EncodeTxCall9),
    /* 82 */ Bits(ENTRY_ENUM, 31, 3, 16, 1, "tonePeriod", MAP_ENCODE_ONLY).Encoded("EncodeTonePeriodGen2", EncodeTonePeriodGen2),
    /* 83 */ Bits(ENTRY_ENUM, 9, 32, 248, 1, "tonePeriod", MAP_ENCODE_ONLY).Encoded("EncodeTonePeriodGen1", EncodeTonePeriodGen1),
};
// clang-format on

MAP_ENCODE_CALLBACK EncoderOf(const MAP_ROW& row) {
    // Not a recursion: the call goes to the two-argument overload, which receives this radio's
    // table along with the row. Callers can thus ask for a row's encoder without knowing the
    // table. Rows without a callback, such as entry 5, name no encoder of their own, so a caller
    // should not assume that each row has one written for it.
    return EncoderOf(k6570ItemMap, row);
}

// FieldItem is handed over as the lookup that turns a row's ID into its item, so BuildFieldTable
// must have run first; before that the lookup has no items to give. The IDs must match the field
// table's strings, as "clone" does for the item held in `cloning`. Entries keep the order of the
// rows, so a row inserted or moved must respect the decoding order described above the table.
// K6570_MAP_COUNT has to follow as well: too small a count does not compile, while too large a one
// leaves blank rows at the end.
void BuildItemMap(MAPLIST* map) {
    BuildMapEntries(k6570ItemMap, FieldItem, map);
}
