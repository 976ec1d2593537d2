/*
 * Supplies the defaults, bounds and checks of the channel columns on both Channels pages. The
 * shared routines take a page description from k6580ChannelPages, which holds the page's columns
 * and the points where the pages differ; the per-column functions near the end mostly just choose
 * the page. A check works on the row last edited, tidies its text in place and either accepts it
 * or goes through RefuseEdit with a message. The ID check depends on an earlier call on entering
 * the cell, which notes the old ID in `editedId`. Limits and birdies follow the current
 * `radioType`.
 */
#include "tools/k6580/k6580_channels.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/fields/fi_cells.h"
#include "tools/k6580/k6580_band_table.h"
#include "tools/k6580/k6580_id_registry.h"
#include "tools/k6580/k6580_rule_support.h"
#include "tools/k6580/k6580_tone_tables.h"

namespace {

// ---- Messages -----------------------------------------------------------------------------------
constexpr const char* ID_RANGE_MESSAGE =
    "ERROR! The value entered is not an integer between 1 and 255.";
constexpr const char* ID_USED_MESSAGE =
    "ERROR! The channel ID entered has already been used by another group or channel ID.";
constexpr const char* NAME_CHARACTERS_MESSAGE =
    "ERROR! The channel name entered contains invalid characters.";
constexpr const char* NAME_USED_MESSAGE =
    "WARNING! The channel name entered has already been used.";
constexpr const char* NAME_OF_GROUP_MESSAGE =
    "WARNING! The channel name entered has already been used as a group name.";
constexpr const char* RX_RASTER_MESSAGE =
    "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz.";
constexpr const char* TX_RASTER_MESSAGE =
    "ERROR! TX Frequency must be a multiple of 5 or 6.25 KHz.";
constexpr const char* OUTSIDE_BAND_NOTE = "NOTE! Frequency outside normal operating range.";
constexpr const char* DCS_DIGITS_MESSAGE = "ERROR! DCS must be entered as a 3 digit Octal number.";
constexpr const char* DCS_RX_UNLISTED_MESSAGE = "ERROR! Invalid DCS received code entered.";
constexpr const char* DCS_TX_UNLISTED_MESSAGE = "ERROR! Invalid DCS transmit code entered.";
constexpr const char* CTCSS_MESSAGE = "ERROR! Invalid CTCSS frequency entered.";
constexpr const char* SUBAUDIBLE_KIND_MESSAGE =
    "ERROR! Invalid Subaudible signalling type specified.";
constexpr const char* REPEATER_RANGE_MESSAGE =
    "ERROR! Repeater Number must always be a value between 1 and 5 or 'N'.";
constexpr const char* REPEATER_UNSET_MESSAGE =
    "ERROR! The repeater sequence selected is currently set to 'NONE'.";

// ---- Frequencies (Hz) ---------------------------------------------------------------------------
constexpr std::int32_t BAND_MARGIN = 10000000;
constexpr std::int32_t FINE_RASTER = 6250;
constexpr std::int32_t COARSE_RASTER = 5000;
// The 400-440 MHz radios receive up to 450 MHz; they transmit only within their band.
constexpr std::int32_t WIDE_RECEIVER_TYPE = 81;
constexpr std::int32_t WIDE_RECEIVER_UPPER = 450000000;

// ---- Letter columns -----------------------------------------------------------------------------
struct LETTER_RULE {
    // Capitals only: CheckLetters turns the text to capitals before it looks here.
    const char* letters;
    const char* message;
};
constexpr LETTER_RULE TX_POWER_RULE{
    "HLO", "ERROR! Tx Power Level must always be either 'H'igh 'L'ow or 'O'ff."};
constexpr LETTER_RULE SQUELCH_RULE{
    "TC", "ERROR! Squelch Setting must be set to either 'T'own or 'C'ountry."};
constexpr LETTER_RULE BANDWIDTH_RULE{
    "WMN", "ERROR! Band Width must be set to either 'W'ide , 'M'edium or 'N'arrow."};

// The sequences the repeater numbers 1-5 select.
constexpr FI_STRING** REPEATER_SEQUENCES[] = {&repSeq1, &repSeq2, &repSeq3, &repSeq4, &repSeq5};

const K6580_CHANNEL_PAGE& PageOne() {
    return k6580ChannelPages[0];
}
const K6580_CHANNEL_PAGE& PageTwo() {
    return k6580ChannelPages[1];
}
// Compares addresses, so `page` must be an element of k6580ChannelPages itself; a copy of page 1
// would be taken for page 2.
const K6580_CHANNEL_PAGE& OtherPage(const K6580_CHANNEL_PAGE& page) {
    return &page == &PageOne() ? PageTwo() : PageOne();
}

// The row the page's table window last edited (0 while the page is not open).
int CurrentRow(const K6580_CHANNEL_PAGE& page) {
    return CurrentRowOf(*page.array);
}

int RowsInUse(const K6580_CHANNEL_PAGE& page) {
    return (*page.array)->RowsInUse();
}

// ---- Defaults -----------------------------------------------------------------------------------
// The buffers the ID and name columns give their providers: 3 and 8 characters and the NUL. The
// first default is asked while the column is being made, before the tool holds it.
constexpr std::size_t ID_TEXT_SIZE = 4;
constexpr std::size_t NAME_TEXT_SIZE = 9;

// The buffer must hold ID_TEXT_SIZE bytes. Both pages take their IDs from the same registry.
char* DefaultChanId(char* buffer) {
    std::snprintf(buffer, ID_TEXT_SIZE, "%d", TakeNextFreeId(ID_CHANNEL));
    return buffer;
}

// Builds the name from the ID of the row it is for, so that row's ID must be filled in first. With
// three rows in use and row 1 current, row 2 is named; an ID of 12 there gives "CHAN12".
char* DefaultChanName(const K6580_CHANNEL_PAGE& page, char* buffer) {
    const int rows = RowsInUse(page);
    // An empty page has no row whose ID could be used.
    if (page.mayBeEmpty && rows == 0) {
        std::snprintf(buffer, NAME_TEXT_SIZE, "CHAN0");
        return buffer;
    }
    int row = rows > 1 ? CurrentRow(page) + 1 : 0;
    // Past the last row the table can hold there is no ID to read, so the first row's is used.
    if (row >= (*page.array)->MaximumRows()) row = 0;
    std::snprintf(buffer, NAME_TEXT_SIZE, "CHAN%s", (*page.chanId)->GetValue(row));
    return buffer;
}

// ---- Bounds -------------------------------------------------------------------------------------
std::int32_t ReceiveUpperLimit() {
    // For type 81 this is 450 MHz instead of the 440 MHz of its band.
    return radioType->GetValue(0) == WIDE_RECEIVER_TYPE ? WIDE_RECEIVER_UPPER : BandUpperLimit();
}

// ---- ID -----------------------------------------------------------------------------------------
// Without SELCALL a channel has no transmit code or repeater: their cells are greyed, of the row
// entered, or of every row in use when it is row 0 (the first cell entered on the page).
void GreySelcallCells(const K6580_CHANNEL_PAGE& page, int row) {
    const bool fitted = std::strcmp(selcall->GetEnumString(0), "Fitted") == 0;
    // Entering row 0 with five rows in use covers rows 0 to 4, entering row 3 only row 3. On an
    // empty page the last row is -1 and the loop does not run.
    const int last = row == 0 ? RowsInUse(page) - 1 : row;
    for (int r = row; r <= last; ++r) {
        if (fitted) {
            UngreyCell(*page.txCodeNum, r);
            UngreyCell(*page.repNum, r);
        } else {
            GreyCell(*page.txCodeNum, r);
            GreyCell(*page.repNum, r);
        }
    }
}

// Works in two stages. On entry or validation it only refreshes the registry and notes the ID; on
// any other reason it judges the ID now in the cell against the one noted. Changing 5 to 7 marks 7
// and notes it if it is free, else 5 is marked again and the entry refused.
std::int16_t CheckChanId(const K6580_CHANNEL_PAGE& page, std::int16_t reason) {
    const int row = CurrentRow(page);
    FI_STRING* ids = *page.chanId;
    const int id = ParseChannelId(ids->GetValue(row));
    if (reason == SYS_CURRENT || reason == CMD_VALIDATE) {
        RefreshIdRegistry();
        editedId = static_cast<std::int16_t>(id);
        GreySelcallCells(page, row);
        return 0;
    }
    // An ID of 0 stands for a text that gives no usable number.
    if (id == 0) return RefuseEdit(ids, ID_RANGE_MESSAGE);
    // The unchanged ID is in the registry as this row's own, and must not be refused as used.
    if (id == editedId) return 0;
    // Rows may have gone since the cell was entered, and the cell already holds the new ID: the
    // other rows alone say whether it is free.
    RebuildIdRegistryWithout(*page.array, row);
    if (IsIdFree(id) != 0) {
        MarkIdInUse(id, ID_CHANNEL);
        // The accepted ID becomes the old one, so a further change in the same cell is compared
        // with it.
        editedId = static_cast<std::int16_t>(id);
        return 0;
    }
    // The cell gets its old ID back.
    MarkIdInUse(editedId, ID_CHANNEL);
    return RefuseEdit(ids, ID_USED_MESSAGE);
}

// ---- Name ---------------------------------------------------------------------------------------
// Whether a row in use of the page (but the one left out) has the name.
bool PageHasName(const K6580_CHANNEL_PAGE& page, const char* name, int leftOut) {
    // Pass -1 as `leftOut` to compare with all rows in use.
    for (int row = 0; row < RowsInUse(page); ++row)
        if (row != leftOut && std::strcmp((*page.chanName)->GetValue(row), name) == 0) return true;
    return false;
}

bool GroupHasName(const char* name) {
    for (int row = 0; row < grp->RowsInUse(); ++row)
        if (std::strcmp(grp_name->GetValue(row), name) == 0) return true;
    return false;
}

// A name used twice is allowed, but the user is told once.
void WarnOfNameInUse(const K6580_CHANNEL_PAGE& page, int row, const char* name) {
    FI_STRING* names = *page.chanName;
    // The row itself is left out on its own page, or each name would match itself. Channel names
    // are tried before group names, so at most one of the two warnings is posted.
    if (PageHasName(page, name, row) || PageHasName(OtherPage(page), name, -1)) {
        PostFieldMessage(names, NAME_USED_MESSAGE, nullptr);
    } else if (GroupHasName(name)) {
        PostFieldMessage(names, NAME_OF_GROUP_MESSAGE, nullptr);
    }
}

std::int16_t CheckChanName(const K6580_CHANNEL_PAGE& page) {
    const int row = CurrentRow(page);
    FI_STRING* names = *page.chanName;
    char* name = names->GetValue(row);
    // Turned to capitals before the comparisons below, so a name typed in small letters still
    // matches one stored in capitals.
    UpperCaseInPlace(name);
    std::int16_t result = 0;
    if (HasOnlyCharacters(name, NAME_SIGNS)) {
        RefreshCell(names, row);
    } else {
        result = RefuseEdit(names, NAME_CHARACTERS_MESSAGE);
    }
    // Only warns: a name in use leaves the result as it is.
    WarnOfNameInUse(page, row, name);
    return result;
}

// ---- Frequencies --------------------------------------------------------------------------------
bool IsOnRaster(std::int32_t frequency) {
    return frequency % FINE_RASTER == 0 || frequency % COARSE_RASTER == 0;
}

// 0 when the row's frequency is on a raster, else -1 after the raster message.
std::int16_t CheckFrequency(FI_INTEGER* column, int row, const char* rasterMessage) {
    const std::int32_t frequency = column->GetScaledValue(row);
    if (!IsOnRaster(frequency)) return RefuseEdit(column, rasterMessage);
    // The note only informs the user; the frequency stands and the answer is still 0.
    if (IsJustOutsideBand(frequency, BandLowerLimit(), ReceiveUpperLimit(), BAND_MARGIN))
        Tell(column, OUTSIDE_BAND_NOTE);
    return 0;
}

std::int16_t CheckRxFreq(const K6580_CHANNEL_PAGE& page, std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    const int row = CurrentRow(page);
    FI_INTEGER* column = *page.rxFreq;
    // A refused frequency leaves the birdie cell alone. An accepted one sets it anew, replacing
    // whatever the cell held.
    if (CheckFrequency(column, row, RX_RASTER_MESSAGE) != 0) return -1;
    (*page.birdie)
        ->SetValue(static_cast<std::int16_t>(IsBirdieFrequency(column->GetScaledValue(row))), row);
    RefreshCell(*page.birdie, row);
    return 0;
}

std::int16_t CheckTxFreq(const K6580_CHANNEL_PAGE& page, std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    return CheckFrequency(*page.txFreq, CurrentRow(page), TX_RASTER_MESSAGE);
}

// ---- Subaudible signalling ----------------------------------------------------------------------
enum SUBAUDIBLE_KIND { SUBAUDIBLE_NONE, SUBAUDIBLE_CTCSS, SUBAUDIBLE_DCS };

// `digits` points into the text that was read, unless the kind is none. Use it before a new value
// is stored in that cell.
struct SUBAUDIBLE_ENTRY {
    SUBAUDIBLE_KIND kind;
    const char* digits;  // from the first digit of the text typed
};

int CountOf(const char* text, char c) {
    int count = 0;
    for (; *text != '\0'; ++text)
        if (*text == c) ++count;
    return count;
}

// The kind the user meant: by the letter, else by the digits (one point: a tone); zeros and
// points alone, or nothing, mean none. The text is turned to capitals in place.
SUBAUDIBLE_ENTRY ReadSubaudibleEntry(char* text) {
    UpperCaseInPlace(text);
    const char* digits = SkipToDigits(text);
    // Tested before the letters, so that a lone "C" or "D", or "000", clears the signalling
    // instead of failing as a bad code.
    if (std::strspn(digits, ".0") == std::strlen(digits)) return {SUBAUDIBLE_NONE, ""};
    if (text[0] == 'C') return {SUBAUDIBLE_CTCSS, digits};
    if (text[0] == 'D') return {SUBAUDIBLE_DCS, digits};
    // A tone typed without letter or point, such as "67", counts as DCS and is then refused for
    // not having three digits.
    return {CountOf(digits, '.') == 1 ? SUBAUDIBLE_CTCSS : SUBAUDIBLE_DCS, digits};
}

// The kind a stored text is of, by its letter; none for any other text.
SUBAUDIBLE_KIND StoredKind(const char* text) {
    if (text[0] == 'C') return SUBAUDIBLE_CTCSS;
    if (text[0] == 'D') return SUBAUDIBLE_DCS;
    return SUBAUDIBLE_NONE;
}

// "023" passes; "23" is too short and "089" has digits that are not octal.
bool IsThreeOctalDigits(const char* text) {
    return std::strlen(text) == 3 && std::strspn(text, "01234567") == 3;
}

// "C" and the tone: five characters from 100 Hz up, else a blank and four.
void ComposeCtcssText(const char* digits, char* stored, std::size_t size) {
    // Compared in tenths of a hertz: 99.9 is 999 and still takes the blank, 100.0 is 1000 and does
    // not.
    const double tenths = std::strtod(digits, nullptr) * 10.0;
    if (tenths > 999.0) {
        std::snprintf(stored, size, "C%.5s", digits);
    } else {
        std::snprintf(stored, size, "C %.4s", digits);
    }
}

// Stores the entry in its stored form, or refuses it with its message.
std::int16_t StoreSubaudible(FI_STRING* column, int row, const SUBAUDIBLE_ENTRY& entry,
                             const char* unlistedDcsMessage) {
    // The letter, five characters and the NUL.
    char stored[TONE_TEXT_SIZE + 1] = {};
    if (entry.kind == SUBAUDIBLE_DCS) {
        if (!IsThreeOctalDigits(entry.digits)) return RefuseEdit(column, DCS_DIGITS_MESSAGE);
        // The stored text is written from the table entry found, not copied from what was typed.
        const int index = DcsIndexOfText(entry.digits);
        if (index < 0) return RefuseEdit(column, unlistedDcsMessage);
        stored[0] = 'D';
        DcsIndexToText(index, stored + 1);
    } else if (entry.kind == SUBAUDIBLE_CTCSS) {
        // Only tones of the CTCSS table are accepted, and this is settled before the text is
        // composed.
        if (CtcssRowOfText(entry.digits) < 0) return RefuseEdit(column, CTCSS_MESSAGE);
        ComposeCtcssText(entry.digits, stored, sizeof stored);
    }
    // For no signalling `stored` is still empty, so this clears the cell.
    column->SetValue(stored, row);
    RefreshCell(column, row);
    return 0;
}

// The pages word the refusal of an unlisted code differently, so the message comes from the page
// description.
std::int16_t CheckCtcssDcsRx(const K6580_CHANNEL_PAGE& page) {
    return CheckSubaudibleReceive(*page.ctcssDcsRx, CurrentRow(page), page.unlistedDcsRxMessage);
}

// The receive column of the same row goes along because the two codes must be of one kind.
std::int16_t CheckCtcssDcsTx(const K6580_CHANNEL_PAGE& page) {
    return CheckSubaudibleTransmit(*page.ctcssDcsTx, *page.ctcssDcsRx, CurrentRow(page));
}

// ---- Repeater and letters -----------------------------------------------------------------------
std::int16_t CheckRepNum(const K6580_CHANNEL_PAGE& page) {
    const int row = CurrentRow(page);
    FI_STRING* column = *page.repNum;
    char* text = column->GetValue(row);
    // On a page that does not ask for this, a small "n" fails the range test below.
    if (page.repNumToUpperCase) UpperCaseInPlace(text);
    if (std::strcmp(text, "N") != 0) {
        // Only the first character is judged. This also keeps the index into REPEATER_SEQUENCES
        // within 0 to 4.
        if (text[0] < '1' || text[0] > '5') return RefuseEdit(column, REPEATER_RANGE_MESSAGE);
        FI_STRING* sequence = *REPEATER_SEQUENCES[text[0] - '1'];
        // A repeater number is of use only if its sequence has been filled in; "3" is refused
        // while `repSeq3` reads "NONE".
        if (std::strcmp(sequence->GetValue(0), "NONE") == 0)
            return RefuseEdit(column, REPEATER_UNSET_MESSAGE);
    }
    RefreshCell(column, row);
    return 0;
}

// Shared by the power, squelch and bandwidth columns of both pages. Only the first letter is
// judged.
std::int16_t CheckLetters(FI_STRING* column, int row, const LETTER_RULE& rule) {
    char* text = column->GetValue(row);
    UpperCaseInPlace(text);
    // The empty text needs its own test: strchr also finds the NUL that ends `letters`, so an
    // empty cell would otherwise pass.
    if (text[0] == '\0' || std::strchr(rule.letters, text[0]) == nullptr)
        return RefuseEdit(column, rule.message);
    RefreshCell(column, row);
    return 0;
}

// ---- Birdies ------------------------------------------------------------------------------------
// The receiver's birdies lie on the multiples of this spacing (MHz), some of them also 90 MHz
// lower, and a few radio types have single spots besides.
constexpr double BIRDIE_SPACING = 2.016131;
constexpr double BIRDIE_SHIFT = 90.0;
constexpr double SPOT_DISTANCE = 0.013;
// A birdie on every radio type.
constexpr std::int32_t COMMON_BIRDIE = 161300000;

// One radio type's birdies, with distances in MHz. IsBirdieFrequency stops at the first row of a
// type, so each type needs its whole description in a single row.
struct BIRDIE_ROW {
    std::int32_t radioType;
    double comb;         // nearer than this to a multiple of the spacing
    double shiftedComb;  // the same 90 MHz lower; 0: none
    double spots[2];     // MHz; 0: none
};

constexpr BIRDIE_ROW BIRDIE_TABLE[] = {
    {49, 0.007, 0, {0, 0}},
    {50, 0.007, 0, {0, 0}},
    {65, 0.007, 0, {0, 0}},
    {66, 0.007, 0, {0, 0}},
    {81, 0.017, 0.017, {0, 0}},
    {82, 0.018, 0.015, {456.61251, 448.551}},
    {83, 0.020, 0.016, {472.7375, 474.9875}},
    {113, 0.0125, 0, {0, 0}},
};

// The distance (MHz) to the nearest multiple of the spacing; halves round up.
double DistanceToComb(double mhz) {
    const double multiples = mhz / BIRDIE_SPACING;
    return std::fabs(multiples - std::floor(multiples + 0.5)) * BIRDIE_SPACING;
}

// One match is enough: the comb, the comb seen 90 MHz lower, or a single spot.
bool IsBirdieOf(const BIRDIE_ROW& row, double mhz) {
    if (DistanceToComb(mhz) < row.comb) return true;
    if (row.shiftedComb > 0 && DistanceToComb(mhz - BIRDIE_SHIFT) < row.shiftedComb) return true;
    // With type 82, 456.62 MHz is about 0.0075 MHz from the spot at 456.61251 and counts. Unused
    // places hold 0 and are passed over.
    for (double spot : row.spots)
        if (spot > 0 && std::fabs(mhz - spot) < SPOT_DISTANCE) return true;
    return false;
}

}  // namespace

