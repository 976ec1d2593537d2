/*
 * Describes the K6580's fields as one compile-time table, rows 1 to 162, each tying an identifier
 * to the address of a global pointer, with defaults, limits, shown texts and callbacks.
 * BuildFieldTable hands that table and a list to the builder; rules and codecs then work through
 * the global pointers, which start null because they have static storage. FieldItem reaches an
 * item by its identifier instead. The choice tables come before the rows that use them, and an
 * array row stands before the column rows that name it with In(). The static_assert makes the
 * build stop on a table that the consistency check rejects.
 */
#include "tools/k6580/k6580_field_table.h"

#include "tools/k6580/k6580_alpha_symbols.h"
#include "tools/k6580/k6580_channels.h"
#include "tools/k6580/k6580_dtmf.h"
#include "tools/k6580/k6580_key_presets.h"
#include "tools/k6580/k6580_options.h"
#include "tools/k6580/k6580_preset_signalling.h"
#include "tools/k6580/k6580_radio_page.h"
#include "tools/k6580/k6580_scan_groups.h"
#include "tools/k6580/k6580_selcall_identity.h"
#include "tools/k6580/k6580_selcall_setup.h"
#include "tools/k6580/k6580_status_display.h"

using namespace field_rows;

// ---- The items ----------------------------------------------------------------------------------
FI_ENUM* radioType;
FI_ENUM* radioLanguage;
FI_STRING* chassisSrlNum;
// The initial state is the text "Not Set" itself, seven of the eight characters allowed, so an
// unset field is not an empty string.
FI_STRING* cbsn;
FI_ENUM* configuration;
FI_INTEGER* txTimer;
FI_INTEGER* lockOutTimer;
// selcall and dtmf store the same values, 0 for "Not Fitted" and 1 for "Fitted", but list them in
// opposite order. Compare the stored value or the shown text, not the position in the list.
FI_ENUM* selcall;
// EndTableDecoding compares the shown text with "Fitted" to open or close the DTMF page, so
// rewording that choice would close the page after a decoding even with the option fitted.
FI_ENUM* dtmf;
FI_ENUM* hidChan;
FI_ENUM* repTalkAround;
// The four counts mirror the rows in use of chan1, chan2, grp and sym. Their upper limits (50, 50,
// 20, 20) must stay equal to the row limits of those arrays, because the end of a decoding stores
// RowsInUse() here: seven decoded rows in chan1 make numChan1 7. Page 1 starts at 1 since it keeps
// at least one channel; the other three may be 0.
FI_INTEGER* numChan1;
FI_INTEGER* numChan2;
FI_INTEGER* numGrp;
FI_INTEGER* numSym;
// The transmit polarity has a notify callback and the receive polarity has none, so the two rows
// are not interchangeable although they share one choice table.
FI_ENUM* txDcsPolarity;
FI_ENUM* rxDcsPolarity;
FI_ENUM* rtb;
FI_ENUM* ctcssFilter;
FI_ENUM* callKey;
FI_ENUM* selMute;
FI_ENUM* autoMon;
FI_ENUM* monFn;
FI_ENUM* monPwrUp;
FI_ENUM* monBP;
FI_ENUM* monLP;
FI_ENUM* txI;
FI_INTEGER* autoQuiet;
FI_ENUM* auxKeyOpn;
// The stored value runs against the level it names: "High" is 0 and "Low" is 1.
FI_ENUM* auxActiveState;
FI_INTEGER* backlightOnTime;
// The default fills the 16 characters exactly, so a longer default would need a larger field
// length.
FI_STRING* pwrUpMsg1;
// The five leading spaces belong to the value. With the five characters after them the default
// takes 10 of the 16 places, and trimming it would shift the text to the left.
FI_STRING* pwrUpMsg2;
// The row's default is given as a stored value, not as a list position: 63 selects "Medium", the
// third of four choices.
FI_ENUM* pwrOffSave;
FI_ENUM* econPwrUpState;
// "NONE" is stored as 255 although it is the seventh choice, so the stored mode cannot serve as an
// index into the list. The default 0 is "Channel".
FI_ENUM* defaultMode;
FI_INTEGER* grpHoldTime;
// Steps of 10 from 0 to 2550 give 256 possible settings, so the value divided by 10 runs from 0 to
// 255.
FI_INTEGER* vLID;
FI_INTEGER* vPollInterval;
FI_ENUM* allConfBeeps;
FI_ENUM* scrollingLists;
FI_ENUM* squelchControl;
// The stored number is the time itself, with uneven gaps: after 60 come 90, 120, 180 and 240. A
// value in between, such as 70, has no entry to show.
FI_ENUM* handsetTimer;
// Code that asks whether a key makes a preset call must use the values of that key: 6 or 8 here, 7
// or 9 for pgm2KeyFcn, 10 or 11 for externKeyFcn.
FI_ENUM* pgm1KeyFcn;
FI_ENUM* pgm1KeyAction;
// The channel cells of the three keys are texts of up to three characters, the length of a channel
// ID, and start as the text "0" rather than empty.
FI_STRING* pgm1Chan;
// The default is the letter "N", so a reader has to look for it before converting the text to a
// number.
FI_STRING* pgm1Status;
FI_ENUM* pgm1SigType;
// The length of 32 equals that of sym_sigSeq. The default is empty, which goes with the default
// type "None".
FI_STRING* pgm1SigNo;
FI_ENUM* pgm2KeyFcn;
FI_ENUM* pgm2KeyAction;
FI_STRING* pgm2Chan;
FI_STRING* pgm2Status;
FI_ENUM* pgm2SigType;
FI_STRING* pgm2SigNo;
FI_ENUM* externKeyFcn;
FI_ENUM* externKeyAction;
FI_STRING* externChan;
FI_STRING* externStatus;
FI_ENUM* externSigType;
FI_STRING* externSigNo;
// The array has 12 columns, room for 50 rows and at least one row in use. The column count must
// match the rows of the table that name this array with In(), here chan1_chanId to chan1_birdie.
FI_ROW_ARRAY* chan1;
// The default name of a channel is built from this cell, so the ID has to be in place before the
// name default is asked for.
FI_STRING* chan1_chanId;
FI_STRING* chan1_chanName;
// Held in whole Hz and shown in MHz with five decimals, which is just enough for the 6.25 kHz
// raster: 146006250 shows as 146.00625. The bounds are functions because they follow the radio
// type chosen at run time. The default 0 lies below the lower bound of every type, the lowest band
// starting at 136 MHz less the 10 MHz margin. The highest bound, 530 MHz, fits well within 32
// bits.
FI_INTEGER* chan1_rxFreq;
FI_INTEGER* chan1_txFreq;
// Six characters hold the kind letter and the five characters of the tone or code, so the tone
// 123.0 is stored as "C123.0". A shorter field length would cut the normal form that the rule
// stores.
FI_STRING* chan1_ctcssDcsRx;
// Its check reads the receive cell of the same row, so a receive entry of the other kind makes
// this one unacceptable. Set the receive cell first when storing both.
FI_STRING* chan1_ctcssDcsTx;
FI_INTEGER* chan1_txCodeNum;
// A digit passes the check only if the repeater of that number has its sequence set. The repSeq
// fields start as "NONE", so "N" is the default that needs nothing else.
FI_STRING* chan1_repNum;
FI_STRING* chan1_txPower;
FI_STRING* chan1_squelchSetting;
FI_STRING* chan1_bandWidth;
// The row carries no callback, because the flag is derived: the notify of the receive frequency
// works it out and sets it.
FI_BUTT* chan1_birdie;
// The columns repeat those of chan1 in the same order, with the same lengths and defaults, because
// one set of rules serves both pages. A change to a column of one page belongs in the other too.
// The difference is the row minimum of 0, so this page may be empty.
FI_ROW_ARRAY* chan2;
FI_STRING* chan2_chanId;
FI_STRING* chan2_chanName;
FI_INTEGER* chan2_rxFreq;
FI_INTEGER* chan2_txFreq;
FI_STRING* chan2_ctcssDcsRx;
FI_STRING* chan2_ctcssDcsTx;
FI_INTEGER* chan2_txCodeNum;
FI_STRING* chan2_repNum;
FI_STRING* chan2_txPower;
FI_STRING* chan2_squelchSetting;
FI_STRING* chan2_bandWidth;
FI_BUTT* chan2_birdie;
FI_ROW_ARRAY* grp;
FI_STRING* grp_id;
FI_STRING* grp_name;
// The stored number combines bits, and several types share them: "D" is 8 + 4 = 12, "DP" is 16 + 2
// + 1 = 19, "VS" is 32 + 4 = 36 and "DS" is 32 + 8 + 4 = 44. Bit 4 is therefore set in "V", "D",
// "VS" and "DS", and testing it alone does not single out "V".
FI_BUTT* grp_type;
FI_BUTT* grp_programmable;
// The table gives this column 16 cells for a group, unlike the other columns of the array, so a
// cell number here is not a row number.
FI_STRING* grp_member;
FI_ROW_ARRAY* sym;
FI_STRING* sym_name;
FI_STRING* sym_newChan;
FI_STRING* sym_newStatus;
// This column has both a check and a notify: one judges the choice, the other reacts to it. Keep
// both when changing the row.
FI_BUTT* sym_sigType;
FI_STRING* sym_sigSeq;
// autoTx and bufMode share one notify, which looks at both. By default autoTx is "Enabled" and
// bufMode "Disabled", so pttShift stays selectable; switching autoTx off as well sets pttShift to
// 0 and greys it. The notify compares the text "Disabled", so that label must keep its spelling.
FI_ENUM* autoTx;
FI_ENUM* manDial;
FI_ENUM* bufMode;
FI_ENUM* pttShift;
FI_ENUM* dtmfAniTransmission;
// The step equals the 10 ms unit of the item byte, so the encoder's division is exact: 500 becomes
// 50. The limits 10 and 2550 become 1 and 255, the largest value a byte holds; a higher maximum
// would lose its upper bits in the encoder's mask.
FI_INTEGER* txKeyDelay;
FI_INTEGER* interDigitHold;
// Here the unit is 4 ms, which explains the odd-looking limits: 8 becomes 2, the default 60
// becomes 15 and 1020 becomes 255. A step that is not a multiple of 4 would lose its remainder
// when encoded.
FI_INTEGER* minToneDura;
FI_INTEGER* minSToneDura;
FI_INTEGER* interToneGap;
// The callback names run against their roles: OnTxFormatChanged is registered as the check and
// CheckTxFormat as the notify. The roles given in the table row decide how they are called.
FI_STRING* txFormat;
// The receive format takes up to 34 characters and the transmit format up to 42, so a long
// transmit format may not fit here. Both start as the same eight characters.
FI_STRING* rxFormat;
FI_STRING* txCall1;
FI_STRING* txCall2;
FI_STRING* txCall3;
FI_STRING* txCall4;
FI_STRING* txCall5;
// "NONE" is an ordinary text of the field standing for no sequence, so testing for an empty string
// would miss it.
FI_STRING* repSeq1;
FI_STRING* repSeq2;
FI_STRING* repSeq3;
FI_STRING* repSeq4;
FI_STRING* repSeq5;
FI_STRING* rxDecode;
FI_STRING* aniSeq;
FI_STRING* autoAckSeq;
FI_STRING* monSeq;
FI_STRING* callIdentSeq;
// The default 4 is "CCIR", the first choice, while the stored 0 is "EEA", the third. Clearing the
// field to 0 would thus pick another tone set than the default.
FI_ENUM* toneSet;
// The stored value is a code from 1 to 7, not the period shown: 6 is "70" and 7 is "100". The
// steps are uneven, so take the period from the table rather than computing it.
FI_ENUM* tonePeriod;
FI_STRING* lIT;
FI_INTEGER* lID;
FI_ENUM* grpFmt;
FI_ENUM* toneBlank;
// The upper limit comes from a function, so a value accepted earlier can lie above the limit asked
// for later.
FI_INTEGER* dialLen;
FI_ENUM* leadingAni;
FI_ENUM* randomAni;
FI_ENUM* trailingAni;
FI_INTEGER* aniSupTime;
FI_INTEGER* intAlert;
FI_INTEGER* autoAckDelayTime;
// Both bounds come from functions while the default is the constant 0, so a change to the lower
// bound has to be weighed against that default.
FI_INTEGER* maxStatusDigit;
FI_ENUM* grpDial;
FI_ENUM* deferCall;
FI_ENUM* thirdToneReset;
FI_ENUM* autoCallIdent;
FI_ENUM* aniDecoding;
FI_ENUM* cUSD;
// The stored sense is reversed, so the default 1 means "Disabled", and a cleared 0 would switch
// the feature on.
FI_ENUM* rxCallQ;
// The length is 4 rather than the 3 of a channel ID because the field must also hold the word
// "NONE".
FI_STRING* diversionChannel;
FI_STRING* diversionStatus;
FI_STRING* quietStatus;
FI_STRING* activateStunStatus;
FI_STRING* deactivateStunStatus;
// The 100 rows match the numbers 0 to 99 that statDisp_no allows, so a full array can give each
// row its own number. Raise both limits together.
FI_ROW_ARRAY* statDisp;
FI_INTEGER* statDisp_no;
FI_STRING* statDisp_msg;
FI_ROW_ARRAY* presetSig;
// The range 0 to 19 has as many numbers as presetSig has rows, so 20 rows can be told apart by
// number.
FI_INTEGER* presetSig_number;
FI_STRING* presetSig_label;
// The two signalling cells keep the length of 6 used by the channel columns, since the same
// receive and transmit rules store their normal form in both places.
FI_STRING* presetSig_rxSig;
FI_STRING* presetSig_txSig;
FI_INTEGER* selcallTxTolerance;
FI_INTEGER* reverseToneBurstDuration;

