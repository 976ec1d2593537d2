#include "tools/k6580/k6580_item_map.h"

#include <cstring>

#include "framework/items/map_string.h"
#include "framework/items/radio_item.h"
#include "tools/k6580/k6580_channel_records.h"
#include "tools/k6580/k6580_dtmf.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_preset_signalling.h"
#include "tools/k6580/k6580_radio_items.h"
#include "tools/k6580/k6580_selcall_setup.h"

namespace {

constexpr K6580_MAP_ROW Bits(K6580_ENTRY_KIND kind, std::uint8_t item, std::uint16_t bytesPerValue,
                             std::uint8_t bitOffset, std::uint8_t bitWidth, const char* field,
                             std::uint8_t flags) {
    K6580_MAP_ROW row{};
    row.kind = kind;
    row.item = item;
    row.bytesPerValue = bytesPerValue;
    row.bitOffset = bitOffset;
    row.bitWidth = bitWidth;
    row.field = field;
    row.flags = flags;
    return row;
}

constexpr K6580_MAP_ROW Text(std::uint8_t item, std::uint16_t bytesPerValue, std::uint8_t coding,
                             std::uint8_t startByte, std::uint8_t maxLength, const char* field,
                             std::uint8_t flags) {
    K6580_MAP_ROW row{};
    row.kind = ENTRY_STRING;
    row.item = item;
    row.bytesPerValue = bytesPerValue;
    row.coding = coding;
    row.startByte = startByte;
    row.maxLength = maxLength;
    row.field = field;
    row.flags = flags;
    return row;
}

}  // namespace