// The receive text is stored whatever the transmit cell holds; the two kinds are compared in the
// transmit check.
std::int16_t CheckSubaudibleReceive(FI_STRING* receive, int row, const char* unlistedDcsMessage) {
    const SUBAUDIBLE_ENTRY entry = ReadSubaudibleEntry(receive->GetValue(row));
    return StoreSubaudible(receive, row, entry, unlistedDcsMessage);
}

std::int16_t CheckSubaudibleTransmit(FI_STRING* transmit, FI_STRING* receive, int row) {
    const SUBAUDIBLE_ENTRY entry = ReadSubaudibleEntry(transmit->GetValue(row));
    const SUBAUDIBLE_KIND kind = StoredKind(receive->GetValue(row));
    // Either side may be without signalling, but two codes must be of one kind: beside a receive
    // text "D023", a transmit entry "100.0" is refused.
    if (entry.kind != SUBAUDIBLE_NONE && kind != SUBAUDIBLE_NONE && entry.kind != kind)
        return RefuseEdit(transmit, SUBAUDIBLE_KIND_MESSAGE);
    return StoreSubaudible(transmit, row, entry, DCS_TX_UNLISTED_MESSAGE);
}

// The entries hold the addresses of the field pointers, not the pointers' values, so the table can
// be constant while the pointers are read at each use. The order matters: PageOne and PageTwo take
// entries 0 and 1.
constexpr K6580_CHANNEL_PAGE k6580ChannelPages[K6580_CHANNEL_PAGE_COUNT] = {
    {&chan1, &chan1_chanId, &chan1_chanName, &chan1_rxFreq, &chan1_txFreq, &chan1_ctcssDcsRx,
     &chan1_ctcssDcsTx, &chan1_txCodeNum, &chan1_repNum, &chan1_txPower, &chan1_squelchSetting,
     &chan1_bandWidth, &chan1_birdie, false, DCS_RX_UNLISTED_MESSAGE, true, false},
    {&chan2, &chan2_chanId, &chan2_chanName, &chan2_rxFreq, &chan2_txFreq, &chan2_ctcssDcsRx,
     &chan2_ctcssDcsTx, &chan2_txCodeNum, &chan2_repNum, &chan2_txPower, &chan2_squelchSetting,
     &chan2_bandWidth, &chan2_birdie, true, DCS_DIGITS_MESSAGE, false, true},
};

