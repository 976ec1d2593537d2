/*
 * Describes the tool's fields in one compile-time table and defines the global item pointers
 * through which the fields are reached. A row ties an identifier to the address of a pointer, with
 * a default, a range and step or a choice table, and the rules to run on the value. Limits wrapped
 * in Provided come from functions instead of fixed numbers, and In attaches a field to its array.
 * BuildFieldTable hands the table and a list to the shared builder, and FieldItem searches the
 * same table by identifier. The pointers have static storage and start null, so the build must
 * come before any use of an item.
 */
#include "tools/trunked/trunked_field_table.h"

#include "tools/trunked/trunked_acquisition.h"
#include "tools/trunked/trunked_channel_blocks.h"
#include "tools/trunked/trunked_conventional.h"
#include "tools/trunked/trunked_data_parameters.h"
#include "tools/trunked/trunked_dialling_dtmf.h"
#include "tools/trunked/trunked_fleet_parameters.h"
#include "tools/trunked/trunked_lookup_table.h"
#include "tools/trunked/trunked_model_rule.h"
#include "tools/trunked/trunked_network.h"
#include "tools/trunked/trunked_own_fleet.h"
#include "tools/trunked/trunked_own_numbers.h"
#include "tools/trunked/trunked_presets.h"
#include "tools/trunked/trunked_radio_page.h"
#include "tools/trunked/trunked_unit_identity.h"

using namespace field_rows;

