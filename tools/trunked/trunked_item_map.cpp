/*
 * Ties the numbered items of the radio's data to the fields of the trunked pages in one constant
 * table, and hands that table to the framework to build its map or find a row's encoder. A row
 * gives the item, its bytes per value and the field, and then either a bit position and width or
 * the callbacks that do the coding. Several rows may share an item, and a field may have several
 * rows. Entry numbers count the rows from 1 and are not item numbers: entry 10 is item 130. The
 * table is constant, so no state is kept here.
 */
#include "tools/trunked/trunked_item_map.h"

#include "framework/items/map_string.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_acquisition.h"
#include "tools/trunked/trunked_block_codecs.h"
#include "tools/trunked/trunked_channel_flags.h"
#include "tools/trunked/trunked_conventional_codecs.h"
#include "tools/trunked/trunked_data_parameter_codecs.h"
#include "tools/trunked/trunked_dialling_dtmf.h"
#include "tools/trunked/trunked_display_texts.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_lookup_table.h"
#include "tools/trunked/trunked_network_codecs.h"
#include "tools/trunked/trunked_own_fleet_codecs.h"
#include "tools/trunked/trunked_preset_codecs.h"
#include "tools/trunked/trunked_radio_page.h"
#include "tools/trunked/trunked_unit_identity_codecs.h"
#include "tools/trunked/trunked_version_conversion.h"

namespace {

// The rows with this flag have a decoder and no encoder: `cbsn`, `essn`, `configuration`, `esn`
// and the stop column of the channel blocks. For the last one the flag concerns the column's row
// and not the item, since item 101 is still encoded by entries 82 and 84 to 88. Of these fields,
// `configuration` is also set from the model table when an identity is accepted.
constexpr std::uint8_t DECODE_ONLY = MAP_DECODE_ONLY;
// The rows with this flag have an encoder and no decoder, and the field they name has another row
// that decodes it. `nz2`, for example, is read from item 55 by entry 48, while entry 49 only
// writes item 50; `nw` and `tw` are paired in the same way, with items 95 and 97 and items 76 and
// 99. When such a field changes its range or meaning, both of its rows are concerned. Giving one
// of these rows a decoder as well would let two items set the same field, and the later row would
// then decide the value.
constexpr std::uint8_t ENCODE_ONLY = MAP_ENCODE_ONLY;
// Carried by `esn` and `chassisSrlNum`, which have a decoder and no encoder. The flags are bits
// that can be joined, as `esn` does with the decode-only one.
constexpr std::uint8_t READ_ONLY = MAP_READ_ONLY;

// An entry whose callbacks place its field themselves.
constexpr MAP_ROW Codec(MAP_ROW_KIND kind, std::uint8_t item, std::uint16_t bytesPerValue,
                        const char* field, std::uint8_t flags) {
    // The two zeros are the bit position and width that a plain Bits row fills in: entries 28 and
    // 29 split the one byte of item 19 into bit 7 for `ntType` and bits 0 to 6 for `ntIdentCode`.
    // With a callback row the table does not show which part of the item belongs to the field.
    // Entries 16 to 19 all give item 147 with 3 bytes, one row for each column of the ANN fleet
    // structure, and only their callbacks tell the columns apart. Where an item also has Bits
    // rows, as items 112 and 120 do, an encoder has to leave the bits of the other rows alone.
    return map_rows::Bits(kind, item, bytesPerValue, 0, 0, field, flags);
}
// The counterpart of Codec for text fields, so it takes no entry kind. The rows made with it each
// add a decoder, and all but `cbsn`, `essn` and `chassisSrlNum` add an encoder too. Rows that
// share an item give the same size: `pgm1KeyCallStr`, `pgm2KeyCallStr`, `ecrCallStr` and
// `SDMDespCallStr` each name item 114 with 96 bytes. Each of their callbacks therefore has to keep
// to its own part of the item, and a change of that size concerns all four rows.
constexpr MAP_ROW Text(std::uint8_t item, std::uint16_t bytesPerValue, const char* field,
                       std::uint8_t flags) {
    // The qualifier is needed, because a plain Text here would find this function, which takes
    // four arguments. That is also why the using declaration below brings in Bits alone: the
    // table's Text rows are meant to come through here and get the callback coding.
    return map_rows::Text(item, bytesPerValue, MAP_CODING_CALLBACKS, 0, 0, field, flags);
}
using map_rows::Bits;

}  // namespace

