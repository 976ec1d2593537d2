/*
 * Checks the selcall format texts of the Tx, Rx and auto-acknowledge fields at three levels: the
 * grammar of a single format, the agreement between the three, and the helpers that measure a
 * burst and the gap behind it. Tests of the checks write into the shared global fields, call a
 * check and compare its 0 or -1 and the text from Posted(). The cross checks read more than one
 * field, so all three are set before either runs.
 */
#include "tools/k6570/k6570_selcall_formats.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

using K6570SelcallFormats = K6570ConfigTest;

enum GRAMMAR { TX, RX, ACK };

// An accepted format returns 0 and posts nothing, a refused one returns -1, so the expected result
// is derived from the message.
struct GRAMMAR_CASE {
    GRAMMAR grammar;
    const char* typed;
    const char* message;  // "" when accepted
};

const char TX_LETTERS[] =
    "ERROR! The only characters which are valid in the format are 'B', 'R' 'C' 'S' and '-'.";
const char RX_LETTERS[] =
    "ERROR! The only characters which are valid in the format are 'R' 'C' 'S' and '-'.";
const char ACK_LETTERS[] =
    "ERROR! The only characters which are valid in the format are 'B', 'A' 'C' 'S' and '-'.";
// Gap runs count too: "BB-AA-CC-SS-" has four letter bursts and four gaps, eight runs, and is
// refused with this message.
const char TOO_MANY_RUNS[] = "ERROR! There may only be 5 different bursts in the format.";
const char TOO_LONG[] = "ERROR! The maximum length of any burst is 8 characters.";
// The status burst is exempt, as "RRRRR--S" passes, while the single C of "RRRRR-C" is refused.
const char TOO_SHORT[] = "ERROR! The minimum length of any burst is 2 characters.";
const char SECOND_C[] = "ERROR! There may only be one burst of 'C' in the format.";
const char SECOND_R[] = "ERROR! There may only be one burst of 'R' in the format.";
const char ONE_A[] = "ERROR! There may only be one burst of 'A' in the format.";
const char REPEATER_FIRST[] = "ERROR! The repeater burst must be the first burst in the format.";
const char STATUS_LAST[] = "ERROR! The status burst must be the last burst in the format.";
const char STATUS_LENGTH[] = "ERROR! The status burst length must be no more than 2.";
const char NO_R[] = "ERROR! There must be a burst of 'R' in the format.";
const char GAP_START[] = "ERROR! Format may not start with a gap burst.";
const char GAP_END[] = "ERROR! Format may not end with a gap burst.";
// Applies across neighbouring bursts: in "BBBBRRRRR" the bursts of 4 and 5 are within 8, but the 9
// letters without a gap are not. "BBBB-RRRR-SS" passes.
const char DISTANCE[] = "ERROR! The distance between gaps must be no more than 8 characters.";

// FieldOf and Check must choose alike: both pick out TX and RX and treat the rest as
// auto-acknowledge. If they differed, a case would write one field and check another.
FI_STRING* FieldOf(GRAMMAR grammar) {
    return grammar == TX ? txFormat : grammar == RX ? rxFormat : autoAckFormat;
}

std::int16_t Check(GRAMMAR grammar, std::int16_t reason) {
    switch (grammar) {
        case TX:
            return CheckTxFormat(reason);
        case RX:
            return CheckRxFormat(reason);
        default:
            return CheckAutoAckFormat(reason);
    }
}