char* DefaultChan1ChanId(char* buffer) {
    return DefaultChanId(buffer);
}
char* DefaultChan2ChanId(char* buffer) {
    return DefaultChanId(buffer);
}
char* DefaultChan1ChanName(char* buffer) {
    return DefaultChanName(PageOne(), buffer);
}
char* DefaultChan2ChanName(char* buffer) {
    return DefaultChanName(PageTwo(), buffer);
}

// The bounds reach 10 MHz past the band, so a frequency just outside it can be entered. For type
// 81 the lowest is 390 MHz.
std::int32_t MinChan1RxFreq() {
    return BandLowerLimit() - BAND_MARGIN;
}
// Uses the wider receive limit: type 81 goes up to 460 MHz.
std::int32_t MaxChan1RxFreq() {
    return ReceiveUpperLimit() + BAND_MARGIN;
}
std::int32_t MinChan1TxFreq() {
    return BandLowerLimit() - BAND_MARGIN;
}
// Stays with the band's own limit, so type 81 ends at 450 MHz here, 10 MHz below its receive
// bound.
std::int32_t MaxChan1TxFreq() {
    return BandUpperLimit() + BAND_MARGIN;
}
// Page 2 hands its four bounds on to page 1's, so a change there holds for both pages.
std::int32_t MinChan2RxFreq() {
    return MinChan1RxFreq();
}
std::int32_t MaxChan2RxFreq() {
    return MaxChan1RxFreq();
}
std::int32_t MinChan2TxFreq() {
    return MinChan1TxFreq();
}
std::int32_t MaxChan2TxFreq() {
    return MaxChan1TxFreq();
}

