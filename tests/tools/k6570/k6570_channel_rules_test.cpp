/*
 * Exercises the edit rules of the channel table: the number offered for a new row and the checks
 * of channel numbers, frequencies, sub-audible codings, code numbers and repeaters. A test puts
 * values straight into cells, points a column's currentCell at a row and calls the rule, in most
 * cases with a reason code. The rule answers by its result, where -1 is a refusal, and may post a
 * message, which Posted() takes off the queue. Posted() also clears fieldMessagePending, so it has
 * to follow a call that posts before the next one is judged.
 */
#include "tools/k6570/k6570_channel_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

class K6570ChannelRules : public K6570ConfigTest {
  protected:
    // Rows in use holding these channel numbers.
    void SetNumbers(const std::vector<int>& numbers) {
        // The rows are put in use before their cells are filled; numbers[0] goes to row 0.
        chan->SetRowsInUse(static_cast<int>(numbers.size()));
        for (std::size_t row = 0; row < numbers.size(); ++row)
            chan_chanNum->SetStoredValue(numbers[row], static_cast<int>(row));
    }
    // As a view does when an edit of the row's cell begins.
    static void EditRow(FI_ITEM* column, int row) {
        // The checks and bounds take no row argument, so the row is chosen through the column's
        // own currentCell. Set it again when a test moves to another column or row.
        column->currentCell = static_cast<std::uint16_t>(row);
    }
};

TEST_F(K6570ChannelRules, ANewRowTakesTheLowestNumberTheOtherRowsLeaveFree) {
    SetNumbers({5});
    EXPECT_EQ(DefaultChanChanNum(), 1) << "one row";
    // Without an open table the current row is row 0, so the new row is row 1.
    SetNumbers({3, 7, 1, 2});
    // Row 1's own 7 does not count. The other rows hold 3, 1 and 2, so 4 is the lowest free
    // number.
    EXPECT_EQ(DefaultChanChanNum(), 4);
    SetNumbers({3, 1, 1, 2});
    EXPECT_EQ(DefaultChanChanNum(), 4) << "the new row's own number is not taken";
    SetNumbers({1, 2, 9, 3, 4, 5, 6, 7, 8});
    // Without row 1's 2 the other rows hold 1, 9 and 3 to 8, which leaves 2.
    EXPECT_EQ(DefaultChanChanNum(), 2);
    SetNumbers({1, 9, 2, 3, 4, 5, 6, 7, 8});
    // The other eight rows hold 1 to 8, so the 9 that row 1 already has is the one left.
    EXPECT_EQ(DefaultChanChanNum(), 9) << "all taken";
}

TEST_F(K6570ChannelRules, AChannelNumberAnotherRowHoldsIsRefused) {
    SetNumbers({3, 1, 3});
    EditRow(chan_chanNum, 2);
    EXPECT_EQ(CheckChanChanNum(SYS_CURRENT), 0) << "entering checks nothing";
    // Each of these reasons runs the comparison that SYS_CURRENT skips. Row 2 repeats the 3 of row
    // 0. Taking the message inside the loop makes each pass post it anew.
    for (std::int16_t reason : {EVT_SELECT, SYS_NON_CURRENT, CMD_VALIDATE}) {
        EXPECT_EQ(CheckChanChanNum(reason), -1);
        EXPECT_EQ(Posted(), "ERROR! Invalid Number - it has already been used");
    }
    EditRow(chan_chanNum, 1);
    EXPECT_EQ(CheckChanChanNum(EVT_SELECT), 0);
    // A lone row gives 1, not 0, so a non-zero result is not in itself a refusal.
    SetNumbers({3});
    EditRow(chan_chanNum, 0);
    EXPECT_EQ(CheckChanChanNum(EVT_SELECT), 1) << "one row in use: any number";
    EXPECT_EQ(Posted(), "");
}

