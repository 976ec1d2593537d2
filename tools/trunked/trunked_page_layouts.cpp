// The layouts of the seventeen kprog60t edit pages: one table per page, its rows in the order the
// page adds them, which is also the order of Tab and of validation and the creation order of the
// field table. A table page lists its heading, its table window and then the columns of one
// table row. Level 8 is above every level an access word gives: such cells only show a value.
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_pages.h"

namespace {

using namespace page_rows;

// Goes in as the last argument of a cell, after its topic number; the other levels written in the
// tables are 0, 2 and 4. A bare 8 elsewhere in a row is something else and must not be replaced by
// this name: the 8 of `cbsn` is its width, the 8 of `radioModel` its topic.
constexpr int NEVER = 8;
// 40 characters long, counting the blank in front. The conventional channels page gives it a label
// of exactly 40 cells, so one more character stops the build through LabelFits, although the four
// pages that use ROW_KEYS_WIDTH would still have room. A longer text therefore needs that page's
// own width raised too.
constexpr const char* ROW_KEYS = " F2 to Insert a Row | F3 to delete a Row";
// Width of the label on the preset calls, status labels, lookup table and trunked channel blocks
// pages. At column 2 it covers columns 2 to 72, of which the 40 characters of the text fill the
// first part. The conventional channels page starts its label at column 20 and passes 40 instead,
// so a change here does not reach it.
constexpr int ROW_KEYS_WIDTH = 71;
// 40 characters: the 39 cells it has always been given cut off its last letter in text mode.
constexpr const char* CONTROL_CHANNEL = "(1) Control Channel Aquisition/Retention";
// Equal to the length of the text, so LabelFits passes it with nothing to spare: its count ends at
// 40 and 40 > 40 is false. With a width of 39 the last letter would take the count past the label
// and the build would stop. Change the text and this number together.
constexpr int CONTROL_CHANNEL_WIDTH = 40;

// clang-format off
// "Specifications"
constexpr PAGE_ROW SPECIFICATIONS_ROWS[] = {
    Enum(&radioModel, 31, 1, 8, 0).Prompt("Radio Model", 4),
    Enum(&radioType, 31, 2, 9, 4).Prompt("Radio Type", 4),
    String(&cbsn, 31, 3, 8, 10, NEVER).Prompt("CBSN", 4),
    String(&essn, 31, 4, 8, 11, NEVER).Prompt("ESSN", 4),
    Enum(&configuration, 31, 5, 12, NEVER).Prompt("Configuration", 4),
    Prompt(4, 7, 3, "ESN"),
    Integer(&manfCode, 31, 8, 3, 13, NEVER).Prompt("Manufacturer's Code", 6),
    Integer(&modelCode, 31, 9, 2, 14, NEVER).Prompt("Model Code", 6),
    Integer(&esn, 31, 10, 6, 15, NEVER).Prompt("Serial Number", 6),
    String(&chassisSrlNum, 31, 11, 8, 16, NEVER).Prompt("Chassis Serial Number", 4),
    Enum(&interNationalLang, 31, 13, 17, 4).Prompt("Radio Language", 4),
    String(&networkName, 31, 14, 12, 18, 4).Prompt("Network Name", 4),
    Butt(&networkOneEnabled, 31, 15, 19, 4).Prompt("Network One State", 4),
    Butt(&networkTwoEnabled, 31, 16, 19, 4).Prompt("Network Two State", 4),
    Butt(&networkThreeEnabled, 31, 17, 19, 4).Prompt("Network Three State", 4),
    Butt(&networkFourEnabled, 31, 18, 19, 4).Prompt("Network Four State", 4),
    Integer(&databaseToProgram, 31, 20, 3, 20, 4).Prompt("This Database Number", 4),
};

// "Unit - Identity": the own numbers are texts, since a whole interfleet number may be typed.
constexpr PAGE_ROW UNIT_IDENTITY_ROWS[] = {
    String(&ownIndNum, 29, 1, 10, 21, 0).Prompt("Own Individual Number", 2),
    Prompt(2, 3, 45, "Number or  Prefix/Ident (MPT1327 Format)"),
    Prompt(48, 3, 28, "User Programmable"),
    Prompt(2, 2, 20, "Own Group Address"),
    Table(&ownGpAdr, 1, 4, 65, 4),
    StringColumn(&ownGpAdr_number, 1, 10, 22),
    Column(Integer(&ownGpAdr_prefix, 14, 0, 3, 23, 0).Prompt("/", 19)),
    IntegerColumn(&ownGpAdr_ident, 21, 4, 24),
    ButtColumn(&ownGpAdr_userProgrammable, 48, 25),
    Integer(&maxNumberGrpAddress, 37, 10, 4, 26, NEVER).Prompt("Max Number of Group Addresses", 2),
    Enum(&ctrlCat, 29, 12, 27, 0).Prompt("Control Category", 2),
    Butt(&callQueuing, 29, 13, 28, 0).Prompt("Call Queuing", 2),
    Prompt(47, 15, 1, "-"),
    Prompt(47, 16, 1, "-"),
    Integer(&numRngForIndCallsLowVal, 39, 15, 3, 29, 0).Prompt("Number Range For Individual Calls", 2),
    Integer(&numRngForIndCallsHighVal, 53, 15, 3, 29, 0),
    Integer(&numRngForGpCallsLowVal, 39, 16, 3, 30, 0).Prompt("Number Range For Group Calls", 2),
    Integer(&numRngForGpCallsHighVal, 53, 16, 3, 30, 0),
};

// "Unit - Acquisition Data"
constexpr PAGE_ROW UNIT_ACQUISITION_DATA_ROWS[] = {
    Text(4, 1, 28, 3,
         "Acquisition Authorisation\n"
         "(maximum of 8 definitions)\n"
         "    Type        Code"),
    Table(&acqAuthrn, 4, 5, 30, 9),
    EnumColumn(&acqAuthrn_type, 2, 31),
    IntegerColumn(&acqAuthrn_code, 16, 3, 32),
    Text(37, 1, 35, 3,
         "       NDD Preference Data\n"
         "    (maximum of 4 definitions)\n"
         "Field Length    Priority    Value"),
    Table(&nddPrefData, 37, 5, 37, 5),
    IntegerColumn(&nddPrefData_fldLen, 5, 1, 33),
    IntegerColumn(&nddPrefData_priority, 18, 2, 33),
    IntegerColumn(&nddPrefData_value, 28, 3, 33),
    Integer(&homeZone, 24, 15, 3, 34, 0).Prompt("Home Zone", 5),
};

// "Unit - Preset Calls"
constexpr PAGE_ROW UNIT_PRESET_CALLS_ROWS[] = {
    Text(3, 4, 68, 3,
         " Preset Call numbers (maximum of 100 definitions)\n"
         " Preset Number      Label                 Call String"),
    Table(&presetNum, 3, 8, 70, 13),
    IntegerColumn(&presetNum_num, 3, 2, 35),
    StringColumn(&presetNum_label, 17, 8, 36),
    StringColumn(&presetNum_callStr, 30, 31, 37),
    Integer(&quickAccesskey1, 36, 0, 2, 38, 0).Prompt("Quick Access Key 1 calls preset", 3),
    Integer(&quickAccesskey2, 36, 1, 2, 38, 0).Prompt("Quick Access Key 2 calls preset", 3),
    Prompt(2, 2, ROW_KEYS_WIDTH, ROW_KEYS),
};

// "Unit - Status Labels"
constexpr PAGE_ROW UNIT_STATUS_LABELS_ROWS[] = {
    Text(25, 3, 25, 2,
         "   Status  \n"
         "   Value     Label"),
    Table(&statLabels, 25, 6, 27, 15),
    IntegerColumn(&statLabels_num, 3, 3, 39),
    StringColumn(&statLabels_msg, 13, 8, 40),
    Prompt(2, 1, ROW_KEYS_WIDTH, ROW_KEYS),
};

// "Unit - Conventional Channels"
constexpr PAGE_ROW UNIT_CONVENTIONAL_CHANNELS_ROWS[] = {
    Butt(&txInhibitOnBusy, 36, 1, 41, 2).Prompt("Tx Inhibit On Busy", 4),
    Butt(&accessConvenchannel, 36, 2, 42, NEVER).Prompt("Access Conventional Channels", 4),
    Text(4, 4, 70, 3,
         "          Conventional Channels (Maximum of 10 definitions)\n"
         "Access Number    Rx Frequency  Tx Frequency  Tx Power  Signalling\n"
         " (101 - 110)          MHz           MHz"),
    Table(&convChan, 4, 7, 72, 12),
    IntegerColumn(&convChan_accessNum, 4, 3, 43, 2),
    IntegerColumn(&convChan_rxFreq, 19, 9, 44, 2),
    IntegerColumn(&convChan_txFreq, 34, 9, 45, 2),
    ButtColumn(&convChan_txPower, 46, 46, 2),
    ButtColumn(&convChan_siglng, 60, 47, 2),
    Prompt(20, 20, 40, ROW_KEYS),
};

// "Unit - Dialling Facilities"
constexpr PAGE_ROW UNIT_DIALLING_FACILITIES_ROWS[] = {
    Butt(&pabxCalls, 40, 0, 48, 2).Prompt("PABX Calls", 4),
    Butt(&pstnCalls, 40, 1, 49, 2).Prompt("PSTN Calls", 4),
    Butt(&interfleetCalls, 40, 2, 50, 2).Prompt("Interfleet Calls", 4),
    Butt(&interfleetGpCalls, 40, 3, 51, 2).Prompt("Interfleet Group Calls", 4),
    Butt(&alliCalls, 40, 4, 52, 4).Prompt("ALLI Calls", 4),
    Butt(&ntOpServCalls, 40, 5, 53, 4).Prompt("Network Operator Service Calls", 4),
    Butt(&abbrevDial, 40, 7, 54, 2).Prompt("Abbreviated Dialling", 4),
    Integer(&abbrevDiallingLmt, 40, 9, 2, 55, 2).Prompt("Abbreviated Dialling Limit", 4),
    Butt(&statusCalls, 40, 12, 56, 2).Prompt("Status Calls", 4),
    Butt(&divertOwnCalls, 40, 14, 57, 2).Prompt("Divert Own Calls", 4),
    Butt(&divertThirdPartyCalls, 40, 15, 58, 4).Prompt("Divert Third Party Calls", 4),
    Butt(&dontDisturb, 40, 17, 59, 2).Prompt("Don't Disturb", 4),
    Butt(&drctDespCalls, 40, 18, 60, 2).Prompt("Direct Despatcher Calls", 4),
};

// "Unit - Miscellaneous Controls": only the backlighting needs no access word.
constexpr PAGE_ROW UNIT_MISCELLANEOUS_CONTROLS_ROWS[] = {
    Enum(&pgm1KeyFcn, 43, 0, 61, 2).Prompt("[ ] Function Key", 2),
    Enum(&pgm1KeyAction, 43, 1, 62, 2).Prompt("Key Press Action", 6),
    String(&pgm1KeyCallStr, 43, 2, 31, 63, 2).Prompt("Preset Call String", 6),
    Enum(&pgm2KeyFcn, 43, 3, 61, 2).Prompt("[-] Function Key", 2),
    Enum(&pgm2KeyAction, 43, 4, 62, 2).Prompt("Key Press Action", 6),
    String(&pgm2KeyCallStr, 43, 5, 31, 63, 2).Prompt("Preset Call String", 6),
    Enum(&auxKeyOpn, 43, 6, 64, 2).Prompt("AUX Key Operation", 2),
    Enum(&auxActiveState, 43, 7, 65, 2).Prompt("AUX Active State", 2),
    String(&ecrCallStr, 43, 8, 31, 66, 2).Prompt("ECR Call String", 2),
    Enum(&callbackFclty, 43, 9, 67, 2).Prompt("Callback Facility", 2),
    Enum(&toneSet, 43, 10, 68, 2).Prompt("Tone Set", 2),
    Enum(&allConBeeps, 43, 11, 69, 2).Prompt("All Confidence Beeps", 2),
    Enum(&keyConBeeps, 43, 12, 70, 2).Prompt("Keypress Confidence Beeps", 2),
    String(&pwrUpMsg1, 43, 13, 16, 71, 2).Prompt("Power-up Message Line 1", 2),
    String(&pwrUpMsg2, 43, 14, 16, 71, 2).Prompt("Power-up Message Line 2", 2),
    Enum(&testModeOnPwrUp, 43, 15, 72, 2).Prompt("Test Mode on Power-up", 2),
    Enum(&bkLighting, 43, 16, 73, 0).Prompt("Backlighting", 2),
    Integer(&backlightingTimer, 43, 17, 3, 74, 0).Prompt("Backlighting Timer", 2),
    Integer(&valueOfInfoInRqr, 43, 18, 5, 75, 2).Prompt("Value of INFO in RQR", 2),
    Enum(&optBrdType, 43, 19, 76, 2).Prompt("Option Board Type", 2),
    Enum(&handsetTimer, 43, 20, 77, 2).Prompt("Handset Timer Value", 2),
};

// "Unit - Lookup Table for 5 Digit Interfleet Calls"
constexpr PAGE_ROW UNIT_LOOKUP_TABLE_ROWS[] = {
    Text(2, 2, 74, 3,
         " Other Fleet Definitions (maximum of 20 definitions)\n"
         " Number    Fleet     Fleet             Highest Number      5 Digit\n"
         " Prefix    Number    Type              in Fleet            Access String"),
    Table(&lookupTable, 2, 6, 76, 15),
    IntegerColumn(&lookupTable_numPref, 1, 3, 78, 2),
    IntegerColumn(&lookupTable_ftNum, 11, 4, 79, 2),
    ButtColumn(&lookupTable_ftType, 21, 80, 2),
    IntegerColumn(&lookupTable_highestNumInFt, 39, 3, 81, 2),
    StringColumn(&lookupTable_accessStr, 59, 5, 82, 2),
    Prompt(2, 1, ROW_KEYS_WIDTH, ROW_KEYS),
};

// "Unit - DTMF Parameters"
constexpr PAGE_ROW UNIT_DTMF_PARAMETERS_ROWS[] = {
    Integer(&transmitKeyDelay, 60, 0, 8, 83, 4).Prompt("Transmit Key Up Delay", 4).Unit("ms", 70),
    Integer(&interdigitTxHoldTime, 60, 3, 8, 84, 4).Prompt("Interdigit Tx Hold Time", 4).Unit("ms", 70),
    Integer(&miniToneDurationDigit, 60, 6, 8, 85, 4).Prompt("Minimum Tone Duration (0..9)", 4).Unit("ms", 70),
    Integer(&miniToneDurationStarHash, 60, 9, 8, 86, 4).Prompt("Minimum Tone Duration (*,#)", 4).Unit("ms", 70),
    Integer(&miniIntertoneGap, 60, 12, 8, 87, 4).Prompt("Minimum Intertone Gap", 4).Unit("ms", 70),
};

// "Unit - Data Parameters": the despatcher's call string needs no access word.
constexpr PAGE_ROW UNIT_DATA_PARAMETERS_ROWS[] = {
    Enum(&shortDataMessage, 40, 1, 88, 2).Prompt("Short Data Messages", 4),
    Prompt(4, 2, 20, "SDM Timers:"),
    Integer(&tGI, 40, 2, 2, 89, 2).Prompt("TGI", 35).Unit("sec", 45),
    Integer(&tGG, 59, 2, 2, 90, 2).Prompt("TGG", 54).Unit("sec", 64),
    String(&SDMDespCallStr, 40, 4, 31, 91, 0).Prompt("SDM Despatcher Call String", 4),
};

// "Own Fleet Identity"
constexpr PAGE_ROW OWN_FLEET_IDENTITY_ROWS[] = {
    String(&interPrefixStringIndFt, 50, 0, 10, 92, 0).Prompt("Interfleet String for Individual Fleet", 3),
    Prompt(4, 1, 2, "or"),
    Integer(&ftNumPref, 50, 2, 3, 93, 0).Prompt("Fleet Number Prefix", 3),
    Integer(&ftIndNum, 50, 3, 4, 94, 0).Prompt("Fleet Individual Number", 3),
    Integer(&highIndNumInFt, 50, 4, 3, 95, 0).Prompt("Highest Individual Number in Fleet", 3),
    String(&interPrefixStringGrpFt, 50, 6, 10, 96, 0).Prompt("Interfleet String for Group Fleet", 3),
    Prompt(4, 7, 2, "or"),
    Integer(&ftGpNum, 50, 8, 4, 97, 0).Prompt("Fleet Group Number", 3),
    Integer(&highGpNumInFt, 50, 9, 3, 98, 0).Prompt("Highest Group Number in Fleet", 3),
    Enum(&diallingScheme, 50, 11, 99, 0).Prompt("Dialling Scheme", 3),
    Enum(&annNumModel, 50, 12, 100, 0).Prompt("ANN Numbering Model", 3),
    Integer(&primeDespNum, 50, 14, 3, 101, 0).Prompt("Prime Despatcher Number ('*0')", 3),
    Prompt(40, 16, 36, "Number or  Prefix/Ident (MPT1327)"),
    Integer(&primeEmergAdrNumber, 43, 17, 3, 102, 0).Prompt("Prime Emergency Address ('*9')", 3),
    Integer(&primeEmergAdrPrefix, 54, 17, 3, 103, 0).Prompt("/", 59),
    Integer(&primeEmergAdrIdent, 61, 17, 4, 104, 0),
};

// "Own Fleet Parameters"
constexpr PAGE_ROW OWN_FLEET_PARAMETERS_ROWS[] = {
    Enum(&foacsu, 43, 1, 105, 0).Prompt("Full Off Air Call Set Up", 4),
    Integer(&defCallTimeLimit, 43, 3, 3, 106, 0).Prompt("Default Call Time Limit", 4).Unit("sec", 51),
    Integer(&defEmergCallTimeLimit, 43, 4, 3, 107, 0).Prompt("Default Emergency Call Time Limit", 4).Unit("sec", 51),
    Enum(&callTimeCountup, 43, 6, 108, 0).Prompt("Call Timer Count-up", 4),
    Enum(&ignoreTSCcalltimelimit, 43, 7, 109, 0).Prompt("Ignore TSC call time limit", 4),
    Text(4, 8, 31, 4,
         "   ANN Fleet Structure\n"
         "   (maximum 128 blocks)\n"
         "Start   Stop    FPP     MEP\n"
         "Prefix  Prefix"),
    Table(&annFleetStructure, 4, 13, 33, 4),
    IntegerColumn(&annFleetStructure_prefixStart, 1, 3, 110),
    IntegerColumn(&annFleetStructure_prefixStop, 9, 3, 111),
    IntegerColumn(&annFleetStructure_fpp, 17, 3, 112),
    IntegerColumn(&annFleetStructure_mep, 25, 3, 113),
};

// "Network - Identity"
constexpr PAGE_ROW NETWORK_IDENTITY_ROWS[] = {
    Butt(&ntType, 51, 1, 114, 4).Prompt("Network Type", 4),
    Integer(&ntIdentCode, 51, 2, 3, 115, 4).Prompt("Network Identity Code", 4),
    String(&syncSeq, 51, 3, 4, 116, 4).Prompt("SYNC Sequence", 4),
    Integer(&areaFldLen, 51, 4, 1, 117, 4).Prompt("Area Field Length (LA)", 4),
    Integer(&zoneFldLen, 51, 5, 1, 118, 4).Prompt("Zone Field Length (LZ)", 4),
    Integer(&silFldLen, 51, 6, 1, 119, 4).Prompt("SIL  Field Length (LSIL)", 4),
    Integer(&numPresselOnMsg, 51, 8, 1, 120, 4).Prompt("Number of Pressel On  Messages (NPON)", 4),
    Integer(&numPresselOffMsg, 51, 9, 1, 121, 4).Prompt("Number of Pressel Off Messages (NPOFF)", 4),
    Butt(&preEmphasis, 51, 10, 122, 4).Prompt("Pre-Emphasis", 4),
};

// "Network - Parameters": the continuous and time-shared values of a parameter side by side.
constexpr PAGE_ROW NETWORK_PARAMETERS_ROWS[] = {
    Prompt(1, 0, CONTROL_CHANNEL_WIDTH, CONTROL_CHANNEL),
    Prompt(9, 1, 23, "Continuous  Time-shared"),
    Integer(&nc1C, 12, 2, 3, 123, 4).Prompt("NC1", 1),
    Integer(&nc1T, 24, 2, 3, 124, 4),
    Integer(&nc2C, 12, 3, 3, 125, 4).Prompt("NC2", 1),
    Integer(&nc2T, 24, 3, 3, 126, 4),
    Integer(&nvC, 12, 4, 2, 127, 4).Prompt("NV", 1),
    Integer(&nvT, 24, 4, 2, 128, 4),
    Integer(&nx1C, 12, 5, 3, 129, 4).Prompt("NX1", 1),
    Integer(&nx1T, 24, 5, 3, 130, 4),
    Integer(&nx2C, 12, 6, 3, 131, 4).Prompt("NX2", 1),
    Integer(&nx2T, 24, 6, 3, 132, 4),
    Integer(&nz1, 48, 2, 3, 133, 4).Prompt("NZ1", 38),
    Integer(&nz2, 48, 3, 3, 134, 4).Prompt("NZ2", 38),
    Integer(&ts, 48, 4, 2, 135, 4).Prompt("TS", 38).Unit("seconds", 54),
    Prompt(1, 8, 29, "(2) Signalling Parameters"),
    Integer(&nw, 9, 9, 2, 136, 4).Prompt("NW", 1),
    Integer(&nd1, 9, 10, 1, 137, 4).Prompt("ND1", 1),
    Integer(&nd2, 9, 11, 1, 138, 4).Prompt("ND2", 1),
    Integer(&ne, 9, 12, 3, 139, 4).Prompt("NE", 1),
    Integer(&nr, 9, 13, 3, 140, 4).Prompt("NR", 1),
    Integer(&tc, 35, 9, 3, 141, 4).Prompt("TC", 28).Unit("seconds", 40),
    Integer(&td, 35, 10, 2, 142, 4).Prompt("TD", 28).Unit("minutes", 40),
    Integer(&tj, 35, 11, 2, 143, 4).Prompt("TJ", 28).Unit("seconds", 40),
    Integer(&tn, 35, 12, 2, 144, 4).Prompt("TN", 28).Unit("seconds", 40),
    Integer(&tt, 35, 13, 2, 145, 4).Prompt("TT", 28).Unit("seconds", 40),
    Integer(&ta, 60, 9, 3, 146, 4).Prompt("TA", 54).Unit("seconds", 66),
    Integer(&tb, 60, 10, 3, 147, 4).Prompt("TB", 54).Unit("seconds", 66),
    Integer(&tp, 60, 11, 3, 148, 4).Prompt("TP", 54).Unit("seconds", 66),
    Integer(&tw, 60, 12, 3, 149, 4).Prompt("TW", 54).Unit("seconds", 66),
    Prompt(1, 15, 41, "Background Search Sequence Parameters"),
    Integer(&revalSmplIntvlSec, 9, 16, 3, 150, 4).Prompt("TL", 1).Unit("sec", 15),
    Integer(&th, 9, 17, 3, 151, 4).Prompt("TH", 1).Unit("Slots", 15),
    Integer(&ns, 9, 18, 2, 152, 4).Prompt("NS", 1),
    Integer(&lm1, 35, 16, 2, 153, 4).Prompt("LM1", 28).Unit("dB", 40),
    Integer(&lm2, 35, 17, 2, 154, 4).Prompt("LM2", 28).Unit("dB", 40),
    Integer(&lm3, 35, 18, 2, 155, 4).Prompt("LM3", 28).Unit("dB", 40),
};

// "Network - Hunt Parameters": the background hunt has its topic after the channel blocks'.
constexpr PAGE_ROW NETWORK_HUNT_PARAMETERS_ROWS[] = {
    Butt(&vektOptimised, 50, 1, 156, 4).Prompt("Nokia TS Channel Support", 3),
    Butt(&revalHunt, 50, 2, 172, 4).Prompt("Background Hunt", 3),
    Butt(&huntTypeUponFailure, 50, 4, 158, 4).Prompt("Hunt Upon Expiry of NE or NR", 3),
    Butt(&compHunt, 50, 5, 159, 4).Prompt("Comprehensive Hunt", 3),
    Butt(&actOnVoteNow, 50, 7, 160, 4).Prompt("Act On Vote Now", 3),
    Integer(&voteNowAdvice, 50, 8, 2, 161, 4).Prompt("Vote Now Advice Margin", 3).Unit("dB", 58),
    Text(2, 9, 30, 3,
         "  Normal Hunt Channels\n"
         "(Maximum of 32 channels)\n"
         "   Channel      Type"),
    Table(&normHuntChan, 2, 13, 32, 8),
    IntegerColumn(&normHuntChan_chan, 4, 4, 162, 4),
    ButtColumn(&normHuntChan_cont, 13, 163, 4),
    Text(50, 9, 25, 3,
         "Non Applicable Channels\n"
         "(Maximum of 10 blocks)\n"
         "   From         To"),
    Table(&nonApplChanNum, 50, 13, 27, 8),
    IntegerColumn(&nonApplChanNum_from, 3, 4, 164, 4),
    IntegerColumn(&nonApplChanNum_to, 15, 4, 165, 4),
};

// "Network - Trunked Channel Blocks"
constexpr PAGE_ROW NETWORK_TRUNKED_CHANNEL_BLOCKS_ROWS[] = {
    Text(2, 3, 71, 4,
         "                        (maximum of 30 blocks)\n"
         "   CHANNEL                  RECEIVER      TRANSMITTER\n"
         " Start  Stop     Spacing    Frequency      Frequency    Power\n"
         "                   KHz         MHz            MHz"),
    Table(&trunkChanBlk, 2, 8, 73, 12),
    IntegerColumn(&trunkChanBlk_chanStart, 1, 4, 166, 4),
    IntegerColumn(&trunkChanBlk_chanStop, 8, 4, 167, 4),
    IntegerColumn(&trunkChanBlk_chanSpacing, 17, 5, 168, 4),
    IntegerColumn(&trunkChanBlk_rxFreq, 27, 9, 169, 4),
    IntegerColumn(&trunkChanBlk_txFreq, 41, 9, 170, 4),
    ButtColumn(&trunkChanBlk_txPower, 56, 171, 4),
    Prompt(2, 0, ROW_KEYS_WIDTH, ROW_KEYS),
};
// clang-format on

}  // namespace