// Decoders rely on this order: radioType (entry 1) before everything that depends on the band;
// the own fleet (entries 10 and 20 to 27) before the own numbers (90 and 91); items 110 and 135
// convert an older database at the end of their decoders (156 and 161).
// clang-format off
constexpr MAP_ROW trunkedItemMap[TRUNKED_MAP_COUNT] = {
    /*   1 */ Bits(ENTRY_ENUM, 128, 1, 0, 8, "radioType", 0),
    /*   2 */ Text(137, 4, "cbsn", DECODE_ONLY).Decoded("DecodeCbsn", DecodeCbsn),
    /*   3 */ Text(138, 4, "essn", DECODE_ONLY).Decoded("DecodeEssn", DecodeEssn),
    /*   4 */ Codec(ENTRY_ENUM, 139, 5, "configuration", DECODE_ONLY).Decoded("DecodeConfiguration", DecodeConfiguration),
    /*   5 */ Codec(ENTRY_INTEGER, 43, 6, "esn", DECODE_ONLY | READ_ONLY).Decoded("DecodeEsn", DecodeEsn),
    /*   6 */ Text(132, 8, "chassisSrlNum", READ_ONLY).Decoded("DecodeChassisSrlNum", DecodeChassisSrlNum),
    /*   7 */ Bits(ENTRY_ENUM, 145, 1, 0, 2, "interNationalLang", 0),
    /*   8 */ Text(142, 13, "networkName", 0).Decoded("DecodeNetworkName", DecodeNetworkName).Encoded("EncodeNetworkName", EncodeNetworkName),
    /*   9 */ Codec(ENTRY_BUTT, 141, 1, "networkOneEnabled", 0).Decoded("DecodeNetworkOneEnabled", DecodeNetworkOneEnabled).Encoded("EncodeNetworkOneEnabled", EncodeNetworkOneEnabled),
    /*  10 */ Bits(ENTRY_ENUM, 130, 1, 0, 5, "diallingScheme", 0),
    /*  11 */ Bits(ENTRY_ENUM, 83, 1, 0, 8, "foacsu", 0),
    /*  12 */ Bits(ENTRY_INTEGER, 84, 2, 0, 16, "defCallTimeLimit", 0),
    /*  13 */ Bits(ENTRY_INTEGER, 85, 2, 0, 16, "defEmergCallTimeLimit", 0),
    /*  14 */ Bits(ENTRY_ENUM, 109, 1, 2, 1, "callTimeCountup", 0),
    /*  15 */ Bits(ENTRY_ENUM, 109, 1, 4, 1, "ignoreTSCcalltimelimit", 0),
    /*  16 */ Codec(ENTRY_INTEGER, 147, 3, "annFleetStructure_prefixStart", 0).Sized(&annFleetStructure, 0, 0).Decoded("DecodeAnnFleetStructurePrefixStart", DecodeAnnFleetStructureColumn).Encoded("EncodeAnnFleetStructurePrefixStart", EncodeAnnFleetStructureColumn),
    /*  17 */ Codec(ENTRY_INTEGER, 147, 3, "annFleetStructure_prefixStop", 0).Sized(&annFleetStructure, 0, 0).Decoded("DecodeAnnFleetStructurePrefixStop", DecodeAnnFleetStructureColumn).Encoded("EncodeAnnFleetStructurePrefixStop", EncodeAnnFleetStructureColumn),
    /*  18 */ Codec(ENTRY_INTEGER, 147, 3, "annFleetStructure_fpp", 0).Sized(&annFleetStructure, 0, 0).Decoded("DecodeAnnFleetStructureFpp", DecodeAnnFleetStructureColumn).Encoded("EncodeAnnFleetStructureFpp", EncodeAnnFleetStructureColumn),
    /*  19 */ Codec(ENTRY_INTEGER, 147, 3, "annFleetStructure_mep", 0).Sized(&annFleetStructure, 0, 0).Decoded("DecodeAnnFleetStructureMep", DecodeAnnFleetStructureColumn).Encoded("EncodeAnnFleetStructureMep", EncodeAnnFleetStructureColumn),
    /*  20 */ Codec(ENTRY_INTEGER, 1, 1, "ftNumPref", 0).Decoded("DecodeFtNumPref", DecodeFtNumPref).Encoded("EncodeFtNumPref", EncodeFtNumPref),
    /*  21 */ Codec(ENTRY_INTEGER, 4, 2, "ftIndNum", 0).Decoded("DecodeFtIndNum", DecodeFtIndNum).Encoded("EncodeFtIndNum", EncodeFtIndNum),
    /*  22 */ Codec(ENTRY_INTEGER, 5, 2, "ftGpNum", 0).Decoded("DecodeFtGpNum", DecodeFtGpNum).Encoded("EncodeFtGpNum", EncodeFtGpNum),
    /*  23 */ Codec(ENTRY_ENUM, 146, 1, "annNumModel", 0).Decoded("DecodeAnnNumModel", DecodeAnnNumModel).Encoded("EncodeAnnNumModel", EncodeAnnNumModel),
    /*  24 */ Codec(ENTRY_INTEGER, 6, 1, "highIndNumInFt", 0).Decoded("DecodeHighIndNumInFtClass", DecodeHighIndNumInFtClass).Encoded("EncodeHighIndNumInFtClass", EncodeHighIndNumInFtClass),
    /*  25 */ Codec(ENTRY_INTEGER, 8, 2, "highIndNumInFt", 0).Decoded("DecodeHighIndNumInFt", DecodeHighIndNumInFt).Encoded("EncodeHighIndNumInFt", EncodeHighIndNumInFt),
    /*  26 */ Codec(ENTRY_INTEGER, 7, 1, "highGpNumInFt", 0).Decoded("DecodeHighGpNumInFtClass", DecodeHighGpNumInFtClass).Encoded("EncodeHighGpNumInFtClass", EncodeHighGpNumInFtClass),
    /*  27 */ Codec(ENTRY_INTEGER, 9, 2, "highGpNumInFt", 0).Decoded("DecodeHighGpNumInFt", DecodeHighGpNumInFt).Encoded("EncodeHighGpNumInFt", EncodeHighGpNumInFt),
    /*  28 */ Bits(ENTRY_BUTT, 19, 1, 7, 1, "ntType", 0),
    /*  29 */ Bits(ENTRY_INTEGER, 19, 1, 0, 7, "ntIdentCode", 0),
    /*  30 */ Text(140, 2, "syncSeq", 0).Decoded("DecodeSyncSeq", DecodeSyncSeq).Encoded("EncodeSyncSeq", EncodeSyncSeq),
    /*  31 */ Bits(ENTRY_INTEGER, 18, 1, 0, 8, "areaFldLen", 0),
    /*  32 */ Bits(ENTRY_INTEGER, 17, 1, 0, 8, "zoneFldLen", 0),
    /*  33 */ Bits(ENTRY_INTEGER, 65, 1, 0, 8, "silFldLen", 0),
    /*  34 */ Bits(ENTRY_INTEGER, 56, 1, 0, 8, "numPresselOnMsg", 0),
    /*  35 */ Bits(ENTRY_INTEGER, 57, 1, 0, 8, "numPresselOffMsg", 0),
    /*  36 */ Codec(ENTRY_BUTT, 153, 1, "preEmphasis", 0).Decoded("DecodePreEmphasis", DecodePreEmphasis).Encoded("EncodePreEmphasis", EncodePreEmphasis),
    /*  37 */ Bits(ENTRY_INTEGER, 48, 2, 8, 8, "nc1C", 0),
    /*  38 */ Bits(ENTRY_INTEGER, 48, 2, 0, 8, "nc1T", 0),
    /*  39 */ Bits(ENTRY_INTEGER, 49, 2, 8, 8, "nc2C", 0),
    /*  40 */ Bits(ENTRY_INTEGER, 49, 2, 0, 8, "nc2T", 0),
    /*  41 */ Bits(ENTRY_INTEGER, 51, 2, 8, 8, "nvC", 0),
    /*  42 */ Bits(ENTRY_INTEGER, 51, 2, 0, 8, "nvT", 0),
    /*  43 */ Bits(ENTRY_INTEGER, 52, 2, 8, 8, "nx1C", 0),
    /*  44 */ Bits(ENTRY_INTEGER, 52, 2, 0, 8, "nx1T", 0),
    /*  45 */ Bits(ENTRY_INTEGER, 53, 2, 8, 8, "nx2C", 0),
    /*  46 */ Bits(ENTRY_INTEGER, 53, 2, 0, 8, "nx2T", 0),
    /*  47 */ Bits(ENTRY_INTEGER, 54, 1, 0, 8, "nz1", 0),
    /*  48 */ Bits(ENTRY_INTEGER, 55, 1, 0, 8, "nz2", 0),
    /*  49 */ Codec(ENTRY_INTEGER, 50, 2, "nz2", ENCODE_ONLY).Encoded("EncodeItem50", EncodeItem50),
    /*  50 */ Bits(ENTRY_INTEGER, 72, 1, 0, 8, "ts", 0),
    /*  51 */ Bits(ENTRY_INTEGER, 95, 1, 0, 8, "nw", 0),
    /*  52 */ Codec(ENTRY_INTEGER, 97, 1, "nw", ENCODE_ONLY).Encoded("EncodeItem97", EncodeItem97),
    /*  53 */ Bits(ENTRY_INTEGER, 92, 1, 0, 8, "nd1", 0),
    /*  54 */ Bits(ENTRY_INTEGER, 93, 1, 0, 8, "nd2", 0),
    /*  55 */ Bits(ENTRY_INTEGER, 94, 1, 0, 8, "ne", 0),
    /*  56 */ Bits(ENTRY_INTEGER, 96, 1, 0, 8, "nr", 0),
    /*  57 */ Bits(ENTRY_INTEGER, 66, 1, 0, 8, "tc", 0),
    /*  58 */ Bits(ENTRY_INTEGER, 67, 1, 0, 8, "td", 0),
    /*  59 */ Bits(ENTRY_INTEGER, 70, 1, 0, 8, "tj", 0),
    /*  60 */ Bits(ENTRY_INTEGER, 71, 1, 0, 8, "tn", 0),
    /*  61 */ Bits(ENTRY_INTEGER, 73, 1, 0, 8, "tt", 0),
    /*  62 */ Bits(ENTRY_INTEGER, 62, 1, 0, 8, "ta", 0),
    /*  63 */ Bits(ENTRY_INTEGER, 98, 1, 0, 8, "tb", 0),
    /*  64 */ Bits(ENTRY_INTEGER, 100, 1, 0, 8, "tp", 0),
    /*  65 */ Bits(ENTRY_INTEGER, 76, 1, 0, 8, "tw", 0),
    /*  66 */ Codec(ENTRY_INTEGER, 99, 1, "tw", ENCODE_ONLY).Encoded("EncodeItem99", EncodeItem99),
    /*  67 */ Codec(ENTRY_INTEGER, 63, 2, "th", 0).Decoded("DecodeTh", DecodeTh).Encoded("EncodeTh", EncodeTh),
    /*  68 */ Bits(ENTRY_INTEGER, 58, 1, 0, 8, "ns", 0),
    /*  69 */ Bits(ENTRY_INTEGER, 44, 1, 0, 8, "lm1", 0),
    /*  70 */ Bits(ENTRY_INTEGER, 45, 1, 0, 8, "lm2", 0),
    /*  71 */ Bits(ENTRY_INTEGER, 46, 1, 0, 8, "lm3", 0),
    /*  72 */ Bits(ENTRY_BUTT, 109, 1, 3, 1, "vektOptimised", 0),
    /*  73 */ Codec(ENTRY_BUTT, 124, 2, "revalHunt", 0).Decoded("DecodeRevalHunt", DecodeRevalHunt).Encoded("EncodeRevalHunt", EncodeRevalHunt),
    /*  74 */ Bits(ENTRY_BUTT, 120, 2, 12, 2, "huntTypeUponFailure", 0),
    /*  75 */ Bits(ENTRY_BUTT, 31, 1, 0, 8, "compHunt", 0),
    /*  76 */ Codec(ENTRY_INTEGER, 149, 1, "voteNowAdvice", 0).Decoded("DecodeVoteNowAdvice", DecodeVoteNowAdvice).Encoded("EncodeVoteNowAdvice", EncodeVoteNowAdvice),
    /*  77 */ Codec(ENTRY_INTEGER, 21, 64, "normHuntChan_chan", 0).Decoded("DecodeNormHuntChanChan", DecodeNormHuntChanChan).Encoded("EncodeNormHuntChanChan", EncodeNormHuntChanChan),
    /*  78 */ Codec(ENTRY_INTEGER, 22, 1, "normHuntChan_chan", ENCODE_ONLY).Encoded("EncodeNormHuntChanChanCount", EncodeNormHuntChanChanCount),
    /*  79 */ Codec(ENTRY_INTEGER, 25, 40, "nonApplChanNum_from", 0).Decoded("DecodeNonApplChanNumFrom", DecodeNonApplChanNumFrom).Encoded("EncodeNonApplChanNumFrom", EncodeNonApplChanNumFrom),
    /*  80 */ Codec(ENTRY_INTEGER, 23, 2, "trunkChanBlk_chanStart", ENCODE_ONLY).Encoded("EncodeFirstBlockChanStart", EncodeFirstBlockChanStart),
    /*  81 */ Codec(ENTRY_INTEGER, 24, 2, "trunkChanBlk_chanStop", 0).Decoded("DecodeLastBlockChanStop", DecodeLastBlockChanStop).Encoded("EncodeLastBlockChanStop", EncodeLastBlockChanStop),
    /*  82 */ Codec(ENTRY_INTEGER, 101, 13, "trunkChanBlk_chanStart", 0).Sized(&trunkChanBlk, 0, 0).Decoded("DecodeTrunkChanBlkChanStart", DecodeTrunkChanBlkChanStart).Encoded("EncodeTrunkChanBlkChanStart", EncodeTrunkChanBlkChanStart),
    /*  83 */ Codec(ENTRY_INTEGER, 101, 13, "trunkChanBlk_chanStop", DECODE_ONLY).Sized(&trunkChanBlk, 0, 0).Decoded("DecodeTrunkChanBlkChanStop", DecodeTrunkChanBlkChanStop),
    /*  84 */ Codec(ENTRY_INTEGER, 101, 13, "trunkChanBlk_chanSpacing", 0).Sized(&trunkChanBlk, 0, 0).Decoded("DecodeTrunkChanBlkChanSpacing", DecodeTrunkChanBlkChanSpacing).Encoded("EncodeTrunkChanBlkChanSpacing", EncodeTrunkChanBlkChanSpacing),
    /*  85 */ Codec(ENTRY_INTEGER, 101, 13, "trunkChanBlk_rxFreq", 0).Sized(&trunkChanBlk, 0, 0).Decoded("DecodeTrunkChanBlkRxFreq", DecodeTrunkChanBlkRxFreq).Encoded("EncodeTrunkChanBlkRxFreq", EncodeTrunkChanBlkRxFreq),
    /*  86 */ Codec(ENTRY_INTEGER, 101, 13, "trunkChanBlk_txFreq", 0).Sized(&trunkChanBlk, 0, 0).Decoded("DecodeTrunkChanBlkTxFreq", DecodeTrunkChanBlkTxFreq).Encoded("EncodeTrunkChanBlkTxFreq", EncodeTrunkChanBlkTxFreq),
    /*  87 */ Codec(ENTRY_BUTT, 101, 13, "trunkChanBlk_txPower", 0).Sized(&trunkChanBlk, 0, 0).Decoded("DecodeTrunkChanBlkTxPower", DecodeTrunkChanBlkTxPower).Encoded("EncodeTrunkChanBlkTxPower", EncodeTrunkChanBlkTxPower),
    /*  88 */ Codec(ENTRY_INTEGER, 101, 13, "trunkChanBlk_chanStart", ENCODE_ONLY).Sized(&trunkChanBlk, 0, 0).Encoded("EncodeTrunkChanBlkEndMark", EncodeTrunkChanBlkEndMark),
    /*  89 */ Codec(ENTRY_INTEGER, 121, 128, "trunkChanBlk_rxFreq", ENCODE_ONLY).Encoded("EncodeChannelFlagTable", EncodeChannelFlagTable),
    /*  90 */ Text(2, 2, "ownIndNum", 0).Decoded("DecodeOwnIndNum", DecodeOwnIndNum).Encoded("EncodeOwnIndNum", EncodeOwnIndNum),
    /*  91 */ Text(3, 32, "ownGpAdr_number", 0).Decoded("DecodeOwnGpAdrNumber", DecodeOwnGpAdrNumber).Encoded("EncodeOwnGpAdrNumber", EncodeOwnGpAdrNumber),
    /*  92 */ Codec(ENTRY_INTEGER, 151, 1, "maxNumberGrpAddress", 0).Decoded("DecodeMaxNumberGrpAddress", DecodeMaxNumberGrpAddress).Encoded("EncodeMaxNumberGrpAddress", EncodeMaxNumberGrpAddress),
    /*  93 */ Bits(ENTRY_ENUM, 20, 1, 0, 8, "ctrlCat", 0),
    /*  94 */ Codec(ENTRY_INTEGER, 112, 2, "modelCode", 0).Decoded("DecodeCallQueuingBit", DecodeCallQueuingBit).Encoded("EncodeCallQueuingBit", EncodeCallQueuingBit),
    /*  95 */ Codec(ENTRY_BUTT, 111, 1, "callQueuing", 0).Decoded("DecodeCallQueuing", DecodeCallQueuing).Encoded("EncodeCallQueuing", EncodeCallQueuing),
    /*  96 */ Codec(ENTRY_INTEGER, 102, 2, "numRngForIndCallsLowVal", 0).Decoded("DecodeNumRngForIndCallsLowVal", DecodeNumberRange).Encoded("EncodeNumRngForIndCallsLowVal", EncodeNumberRange),
    /*  97 */ Codec(ENTRY_INTEGER, 107, 2, "numRngForIndCallsHighVal", 0).Decoded("DecodeNumRngForIndCallsHighVal", DecodeNumberRange).Encoded("EncodeNumRngForIndCallsHighVal", EncodeNumberRange),
    /*  98 */ Codec(ENTRY_INTEGER, 103, 2, "numRngForGpCallsLowVal", 0).Decoded("DecodeNumRngForGpCallsLowVal", DecodeNumberRange).Encoded("EncodeNumRngForGpCallsLowVal", EncodeNumberRange),
    /*  99 */ Codec(ENTRY_INTEGER, 108, 2, "numRngForGpCallsHighVal", 0).Decoded("DecodeNumRngForGpCallsHighVal", DecodeNumberRange).Encoded("EncodeNumRngForGpCallsHighVal", EncodeNumberRange),
    /* 100 */ Codec(ENTRY_INTEGER, 13, 2, "primeDespNum", 0).Decoded("DecodePrimeDespNum", DecodePrimeDespNum).Encoded("EncodePrimeDespNum", EncodePrimeDespNum),
    /* 101 */ Codec(ENTRY_INTEGER, 15, 3, "primeEmergAdrNumber", 0).Decoded("DecodePrimeEmergAdrNumber", DecodePrimeEmergAdrNumber).Encoded("EncodePrimeEmergAdrNumber", EncodePrimeEmergAdrNumber),
    /* 102 */ Codec(ENTRY_INTEGER, 16, 16, "acqAuthrn_code", 0).Decoded("DecodeAcqAuthrnCode", DecodeAcqAuthrnCode).Encoded("EncodeAcqAuthrnCode", EncodeAcqAuthrnCode),
    /* 103 */ Codec(ENTRY_INTEGER, 59, 12, "nddPrefData_fldLen", 0).Decoded("DecodeNddPrefDataFldLen", DecodeNddPrefDataFldLen).Encoded("EncodeNddPrefDataFldLen", EncodeNddPrefDataFldLen),
    /* 104 */ Bits(ENTRY_INTEGER, 82, 2, 0, 16, "homeZone", 0),
    /* 105 */ Text(10, 1600, "presetNum_callStr", 0).Decoded("DecodePresetNumCallStr", DecodePresetNumCallStr).Encoded("EncodePresetNumCallStr", EncodePresetNumCallStr),
    /* 106 */ Text(134, 900, "presetNum_label", 0).Decoded("DecodePresetNumLabel", DecodePresetNumLabel).Encoded("EncodePresetNumLabel", EncodePresetNumLabel),
    /* 107 */ Codec(ENTRY_INTEGER, 152, 2, "quickAccesskey1", 0).Decoded("DecodeQuickAccesskey1", DecodeQuickAccesskey1).Encoded("EncodeQuickAccesskey1", EncodeQuickAccesskey1),
    /* 108 */ Codec(ENTRY_INTEGER, 152, 2, "quickAccesskey2", 0).Decoded("DecodeQuickAccesskey2", DecodeQuickAccesskey2).Encoded("EncodeQuickAccesskey2", EncodeQuickAccesskey2),
    /* 109 */ Bits(ENTRY_BUTT, 112, 2, 0, 1, "pabxCalls", 0),
    /* 110 */ Bits(ENTRY_BUTT, 112, 2, 11, 1, "pstnCalls", 0),
    /* 111 */ Bits(ENTRY_BUTT, 112, 2, 1, 1, "interfleetCalls", 0),
    /* 112 */ Bits(ENTRY_BUTT, 12, 1, 0, 8, "interfleetGpCalls", 0),
    /* 113 */ Bits(ENTRY_BUTT, 112, 2, 8, 1, "alliCalls", 0),
    /* 114 */ Bits(ENTRY_BUTT, 112, 2, 9, 1, "ntOpServCalls", 0),
    /* 115 */ Bits(ENTRY_BUTT, 112, 2, 10, 1, "abbrevDial", 0),
    /* 116 */ Bits(ENTRY_INTEGER, 14, 1, 0, 8, "abbrevDiallingLmt", 0),
    /* 117 */ Codec(ENTRY_BUTT, 112, 2, "statusCalls", ENCODE_ONLY).Encoded("EncodeItem112Bit2", EncodeItem112Bit2),
    /* 118 */ Bits(ENTRY_BUTT, 112, 2, 7, 1, "statusCalls", 0),
    /* 119 */ Bits(ENTRY_BUTT, 112, 2, 5, 1, "divertOwnCalls", 0),
    /* 120 */ Bits(ENTRY_BUTT, 112, 2, 6, 1, "divertThirdPartyCalls", 0),
    /* 121 */ Bits(ENTRY_BUTT, 112, 2, 4, 1, "dontDisturb", 0),
    /* 122 */ Bits(ENTRY_BUTT, 109, 1, 1, 1, "drctDespCalls", 0),
    /* 123 */ Bits(ENTRY_ENUM, 117, 2, 8, 8, "pgm1KeyFcn", 0),
    /* 124 */ Bits(ENTRY_ENUM, 120, 2, 10, 1, "pgm1KeyAction", 0),
    /* 125 */ Text(114, 96, "pgm1KeyCallStr", 0).Decoded("DecodePgm1KeyCallStr", DecodePgm1KeyCallStr).Encoded("EncodePgm1KeyCallStr", EncodePgm1KeyCallStr),
    /* 126 */ Bits(ENTRY_ENUM, 117, 2, 0, 8, "pgm2KeyFcn", 0),
    /* 127 */ Bits(ENTRY_ENUM, 120, 2, 11, 1, "pgm2KeyAction", 0),
    /* 128 */ Text(114, 96, "pgm2KeyCallStr", 0).Decoded("DecodePgm2KeyCallStr", DecodePgm2KeyCallStr).Encoded("EncodePgm2KeyCallStr", EncodePgm2KeyCallStr),
    /* 129 */ Bits(ENTRY_ENUM, 120, 2, 3, 1, "auxKeyOpn", 0),
    /* 130 */ Bits(ENTRY_ENUM, 120, 2, 9, 1, "auxActiveState", 0),
    /* 131 */ Text(114, 96, "ecrCallStr", 0).Decoded("DecodeEcrCallStr", DecodeEcrCallStr).Encoded("EncodeEcrCallStr", EncodeEcrCallStr),
    /* 132 */ Bits(ENTRY_ENUM, 120, 2, 4, 1, "callbackFclty", 0),
    /* 133 */ Bits(ENTRY_ENUM, 126, 1, 0, 8, "toneSet", 0),
    /* 134 */ Bits(ENTRY_ENUM, 120, 2, 8, 1, "allConBeeps", 0),
    /* 135 */ Codec(ENTRY_ENUM, 120, 2, "keyConBeeps", 0).Decoded("DecodeKeyConBeeps", DecodeKeyConBeeps).Encoded("EncodeKeyConBeeps", EncodeKeyConBeeps),
    /* 136 */ Text(131, 32, "pwrUpMsg1", 0).Decoded("DecodePwrUpMsg1", DecodePwrUpMsg1).Encoded("EncodePwrUpMsg1", EncodePwrUpMsg1),
    /* 137 */ Codec(ENTRY_ENUM, 127, 1, "testModeOnPwrUp", 0).Decoded("DecodeTestModeOnPwrUp", DecodeTestModeOnPwrUp).Encoded("EncodeTestModeOnPwrUp", EncodeTestModeOnPwrUp),
    /* 138 */ Codec(ENTRY_ENUM, 120, 2, "bkLighting", 0).Decoded("DecodeBkLighting", DecodeBkLighting).Encoded("EncodeBkLighting", EncodeBkLighting),
    /* 139 */ Bits(ENTRY_INTEGER, 136, 1, 0, 8, "backlightingTimer", 0),
    /* 140 */ Bits(ENTRY_INTEGER, 40, 2, 0, 16, "valueOfInfoInRqr", 0),
    /* 141 */ Codec(ENTRY_ENUM, 129, 1, "optBrdType", 0).Decoded("DecodeOptBrdType", DecodeOptBrdType).Encoded("EncodeOptBrdType", EncodeOptBrdType),
    /* 142 */ Bits(ENTRY_ENUM, 104, 1, 0, 8, "handsetTimer", 0),
    /* 143 */ Codec(ENTRY_INTEGER, 11, 140, "lookupTable_numPref", 0).Decoded("DecodeLookupTableNumPref", DecodeLookupTableNumPref).Encoded("EncodeLookupTableNumPref", EncodeLookupTableNumPref),
    /* 144 */ Codec(ENTRY_INTEGER, 150, 10, "transmitKeyDelay", 0).Decoded("DecodeTransmitKeyDelay", DecodeTransmitKeyDelay).Encoded("EncodeTransmitKeyDelay", EncodeTransmitKeyDelay),
    /* 145 */ Codec(ENTRY_INTEGER, 150, 10, "interdigitTxHoldTime", 0).Decoded("DecodeInterdigitTxHoldTime", DecodeInterdigitTxHoldTime).Encoded("EncodeInterdigitTxHoldTime", EncodeInterdigitTxHoldTime),
    /* 146 */ Codec(ENTRY_INTEGER, 150, 10, "miniToneDurationDigit", 0).Decoded("DecodeMiniToneDurationDigit", DecodeMiniToneDurationDigit).Encoded("EncodeMiniToneDurationDigit", EncodeMiniToneDurationDigit),
    /* 147 */ Codec(ENTRY_INTEGER, 150, 10, "miniToneDurationStarHash", 0).Decoded("DecodeMiniToneDurationStarHash", DecodeMiniToneDurationStarHash).Encoded("EncodeMiniToneDurationStarHash", EncodeMiniToneDurationStarHash),
    /* 148 */ Codec(ENTRY_INTEGER, 150, 10, "miniIntertoneGap", 0).Decoded("DecodeMiniIntertoneGap", DecodeMiniIntertoneGap).Encoded("EncodeMiniIntertoneGap", EncodeMiniIntertoneGap),
    /* 149 */ Codec(ENTRY_BUTT, 106, 1, "convChan_txPower", ENCODE_ONLY).Encoded("EncodeItem106Bit1", EncodeItem106Bit1),
    /* 150 */ Codec(ENTRY_BUTT, 106, 1, "convChan_txPower", ENCODE_ONLY).Encoded("EncodeItem106Bit0", EncodeItem106Bit0),
    /* 151 */ Codec(ENTRY_BUTT, 125, 1, "txInhibitOnBusy", 0).Decoded("DecodeTxInhibitOnBusy", DecodeTxInhibitOnBusy).Encoded("EncodeTxInhibitOnBusy", EncodeTxInhibitOnBusy),
    /* 152 */ Codec(ENTRY_BUTT, 154, 1, "accessConvenchannel", 0).Decoded("DecodeAccessConvenchannel", DecodeAccessConvenchannel).Encoded("EncodeAccessConvenchannel", EncodeAccessConvenchannel),
    /* 153 */ Codec(ENTRY_INTEGER, 110, 60, "convChan_rxFreq", 0).Decoded("DecodeConvChanRxFreq", DecodeConvChanRxFreq).Encoded("EncodeConvChanRxFreq", EncodeConvChanRxFreq),
    /* 154 */ Codec(ENTRY_INTEGER, 110, 60, "convChan_txFreq", 0).Decoded("DecodeConvChanTxFreq", DecodeConvChanTxFreq).Encoded("EncodeConvChanTxFreq", EncodeConvChanTxFreq),
    /* 155 */ Codec(ENTRY_BUTT, 110, 60, "convChan_txPower", 0).Decoded("DecodeConvChanTxPower", DecodeConvChanTxPower).Encoded("EncodeConvChanTxPower", EncodeConvChanTxPower),
    /* 156 */ Codec(ENTRY_BUTT, 110, 60, "convChan_siglng", 0).Decoded("DecodeConvChanSiglng", DecodeConvChanSiglng).Encoded("EncodeConvChanSiglng", EncodeConvChanSiglng),
    /* 157 */ Bits(ENTRY_ENUM, 156, 1, 0, 1, "shortDataMessage", 0).Encoded("EncodeShortDataMessage", EncodeShortDataMessage),
    /* 158 */ Codec(ENTRY_INTEGER, 68, 1, "tGI", 0).Decoded("DecodeTGI", DecodeTGI).Encoded("EncodeTGI", EncodeTGI),
    /* 159 */ Codec(ENTRY_INTEGER, 69, 1, "tGG", 0).Decoded("DecodeTGG", DecodeTGG).Encoded("EncodeTGG", EncodeTGG),
    /* 160 */ Text(114, 96, "SDMDespCallStr", 0).Decoded("DecodeSDMDespCallStr", DecodeSDMDespCallStr).Encoded("EncodeSDMDespCallStr", EncodeSDMDespCallStr),
    /* 161 */ Text(135, 270, "statLabels_msg", 0).Decoded("DecodeStatLabelsMsg", DecodeStatLabelsMsg).Encoded("EncodeStatLabelsMsg", EncodeStatLabelsMsg),
    /* 162 */ Codec(ENTRY_ENUM, 143, 250, "interNationalLang", ENCODE_ONLY).Encoded("EncodeMenuTexts", EncodeMenuTexts),
    /* 163 */ Codec(ENTRY_ENUM, 144, 700, "interNationalLang", ENCODE_ONLY).Encoded("EncodeRadioMessages", EncodeRadioMessages),
};
// clang-format on

MAP_ENCODE_CALLBACK EncoderOf(const MAP_ROW& row) {
    // The call with two arguments picks the framework's overload and not this function again, so
    // it does not recurse. It takes a row and not an item number or a field name, because neither
    // of those settles the encoder: item 101 has a different one for each of entries 82 and 84 to
    // 88, and `nw` has entries 51 and 52. One function may also serve several rows under different
    // name texts, as EncodeNumberRange does for entries 96 to 99, so the name text tells more
    // about the row than the function does.
    return EncoderOf(trunkedItemMap, row);
}

// Rows name their fields by text, and FieldItem goes along with the table. The compiler sees a
// field name only as a string, so renaming a field means changing its rows here by hand. The sized
// rows hold the address of the `annFleetStructure` or `trunkChanBlk` pointer, because a constant
// table cannot hold the pointer's run-time value. TRUNKED_MAP_COUNT has to follow the number of
// rows, 163: one row too many does not compile, while one too few can leave an empty row at the
// end. The entry numbers in the table are comments and have to be renumbered by hand after an
// insertion.
void BuildItemMap(MAPLIST* map) {
    BuildMapEntries(trunkedItemMap, FieldItem, map);
}
