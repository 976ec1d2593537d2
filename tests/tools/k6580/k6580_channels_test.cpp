/*
 * Drives the entry rules of the two K6580 channel tables without a user: a test fills cells, sets
 * the rows in use, places the current row with AtRow and calls a rule with the reason it would run
 * for. It then compares the returned code, the text left in the cell and the message fetched with
 * TakeFieldMessage. The rules work on shared globals (the field pointers, the radio type, the ID
 * registry and editedId), so a loop over cases sets up the state it depends on again for every
 * case. Order matters most for the ID rules, which have to be told that a cell is entered before
 * they judge what was typed into it. The last test runs the rules through a page's validation
 * instead of calling them directly.
 */
#include "tools/k6580/k6580_channels.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "framework/fields/fi_integer_view.h"
#include "framework/fields/fi_string_view.h"
#include "framework/forms/form_window.h"
#include "tests/tools/k6580/k6580_rules_fixture.h"

namespace {

using K6580Channels = K6580RulesTest;

// These texts are compared whole, so capitals, blanks and full stops count. In the cases below an
// "ERROR!" goes with result -1, which refuses the entry, while a "WARNING!" or "NOTE!" goes with
// result 0, which lets it stand.
constexpr const char* ID_RANGE = "ERROR! The value entered is not an integer between 1 and 255.";
constexpr const char* ID_USED =
    "ERROR! The channel ID entered has already been used by another group or channel ID.";
constexpr const char* NAME_INVALID = "ERROR! The channel name entered contains invalid characters.";
constexpr const char* NAME_USED = "WARNING! The channel name entered has already been used.";
constexpr const char* NAME_OF_GROUP =
    "WARNING! The channel name entered has already been used as a group name.";
constexpr const char* RX_RASTER = "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz.";
// Written "Frequency" here but "FREQUENCY" in the receive text; the comparison is exact, so the
// two cannot be built from one pattern.
constexpr const char* TX_RASTER = "ERROR! TX Frequency must be a multiple of 5 or 6.25 KHz.";
constexpr const char* OUTSIDE = "NOTE! Frequency outside normal operating range.";
constexpr const char* DCS_DIGITS = "ERROR! DCS must be entered as a 3 digit Octal number.";
constexpr const char* DCS_RX = "ERROR! Invalid DCS received code entered.";
constexpr const char* DCS_TX = "ERROR! Invalid DCS transmit code entered.";
constexpr const char* CTCSS = "ERROR! Invalid CTCSS frequency entered.";
constexpr const char* KINDS = "ERROR! Invalid Subaudible signalling type specified.";
constexpr const char* REPEATER_RANGE =
    "ERROR! Repeater Number must always be a value between 1 and 5 or 'N'.";
constexpr const char* REPEATER_UNSET =
    "ERROR! The repeater sequence selected is currently set to 'NONE'.";
constexpr const char* POWER = "ERROR! Tx Power Level must always be either 'H'igh 'L'ow or 'O'ff.";
constexpr const char* SQUELCH = "ERROR! Squelch Setting must be set to either 'T'own or 'C'ountry.";
constexpr const char* BANDWIDTH =
    "ERROR! Band Width must be set to either 'W'ide , 'M'edium or 'N'arrow.";

// The rows in use of a table and the texts of one of its columns.
void SetRows(FI_ROW_ARRAY* array, FI_STRING* column, std::initializer_list<const char*> texts) {
    // Ends as the number of texts, because row++ passes the index and then counts: three texts go
    // to rows 0 to 2 and leave 3 as the rows in use. Cells beyond that keep their old text, and
    // the ID registry is not rebuilt here, so tests of IDs call RebuildIdRegistry afterwards.
    int row = 0;
    for (const char* text : texts) column->SetValue(text, row++);
    array->SetRowsInUse(row);
}

// The frequency bounds, the operating range and the birdies all depend on this field, so it is set
// before any of them is examined. A failed ASSERT leaves only this helper, not the calling test,
// which is why the code is added to the failure text.
void ChooseRadioType(std::int16_t code) {
    ASSERT_EQ(radioType->SetValue(code, 0), 1) << code;
}

// ---- IDs ----------------------------------------------------------------------------------------

struct IdCase {
    const char* typed;
    // 0 accepts the entry, -1 refuses it; the other case tables use the same two values.
    std::int16_t result;
    const char* message;
};

// Plays a whole edit of row 2, which holds ID 3: SYS_CURRENT on entering the cell records 3 in
// editedId, then SYS_NON_CURRENT on leaving it judges the typed text. "3" passes because it is the
// cell's own ID, while 2, 20 and 30 are held by page 1, page 2 and a group and share one message.
TEST_F(K6580Channels, AnIdIsAcceptedWhenFreeOrTheCellsOwn) {
    const IdCase cases[] = {
        {"7", 0, ""},          {"007", 0, ""},       {"255", 0, ""},      {"3", 0, ""},
        {"2", -1, ID_USED},    {"20", -1, ID_USED},  {"30", -1, ID_USED}, {"0", -1, ID_RANGE},
        {"256", -1, ID_RANGE}, {"1a", -1, ID_RANGE}, {"", -1, ID_RANGE},
    };
    // An accepted case changes both the cell and the registry, so the tables and the registry are
    // built again for every case. Otherwise the 7 accepted first would still be taken when "007"
    // is tried.
    for (const IdCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        SetRows(chan1, chan1_chanId, {"1", "2", "3"});
        SetRows(chan2, chan2_chanId, {"20"});
        SetRows(grp, grp_id, {"30"});
        RebuildIdRegistry();
        AtRow(chan1, 2);
        EXPECT_EQ(CheckChan1ChanId(SYS_CURRENT), 0);
        EXPECT_EQ(editedId, 3);
        chan1_chanId->SetValue(c.typed, 2);
        EXPECT_EQ(CheckChan1ChanId(SYS_NON_CURRENT), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
        // The registry is indexed by the ID itself. The parsed number is used as an index only for
        // accepted entries, since texts such as "" or "1a" have no ID to look up.
        const int id = ParseChannelId(c.typed);
        if (c.result == 0) {
            EXPECT_EQ(editedId, id);
            EXPECT_EQ(idRegistry[id], ID_CHANNEL);
            // Accepting another ID must release 3, but typing "3" again keeps it in use, so that
            // case is left out of this check.
            if (id != 3) {
                EXPECT_EQ(idRegistry[3], ID_FREE);
            }
        } else {
            EXPECT_EQ(editedId, 3);
            EXPECT_EQ(idRegistry[3], ID_CHANNEL) << "the cell gets 3 back";
        }
        EXPECT_EQ(idRegistry[20], ID_CHANNEL);
        EXPECT_EQ(idRegistry[30], ID_GROUP);
        // Three page 1 rows, one page 2 row and one group make five. An edit swaps one ID for
        // another and must not change the count.
        EXPECT_EQ(idRegistryCount, 5) << "no rebuild is due";
    }
}

TEST_F(K6580Channels, ThePageTwoIdRuleSeesThePageOneIds) {
    SetRows(chan1, chan1_chanId, {"1", "2"});
    SetRows(chan2, chan2_chanId, {"9"});
    RebuildIdRegistry();
    AtRow(chan2, 0);
    EXPECT_EQ(CheckChan2ChanId(SYS_CURRENT), 0);
    chan2_chanId->SetValue("2", 0);
    // A refusal must not lose the ID the cell held. No second SYS_CURRENT call is made before "3"
    // is tried, yet accepting it still frees 9. EVT_SELECT judges the entry just as leaving the
    // cell does.
    EXPECT_EQ(CheckChan2ChanId(EVT_SELECT), -1);
    EXPECT_EQ(TakeFieldMessage(), ID_USED);
    chan2_chanId->SetValue("3", 0);
    EXPECT_EQ(CheckChan2ChanId(EVT_SELECT), 0);
    EXPECT_EQ(idRegistry[3], ID_CHANNEL);
    EXPECT_EQ(idRegistry[9], ID_FREE);
}

TEST_F(K6580Channels, AnIdADeletedRowHeldIsFreeAgain) {
    // The registry was built with four rows; the last was deleted after the cell was entered.
    SetRows(chan1, chan1_chanId, {"1", "2", "3", "4"});
    RebuildIdRegistry();
    AtRow(chan1, 2);
    EXPECT_EQ(CheckChan1ChanId(SYS_CURRENT), 0);
    // Only the row count changes here; the registry still marks 4 as used. The rule has to notice
    // that the tables no longer match it, or the free ID 4 would be refused.
    chan1->SetRowsInUse(3);
    chan1_chanId->SetValue("4", 2);
    EXPECT_EQ(CheckChan1ChanId(SYS_NON_CURRENT), 0);
    EXPECT_EQ(TakeFieldMessage(), "");
    // One for each row left. The cell's former ID 3 must also come out free, although the registry
    // was brought up to date in the middle of the edit.
    EXPECT_EQ(idRegistryCount, 3);
    EXPECT_EQ(idRegistry[3], ID_FREE);
}

TEST_F(K6580Channels, EnteringAnIdGreysTheSelcallCellsWithoutSelcall) {
    chan1->SetRowsInUse(5);
    // The defaults without SELCALL grey both columns whole; start from ungreyed ones to see
    // what the ID rule greys by itself.
    UngreyField(chan1_txCodeNum);
    UngreyField(chan1_repNum);
    KIT_WINDOW window(0, 0, 80, 10);
    // The grey state is read from the flags of a cell's view, so both columns need a view in each
    // of the five rows before the lambda below may call GetView on them.
    for (int row = 0; row < 5; ++row) {
        AddIntegerRow(&window, chan1_txCodeNum, 0, 2, row, 2, 0, &window, row, 0, 0, nullptr, 0, 0,
                      nullptr, 1);
        AddStringRow(&window, chan1_repNum, 0, 8, row, 1, 0, &window, row, 0, 0, nullptr, 0, 0,
                     nullptr, 1);
    }
    // "G" for a row whose two cells are greyed, "-" for one whose cells are not.
    auto rows = [&] {
        std::string marks;
        for (int row = 0; row < 5; ++row) {
            const bool code = (chan1_txCodeNum->GetView(row)->objectFlags & OF_NON_SELECTABLE) != 0;
            const bool repeater =
                (chan1_repNum->GetView(row)->objectFlags & OF_NON_SELECTABLE) != 0;
            // "?" stands for a row with only one of its two cells greyed. The rule has to treat
            // them as a pair, and the mark shows in the failure text which row broke that.
            marks += code && repeater ? "G" : (!code && !repeater ? "-" : "?");
        }
        return marks;
    };
    AtRow(chan1, 4);
    CheckChan1ChanId(SYS_CURRENT);
    EXPECT_EQ(rows(), "----G");
    // Row 0 acts for the whole column, whereas the call on row 4 greyed that row alone.
    AtRow(chan1, 0);
    CheckChan1ChanId(SYS_CURRENT);
    EXPECT_EQ(rows(), "GGGGG");
    selcall->SetValue(1, 0);
    // Row 3 is not the last row, so the result shows that a row other than 0 changes itself only:
    // row 4 below it stays grey. The reason is CMD_VALIDATE this time, so the greying is not tied
    // to entering the cell.
    AtRow(chan1, 3);
    CheckChan1ChanId(CMD_VALIDATE);
    EXPECT_EQ(rows(), "GGG-G");
    AtRow(chan1, 0);
    CheckChan1ChanId(SYS_CURRENT);
    EXPECT_EQ(rows(), "-----");
}

TEST_F(K6580Channels, IdDefaultsTakeTheLowestFreeIdsAndNamesFollowThem) {
    // At start every page-1 cell took an ID in turn; a new configuration does the same.
    EXPECT_STREQ(chan1_chanId->GetValue(0), "1");
    EXPECT_STREQ(chan1_chanId->GetValue(49), "50");
    EXPECT_STREQ(chan1_chanName->GetValue(0), "CHAN1");
    EXPECT_STREQ(chan2_chanName->GetValue(0), "CHAN0") << "page 2 starts with no channel";
    // A row inserted below row 1 of three: its ID cell takes its default, then its name.
    SetRows(chan1, chan1_chanId, {"1", "2", "5"});
    RebuildIdRegistry();
    AtRow(chan1, 1);
    chan1->SetRowsInUse(4);
    // The ID has to come first because the name is made from it. With 1, 2 and 5 registered the
    // lowest free ID is 3, so the name becomes "CHAN3"; in the reverse order it would be built
    // from the cell's earlier ID.
    chan1_chanId->SetDefault(2);
    chan1_chanName->SetDefault(2);
    EXPECT_STREQ(chan1_chanId->GetValue(2), "3");
    EXPECT_STREQ(chan1_chanName->GetValue(2), "CHAN3");
    EXPECT_EQ(idRegistry[3], ID_CHANNEL);
    // With one row in use the name follows row 0.
    chan1->SetRowsInUse(1);
    chan1_chanName->SetDefault(0);
    EXPECT_STREQ(chan1_chanName->GetValue(0), "CHAN1");
    SetRows(chan2, chan2_chanId, {"77"});
    chan2_chanName->SetDefault(0);
    EXPECT_STREQ(chan2_chanName->GetValue(0), "CHAN77");
}

// ---- Names --------------------------------------------------------------------------------------

struct NameCase {
    const char* typed;
    // Compared for refused entries too, unlike in the later case tables: "a~" is refused but is
    // already "A~" in the cell, so the change to capitals comes before the character check.
    const char* stored;
    std::int16_t result;
    const char* message;
};

TEST_F(K6580Channels, NamesAreCapitalsOfThePermittedCharacters) {
    const NameCase cases[] = {
        {"chan 1", "CHAN 1", 0, ""},
        {"CH_1", "CH_1", -1, NAME_INVALID},
        {"a~", "A~", -1, NAME_INVALID},
        {"+-*/\\<>#", "+-*/\\<>#", 0, ""},
        {"$%&()',.", "$%&()',.", 0, ""},
        {":;=?!@\"", ":;=?!@\"", 0, ""},
        {"", "", 0, ""},
        {"alpha", "ALPHA", 0, NAME_USED},
        {"charlie", "CHARLIE", 0, NAME_USED},
        {"delta", "DELTA", 0, NAME_OF_GROUP},
        {"echo", "ECHO", 0, ""},        // a decoded "ECHO" keeps its blanks to eight characters
        {"foxtrot", "FOXTROT", 0, ""},  // the row's own name
        {"alpha_", "ALPHA_", -1, NAME_INVALID},  // one message: the warning is dropped
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        // Row 2 is the row being edited and starts with its own name. "ECHO" is padded to eight
        // characters, so a typed "ECHO" of four does not equal it and gives no warning.
        SetRows(chan1, chan1_chanName, {"ALPHA", "ECHO    ", "FOXTROT"});
        SetRows(chan2, chan2_chanName, {"CHARLIE"});
        SetRows(grp, grp_name, {"DELTA"});
        AtRow(chan1, 2);
        chan1_chanName->SetValue(c.typed, 2);
        EXPECT_EQ(CheckChan1ChanName(SYS_NON_CURRENT), c.result);
        EXPECT_STREQ(chan1_chanName->GetValue(2), c.stored);
        EXPECT_EQ(TakeFieldMessage(), c.message);
        // Taking a message removes it, so a second take that finds nothing proves that a check
        // leaves one message at most.
        EXPECT_EQ(TakeFieldMessage(), "");
    }
}

// The typed text is already in row 1 when the rule runs, so a search that included that row would
// find every name in use. "bravo" is found in the other row of page 2 and "alpha" on page 1, and
// both only warn.
TEST_F(K6580Channels, ThePageTwoNameRuleSkipsItsOwnRow) {
    SetRows(chan1, chan1_chanName, {"ALPHA"});
    SetRows(chan2, chan2_chanName, {"BRAVO", "CHARLIE"});
    AtRow(chan2, 1);
    chan2_chanName->SetValue("charlie", 1);
    EXPECT_EQ(CheckChan2ChanName(EVT_SELECT), 0);
    EXPECT_EQ(TakeFieldMessage(), "");
    chan2_chanName->SetValue("bravo", 1);
    EXPECT_EQ(CheckChan2ChanName(EVT_SELECT), 0);
    EXPECT_EQ(TakeFieldMessage(), NAME_USED);
    chan2_chanName->SetValue("alpha", 1);
    EXPECT_EQ(CheckChan2ChanName(EVT_SELECT), 0);
    EXPECT_EQ(TakeFieldMessage(), NAME_USED);
}

// ---- Frequencies --------------------------------------------------------------------------------

struct BoundsCase {
    // Frequencies are whole hertz. Type 50 has an operating range of 146 to 174 MHz, so its bounds
    // are 146 - 10 = 136 and 174 + 10 = 184 MHz. Receive and transmit have separate upper bounds
    // because they differ for type 81.
    std::int16_t radioType;
    std::int32_t lowest;
    std::int32_t highestRx;
    std::int32_t highestTx;
};

TEST_F(K6580Channels, FrequenciesMayLieTenMegahertzOutsideTheBand) {
    const BoundsCase cases[] = {
        {49, 126000000, 164000000, 164000000},  {50, 136000000, 184000000, 184000000},
        {81, 390000000, 460000000, 450000000},  // receives up to 450 MHz
        {82, 430000000, 480000000, 480000000},  {85, 440000000, 480000000, 480000000},
        {114, 290000000, 350000000, 350000000},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.radioType);
        ChooseRadioType(c.radioType);
        // The columns of both pages must follow the radio type together, or a channel could be
        // entered on one page and not on the other.
        for (FI_INTEGER* rx : {chan1_rxFreq, chan2_rxFreq}) {
            EXPECT_EQ(rx->GetLowerBound(), c.lowest);
            EXPECT_EQ(rx->GetUpperBound(), c.highestRx);
        }
        for (FI_INTEGER* tx : {chan1_txFreq, chan2_txFreq}) {
            EXPECT_EQ(tx->GetLowerBound(), c.lowest);
            EXPECT_EQ(tx->GetUpperBound(), c.highestTx);
        }
    }
    ChooseRadioType(50);
    // 135 MHz is below the bound of 136 MHz and is refused, while exactly 136 MHz passes, so the
    // lower bound itself is allowed. The message shows the hertz value as megahertz with five
    // decimals.
    EXPECT_EQ(chan1_rxFreq->CheckValueBounds(135000000), -1);
    EXPECT_EQ(messages.Last(), "ERROR! Out of bounds - 135.00000 is less than 136.00000");
    EXPECT_EQ(chan2_txFreq->CheckValueBounds(136000000), 0);
}

struct FrequencyCase {
    std::int16_t radioType;
    std::int32_t frequency;
    std::int16_t result;
    const char* message;
    const char* birdie;  // after the receive rule
};

// Either raster is enough: 146006250 is 23361 x 6250 but no multiple of 5000, 146005000 is 29201 x
// 5000, and 146001000 fits neither. A frequency on the raster but outside the operating range is
// accepted with a note, and the edges 146 and 174 MHz count as inside.
TEST_F(K6580Channels, ReceiveFrequenciesAreOnARasterAndMarkTheirBirdies) {
    const FrequencyCase cases[] = {
        {50, 146006250, 0, "", "No"},          {50, 146005000, 0, "", "No"},
        {50, 146001000, -1, RX_RASTER, "Yes"},  // refused: the flag is left alone
        {50, 140000000, 0, OUTSIDE, "No"},     {50, 145995000, 0, OUTSIDE, "No"},
        {50, 146000000, 0, "", "No"},          {50, 174000000, 0, "", "No"},
        {50, 184000000, 0, OUTSIDE, "No"},     {50, 147175000, 0, "", "Yes"},
        {50, 147000000, 0, "", "No"},          {50, 161300000, 0, "", "Yes"},
        {81, 445000000, 0, "", "No"},          {81, 455000000, 0, OUTSIDE, "No"},
        {81, 395000000, 0, OUTSIDE, "No"},
    };
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.radioType) + " " + std::to_string(c.frequency));
        ChooseRadioType(c.radioType);
        chan1->SetRowsInUse(3);
        AtRow(chan1, 2);
        // The flag starts as "Yes" so that a "No" afterwards proves the rule cleared it. A refused
        // entry has to leave the "Yes" standing, and the check on row 1 shows that only the
        // current row is written.
        chan1_birdie->SetValue(1, 2);
        chan1_rxFreq->SetStoredValue(c.frequency, 2);
        EXPECT_EQ(CheckChan1RxFreq(SYS_NON_CURRENT), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
        EXPECT_STREQ(chan1_birdie->GetEnumString(2), c.birdie);
        EXPECT_STREQ(chan1_birdie->GetEnumString(1), "No");
    }
}