// ---- The items ----------------------------------------------------------------------------------
FI_ENUM* radioModel;
// The default, 49, is a stored value from RADIO_TYPES and not a position in it: the table has
// eleven entries, so 49 would lie far outside it as an index. The same holds for the defaults of
// the other choice fields.
FI_ENUM* radioType;
// "Not Set" is an ordinary default text, seven characters in a field of eight, so code that asks
// whether a number was entered has to compare with that text and not with an empty one.
FI_STRING* cbsn;
FI_STRING* essn;
// Not interchangeable with radioModel, though the labels are the same: 0 and 4 trade places. The
// model that radioModel stores as 4 is 0 here, and "Not Set" is 0 there but 4 here, which is also
// the default. Only 1 and 3 can be copied across unchanged.
FI_ENUM* configuration;
// The default comes from a function while the range is fixed at 0 to 255, one byte, so whatever
// DefaultManfCode returns has to fit in that range.
FI_INTEGER* manfCode;
FI_INTEGER* modelCode;
// The upper limit 262143 is 2^18 - 1, so the number fills 18 bits at most.
FI_INTEGER* esn;
FI_STRING* chassisSrlNum;
FI_ENUM* interNationalLang;
FI_STRING* networkName;
// Of the four network flags this is the one that starts as 1, "Enabled"; the other three start as
// 0. A new set of fields therefore has one network switched on.
FI_BUTT* networkOneEnabled;
FI_BUTT* networkTwoEnabled;
FI_BUTT* networkThreeEnabled;
FI_BUTT* networkFourEnabled;
FI_INTEGER* databaseToProgram;
// Held as text with two rules: the Checked one is given for the text and the Notified one for the
// accepted value. The default "20" equals the default of numRngForIndCallsLowVal, so the two
// defaults agree with the individual range 20 to 89.
FI_STRING* ownIndNum;
// The first number of an Array row counts its member rows, here number, prefix, ident and
// userProgrammable, so 4. A member added to or taken from an array needs that count changed too.
// The remaining numbers are all 8 here, where the optional tables such as presetNum end in 0, 0.
FI_ROW_ARRAY* ownGpAdr;
FI_STRING* ownGpAdr_number;
FI_INTEGER* ownGpAdr_prefix;
// The lower limit comes from a function but the upper one is fixed at 8100, and the default is 0.
// primeEmergAdrIdent is set up the same way, with a minimum function of its own.
FI_INTEGER* ownGpAdr_ident;
FI_BUTT* ownGpAdr_userProgrammable;
// Its top value, 8, equals the row count given for ownGpAdr. Keep the two in step: a larger limit
// here would promise more addresses than that array is declared for.
FI_INTEGER* maxNumberGrpAddress;
FI_ENUM* ctrlCat;
FI_BUTT* callQueuing;
// The limits of all four range ends come from functions, while the defaults are plain numbers: 20
// to 89 for individual calls and 0 to 0 for group calls. A change to the functions should keep
// these defaults inside the limits they return.
FI_INTEGER* numRngForIndCallsLowVal;
FI_INTEGER* numRngForIndCallsHighVal;
FI_INTEGER* numRngForGpCallsLowVal;
FI_INTEGER* numRngForGpCallsHighVal;
// The type has a Checked rule and the code takes its maximum from MaxAcqAuthrnCode, so the code's
// upper limit is not a constant that other code may copy.
FI_ROW_ARRAY* acqAuthrn;
FI_ENUM* acqAuthrn_type;
FI_INTEGER* acqAuthrn_code;
// The length starts at 1, never 0, while the value may be 0. The maxima of both come from
// functions; only the priority has a fixed range, 1 to 10, with the default at its top.
FI_ROW_ARRAY* nddPrefData;
FI_INTEGER* nddPrefData_fldLen;
FI_INTEGER* nddPrefData_priority;
FI_INTEGER* nddPrefData_value;
FI_INTEGER* homeZone;
// The array's 100 matches the numbers presetNum_num can take, 0 to 99. A wider number range
// without more rows, or the reverse, would break that match. The default number of a row comes
// from DefaultPresetNumNum, as one constant would give new rows the same number.
FI_ROW_ARRAY* presetNum;
FI_INTEGER* presetNum_num;
FI_STRING* presetNum_label;
// Has both kinds of rule: CheckPresetNumCallStr for the text and CheckPresetRowLimit as the
// notified one. All five call strings of the table take up to 31 characters, start empty and have
// a Checked rule; this is the one with a Notified rule as well.
FI_STRING* presetNum_callStr;
FI_INTEGER* quickAccesskey1;
FI_INTEGER* quickAccesskey2;
// Numbers here run from 1 to 30 and match the array's 30, whereas preset numbers start at 0.
// Turning a status number into a zero-based position takes away 1: status 30 is position 29.
FI_ROW_ARRAY* statLabels;
FI_INTEGER* statLabels_num;
// The default is text supplied by a function, so a label need not start empty as presetNum_label
// does.
FI_STRING* statLabels_msg;
FI_BUTT* txInhibitOnBusy;
FI_BUTT* accessConvenchannel;
// Access numbers begin at 101, above the preset numbers, which end at 99, so the two ranges do not
// overlap. The upper limit and the default of the access number come from functions.
FI_ROW_ARRAY* convChan;
FI_INTEGER* convChan_accessNum;
// Stored in Hz and shown in MHz with five decimals: 146012500 reads 146.01250. The last decimal
// stands for 10 Hz while the step is 1 Hz, so the final Hz digit has no place on the screen.
FI_INTEGER* convChan_rxFreq;
FI_INTEGER* convChan_txFreq;
// Three-valued, with 2 for "Off", so a test for nonzero would take a receive-only channel for a
// high-power one. Compare with 1 for "High".
FI_BUTT* convChan_txPower;
FI_BUTT* convChan_siglng;
// Begins the group of dialling switches, whose coding is not uniform. Here 0 means "Enabled" and
// is the default, so calls are allowed when the value is zero. Compare each switch with the values
// in its own choice table instead of treating nonzero as on.
FI_BUTT* pabxCalls;
FI_BUTT* pstnCalls;
FI_BUTT* interfleetCalls;
// Stores 255 for "Disabled", its default, where its neighbours store 1. A comparison with 1 would
// miss the disabled state.
FI_BUTT* interfleetGpCalls;
FI_BUTT* alliCalls;
FI_BUTT* ntOpServCalls;
FI_BUTT* abbrevDial;
// The default is the top of its range, 0 to 49, so a fresh set of fields starts with the widest
// limit. The switch abbrevDial has a change rule; this number has none of its own.
FI_INTEGER* abbrevDiallingLmt;
FI_BUTT* statusCalls;
FI_BUTT* divertOwnCalls;
FI_BUTT* divertThirdPartyCalls;
FI_BUTT* dontDisturb;
// The odd one out among the dialling switches: 1 means "Enabled" here, and the default 0 means
// "Disabled". In pabxCalls the same two numbers mean the opposite.
FI_BUTT* drctDespCalls;
// Starts as 2, "Handset Mode", while the second key starts as 4, "Low Power". Both keys have a
// Notified rule on the function and a separate 31-character call string with its own check.
FI_ENUM* pgm1KeyFcn;
FI_ENUM* pgm1KeyAction;
FI_STRING* pgm1KeyCallStr;
FI_ENUM* pgm2KeyFcn;
FI_ENUM* pgm2KeyAction;
FI_STRING* pgm2KeyCallStr;
FI_ENUM* auxKeyOpn;
FI_ENUM* auxActiveState;
FI_STRING* ecrCallStr;
FI_ENUM* callbackFclty;
FI_ENUM* toneSet;
// The change rule sits on this switch and not on keyConBeeps, so code that reacts to the pair
// belongs in OnAllConBeepsChanged. Both start as 1, "Enabled".
FI_ENUM* allConBeeps;
FI_ENUM* keyConBeeps;
// Both power-up defaults fill the 16 characters exactly. The second is an 8-character text with
// four spaces on either side, 4 + 8 + 4 = 16, so trimming its spaces would lose the centring.
FI_STRING* pwrUpMsg1;
FI_STRING* pwrUpMsg2;
// Neither choice is 0: 1 is "Disabled" and 2 is "Enabled". A plain truth test would therefore
// always read as enabled; compare with 2.
FI_ENUM* testModeOnPwrUp;
FI_ENUM* bkLighting;
FI_INTEGER* backlightingTimer;
// The upper limit 32767 is 2^15 - 1, the largest value of a signed 16-bit number.
FI_INTEGER* valueOfInfoInRqr;
FI_ENUM* optBrdType;
// The stored number is the time in seconds, with 0 for no timer, and 20 is the default. The
// choices go by tens up to 60 and then widen to 90, 120, 180 and 240, so a time such as 70 has no
// entry.
FI_ENUM* handsetTimer;
// Its numPref and ftNum members use the same ranges and defaults as ftNumPref and ftIndNum of the
// own fleet, 200 to 327 and 2001 to 6050. Change these ranges in both places.
FI_ROW_ARRAY* lookupTable;
FI_INTEGER* lookupTable_numPref;
FI_INTEGER* lookupTable_ftNum;
FI_BUTT* lookupTable_ftType;
FI_INTEGER* lookupTable_highestNumInFt;
// The text is at most five characters and its default comes from a function. It has a Checked rule
// for the text and then a Notified one, so both have to be considered when the accepted format
// changes.
FI_STRING* lookupTable_accessStr;
// The five DTMF times are in milliseconds, and each step divides its limits exactly. Counted in
// steps the maxima fit in one byte: 2550 / 10 = 255, 1020 / 4 = 255 and 500 / 2 = 250. A larger
// maximum with the same step could pass 255.
FI_INTEGER* transmitKeyDelay;
FI_INTEGER* interdigitTxHoldTime;
FI_INTEGER* miniToneDurationDigit;
FI_INTEGER* miniToneDurationStarHash;
FI_INTEGER* miniIntertoneGap;
FI_ENUM* shortDataMessage;
FI_INTEGER* tGI;
FI_INTEGER* tGG;
FI_STRING* SDMDespCallStr;
// The default is made of the other own-fleet defaults: prefix 200, fleet number 2001 and unit
// number 20 give "200" + "2001" + "20" = "200200120". A change to the default of ftNumPref,
// ftIndNum or ownIndNum therefore needs this text changed too.
FI_STRING* interPrefixStringIndFt;
// The range 200 to 327 has 128 values, as many as the 0 to 127 of ownGpAdr_prefix and
// primeEmergAdrPrefix. The two differ by 200, so 205 in the one form corresponds to 5 in the
// other.
FI_INTEGER* ftNumPref;
FI_INTEGER* ftIndNum;
FI_INTEGER* highIndNumInFt;
// The group counterparts start as "0", 0 and 0, so unlike the individual fleet no group fleet is
// filled in by default. The limits of ftGpNum and highGpNumInFt come from functions.
FI_STRING* interPrefixStringGrpFt;
FI_INTEGER* ftGpNum;
FI_INTEGER* highGpNumInFt;
// The choices are the single bits 1, 2, 4 and 8, but the field is a choice list with one entry for
// each bit and none for a combination such as 3. A change runs OnDiallingSchemeChanged.
FI_ENUM* diallingScheme;
FI_ENUM* annNumModel;
FI_INTEGER* primeDespNum;
FI_INTEGER* primeEmergAdrNumber;
FI_INTEGER* primeEmergAdrPrefix;
FI_INTEGER* primeEmergAdrIdent;
FI_ENUM* foacsu;
// Even the step comes from a function, as it does for defEmergCallTimeLimit and the channel
// spacing. The fixed default, 60, has to suit whichever limits and step those functions return.
FI_INTEGER* defCallTimeLimit;
FI_INTEGER* defEmergCallTimeLimit;
FI_ENUM* callTimeCountup;
FI_ENUM* ignoreTSCcalltimelimit;
// The default row runs from prefix 0 to prefix 127 and so covers the whole prefix range at once.
// The array's 128 is enough for one row per prefix. Start and stop each have a Notified rule,
// because a change to either end alters the span.
FI_ROW_ARRAY* annFleetStructure;
FI_INTEGER* annFleetStructure_prefixStart;
FI_INTEGER* annFleetStructure_prefixStop;
FI_INTEGER* annFleetStructure_fpp;
FI_INTEGER* annFleetStructure_mep;
FI_BUTT* ntType;
FI_INTEGER* ntIdentCode;
FI_STRING* syncSeq;
// The three lengths have maxima from functions, and silFldLen has its minimum from one as well.
// The defaults are 7, 3 and 0; a new default must fit all of those limits.
FI_INTEGER* areaFldLen;
FI_INTEGER* zoneFldLen;
FI_INTEGER* silFldLen;
FI_INTEGER* numPresselOnMsg;
FI_INTEGER* numPresselOffMsg;
FI_BUTT* preEmphasis;
FI_INTEGER* nc1C;
FI_INTEGER* nc1T;
FI_INTEGER* nc2C;
FI_INTEGER* nc2T;
FI_INTEGER* nvC;
FI_INTEGER* nvT;
// From here to nx2T the maxima come from four separate functions, whereas nc1C to nc2T have a
// fixed 0 to 255.
FI_INTEGER* nx1C;
FI_INTEGER* nx1T;
FI_INTEGER* nx2C;
FI_INTEGER* nx2T;
FI_INTEGER* nz1;
FI_INTEGER* nz2;
FI_INTEGER* ts;
FI_INTEGER* nw;
FI_INTEGER* nd1;
FI_INTEGER* nd2;
FI_INTEGER* ne;
FI_INTEGER* nr;
FI_INTEGER* tc;
FI_INTEGER* td;
FI_INTEGER* tj;
FI_INTEGER* tn;
FI_INTEGER* tt;
FI_INTEGER* ta;
FI_INTEGER* tb;
FI_INTEGER* tp;
FI_INTEGER* tw;
// Both limits come from functions although the default is the constant 120, so a change to either
// function must still leave 120 inside the range.
FI_INTEGER* revalSmplIntvlSec;
FI_INTEGER* th;
FI_INTEGER* ns;
FI_INTEGER* lm1;
FI_INTEGER* lm2;
FI_INTEGER* lm3;
FI_BUTT* vektOptimised;
FI_BUTT* revalHunt;
// Three-valued: 0 is "Disabled", 1 "Normal" and 2 "Preferential", the default. A nonzero test says
// that some hunt is chosen but not which one.
FI_BUTT* huntTypeUponFailure;
// Inverted, with 255 as the off value: 0, the default, is "Enabled". The neighbouring revalHunt
// uses 1 for "Enabled", so the two cannot share a test.
FI_BUTT* compHunt;
FI_BUTT* actOnVoteNow;
FI_INTEGER* voteNowAdvice;
FI_ROW_ARRAY* normHuntChan;
FI_INTEGER* normHuntChan_chan;
// Reads the opposite way to its name: 0, the default, is "Continuous" and 1 is "Timeshared".
// Testing it as a flag for continuous use would select the wrong channels.
FI_BUTT* normHuntChan_cont;
// A row is a from and to pair, and the limits of both ends come from functions. The array ends in
// 0, 0, where normHuntChan and trunkChanBlk end in 1, 1.
FI_ROW_ARRAY* nonApplChanNum;
FI_INTEGER* nonApplChanNum_from;
FI_INTEGER* nonApplChanNum_to;
// The default start comes from a function while the default stop is fixed at 1023, which is 2^10 -
// 1. Start, stop, spacing and the two frequencies have Notified rules as well as limits from
// functions; the power choice has neither.
FI_ROW_ARRAY* trunkChanBlk;
FI_INTEGER* trunkChanBlk_chanStart;
FI_INTEGER* trunkChanBlk_chanStop;
// Stored in Hz and shown in kHz with two decimals, so the default 12500 reads 12.50. Code that
// computes with frequencies can use it directly, as rxFreq and txFreq are in Hz too.
FI_INTEGER* trunkChanBlk_chanSpacing;
FI_INTEGER* trunkChanBlk_rxFreq;
FI_INTEGER* trunkChanBlk_txFreq;
// Has no "Off" choice, unlike convChan_txPower; the values 1 and 0 mean the same in both.
FI_BUTT* trunkChanBlk_txPower;

