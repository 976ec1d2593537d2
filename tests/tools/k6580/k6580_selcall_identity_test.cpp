/*
 * Checks the rules that judge SELCALL formats, call sequences and tone sequences, and the tie
 * between the variable status 'V' and the Status Display rows. The table tests set the formats and
 * the field, run one rule, then compare its result (0 or -1), the message it queued and, where it
 * matters, the text left in the field. Formats have to be in place before a rule runs, because
 * sequences are measured against them. Message() takes a single message off the shared queue, so a
 * refusal must be read before the next rule runs or it would be taken for that rule's answer.
 */
#include "tools/k6580/k6580_selcall_identity.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/tools/k6580/k6580_selcall_fixture.h"

namespace {

using K6580SelcallIdentity = K6580SelcallTest;

// Given for too few or too many tones, and also for a status where the Tx format has no 'S', as
// with "12345-1" under "RRRRR".
constexpr const char* NOT_TX = "ERROR! The sequence entered does not follow TX Format.";
constexpr const char* NOT_RX =
    "ERROR! The sequence entered does not follow that defined by Rx Format.";
constexpr const char* INVALID = "ERROR! The sequence entered contains invalid characters.";
// Comes in two opposite cases: 'NONE' while the Tx format has C's, and tones while it has none.
constexpr const char* CALLER_NONE =
    "ERROR! This sequence cannot be 'NONE' if there are any C's in the Tx Format";

// ---- Formats ------------------------------------------------------------------------------------
struct GrammarCase {
    // Both grammars get the same text, so one row shows where Tx and Rx part.
    const char* format;
    const char* txMessage;  // "" accepted
    const char* rxMessage;
};

// Only one message comes per text, so the rows also pin the order of the checks. "BB-RR-C-S" has
// seven bursts, gaps included, which is too many for Rx, yet Rx complains of the letter 'B' first.
// "RR-SS-RR" breaks both the status rule and the single 'R' rule, and the status rule wins.
TEST_F(K6580SelcallIdentity, FormatGrammarsReportTheFirstRuleBroken) {
    const char* rxLetters =
        "ERROR! The only characters which are valid in the format are 'R' 'C' 'S' and '-'.";
    const char* txLetters =
        "ERROR! The only characters which are valid in the format are 'B', 'R' 'C' 'S' and '-'.";
    const char* burst = "ERROR! The maximum length of any burst is 8 characters.";
    const char* secondR = "ERROR! There may only be one burst of 'R' in the format.";
    const char* secondC = "ERROR! There may only be one burst of 'C' in the format.";
    const char* statusLast = "ERROR! The status burst must be the last burst in the format.";
    const char* statusLong = "ERROR! The status burst length must be no more than 2.";
    const char* noR = "ERROR! There must be a burst of 'R' in the format.";
    // Counts the letters of neighbouring bursts together: "RRRRRCCCC" is 5 + 4 = 9 without a gap,
    // though neither burst is over 8. Nine R's alone get the burst message instead.
    const char* distance = "ERROR! The distance between gaps must be no more than 8 characters.";
    const GrammarCase cases[] = {
        {"RRRRR--S", "", ""},
        {"RRRRR-CCCC", "", ""},
        {"R-C-S", "", ""},
        {"BBRRRRR--S", "", rxLetters},
        {"BB-RR-C-S", "", rxLetters},
        {"RRXRR", txLetters, rxLetters},
        {"rrrrr--s", txLetters, rxLetters},
        {"R-R-R-R-R-R", "ERROR! There may only be 7 different bursts in the format.",
         "ERROR! There may only be 5 different bursts in the format."},
        {"RCR-S", secondR, secondR},
        {"RRRRRRRRR", burst, burst},
        {"RR-C-RR", secondR, secondR},
        {"RRRRR-C-CC", secondC, secondC},
        {"RR-SS-RR", statusLast, statusLast},
        {"RRRRRSSS", statusLong, statusLong},
        {"--RRRR", "ERROR! Tx Format may not start with a gap burst.",
         "ERROR! Rx Format may not start with a gap burst."},
        {"RRRR--", "ERROR! Tx Format may not end with a gap burst.",
         "ERROR! Rx Format may not end with a gap burst."},
        {"RRRRRCCCC", distance, distance},
        {"RRRRRRCCC-S", distance, distance},
        {"RRB", "ERROR! The repeater burst must be the first burst in the format.", rxLetters},
        {"BB-RR-BB", "ERROR! The repeater burst must be the first burst in the format.", rxLetters},
        {"CC-SS", noR, noR},
        {"", noR, noR},
    };
    for (const GrammarCase& c : cases) {
        SCOPED_TRACE(std::string("format \"") + c.format + "\"");
        // An empty expected message stands for acceptance, so the result follows from it, and the
        // Message() check below also shows that an accepted text queues nothing.
        EXPECT_EQ(CheckTxFormatSyntax(c.format, txFormat), c.txMessage[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Message(), c.txMessage);
        EXPECT_EQ(CheckRxFormatSyntax(c.format, rxFormat), c.rxMessage[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Message(), c.rxMessage);
    }
}

TEST_F(K6580SelcallIdentity, FormatNotifiesUpperCaseAndCheckWhenTheEditEnds) {
    // The grammar itself refuses small letters, so the rule must convert the text before it checks
    // it.
    txFormat->SetValue("bbrrrrr--s", 0);
    EXPECT_EQ(CheckTxFormat(SYS_NON_CURRENT), 0);
    EXPECT_STREQ(txFormat->GetValue(0), "BBRRRRR--S");
    // Accepted without an 'S' although the Tx format now has one: this rule looks at the Rx
    // grammar alone and leaves the comparison to CheckRxFormatAgainstTxFormat.
    rxFormat->SetValue("rrrrr-ccc", 0);
    EXPECT_EQ(CheckRxFormat(EVT_SELECT), 0);
    EXPECT_STREQ(rxFormat->GetValue(0), "RRRRR-CCC");
    rxFormat->SetValue("--rr", 0);
    EXPECT_EQ(CheckRxFormat(SYS_CURRENT), 0) << "entering the cell checks nothing";
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(CheckRxFormat(CMD_VALIDATE), -1);
    EXPECT_EQ(Message(), "ERROR! Rx Format may not start with a gap burst.");
    EXPECT_EQ(OnTxFormatChanged(), 0);
}

struct CrossCase {
    const char* txText;
    const char* rxText;  // as typed
    const char* message;
};

// The status counts must match only when the Tx format has an 'S': "RRRRR" goes with "RRRRR--SS",
// but "RRRRR--S" does not go with "RRRRR". The Rx C's are held against the Tx R's, so "RRR-S"
// allows CCC and refuses CCCC.
TEST_F(K6580SelcallIdentity, RxFormatIsCrossCheckedCaseBlind) {
    const char* statuses =
        "ERROR! The number of status digits must be the same as those in the Tx Format";
    const char* callers =
        "ERROR! The number of 'C's in the Rx Format must be less than or equal to the number of "
        "'R's in the TX Format.";
    const CrossCase cases[] = {
        {"RRRRR--S", "RRRRR--S", ""},        {"RRRRR--S", "rrrrr--s", ""},
        {"RRRRR--S", "RRRRR--SS", statuses}, {"RRRRR--S", "rrrrr--ss", statuses},
        {"RRRRR--S", "RRRRR", statuses},     {"RRRRR", "RRRRR--SS", ""},
        {"RRR-S", "RRRRR-CCC-S", ""},        {"RRR-S", "RRRRR-CCCC-S", callers},
        {"RRR-S", "rrrrr-cccc-s", callers},
    };
    for (const CrossCase& c : cases) {
        SCOPED_TRACE(std::string(c.txText) + " / " + c.rxText);
        txFormat->SetValue(c.txText, 0);
        rxFormat->SetValue(c.rxText, 0);
        EXPECT_EQ(CheckRxFormatAgainstTxFormat(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Message(), c.message);
        EXPECT_STREQ(rxFormat->GetValue(0), c.rxText) << "the cross-check converts nothing";
    }
}

TEST_F(K6580SelcallIdentity, FormatLettersAreCountedInTheirFirstBurst) {
    txFormat->SetValue("BBRRRRR--S", 0);
    EXPECT_EQ(CountFormatLetter(txFormat, 'B'), 2);
    EXPECT_EQ(CountFormatLetter(txFormat, 'R'), 5);
    EXPECT_EQ(CountFormatLetter(txFormat, 'S'), 1);
    EXPECT_EQ(CountFormatLetter(txFormat, 'C'), 0);
    EXPECT_EQ(CountFormatLetter(txFormat, '-'), 2);
    // Gives 4 and not 9, because the count stops at the end of the first run of R's. The mixed
    // case stands for a cell that has not been converted yet.
    rxFormat->SetValue("rrRr-SS-RRRRR", 0);
    EXPECT_EQ(CountFormatLetter(rxFormat, 'R'), 4) << "first burst only, either case";
    EXPECT_EQ(CountFormatLetter(rxFormat, 's'), 2);
}

// ---- Call sequences -----------------------------------------------------------------------------
struct CallCase {
    const char* format;
    const char* typed;
    const char* message;
    const char* stored;  // the text afterwards
};

// The number of R's splits the text: under "RRRRR--S" the first five characters are tones and the
// rest is status, so "123456" becomes "12345-6". The status is judged by its value, so "007"
// passes as 7, and an empty status after the dash passes too. One 'S' allows 0 to 15, two allow 0
// to 99. Ten characters grow to eleven with the dash; eleven typed without a dash are refused. A
// refused text stays in the field.
TEST_F(K6580SelcallIdentity, CallsFollowTheTxFormatAndGetTheirStatusDash) {
    const char* groupRest =
        "ERROR! Once a group tone is entered the rest of the SELCALL sequence must be 'G' as "
        "well.";
    const char* groupFirst = "ERROR! A group tone cannot be the first tone in the sequence";
    const char* vAlone =
        "ERROR! When 'V' is entered for status it must be the only status digit entered";
    const char* oneS =
        "ERROR! When there is one 'S' in the TX Format the status must be between 0 and 15.";
    const char* twoS =
        "ERROR! When there are two 'S's in the TX Format the status must be between 0 and 99.";
    const CallCase cases[] = {
        {"RRRRR--S", "12345", "", "12345"},
        {"RRRRR--S", "123456", "", "12345-6"},
        {"RRRRR--S", "12345-15", "", "12345-15"},
        {"RRRRR--S", "12345-16", oneS, "12345-16"},
        {"RRRRR--S", "12345-V", "", "12345-V"},
        {"RRRRR--S", "12345-v", "", "12345-V"},
        {"RRRRR--S", "12345V", "", "12345-V"},
        {"RRRRR--S", "12345-V1", vAlone, "12345-V1"},
        {"RRRRR--S", "12345-1V", vAlone, "12345-1V"},
        {"RRRRR--S", "1234G", "", "1234G"},
        {"RRRRR--S", "1gggg-3", "", "1GGGG-3"},
        {"RRRRR--S", "12G45", groupRest, "12G45"},
        {"RRRRR--S", "G2345", groupFirst, "G2345"},
        {"RRRRR--S", "1234", NOT_TX, "1234"},
        {"RRRRR--S", "12A45", INVALID, "12A45"},
        {"RRRRR--S", "12345-007", "", "12345-007"},
        {"RRRRR--S", "12345-", "", "12345-"},
        {"RRRRR--S", "12345-X", "ERROR! The sequence contains invalid status digits.", "12345-X"},
        {"RRRRR--S", "12345--1", "ERROR! The sequence contains invalid status digits.", "12345--1"},
        // A call that fills its field has no room left for the status dash.
        {"RRRRR--S", "1234500007", "", "12345-00007"},
        {"RRRRR--S", "12345000007", NOT_TX, "12345000007"},
        {"RRRRRRRR-SS", "12345678099", NOT_TX, "12345678099"},
        {"RRRRR--SS", "12345-99", "", "12345-99"},
        {"RRRRR--SS", "12345-100", twoS, "12345-100"},
        {"RRRRR", "12345", "", "12345"},
        {"RRRRR", "12345-1", NOT_TX, "12345-1"},
        {"RRRR", "1GGG", "", "1GGG"},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(std::string(c.format) + ": " + c.typed);
        txFormat->SetValue(c.format, 0);
        // Stops the test if the field does not take the text, since the rule would then judge the
        // text of the case before.
        ASSERT_EQ(txCall3->SetValue(c.typed, 0), 1);
        EXPECT_EQ(CheckTxCall3(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Message(), c.message);
        EXPECT_STREQ(txCall3->GetValue(0), c.stored);
    }
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(K6580SelcallIdentity, AcknowledgeAndAniTakeNoneBeepOrACall) {
    // Switched on first, so that the change to Disabled below can be seen.
    Choose(leadingAni, "Enabled");
    Choose(trailingAni, "Enabled");
    aniSeq->SetValue("none", 0);
    EXPECT_EQ(CheckAniSeq(), 0);
    EXPECT_STREQ(aniSeq->GetValue(0), "NONE");
    EXPECT_STREQ(leadingAni->GetEnumString(0), "Disabled");
    EXPECT_STREQ(randomAni->GetEnumString(0), "Disabled");
    EXPECT_STREQ(trailingAni->GetEnumString(0), "Disabled");

    Choose(leadingAni, "Enabled");
    for (FI_STRING* field : {aniSeq, autoAckSeq}) {
        SCOPED_TRACE(field->identifier);
        const auto check = field == aniSeq ? CheckAniSeq : CheckAutoAckSeq;
        field->SetValue("beep", 0);
        EXPECT_EQ(check(), 0);
        EXPECT_STREQ(field->GetValue(0), "BEEP");
        // The acknowledge and ANI sequences get their status dash in the same way as the calls,
        // here after the fifth tone.
        field->SetValue("543217", 0);
        EXPECT_EQ(check(), 0);
        EXPECT_STREQ(field->GetValue(0), "54321-7");
        // 'BEEP' must match as a whole. With a letter added, the text is judged as a call and
        // fails on its characters.
        field->SetValue("BEEPS", 0);
        EXPECT_EQ(check(), -1);
        EXPECT_EQ(Message(), INVALID);
    }
    EXPECT_STREQ(leadingAni->GetEnumString(0), "Enabled") << "only NONE turns the options off";
    autoAckSeq->SetValue("none", 0);
    EXPECT_EQ(CheckAutoAckSeq(), 0);
    EXPECT_STREQ(autoAckSeq->GetValue(0), "NONE");
}

// ---- Tone sequences -----------------------------------------------------------------------------
std::int16_t (*const REP_SEQ_CHECKS[])() = {CheckRepSeq1, CheckRepSeq2, CheckRepSeq3, CheckRepSeq4,
                                            CheckRepSeq5};

// Each rule counts the tones against one letter of one format: R of Rx for rxDecode and monSeq, B
// of Tx for the repeaters, C of Tx for the caller identification. Characters are checked before
// length: 'NONE' in rxDecode is one tone short of five, yet it is reported as invalid. With no 'B'
// in the Tx format a repeater sequence takes 'NONE' or nothing, and "12" is refused.
TEST_F(K6580SelcallIdentity, ToneSequencesTakeExactlyTheTonesOfTheirLetter) {
    struct Case {
        const char* txText;
        const char* rxText;
        std::int16_t (*check)();
        // Holds the address of the field pointer, which is followed only when the case runs.
        FI_STRING** field;
        const char* typed;
        const char* message;
        const char* stored;
    };
    const char* callerLength =
        "ERROR! This sequence must have the same number of characters as there are C's in the Tx "
        "Format";
    const Case cases[] = {
        // rxDecode and monSeq: the R of the Rx format, no group tone
        {"RRRRR--S", "RRRRR--S", CheckRxDecode, &rxDecode, "12345", "", "12345"},
        {"RRRRR--S", "RRRRR--S", CheckRxDecode, &rxDecode, "bcdf0", "", "BCDF0"},
        {"RRRRR--S", "RRRRR--S", CheckRxDecode, &rxDecode, "1234G", INVALID, "1234G"},
        {"RRRRR--S", "RRRRR--S", CheckRxDecode, &rxDecode, "1234", NOT_RX, "1234"},
        {"RRRRR--S", "RRRRR--S", CheckRxDecode, &rxDecode, "123456", NOT_RX, "123456"},
        {"RRRRR--S", "RRRRR--S", CheckRxDecode, &rxDecode, "NONE", INVALID, "NONE"},
        {"RRRRR--S", "RRR-S", CheckRxDecode, &rxDecode, "123", "", "123"},
        {"RRRRR--S", "RRRRR--S", CheckMonSeq, &monSeq, "none", "", "NONE"},
        {"RRRRR--S", "RRRRR--S", CheckMonSeq, &monSeq, "54321", "", "54321"},
        {"RRRRR--S", "RRRRR--S", CheckMonSeq, &monSeq, "5432", NOT_RX, "5432"},
        // repeater sequences: the B of the Tx format
        {"RRRRR--S", "RRRRR--S", CheckRepSeq1, &repSeq1, "NONE", "", "NONE"},
        {"RRRRR--S", "RRRRR--S", CheckRepSeq2, &repSeq2, "", "", ""},
        {"RRRRR--S", "RRRRR--S", CheckRepSeq3, &repSeq3, "12", NOT_TX, "12"},
        {"BBRRRRR--S", "RRRRR--S", CheckRepSeq4, &repSeq4, "bc", "", "BC"},
        {"BBRRRRR--S", "RRRRR--S", CheckRepSeq5, &repSeq5, "1", NOT_TX, "1"},
        {"BBRRRRR--S", "RRRRR--S", CheckRepSeq1, &repSeq1, "1G", INVALID, "1G"},
        {"BBRRRRR--S", "RRRRR--S", CheckRepSeq1, &repSeq1, "123", NOT_TX, "123"},
        // caller identification: the C of the Tx format
        {"RRRRR--S", "RRRRR--S", CheckCallIdentSeq, &callIdentSeq, "none", "", "NONE"},
        {"RRRRR--S", "RRRRR--S", CheckCallIdentSeq, &callIdentSeq, "12", CALLER_NONE, "12"},
        {"RRRCC-S", "RRRRR--S", CheckCallIdentSeq, &callIdentSeq, "1b", "", "1B"},
        {"RRRCC-S", "RRRRR--S", CheckCallIdentSeq, &callIdentSeq, "NONE", CALLER_NONE, "NONE"},
        {"RRRCC-S", "RRRRR--S", CheckCallIdentSeq, &callIdentSeq, "1", callerLength, "1"},
        {"RRRCC-S", "RRRRR--S", CheckCallIdentSeq, &callIdentSeq, "1G", INVALID, "1G"},
    };
    for (const Case& c : cases) {
        FI_STRING* field = *c.field;
        SCOPED_TRACE(std::string(field->identifier) + " " + c.txText + "/" + c.rxText + ": " +
                     c.typed);
        txFormat->SetValue(c.txText, 0);
        rxFormat->SetValue(c.rxText, 0);
        field->SetValue(c.typed, 0);
        EXPECT_EQ(c.check(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Message(), c.message);
        EXPECT_STREQ(field->GetValue(0), c.stored);
    }
    // The five repeater rules are one rule on five fields.
    txFormat->SetValue("BBRRRRR--S", 0);
    // Must keep the order of REP_SEQ_CHECKS, as both are indexed by the same number. The format
    // asks for two tones, so a single "9" must fail in each field.
    FI_STRING* const repeaters[] = {repSeq1, repSeq2, repSeq3, repSeq4, repSeq5};
    for (int i = 0; i < 5; ++i) {
        repeaters[i]->SetValue("9", 0);
        EXPECT_EQ(REP_SEQ_CHECKS[i](), -1) << i;
        EXPECT_EQ(Message(), NOT_TX);
    }
}

// A call could add a status, but here "12345-1" is refused although the text up to the dash is a
// good identity. The text is passed as an argument, so pgm1SigNo itself is never filled.
TEST_F(K6580SelcallIdentity, SignallingNumbersAreTheTxIdentityTonesAlone) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"12345", ""},
        {"1234G", ""},
        {"12345-1", NOT_TX},
        {"1234", NOT_TX},
        {"G2345", "ERROR! A group tone cannot be the first tone in the sequence"},
        {"12E45", INVALID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckSignalSequence(c.text, pgm1SigNo), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Message(), c.message);
    }
}

// ---- Variable status and the Status Display -----------------------------------------------------
void SetStatusCount(int count) {
    // The count is stored first because the rows are made from it. No sequence needs to hold a 'V'
    // for this, so the tests can try row counts on their own.
    maxStatusDigit->SetStoredValue(count, 0);
    UpdateStatusDisplayRows();
}

TEST_F(K6580SelcallIdentity, StatusDisplayRowsFollowTheStatusCount) {
    SetStatusCount(3);
    ASSERT_EQ(statDisp->RowsInUse(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(statDisp_no->GetStoredValue(row), row);
        EXPECT_EQ(statDisp_msg->GetValue(row), "STATUS" + std::to_string(row));
        EXPECT_EQ(statDisp_msg->GetShownCount(row), 1);
    }
    EXPECT_TRUE(PageEnabled("Status Display"));
    EXPECT_TRUE(statDisp_no->HasFlags(FI_GREYED));
    // Going from 3 rows to 1 and back keeps row 0 with its own text, while row 2 was dropped and
    // comes back with its default message.
    statDisp_msg->SetValue("EMERG", 0);
    SetStatusCount(1);
    EXPECT_EQ(statDisp->RowsInUse(), 1);
    SetStatusCount(3);
    EXPECT_STREQ(statDisp_msg->GetValue(0), "EMERG") << "a kept row keeps its message";
    EXPECT_STREQ(statDisp_msg->GetValue(2), "STATUS2");
    SetStatusCount(0);
    EXPECT_EQ(statDisp->RowsInUse(), 0);
    EXPECT_FALSE(PageEnabled("Status Display"));
    SetStatusCount(255);
    EXPECT_EQ(statDisp->RowsInUse(), 100) << "never more rows than the table has";
}

TEST_F(K6580SelcallIdentity, EveryCallSequenceCanHoldTheVariableStatus) {
    EXPECT_FALSE(HasVariableStatus());
    for (FI_STRING* call : {txCall1, txCall2, txCall3, txCall4, txCall5, aniSeq, autoAckSeq}) {
        SCOPED_TRACE(call->identifier);
        // Kept as a copy, since the field is overwritten on the next line.
        const std::string before = call->GetValue(0);
        call->SetValue("12345-V", 0);
        EXPECT_TRUE(HasVariableStatus());
        call->SetValue(before.c_str(), 0);
        EXPECT_FALSE(HasVariableStatus());
    }
    rxDecode->SetValue("V", 0);
    EXPECT_FALSE(HasVariableStatus()) << "only the calls send a status";
}

// The rows belong to all the calls together. Taking 'V' out of txCall1 changes nothing while
// aniSeq still holds one; once that is gone too, the accepting rule sets the count to 0, drops the
// rows and shuts the page.
TEST_F(K6580SelcallIdentity, TheLastVariableStatusGoneEmptiesTheStatusDisplay) {
    txCall1->SetValue("12345-V", 0);
    aniSeq->SetValue("54321-V", 0);
    SetStatusCount(3);
    txCall1->SetValue("12345-7", 0);
    EXPECT_EQ(CheckTxCall1(), 0);
    EXPECT_EQ(statDisp->RowsInUse(), 3) << "aniSeq still sends V";
    aniSeq->SetValue("NONE", 0);
    EXPECT_EQ(CheckAniSeq(), 0);
    EXPECT_EQ(maxStatusDigit->GetStoredValue(0), 0);
    EXPECT_EQ(statDisp->RowsInUse(), 0);
    EXPECT_FALSE(PageEnabled("Status Display"));
}

TEST_F(K6580SelcallIdentity, ARefusedCallKeepsTheStatusDisplay) {
    // The refused text is put back by the edit protocol after the rule: judging by it would
    // drop the rows the old text still needs.
    txCall2->SetValue("12345-V", 0);
    SetStatusCount(3);
    // Each text fails for another reason: 'V' not alone, too few tones, a bad character, and too
    // long without a dash. "1234" and "12345000007" hold no 'V', so a rule that looked for one
    // before refusing would empty the display.
    for (const char* refused : {"12345-V1", "1234", "12A45-V", "12345000007"}) {
        SCOPED_TRACE(refused);
        txCall2->SetValue(refused, 0);
        EXPECT_EQ(CheckTxCall2(), -1);
        EXPECT_NE(Message(), "");
        EXPECT_EQ(maxStatusDigit->GetStoredValue(0), 3);
        EXPECT_EQ(statDisp->RowsInUse(), 3);
        EXPECT_TRUE(PageEnabled("Status Display"));
    }
    autoAckSeq->SetValue("12345-V1", 0);
    EXPECT_EQ(CheckAutoAckSeq(), -1);
    EXPECT_EQ(Message(),
              "ERROR! When 'V' is entered for status it must be the only status digit entered");
    EXPECT_EQ(statDisp->RowsInUse(), 3);
}

}  // namespace