// Several texts break more than one rule, and the message pins which rule is tested first.
// "RR-RR-RR-RR-RR" also repeats R but is refused for its run count, and "RRRRR-S-" also ends with
// a gap but is refused because S is not last. In the auto-acknowledge grammar one message serves
// both no A ("BBCC") and two bursts of A ("AA-AA").
TEST_F(K6570SelcallFormats, EachGrammarAcceptsItsFormatsAndNamesTheFirstFault) {
    const GRAMMAR_CASE cases[] = {
        {TX, "BBRRRRR--S", ""},
        {TX, "RRRRR-SS", ""},
        {TX, "RR-CC-SS", ""},
        {TX, "RRRRR--SSS", STATUS_LENGTH},
        {TX, "-RRRRR", GAP_START},
        {TX, "RRRRRRRRR", TOO_LONG},
        {TX, "RRRR----RRRR", SECOND_R},
        {TX, "RRRRA", TX_LETTERS},
        {TX, "RR-RR-RR-RR-RR", TOO_MANY_RUNS},
        {TX, "RRRRR-S-", STATUS_LAST},
        {TX, "RRRRR-C", TOO_SHORT},
        {TX, "R-RRRRRRRRR", TOO_LONG},  // every run's length before any run's shortness
        {TX, "CC-RR-CC", SECOND_C},
        {TX, "RR-BB", REPEATER_FIRST},
        {TX, "CC--SS", NO_R},
        {TX, "", NO_R},
        {TX, "RRRRR--", GAP_END},
        {TX, "BBBBRRRRR", DISTANCE},
        {TX, "BBBB-RRRR-SS", ""},
        {RX, "RRRR--S", ""},
        {RX, "CC-RRRR", ""},
        {RX, "BBRRRR", RX_LETTERS},
        {RX, "RR-CC-RR", SECOND_R},
        {RX, "SS-RRRR", STATUS_LAST},
        {ACK, "AAAAA--S", ""},
        {ACK, "BBAAAA-S", ""},
        {ACK, "RRRRR", ACK_LETTERS},
        {ACK, "AA-AA", ONE_A},
        {ACK, "BBCC", ONE_A},
        {ACK, "AA-BB", REPEATER_FIRST},
        {ACK, "BB-AA-CC-SS-", TOO_MANY_RUNS},  // eight runs: one too many here, not for Tx
        {TX, "BB-RR-CC-SS-", STATUS_LAST},
    };
    for (const GRAMMAR_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grammar << " \"" << c.typed << "\"");
        FieldOf(c.grammar)->SetValue(c.typed, 0);
        EXPECT_EQ(Check(c.grammar, EVT_SELECT), c.message[0] == '\0' ? 0 : -1);
        // Accepted cases follow refused ones, so this holds only if Posted() no longer gives the
        // previous case's message.
        EXPECT_EQ(Posted(), c.message);
    }
}

// Upper-casing does not wait for the edit to end: with SYS_CURRENT "aa-" becomes "AA-" and is
// accepted, although a gap ends it.
TEST_F(K6570SelcallFormats, AFormatIsUpperCasedAndCheckedOnlyWhenTheEditEnds) {
    for (std::int16_t reason : {SYS_NON_CURRENT, CMD_VALIDATE}) {
        txFormat->SetValue("bbrrrr-cc--s", 0);
        EXPECT_EQ(CheckTxFormat(reason), 0);
        EXPECT_STREQ(txFormat->GetValue(0), "BBRRRR-CC--S");
        rxFormat->SetValue("rrrr", 0);
        EXPECT_EQ(CheckRxFormat(reason), 0);
        EXPECT_STREQ(rxFormat->GetValue(0), "RRRR");
    }
    autoAckFormat->SetValue("aa-", 0);
    EXPECT_EQ(CheckAutoAckFormat(SYS_CURRENT), 0) << "entering the cell checks nothing";
    EXPECT_STREQ(autoAckFormat->GetValue(0), "AA-");
    EXPECT_EQ(Posted(), "");
}

struct CROSS_CASE {
    const char* tx;
    const char* rx;
    const char* ack;
    const char* rxMessage;   // CheckRxFormatAgainstTxFormat
    const char* ackMessage;  // CheckAutoAckFormatAgainstFormats
};