namespace {

// ---- Choice tables, in entry order --------------------------------------------------------------
constexpr FIELD_ENTRY RADIO_MODELS[] = {
    {0, "Not Set"}, {1, "K6590 II"}, {3, "K6595 II"}, {4, "K6560 II"}};
// Each value, written in hexadecimal, gives the two digits before "XX" in its label: 49 is 0x31
// for 31XX, 83 is 0x53 for 53XX and 129 is 0x81 for 81XX. The gaps between the values are
// therefore intended, and the numbers must not be closed up.
constexpr FIELD_ENTRY RADIO_TYPES[] = {
    {49, "K65XX-31XX(136-154 MHz)"},  {50, "K65XX-32XX(146-174 MHz)"},
    {65, "K65XX-41XX(174-195 MHz)"},  {66, "K65XX-42XX(184-208 MHz)"},
    {81, "K65XX-51XX(400-440 MHz)"},  {82, "K65XX-52XX(440-470 MHz)"},
    {83, "K65XX-53XX(470-520 MHz)"},  {112, "K65XX-70XX(336-366 MHz)"},
    {113, "K65XX-71XX(360-400 MHz)"}, {114, "K65XX-72XX(300-340 MHz)"},
    {129, "K65XX-81XX(806-870 MHz)"},
};
// The radio's own coding: "K6560 II" comes first, and its other values are those of radioModel.
constexpr FIELD_ENTRY CONFIGURATIONS[] = {
    {0, "K6560 II"}, {1, "K6590 II"}, {3, "K6595 II"}, {4, "Not Set"}};
// The values do not follow the column order of DISPLAY_TEXT_ROW, which is English, French, German.
// Value 1 is German, the third column, and 2 is French, the second, so the value cannot serve as a
// column number.
constexpr FIELD_ENTRY LANGUAGES[] = {{0, "English"}, {1, "German"}, {2, "French"}};
constexpr FIELD_ENTRY DISABLED_0_ENABLED_1[] = {{0, "Disabled"}, {1, "Enabled"}};
// Stores the same values as the table above and differs only in which choice comes first. The
// order belongs to the list of choices; swapping one table for the other keeps the stored data
// valid.
constexpr FIELD_ENTRY ENABLED_1_DISABLED_0[] = {{1, "Enabled"}, {0, "Disabled"}};
// The dialling facilities mostly store "Enabled" as 0.
constexpr FIELD_ENTRY ENABLED_0_DISABLED_1[] = {{0, "Enabled"}, {1, "Disabled"}};
// Has the stored values of the table above with the entries in the other order, so "Disabled" is
// listed first.
constexpr FIELD_ENTRY DISABLED_1_ENABLED_0[] = {{1, "Disabled"}, {0, "Enabled"}};
// For fields whose off value is 255, a byte with all bits set. It must not be merged with the 1
// and 0 tables, since 1 has no entry here.
constexpr FIELD_ENTRY DISABLED_255_ENABLED_0[] = {{255, "Disabled"}, {0, "Enabled"}};
constexpr FIELD_ENTRY ENABLED_0_DISABLED_255[] = {{0, "Enabled"}, {255, "Disabled"}};
constexpr FIELD_ENTRY NO_0_YES_1[] = {{0, "No"}, {1, "Yes"}};
// Bits.
constexpr FIELD_ENTRY CONTROL_CATEGORIES[] = {{1, "A"}, {2, "B"}, {4, "C"}, {8, "D"}};
// "None" is listed last although its value is 0, and the default of callQueuing is 1, "Full".
// Neither the first entry nor zero can be taken for the default.
constexpr FIELD_ENTRY CALL_QUEUINGS[] = {{1, "Full"}, {2, "Unanswered"}, {0, "None"}};
constexpr FIELD_ENTRY AUTHORISATION_TYPES[] = {{0, "Full"}, {1, "Area"}, {2, "Zone"}};
// A conventional channel may also be receive only ("Off").
constexpr FIELD_ENTRY HIGH_1_LOW_0_OFF_2[] = {{1, "High"}, {0, "Low"}, {2, "Off"}};
// For trunked channel blocks, which have no receive-only choice.
constexpr FIELD_ENTRY HIGH_1_LOW_0[] = {{1, "High"}, {0, "Low"}};
constexpr FIELD_ENTRY OFF_0_ON_1[] = {{0, "Off"}, {1, "On"}};
// The two keys store their preset calls apart: 7 for key 1, 8 for key 2.
constexpr FIELD_ENTRY PGM1_KEY_FUNCTIONS[] = {
    {0, "Disabled"},
    {1, "Clear"},
    {2, "Handset Mode"},
    {3, "Backlighting"},
    {4, "Low Power"},
    {5, "Auxiliary Output"},
    {6, "Monitor"},
    {7, "Preset Call"},
    {9, "Keypress Confidence Beeps"},
    {10, "Keypad Lock"},
    {11, "Quiet Mode"},
    {12, "Night Use"},
    {13, "Microphone/Speaker"},
    {14, "Microphone"},
    {15, "Speaker"},
};
// The same fifteen choices as for key 1 except for "Preset Call". The value 7 has no entry here
// and 8 has none in the other table, so a function value cannot be copied between keys without
// translating that one. Any other choice added should go into both tables.
constexpr FIELD_ENTRY PGM2_KEY_FUNCTIONS[] = {
    {0, "Disabled"},
    {1, "Clear"},
    {2, "Handset Mode"},
    {3, "Backlighting"},
    {4, "Low Power"},
    {5, "Auxiliary Output"},
    {6, "Monitor"},
    {8, "Preset Call"},
    {9, "Keypress Confidence Beeps"},
    {10, "Keypad Lock"},
    {11, "Quiet Mode"},
    {12, "Night Use"},
    {13, "Microphone/Speaker"},
    {14, "Microphone"},
    {15, "Speaker"},
};
constexpr FIELD_ENTRY KEY_ACTIONS[] = {{0, "Normal"}, {1, "Long"}};
// "Momentary" is listed first but auxKeyOpn defaults to 0, "Latching": the default is found by
// value and not by position.
constexpr FIELD_ENTRY AUX_KEY_OPERATIONS[] = {{1, "Momentary"}, {0, "Latching"}};
// Here 0 is "High" and 1 is "Low", the reverse of HIGH_1_LOW_0, so that table cannot stand in for
// this one.
constexpr FIELD_ENTRY AUX_ACTIVE_STATES[] = {{0, "High"}, {1, "Low"}};
constexpr FIELD_ENTRY TONE_SETS[] = {{0, "Vekt"}, {1, "MPT1343"}};
// No 0.
constexpr FIELD_ENTRY TEST_MODES[] = {{2, "Enabled"}, {1, "Disabled"}};
constexpr FIELD_ENTRY BACKLIGHTINGS[] = {{0, "Day"}, {1, "Night"}};
// Value 2 has no entry, so from there on value and position differ: "VOX" is third in the list but
// is stored as 3, and "DTMF" is fifth and stored as 5.
constexpr FIELD_ENTRY OPTION_BOARDS[] = {
    {0, "No Board Fitted"}, {1, "CTCSS Signalling"}, {3, "VOX"}, {4, "Scrambler"}, {5, "DTMF"},
};
// Seconds.
constexpr FIELD_ENTRY HANDSET_TIMERS[] = {
    {0, "Disabled"},  {10, "10 sec"},   {20, "20 sec"},   {30, "30 sec"},
    {40, "40 sec"},   {50, "50 sec"},   {60, "60 sec"},   {90, "90 sec"},
    {120, "120 sec"}, {180, "180 sec"}, {240, "240 sec"},
};
constexpr FIELD_ENTRY FLEET_TYPES[] = {{0, "Individual"}, {1, "Group"}};
// Bits.
constexpr FIELD_ENTRY DIALLING_SCHEMES[] = {
    {1, "MPT1343"}, {2, "ZVEI"}, {4, "Number Presets"}, {8, "Nokia ANN"}};
constexpr FIELD_ENTRY ANN_NUMBER_MODELS[] = {
    {0, "Small"}, {1, "Medium"}, {2, "Large"}, {3, "Extended large"}};
// Uses 255 for the refusing state, as interfleetGpCalls and compHunt do, and 0, the default, for
// "Allowed".
constexpr FIELD_ENTRY FOACSU_STATES[] = {{0, "Allowed"}, {255, "Disallowed"}};
constexpr FIELD_ENTRY NETWORK_TYPES[] = {{1, "National"}, {0, "Regional"}};
constexpr FIELD_ENTRY PRE_EMPHASES[] = {{0, "Other"}, {1, "French"}};
constexpr FIELD_ENTRY HUNT_TYPES[] = {{2, "Preferential"}, {1, "Normal"}, {0, "Disabled"}};
constexpr FIELD_ENTRY HUNT_CHANNEL_USES[] = {{0, "Continuous"}, {1, "Timeshared"}};

// Hz shown in MHz with 5 decimals, and the channel spacing in kHz with 2.
constexpr std::uint8_t MHZ = FI_UNIT_MEGA;
// Used by the channel spacing. With two decimals the last one stands for 10 Hz, the same
// resolution as MHz with five decimals, so 6250 Hz reads 6.25 without loss.
constexpr std::uint8_t KHZ = FI_UNIT_KILO;

}  // namespace