// Pairs title n with the rows of page n. The index is also the page's command offset, so moving an
// entry changes which command opens it, and the pairing of title and rows has to be kept by hand:
// two row tables swapped here would still compile. The rows hold the addresses of the field
// variables and not what these point to, which lets the whole array be a compile-time constant. It
// stands outside the unnamed namespace and relies on the extern declaration in trunked_pages.h: a
// constexpr array without that earlier declaration would be local to this source file.
constexpr PAGE_LAYOUT trunkedPageLayouts[TRUNKED_PAGE_COUNT] = {
    {TRUNKED_PAGE_TITLES[0], SPECIFICATIONS_ROWS},
    {TRUNKED_PAGE_TITLES[1], UNIT_IDENTITY_ROWS},
    {TRUNKED_PAGE_TITLES[2], UNIT_ACQUISITION_DATA_ROWS},
    {TRUNKED_PAGE_TITLES[3], UNIT_PRESET_CALLS_ROWS},
    {TRUNKED_PAGE_TITLES[4], UNIT_STATUS_LABELS_ROWS},
    {TRUNKED_PAGE_TITLES[5], UNIT_CONVENTIONAL_CHANNELS_ROWS},
    {TRUNKED_PAGE_TITLES[6], UNIT_DIALLING_FACILITIES_ROWS},
    {TRUNKED_PAGE_TITLES[7], UNIT_MISCELLANEOUS_CONTROLS_ROWS},
    {TRUNKED_PAGE_TITLES[8], UNIT_LOOKUP_TABLE_ROWS},
    {TRUNKED_PAGE_TITLES[9], UNIT_DTMF_PARAMETERS_ROWS},
    {TRUNKED_PAGE_TITLES[10], UNIT_DATA_PARAMETERS_ROWS},
    {TRUNKED_PAGE_TITLES[11], OWN_FLEET_IDENTITY_ROWS},
    {TRUNKED_PAGE_TITLES[12], OWN_FLEET_PARAMETERS_ROWS},
    {TRUNKED_PAGE_TITLES[13], NETWORK_IDENTITY_ROWS},
    {TRUNKED_PAGE_TITLES[14], NETWORK_PARAMETERS_ROWS},
    {TRUNKED_PAGE_TITLES[15], NETWORK_HUNT_PARAMETERS_ROWS},
    {TRUNKED_PAGE_TITLES[16], NETWORK_TRUNKED_CHANNEL_BLOCKS_ROWS},
};