TEST_F(K6580Channels, EnteringAFrequencyCellChecksNothing) {
    ChooseRadioType(50);
    chan1_rxFreq->SetStoredValue(146001000, 0);
    chan1_txFreq->SetStoredValue(146001000, 0);
    EXPECT_EQ(CheckChan1RxFreq(SYS_CURRENT), 0);
    EXPECT_EQ(CheckChan1TxFreq(SYS_CURRENT), 0);
    EXPECT_EQ(TakeFieldMessage(), "");
    // The value off the raster stays in the cell between the calls, so each of the three reasons
    // has to refuse it and give the message anew.
    for (std::int16_t reason : {SYS_NON_CURRENT, EVT_SELECT, CMD_VALIDATE}) {
        EXPECT_EQ(CheckChan1RxFreq(reason), -1) << reason;
        EXPECT_EQ(TakeFieldMessage(), RX_RASTER);
    }
}

TEST_F(K6580Channels, TransmitFrequenciesHaveTheirOwnMessageAndNoBirdie) {
    // Here the last column is the flag the row already had. 161300000 turns it to "Yes" under the
    // receive rule, but the transmit rule must leave it at "No". On type 81, 445 MHz passes
    // without a note, so the note does not simply begin 10 MHz below the transmit bound of 450
    // MHz.
    const FrequencyCase cases[] = {
        {50, 146006250, 0, "", "No"},      {50, 146001000, -1, TX_RASTER, "No"},
        {50, 140000000, 0, OUTSIDE, "No"}, {50, 161300000, 0, "", "No"},
        {81, 445000000, 0, "", "No"},      {81, 395000000, 0, OUTSIDE, "No"},
    };
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.radioType) + " " + std::to_string(c.frequency));
        ChooseRadioType(c.radioType);
        chan2->SetRowsInUse(2);
        AtRow(chan2, 1);
        chan2_txFreq->SetStoredValue(c.frequency, 1);
        EXPECT_EQ(CheckChan2TxFreq(EVT_SELECT), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
        EXPECT_STREQ(chan2_birdie->GetEnumString(1), c.birdie);
    }
}