// clang-format off
constexpr FIELD_ROW trunkedFieldTable[TRUNKED_FIELD_COUNT] = {
    // Specifications
    /*   1 */ Enum("radioModel", &radioModel, RADIO_MODELS, 0, 9).Notified("CheckRadioModel", CheckRadioModel),
    /*   2 */ Enum("radioType", &radioType, RADIO_TYPES, 49, 25),
    /*   3 */ String("cbsn", &cbsn, "Not Set", 8).Checked("CheckCbsn", CheckCbsn),
    /*   4 */ String("essn", &essn, "Not Set", 8),
    /*   5 */ Enum("configuration", &configuration, CONFIGURATIONS, 4, 9),
    /*   6 */ Integer("manfCode", &manfCode, Provided("DefaultManfCode", DefaultManfCode), 0, 255, 1),
    /*   7 */ Integer("modelCode", &modelCode, 3, 0, 15, 1),
    /*   8 */ Integer("esn", &esn, 0, 0, 262143, 1),
    /*   9 */ String("chassisSrlNum", &chassisSrlNum, "0", 8).Checked("CheckChassisSrlNum", CheckChassisSrlNum),
    /*  10 */ Enum("interNationalLang", &interNationalLang, LANGUAGES, 0, 14),
    /*  11 */ String("networkName", &networkName, "NETWORK ONE", 12).Notified("CheckNetworkName", CheckNetworkName),
    /*  12 */ Butt("networkOneEnabled", &networkOneEnabled, DISABLED_0_ENABLED_1, 1, 12),
    /*  13 */ Butt("networkTwoEnabled", &networkTwoEnabled, DISABLED_0_ENABLED_1, 0, 12),
    /*  14 */ Butt("networkThreeEnabled", &networkThreeEnabled, DISABLED_0_ENABLED_1, 0, 12),
    /*  15 */ Butt("networkFourEnabled", &networkFourEnabled, DISABLED_0_ENABLED_1, 0, 12),
    /*  16 */ Integer("databaseToProgram", &databaseToProgram, 1, 1, 4, 1),
    // Unit - Identity. The own numbers take a whole interfleet number as typed, up to ten digits,
    // which no 32-bit number field holds; their rules leave the unit number in them.
    /*  17 */ String("ownIndNum", &ownIndNum, "20", OWN_NUMBER_DIGITS).Checked("CheckOwnIndNumText", CheckOwnIndNumText).Notified("CheckOwnIndNum", CheckOwnIndNum),
    /*  18 */ Array("ownGpAdr", &ownGpAdr, 4, 8, 8, 8),
    /*  19 */ String("ownGpAdr_number", &ownGpAdr_number, "0", OWN_NUMBER_DIGITS).In(&ownGpAdr).Checked("CheckOwnGpAdrNumberText", CheckOwnGpAdrNumberText).Notified("CheckOwnGpAdrNumber", CheckOwnGpAdrNumber),
    /*  20 */ Integer("ownGpAdr_prefix", &ownGpAdr_prefix, 0, 0, 127, 1).In(&ownGpAdr),
    /*  21 */ Integer("ownGpAdr_ident", &ownGpAdr_ident, 0, Provided("MinOwnGpAdrIdent", MinOwnGpAdrIdent), 8100, 1).In(&ownGpAdr),
    /*  22 */ Butt("ownGpAdr_userProgrammable", &ownGpAdr_userProgrammable, NO_0_YES_1, 0, 6).In(&ownGpAdr),
    /*  23 */ Integer("maxNumberGrpAddress", &maxNumberGrpAddress, 8, 1, 8, 1).Notified("CheckMaxNumberGrpAddress", CheckMaxNumberGrpAddress),
    /*  24 */ Enum("ctrlCat", &ctrlCat, CONTROL_CATEGORIES, 1, 3),
    /*  25 */ Butt("callQueuing", &callQueuing, CALL_QUEUINGS, 1, 13),
    /*  26 */ Integer("numRngForIndCallsLowVal", &numRngForIndCallsLowVal, 20, Provided("MinNumRngForIndCallsLowVal", MinNumRngForIndCallsLowVal), Provided("MaxNumRngForIndCallsLowVal", MaxNumRngForIndCallsLowVal), 1),
    /*  27 */ Integer("numRngForIndCallsHighVal", &numRngForIndCallsHighVal, 89, Provided("MinNumRngForIndCallsHighVal", MinNumRngForIndCallsHighVal), Provided("MaxNumRngForIndCallsHighVal", MaxNumRngForIndCallsHighVal), 1),
    /*  28 */ Integer("numRngForGpCallsLowVal", &numRngForGpCallsLowVal, 0, Provided("MinNumRngForGpCallsLowVal", MinNumRngForGpCallsLowVal), Provided("MaxNumRngForGpCallsLowVal", MaxNumRngForGpCallsLowVal), 1),
    /*  29 */ Integer("numRngForGpCallsHighVal", &numRngForGpCallsHighVal, 0, Provided("MinNumRngForGpCallsHighVal", MinNumRngForGpCallsHighVal), Provided("MaxNumRngForGpCallsHighVal", MaxNumRngForGpCallsHighVal), 1),
    // Unit - Acquisition Data
    /*  30 */ Array("acqAuthrn", &acqAuthrn, 2, 8, 0, 0),
    /*  31 */ Enum("acqAuthrn_type", &acqAuthrn_type, AUTHORISATION_TYPES, 0, 7).In(&acqAuthrn).Checked("CheckAcqAuthrnType", CheckAcqAuthrnType),
    /*  32 */ Integer("acqAuthrn_code", &acqAuthrn_code, 0, 0, Provided("MaxAcqAuthrnCode", MaxAcqAuthrnCode), 1).In(&acqAuthrn),
    /*  33 */ Array("nddPrefData", &nddPrefData, 3, 4, 0, 0),
    /*  34 */ Integer("nddPrefData_fldLen", &nddPrefData_fldLen, 1, 1, Provided("MaxNddPrefDataFldLen", MaxNddPrefDataFldLen), 1).In(&nddPrefData),
    /*  35 */ Integer("nddPrefData_priority", &nddPrefData_priority, 10, 1, 10, 1).In(&nddPrefData),
    /*  36 */ Integer("nddPrefData_value", &nddPrefData_value, 1, 0, Provided("MaxNddPrefDataValue", MaxNddPrefDataValue), 1).In(&nddPrefData),
    /*  37 */ Integer("homeZone", &homeZone, 0, 0, Provided("MaxHomeZone", MaxHomeZone), 1),
    // Unit - Preset Calls
    /*  38 */ Array("presetNum", &presetNum, 3, 100, 0, 0),
    /*  39 */ Integer("presetNum_num", &presetNum_num, Provided("DefaultPresetNumNum", DefaultPresetNumNum), 0, 99, 1).In(&presetNum).Notified("CheckPresetNumNum", CheckPresetNumNum),
    /*  40 */ String("presetNum_label", &presetNum_label, "", 8).In(&presetNum).Notified("CheckPresetNumLabel", CheckPresetNumLabel),
    /*  41 */ String("presetNum_callStr", &presetNum_callStr, "", 31).In(&presetNum).Checked("CheckPresetNumCallStr", CheckPresetNumCallStr).Notified("CheckPresetRowLimit", CheckPresetRowLimit),
    /*  42 */ Integer("quickAccesskey1", &quickAccesskey1, 0, 0, 9, 1).Notified("CheckQuickAccesskey1", CheckQuickAccesskey1),
    /*  43 */ Integer("quickAccesskey2", &quickAccesskey2, 0, 0, 9, 1).Notified("CheckQuickAccesskey2", CheckQuickAccesskey2),
    // Unit - Status Labels
    /*  44 */ Array("statLabels", &statLabels, 2, 30, 0, 0),
    /*  45 */ Integer("statLabels_num", &statLabels_num, Provided("DefaultStatLabelsNum", DefaultStatLabelsNum), 1, 30, 1).In(&statLabels).Notified("CheckStatLabelsNum", CheckStatLabelsNum),
    /*  46 */ String("statLabels_msg", &statLabels_msg, ProvidedText("DefaultStatLabelsMsg", DefaultStatLabelsMsg), 8).In(&statLabels).Notified("CheckStatLabelsMsg", CheckStatLabelsMsg),
    // Unit - Conventional Channels
    /*  47 */ Butt("txInhibitOnBusy", &txInhibitOnBusy, ENABLED_1_DISABLED_0, 1, 13).Notified("OnTxInhibitOnBusyChanged", OnTxInhibitOnBusyChanged),
    /*  48 */ Butt("accessConvenchannel", &accessConvenchannel, ENABLED_1_DISABLED_0, 1, 13),
    /*  49 */ Array("convChan", &convChan, 5, 10, 0, 0),
    /*  50 */ Integer("convChan_accessNum", &convChan_accessNum, Provided("DefaultConvChanAccessNum", DefaultConvChanAccessNum), 101, Provided("MaxConvChanAccessNum", MaxConvChanAccessNum), 1).In(&convChan).Notified("CheckConvChanAccessNum", CheckConvChanAccessNum),
    /*  51 */ Integer("convChan_rxFreq", &convChan_rxFreq, 0, Provided("MinConvChanRxFreq", MinConvChanRxFreq), Provided("MaxConvChanRxFreq", MaxConvChanRxFreq), 1).Unit(MHZ, 5).In(&convChan).Notified("CheckConvChanRxFreq", CheckConvChanRxFreq),
    /*  52 */ Integer("convChan_txFreq", &convChan_txFreq, 0, Provided("MinConvChanTxFreq", MinConvChanTxFreq), Provided("MaxConvChanTxFreq", MaxConvChanTxFreq), 1).Unit(MHZ, 5).In(&convChan).Notified("CheckConvChanTxFreq", CheckConvChanTxFreq),
    /*  53 */ Butt("convChan_txPower", &convChan_txPower, HIGH_1_LOW_0_OFF_2, 1, 7).In(&convChan),
    /*  54 */ Butt("convChan_siglng", &convChan_siglng, OFF_0_ON_1, 0, 3).In(&convChan),
    // Unit - Dialling Facilities
    /*  55 */ Butt("pabxCalls", &pabxCalls, ENABLED_0_DISABLED_1, 0, 13),
    /*  56 */ Butt("pstnCalls", &pstnCalls, ENABLED_0_DISABLED_1, 0, 13),
    /*  57 */ Butt("interfleetCalls", &interfleetCalls, DISABLED_1_ENABLED_0, 1, 13),
    /*  58 */ Butt("interfleetGpCalls", &interfleetGpCalls, DISABLED_255_ENABLED_0, 255, 13),
    /*  59 */ Butt("alliCalls", &alliCalls, DISABLED_1_ENABLED_0, 1, 13),
    /*  60 */ Butt("ntOpServCalls", &ntOpServCalls, DISABLED_1_ENABLED_0, 1, 13),
    /*  61 */ Butt("abbrevDial", &abbrevDial, DISABLED_1_ENABLED_0, 0, 13).Notified("OnAbbrevDialChanged", OnAbbrevDialChanged),
    /*  62 */ Integer("abbrevDiallingLmt", &abbrevDiallingLmt, 49, 0, 49, 1),
    /*  63 */ Butt("statusCalls", &statusCalls, ENABLED_0_DISABLED_1, 0, 13),
    /*  64 */ Butt("divertOwnCalls", &divertOwnCalls, ENABLED_0_DISABLED_1, 0, 13),
    /*  65 */ Butt("divertThirdPartyCalls", &divertThirdPartyCalls, DISABLED_1_ENABLED_0, 1, 13),
    /*  66 */ Butt("dontDisturb", &dontDisturb, ENABLED_0_DISABLED_1, 0, 13),
    /*  67 */ Butt("drctDespCalls", &drctDespCalls, DISABLED_0_ENABLED_1, 0, 13),
    // Unit - Miscellaneous Controls
    /*  68 */ Enum("pgm1KeyFcn", &pgm1KeyFcn, PGM1_KEY_FUNCTIONS, 2, 25).Notified("CheckPgm1KeyFcn", CheckPgm1KeyFcn),
    /*  69 */ Enum("pgm1KeyAction", &pgm1KeyAction, KEY_ACTIONS, 0, 11),
    /*  70 */ String("pgm1KeyCallStr", &pgm1KeyCallStr, "", 31).Checked("CheckPgm1KeyCallStr", CheckPgm1KeyCallStr),
    /*  71 */ Enum("pgm2KeyFcn", &pgm2KeyFcn, PGM2_KEY_FUNCTIONS, 4, 25).Notified("CheckPgm2KeyFcn", CheckPgm2KeyFcn),
    /*  72 */ Enum("pgm2KeyAction", &pgm2KeyAction, KEY_ACTIONS, 0, 11),
    /*  73 */ String("pgm2KeyCallStr", &pgm2KeyCallStr, "", 31).Checked("CheckPgm2KeyCallStr", CheckPgm2KeyCallStr),
    /*  74 */ Enum("auxKeyOpn", &auxKeyOpn, AUX_KEY_OPERATIONS, 0, 11),
    /*  75 */ Enum("auxActiveState", &auxActiveState, AUX_ACTIVE_STATES, 0, 11),
    /*  76 */ String("ecrCallStr", &ecrCallStr, "", 31).Checked("CheckEcrCallStr", CheckEcrCallStr),
    /*  77 */ Enum("callbackFclty", &callbackFclty, ENABLED_1_DISABLED_0, 1, 15),
    /*  78 */ Enum("toneSet", &toneSet, TONE_SETS, 0, 15),
    /*  79 */ Enum("allConBeeps", &allConBeeps, ENABLED_1_DISABLED_0, 1, 15).Notified("OnAllConBeepsChanged", OnAllConBeepsChanged),
    /*  80 */ Enum("keyConBeeps", &keyConBeeps, ENABLED_1_DISABLED_0, 1, 15),
    /*  81 */ String("pwrUpMsg1", &pwrUpMsg1, "VEKT ELECTRONICS", 16).Notified("CheckPwrUpMsg1", CheckPwrUpMsg1),
    /*  82 */ String("pwrUpMsg2", &pwrUpMsg2, "    K6560 II    ", 16).Notified("CheckPwrUpMsg2", CheckPwrUpMsg2),
    /*  83 */ Enum("testModeOnPwrUp", &testModeOnPwrUp, TEST_MODES, 1, 15),
    /*  84 */ Enum("bkLighting", &bkLighting, BACKLIGHTINGS, 0, 9),
    /*  85 */ Integer("backlightingTimer", &backlightingTimer, 3, 3, 30, 1),
    /*  86 */ Integer("valueOfInfoInRqr", &valueOfInfoInRqr, 0, 0, 32767, 1),
    /*  87 */ Enum("optBrdType", &optBrdType, OPTION_BOARDS, 0, 22).Notified("CheckOptBrdType", CheckOptBrdType),
    /*  88 */ Enum("handsetTimer", &handsetTimer, HANDSET_TIMERS, 20, 15),
    // Unit - Lookup Table for 5 Digit Interfleet Calls
    /*  89 */ Array("lookupTable", &lookupTable, 5, 20, 0, 0),
    /*  90 */ Integer("lookupTable_numPref", &lookupTable_numPref, 200, 200, 327, 1).In(&lookupTable),
    /*  91 */ Integer("lookupTable_ftNum", &lookupTable_ftNum, 2001, 2001, 6050, 1).In(&lookupTable),
    /*  92 */ Butt("lookupTable_ftType", &lookupTable_ftType, FLEET_TYPES, 0, 10).In(&lookupTable),
    /*  93 */ Integer("lookupTable_highestNumInFt", &lookupTable_highestNumInFt, 89, Provided("MinLookupTableHighestNumInFt", MinLookupTableHighestNumInFt), Provided("MaxLookupTableHighestNumInFt", MaxLookupTableHighestNumInFt), 1).In(&lookupTable).Notified("CheckLookupTableHighestNumInFt", CheckLookupTableHighestNumInFt),
    /*  94 */ String("lookupTable_accessStr", &lookupTable_accessStr, ProvidedText("DefaultLookupTableAccessStr", DefaultLookupTableAccessStr), 5).In(&lookupTable).Checked("CheckLookupTableAccessStr", CheckLookupTableAccessStr).Notified("NormaliseLookupTableAccessStr", NormaliseLookupTableAccessStr),
    // Unit - DTMF Parameters (milliseconds)
    /*  95 */ Integer("transmitKeyDelay", &transmitKeyDelay, 100, 10, 2550, 10),
    /*  96 */ Integer("interdigitTxHoldTime", &interdigitTxHoldTime, 400, 10, 2550, 10),
    /*  97 */ Integer("miniToneDurationDigit", &miniToneDurationDigit, 80, 8, 1020, 4),
    /*  98 */ Integer("miniToneDurationStarHash", &miniToneDurationStarHash, 80, 8, 1020, 4),
    /*  99 */ Integer("miniIntertoneGap", &miniIntertoneGap, 100, 0, 500, 2),
    // Unit - Data Parameters
    /* 100 */ Enum("shortDataMessage", &shortDataMessage, ENABLED_1_DISABLED_0, 1, 13),
    /* 101 */ Integer("tGI", &tGI, 5, 0, 16, 1),
    /* 102 */ Integer("tGG", &tGG, 10, 1, 30, 1),
    /* 103 */ String("SDMDespCallStr", &SDMDespCallStr, "", 31).Checked("CheckSDMDespCallStr", CheckSDMDespCallStr),
    // Own Fleet Identity
    /* 104 */ String("interPrefixStringIndFt", &interPrefixStringIndFt, "200200120", 10).Checked("CheckInterPrefixStringIndFt", CheckInterPrefixStringIndFt),
    /* 105 */ Integer("ftNumPref", &ftNumPref, 200, 200, 327, 1).Notified("CheckFtNumPref", CheckFtNumPref),
    /* 106 */ Integer("ftIndNum", &ftIndNum, 2001, 2001, 6050, 1).Notified("CheckFtIndNum", CheckFtIndNum),
    /* 107 */ Integer("highIndNumInFt", &highIndNumInFt, 89, Provided("MinHighIndNumInFt", MinHighIndNumInFt), Provided("MaxHighIndNumInFt", MaxHighIndNumInFt), 1).Notified("CheckHighIndNumInFt", CheckHighIndNumInFt),
    /* 108 */ String("interPrefixStringGrpFt", &interPrefixStringGrpFt, "0", 10).Checked("CheckInterPrefixStringGrpFt", CheckInterPrefixStringGrpFt),
    /* 109 */ Integer("ftGpNum", &ftGpNum, 0, Provided("MinFtGpNum", MinFtGpNum), Provided("MaxFtGpNum", MaxFtGpNum), 1).Notified("CheckFtGpNum", CheckFtGpNum),
    /* 110 */ Integer("highGpNumInFt", &highGpNumInFt, 0, Provided("MinHighGpNumInFt", MinHighGpNumInFt), Provided("MaxHighGpNumInFt", MaxHighGpNumInFt), 1).Notified("CheckHighGpNumInFt", CheckHighGpNumInFt),
    /* 111 */ Enum("diallingScheme", &diallingScheme, DIALLING_SCHEMES, 1, 20).Notified("OnDiallingSchemeChanged", OnDiallingSchemeChanged),
    /* 112 */ Enum("annNumModel", &annNumModel, ANN_NUMBER_MODELS, 0, 16).Notified("OnAnnNumModelChanged", OnAnnNumModelChanged),
    /* 113 */ Integer("primeDespNum", &primeDespNum, 0, Provided("MinPrimeDespNum", MinPrimeDespNum), Provided("MaxPrimeDespNum", MaxPrimeDespNum), 1),
    /* 114 */ Integer("primeEmergAdrNumber", &primeEmergAdrNumber, 0, Provided("MinPrimeEmergAdrNumber", MinPrimeEmergAdrNumber), Provided("MaxPrimeEmergAdrNumber", MaxPrimeEmergAdrNumber), 1).Notified("CheckPrimeEmergAdrNumber", CheckPrimeEmergAdrNumber),
    /* 115 */ Integer("primeEmergAdrPrefix", &primeEmergAdrPrefix, 0, 0, 127, 1),
    /* 116 */ Integer("primeEmergAdrIdent", &primeEmergAdrIdent, 0, Provided("MinPrimeEmergAdrIdent", MinPrimeEmergAdrIdent), 8100, 1),
    // Own Fleet Parameters
    /* 117 */ Enum("foacsu", &foacsu, FOACSU_STATES, 0, 15),
    /* 118 */ Integer("defCallTimeLimit", &defCallTimeLimit, 60, Provided("MinDefCallTimeLimit", MinDefCallTimeLimit), Provided("MaxDefCallTimeLimit", MaxDefCallTimeLimit), Provided("StepDefCallTimeLimit", StepDefCallTimeLimit)),
    /* 119 */ Integer("defEmergCallTimeLimit", &defEmergCallTimeLimit, 0, Provided("MinDefEmergCallTimeLimit", MinDefEmergCallTimeLimit), Provided("MaxDefEmergCallTimeLimit", MaxDefEmergCallTimeLimit), Provided("StepDefEmergCallTimeLimit", StepDefEmergCallTimeLimit)),
    /* 120 */ Enum("callTimeCountup", &callTimeCountup, ENABLED_1_DISABLED_0, 1, 15),
    /* 121 */ Enum("ignoreTSCcalltimelimit", &ignoreTSCcalltimelimit, ENABLED_1_DISABLED_0, 1, 15),
    /* 122 */ Array("annFleetStructure", &annFleetStructure, 4, 128, 1, 1),
    /* 123 */ Integer("annFleetStructure_prefixStart", &annFleetStructure_prefixStart, 0, 0, 127, 1).In(&annFleetStructure).Notified("CheckAnnFleetStructurePrefixStart", CheckAnnFleetStructurePrefixStart),
    /* 124 */ Integer("annFleetStructure_prefixStop", &annFleetStructure_prefixStop, 127, 0, 127, 1).In(&annFleetStructure).Notified("CheckAnnFleetStructurePrefixStop", CheckAnnFleetStructurePrefixStop),
    /* 125 */ Integer("annFleetStructure_fpp", &annFleetStructure_fpp, 0, 0, 10, 1).In(&annFleetStructure),
    /* 126 */ Integer("annFleetStructure_mep", &annFleetStructure_mep, 0, 0, Provided("MaxAnnFleetStructureMep", MaxAnnFleetStructureMep), 1).In(&annFleetStructure),
    // Network - Identity
    /* 127 */ Butt("ntType", &ntType, NETWORK_TYPES, 1, 8),
    /* 128 */ Integer("ntIdentCode", &ntIdentCode, 1, 0, Provided("MaxNtIdentCode", MaxNtIdentCode), 1),
    /* 129 */ String("syncSeq", &syncSeq, "C4D7", 4).Notified("CheckSyncSeq", CheckSyncSeq),
    /* 130 */ Integer("areaFldLen", &areaFldLen, 7, 0, Provided("MaxAreaFldLen", MaxAreaFldLen), 1),
    /* 131 */ Integer("zoneFldLen", &zoneFldLen, 3, 0, Provided("MaxZoneFldLen", MaxZoneFldLen), 1),
    /* 132 */ Integer("silFldLen", &silFldLen, 0, Provided("MinSilFldLen", MinSilFldLen), Provided("MaxSilFldLen", MaxSilFldLen), 1),
    /* 133 */ Integer("numPresselOnMsg", &numPresselOnMsg, 1, 1, 5, 1),
    /* 134 */ Integer("numPresselOffMsg", &numPresselOffMsg, 1, 1, 5, 1),
    /* 135 */ Butt("preEmphasis", &preEmphasis, PRE_EMPHASES, 0, 8),
    // Network - Parameters
    /* 136 */ Integer("nc1C", &nc1C, 20, 0, 255, 1),
    /* 137 */ Integer("nc1T", &nc1T, 6, 0, 255, 1),
    /* 138 */ Integer("nc2C", &nc2C, 15, 0, 255, 1),
    /* 139 */ Integer("nc2T", &nc2T, 54, 0, 255, 1),
    /* 140 */ Integer("nvC", &nvC, 1, 1, 16, 1),
    /* 141 */ Integer("nvT", &nvT, 1, 1, 16, 1),
    /* 142 */ Integer("nx1C", &nx1C, 15, 0, Provided("MaxNx1C", MaxNx1C), 1),
    /* 143 */ Integer("nx1T", &nx1T, 2, 0, Provided("MaxNx1T", MaxNx1T), 1),
    /* 144 */ Integer("nx2C", &nx2C, 5, 0, Provided("MaxNx2C", MaxNx2C), 1),
    /* 145 */ Integer("nx2T", &nx2T, 3, 0, Provided("MaxNx2T", MaxNx2T), 1),
    /* 146 */ Integer("nz1", &nz1, 1, 1, 255, 1),
    /* 147 */ Integer("nz2", &nz2, 3, 1, 255, 1),
    /* 148 */ Integer("ts", &ts, 10, 1, 10, 1),
    /* 149 */ Integer("nw", &nw, 4, 1, 15, 1),
    /* 150 */ Integer("nd1", &nd1, 3, 1, 5, 1),
    /* 151 */ Integer("nd2", &nd2, 5, 1, 5, 1),
    /* 152 */ Integer("ne", &ne, 16, 1, 255, 1),
    /* 153 */ Integer("nr", &nr, 8, 1, 255, 1),
    /* 154 */ Integer("tc", &tc, 60, 10, 120, 10),
    /* 155 */ Integer("td", &td, 60, 5, 70, 5),
    /* 156 */ Integer("tj", &tj, 60, 10, 60, 10),
    /* 157 */ Integer("tn", &tn, 7, 1, 10, 1),
    /* 158 */ Integer("tt", &tt, 60, 10, 60, 10),
    /* 159 */ Integer("ta", &ta, 60, 1, 255, 1),
    /* 160 */ Integer("tb", &tb, 2, 1, 255, 1),
    /* 161 */ Integer("tp", &tp, 5, 1, 255, 1),
    /* 162 */ Integer("tw", &tw, 60, 1, 255, 1),
    /* 163 */ Integer("revalSmplIntvlSec", &revalSmplIntvlSec, 120, Provided("MinRevalSmplIntvlSec", MinRevalSmplIntvlSec), Provided("MaxRevalSmplIntvlSec", MaxRevalSmplIntvlSec), 1),
    /* 164 */ Integer("th", &th, 4, 1, 100, 1),
    /* 165 */ Integer("ns", &ns, 2, 1, 10, 1),
    /* 166 */ Integer("lm1", &lm1, 6, 3, 40, 3),
    /* 167 */ Integer("lm2", &lm2, 6, 3, 40, 3),
    /* 168 */ Integer("lm3", &lm3, 6, 0, 40, 3),
    // Network - Hunt Parameters
    /* 169 */ Butt("vektOptimised", &vektOptimised, ENABLED_1_DISABLED_0, 0, 10),
    /* 170 */ Butt("revalHunt", &revalHunt, DISABLED_0_ENABLED_1, 1, 10).Notified("OnRevalHuntChanged", OnRevalHuntChanged),
    /* 171 */ Butt("huntTypeUponFailure", &huntTypeUponFailure, HUNT_TYPES, 2, 10),
    /* 172 */ Butt("compHunt", &compHunt, ENABLED_0_DISABLED_255, 0, 10),
    /* 173 */ Butt("actOnVoteNow", &actOnVoteNow, ENABLED_1_DISABLED_0, 0, 10),
    /* 174 */ Integer("voteNowAdvice", &voteNowAdvice, 6, 1, 15, 1),
    /* 175 */ Array("normHuntChan", &normHuntChan, 2, 32, 1, 1),
    /* 176 */ Integer("normHuntChan_chan", &normHuntChan_chan, 1, Provided("MinNormHuntChanChan", MinNormHuntChanChan), Provided("MaxNormHuntChanChan", MaxNormHuntChanChan), 1).In(&normHuntChan),
    /* 177 */ Butt("normHuntChan_cont", &normHuntChan_cont, HUNT_CHANNEL_USES, 0, 10).In(&normHuntChan),
    /* 178 */ Array("nonApplChanNum", &nonApplChanNum, 2, 10, 0, 0),
    /* 179 */ Integer("nonApplChanNum_from", &nonApplChanNum_from, 1, Provided("MinNonApplChanNumFrom", MinNonApplChanNumFrom), Provided("MaxNonApplChanNumFrom", MaxNonApplChanNumFrom), 1).In(&nonApplChanNum),
    /* 180 */ Integer("nonApplChanNum_to", &nonApplChanNum_to, 1, Provided("MinNonApplChanNumTo", MinNonApplChanNumTo), Provided("MaxNonApplChanNumTo", MaxNonApplChanNumTo), 1).In(&nonApplChanNum),
    // Network - Trunked Channel Blocks
    /* 181 */ Array("trunkChanBlk", &trunkChanBlk, 6, 30, 1, 1),
    /* 182 */ Integer("trunkChanBlk_chanStart", &trunkChanBlk_chanStart, Provided("DefaultTrunkChanBlkChanStart", DefaultTrunkChanBlkChanStart), Provided("MinTrunkChanBlkChanStart", MinTrunkChanBlkChanStart), Provided("MaxTrunkChanBlkChanStart", MaxTrunkChanBlkChanStart), 1).In(&trunkChanBlk).Notified("CheckTrunkChanBlkChanStart", CheckTrunkChanBlkChanStart),
    /* 183 */ Integer("trunkChanBlk_chanStop", &trunkChanBlk_chanStop, 1023, Provided("MinTrunkChanBlkChanStop", MinTrunkChanBlkChanStop), Provided("MaxTrunkChanBlkChanStop", MaxTrunkChanBlkChanStop), 1).In(&trunkChanBlk).Notified("CheckTrunkChanBlkChanStop", CheckTrunkChanBlkChanStop),
    /* 184 */ Integer("trunkChanBlk_chanSpacing", &trunkChanBlk_chanSpacing, 12500, Provided("MinTrunkChanBlkChanSpacing", MinTrunkChanBlkChanSpacing), Provided("MaxTrunkChanBlkChanSpacing", MaxTrunkChanBlkChanSpacing), Provided("StepTrunkChanBlkChanSpacing", StepTrunkChanBlkChanSpacing)).Unit(KHZ, 2).In(&trunkChanBlk).Notified("CheckTrunkChanBlkChanSpacing", CheckTrunkChanBlkChanSpacing),
    /* 185 */ Integer("trunkChanBlk_rxFreq", &trunkChanBlk_rxFreq, Provided("DefaultTrunkChanBlkRxFreq", DefaultTrunkChanBlkRxFreq), Provided("MinTrunkChanBlkRxFreq", MinTrunkChanBlkRxFreq), Provided("MaxTrunkChanBlkRxFreq", MaxTrunkChanBlkRxFreq), 1).Unit(MHZ, 5).In(&trunkChanBlk).Notified("CheckTrunkChanBlkRxFreq", CheckTrunkChanBlkRxFreq),
    /* 186 */ Integer("trunkChanBlk_txFreq", &trunkChanBlk_txFreq, Provided("DefaultTrunkChanBlkTxFreq", DefaultTrunkChanBlkTxFreq), Provided("MinTrunkChanBlkTxFreq", MinTrunkChanBlkTxFreq), Provided("MaxTrunkChanBlkTxFreq", MaxTrunkChanBlkTxFreq), 1).Unit(MHZ, 5).In(&trunkChanBlk).Notified("CheckTrunkChanBlkTxFreq", CheckTrunkChanBlkTxFreq),
    /* 187 */ Butt("trunkChanBlk_txPower", &trunkChanBlk_txPower, HIGH_1_LOW_0, 1, 7).In(&trunkChanBlk),
};
// clang-format on

static_assert(FieldTableIsConsistent(trunkedFieldTable));

// Passes the whole table at once, so the items follow one description and no field needs code of
// its own here. The rows carry the addresses of the item pointers, and nothing else in this code
// gives those pointers a value; call this before anything reads an item or a rule that depends on
// one runs.
void BuildFieldTable(FI_LIST* list) {
    BuildFieldItems(trunkedFieldTable, list);
}

// Searches the table that the items are built from, so an identifier has to be spelled as in its
// row. Array members carry the array's name and an underscore, as in "presetNum_label"; "label"
// alone matches no row. Call it after BuildFieldTable, since before that the pointers named in the
// rows are still null.
FI_ITEM* FieldItem(const char* identifier) {
    return FindFieldItem(trunkedFieldTable, identifier);
}