// Every label shows its whole text: no line is wider than its label, nor are there more lines.
constexpr bool LabelFits(const PAGE_ROW& row) {
    // Views and table windows are accepted without being measured, so a prompt attached to a cell
    // with .Prompt() is not checked here. The rows that go on are the labels made by Prompt and
    // Text, and their text must not be null: reading through a null pointer is no constant
    // expression, so the static_assert below would fail to compile.
    if (row.IsView() || row.kind == PAGE_ROW_KIND::TABLE) return true;
    // Starts at 1 because a text without a line break still takes one line. The count is thus the
    // number of breaks plus one: the fleet structure heading has three breaks and gives 4, which
    // is its height. A break at the very end of a text would count one more, empty line and need a
    // row of its own in the height.
    int lines = 1;
    // Characters of the current line so far, without the line break. It counts char units, so a
    // character stored in several bytes would count several times, and the comparison with a width
    // in cells holds for single-byte texts.
    int length = 0;
    // Walks the text by hand up to its terminator, since this function has to run during
    // compilation, where std::strlen is not guaranteed to be usable. An empty text skips the loop
    // and passes as one line of no length.
    for (const char* c = row.text; *c != '\0'; ++c) {
        // The break is tested before anything is counted, so it takes no cell itself: a line that
        // fills its label exactly may still be followed by a break.
        if (*c == '\n') {
            ++lines;
            // Each line is measured alone. Without this reset the lines would add up: the status
            // labels heading has lines of 11 and 18 characters in a label 25 wide, and their sum
            // of 29 would be refused although both fit.
            length = 0;
        } else if (++length > row.width) {
            // The count is raised before it is compared, so a full line passes and the first
            // character beyond the width fails. "ESN" in a label of width 3 counts 1, 2, 3 and is
            // accepted; at width 2 the "N" would make it 3 > 2 and end the check here, whatever
            // the number of lines.
            return false;
        }
    }
    // The height counts for TEXT rows alone; a label of the other kind gets one line, so a line
    // break inside a Prompt text is refused with 2 > 1. A full height is accepted: the status
    // labels heading has two lines and height 2. The label is measured against its own size and
    // not against its neighbours, so a greater height given for a further line has to be compared
    // by hand with where the table below it starts.
    return lines <= (row.kind == PAGE_ROW_KIND::TEXT ? row.height : 1);
}