struct BirdieCase {
    std::int16_t radioType;
    std::int32_t frequency;
    int birdie;
};

// The cases come in pairs around each limit. For type 49 a distance of 0.0069 MHz from the comb
// counts and 0.0071 does not; for type 113 the limit lies between 0.012 and 0.013 MHz. The same
// frequency is also tried on different types: 409275000 is a birdie on 81 but not on 85.
TEST_F(K6580Channels, BirdiesLieOnTheCombOfTheRadioType) {
    const BirdieCase cases[] = {
        {50, 147175000, 1},                       // 0.0026 MHz from 73 x 2.016131
        {50, 147000000, 0},                       // 0.18 MHz
        {50, 161300000, 1},                       // 0.0095 MHz, a birdie of every type
        {114, 161300000, 1}, {49, 141129170, 1},  // on 70 x 2.016131
        {49, 141136070, 1},                       // 0.0069 MHz
        {49, 141136270, 0},                       // 0.0071 MHz
        {66, 141136070, 1},  {81, 409275000, 1},  // 0.0004 MHz from 203 x 2.016131
        {81, 412580000, 1},                       // 90 MHz above 160 x 2.016131
        {49, 412580000, 0},                       // not a comb 90 MHz down for the VHF types
        {82, 456612510, 1},  {82, 448551000, 1},
        {82, 448565000, 0},  // 0.014 MHz from the spot
        {83, 472737500, 1},  {83, 474987500, 1},
        {113, 362915580, 1},  // 0.012 MHz from 180 x 2.016131
        {113, 362916580, 0},  // 0.013 MHz
        {85, 409275000, 0},   // types without birdies of their own
        {112, 362915580, 0},
    };
    for (const BirdieCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.radioType) + " " + std::to_string(c.frequency));
        ChooseRadioType(c.radioType);
        // The function is given only the frequency and takes the type from the radioType field,
        // which is why the type is chosen first.
        EXPECT_EQ(IsBirdieFrequency(c.frequency), c.birdie);
    }
}

