/*
 * Binds the tool's fields to the numbered radio items through one constant table, where a row
 * names a field, the place of its value in an item and, where plain bits do not suffice, the codec
 * functions. BuildItemMap hands the rows to the shared map builder in table order, which is also
 * the order of encoding and decoding. Many rows share one item, such as the 163-byte item 14, so
 * each codec has to leave its neighbours' bytes alone. Encode-only rows write something extra from
 * a field, as entry 73 does for dialLen, whose value entry 72 codes.
 */
#include "tools/k6580/k6580_item_map.h"

#include "tools/k6580/k6580_alpha_symbols.h"
#include "tools/k6580/k6580_channel_records.h"
#include "tools/k6580/k6580_dtmf.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_key_presets.h"
#include "tools/k6580/k6580_options.h"
#include "tools/k6580/k6580_preset_signalling.h"
#include "tools/k6580/k6580_radio_items.h"
#include "tools/k6580/k6580_radio_page.h"
#include "tools/k6580/k6580_scan_groups.h"
#include "tools/k6580/k6580_selcall_codecs.h"
#include "tools/k6580/k6580_selcall_setup.h"
#include "tools/k6580/k6580_selcall_setup_codecs.h"
#include "tools/k6580/k6580_status_display.h"

using namespace map_rows;

