// The layouts of the seven K6570 edit pages: one table per page, its rows in the order the page
// adds them, which is also the order of Tab and of validation. The Channels page lists its
// heading, its table window, the columns of one table row and then its footer.
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_pages.h"

namespace {

using namespace page_rows;

// The identity cells only show what a radio holds: no access level of kprog70 reaches it.
constexpr int IDENTITY_LEVEL = 8;

// The blanks line the captions up with the table columns below. Counted from 0, "Rep" starts at
// character 46 and "Scan" at 66, the same positions that the rows of `chan_repeaterNum` and
// `chan_scan` give. Whoever moves a column must move its caption in both lines by hand, since
// nothing compares the two. The first line has 70 characters, within the 75 given in the Text row,
// and the 2 there matches the two lines of this string.
constexpr const char* CHANNELS_HEADING =
    "Chan Rx.Freq    Tx.Freq    DCS/CTCSS     TxCd Rep  Tx Pwr  Sqlch  Scan\n"
    "      (MHz)      (MHz)     Rx      Tx    Num  Num  Level   Set\n";
constexpr const char* CHANNELS_FOOTER = " <F2> Add a Channel     <F3> Delete a Channel";

// clang-format off
// "Specifications"
constexpr PAGE_ROW SPECIFICATIONS_ROWS[] = {
    String(&csn, 48, 2, 8, 8, IDENTITY_LEVEL).Prompt("Chassis Serial Number", 14),
    String(&factoryId, 48, 3, 10, 9, IDENTITY_LEVEL).Prompt("Factory Model Identity", 14),
    Enum(&radioType, 48, 5, 10, 0).Prompt("Radio Type", 14),
    Integer(&txTimer, 48, 7, 3, 11, 0).Prompt("Transmit Timer Duration", 14).Unit("sec", 53),
    Integer(&txLockout, 48, 8, 3, 12, 0).Prompt("Transmit Lockout Duration", 14).Unit("sec", 53),
    Enum(&cloning, 48, 9, 13, 0).Prompt("Cloning From This Radio", 14),
    Enum(&allBeeps, 48, 11, 14, 0).Prompt("All Confidence Beeps", 14),
    Enum(&keyBeep, 48, 12, 15, 0).Prompt("Keypress Confidence Beeps", 14),
    Enum(&selcall, 48, 14, 16, 0).Prompt("SELCALL Option", 14),
};

// "Options (I)"
constexpr PAGE_ROW OPTIONS_I_ROWS[] = {
    Enum(&txDcsPolarity, 48, 1, 17, 0).Prompt("Tx DCS Polarity", 7),
    Enum(&rxDcsPolarity, 48, 2, 18, 0).Prompt("Rx DCS Polarity", 7),
    Enum(&txCtcssRTB, 48, 4, 19, 0).Prompt("Tx CTCSS Reverse Tone Burst", 7),
    Enum(&rxCtcssFilter, 48, 5, 20, 0).Prompt("Rx CTCSS/DCS Filter Enabled For", 7),
    Enum(&dotFn, 37, 7, 21, 0).Prompt("[.] Function Key", 7),
    Enum(&noDotFn, 37, 8, 21, 0).Prompt("[ ] Function Key", 7),
    Enum(&dashFn, 37, 9, 21, 0).Prompt("[-] Function Key", 7),
    Enum(&selcallMut, 48, 11, 22, 0).Prompt("SELCALL Muting", 7),
    Enum(&autoMonWithCallSet, 48, 12, 23, 0).Prompt("Automatic Monitor with Call Setup", 7),
    Enum(&autoMonWithCallAns, 48, 13, 24, 0).Prompt("Automatic Monitor with Call Answered", 7),
    Enum(&monFnDisables, 48, 14, 25, 0).Prompt("Monitor Function Disables", 7),
    Enum(&monStateAtPwrUp, 48, 16, 26, 0).Prompt("Monitor State at Power Up", 7),
    Enum(&monBriefKeyPress, 48, 17, 27, 0).Prompt("[MON] Button Brief Press", 7),
    Enum(&monLongKeyPress, 48, 18, 28, 0).Prompt("[MON] Button Long Press", 7),
    Enum(&callAlertTone, 48, 19, 29, 0).Prompt("Call Alert Tones", 7),
};

// "Options (II)"
constexpr PAGE_ROW OPTIONS_II_ROWS[] = {
    Enum(&auxActiveState, 50, 2, 30, 0).Prompt("AUX Active State", 7),
    Enum(&txInhibit, 50, 4, 31, 0).Prompt("Tx Inhibit", 7),
    Enum(&bkLighting, 50, 6, 32, 0).Prompt("Backlighting", 7),
    Integer(&bkLightTimer, 50, 7, 3, 33, 0).Prompt("Backlighting Timer", 7).Unit("sec", 55),
    Enum(&pwrOffSave, 50, 9, 34, 0).Prompt("Power Save Off Time", 7),
    Integer(&autoQuietTime, 50, 11, 3, 35, 0).Prompt("Auto Quiet Time", 7).Unit("sec", 55),
    Integer(&handsetTimerValue, 50, 13, 3, 36, 0).Prompt("Handset Active Timer", 7).Unit("sec", 55),
    Integer(&scanHoldTime, 50, 15, 2, 37, 0).Prompt("Scan Hold Time", 7).Unit("sec", 55),
};

// "Channels"
constexpr PAGE_ROW CHANNELS_ROWS[] = {
    Text(1, 1, 75, 2, CHANNELS_HEADING),
    Table(&chan, 1, 4, 77, 15),
    IntegerColumn(&chan_chanNum, 0, 1, 39),
    IntegerColumn(&chan_rxFreq, 3, 9, 40),
    IntegerColumn(&chan_txFreq, 14, 9, 41),
    StringColumn(&chan_rxSubAudCoding, 25, 6, 42),
    StringColumn(&chan_txSubAudCoding, 34, 6, 43),
    IntegerColumn(&chan_txCodeNum, 43, 1, 44),
    StringColumn(&chan_repeaterNum, 46, 1, 45),
    ButtColumn(&chan_txPower, 50, 46),
    ButtColumn(&chan_squelchSet, 58, 47),
    ButtColumn(&chan_scan, 66, 48),
    Prompt(15, 19, 47, CHANNELS_FOOTER),
};

// "SELCALL Identity (I)"
constexpr PAGE_ROW SELCALL_IDENTITY_I_ROWS[] = {
    String(&txFormat, 16, 0, 50, 49, 0).Prompt("Tx Format", 1),
    String(&rxFormat, 16, 1, 34, 50, 0).Prompt("Rx Format", 1),
    String(&autoAckFormat, 25, 2, 34, 51, 0).Prompt("Auto Acknowledge Format", 1),
    String(&repSeq1, 30, 4, 8, 52, 0).Prompt("Repeater Sequence 1", 1),
    String(&repSeq2, 30, 5, 8, 52, 0).Prompt("Repeater Sequence 2", 1),
    String(&repSeq3, 30, 6, 8, 52, 0).Prompt("Repeater Sequence 3", 1),
    String(&repSeq4, 30, 7, 8, 52, 0).Prompt("Repeater Sequence 4", 1),
    String(&rxDecode, 30, 9, 8, 53, 0).Prompt("RXDECODE Sequence", 1),
    String(&aniSeq, 35, 12, 11, 54, 0).Prompt("A.N.I. Sequence", 1),
    String(&autoAckSeq, 35, 13, 11, 55, 0).Prompt("Auto Acknowledge Sequence", 1),
    String(&callerIDSeq, 35, 14, 8, 56, 0).Prompt("Caller Identification Sequence", 1),
};

// "SELCALL Identity (II)"
constexpr PAGE_ROW SELCALL_IDENTITY_II_ROWS[] = {
    String(&txCall1, 30, 1, 11, 57, 0).Prompt("TXCALL Sequence 1", 1),
    String(&txCall2, 30, 2, 11, 57, 0).Prompt("TXCALL Sequence 2", 1),
    String(&txCall3, 30, 3, 11, 57, 0).Prompt("TXCALL Sequence 3", 1),
    String(&txCall4, 30, 4, 11, 57, 0).Prompt("TXCALL Sequence 4", 1),
    String(&txCall5, 30, 5, 11, 57, 0).Prompt("TXCALL Sequence 5", 1),
    String(&txCall6, 30, 6, 11, 57, 0).Prompt("TXCALL Sequence 6", 1),
    String(&txCall7, 30, 7, 11, 57, 0).Prompt("TXCALL Sequence 7", 1),
    String(&txCall8, 30, 8, 11, 57, 0).Prompt("TXCALL Sequence 8", 1),
    String(&txCall9, 30, 9, 11, 57, 0).Prompt("TXCALL Sequence 9", 1),
};

// "SELCALL Setup"
constexpr PAGE_ROW SELCALL_SETUP_ROWS[] = {
    Enum(&toneSet, 40, 1, 59, 0).Prompt("Tone Set", 10),
    Enum(&tonePeriod, 40, 2, 60, 0).Prompt("Tone Period", 10).Unit("ms", 51),
    Enum(&LIT, 40, 4, 61, 0).Prompt("Lead In Tone", 10),
    Integer(&LID, 40, 5, 4, 62, 0).Prompt("Lead In Delay", 10).Unit("ms", 46),
    Enum(&grpFmt, 40, 7, 63, 0).Prompt("Group Format", 10),
    Enum(&toneBlank, 40, 8, 64, 0).Prompt("Tone Blanking", 10),
    Enum(&autoAckBeep, 40, 10, 65, 0).Prompt("Auto Acknowledge", 10),
    Integer(&autoAckDelay, 40, 11, 3, 66, 0).Prompt("Auto Acknowledge Delay", 10).Unit("sec", 45),
    Enum(&leadingAni, 40, 13, 67, 0).Prompt("Leading A.N.I.", 10),
    Enum(&randomAni, 40, 14, 68, 0).Prompt("Random A.N.I.", 10),
    Enum(&trailingAni, 40, 15, 69, 0).Prompt("Trailing A.N.I.", 10),
    Integer(&aniSupTime, 40, 17, 3, 70, 0).Prompt("A.N.I. Suppression Time", 10).Unit("sec", 45),
    Integer(&alertDuration, 40, 18, 2, 71, 0).Prompt("Alert Duration", 10).Unit("sec", 45),
};
// clang-format on

}  // namespace