// ---- Subaudible signalling ----------------------------------------------------------------------

struct SignallingCase {
    const char* typed;
    std::int16_t result;
    const char* stored;  // after an accepted entry
    const char* message;
};

// A prefix or a decimal point decides the kind: "71.9" is a tone, "071" a DCS code, and "67"
// counts as a DCS code with a digit missing although "C67" is a tone. Accepted text is brought to
// one form: tones are padded to the hundreds place ("C 67.0", "C100.0") and cut to one decimal,
// codes get two blanks ("D  023"). Zero in either kind, or no number at all, empties the cell.
const SignallingCase RECEIVE_CASES[] = {
    {"67.0", 0, "C 67.0", ""},
    {"C67.0", 0, "C 67.0", ""},
    {"c 67.04", 0, "C 67.0", ""},
    {"C67", 0, "C 67", ""},
    {"100.0", 0, "C100.0", ""},
    {"c250.3", 0, "C250.3", ""},
    {"71.9", 0, "C 71.9", ""},
    {"0", 0, "", ""},
    {"C0", 0, "", ""},
    {".0", 0, "", ""},
    {"", 0, "", ""},
    {"X", 0, "", ""},
    {"D000", 0, "", ""},
    {"071", 0, "D  071", ""},
    {"D023", 0, "D  023", ""},
    {"d 754", 0, "D  754", ""},
    {"D017", 0, "D  017", ""},
    {"67", -1, "", DCS_DIGITS},
    {"D0231", -1, "", DCS_DIGITS},
    {"D089", -1, "", DCS_DIGITS},
    {"C67.1", -1, "", CTCSS},
    {"C300", -1, "", CTCSS},
};