// Decoders rely on this order: radioType (entry 1) comes before everything that depends on the
// band, the key functions of item 19 before the preset calls that follow them, item 23 last.
// clang-format off
constexpr MAP_ROW k6580ItemMap[K6580_MAP_COUNT] = {
    /*   1 */ Bits(ENTRY_ENUM, 3, 5, 32, 1, "radioType", 0).Decoded("DecodeRadioType", DecodeRadioType).Encoded("EncodeRadioType", EncodeRadioType),
    /*   2 */ Bits(ENTRY_ENUM, 8, 1, 0, 8, "radioLanguage", 0),
    /*   3 */ Bits(ENTRY_ENUM, 24, 3111, 48, 1, "radioLanguage", MAP_ENCODE_ONLY).Encoded("EncodeRadioMessages", EncodeRadioMessages),
    /*   4 */ Text(15, 18, 0, 0, 1, "chassisSrlNum", MAP_READ_ONLY).Decoded("DecodeChassisSrlNum", DecodeChassisSrlNum).Encoded("EncodeChassisSrlNum", EncodeChassisSrlNum),
    /*   5 */ Text(26, 4, 0, 0, 1, "cbsn", 0).Decoded("DecodeCbsn", DecodeCbsn).Encoded("EncodeCbsn", EncodeCbsn),
    /*   6 */ Text(26, 4, 0, 0, 1, "cbsn", MAP_ENCODE_ONLY).Encoded("EncodeCbsnCheckByte", EncodeCbsnCheckByte),
    /*   7 */ Bits(ENTRY_ENUM, 28, 5, 32, 1, "configuration", MAP_DECODE_ONLY).Decoded("DecodeConfiguration", DecodeConfiguration),
    /*   8 */ Bits(ENTRY_INTEGER, 4, 14, 104, 8, "txTimer", 0),
    /*   9 */ Bits(ENTRY_INTEGER, 4, 14, 96, 8, "lockOutTimer", 0),
    /*  10 */ Bits(ENTRY_ENUM, 5, 10, 73, 1, "selcall", 0).Decoded("DecodeSelcall", DecodeSelcall),
    /*  11 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "dtmf", 0),
    /*  12 */ Bits(ENTRY_INTEGER, 1, 7, 48, 1, "numChan1", MAP_ENCODE_ONLY).Encoded("EncodeChannelCount", EncodeChannelCount),
    /*  13 */ Bits(ENTRY_INTEGER, 1, 7, 48, 1, "numGrp", MAP_ENCODE_ONLY).Encoded("EncodeGroupCount", EncodeGroupCount),
    /*  14 */ Bits(ENTRY_INTEGER, 1, 7, 48, 1, "numSym", MAP_ENCODE_ONLY).Encoded("EncodeSymbolCount", EncodeSymbolCount),
    /*  15 */ Bits(ENTRY_ENUM, 5, 10, 60, 1, "txDcsPolarity", 0),
    /*  16 */ Bits(ENTRY_ENUM, 5, 10, 61, 1, "rxDcsPolarity", 0),
    /*  17 */ Bits(ENTRY_ENUM, 5, 10, 74, 1, "rtb", 0),
    /*  18 */ Bits(ENTRY_ENUM, 5, 10, 52, 1, "ctcssFilter", 0),
    /*  19 */ Bits(ENTRY_ENUM, 5, 10, 64, 1, "callKey", 0),
    /*  20 */ Bits(ENTRY_ENUM, 5, 10, 50, 1, "selMute", 0),
    /*  21 */ Bits(ENTRY_ENUM, 5, 10, 55, 1, "autoMon", 0),
    /*  22 */ Bits(ENTRY_ENUM, 5, 10, 54, 1, "monFn", 0),
    /*  23 */ Bits(ENTRY_ENUM, 5, 10, 47, 1, "monPwrUp", 0),
    /*  24 */ Bits(ENTRY_ENUM, 5, 10, 76, 1, "monBP", 0),
    /*  25 */ Bits(ENTRY_ENUM, 5, 10, 77, 1, "monLP", 0),
    /*  26 */ Bits(ENTRY_ENUM, 5, 10, 78, 2, "txI", 0),
    /*  27 */ Bits(ENTRY_INTEGER, 4, 14, 88, 8, "autoQuiet", 0),
    /*  28 */ Bits(ENTRY_ENUM, 5, 10, 39, 1, "auxKeyOpn", 0),
    /*  29 */ Bits(ENTRY_ENUM, 5, 10, 38, 1, "auxActiveState", 0),
    /*  30 */ Bits(ENTRY_INTEGER, 4, 14, 8, 8, "backlightOnTime", 0),
    /*  31 */ Text(2, 32, 0, 0, 1, "pwrUpMsg1", 0).Decoded("DecodePwrUpMsg", DecodePwrUpMsg).Encoded("EncodePwrUpMsg", EncodePwrUpMsg),
    /*  32 */ Bits(ENTRY_ENUM, 4, 14, 56, 8, "pwrOffSave", 0),
    /*  33 */ Bits(ENTRY_ENUM, 5, 10, 37, 1, "econPwrUpState", MAP_ENCODE_ONLY).Encoded("EncodeEconPwrUpState", EncodeEconPwrUpState),
    /*  34 */ Bits(ENTRY_ENUM, 5, 10, 29, 1, "econPwrUpState", 0),
    /*  35 */ Bits(ENTRY_ENUM, 7, 1, 0, 8, "defaultMode", 0),
    /*  36 */ Bits(ENTRY_INTEGER, 4, 14, 80, 8, "grpHoldTime", 0),
    /*  37 */ Bits(ENTRY_INTEGER, 4, 14, 104, 1, "vLID", 0).Decoded("DecodeVLID", DecodeVLID).Encoded("EncodeVLID", EncodeVLID),
    /*  38 */ Bits(ENTRY_INTEGER, 4, 14, 64, 8, "vPollInterval", 0),
    /*  39 */ Bits(ENTRY_ENUM, 5, 10, 32, 1, "allConfBeeps", 0),
    /*  40 */ Bits(ENTRY_ENUM, 5, 10, 26, 1, "scrollingLists", 0),
    /*  41 */ Bits(ENTRY_ENUM, 5, 10, 24, 1, "squelchControl", 0),
    /*  42 */ Bits(ENTRY_ENUM, 20, 1, 0, 8, "handsetTimer", 0),
    /*  43 */ Text(11, 1700, 0, 0, 17, "chan1_chanId", 0).Decoded("DecodeChannels", DecodeChannels).Encoded("EncodeChannels", EncodeChannels),
    /*  44 */ Text(6, 1, 0, 0, 1, "chan1_chanId", MAP_ENCODE_ONLY).Encoded("EncodeIdDigits", EncodeIdDigits),
    /*  45 */ Text(12, 560, 0, 0, 17, "grp_id", 0).Decoded("DecodeScanGroups", DecodeScanGroups).Encoded("EncodeScanGroups", EncodeScanGroups),
    /*  46 */ Bits(ENTRY_BUTT, 5, 10, 27, 1, "grp_programmable", MAP_ENCODE_ONLY).Encoded("EncodeGrpProgrammable", EncodeGrpProgrammable),
    /*  47 */ Text(13, 924, 0, 0, 1, "sym_name", 0).Decoded("DecodeAlphaSymbols", DecodeAlphaSymbols).Encoded("EncodeAlphaSymbols", EncodeAlphaSymbols),
    /*  48 */ Text(14, 163, 0, 0, 1, "txFormat", 0).Decoded("DecodeTxFormat", DecodeTxFormat).Encoded("EncodeTxFormat", EncodeTxFormat),
    /*  49 */ Text(14, 163, 0, 0, 1, "rxFormat", 0).Decoded("DecodeRxFormat", DecodeRxFormat).Encoded("EncodeRxFormat", EncodeRxFormat),
    /*  50 */ Text(5, 10, 0, 0, 1, "rxFormat", MAP_ENCODE_ONLY).Encoded("EncodeRxFormatFlag", EncodeRxFormatFlag),
    /*  51 */ Text(14, 163, 0, 0, 1, "txCall1", 0).Decoded("DecodeTxCall1", DecodeTxCall1).Encoded("EncodeTxCall1", EncodeTxCall1),
    /*  52 */ Text(14, 163, 0, 0, 1, "txCall2", 0).Decoded("DecodeTxCall2", DecodeTxCall2).Encoded("EncodeTxCall2", EncodeTxCall2),
    /*  53 */ Text(14, 163, 0, 0, 1, "txCall3", 0).Decoded("DecodeTxCall3", DecodeTxCall3).Encoded("EncodeTxCall3", EncodeTxCall3),
    /*  54 */ Text(14, 163, 0, 0, 1, "txCall4", 0).Decoded("DecodeTxCall4", DecodeTxCall4).Encoded("EncodeTxCall4", EncodeTxCall4),
    /*  55 */ Text(14, 163, 0, 0, 1, "txCall5", 0).Decoded("DecodeTxCall5", DecodeTxCall5).Encoded("EncodeTxCall5", EncodeTxCall5),
    /*  56 */ Text(14, 163, 0, 0, 1, "repSeq1", 0).Decoded("DecodeRepSeq1", DecodeRepSeq1).Encoded("EncodeRepSeq1", EncodeRepSeq1),
    /*  57 */ Text(14, 163, 0, 0, 1, "repSeq2", 0).Decoded("DecodeRepSeq2", DecodeRepSeq2).Encoded("EncodeRepSeq2", EncodeRepSeq2),
    /*  58 */ Text(14, 163, 0, 0, 1, "repSeq3", 0).Decoded("DecodeRepSeq3", DecodeRepSeq3).Encoded("EncodeRepSeq3", EncodeRepSeq3),
    /*  59 */ Text(14, 163, 0, 0, 1, "repSeq4", 0).Decoded("DecodeRepSeq4", DecodeRepSeq4).Encoded("EncodeRepSeq4", EncodeRepSeq4),
    /*  60 */ Text(14, 163, 0, 0, 1, "repSeq5", 0).Decoded("DecodeRepSeq5", DecodeRepSeq5).Encoded("EncodeRepSeq5", EncodeRepSeq5),
    /*  61 */ Text(14, 163, 0, 0, 1, "rxDecode", 0).Decoded("DecodeRxDecode", DecodeRxDecode).Encoded("EncodeRxDecode", EncodeRxDecode),
    /*  62 */ Text(14, 163, 0, 0, 1, "aniSeq", 0).Decoded("DecodeAniSeq", DecodeAniSeq).Encoded("EncodeAniSeq", EncodeAniSeq),
    /*  63 */ Text(14, 163, 0, 0, 1, "autoAckSeq", 0).Decoded("DecodeAutoAckSeq", DecodeAutoAckSeq).Encoded("EncodeAutoAckSeq", EncodeAutoAckSeq),
    /*  64 */ Text(14, 163, 0, 0, 1, "monSeq", 0).Decoded("DecodeMonSeq", DecodeMonSeq).Encoded("EncodeMonSeq", EncodeMonSeq),
    /*  65 */ Text(14, 163, 0, 0, 1, "callIdentSeq", 0).Decoded("DecodeCallIdentSeq", DecodeCallIdentSeq).Encoded("EncodeCallIdentSeq", EncodeCallIdentSeq),
    /*  66 */ Text(5, 10, 0, 0, 1, "lIT", 0).Decoded("DecodeSeqPresenceFlags", DecodeSeqPresenceFlags).Encoded("EncodeSeqPresenceFlags", EncodeSeqPresenceFlags),
    /*  67 */ Bits(ENTRY_ENUM, 14, 163, 16, 1, "toneSet", 0).Decoded("DecodeToneSet", DecodeToneSet).Encoded("EncodeToneSet", EncodeToneSet),
    /*  68 */ Bits(ENTRY_ENUM, 14, 163, 16, 1, "tonePeriod", 0).Decoded("DecodeTonePeriod", DecodeTonePeriod).Encoded("EncodeTonePeriod", EncodeTonePeriod),
    /*  69 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "lID", 0).Decoded("DecodeLID", DecodeLID).Encoded("EncodeLID", EncodeLID),
    /*  70 */ Bits(ENTRY_ENUM, 5, 10, 68, 1, "grpFmt", 0),
    /*  71 */ Bits(ENTRY_ENUM, 5, 10, 71, 1, "toneBlank", 0),
    /*  72 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "dialLen", 0).Decoded("DecodeDialLen", DecodeDialLen).Encoded("EncodeDialLen", EncodeDialLen),
    /*  73 */ Bits(ENTRY_INTEGER, 5, 10, 72, 1, "dialLen", MAP_ENCODE_ONLY).Encoded("EncodeDialLenFlag", EncodeDialLenFlag),
    /*  74 */ Bits(ENTRY_ENUM, 5, 10, 56, 1, "leadingAni", 0),
    /*  75 */ Bits(ENTRY_ENUM, 5, 10, 58, 1, "randomAni", 0),
    /*  76 */ Bits(ENTRY_ENUM, 5, 10, 57, 1, "trailingAni", 0).Decoded("DecodeTrailingAni", DecodeTrailingAni),
    /*  77 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "aniSupTime", 0).Decoded("DecodeAniSupTime", DecodeAniSupTime).Encoded("EncodeAniSupTime", EncodeAniSupTime),
    /*  78 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "intAlert", 0).Decoded("DecodeIntAlert", DecodeIntAlert).Encoded("EncodeIntAlert", EncodeIntAlert),
    /*  79 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "autoAckDelayTime", 0).Decoded("DecodeAutoAckDelayTime", DecodeAutoAckDelayTime).Encoded("EncodeAutoAckDelayTime", EncodeAutoAckDelayTime),
    /*  80 */ Bits(ENTRY_INTEGER, 1, 7, 48, 1, "maxStatusDigit", 0).Decoded("DecodeMaxStatusDigit", DecodeMaxStatusDigit).Encoded("EncodeMaxStatusDigit", EncodeMaxStatusDigit),
    /*  81 */ Bits(ENTRY_INTEGER, 5, 10, 72, 1, "maxStatusDigit", MAP_ENCODE_ONLY).Encoded("EncodeMaxStatusDigitFlag", EncodeMaxStatusDigitFlag),
    /*  82 */ Bits(ENTRY_ENUM, 5, 10, 67, 1, "grpDial", 0),
    /*  83 */ Bits(ENTRY_ENUM, 5, 10, 70, 1, "deferCall", 0),
    /*  84 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "thirdToneReset", 0).Decoded("DecodeThirdToneReset", DecodeThirdToneReset).Encoded("EncodeThirdToneReset", EncodeThirdToneReset),
    /*  85 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "autoCallIdent", 0).Decoded("DecodeAutoCallIdent", DecodeAutoCallIdent).Encoded("EncodeAutoCallIdent", EncodeAutoCallIdent),
    /*  86 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "aniDecoding", 0).Decoded("DecodeAniDecoding", DecodeAniDecoding).Encoded("EncodeAniDecoding", EncodeAniDecoding),
    /*  87 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "cUSD", 0).Decoded("DecodeCUSD", DecodeCUSD).Encoded("EncodeCUSD", EncodeCUSD),
    /*  88 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "rxCallQ", 0).Decoded("DecodeRxCallQ", DecodeRxCallQ).Encoded("EncodeRxCallQ", EncodeRxCallQ),
    /*  89 */ Text(14, 163, 0, 0, 1, "diversionChannel", 0).Decoded("DecodeDiversionChannel", DecodeDiversionChannel).Encoded("EncodeDiversionChannel", EncodeDiversionChannel),
    /*  90 */ Text(14, 163, 0, 0, 1, "diversionStatus", 0).Decoded("DecodeDiversionStatus", DecodeDiversionStatus).Encoded("EncodeDiversionStatus", EncodeDiversionStatus),
    /*  91 */ Text(14, 163, 0, 0, 1, "quietStatus", 0).Decoded("DecodeQuietStatus", DecodeQuietStatus).Encoded("EncodeQuietStatus", EncodeQuietStatus),
    /*  92 */ Text(5, 10, 0, 0, 1, "quietStatus", MAP_ENCODE_ONLY).Encoded("EncodeQuietStatusFlag", EncodeQuietStatusFlag),
    /*  93 */ Text(14, 163, 0, 0, 1, "activateStunStatus", 0).Decoded("DecodeActivateStunStatus", DecodeActivateStunStatus).Encoded("EncodeActivateStunStatus", EncodeActivateStunStatus),
    /*  94 */ Text(5, 10, 0, 0, 1, "deactivateStunStatus", 0).Decoded("DecodeActivateStunFlag", DecodeActivateStunFlag).Encoded("EncodeActivateStunFlag", EncodeActivateStunFlag),
    /*  95 */ Text(14, 163, 0, 0, 1, "deactivateStunStatus", 0).Decoded("DecodeDeactivateStunStatus", DecodeDeactivateStunStatus).Encoded("EncodeDeactivateStunStatus", EncodeDeactivateStunStatus),
    /*  96 */ Text(18, 800, 0, 0, 1, "statDisp_msg", 0).Decoded("DecodeStatusMessages", DecodeStatusMessages).Encoded("EncodeStatusMessages", EncodeStatusMessages),
    /*  97 */ Text(14, 163, 0, 0, 1, "lIT", 0).Decoded("DecodeLIT", DecodeLIT).Encoded("EncodeLIT", EncodeLIT),
    /*  98 */ Bits(ENTRY_INTEGER, 1, 7, 48, 1, "presetSig_number", MAP_ENCODE_ONLY).Encoded("EncodePresetCount", EncodePresetCount),
    /*  99 */ Bits(ENTRY_INTEGER, 5, 10, 72, 1, "presetSig_number", MAP_ENCODE_ONLY).Encoded("EncodePresetSigFlag", EncodePresetSigFlag),
    /* 100 */ Text(25, 200, 0, 0, 10, "presetSig_label", 0).Decoded("DecodePresetSignalling", DecodePresetSignalling).Encoded("EncodePresetSignalling", EncodePresetSignalling),
    /* 101 */ Bits(ENTRY_ENUM, 5, 10, 35, 1, "autoTx", 0),
    /* 102 */ Bits(ENTRY_ENUM, 5, 10, 62, 1, "manDial", 0),
    /* 103 */ Bits(ENTRY_ENUM, 5, 10, 63, 1, "bufMode", 0),
    /* 104 */ Bits(ENTRY_ENUM, 5, 10, 48, 1, "pttShift", 0),
    /* 105 */ Bits(ENTRY_ENUM, 5, 10, 34, 1, "dtmfAniTransmission", 0),
    /* 106 */ Bits(ENTRY_INTEGER, 4, 14, 104, 1, "txKeyDelay", 0).Decoded("DecodeTxKeyDelay", DecodeTxKeyDelay).Encoded("EncodeTxKeyDelay", EncodeTxKeyDelay),
    /* 107 */ Bits(ENTRY_INTEGER, 4, 14, 104, 1, "interDigitHold", 0).Decoded("DecodeInterDigitHold", DecodeInterDigitHold).Encoded("EncodeInterDigitHold", EncodeInterDigitHold),
    /* 108 */ Bits(ENTRY_INTEGER, 4, 14, 104, 1, "minToneDura", 0).Decoded("DecodeMinToneDura", DecodeMinToneDura).Encoded("EncodeMinToneDura", EncodeMinToneDura),
    /* 109 */ Bits(ENTRY_INTEGER, 4, 14, 104, 1, "minSToneDura", 0).Decoded("DecodeMinSToneDura", DecodeMinSToneDura).Encoded("EncodeMinSToneDura", EncodeMinSToneDura),
    /* 110 */ Bits(ENTRY_INTEGER, 4, 14, 104, 1, "interToneGap", 0).Decoded("DecodeInterToneGap", DecodeInterToneGap).Encoded("EncodeInterToneGap", EncodeInterToneGap),
    /* 111 */ Bits(ENTRY_INTEGER, 29, 1, 0, 1, "selcallTxTolerance", 0).Decoded("DecodeSelcallTxTolerance", DecodeSelcallTxTolerance).Encoded("EncodeSelcallTxTolerance", EncodeSelcallTxTolerance),
    /* 112 */ Bits(ENTRY_INTEGER, 4, 14, 104, 1, "reverseToneBurstDuration", 0).Decoded("DecodeReverseToneBurstDuration", DecodeReverseToneBurstDuration).Encoded("EncodeReverseToneBurstDuration", EncodeReverseToneBurstDuration),
    /* 113 */ Bits(ENTRY_ENUM, 19, 3, 16, 8, "pgm1KeyFcn", 0),
    /* 114 */ Text(16, 44, 0, 0, 1, "pgm1Chan", 0).Decoded("DecodePgm1KeyPreset", DecodePgm1KeyPreset).Encoded("EncodePgm1KeyPreset", EncodePgm1KeyPreset),
    /* 115 */ Bits(ENTRY_ENUM, 19, 3, 8, 8, "pgm2KeyFcn", 0),
    /* 116 */ Text(17, 44, 0, 0, 1, "pgm2Chan", 0).Decoded("DecodePgm2KeyPreset", DecodePgm2KeyPreset).Encoded("EncodePgm2KeyPreset", EncodePgm2KeyPreset),
    /* 117 */ Bits(ENTRY_ENUM, 19, 3, 0, 8, "externKeyFcn", 0),
    /* 118 */ Text(23, 44, 0, 0, 1, "externChan", 0).Decoded("DecodeExternKeyPreset", DecodeExternKeyPreset).Encoded("EncodeExternKeyPreset", EncodeExternKeyPreset),
};
// clang-format on

MAP_ENCODE_CALLBACK EncoderOf(const MAP_ROW& row) {
    return EncoderOf(k6580ItemMap, row);
}

// Bit offsets count back from the last byte of a value. For txTimer, offset 104 in 14 bytes is 13
// whole bytes from the end, so its 8 bits fill byte 0; for selcall, offset 73 in 10 bytes is bit 1
// of byte 0, next to dtmf at offset 72. Entries 73, 81 and 84 to 88 repeat offset 72, and several
// rows of item 4 repeat 104, but there the codec takes the place of the bits. Dropping the codec
// from such a row would make it code a bit that belongs to dtmf or txTimer.
void BuildItemMap(MAPLIST* map) {
    // Rows name their fields by string ID and FieldItem is passed along to turn the ID into the
    // field item, which is why the field table has to be built first. Calling this twice on one
    // list would append the entries a second time. A new row needs K6580_MAP_COUNT raised with it:
    // one row too many does not compile, while too high a count pads the end of the table with
    // empty rows. Its place matters as well, since a decoder may read fields that earlier rows
    // have filled.
    BuildMapEntries(k6580ItemMap, FieldItem, map);
}