std::int16_t CheckChan1ChanId(std::int16_t reason) {
    return CheckChanId(PageOne(), reason);
}
std::int16_t CheckChan2ChanId(std::int16_t reason) {
    return CheckChanId(PageTwo(), reason);
}
// The reason is ignored, so the name is checked, and may be warned about, on every call.
std::int16_t CheckChan1ChanName(std::int16_t) {
    return CheckChanName(PageOne());
}
std::int16_t CheckChan2ChanName(std::int16_t) {
    return CheckChanName(PageTwo());
}
std::int16_t CheckChan1RxFreq(std::int16_t reason) {
    return CheckRxFreq(PageOne(), reason);
}
std::int16_t CheckChan1TxFreq(std::int16_t reason) {
    return CheckTxFreq(PageOne(), reason);
}
std::int16_t CheckChan2RxFreq(std::int16_t reason) {
    return CheckRxFreq(PageTwo(), reason);
}
std::int16_t CheckChan2TxFreq(std::int16_t reason) {
    return CheckTxFreq(PageTwo(), reason);
}
std::int16_t CheckChan1CtcssDcsRx(std::int16_t) {
    return CheckCtcssDcsRx(PageOne());
}
std::int16_t CheckChan2CtcssDcsRx(std::int16_t) {
    return CheckCtcssDcsRx(PageTwo());
}
std::int16_t CheckChan1CtcssDcsTx() {
    return CheckCtcssDcsTx(PageOne());
}
std::int16_t CheckChan2CtcssDcsTx() {
    return CheckCtcssDcsTx(PageTwo());
}
std::int16_t CheckChan1RepNum() {
    return CheckRepNum(PageOne());
}
std::int16_t CheckChan2RepNum() {
    return CheckRepNum(PageTwo());
}
std::int16_t CheckChan1TxPower() {
    return CheckLetters(chan1_txPower, CurrentRow(PageOne()), TX_POWER_RULE);
}
std::int16_t CheckChan1SquelchSetting() {
    return CheckLetters(chan1_squelchSetting, CurrentRow(PageOne()), SQUELCH_RULE);
}
std::int16_t CheckChan1BandWidth() {
    return CheckLetters(chan1_bandWidth, CurrentRow(PageOne()), BANDWIDTH_RULE);
}
std::int16_t CheckChan2TxPower() {
    return CheckLetters(chan2_txPower, CurrentRow(PageTwo()), TX_POWER_RULE);
}
std::int16_t CheckChan2SquelchSetting() {
    return CheckLetters(chan2_squelchSetting, CurrentRow(PageTwo()), SQUELCH_RULE);
}
std::int16_t CheckChan2BandWidth() {
    return CheckLetters(chan2_bandWidth, CurrentRow(PageTwo()), BANDWIDTH_RULE);
}

int IsBirdieFrequency(std::int32_t frequency) {
    // Tested before the table, so it also holds for radio types without a row there.
    if (frequency == COMMON_BIRDIE) return 1;
    const double mhz = frequency / 1000000.0;
    const std::int32_t type = radioType->GetValue(0);
    // Types 85, 86, 112 and 114 have a band but no row here, so for them only the common birdie
    // counts.
    for (const BIRDIE_ROW& row : BIRDIE_TABLE)
        if (row.radioType == type) return IsBirdieOf(row, mhz) ? 1 : 0;
    return 0;
}