TEST_F(K6580Channels, ReceiveSignallingIsAToneOrACodeOfTheTables) {
    for (const SignallingCase& c : RECEIVE_CASES) {
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(std::string("'") + c.typed + "' page " + std::to_string(page + 1));
            FI_ROW_ARRAY* array = page == 0 ? chan1 : chan2;
            FI_STRING* column = page == 0 ? chan1_ctcssDcsRx : chan2_ctcssDcsRx;
            array->SetRowsInUse(2);
            AtRow(array, 1);
            column->SetValue(c.typed, 1);
            const std::int16_t result = page == 0 ? CheckChan1CtcssDcsRx(SYS_NON_CURRENT)
                                                  : CheckChan2CtcssDcsRx(SYS_NON_CURRENT);
            EXPECT_EQ(result, c.result);
            // The stored text of a refused case is a placeholder; what the cell holds after a
            // refusal is not tested.
            if (c.result == 0) {
                EXPECT_STREQ(column->GetValue(1), c.stored);
            }
            EXPECT_EQ(TakeFieldMessage(), c.message);
        }
    }
}

// Kept apart from the shared cases because that loop expects the same message from both pages.
// D024 has three octal digits but is not a listed code, and the pages word that refusal
// differently.
TEST_F(K6580Channels, AnUnlistedReceiveDcsCodeHasEachPagesMessage) {
    chan1_ctcssDcsRx->SetValue("D024", 0);
    EXPECT_EQ(CheckChan1CtcssDcsRx(SYS_NON_CURRENT), -1);
    EXPECT_EQ(TakeFieldMessage(), DCS_RX);
    chan2->SetRowsInUse(1);
    chan2_ctcssDcsRx->SetValue("D024", 0);
    EXPECT_EQ(CheckChan2CtcssDcsRx(SYS_NON_CURRENT), -1);
    EXPECT_EQ(TakeFieldMessage(), DCS_DIGITS);
}

