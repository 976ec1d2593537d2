/*
 * Describes the whole configuration as one constant table, in which a row ties a string ID to the
 * global pointer that will hold the item, its choices or bounds, its default and its callbacks.
 * BuildFieldTable walks the rows in order, makes the items and fills the pointers, which are null
 * until then. After that the rules, codecs and pages reach an item through its pointer, or through
 * FieldItem when they have only the ID. Row order matters, since the default of row 4 can run code
 * that touches other items, and the channel array must exist before its columns. A compile-time
 * check guards the table's consistency.
 */
#include "tools/k6570/k6570_field_table.h"

#include "tools/k6570/k6570_channel_rules.h"
#include "tools/k6570/k6570_generation.h"
#include "tools/k6570/k6570_options.h"
#include "tools/k6570/k6570_radio_page.h"
#include "tools/k6570/k6570_selcall_formats.h"
#include "tools/k6570/k6570_selcall_rules.h"

using namespace field_rows;

// ---- The items ----------------------------------------------------------------------------------
FI_STRING* csn;
// Its map entry, like that of `csn`, is decode-only, so the map reads it from the radio and does
// not write an edit back.
FI_STRING* factoryId;
// The item holds the type number of RADIO_TYPES, not a list position: 81 is the 400-440 MHz model,
// although it is fifth in the list.
FI_ENUM* radioType;
// Its default comes from DefaultTxTimer, which while fields are made or reset also puts the
// configuration in generation 2. As this is row 4, that can run before the later items exist.
FI_INTEGER* txTimer;
// Map entry 5 stores it in 6 bits without a codec. They hold 0 to 63, so the upper bound of 60 has
// little room to grow.
FI_INTEGER* txLockout;
// FieldItem and the item map know it as "clone", not by the variable's name. It is editable in
// generation 1 and greyed in generation 2, the reverse of the generation 2 fields.
FI_ENUM* cloning;
FI_ENUM* allBeeps;
FI_ENUM* keyBeep;
// Starts as 0, Not Fitted, in step with DefaultTxTimer closing the SELCALL pages on a reset.
FI_ENUM* selcall;
FI_ENUM* txDcsPolarity;
FI_ENUM* rxDcsPolarity;
// One setting for the whole radio, yet map entry 21 keeps it in item 3, which also carries channel
// settings.
FI_ENUM* txCtcssRTB;
// Written by two map entries: 22, encode-only, in item 4 with the channel settings, and 23 in item
// 2. A change to its choices concerns both encoders.
FI_ENUM* rxCtcssFilter;
FI_ENUM* dotFn;
FI_ENUM* noDotFn;
FI_ENUM* dashFn;
FI_ENUM* selcallMut;
// One of six single-bit fields in the second byte of item 20, together with the next field, the
// three monitor state and key press fields and the call alert tone. The first byte of that item is
// `bkLightTimer`.
FI_ENUM* autoMonWithCallSet;
FI_ENUM* autoMonWithCallAns;
// Decoding it needs `selcall` already decoded, which the order of the item map ensures.
FI_ENUM* monFnDisables;
FI_ENUM* monStateAtPwrUp;
FI_ENUM* monBriefKeyPress;
FI_ENUM* monLongKeyPress;
FI_ENUM* callAlertTone;
FI_ENUM* auxActiveState;
FI_ENUM* txInhibit;
FI_ENUM* bkLighting;
// The default, 3, is also the lower bound, so there is no value for switching the timer off.
FI_INTEGER* bkLightTimer;
// Holds seconds, so the default of 100 is "Med". Besides entry 39, which stores the value, the
// encode-only entry 40 writes a one-bit flag from it.
FI_ENUM* pwrOffSave;
// Stored as it is in 8 bits, like `handsetTimerValue`. The upper bound of 240 fits, but a bound
// above 255 would not.
FI_INTEGER* autoQuietTime;
// Moves in steps of 10 up to 240, and its lower bound is asked from MinHandsetTimerValue, so it
// need not be a constant.
FI_INTEGER* handsetTimerValue;
// The default, 5, equals the value generation 1 is fixed to. A change to one of them should be
// weighed against the other.
FI_INTEGER* scanHoldTime;
// Its row states 10 columns, which are rows 34 to 43 of the table. It must be made before them
// because each is entered in this array, and a column added or removed changes that 10.
FI_ROW_ARRAY* chan;
// The bounds 1 to 9 match the nine channel rows, so with all rows in use each one can still hold a
// number of its own.
FI_INTEGER* chan_chanNum;
// In whole Hz, shown in MHz with 5 decimals: 146500000 appears as 146.50000. The highest band
// limit plus 10 MHz is 530000000, well inside 32 bits. The default 0 marks a row without a
// frequency, which is why the lower bound is a function that admits 0 there.
FI_INTEGER* chan_rxFreq;
FI_INTEGER* chan_txFreq;
// Six characters are exactly what the normal forms need, as in "C 67.0" and "D  023". An empty
// text means no coding.
FI_STRING* chan_rxSubAudCoding;
// Two map entries, 13 and 14, serve this one column from different items, and entry 14 uses what
// 13 kept of each slot.
FI_STRING* chan_txSubAudCoding;
// The default 1 is valid in both generations, whose lower bounds are 1 and 0, and is also the
// value forced in generation 1.
FI_INTEGER* chan_txCodeNum;
// One character: "1" to "4" selects one of `repSeq1` to `repSeq4`, whose sequence must be set, and
// "N" selects none.
FI_STRING* chan_repeaterNum;
FI_BUTT* chan_txPower;
FI_BUTT* chan_squelchSet;
// Spread over two items: entry 19 works on it in item 3 and entry 20 in item 4. A new scan choice
// has to be carried through both codecs.
FI_BUTT* chan_scan;
// Longer than the other two formats, 50 characters against 34. Its map entry comes first among the
// formats because decoding it fills the burst table the later ones read.
FI_STRING* txFormat;
// Has both a check against `txFormat` and a notification of its own, so a change to the transmit
// format rules can affect this field too.
FI_STRING* rxFormat;
FI_STRING* autoAckFormat;
FI_STRING* repSeq1;
FI_STRING* repSeq2;
FI_STRING* repSeq3;
FI_STRING* repSeq4;
FI_STRING* rxDecode;
// Not among the fields reserved for generation 2, so it stays editable in generation 1, unlike
// `autoAckSeq` and `callerIDSeq`.
FI_STRING* aniSeq;
FI_STRING* autoAckSeq;
FI_STRING* callerIDSeq;
// The one call that generation 1 can edit too. `txCall2` to `txCall9` are forced to "00000-0" and
// greyed there.
FI_STRING* txCall1;
FI_STRING* txCall2;
FI_STRING* txCall3;
FI_STRING* txCall4;
FI_STRING* txCall5;
FI_STRING* txCall6;
FI_STRING* txCall7;
FI_STRING* txCall8;
FI_STRING* txCall9;
// The choices use each value from 0 to 7 once, which fills the 3 bits of map entry 44. A ninth
// tone set would need a wider field.
FI_ENUM* toneSet;
// Holds a code, not milliseconds: the default 3 means 40 ms. Entry 45 stores the code, and the
// encode-only entries 82 and 83 each write one more bit from it.
FI_ENUM* tonePeriod;
// The default is 31, no lead-in tone, because 0 is already the tone digit "0".
FI_ENUM* LIT;
// Values reach 5000 while map entry 47 is 8 bits wide, so its codec cannot store them as they are.
// In steps of 20 there are 251 values, which 8 bits can number.
FI_INTEGER* LID;
FI_ENUM* grpFmt;
FI_ENUM* toneBlank;
FI_ENUM* autoAckBeep;
// Counted in tenths of a second, so the 5 that generation 1 is fixed to is the same 0.5 s as the
// default here.
FI_INTEGER* autoAckDelay;
FI_ENUM* leadingAni;
FI_ENUM* randomAni;
// Carries CheckAniOptions in addition to its own notification; the other two ANI switches have a
// notification only.
FI_ENUM* trailingAni;
FI_INTEGER* aniSupTime;
FI_INTEGER* alertDuration;