TEST_F(K6570ChannelRules, EnteringTheFirstRowWithoutSelcallFixesTheSelcallCellsOfEveryRow) {
    SetNumbers({1, 2, 3});
    // Four rows are filled but three are in use, so row 3 shows that the rule stops at the rows in
    // use.
    for (int row = 0; row < 4; ++row) {
        chan_repeaterNum->SetValue("2", row);
        chan_txCodeNum->SetStoredValue(5, row);
    }
    EditRow(chan_chanNum, 1);
    CheckChanChanNum(SYS_CURRENT);
    EXPECT_STREQ(chan_repeaterNum->GetValue(0), "2") << "only from the first row";
    EditRow(chan_chanNum, 0);
    selcall->SetValue(1, 0);
    CheckChanChanNum(SYS_CURRENT);
    EXPECT_STREQ(chan_repeaterNum->GetValue(0), "2") << "SELCALL fitted";
    selcall->SetValue(0, 0);
    // With SELCALL not fitted and row 0 current, validating changes the repeaters from "2" to "N"
    // and the stored code numbers from 5 to 1.
    CheckChanChanNum(CMD_VALIDATE);
    for (int row = 0; row < 3; ++row) {
        EXPECT_STREQ(chan_repeaterNum->GetValue(row), "N") << row;
        EXPECT_EQ(chan_txCodeNum->GetStoredValue(row), 1) << row;
    }
    EXPECT_STREQ(chan_repeaterNum->GetValue(3), "2") << "a row not in use";
    SwitchToGeneration(1);
    chan_repeaterNum->SetValue("2", 0);
    CheckChanChanNum(SYS_CURRENT);
    EXPECT_STREQ(chan_repeaterNum->GetValue(0), "2") << "generation 1 only greys";
}

// One frequency in Hz, for the receive or the transmit column. A note comes with result 0, so the
// message has to be compared even when the value is accepted.
struct FREQUENCY_CASE {
    std::int16_t radioType;
    bool receive;
    std::int32_t frequency;
    std::int16_t result;
    const char* message;
};

const char RX_RASTER[] = "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz.";
const char TX_RASTER[] = "ERROR! TX Frequency must be a multiple of 5 or 6.25 KHz.";
const char OUTSIDE[] = "NOTE! Frequency outside normal operating range.";

TEST_F(K6570ChannelRules, FrequenciesKeepToTheRastersAndAreNotedJustOutsideTheBand) {
    // Either raster is enough: 146012500 is 23362 x 6250 but no multiple of 5000, 146005000 is
    // 29201 x 5000 but no multiple of 6250, and 146003000 fits neither. 130001000 lies between two
    // noted values yet gets the raster error, so the raster decides first. Zero, an empty cell,
    // passes without a message.
    const FREQUENCY_CASE cases[] = {
        {49, true, 146012500, 0, ""},
        {49, true, 146005000, 0, ""},
        {49, true, 146003000, -1, RX_RASTER},
        {49, false, 146003000, -1, TX_RASTER},
        {49, true, 130000000, 0, OUTSIDE},
        {49, true, 126000000, 0, OUTSIDE},
        {49, true, 125000000, 0, ""},
        {49, false, 160000000, 0, OUTSIDE},
        {49, false, 164000000, 0, OUTSIDE},
        {49, false, 164005000, 0, ""},
        {49, true, 130001000, -1, RX_RASTER},
        {81, true, 445000000, 0, ""},
        {81, true, 455000000, 0, OUTSIDE},
        {81, false, 445000000, 0, OUTSIDE},
        {49, true, 0, 0, ""},
    };
    chan->SetRowsInUse(3);
    for (const FREQUENCY_CASE& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.radioType << (c.receive ? " rx " : " tx ") << c.frequency);
        radioType->SetValue(c.radioType, 0);
        FI_INTEGER* column = c.receive ? chan_rxFreq : chan_txFreq;
        column->SetStoredValue(c.frequency, 2);
        EditRow(column, 2);
        EXPECT_EQ(c.receive ? CheckChanRxFreq(SYS_NON_CURRENT) : CheckChanTxFreq(SYS_NON_CURRENT),
                  c.result);
        EXPECT_EQ(Posted(), c.message);
        // Empties the cell, as the next case may use the other column and should not find this
        // frequency left in row 2.
        column->SetStoredValue(0, 2);
    }
}