struct TransmitCase {
    // Written straight into the cell in its normal form, since the receive rule is not run here to
    // tidy it.
    const char* receive;  // as stored
    const char* typed;
    std::int16_t result;
    const char* stored;
    const char* message;
};

// A receive tone admits only a tone and a receive code only a code, while an empty receive cell
// admits both. An empty transmit entry passes beside either kind, and a listed code of the wrong
// kind is refused with the message about kinds.
TEST_F(K6580Channels, TransmitSignallingIsOfTheReceiveKind) {
    const TransmitCase cases[] = {
        {"C 67.0", "D023", -1, "", KINDS}, {"", "D023", 0, "D  023", ""},
        {"D  023", "67.0", -1, "", KINDS}, {"D  023", "d025", 0, "D  025", ""},
        {"D  023", "", 0, "", ""},         {"C 67.0", "71.9", 0, "C 71.9", ""},
        {"C 67.0", "0", 0, "", ""},        {"", "C100", 0, "C100", ""},
        {"", "D024", -1, "", DCS_TX},      {"", "C67.1", -1, "", CTCSS},
        {"", "67", -1, "", DCS_DIGITS},
    };
    for (const TransmitCase& c : cases) {
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(std::string("'") + c.receive + "' '" + c.typed + "' page " +
                         std::to_string(page + 1));
            // The page table holds the addresses of the global field pointers, hence the extra
            // dereference in front of each member. Both signalling cells are filled in row 2, the
            // current row, because the rule compares two cells of one row.
            const K6580_CHANNEL_PAGE& channels = k6580ChannelPages[page];
            (*channels.array)->SetRowsInUse(3);
            AtRow(*channels.array, 2);
            (*channels.ctcssDcsRx)->SetValue(c.receive, 2);
            (*channels.ctcssDcsTx)->SetValue(c.typed, 2);
            const std::int16_t result = page == 0 ? CheckChan1CtcssDcsTx() : CheckChan2CtcssDcsTx();
            EXPECT_EQ(result, c.result);
            if (c.result == 0) {
                EXPECT_STREQ((*channels.ctcssDcsTx)->GetValue(2), c.stored);
            }
            EXPECT_EQ(TakeFieldMessage(), c.message);
        }
    }
}