// Decoders rely on this order: radioType (entry 1) comes before everything that depends on the
// band, the key functions of item 19 before the preset calls that follow them, item 23 last.
// clang-format off
constexpr K6580_MAP_ROW k6580ItemMap[K6580_MAP_COUNT] = {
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
    /*  31 */ Text(2, 32, 0, 0, 1, "pwrUpMsg1", 0).Decoded("DecodePwrUpMsg").Encoded("EncodePwrUpMsg"),
    /*  32 */ Bits(ENTRY_ENUM, 4, 14, 56, 8, "pwrOffSave", 0),
    /*  33 */ Bits(ENTRY_ENUM, 5, 10, 37, 1, "econPwrUpState", MAP_ENCODE_ONLY).Encoded("EncodeEconPwrUpState"),
    /*  34 */ Bits(ENTRY_ENUM, 5, 10, 29, 1, "econPwrUpState", 0),
    /*  35 */ Bits(ENTRY_ENUM, 7, 1, 0, 8, "defaultMode", 0),
    /*  36 */ Bits(ENTRY_INTEGER, 4, 14, 80, 8, "grpHoldTime", 0),
    /*  37 */ Bits(ENTRY_INTEGER, 4, 14, 104, 1, "vLID", 0).Decoded("DecodeVLID").Encoded("EncodeVLID"),
    /*  38 */ Bits(ENTRY_INTEGER, 4, 14, 64, 8, "vPollInterval", 0),
    /*  39 */ Bits(ENTRY_ENUM, 5, 10, 32, 1, "allConfBeeps", 0),
    /*  40 */ Bits(ENTRY_ENUM, 5, 10, 26, 1, "scrollingLists", 0),
    /*  41 */ Bits(ENTRY_ENUM, 5, 10, 24, 1, "squelchControl", 0),
    /*  42 */ Bits(ENTRY_ENUM, 20, 1, 0, 8, "handsetTimer", 0),
    /*  43 */ Text(11, 1700, 0, 0, 17, "chan1_chanId", 0).Decoded("DecodeChannels", DecodeChannels).Encoded("EncodeChannels", EncodeChannels),
    /*  44 */ Text(6, 1, 0, 0, 1, "chan1_chanId", MAP_ENCODE_ONLY).Encoded("EncodeIdDigits", EncodeIdDigits),
    /*  45 */ Text(12, 560, 0, 0, 17, "grp_id", 0).Decoded("DecodeScanGroups").Encoded("EncodeScanGroups"),
    /*  46 */ Bits(ENTRY_BUTT, 5, 10, 27, 1, "grp_programmable", MAP_ENCODE_ONLY).Encoded("EncodeGrpProgrammable"),
    /*  47 */ Text(13, 924, 0, 0, 1, "sym_name", 0).Decoded("DecodeAlphaSymbols").Encoded("EncodeAlphaSymbols"),
    /*  48 */ Text(14, 163, 0, 0, 1, "txFormat", 0).Decoded("DecodeTxFormat").Encoded("EncodeTxFormat"),
    /*  49 */ Text(14, 163, 0, 0, 1, "rxFormat", 0).Decoded("DecodeRxFormat").Encoded("EncodeRxFormat"),
    /*  50 */ Text(5, 10, 0, 0, 1, "rxFormat", MAP_ENCODE_ONLY).Encoded("EncodeRxFormatFlag"),
    /*  51 */ Text(14, 163, 0, 0, 1, "txCall1", 0).Decoded("DecodeTxCall1").Encoded("EncodeTxCall1"),
    /*  52 */ Text(14, 163, 0, 0, 1, "txCall2", 0).Decoded("DecodeTxCall2").Encoded("EncodeTxCall2"),
    /*  53 */ Text(14, 163, 0, 0, 1, "txCall3", 0).Decoded("DecodeTxCall3").Encoded("EncodeTxCall3"),
    /*  54 */ Text(14, 163, 0, 0, 1, "txCall4", 0).Decoded("DecodeTxCall4").Encoded("EncodeTxCall4"),
    /*  55 */ Text(14, 163, 0, 0, 1, "txCall5", 0).Decoded("DecodeTxCall5").Encoded("EncodeTxCall5"),
    /*  56 */ Text(14, 163, 0, 0, 1, "repSeq1", 0).Decoded("DecodeRepSeq1").Encoded("EncodeRepSeq1"),
    /*  57 */ Text(14, 163, 0, 0, 1, "repSeq2", 0).Decoded("DecodeRepSeq2").Encoded("EncodeRepSeq2"),
    /*  58 */ Text(14, 163, 0, 0, 1, "repSeq3", 0).Decoded("DecodeRepSeq3").Encoded("EncodeRepSeq3"),
    /*  59 */ Text(14, 163, 0, 0, 1, "repSeq4", 0).Decoded("DecodeRepSeq4").Encoded("EncodeRepSeq4"),
    /*  60 */ Text(14, 163, 0, 0, 1, "repSeq5", 0).Decoded("DecodeRepSeq5").Encoded("EncodeRepSeq5"),
    /*  61 */ Text(14, 163, 0, 0, 1, "rxDecode", 0).Decoded("DecodeRxDecode").Encoded("EncodeRxDecode"),
    /*  62 */ Text(14, 163, 0, 0, 1, "aniSeq", 0).Decoded("DecodeAniSeq").Encoded("EncodeAniSeq"),
    /*  63 */ Text(14, 163, 0, 0, 1, "autoAckSeq", 0).Decoded("DecodeAutoAckSeq").Encoded("EncodeAutoAckSeq"),
    /*  64 */ Text(14, 163, 0, 0, 1, "monSeq", 0).Decoded("DecodeMonSeq").Encoded("EncodeMonSeq"),
    /*  65 */ Text(14, 163, 0, 0, 1, "callIdentSeq", 0).Decoded("DecodeCallIdentSeq").Encoded("EncodeCallIdentSeq"),
    /*  66 */ Text(5, 10, 0, 0, 1, "lIT", 0).Decoded("DecodeSeqPresenceFlags").Encoded("EncodeSeqPresenceFlags"),
    /*  67 */ Bits(ENTRY_ENUM, 14, 163, 16, 1, "toneSet", 0).Decoded("DecodeToneSet").Encoded("EncodeToneSet"),
    /*  68 */ Bits(ENTRY_ENUM, 14, 163, 16, 1, "tonePeriod", 0).Decoded("DecodeTonePeriod").Encoded("EncodeTonePeriod"),
    /*  69 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "lID", 0).Decoded("DecodeLID").Encoded("EncodeLID"),
    /*  70 */ Bits(ENTRY_ENUM, 5, 10, 68, 1, "grpFmt", 0),
    /*  71 */ Bits(ENTRY_ENUM, 5, 10, 71, 1, "toneBlank", 0),
    /*  72 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "dialLen", 0).Decoded("DecodeDialLen").Encoded("EncodeDialLen"),
    /*  73 */ Bits(ENTRY_INTEGER, 5, 10, 72, 1, "dialLen", MAP_ENCODE_ONLY).Encoded("EncodeDialLenFlag"),
    /*  74 */ Bits(ENTRY_ENUM, 5, 10, 56, 1, "leadingAni", 0),
    /*  75 */ Bits(ENTRY_ENUM, 5, 10, 58, 1, "randomAni", 0),
    /*  76 */ Bits(ENTRY_ENUM, 5, 10, 57, 1, "trailingAni", 0).Decoded("DecodeTrailingAni"),
    /*  77 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "aniSupTime", 0).Decoded("DecodeAniSupTime").Encoded("EncodeAniSupTime"),
    /*  78 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "intAlert", 0).Decoded("DecodeIntAlert").Encoded("EncodeIntAlert"),
    /*  79 */ Bits(ENTRY_INTEGER, 14, 163, 16, 1, "autoAckDelayTime", 0).Decoded("DecodeAutoAckDelayTime").Encoded("EncodeAutoAckDelayTime"),
    /*  80 */ Bits(ENTRY_INTEGER, 1, 7, 48, 1, "maxStatusDigit", 0).Decoded("DecodeMaxStatusDigit").Encoded("EncodeMaxStatusDigit", EncodeMaxStatusDigit),
    /*  81 */ Bits(ENTRY_INTEGER, 5, 10, 72, 1, "maxStatusDigit", MAP_ENCODE_ONLY).Encoded("EncodeMaxStatusDigitFlag"),
    /*  82 */ Bits(ENTRY_ENUM, 5, 10, 67, 1, "grpDial", 0),
    /*  83 */ Bits(ENTRY_ENUM, 5, 10, 70, 1, "deferCall", 0),
    /*  84 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "thirdToneReset", 0).Decoded("DecodeThirdToneReset").Encoded("EncodeThirdToneReset"),
    /*  85 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "autoCallIdent", 0).Decoded("DecodeAutoCallIdent").Encoded("EncodeAutoCallIdent"),
    /*  86 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "aniDecoding", 0).Decoded("DecodeAniDecoding").Encoded("EncodeAniDecoding"),
    /*  87 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "cUSD", 0).Decoded("DecodeCUSD").Encoded("EncodeCUSD"),
    /*  88 */ Bits(ENTRY_ENUM, 5, 10, 72, 1, "rxCallQ", 0).Decoded("DecodeRxCallQ").Encoded("EncodeRxCallQ"),
    /*  89 */ Text(14, 163, 0, 0, 1, "diversionChannel", 0).Decoded("DecodeDiversionChannel").Encoded("EncodeDiversionChannel"),
    /*  90 */ Text(14, 163, 0, 0, 1, "diversionStatus", 0).Decoded("DecodeDiversionStatus").Encoded("EncodeDiversionStatus"),
    /*  91 */ Text(14, 163, 0, 0, 1, "quietStatus", 0).Decoded("DecodeQuietStatus").Encoded("EncodeQuietStatus"),
    /*  92 */ Text(5, 10, 0, 0, 1, "quietStatus", MAP_ENCODE_ONLY).Encoded("EncodeQuietStatusFlag"),
    /*  93 */ Text(14, 163, 0, 0, 1, "activateStunStatus", 0).Decoded("DecodeActivateStunStatus").Encoded("EncodeActivateStunStatus"),
    /*  94 */ Text(5, 10, 0, 0, 1, "deactivateStunStatus", 0).Decoded("DecodeActivateStunFlag").Encoded("EncodeActivateStunFlag"),
    /*  95 */ Text(14, 163, 0, 0, 1, "deactivateStunStatus", 0).Decoded("DecodeDeactivateStunStatus").Encoded("EncodeDeactivateStunStatus"),
    /*  96 */ Text(18, 800, 0, 0, 1, "statDisp_msg", 0).Decoded("DecodeStatusMessages").Encoded("EncodeStatusMessages"),
    /*  97 */ Text(14, 163, 0, 0, 1, "lIT", 0).Decoded("DecodeLIT").Encoded("EncodeLIT"),
    /*  98 */ Bits(ENTRY_INTEGER, 1, 7, 48, 1, "presetSig_number", MAP_ENCODE_ONLY).Encoded("EncodePresetCount", EncodePresetCount),
    /*  99 */ Bits(ENTRY_INTEGER, 5, 10, 72, 1, "presetSig_number", MAP_ENCODE_ONLY).Encoded("EncodePresetSigFlag", EncodePresetSigFlag),
    /* 100 */ Text(25, 200, 0, 0, 10, "presetSig_label", 0).Decoded("DecodePresetSignalling").Encoded("EncodePresetSignalling"),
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
    /* 111 */ Bits(ENTRY_INTEGER, 29, 1, 0, 1, "selcallTxTolerance", 0).Decoded("DecodeSelcallTxTolerance").Encoded("EncodeSelcallTxTolerance"),
    /* 112 */ Bits(ENTRY_INTEGER, 4, 14, 104, 1, "reverseToneBurstDuration", 0).Decoded("DecodeReverseToneBurstDuration").Encoded("EncodeReverseToneBurstDuration"),
    /* 113 */ Bits(ENTRY_ENUM, 19, 3, 16, 8, "pgm1KeyFcn", 0),
    /* 114 */ Text(16, 44, 0, 0, 1, "pgm1Chan", 0).Decoded("DecodePgm1KeyPreset").Encoded("EncodePgm1KeyPreset"),
    /* 115 */ Bits(ENTRY_ENUM, 19, 3, 8, 8, "pgm2KeyFcn", 0),
    /* 116 */ Text(17, 44, 0, 0, 1, "pgm2Chan", 0).Decoded("DecodePgm2KeyPreset").Encoded("EncodePgm2KeyPreset"),
    /* 117 */ Bits(ENTRY_ENUM, 19, 3, 0, 8, "externKeyFcn", 0),
    /* 118 */ Text(23, 44, 0, 0, 1, "externChan", 0).Decoded("DecodeExternKeyPreset").Encoded("EncodeExternKeyPreset"),
};
// clang-format on