// Goes through the pages in order and stops at the first one that fails, be it for a missing
// title, for its rows as a set or for a single label that is too small. The answer is a bare false
// that names neither page nor row; to find the culprit, assert LabelFits or PageRowsAreConsistent
// on one table at a time.
constexpr bool LayoutsAreConsistent() {
    // Goes over the array and not over the row tables themselves, so a new table is checked only
    // once it is entered in trunkedPageLayouts.
    for (const PAGE_LAYOUT& layout : trunkedPageLayouts) {
        // The title test also catches an array that is too short: if TRUNKED_PAGE_COUNT grows and
        // no entry is added, the last element is left without a title and is refused here. The
        // rows are tested as a whole before their labels, so LabelFits sees only tables that
        // PageRowsAreConsistent has accepted.
        if (layout.title == nullptr || !PageRowsAreConsistent(layout.rows)) return false;
        // A table without rows passes this loop, as there is no label in it to refuse.
        for (const PAGE_ROW& row : layout.rows)
            if (!LabelFits(row)) return false;
    }
    // Reached only when no page and no label has been refused, so true speaks for all the layouts
    // together.
    return true;
}
// Runs the whole check in the compiler, so a label that is too narrow stops the build and costs
// nothing at run time. For this the row helpers, the titles and the layouts must all stay usable
// in constant expressions; a row that read a field's value, instead of taking the address of its
// variable, would break that. It has to stand below the array and both functions, since a
// constexpr function must be defined before it can be evaluated here.
static_assert(LayoutsAreConsistent());