namespace {

// ---- Choice tables, in entry order --------------------------------------------------------------
constexpr FIELD_ENTRY RADIO_TYPES[] = {
    {49, "K6580-31XX(136-154 MHz)"},  {50, "K6580-32XX(146-174 MHz)"},
    {65, "K6580-41XX(174-195 MHz)"},  {66, "K6580-42XX(184-208 MHz)"},
    {81, "K6580-51XX(400-440 MHz)"},  {82, "K6580-52XX(440-470 MHz)"},
    {83, "K6580-53XX(470-520 MHz)"},  {85, "K6580-55XX(450-470 MHz)"},
    {86, "K6580-56XX(470-490 MHz)"},  {112, "K6580-70XX(336-366 MHz)"},
    {113, "K6580-71XX(360-400 MHz)"}, {114, "K6580-72XX(300-340 MHz)"},
};
constexpr FIELD_ENTRY LANGUAGES[] = {{0, "English"}, {1, "German"}, {2, "French"}};
constexpr FIELD_ENTRY CONFIGURATIONS[] = {{0, "Not Set"}, {4, "     K6580"}};
// This table and the next hold the same pairs in opposite order, and the two "Enabled"/"Disabled"
// tables after them do likewise. The order sets how the choices are listed, while the first number
// of a pair is what gets stored.
constexpr FIELD_ENTRY NOT_FITTED_0_FITTED_1[] = {{0, "Not Fitted"}, {1, "Fitted"}};
constexpr FIELD_ENTRY FITTED_1_NOT_FITTED_0[] = {{1, "Fitted"}, {0, "Not Fitted"}};
constexpr FIELD_ENTRY ENABLED_1_DISABLED_0[] = {{1, "Enabled"}, {0, "Disabled"}};
constexpr FIELD_ENTRY DISABLED_0_ENABLED_1[] = {{0, "Disabled"}, {1, "Enabled"}};
// manDial and rxCallQ: "Enabled" stores 0.
constexpr FIELD_ENTRY ENABLED_0_DISABLED_1[] = {{0, "Enabled"}, {1, "Disabled"}};
constexpr FIELD_ENTRY POLARITIES[] = {{0, "Normal"}, {1, "Inverted"}};
constexpr FIELD_ENTRY CTCSS_FILTERS[] = {{1, "All"}, {0, "CTCSS/DCS"}};
constexpr FIELD_ENTRY MONITOR_FUNCTIONS[] = {{1, "All Mutes"}, {0, "SELCALL Muting"}};
constexpr FIELD_ENTRY ACTIVE_1_INACTIVE_0[] = {{1, "Active"}, {0, "Inactive"}};
// There is no 2.
constexpr FIELD_ENTRY TX_INHIBITS[] = {{0, "NONE"}, {1, "Busy"}, {3, "Mute"}};
constexpr FIELD_ENTRY AUX_KEY_OPERATIONS[] = {{1, "Momentary"}, {0, "Latching"}};
constexpr FIELD_ENTRY AUX_ACTIVE_STATES[] = {{0, "High"}, {1, "Low"}};
// Percentages.
constexpr FIELD_ENTRY POWER_OFF_SAVES[] = {
    {0, "Disabled"}, {25, "Low"}, {63, "Medium"}, {100, "High"}};
constexpr FIELD_ENTRY ON_1_OFF_0[] = {{1, "On"}, {0, "Off"}};
constexpr FIELD_ENTRY DEFAULT_MODES[] = {
    {0, "Channel"},     {1, "DTMF"}, {2, "SELCALL"}, {3, "Status"},
    {4, "AlphaSymbol"}, {5, "Menu"}, {255, "NONE"},
};
constexpr FIELD_ENTRY SCROLLING_LISTS[] = {{1, "Wrap Around"}, {0, "End Stop"}};
// Seconds.
constexpr FIELD_ENTRY HANDSET_TIMERS[] = {
    {0, "Disabled"},  {10, "10 sec"},   {20, "20 sec"},   {30, "30 sec"},
    {40, "40 sec"},   {50, "50 sec"},   {60, "60 sec"},   {90, "90 sec"},
    {120, "120 sec"}, {180, "180 sec"}, {240, "240 sec"},
};
// The three keys store different values for their preset calls.
constexpr FIELD_ENTRY PGM1_KEY_FUNCTIONS[] = {
    {1, "Monitor Key"},
    {2, "Handset Mode"},
    {3, "Backlighting"},
    {4, "Low Power"},
    {5, "Auxiliary Output"},
    {6, "Preset Call (Normal)"},
    {8, "Preset Call (Emergency)"},
    {0, "Disabled"},
};
// Both preset calls are stored one higher than on the first key, 7 for 6 and 9 for 8, while 0 to 5
// keep their meaning on the three keys.
constexpr FIELD_ENTRY PGM2_KEY_FUNCTIONS[] = {
    {1, "Monitor Key"},
    {2, "Handset Mode"},
    {3, "Backlighting"},
    {4, "Low Power"},
    {5, "Auxiliary Output"},
    {7, "Preset Call (Normal)"},
    {9, "Preset Call (Emergency)"},
    {0, "Disabled"},
};
// With 10 and 11 no preset call value occurs in two of the three lists, so the stored number alone
// tells which key and which kind of call it belongs to.
constexpr FIELD_ENTRY EXTERN_KEY_FUNCTIONS[] = {
    {1, "Monitor Key"},
    {2, "Handset Mode"},
    {3, "Backlighting"},
    {4, "Low Power"},
    {5, "Auxiliary Output"},
    {10, "Preset Call (Normal)"},
    {11, "Preset Call (Emergency)"},
    {0, "Disabled"},
};
constexpr FIELD_ENTRY KEY_ACTIONS[] = {{0, "Normal"}, {1, "Long"}};
// SELCALL is listed second but stored as 2, and DTMF is listed last but stored as 1, so list
// positions and stored values differ.
constexpr FIELD_ENTRY KEY_SIGNALLING_TYPES[] = {{0, "None"}, {2, "SELCALL"}, {1, "DTMF"}};
constexpr FIELD_ENTRY YES_1_NO_0[] = {{1, "Yes"}, {0, "No"}};
// Bit sets.
constexpr FIELD_ENTRY GROUP_TYPES[] = {
    {1, "S"}, {2, "P"}, {4, "V"}, {12, "D"}, {19, "DP"}, {36, "VS"}, {44, "DS"},
};
constexpr FIELD_ENTRY N_0_Y_1[] = {{0, "N"}, {1, "Y"}};
// The stored values equal those of the key signalling types, but the first text is "NONE" here and
// "None" there. A case-sensitive comparison has to use the spelling of the right table.
constexpr FIELD_ENTRY SYMBOL_SIGNALLING_TYPES[] = {{0, "NONE"}, {2, "SELCALL"}, {1, "DTMF"}};
// Not in stored-value order.
constexpr FIELD_ENTRY TONE_SETS[] = {
    {4, "CCIR"},    {6, "EIA"},      {0, "EEA"},   {1, "ZVEI-I"},
    {2, "ZVEI-II"}, {5, "ZVEI-III"}, {3, "PZVEI"}, {7, "DZVEI"},
};
constexpr FIELD_ENTRY TONE_PERIODS[] = {
    {1, "20"}, {2, "33"}, {3, "40"}, {4, "50"}, {5, "60"}, {6, "70"}, {7, "100"},
};
constexpr FIELD_ENTRY GROUP_FORMATS[] = {{0, "Sigtec"}, {1, "International"}};

// Hz shown in MHz with 5 decimals; 2 decimals store the shown value x 100.
constexpr std::uint8_t MHZ = FI_UNIT_MEGA;

}  // namespace