// ---- Repeaters and letters ----------------------------------------------------------------------

struct TextCase {
    // These rules take no reason code, so one signature serves the repeater, power, squelch and
    // bandwidth columns of both pages.
    std::int16_t (*rule)();
    // The address of the global field pointer, followed when the case runs; it also supplies the
    // field's identifier for the failure text.
    FI_STRING** column;
    const char* typed;
    std::int16_t result;
    const char* stored;  // after an accepted entry
    const char* message;
};

TEST_F(K6580Channels, RepeaterNumbersNameASequenceThatIsSet) {
    const TextCase cases[] = {
        {CheckChan1RepNum, &chan1_repNum, "N", 0, "N", ""},
        {CheckChan1RepNum, &chan1_repNum, "n", 0, "N", ""},
        {CheckChan1RepNum, &chan1_repNum, "2", 0, "2", ""},
        {CheckChan1RepNum, &chan1_repNum, "5", 0, "5", ""},
        {CheckChan1RepNum, &chan1_repNum, "1", -1, "", REPEATER_UNSET},
        {CheckChan1RepNum, &chan1_repNum, "6", -1, "", REPEATER_RANGE},
        {CheckChan1RepNum, &chan1_repNum, "0", -1, "", REPEATER_RANGE},
        {CheckChan1RepNum, &chan1_repNum, "X", -1, "", REPEATER_RANGE},
        {CheckChan1RepNum, &chan1_repNum, "", -1, "", REPEATER_RANGE},
        // Page 2 takes the text as typed.
        {CheckChan2RepNum, &chan2_repNum, "n", -1, "", REPEATER_RANGE},
        {CheckChan2RepNum, &chan2_repNum, "N", 0, "N", ""},
        {CheckChan2RepNum, &chan2_repNum, "2", 0, "2", ""},
        {CheckChan2RepNum, &chan2_repNum, "3", -1, "", REPEATER_UNSET},
    };
    // Only sequences 2 and 5 are set, so "2" and "5" pass while "1" and "3" are in range but
    // refused as unset. "6" and "0" fail on the range instead.
    repSeq2->SetValue("12345", 0);
    repSeq5->SetValue("2A", 0);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string((*c.column)->identifier) + " '" + c.typed + "'");
        chan2->SetRowsInUse(1);
        (*c.column)->SetValue(c.typed, 0);
        EXPECT_EQ(c.rule(), c.result);
        if (c.result == 0) {
            EXPECT_STREQ((*c.column)->GetValue(0), c.stored);
        }
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// Letters are tried across columns: "H" is a power level but no squelch setting, "T" a squelch
// setting but no bandwidth. Small letters become capitals on both pages here, unlike in the
// repeater column of page 2.
TEST_F(K6580Channels, PowerSquelchAndBandwidthAreOneOfTheirLetters) {
    const TextCase cases[] = {
        {CheckChan1TxPower, &chan1_txPower, "h", 0, "H", ""},
        {CheckChan1TxPower, &chan1_txPower, "L", 0, "L", ""},
        {CheckChan1TxPower, &chan1_txPower, "o", 0, "O", ""},
        {CheckChan1TxPower, &chan1_txPower, "X", -1, "", POWER},
        {CheckChan1TxPower, &chan1_txPower, "", -1, "", POWER},
        {CheckChan1SquelchSetting, &chan1_squelchSetting, "t", 0, "T", ""},
        {CheckChan1SquelchSetting, &chan1_squelchSetting, "c", 0, "C", ""},
        {CheckChan1SquelchSetting, &chan1_squelchSetting, "H", -1, "", SQUELCH},
        {CheckChan1BandWidth, &chan1_bandWidth, "w", 0, "W", ""},
        {CheckChan1BandWidth, &chan1_bandWidth, "m", 0, "M", ""},
        {CheckChan1BandWidth, &chan1_bandWidth, "N", 0, "N", ""},
        {CheckChan1BandWidth, &chan1_bandWidth, "T", -1, "", BANDWIDTH},
        {CheckChan2TxPower, &chan2_txPower, "l", 0, "L", ""},
        {CheckChan2TxPower, &chan2_txPower, "W", -1, "", POWER},
        {CheckChan2SquelchSetting, &chan2_squelchSetting, "c", 0, "C", ""},
        {CheckChan2SquelchSetting, &chan2_squelchSetting, "", -1, "", SQUELCH},
        {CheckChan2BandWidth, &chan2_bandWidth, "m", 0, "M", ""},
        {CheckChan2BandWidth, &chan2_bandWidth, "L", -1, "", BANDWIDTH},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string((*c.column)->identifier) + " '" + c.typed + "'");
        // A case may belong to either page, so both tables get two rows and are placed on row 1,
        // the row the text is written to.
        chan1->SetRowsInUse(2);
        chan2->SetRowsInUse(2);
        AtRow(chan1, 1);
        AtRow(chan2, 1);
        (*c.column)->SetValue(c.typed, 1);
        EXPECT_EQ(c.rule(), c.result);
        if (c.result == 0) {
            EXPECT_STREQ((*c.column)->GetValue(1), c.stored);
        }
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

// ---- A page's final validation ------------------------------------------------------------------

TEST_F(K6580Channels, TheFinalValidationOfAPageStopsOnItsBadCell) {
    // Values a file could bring: row 1's bandwidth is no letter of the column.
    chan1->SetRowsInUse(3);
    chan1_bandWidth->SetValue("Q", 1);
    // The small "h" is a marker: the power rule would turn it into "H", so it shows afterwards
    // whether validation went on past row 1.
    chan1_txPower->SetValue("h", 2);
    auto* page = new FORM_WINDOW(0, "Channels (I)", FORM_FRAME_FULL_SCREEN, 0, 0, 80, 25, true);
    auto* table = new TABLE_WINDOW(chan1, 0, 0, 2, 78, 10, 0, 0, 0, nullptr, 0, 0, nullptr);
    // Views are added row by row, power before bandwidth, so the bad cell of row 1 comes after
    // three good ones and before both cells of row 2.
    for (int row = 0; row < 3; ++row) {
        AddStringRow(page, chan1_txPower, 0, 2, row, 1, 0, table, row, 0, 0, nullptr, 0, 0, nullptr,
                     1);
        AddStringRow(page, chan1_bandWidth, 0, 6, row, 1, 0, table, row, 0, 0, nullptr, 0, 0,
                     nullptr, 1);
    }
    *page + table;
    EXPECT_EQ(ValidatePage(page), -1);
    // The page remembers which view was refused, so the test can tell row 1's bandwidth cell from
    // the other views of that column. This has to be read before the page is deleted.
    EXPECT_EQ(page->RefusedView(), chan1_bandWidth->GetView(1));
    EXPECT_EQ(TakeFieldMessage(), BANDWIDTH);
    EXPECT_STREQ(chan1_txPower->GetValue(2), "h") << "the rows after it are not checked";
    delete page;
}

}  // namespace