TEST_F(K6570ChannelRules, AFrequencyBoundStartsAtZeroForAnEmptyRow) {
    radioType->SetValue(50, 0);
    chan->SetRowsInUse(2);
    chan_rxFreq->SetStoredValue(150000000, 1);
    // Row 0 has no frequency and so gets 0 as its lower bound; row 1 holds 150000000 and gets the
    // real one. The transmit cell of row 1 is empty too, which lowers its minimum but not its
    // maximum.
    EditRow(chan_rxFreq, 0);
    EXPECT_EQ(MinChanRxFreq(), 0);
    EditRow(chan_rxFreq, 1);
    EXPECT_EQ(MinChanRxFreq(), 136000000);
    EditRow(chan_txFreq, 1);
    EXPECT_EQ(MinChanTxFreq(), 0);
    EXPECT_EQ(MaxChanTxFreq(), 184000000);
}

// A null transmit selects the receive check, and a null stored skips the comparison of the cell,
// as in the refused cases.
struct CODING_CASE {
    const char* receive;   // the row's receive coding (typed, for a receive case)
    const char* transmit;  // typed, or null for a receive case
    std::int16_t result;
    const char* stored;  // after an accepted edit
    const char* message;
};

const char TYPE_MISMATCH[] = "ERROR! Invalid Subaudible signalling type specified.";
const char BAD_TONE[] = "ERROR! Invalid CTCSS frequency entered.";
const char BAD_DCS_FORM[] = "ERROR! DCS must be entered as a 3 digit Octal number.";
const char BAD_RX_DCS[] = "ERROR! Invalid DCS received code entered.";
const char BAD_TX_DCS[] = "ERROR! Invalid DCS transmit code entered.";

TEST_F(K6570ChannelRules, SubAudibleCodingsAreCheckedAndPutInTheirOneForm) {
    // Without a letter, a single point makes the text a tone and plain digits make it a DCS code:
    // "67.0" becomes "C 67.0", "023" becomes "D  023". A second decimal is dropped, and a zero or
    // a bare letter empties the cell. "D 089" fails on its form, since 8 and 9 are not octal
    // digits, while "D 020" has the form but is not an accepted code.
    const CODING_CASE cases[] = {
        {"c67", nullptr, 0, "C 67", ""},
        {"67.0", nullptr, 0, "C 67.0", ""},
        {"C123.0", nullptr, 0, "C123.0", ""},
        {"67.05", nullptr, 0, "C 67.0", ""},
        {"c250.3", nullptr, 0, "C250.3", ""},
        {"023", nullptr, 0, "D  023", ""},
        {"d754", nullptr, 0, "D  754", ""},
        {"0.0", nullptr, 0, "", ""},
        {"D000", nullptr, 0, "", ""},
        {"", nullptr, 0, "", ""},
        {"C", nullptr, 0, "", ""},
        {"C 67.1", nullptr, -1, nullptr, BAD_TONE},
        {"1.2.3", nullptr, -1, nullptr, BAD_DCS_FORM},
        {"D 23", nullptr, -1, nullptr, BAD_DCS_FORM},
        {"D 089", nullptr, -1, nullptr, BAD_DCS_FORM},
        {"D0231", nullptr, -1, nullptr, BAD_DCS_FORM},
        {"D 020", nullptr, -1, nullptr, BAD_RX_DCS},
        {"123", nullptr, -1, nullptr, BAD_RX_DCS},
        {"C 67.0", "c67", 0, "C 67", ""},
        {"", "023", 0, "D  023", ""},
        {"D  023", "d 754", 0, "D  754", ""},
        {"C 67.0", "023", -1, nullptr, TYPE_MISMATCH},
        {"D  023", "C 67.0", -1, nullptr, TYPE_MISMATCH},
        {"D  023", "", 0, "", ""},
        {"D  023", "D 020", -1, nullptr, BAD_TX_DCS},
    };
    chan->SetRowsInUse(2);
    for (const CODING_CASE& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << '"' << c.receive << "\" \""
                     << (c.transmit != nullptr ? c.transmit : "(receive)") << '"');
        // Set in transmit cases as well, because the transmit check compares its type with the
        // receive coding of the same row. An empty coding on either side goes with any type.
        chan_rxSubAudCoding->SetValue(c.receive, 1);
        FI_STRING* column = chan_rxSubAudCoding;
        std::int16_t (*check)() = CheckChanRxSubAudCoding;
        if (c.transmit != nullptr) {
            column = chan_txSubAudCoding;
            check = CheckChanTxSubAudCoding;
            column->SetValue(c.transmit, 1);
        }
        EditRow(column, 1);
        // The check rewrites the cell itself, so the stored form can be compared only after this
        // call.
        EXPECT_EQ(check(), c.result);
        EXPECT_EQ(Posted(), c.message);
        if (c.stored != nullptr) {
            EXPECT_STREQ(column->GetValue(1), c.stored);
        }
    }
}

