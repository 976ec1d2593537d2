// The layouts of the fifteen K6580 edit pages: one table per page, its rows in the order the
// page adds them, which is also the order of Tab and of validation. A table page lists its
// heading, its table window and then the columns of one table row.
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_pages.h"

namespace {

using namespace page_rows;

// 22 characters: in the 20 cells it has always been given, text mode cut off its last two.
// Graphics mode made every prompt two cells wider, the width it was made for.
constexpr const char* PRESET_CALL_STRINGS = "  Preset Call Strings:";
// Two leading blanks and the 20 characters of "Preset Call Strings:" make 22. From column 10 the
// prompt therefore covers the cells 10 to 31 and stays clear of the fields at 40 and 43. The
// number is not derived from the text, so a change of the wording needs a new count here; one
// value serves all three key blocks of "Options (III)".
constexpr int PRESET_CALL_STRINGS_WIDTH = 22;
// Heading shared by both channel pages, two lines for the height of 2 that their Text rows give.
// It is lined up with the columns by its blanks alone: heading and table both start at column 0,
// so "Pw", "Sq", "BW" and "Brd" begin at 63, 66, 69 and 72, just where their columns do, and
// "RX.FREQ" at 18 to 24 sits over the nine cells from 17. Each line is 75 characters long and fits
// the width of 76. Moving a column means respacing both lines here and changing the tables of both
// pages alike.
constexpr const char* CHANNELS_HEADING =
    "CHAN     CHAN     RX.FREQ    TX.FREQ       DCS/CTCSS  TxCd Rpt Pw Sq BW Brd\n"
    " ID      NAME      (MHz)      (MHz)       RX       TX  Num Num Lv Lv    Kil";

// clang-format off
// "Specifications"
constexpr PAGE_ROW SPECIFICATIONS_ROWS[] = {
    Enum(&radioType, 40, 1, 7, 0).Prompt("Radio Type", 5),
    Enum(&radioLanguage, 40, 2, 8, 0).Prompt("Radio Message Language", 5),
    String(&chassisSrlNum, 40, 3, 8, 9, 8).Prompt("Chassis Serial Number", 5),
    String(&cbsn, 40, 4, 8, 10, 8).Prompt("CBSN", 5),
    Enum(&configuration, 40, 6, 11, 8).Prompt("Configuration", 5),
    Integer(&txTimer, 40, 8, 3, 12, 0).Prompt("Transmit Timer Duration", 5).Unit("seconds", 47),
    Integer(&lockOutTimer, 40, 9, 3, 13, 0).Prompt("Transmit Lockout Duration", 5).Unit("seconds", 47),
    Enum(&selcall, 40, 12, 14, 0).Prompt("SELCALL Option", 5),
    Enum(&dtmf, 40, 13, 15, 0).Prompt("DTMF Option", 5),
    Enum(&hidChan, 40, 14, 16, 0).Prompt("Hidden Channels", 5),
    Enum(&repTalkAround, 40, 15, 17, 0).Prompt("Repeater Talk Around", 5),
    Integer(&numChan1, 40, 17, 2, 18, 0).Prompt("Number of Channels in Page 1", 5),
    Integer(&numChan2, 40, 18, 2, 19, 0).Prompt("Number of Channels in Page 2", 5),
    Integer(&numGrp, 40, 19, 2, 20, 0).Prompt("Number of Groups", 5),
    Integer(&numSym, 40, 20, 2, 21, 0).Prompt("Number of Symbols", 5),
};

// "Options (I)"
constexpr PAGE_ROW OPTIONS_I_ROWS[] = {
    Enum(&txDcsPolarity, 48, 1, 22, 0).Prompt("Tx DCS Polarity", 5),
    Enum(&rxDcsPolarity, 48, 2, 23, 0).Prompt("Rx DCS Polarity", 5),
    Enum(&rtb, 48, 3, 24, 0).Prompt("Tx CTCSS Reverse Tone Burst", 5),
    Enum(&ctcssFilter, 48, 4, 25, 0).Prompt("Rx CTCSS/DCS Filter Enabled For", 5).Unit("Channels", 65),
    Enum(&callKey, 48, 6, 26, 0).Prompt("[CALL] Key", 5),
    Enum(&selMute, 48, 7, 27, 0).Prompt("SELCALL Muting", 5),
    Enum(&autoMon, 48, 8, 28, 0).Prompt("Automatic Monitor with Call Setup", 5),
    Enum(&monFn, 48, 9, 29, 0).Prompt("Monitor Function Disables", 5),
    Enum(&monPwrUp, 48, 10, 30, 0).Prompt("Monitor State at Power Up", 5),
    Enum(&monBP, 48, 12, 31, 0).Prompt("[MON] Button Brief Press", 5),
    Enum(&monLP, 48, 13, 32, 0).Prompt("[MON] Button Long Press", 5),
    Enum(&txI, 48, 14, 33, 0).Prompt("Tx Inhibit", 5),
    Integer(&autoQuiet, 48, 15, 3, 34, 0).Prompt("Auto Quiet Time", 5).Unit("sec", 55),
    Enum(&auxKeyOpn, 48, 17, 35, 0).Prompt("[AUX] Key Operation", 5),
    Enum(&auxActiveState, 48, 18, 36, 0).Prompt("AUX Active State", 5),
    Integer(&backlightOnTime, 48, 20, 2, 37, 0).Prompt("Backlighting Timer", 5).Unit("sec", 55),
};

// "Options (II)"
constexpr PAGE_ROW OPTIONS_II_ROWS[] = {
    String(&pwrUpMsg1, 40, 1, 16, 38, 0).Prompt("Power-up Message Line 1", 4),
    String(&pwrUpMsg2, 40, 2, 16, 38, 0).Prompt("Power-up Message Line 2", 4),
    Enum(&pwrOffSave, 40, 4, 39, 0).Prompt("Power Save Off Time", 4),
    Enum(&econPwrUpState, 40, 5, 40, 0).Prompt("Power Save Start Up State", 4),
    Enum(&defaultMode, 40, 6, 41, 0).Prompt("Default Mode", 4),
    Integer(&grpHoldTime, 40, 8, 2, 42, 0).Prompt("Group Hold Time", 4).Unit("sec", 52),
    Integer(&vLID, 40, 9, 4, 43, 0).Prompt("Voting Lead In Delay", 4).Unit("ms", 52),
    Integer(&vPollInterval, 40, 10, 3, 44, 0).Prompt("Voting Polling Interval", 4).Unit("sec", 52),
    Enum(&allConfBeeps, 40, 12, 45, 0).Prompt("All Confidence Beeps", 4),
    Enum(&scrollingLists, 40, 13, 46, 0).Prompt("Scrolling Lists Operation", 4),
    Enum(&squelchControl, 40, 14, 47, 0).Prompt("Squelch Setting Control In Menu", 4),
    Enum(&handsetTimer, 40, 15, 48, 0).Prompt("Handset Timer Value", 4),
};

// "Options (III)"
constexpr PAGE_ROW OPTIONS_III_ROWS[] = {
    Enum(&pgm1KeyFcn, 40, 0, 49, 0).Prompt("[ ] Function Key", 4),
    Enum(&pgm1KeyAction, 40, 1, 50, 0).Prompt("Key Press Action", 10),
    Prompt(10, 2, PRESET_CALL_STRINGS_WIDTH, PRESET_CALL_STRINGS, true),
    String(&pgm1Chan, 43, 3, 3, 51, 0).Prompt("Channel or Group ID", 10),
    String(&pgm1Status, 43, 4, 2, 52, 0).Prompt("New Status", 10),
    Enum(&pgm1SigType, 43, 5, 53, 0).Prompt("Signal Type", 10),
    String(&pgm1SigNo, 43, 6, 32, 54, 0).Prompt("Signal number", 10),
    Enum(&pgm2KeyFcn, 40, 7, 49, 0).Prompt("[-] Function Key", 4),
    Enum(&pgm2KeyAction, 40, 8, 50, 0).Prompt("Key Press Action", 10),
    Prompt(10, 9, PRESET_CALL_STRINGS_WIDTH, PRESET_CALL_STRINGS, true),
    String(&pgm2Chan, 43, 10, 3, 51, 0).Prompt("Channel or Group ID", 10),
    String(&pgm2Status, 43, 11, 2, 52, 0).Prompt("New Status", 10),
    Enum(&pgm2SigType, 43, 12, 53, 0).Prompt("Signal Type", 10),
    String(&pgm2SigNo, 43, 13, 32, 54, 0).Prompt("Signal number", 10),
    Enum(&externKeyFcn, 40, 14, 49, 0).Prompt("External Function Key", 4),
    Enum(&externKeyAction, 40, 15, 50, 0).Prompt("Key Press Action", 10),
    Prompt(10, 16, PRESET_CALL_STRINGS_WIDTH, PRESET_CALL_STRINGS, true),
    String(&externChan, 43, 17, 3, 51, 0).Prompt("Channel or Group ID", 10),
    String(&externStatus, 43, 18, 2, 52, 0).Prompt("New Status", 10),
    Enum(&externSigType, 43, 19, 53, 0).Prompt("Signal Type", 10),
    String(&externSigNo, 43, 20, 32, 54, 0).Prompt("Signal number", 10),
};

// "Channels (I)"
constexpr PAGE_ROW CHANNELS_I_ROWS[] = {
    Text(0, 1, 76, 2, CHANNELS_HEADING),
    Table(&chan1, 0, 4, 78, 15),
    StringColumn(&chan1_chanId, 0, 3, 55),
    StringColumn(&chan1_chanName, 6, 8, 56),
    IntegerColumn(&chan1_rxFreq, 17, 9, 57),
    IntegerColumn(&chan1_txFreq, 28, 9, 58),
    StringColumn(&chan1_ctcssDcsRx, 39, 6, 59),
    StringColumn(&chan1_ctcssDcsTx, 48, 6, 60),
    IntegerColumn(&chan1_txCodeNum, 57, 1, 61),
    StringColumn(&chan1_repNum, 60, 1, 62),
    StringColumn(&chan1_txPower, 63, 1, 63),
    StringColumn(&chan1_squelchSetting, 66, 1, 64),
    StringColumn(&chan1_bandWidth, 69, 1, 65),
    ButtColumn(&chan1_birdie, 72, 66),
};

// "Channels (II)"
constexpr PAGE_ROW CHANNELS_II_ROWS[] = {
    Text(0, 1, 76, 2, CHANNELS_HEADING),
    Table(&chan2, 0, 4, 78, 15),
    StringColumn(&chan2_chanId, 0, 3, 55),
    StringColumn(&chan2_chanName, 6, 8, 56),
    IntegerColumn(&chan2_rxFreq, 17, 9, 57),
    IntegerColumn(&chan2_txFreq, 28, 9, 58),
    StringColumn(&chan2_ctcssDcsRx, 39, 6, 59),
    StringColumn(&chan2_ctcssDcsTx, 48, 6, 60),
    IntegerColumn(&chan2_txCodeNum, 57, 1, 61),
    StringColumn(&chan2_repNum, 60, 1, 62),
    StringColumn(&chan2_txPower, 63, 1, 63),
    StringColumn(&chan2_squelchSetting, 66, 1, 64),
    StringColumn(&chan2_bandWidth, 69, 1, 65),
    ButtColumn(&chan2_birdie, 72, 66),
};

// "Scan Groups"
constexpr PAGE_ROW SCAN_GROUPS_ROWS[] = {
    Prompt(1, 1, 76, " Id     Name        T     P    --------------Group Membership--------------", true),
    Table(&grp, 1, 2, 78, 15),
    StringColumn(&grp_id, 1, 3, 67),
    StringColumn(&grp_name, 7, 8, 68),
    ButtColumn(&grp_type, 18, 69),
    ButtColumn(&grp_programmable, 24, 70),
    StringColumn(&grp_member, 30, 3, 71),
};

// "Alpha Symbols"
constexpr PAGE_ROW ALPHA_SYMBOLS_ROWS[] = {
    Text(1, 1, 75, 2,
         "   Symbol     New    New     ---------------Signalling-----------------\n"
         "    Name    Channel Status   Type     -------------Number--------------"),
    Table(&sym, 1, 4, 77, 15),
    StringColumn(&sym_name, 1, 8, 72),
    StringColumn(&sym_newChan, 13, 3, 73),
    StringColumn(&sym_newStatus, 21, 2, 74),
    ButtColumn(&sym_sigType, 27, 75),
    StringColumn(&sym_sigSeq, 40, 32, 76),
};

// "DTMF"
constexpr PAGE_ROW DTMF_ROWS[] = {
    Enum(&autoTx, 45, 1, 77, 0).Prompt("Auto Transmit Setting", 5),
    Enum(&manDial, 45, 3, 78, 0).Prompt("Manual Dialling", 5),
    Enum(&bufMode, 45, 4, 79, 0).Prompt("Buffer Mode", 5),
    Enum(&pttShift, 45, 5, 80, 0).Prompt("PTT as Shift Key", 5),
    Enum(&dtmfAniTransmission, 45, 7, 81, 0).Prompt("DTMF Mode A.N.I. Transmission", 5),
    Integer(&txKeyDelay, 45, 9, 4, 82, 0).Prompt("Transmit Key Up Delay", 5).Unit("ms", 52),
    Integer(&interDigitHold, 45, 10, 4, 83, 0).Prompt("Interdigit Tx Hold Time", 5).Unit("ms", 52),
    Integer(&minToneDura, 45, 11, 4, 84, 0).Prompt("Minimum Tone Duration (0..9, A..D)", 5).Unit("ms", 52),
    Integer(&minSToneDura, 45, 12, 4, 84, 0).Prompt("Minimum Tone Duration (*,#)", 5).Unit("ms", 52),
    Integer(&interToneGap, 45, 13, 4, 85, 0).Prompt("Minimum Intertone Gap", 5).Unit("ms", 52),
};

// "SELCALL Identity"
constexpr PAGE_ROW SELCALL_IDENTITY_ROWS[] = {
    String(&txFormat, 33, 0, 42, 86, 0).Prompt("Tx Format", 1),
    String(&rxFormat, 33, 1, 34, 87, 0).Prompt("Rx Format", 1),
    String(&txCall1, 33, 3, 11, 88, 0).Prompt("TXCALL Sequence 1", 1),
    String(&txCall2, 33, 4, 11, 88, 0).Prompt("TXCALL Sequence 2", 1),
    String(&txCall3, 33, 5, 11, 88, 0).Prompt("TXCALL Sequence 3", 1),
    String(&txCall4, 33, 6, 11, 88, 0).Prompt("TXCALL Sequence 4", 1),
    String(&txCall5, 33, 7, 11, 88, 0).Prompt("TXCALL Sequence 5", 1),
    String(&repSeq1, 33, 8, 8, 89, 0).Prompt("Repeater Sequence 1", 1),
    String(&repSeq2, 33, 9, 8, 89, 0).Prompt("Repeater Sequence 2", 1),
    String(&repSeq3, 33, 10, 8, 89, 0).Prompt("Repeater Sequence 3", 1),
    String(&repSeq4, 33, 11, 8, 89, 0).Prompt("Repeater Sequence 4", 1),
    String(&repSeq5, 33, 12, 8, 89, 0).Prompt("Repeater Sequence 5", 1),
    String(&rxDecode, 33, 14, 8, 90, 0).Prompt("RXDECODE Sequence", 1),
    String(&aniSeq, 33, 16, 11, 91, 0).Prompt("A.N.I. Sequence", 1),
    String(&autoAckSeq, 33, 17, 11, 92, 0).Prompt("Auto Acknowledge Sequence", 1),
    String(&monSeq, 33, 18, 8, 93, 0).Prompt("Radio Monitor Reset Sequence", 1),
    String(&callIdentSeq, 33, 19, 8, 94, 0).Prompt("Caller Identification Sequence", 1),
};

// "SELCALL Setup"
constexpr PAGE_ROW SELCALL_SETUP_ROWS[] = {
    Enum(&toneSet, 45, 1, 95, 0).Prompt("Tone Set", 5),
    Enum(&tonePeriod, 45, 2, 96, 0).Prompt("Tone Period", 5).Unit("ms", 56),
    String(&lIT, 45, 3, 1, 97, 0).Prompt("Lead In Tone", 5),
    Integer(&lID, 45, 4, 4, 98, 0).Prompt("Lead In Delay", 5).Unit("ms", 52),
    Enum(&grpFmt, 45, 6, 99, 0).Prompt("Group Format", 5),
    Enum(&toneBlank, 45, 7, 100, 0).Prompt("Tone Blanking", 5),
    Integer(&dialLen, 45, 8, 1, 101, 0).Prompt("Car To Car Dialling Length", 5).Unit("digits", 52),
    Enum(&leadingAni, 45, 10, 102, 0).Prompt("Leading A.N.I.", 5),
    Enum(&randomAni, 45, 11, 103, 0).Prompt("Random A.N.I.", 5),
    Enum(&trailingAni, 45, 12, 104, 0).Prompt("Trailing A.N.I.", 5),
    Integer(&aniSupTime, 45, 13, 3, 105, 0).Prompt("A.N.I. Suppression Time", 5).Unit("sec", 52),
    Integer(&intAlert, 45, 15, 3, 106, 0).Prompt("Internal Alert Duration", 5).Unit("sec", 52),
    Integer(&autoAckDelayTime, 45, 17, 4, 107, 0).Prompt("Auto Acknowledge Delay", 5).Unit("sec", 52),
    Integer(&maxStatusDigit, 45, 19, 3, 108, 0).Prompt("Maximum Number Of Status Digits", 5),
};

// "SELCALL Features"
constexpr PAGE_ROW SELCALL_FEATURES_ROWS[] = {
    Enum(&grpDial, 40, 0, 109, 0).Prompt("Group Dialling", 5),
    Enum(&deferCall, 40, 2, 110, 0).Prompt("Deferred Calling", 5),
    Enum(&thirdToneReset, 40, 4, 111, 0).Prompt("Third Tone Reset", 5),
    Enum(&autoCallIdent, 40, 6, 112, 0).Prompt("Automatic Caller Identification", 5),
    Enum(&aniDecoding, 40, 8, 113, 0).Prompt("A.N.I. Decoding", 5),
    Enum(&cUSD, 40, 10, 114, 0).Prompt("Called Unit Status Display", 5),
    Enum(&rxCallQ, 40, 12, 115, 0).Prompt("Received Call Queuing", 5),
    String(&diversionChannel, 40, 14, 4, 116, 0).Prompt("Diversion Channel", 5),
    String(&diversionStatus, 40, 15, 4, 117, 0).Prompt("Diversion Status", 5),
    String(&quietStatus, 40, 17, 4, 118, 0).Prompt("Quiet Interrogation Control Status", 5),
    String(&activateStunStatus, 40, 19, 4, 119, 0).Prompt("Activate Stun Control Status", 5),
    String(&deactivateStunStatus, 40, 20, 4, 120, 0).Prompt("Deactivate Stun Control Status", 5),
};

// "Status Display"
constexpr PAGE_ROW STATUS_DISPLAY_ROWS[] = {
    Text(25, 1, 25, 2,
         "   Status    Display\n"
         "   Value     Message"),
    Table(&statDisp, 25, 4, 27, 16),
    IntegerColumn(&statDisp_no, 3, 3, 121),
    StringColumn(&statDisp_msg, 13, 8, 122),
};

// "Preset Chan Signalling"
constexpr PAGE_ROW PRESET_CHAN_SIGNALLING_ROWS[] = {
    // Without the line break the heading has always been given after it: a one-line prompt
    // would show it as a stray sign and the printout would break its line there.
    Prompt(10, 1, 60, "           Label             RX Signal           TX Signal", true),
    Table(&presetSig, 10, 4, 62, 15),
    IntegerColumn(&presetSig_number, 0, 2, 123),
    StringColumn(&presetSig_label, 8, 8, 124),
    StringColumn(&presetSig_rxSig, 30, 6, 125),
    StringColumn(&presetSig_txSig, 50, 6, 126),
};

// "Radio Calibration Parameters"
constexpr PAGE_ROW RADIO_CALIBRATION_PARAMETERS_ROWS[] = {
    Integer(&selcallTxTolerance, 60, 1, 4, 127, 0).Prompt("SELCALL Tx Tolerance Factor", 5),
    Integer(&reverseToneBurstDuration, 45, 3, 4, 128, 0).Prompt("Reverse Tone Burst Duration", 5).Unit("ms", 52),
};
// clang-format on

}  // namespace