namespace {

// ---- Choice tables, in entry order --------------------------------------------------------------
constexpr FIELD_ENTRY RADIO_TYPES[] = {
    {49, "K6570-31XX(136-154 MHz)"},  {50, "K6570-32XX(146-174 MHz)"},
    {65, "K6570-41XX(174-195 MHz)"},  {66, "K6570-42XX(184-208 MHz)"},
    {81, "K6570-51XX(400-440 MHz)"},  {82, "K6570-52XX(440-470 MHz)"},
    {83, "K6570-53XX(470-520 MHz)"},  {85, "K6570-55XX(450-470 MHz)"},
    {86, "K6570-56XX(470-490 MHz)"},  {112, "K6570-70XX(336-366 MHz)"},
    {113, "K6570-71XX(360-400 MHz)"}, {114, "K6570-72XX(300-340 MHz)"},
};
// Entry order is independent of the stored values, and a row's default is a stored value. A
// default of 0 with this table therefore means Disabled, the second entry.
constexpr FIELD_ENTRY ENABLED_1_DISABLED_0[] = {{1, "Enabled"}, {0, "Disabled"}};
constexpr FIELD_ENTRY FITTED_1_NOT_FITTED_0[] = {{1, "Fitted"}, {0, "Not Fitted"}};
// Shared by the transmit and the receive DCS polarity, so a change here alters both fields.
constexpr FIELD_ENTRY POLARITIES[] = {{0, "Normal"}, {1, "Inverted"}};
// Three choices do not fit the single bit of map entry 23, so its codec cannot copy the value
// straight across.
constexpr FIELD_ENTRY RX_CTCSS_FILTERS[] = {
    {2, "All Channels"}, {1, "CTCSS/DCS Channels"}, {0, "No Channels"}};
// The three keys share one list; 6 is no function.
constexpr FIELD_ENTRY KEY_FUNCTIONS[] = {
    {0, "Disabled"},     {1, "Low Power"},   {2, "Handset Mode"}, {3, "AUX Momentary"},
    {4, "AUX Latching"}, {5, "Monitor Key"}, {7, "Call"},         {8, "Keypad Lock"},
    {9, "Backlighting"}, {10, "Scan"},
};
// The item bit of `monFnDisables` has only two states for these three choices. Its decoder also
// reads `selcall`.
constexpr FIELD_ENTRY MONITOR_DISABLES[] = {{1, "All Mutes"}, {0, "SELCALL Mute"}, {2, "None"}};
constexpr FIELD_ENTRY ACTIVE_1_INACTIVE_0[] = {{1, "Active"}, {0, "Inactive"}};
constexpr FIELD_ENTRY ALERT_TONES[] = {{1, "BEEP"}, {0, "Ring"}};
constexpr FIELD_ENTRY AUX_ACTIVE_STATES[] = {{0, "Low"}, {1, "High"}};
// No codec stands between these values and the 2 bits of map entry 36, so they are the radio's own
// numbers and cannot be renumbered freely.
constexpr FIELD_ENTRY TX_INHIBITS[] = {{0, "None"}, {1, "Busy"}, {2, "Mute"}};
constexpr FIELD_ENTRY BACKLIGHTINGS[] = {{1, "Night"}, {0, "Day"}};
// Seconds.
constexpr FIELD_ENTRY POWER_OFF_SAVES[] = {
    {40, "Low"}, {100, "Med"}, {160, "High"}, {0, "Disabled"}};
constexpr FIELD_ENTRY TX_POWERS[] = {{0, "Off"}, {1, "Low"}, {2, "High"}};
constexpr FIELD_ENTRY SQUELCH_SETS[] = {{1, "City"}, {0, "Ctry"}};
// The 0 for "No" is also written directly by the switch to generation 1, as SCAN_NO, so the two
// must stay equal.
constexpr FIELD_ENTRY SCANS[] = {{2, "Start"}, {1, "Yes"}, {0, "No"}};
// Not in stored-value order.
constexpr FIELD_ENTRY TONE_SETS[] = {
    {4, "CCIR"},    {6, "EIA"},      {0, "EEA"},   {1, "ZVEI-I"},
    {2, "ZVEI-II"}, {5, "ZVEI-III"}, {7, "DZVEI"}, {3, "PZVEI"},
};
// Milliseconds.
constexpr FIELD_ENTRY TONE_PERIODS[] = {
    {1, "20"}, {2, "33"}, {3, "40"}, {4, "50"}, {5, "60"}, {6, "70"}, {7, "100"},
};
// The tone digits; 31 is no lead-in tone.
constexpr FIELD_ENTRY LEAD_IN_TONES[] = {
    {0, "0"}, {1, "1"},  {2, "2"},  {3, "3"},  {4, "4"},  {5, "5"},  {6, "6"},  {7, "7"},  {8, "8"},
    {9, "9"}, {10, "A"}, {11, "B"}, {12, "C"}, {13, "D"}, {14, "E"}, {15, "F"}, {31, "N"},
};
constexpr FIELD_ENTRY GROUP_FORMATS[] = {{0, "Sigtec"}, {1, "International"}};

// Hz shown in MHz with 5 decimals.
constexpr std::uint8_t MHZ = FI_UNIT_MEGA;

}  // namespace