TEST_F(K6570ChannelRules, TheCodeNumberNeedsTheSelcallOption) {
    EXPECT_EQ(CheckChanTxCodeNum(SYS_CURRENT), 0);
    EXPECT_EQ(CheckChanTxCodeNum(EVT_SELECT), -1);
    EXPECT_EQ(Posted(), "ERROR! SELCALL Option in Specifications form must be set to 'Fitted'.");
    selcall->SetValue(1, 0);
    EXPECT_EQ(CheckChanTxCodeNum(CMD_VALIDATE), 0);
    // The lowest code number depends on the generation: 1 in generation 2, which the fixture
    // starts with, and 0 in generation 1.
    EXPECT_EQ(MinChanTxCodeNum(), 1);
    SwitchToGeneration(1);
    EXPECT_EQ(MinChanTxCodeNum(), 0);
}

struct REPEATER_CASE {
    std::int16_t fitted;
    const char* typed;
    const char* sequence;  // repSeq2
    std::int16_t result;
    const char* message;
};

TEST_F(K6570ChannelRules, ARepeaterIsOneToFourWithItsSequenceSetOrN) {
    // The order of the checks shows here: without SELCALL even "N" is refused, then the range is
    // tested, then the sequence. Repeater "2" needs repSeq2 to be other than "NONE"; "N" needs no
    // sequence.
    const REPEATER_CASE cases[] = {
        {0, "N", "NONE", -1,
         "ERROR! SELCALL Option in Specifications form must be set to 'Fitted'."},
        {1, "N", "NONE", 0, ""},
        {1, "n", "NONE", 0, ""},
        {1, "5", "NONE", -1,
         "ERROR! Repeater Number must always be a value between 1 and 4 or 'N'."},
        {1, "0", "NONE", -1,
         "ERROR! Repeater Number must always be a value between 1 and 4 or 'N'."},
        {1, "2", "NONE", -1, "ERROR! The repeater sequence selected is currently set to 'NONE'."},
        {1, "2", "12", 0, ""},
    };
    chan->SetRowsInUse(2);
    EditRow(chan_repeaterNum, 1);
    for (const REPEATER_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fitted << " \"" << c.typed << "\" " << c.sequence);
        selcall->SetValue(c.fitted, 0);
        repSeq2->SetValue(c.sequence, 0);
        chan_repeaterNum->SetValue(c.typed, 1);
        EXPECT_EQ(CheckChanRepeaterNum(SYS_NON_CURRENT), c.result);
        EXPECT_EQ(Posted(), c.message);
    }
    // SELCALL is still fitted from the last case. Entering leaves the lower-case letter alone, and
    // the later check accepts it and writes it back as "N".
    chan_repeaterNum->SetValue("n", 1);
    EXPECT_EQ(CheckChanRepeaterNum(SYS_CURRENT), 0);
    EXPECT_STREQ(chan_repeaterNum->GetValue(1), "n") << "entering checks nothing";
    EXPECT_EQ(CheckChanRepeaterNum(EVT_SELECT), 0);
    EXPECT_STREQ(chan_repeaterNum->GetValue(1), "N");
}

}  // namespace