// The position in this array is the page number, and the page constructors in k6580_pages.cpp pick
// their layout by that fixed index: entry 4, "Channels (I)", is what CHANNELS_I_PAGE takes. To
// insert or reorder a page, change this array, those indexes and the table of makers there
// together. The extern declaration in k6580_pages.h must be seen before this definition, since a
// constexpr array at namespace scope would otherwise be local to this source and the pages could
// not link to it. One entry more than K6580_PAGE_COUNT does not compile.
constexpr PAGE_LAYOUT k6580PageLayouts[K6580_PAGE_COUNT] = {
    {"Specifications", SPECIFICATIONS_ROWS},
    {"Options (I)", OPTIONS_I_ROWS},
    {"Options (II)", OPTIONS_II_ROWS},
    {"Options (III)", OPTIONS_III_ROWS},
    {"Channels (I)", CHANNELS_I_ROWS},
    {"Channels (II)", CHANNELS_II_ROWS},
    {"Scan Groups", SCAN_GROUPS_ROWS},
    {"Alpha Symbols", ALPHA_SYMBOLS_ROWS},
    {"DTMF", DTMF_ROWS},
    {"SELCALL Identity", SELCALL_IDENTITY_ROWS},
    {"SELCALL Setup", SELCALL_SETUP_ROWS},
    {"SELCALL Features", SELCALL_FEATURES_ROWS},
    {"Status Display", STATUS_DISPLAY_ROWS},
    {"Preset Chan Signalling", PRESET_CHAN_SIGNALLING_ROWS},
    {"Radio Calibration Parameters", RADIO_CALIBRATION_PARAMETERS_ROWS},
};

// Goes through every page layout and stops at the first that fails. It is constexpr so that the
// assertion below can run it during the build, which works because the layouts and all the row
// tables are constants themselves. A row takes the address of a field pointer, such as
// &pgm1KeyFcn, and not the pointer's value, so the tables are fixed at build time even though the
// field behind the pointer is known only when the program runs.
constexpr bool LayoutsAreConsistent() {
    // The title is tested first, so the rows of a layout without a title are not looked at. The
    // loop takes its bounds from the array, so a new page is covered without a change here.
    for (const PAGE_LAYOUT& layout : k6580PageLayouts)
        if (layout.title == nullptr || !PageRowsAreConsistent(layout.rows)) return false;
    // Reached only when each layout has a title and rows that PageRowsAreConsistent accepts.
    return true;
}
// Turns a bad table into a build error instead of a broken form on the screen. It has to stand
// after both the array and the function, because the compiler needs their full definitions to
// evaluate the call. The error does not say which page failed, so look first at the table edited
// last. Row tables must stay constexpr: one filled in at run time could not be read here and the
// assertion would not compile.
static_assert(LayoutsAreConsistent());