const char RX_STATUS[] = "ERROR! RxFormat must have the same nunber of S's as TxFormat.";
const char RX_COMMON[] = "ERROR! RxFormat may not have more C's than R's in TxFormat.";
const char ACK_TX_STATUS[] =
    "ERROR! If the Auto Acknowledge Format and the Tx Format contain an 'S' burst, it must be the "
    "same length in both formats.";
const char ACK_RX_STATUS[] =
    "ERROR! If the Auto Acknowledge Format and the Rx Format contain an 'S' burst, it must be the "
    "same length in both formats.";
const char ACK_REPEATER[] =
    "ERROR! If the Auto Acknowledge Format and the Tx Format contain a 'B' burst, it must be the "
    "same length in both formats.";
const char ACK_COMMON[] =
    "ERROR! If the Auto Acknowledge Format and the Tx Format contain a 'C' burst, it must be the "
    "same length in both formats.";

// A burst that the other format lacks is not compared. Tx "RRRRR" has no S, so Rx may have SS, but
// then a single S in the auto-acknowledge format is refused against Rx. The C's of Rx are measured
// against the R's of Tx: five against the four of "RRRR-CC" is refused, five against five passes.
TEST_F(K6570SelcallFormats, TheFormatsAgreeOnTheBurstsTheyShare) {
    const CROSS_CASE cases[] = {
        {"BBRRRRR--S", "RRRRR--S", "BBAAAA-S", "", ""},
        {"RRRRR--S", "RRRRR--SS", "AAAA-SS", RX_STATUS, ACK_TX_STATUS},
        {"RRRRR", "RRRRR", "AAAA-SS", "", ""},
        {"RRRRR", "RRRRR-SS", "AAAA-S", "", ACK_RX_STATUS},
        {"RRRR-CC", "CCCCC-RR", "AA-CC", RX_COMMON, ""},
        {"RRRRR", "CCCCC-RR", "AA", "", ""},
        {"BBBRRRR", "RRRR", "BBAAAA", "", ACK_REPEATER},
        {"RR-CCC", "RR", "AA-CC", "", ACK_COMMON},
        {"RR", "RR", "BB-AA-CCC-SS", "", ""},
    };
    for (const CROSS_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tx << " " << c.rx << " " << c.ack);
        txFormat->SetValue(c.tx, 0);
        rxFormat->SetValue(c.rx, 0);
        autoAckFormat->SetValue(c.ack, 0);
        EXPECT_EQ(CheckRxFormatAgainstTxFormat(), c.rxMessage[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Posted(), c.rxMessage);
        EXPECT_EQ(CheckAutoAckFormatAgainstFormats(), c.ackMessage[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Posted(), c.ackMessage);
    }
}

// A gap of 0 has three meanings: the run ends the text, the letter is absent, or another letter
// follows at once, as in "RRCC". ComesBefore is also false when the second letter is absent, so
// false does not prove the reverse order.
TEST_F(K6570SelcallFormats, RunsAreMeasuredFromTheFirstRunOfALetter) {
    txFormat->SetValue("BB--RRRR-CCC---SS", 0);
    EXPECT_EQ(CountFormatLetter(txFormat, 'R'), 4);
    EXPECT_EQ(CountFormatLetter(txFormat, 'A'), 0);
    EXPECT_EQ(FormatGapAfter(txFormat, 'B'), 2);
    EXPECT_EQ(FormatGapAfter(txFormat, 'C'), 3);
    EXPECT_EQ(FormatGapAfter(txFormat, 'S'), 0) << "the run ends the text";
    EXPECT_EQ(FormatGapAfter(txFormat, 'A'), 0) << "absent";
    EXPECT_TRUE(ComesBefore(txFormat, 'R', 'C'));
    EXPECT_FALSE(ComesBefore(txFormat, 'C', 'R'));
    EXPECT_FALSE(ComesBefore(txFormat, 'R', 'A'));
    txFormat->SetValue("RRCC", 0);
    EXPECT_EQ(FormatGapAfter(txFormat, 'R'), 0) << "a letter follows";
}

}  // namespace