namespace {

bool Encodes(const K6580_MAP_ROW& row) {
    return (row.flags & (MAP_DECODE_ONLY | MAP_READ_ONLY)) == 0;
}

// Another entry of the row's item writes it already: by its own bits or by a built encoder.
bool ItemCodedElsewhere(const K6580_MAP_ROW& row) {
    for (const K6580_MAP_ROW& other : k6580ItemMap)
        if (&other != &row && other.item == row.item && Encodes(other) && !other.EncodeWaits())
            return true;
    return false;
}

MAP_ENTRY* MakeEntry(const K6580_MAP_ROW& row) {
    FI_ITEM* field = FieldItem(row.field);
    const MAP_DECODE_CALLBACK decode = DecoderOf(row);
    const MAP_ENCODE_CALLBACK encode = EncoderOf(row);
    switch (row.kind) {
        case ENTRY_INTEGER:
            return new MAP_INTEGER(row.item, row.bytesPerValue, row.bitOffset, row.bitWidth, field,
                                   0, row.bitWidth, row.flags, decode, encode, nullptr, 0, 0);
        case ENTRY_ENUM:
            return new MAP_ENUM(row.item, row.bytesPerValue, row.bitOffset, row.bitWidth, field, 0,
                                row.bitWidth, row.flags, decode, encode, nullptr, 0, 0);
        case ENTRY_BUTT:
            return new MAP_BUTT(row.item, row.bytesPerValue, row.bitOffset, row.bitWidth, field, 0,
                                row.bitWidth, row.flags, decode, encode, nullptr, 0, 0);
        default:
            return new MAP_STRING(row.item, row.coding, row.bytesPerValue, row.startByte,
                                  row.maxLength, field, row.flags, decode, encode, nullptr, 0, 0);
    }
}

}  // namespace

std::int16_t EncodeWaitingInItem(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

std::int16_t EncodeWaitingAlone(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = 0;
    return 0;
}

void DecodeWaiting(RADIO_ITEM* item, FI_ITEM* field, int) {
    // Decoding cleared the numbers; until its codec reads the item the field keeps its default.
    if (!field->IsColumn())
        for (int cell = 0; cell < field->cellCount; ++cell) field->SetDefault(cell);
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

MAP_ENCODE_CALLBACK EncoderOf(const K6580_MAP_ROW& row) {
    if (!row.EncodeWaits()) return row.encode.function;
    return ItemCodedElsewhere(row) ? EncodeWaitingInItem : EncodeWaitingAlone;
}

MAP_DECODE_CALLBACK DecoderOf(const K6580_MAP_ROW& row) {
    if (!row.DecodeWaits()) return row.decode.function;
    // Its own bits are what its own encoding wrote, so a load keeps them.
    if (row.kind != ENTRY_STRING && row.encode.name == nullptr && Encodes(row)) return nullptr;
    return DecodeWaiting;
}

void BuildItemMap(MAPLIST* map) {
    for (const K6580_MAP_ROW& row : k6580ItemMap) KitListAdd(*map, MakeEntry(row));
}