// clang-format off
constexpr FIELD_ROW k6580FieldTable[K6580_FIELD_COUNT] = {
    // Specifications
    /*   1 */ Enum("radioType", &radioType, RADIO_TYPES, 49, 25).Notified("OnRadioTypeChanged", OnRadioTypeChanged),
    /*   2 */ Enum("radioLanguage", &radioLanguage, LANGUAGES, 0, 12),
    /*   3 */ String("chassisSrlNum", &chassisSrlNum, "00000000", 8).Notified("CheckChassisSrlNum", CheckChassisSrlNum),
    /*   4 */ String("cbsn", &cbsn, "Not Set", 8).Checked("CheckCbsn", CheckCbsn),
    /*   5 */ Enum("configuration", &configuration, CONFIGURATIONS, 0, 9),
    /*   6 */ Integer("txTimer", &txTimer, 60, 0, 250, 1),
    /*   7 */ Integer("lockOutTimer", &lockOutTimer, 30, 0, 250, 1),
    /*   8 */ Enum("selcall", &selcall, NOT_FITTED_0_FITTED_1, 0, 16).Notified("OnSelcallChanged", OnSelcallChanged),
    /*   9 */ Enum("dtmf", &dtmf, FITTED_1_NOT_FITTED_0, 0, 16).Notified("OnDtmfChanged", OnDtmfChanged),
    /*  10 */ Enum("hidChan", &hidChan, ENABLED_1_DISABLED_0, 0, 15),
    /*  11 */ Enum("repTalkAround", &repTalkAround, ENABLED_1_DISABLED_0, 0, 15),
    /*  12 */ Integer("numChan1", &numChan1, Provided("DefaultNumChan1", DefaultNumChan1), 1, 50, 1).Notified("CheckNumChan1", CheckNumChan1),
    /*  13 */ Integer("numChan2", &numChan2, 0, 0, 50, 1).Notified("CheckNumChan2", CheckNumChan2),
    /*  14 */ Integer("numGrp", &numGrp, 0, 0, 20, 1).Notified("CheckNumGrp", CheckNumGrp),
    /*  15 */ Integer("numSym", &numSym, 0, 0, 20, 1).Notified("CheckNumSym", CheckNumSym),
    // Options (I)
    /*  16 */ Enum("txDcsPolarity", &txDcsPolarity, POLARITIES, 0, 10).Notified("OnTxDcsPolarityChanged", OnTxDcsPolarityChanged),
    /*  17 */ Enum("rxDcsPolarity", &rxDcsPolarity, POLARITIES, 0, 10),
    /*  18 */ Enum("rtb", &rtb, ENABLED_1_DISABLED_0, 0, 15),
    /*  19 */ Enum("ctcssFilter", &ctcssFilter, CTCSS_FILTERS, 1, 11),
    /*  20 */ Enum("callKey", &callKey, ENABLED_1_DISABLED_0, 1, 15),
    /*  21 */ Enum("selMute", &selMute, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckSelMute", CheckSelMute),
    /*  22 */ Enum("autoMon", &autoMon, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckAutoMon", CheckAutoMon),
    /*  23 */ Enum("monFn", &monFn, MONITOR_FUNCTIONS, 1, 14),
    /*  24 */ Enum("monPwrUp", &monPwrUp, ACTIVE_1_INACTIVE_0, 0, 10),
    /*  25 */ Enum("monBP", &monBP, ENABLED_1_DISABLED_0, 1, 15),
    /*  26 */ Enum("monLP", &monLP, ENABLED_1_DISABLED_0, 1, 15),
    /*  27 */ Enum("txI", &txI, TX_INHIBITS, 0, 6),
    /*  28 */ Integer("autoQuiet", &autoQuiet, 0, 0, 255, 1),
    /*  29 */ Enum("auxKeyOpn", &auxKeyOpn, AUX_KEY_OPERATIONS, 1, 11).Notified("OnAuxKeyOpnChanged", OnAuxKeyOpnChanged),
    /*  30 */ Enum("auxActiveState", &auxActiveState, AUX_ACTIVE_STATES, 0, 11),
    /*  31 */ Integer("backlightOnTime", &backlightOnTime, 3, 1, 15, 1),
    // Options (II)
    /*  32 */ String("pwrUpMsg1", &pwrUpMsg1, "VEKT ELECTRONICS", 16).Notified("CheckPwrUpMsg1", CheckPwrUpMsg1),
    /*  33 */ String("pwrUpMsg2", &pwrUpMsg2, "     K6580", 16).Notified("CheckPwrUpMsg2", CheckPwrUpMsg2),
    /*  34 */ Enum("pwrOffSave", &pwrOffSave, POWER_OFF_SAVES, 63, 15).Notified("OnPwrOffSaveChanged", OnPwrOffSaveChanged),
    /*  35 */ Enum("econPwrUpState", &econPwrUpState, ON_1_OFF_0, 0, 5),
    /*  36 */ Enum("defaultMode", &defaultMode, DEFAULT_MODES, 0, 15).Checked("CheckDefaultMode", CheckDefaultMode),
    /*  37 */ Integer("grpHoldTime", &grpHoldTime, 5, 0, 15, 1),
    /*  38 */ Integer("vLID", &vLID, 60, 0, 2550, 10),
    /*  39 */ Integer("vPollInterval", &vPollInterval, 60, 1, 250, 1),
    /*  40 */ Enum("allConfBeeps", &allConfBeeps, ENABLED_1_DISABLED_0, 1, 15),
    /*  41 */ Enum("scrollingLists", &scrollingLists, SCROLLING_LISTS, 0, 15),
    /*  42 */ Enum("squelchControl", &squelchControl, DISABLED_0_ENABLED_1, 0, 15),
    /*  43 */ Enum("handsetTimer", &handsetTimer, HANDSET_TIMERS, 20, 10),
    // Options (III)
    /*  44 */ Enum("pgm1KeyFcn", &pgm1KeyFcn, PGM1_KEY_FUNCTIONS, 0, 24).Notified("CheckPgm1KeyFcn", CheckPgm1KeyFcn),
    /*  45 */ Enum("pgm1KeyAction", &pgm1KeyAction, KEY_ACTIONS, 0, 11),
    /*  46 */ String("pgm1Chan", &pgm1Chan, "0", 3).Checked("CheckPgm1Chan", CheckPgm1Chan),
    /*  47 */ String("pgm1Status", &pgm1Status, "N", 2).Checked("CheckPgm1Status", CheckPgm1Status),
    /*  48 */ Enum("pgm1SigType", &pgm1SigType, KEY_SIGNALLING_TYPES, 0, 9).Checked("CheckPgm1SigType", CheckPgm1SigType),
    /*  49 */ String("pgm1SigNo", &pgm1SigNo, "", 32).Checked("CheckPgm1SigNo", CheckPgm1SigNo),
    /*  50 */ Enum("pgm2KeyFcn", &pgm2KeyFcn, PGM2_KEY_FUNCTIONS, 0, 24).Notified("CheckPgm2KeyFcn", CheckPgm2KeyFcn),
    /*  51 */ Enum("pgm2KeyAction", &pgm2KeyAction, KEY_ACTIONS, 0, 11),
    /*  52 */ String("pgm2Chan", &pgm2Chan, "0", 3).Checked("CheckPgm2Chan", CheckPgm2Chan),
    /*  53 */ String("pgm2Status", &pgm2Status, "N", 2).Checked("CheckPgm2Status", CheckPgm2Status),
    /*  54 */ Enum("pgm2SigType", &pgm2SigType, KEY_SIGNALLING_TYPES, 0, 9).Checked("CheckPgm2SigType", CheckPgm2SigType),
    /*  55 */ String("pgm2SigNo", &pgm2SigNo, "", 32).Checked("CheckPgm2SigNo", CheckPgm2SigNo),
    /*  56 */ Enum("externKeyFcn", &externKeyFcn, EXTERN_KEY_FUNCTIONS, 0, 24).Notified("CheckExternKeyFcn", CheckExternKeyFcn),
    /*  57 */ Enum("externKeyAction", &externKeyAction, KEY_ACTIONS, 0, 11),
    /*  58 */ String("externChan", &externChan, "0", 3).Checked("CheckExternChan", CheckExternChan),
    /*  59 */ String("externStatus", &externStatus, "N", 2).Checked("CheckExternStatus", CheckExternStatus),
    /*  60 */ Enum("externSigType", &externSigType, KEY_SIGNALLING_TYPES, 0, 9).Checked("CheckExternSigType", CheckExternSigType),
    /*  61 */ String("externSigNo", &externSigNo, "", 32).Checked("CheckExternSigNo", CheckExternSigNo),
    // Channels (I)
    /*  62 */ Array("chan1", &chan1, 12, 50, 1, 1),
    /*  63 */ String("chan1_chanId", &chan1_chanId, ProvidedText("DefaultChan1ChanId", DefaultChan1ChanId), 3).In(&chan1).Notified("CheckChan1ChanId", CheckChan1ChanId),
    /*  64 */ String("chan1_chanName", &chan1_chanName, ProvidedText("DefaultChan1ChanName", DefaultChan1ChanName), 8).In(&chan1).Notified("CheckChan1ChanName", CheckChan1ChanName),
    /*  65 */ Integer("chan1_rxFreq", &chan1_rxFreq, 0, Provided("MinChan1RxFreq", MinChan1RxFreq), Provided("MaxChan1RxFreq", MaxChan1RxFreq), 1).Unit(MHZ, 5).In(&chan1).Notified("CheckChan1RxFreq", CheckChan1RxFreq),
    /*  66 */ Integer("chan1_txFreq", &chan1_txFreq, 0, Provided("MinChan1TxFreq", MinChan1TxFreq), Provided("MaxChan1TxFreq", MaxChan1TxFreq), 1).Unit(MHZ, 5).In(&chan1).Notified("CheckChan1TxFreq", CheckChan1TxFreq),
    /*  67 */ String("chan1_ctcssDcsRx", &chan1_ctcssDcsRx, "", 6).In(&chan1).Notified("CheckChan1CtcssDcsRx", CheckChan1CtcssDcsRx),
    /*  68 */ String("chan1_ctcssDcsTx", &chan1_ctcssDcsTx, "", 6).In(&chan1).Checked("CheckChan1CtcssDcsTx", CheckChan1CtcssDcsTx),
    /*  69 */ Integer("chan1_txCodeNum", &chan1_txCodeNum, 1, 0, 5, 1).In(&chan1),
    /*  70 */ String("chan1_repNum", &chan1_repNum, "N", 1).In(&chan1).Checked("CheckChan1RepNum", CheckChan1RepNum),
    /*  71 */ String("chan1_txPower", &chan1_txPower, "H", 1).In(&chan1).Checked("CheckChan1TxPower", CheckChan1TxPower),
    /*  72 */ String("chan1_squelchSetting", &chan1_squelchSetting, "T", 1).In(&chan1).Checked("CheckChan1SquelchSetting", CheckChan1SquelchSetting),
    /*  73 */ String("chan1_bandWidth", &chan1_bandWidth, "N", 1).In(&chan1).Checked("CheckChan1BandWidth", CheckChan1BandWidth),
    /*  74 */ Butt("chan1_birdie", &chan1_birdie, YES_1_NO_0, 0, 0).In(&chan1),
    // Channels (II)
    /*  75 */ Array("chan2", &chan2, 12, 50, 0, 0),
    /*  76 */ String("chan2_chanId", &chan2_chanId, ProvidedText("DefaultChan2ChanId", DefaultChan2ChanId), 3).In(&chan2).Notified("CheckChan2ChanId", CheckChan2ChanId),
    /*  77 */ String("chan2_chanName", &chan2_chanName, ProvidedText("DefaultChan2ChanName", DefaultChan2ChanName), 8).In(&chan2).Notified("CheckChan2ChanName", CheckChan2ChanName),
    /*  78 */ Integer("chan2_rxFreq", &chan2_rxFreq, 0, Provided("MinChan2RxFreq", MinChan2RxFreq), Provided("MaxChan2RxFreq", MaxChan2RxFreq), 1).Unit(MHZ, 5).In(&chan2).Notified("CheckChan2RxFreq", CheckChan2RxFreq),
    /*  79 */ Integer("chan2_txFreq", &chan2_txFreq, 0, Provided("MinChan2TxFreq", MinChan2TxFreq), Provided("MaxChan2TxFreq", MaxChan2TxFreq), 1).Unit(MHZ, 5).In(&chan2).Notified("CheckChan2TxFreq", CheckChan2TxFreq),
    /*  80 */ String("chan2_ctcssDcsRx", &chan2_ctcssDcsRx, "", 6).In(&chan2).Notified("CheckChan2CtcssDcsRx", CheckChan2CtcssDcsRx),
    /*  81 */ String("chan2_ctcssDcsTx", &chan2_ctcssDcsTx, "", 6).In(&chan2).Checked("CheckChan2CtcssDcsTx", CheckChan2CtcssDcsTx),
    /*  82 */ Integer("chan2_txCodeNum", &chan2_txCodeNum, 1, 0, 5, 1).In(&chan2),
    /*  83 */ String("chan2_repNum", &chan2_repNum, "N", 1).In(&chan2).Checked("CheckChan2RepNum", CheckChan2RepNum),
    /*  84 */ String("chan2_txPower", &chan2_txPower, "H", 1).In(&chan2).Checked("CheckChan2TxPower", CheckChan2TxPower),
    /*  85 */ String("chan2_squelchSetting", &chan2_squelchSetting, "T", 1).In(&chan2).Checked("CheckChan2SquelchSetting", CheckChan2SquelchSetting),
    /*  86 */ String("chan2_bandWidth", &chan2_bandWidth, "N", 1).In(&chan2).Checked("CheckChan2BandWidth", CheckChan2BandWidth),
    /*  87 */ Butt("chan2_birdie", &chan2_birdie, YES_1_NO_0, 0, 0).In(&chan2),
    // Scan Groups
    /*  88 */ Array("grp", &grp, 5, 20, 0, 0),
    /*  89 */ String("grp_id", &grp_id, ProvidedText("DefaultGrpId", DefaultGrpId), 3).In(&grp).Notified("CheckGrpId", CheckGrpId),
    /*  90 */ String("grp_name", &grp_name, ProvidedText("DefaultGrpName", DefaultGrpName), 8).In(&grp).Notified("CheckGrpName", CheckGrpName),
    /*  91 */ Butt("grp_type", &grp_type, GROUP_TYPES, 1, 1).In(&grp),
    /*  92 */ Butt("grp_programmable", &grp_programmable, N_0_Y_1, 0, 1).In(&grp).Checked("CheckGrpProgrammable", CheckGrpProgrammable),
    /*  93 */ String("grp_member", &grp_member, "0", 3).Cells(16, 1, 2).In(&grp).Checked("CheckGrpMember", CheckGrpMember),
    // Alpha Symbols
    /*  94 */ Array("sym", &sym, 5, 20, 0, 0),
    /*  95 */ String("sym_name", &sym_name, ProvidedText("DefaultSymName", DefaultSymName), 8).In(&sym).Notified("CheckSymName", CheckSymName),
    /*  96 */ String("sym_newChan", &sym_newChan, "0", 3).In(&sym).Checked("CheckSymNewChan", CheckSymNewChan),
    /*  97 */ String("sym_newStatus", &sym_newStatus, "N", 2).In(&sym).Checked("CheckSymNewStatus", CheckSymNewStatus),
    /*  98 */ Butt("sym_sigType", &sym_sigType, SYMBOL_SIGNALLING_TYPES, 0, 7).In(&sym).Checked("CheckSymSigType", CheckSymSigType).Notified("OnSymSigTypeChanged", OnSymSigTypeChanged),
    /*  99 */ String("sym_sigSeq", &sym_sigSeq, "", 32).In(&sym).Checked("CheckSymSigSeq", CheckSymSigSeq),
    // DTMF
    /* 100 */ Enum("autoTx", &autoTx, ENABLED_1_DISABLED_0, 1, 15).Notified("OnDtmfTxModeChanged", OnDtmfTxModeChanged),
    /* 101 */ Enum("manDial", &manDial, ENABLED_0_DISABLED_1, 0, 15),
    /* 102 */ Enum("bufMode", &bufMode, ENABLED_1_DISABLED_0, 0, 15).Notified("OnDtmfTxModeChanged", OnDtmfTxModeChanged),
    /* 103 */ Enum("pttShift", &pttShift, ENABLED_1_DISABLED_0, 0, 15),
    /* 104 */ Enum("dtmfAniTransmission", &dtmfAniTransmission, ENABLED_1_DISABLED_0, 0, 15),
    /* 105 */ Integer("txKeyDelay", &txKeyDelay, 500, 10, 2550, 10),
    /* 106 */ Integer("interDigitHold", &interDigitHold, 1000, 10, 2550, 10),
    /* 107 */ Integer("minToneDura", &minToneDura, 60, 8, 1020, 4),
    /* 108 */ Integer("minSToneDura", &minSToneDura, 60, 8, 1020, 4),
    /* 109 */ Integer("interToneGap", &interToneGap, 1000, 10, 2550, 10),
    // SELCALL Identity
    /* 110 */ String("txFormat", &txFormat, "RRRRR--S", 42).Checked("OnTxFormatChanged", OnTxFormatChanged).Notified("CheckTxFormat", CheckTxFormat),
    /* 111 */ String("rxFormat", &rxFormat, "RRRRR--S", 34).Checked("CheckRxFormatAgainstTxFormat", CheckRxFormatAgainstTxFormat).Notified("CheckRxFormat", CheckRxFormat),
    /* 112 */ String("txCall1", &txCall1, "00000-0", 11).Checked("CheckTxCall1", CheckTxCall1),
    /* 113 */ String("txCall2", &txCall2, "00000-0", 11).Checked("CheckTxCall2", CheckTxCall2),
    /* 114 */ String("txCall3", &txCall3, "00000-0", 11).Checked("CheckTxCall3", CheckTxCall3),
    /* 115 */ String("txCall4", &txCall4, "00000-0", 11).Checked("CheckTxCall4", CheckTxCall4),
    /* 116 */ String("txCall5", &txCall5, "00000-0", 11).Checked("CheckTxCall5", CheckTxCall5),
    /* 117 */ String("repSeq1", &repSeq1, "NONE", 8).Checked("CheckRepSeq1", CheckRepSeq1),
    /* 118 */ String("repSeq2", &repSeq2, "NONE", 8).Checked("CheckRepSeq2", CheckRepSeq2),
    /* 119 */ String("repSeq3", &repSeq3, "NONE", 8).Checked("CheckRepSeq3", CheckRepSeq3),
    /* 120 */ String("repSeq4", &repSeq4, "NONE", 8).Checked("CheckRepSeq4", CheckRepSeq4),
    /* 121 */ String("repSeq5", &repSeq5, "NONE", 8).Checked("CheckRepSeq5", CheckRepSeq5),
    /* 122 */ String("rxDecode", &rxDecode, "00000", 8).Checked("CheckRxDecode", CheckRxDecode),
    /* 123 */ String("aniSeq", &aniSeq, "NONE", 11).Checked("CheckAniSeq", CheckAniSeq),
    /* 124 */ String("autoAckSeq", &autoAckSeq, "NONE", 11).Checked("CheckAutoAckSeq", CheckAutoAckSeq),
    /* 125 */ String("monSeq", &monSeq, "NONE", 8).Checked("CheckMonSeq", CheckMonSeq),
    /* 126 */ String("callIdentSeq", &callIdentSeq, "NONE", 8).Checked("CheckCallIdentSeq", CheckCallIdentSeq),
    // SELCALL Setup
    /* 127 */ Enum("toneSet", &toneSet, TONE_SETS, 4, 10).Notified("OnToneSetChanged", OnToneSetChanged),
    /* 128 */ Enum("tonePeriod", &tonePeriod, TONE_PERIODS, 1, 5),
    /* 129 */ String("lIT", &lIT, "N", 1).Notified("CheckLIT", CheckLIT),
    /* 130 */ Integer("lID", &lID, Provided("DefaultLID", DefaultLID), 0, 5000, 20),
    /* 131 */ Enum("grpFmt", &grpFmt, GROUP_FORMATS, 0, 15),
    /* 132 */ Enum("toneBlank", &toneBlank, ENABLED_1_DISABLED_0, 1, 15),
    /* 133 */ Integer("dialLen", &dialLen, 3, 0, Provided("MaxDialLen", MaxDialLen), 1),
    /* 134 */ Enum("leadingAni", &leadingAni, ENABLED_1_DISABLED_0, 0, 15),
    /* 135 */ Enum("randomAni", &randomAni, ENABLED_1_DISABLED_0, 0, 15),
    /* 136 */ Enum("trailingAni", &trailingAni, ENABLED_1_DISABLED_0, 0, 15),
    /* 137 */ Integer("aniSupTime", &aniSupTime, 30, 0, 155, 5),
    /* 138 */ Integer("intAlert", &intAlert, 30, 0, 250, 1),
    /* 139 */ Integer("autoAckDelayTime", &autoAckDelayTime, 100, 20, 800, 10).Unit(0, 2),  // 1.00, 0.20 to 8.00, step 0.10
    /* 140 */ Integer("maxStatusDigit", &maxStatusDigit, 0, Provided("MinMaxStatusDigit", MinMaxStatusDigit), Provided("MaxMaxStatusDigit", MaxMaxStatusDigit), 1).Notified("CheckMaxStatusDigit", CheckMaxStatusDigit),
    // SELCALL Features
    /* 141 */ Enum("grpDial", &grpDial, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckGrpDial", CheckGrpDial),
    /* 142 */ Enum("deferCall", &deferCall, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckDeferCall", CheckDeferCall),
    /* 143 */ Enum("thirdToneReset", &thirdToneReset, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckThirdToneReset", CheckThirdToneReset),
    /* 144 */ Enum("autoCallIdent", &autoCallIdent, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckAutoCallIdent", CheckAutoCallIdent),
    /* 145 */ Enum("aniDecoding", &aniDecoding, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckAniDecoding", CheckAniDecoding),
    /* 146 */ Enum("cUSD", &cUSD, ENABLED_1_DISABLED_0, 0, 15).Checked("CheckCUSD", CheckCUSD),
    /* 147 */ Enum("rxCallQ", &rxCallQ, ENABLED_0_DISABLED_1, 1, 15).Checked("CheckRxCallQ", CheckRxCallQ),
    /* 148 */ String("diversionChannel", &diversionChannel, "NONE", 4).Checked("CheckDiversionChannel", CheckDiversionChannel),
    /* 149 */ String("diversionStatus", &diversionStatus, "NONE", 4).Checked("CheckDiversionStatus", CheckDiversionStatus),
    /* 150 */ String("quietStatus", &quietStatus, "NONE", 4).Checked("CheckQuietStatus", CheckQuietStatus),
    /* 151 */ String("activateStunStatus", &activateStunStatus, "NONE", 4).Checked("CheckActivateStunStatus", CheckActivateStunStatus),
    /* 152 */ String("deactivateStunStatus", &deactivateStunStatus, "NONE", 4).Checked("CheckDeactivateStunStatus", CheckDeactivateStunStatus),
    // Status Display
    /* 153 */ Array("statDisp", &statDisp, 2, 100, 0, 0),
    /* 154 */ Integer("statDisp_no", &statDisp_no, Provided("DefaultStatDispNo", DefaultStatDispNo), 0, 99, 1).In(&statDisp),
    /* 155 */ String("statDisp_msg", &statDisp_msg, ProvidedText("DefaultStatDispMsg", DefaultStatDispMsg), 8).In(&statDisp).Notified("CheckStatDispMsg", CheckStatDispMsg),
    // Preset Chan Signalling
    /* 156 */ Array("presetSig", &presetSig, 4, 20, 0, 0),
    /* 157 */ Integer("presetSig_number", &presetSig_number, Provided("DefaultPresetSigNumber", DefaultPresetSigNumber), 0, 19, 1).In(&presetSig).Notified("CheckPresetSigNumber", CheckPresetSigNumber),
    /* 158 */ String("presetSig_label", &presetSig_label, ProvidedText("DefaultPresetSigLabel", DefaultPresetSigLabel), 8).In(&presetSig).Checked("CheckPresetSigLabel", CheckPresetSigLabel),
    /* 159 */ String("presetSig_rxSig", &presetSig_rxSig, "", 6).In(&presetSig).Checked("CheckPresetSigRxSig", CheckPresetSigRxSig),
    /* 160 */ String("presetSig_txSig", &presetSig_txSig, "", 6).In(&presetSig).Checked("CheckPresetSigTxSig", CheckPresetSigTxSig),
    // Radio Calibration Parameters
    /* 161 */ Integer("selcallTxTolerance", &selcallTxTolerance, 12, 0, 12, 1),
    /* 162 */ Integer("reverseToneBurstDuration", &reverseToneBurstDuration, 150, 0, 255, 1),
};
// clang-format on

static_assert(FieldTableIsConsistent(k6580FieldTable));

// Must run before any rule or codec uses the global pointers, which are null until then. The table
// itself is constant; it can hold the pointers' addresses at compile time, though the items are
// made at run time.
void BuildFieldTable(FI_LIST* list) {
    BuildFieldItems(k6580FieldTable, list);
}

// The identifiers in the table are spelled like the global pointers, so "chan1_rxFreq" names the
// item that chan1_rxFreq points to. Renaming an identifier therefore changes what callers of this
// lookup must pass.
FI_ITEM* FieldItem(const char* identifier) {
    return FindFieldItem(k6580FieldTable, identifier);
}