// Ties each page title to its table of rows. The rows hold the addresses of the global field
// pointers, such as `&csn`, so everything here is constant at compile time although the fields are
// built at start-up; they must have been built before a page follows those pointers. The size is
// fixed by K6570_PAGE_COUNT: one entry too many does not compile, and one too few leaves a last
// entry with a null title, which LayoutsAreConsistent turns down. A new page therefore needs its
// rows, an entry here and a higher count.
constexpr PAGE_LAYOUT k6570PageLayouts[K6570_PAGE_COUNT] = {
    {"Specifications", SPECIFICATIONS_ROWS},
    {"Options (I)", OPTIONS_I_ROWS},
    {"Options (II)", OPTIONS_II_ROWS},
    {"Channels", CHANNELS_ROWS},
    {"SELCALL Identity (I)", SELCALL_IDENTITY_I_ROWS},
    {"SELCALL Identity (II)", SELCALL_IDENTITY_II_ROWS},
    {"SELCALL Setup", SELCALL_SETUP_ROWS},
};

// Has to stay constexpr, as must the layouts it reads, because the static_assert below evaluates
// it while compiling. Each page is judged alone: PageRowsAreConsistent sees the rows of one layout
// at a time, so a clash between two pages would not be noticed here.
constexpr bool LayoutsAreConsistent() {
    // Stops at the first bad page. The title is tested first, so an entry left blank by a short
    // list fails at once and its rows are not examined.
    for (const PAGE_LAYOUT& layout : k6570PageLayouts)
        if (layout.title == nullptr || !PageRowsAreConsistent(layout.rows)) return false;
    // Reached only when each page has a title and has passed the row check.
    return true;
}
// Makes a bad row table a build error instead of a faulty page at run time. The assertion carries
// no message and the function returns only true or false, so a failure does not say which page
// caused it; look first at the rows changed last. It checks the tables as written and cannot tell
// whether the fields have been built.
static_assert(LayoutsAreConsistent());