// clang-format off
constexpr FIELD_ROW k6570FieldTable[K6570_FIELD_COUNT] = {
    // Specifications
    /*  1 */ String("csn", &csn, "00000000", 8).Notified("CheckChassisSrlNum", CheckChassisSrlNum),
    /*  2 */ String("factoryId", &factoryId, "0000000000", 10).Notified("CheckFactoryId", CheckFactoryId),
    /*  3 */ Enum("radioType", &radioType, RADIO_TYPES, 49, 25).Notified("OnRadioTypeChanged", OnRadioTypeChanged),
    /*  4 */ Integer("txTimer", &txTimer, Provided("DefaultTxTimer", DefaultTxTimer), Provided("MinTxTimer", MinTxTimer), 240, 1),
    /*  5 */ Integer("txLockout", &txLockout, 0, 0, 60, 1),
    /*  6 */ Enum("clone", &cloning, ENABLED_1_DISABLED_0, 0, 15),
    /*  7 */ Enum("allBeeps", &allBeeps, ENABLED_1_DISABLED_0, 1, 15).Notified("OnAllBeepsChanged", OnAllBeepsChanged),
    /*  8 */ Enum("keyBeep", &keyBeep, ENABLED_1_DISABLED_0, 1, 15),
    /*  9 */ Enum("selcall", &selcall, FITTED_1_NOT_FITTED_0, 0, 17).Notified("OnSelcallChanged", OnSelcallChanged),
    // Options (I)
    /* 10 */ Enum("txDcsPolarity", &txDcsPolarity, POLARITIES, 0, 11),
    /* 11 */ Enum("rxDcsPolarity", &rxDcsPolarity, POLARITIES, 0, 11),
    /* 12 */ Enum("txCtcssRTB", &txCtcssRTB, ENABLED_1_DISABLED_0, 0, 15),
    /* 13 */ Enum("rxCtcssFilter", &rxCtcssFilter, RX_CTCSS_FILTERS, 2, 20),
    /* 14 */ Enum("dotFn", &dotFn, KEY_FUNCTIONS, 0, 31).Checked("CheckDotFn", CheckDotFn),
    /* 15 */ Enum("noDotFn", &noDotFn, KEY_FUNCTIONS, 0, 31).Checked("CheckNoDotFn", CheckNoDotFn),
    /* 16 */ Enum("dashFn", &dashFn, KEY_FUNCTIONS, 0, 31).Checked("CheckDashFn", CheckDashFn),
    /* 17 */ Enum("selcallMut", &selcallMut, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckSelcallMut", CheckSelcallMut),
    /* 18 */ Enum("autoMonWithCallSet", &autoMonWithCallSet, ENABLED_1_DISABLED_0, 0, 15),
    /* 19 */ Enum("autoMonWithCallAns", &autoMonWithCallAns, ENABLED_1_DISABLED_0, 0, 15),
    /* 20 */ Enum("monFnDisables", &monFnDisables, MONITOR_DISABLES, 2, 19).Checked("CheckMonFnDisables", CheckMonFnDisables),
    /* 21 */ Enum("monStateAtPwrUp", &monStateAtPwrUp, ACTIVE_1_INACTIVE_0, 0, 15),
    /* 22 */ Enum("monBriefKeyPress", &monBriefKeyPress, ENABLED_1_DISABLED_0, 0, 15),
    /* 23 */ Enum("monLongKeyPress", &monLongKeyPress, ENABLED_1_DISABLED_0, 0, 15),
    /* 24 */ Enum("callAlertTone", &callAlertTone, ALERT_TONES, 1, 15),
    // Options (II)
    /* 25 */ Enum("auxActiveState", &auxActiveState, AUX_ACTIVE_STATES, 1, 15),
    /* 26 */ Enum("txInhibit", &txInhibit, TX_INHIBITS, 0, 15),
    /* 27 */ Enum("bkLighting", &bkLighting, BACKLIGHTINGS, 0, 15),
    /* 28 */ Integer("bkLightTimer", &bkLightTimer, 3, 3, 15, 1),
    /* 29 */ Enum("pwrOffSave", &pwrOffSave, POWER_OFF_SAVES, 100, 15),
    /* 30 */ Integer("autoQuietTime", &autoQuietTime, 30, 0, 240, 1),
    /* 31 */ Integer("handsetTimerValue", &handsetTimerValue, 0, Provided("MinHandsetTimerValue", MinHandsetTimerValue), 240, 10),
    /* 32 */ Integer("scanHoldTime", &scanHoldTime, 5, Provided("MinScanHoldTime", MinScanHoldTime), 25, 1).Notified("CheckScanHoldTime", CheckScanHoldTime),
    // Channels
    /* 33 */ Array("chan", &chan, 10, K6570_CHANNEL_ROWS, 1, 1),
    /* 34 */ Integer("chan_chanNum", &chan_chanNum, Provided("DefaultChanChanNum", DefaultChanChanNum), 1, 9, 1).In(&chan).Notified("CheckChanChanNum", CheckChanChanNum),
    /* 35 */ Integer("chan_rxFreq", &chan_rxFreq, 0, Provided("MinChanRxFreq", MinChanRxFreq), Provided("MaxChanRxFreq", MaxChanRxFreq), 1).Unit(MHZ, 5).In(&chan).Notified("CheckChanRxFreq", CheckChanRxFreq),
    /* 36 */ Integer("chan_txFreq", &chan_txFreq, 0, Provided("MinChanTxFreq", MinChanTxFreq), Provided("MaxChanTxFreq", MaxChanTxFreq), 1).Unit(MHZ, 5).In(&chan).Notified("CheckChanTxFreq", CheckChanTxFreq),
    /* 37 */ String("chan_rxSubAudCoding", &chan_rxSubAudCoding, "", 6).In(&chan).Checked("CheckChanRxSubAudCoding", CheckChanRxSubAudCoding),
    /* 38 */ String("chan_txSubAudCoding", &chan_txSubAudCoding, "", 6).In(&chan).Checked("CheckChanTxSubAudCoding", CheckChanTxSubAudCoding),
    /* 39 */ Integer("chan_txCodeNum", &chan_txCodeNum, 1, Provided("MinChanTxCodeNum", MinChanTxCodeNum), 9, 1).In(&chan).Notified("CheckChanTxCodeNum", CheckChanTxCodeNum),
    /* 40 */ String("chan_repeaterNum", &chan_repeaterNum, "N", 1).In(&chan).Notified("CheckChanRepeaterNum", CheckChanRepeaterNum),
    /* 41 */ Butt("chan_txPower", &chan_txPower, TX_POWERS, 0, 3).In(&chan),
    /* 42 */ Butt("chan_squelchSet", &chan_squelchSet, SQUELCH_SETS, 1, 3).In(&chan),
    /* 43 */ Butt("chan_scan", &chan_scan, SCANS, 0, 4).In(&chan),
    // SELCALL Identity (I)
    /* 44 */ String("txFormat", &txFormat, "RRRRR--S", 50).Notified("CheckTxFormat", CheckTxFormat),
    /* 45 */ String("rxFormat", &rxFormat, "RRRRR--S", 34).Checked("CheckRxFormatAgainstTxFormat", CheckRxFormatAgainstTxFormat).Notified("CheckRxFormat", CheckRxFormat),
    /* 46 */ String("autoAckFormat", &autoAckFormat, "AAAAA--S", 34).Checked("CheckAutoAckFormatAgainstFormats", CheckAutoAckFormatAgainstFormats).Notified("CheckAutoAckFormat", CheckAutoAckFormat),
    /* 47 */ String("repSeq1", &repSeq1, "NONE", 8).Checked("CheckRepSeq1", CheckRepSeq1),
    /* 48 */ String("repSeq2", &repSeq2, "NONE", 8).Checked("CheckRepSeq2", CheckRepSeq2),
    /* 49 */ String("repSeq3", &repSeq3, "NONE", 8).Checked("CheckRepSeq3", CheckRepSeq3),
    /* 50 */ String("repSeq4", &repSeq4, "NONE", 8).Checked("CheckRepSeq4", CheckRepSeq4),
    /* 51 */ String("rxDecode", &rxDecode, "00000", 8).Checked("CheckRxDecode", CheckRxDecode).Notified("OnRxDecodeChanged", OnRxDecodeChanged),
    /* 52 */ String("aniSeq", &aniSeq, "NONE", 11).Checked("CheckAniSeq", CheckAniSeq),
    /* 53 */ String("autoAckSeq", &autoAckSeq, "NONE", 11).Checked("CheckAutoAckSeq", CheckAutoAckSeq),
    /* 54 */ String("callerIDSeq", &callerIDSeq, "NONE", 8).Checked("CheckCallerIDSeq", CheckCallerIDSeq),
    // SELCALL Identity (II)
    /* 55 */ String("txCall1", &txCall1, "00000-0", 11).Checked("CheckTxCall1", CheckTxCall1).Notified("OnTxCall1Changed", OnTxCall1Changed),
    /* 56 */ String("txCall2", &txCall2, "00000-0", 11).Checked("CheckTxCall2", CheckTxCall2),
    /* 57 */ String("txCall3", &txCall3, "00000-0", 11).Checked("CheckTxCall3", CheckTxCall3),
    /* 58 */ String("txCall4", &txCall4, "00000-0", 11).Checked("CheckTxCall4", CheckTxCall4),
    /* 59 */ String("txCall5", &txCall5, "00000-0", 11).Checked("CheckTxCall5", CheckTxCall5),
    /* 60 */ String("txCall6", &txCall6, "00000-0", 11).Checked("CheckTxCall6", CheckTxCall6),
    /* 61 */ String("txCall7", &txCall7, "00000-0", 11).Checked("CheckTxCall7", CheckTxCall7),
    /* 62 */ String("txCall8", &txCall8, "00000-0", 11).Checked("CheckTxCall8", CheckTxCall8),
    /* 63 */ String("txCall9", &txCall9, "00000-0", 11).Checked("CheckTxCall9", CheckTxCall9),
    // SELCALL Setup
    /* 64 */ Enum("toneSet", &toneSet, TONE_SETS, 4, 9).Notified("OnToneSetChanged", OnToneSetChanged),
    /* 65 */ Enum("tonePeriod", &tonePeriod, TONE_PERIODS, 3, 5).Checked("CheckTonePeriod", CheckTonePeriod),
    /* 66 */ Enum("LIT", &LIT, LEAD_IN_TONES, 31, 3),
    /* 67 */ Integer("LID", &LID, 500, 0, 5000, 20),
    /* 68 */ Enum("grpFmt", &grpFmt, GROUP_FORMATS, 0, 15),
    /* 69 */ Enum("toneBlank", &toneBlank, ENABLED_1_DISABLED_0, 1, 15),
    /* 70 */ Enum("autoAckBeep", &autoAckBeep, ENABLED_1_DISABLED_0, 1, 15),
    /* 71 */ Integer("autoAckDelay", &autoAckDelay, 5, Provided("MinAutoAckDelay", MinAutoAckDelay), 80, 1).Unit(0, 1).Notified("CheckAutoAckDelay", CheckAutoAckDelay),  // 0.5, up to 8.0 s, step 0.1
    /* 72 */ Enum("leadingAni", &leadingAni, ENABLED_1_DISABLED_0, 0, 15).Notified("CheckLeadingAni", CheckLeadingAni),
    /* 73 */ Enum("randomAni", &randomAni, ENABLED_1_DISABLED_0, 0, 15).Notified("CheckRandomAni", CheckRandomAni),
    /* 74 */ Enum("trailingAni", &trailingAni, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckAniOptions", CheckAniOptions).Notified("CheckTrailingAni", CheckTrailingAni),
    /* 75 */ Integer("aniSupTime", &aniSupTime, 30, 0, 155, 5),
    /* 76 */ Integer("alertDuration", &alertDuration, 0, 0, 30, 2),
};
// clang-format on

static_assert(FieldTableIsConsistent(k6570FieldTable));

// Must run once before the item map is built, since the map finds its fields through the items
// made here. With `resettingFields` set, the default of row 4 calls back into the generation code
// in the middle of this run, so whatever that reaches has to cope with items that are still null.
void BuildFieldTable(FI_LIST* list) {
    BuildFieldItems(k6570FieldTable, list);
}

// Expects the ID from the table's first column, which need not be the variable's name: `cloning`
// is found as "clone". Callers must handle null, both for an unknown ID and for an item the
// running build has not reached.
FI_ITEM* FieldItem(const char* identifier) {
    return FindFieldItem(k6570FieldTable, identifier);
}
