/*
 * Checks what may be typed into the selcall sequence fields and the settings tied to them. Most
 * sequence tests hand a table to RunSequenceCases, which sets a format, types a text, runs the
 * field's check and compares result, message and stored text. In generation 2 the format fields
 * decide how many tones and status digits a sequence has; in generation 1 TXCALL 1 and the A.N.I.
 * sequence have five tones and an optional status digit. Other tests cover the A.N.I. options,
 * tone period, auto-acknowledge delay and greying. State lives in global fields, so tests set
 * again what an earlier step changed.
 */
#include "tools/k6570/k6570_selcall_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_integer_view.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/k6570/k6570_config_fixture.h"

namespace {

constexpr int GREYED = OF_NON_SELECTABLE | OF_VIEW_ONLY;

const char NOT_TX_FORMAT[] = "ERROR! The sequence entered does not follow TX Format.";
const char INVALID_CHARACTERS[] = "ERROR! The sequence entered contains invalid characters.";
const char GROUP_FIRST[] = "ERROR! A group tone cannot be the first tone in the sequence";
const char GROUP_REST[] =
    "ERROR! Once a group tone is entered the rest of the SELCALL sequence must be 'G' as well.";
const char INVALID_STATUS[] = "ERROR! The sequence contains invalid status digits.";
const char TWO_DIGITS[] = "ERROR! For two status digits 1 is entered as 01 and 99 as 99.";
const char TX_TWO_S[] =
    "ERROR! When there are two 'S's in the TX Format the status must be between 0 and 99.";
const char TX_ONE_S[] =
    "ERROR! When there is one 'S' in the TX Format the status must be between 0 and 15.";
const char ACK_NOT_FOLLOWED[] =
    "ERROR! The Sequence entered does not follow the Auto Acknowledge Format.";
const char ACK_TWO_S[] =
    "ERROR! When there are two 'S's in the Tx Format or Auto Acknowledge Format the status value "
    "must be between 0 and 99.";
const char ACK_ONE_S[] =
    "ERROR! When there is one 'S' in the Tx Format or Auto Acknowledge Format the status value "
    "must be between 0 and 15.";
const char AUTO_ACK_DISABLED[] =
    "ERROR! The Auto Acknowledge field in form SELCALL Setup, must be set to Enable before values "
    "can be entered in this field.";
// These three name the generation 1 refusals of NormaliseSequence: -1 goes with BAD_DIGIT, as for
// "1234", -2 with BAD_STATUS, as for "12345-G", and -3 with BAD_GROUP, as for "G2345".
const char BAD_DIGIT[] = "ERROR! Invalid SELCALL digit found in the SELCALL sequence.";
const char BAD_STATUS[] = "ERROR! Invalid SELCALL digit used for status.";
const char BAD_GROUP[] = "ERROR! Invalid positioning of GROUP digit within the sequence.";
// The same text comes with two results: CheckAniSeq posts it and still returns 0, while
// CheckAniOptions posts it and returns -1.
const char ANI_WARNING[] =
    "WARNING! If A.N.I Sequence is set then one of the following fields must be Enabled Leading "
    "A.N.I, Random A.N.I, Trailing A.N.I.";

// A sequence typed into a cell with the formats given, checked as its check callback does.
struct SEQUENCE_CASE {
    const char* format;  // of the letter's format (txFormat or autoAckFormat)
    const char* typed;
    const char* stored;   // the text afterwards (the view puts the old one back on -1)
    const char* message;  // "" when accepted
};

class K6570SelcallRules : public K6570ConfigTest {
  protected:
    // The format goes in before the text because the check measures one against the other. An
    // expected message of "" stands for result 0 and any other for -1, so this helper cannot
    // express a warning that is accepted; the A.N.I. sequence test has its own loop for that.
    void RunSequenceCases(FI_STRING* field, FI_STRING* format, std::int16_t (*check)(),
                          const SEQUENCE_CASE* cases, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const SEQUENCE_CASE& c = cases[i];
            SCOPED_TRACE(testing::Message() << c.format << " \"" << c.typed << "\"");
            format->SetValue(c.format, 0);
            field->SetValue(c.typed, 0);
            EXPECT_EQ(check(), c.message[0] == '\0' ? 0 : -1);
            EXPECT_EQ(Posted(), c.message);
            EXPECT_STREQ(field->GetValue(0), c.stored);
            EXPECT_LE(std::strlen(field->GetValue(0)),
                      static_cast<std::size_t>(field->MaxLength()));
        }
    }
};

// Under "RRRRR--S" the first five characters are tones and the rest is the status, so "123451" is
// stored as "12345-1", with one dash however many the format has. One S allows two typed digits up
// to 15, hence "12345-15" passes and "12345-16" does not, and "12345-001" fails on its digit count
// although its value is 1. With SS a single digit such as "12345-1" is refused, but "12345-0"
// passes.
TEST_F(K6570SelcallRules, ATxCallFollowsTheTxFormatAndGetsItsDashPutIn) {
    const SEQUENCE_CASE cases[] = {
        {"RRRRR--S", "12345", "12345", ""},
        {"RRRRR--S", "123451", "12345-1", ""},
        {"RRRRR--S", "12345-15", "12345-15", ""},
        {"RRRRR--S", "12345-16", "12345-16", TX_ONE_S},
        {"RRRRR--S", "12345-001", "12345-001", TX_ONE_S},  // three digits: never cut to fit
        {"RRRRR--S", "1234", "1234", NOT_TX_FORMAT},
        {"RRRRR--S", "1234A", "1234A", INVALID_CHARACTERS},
        {"RRRRR--S", "G2345", "G2345", GROUP_FIRST},
        {"RRRRR--S", "12G45", "12G45", GROUP_REST},
        {"RRRRR--S", "12ggg", "12GGG", ""},
        {"RRRRR--S", "bcdef-3", "BCDEF-3", ""},
        {"RRRRR--S", "12345-X", "12345-X", INVALID_STATUS},
        {"RRRRR--SS", "12345-1", "12345-1", TWO_DIGITS},
        {"RRRRR--SS", "12345-01", "12345-01", ""},
        {"RRRRR--SS", "1234501", "12345-01", ""},
        {"RRRRR--SS", "12345-0", "12345-0", ""},
        {"RRRRR--SS", "12345123", "12345123", TX_TWO_S},
        {"RRRRR", "123456", "123456", NOT_TX_FORMAT},
        // The longest: eight tones, two status digits and the dash fill the 11 characters.
        {"RRRRRRRR-SS", "1234567899", "12345678-99", ""},
        {"RRRRRRRR-SS", "12345678999", "12345678999", TX_TWO_S},
        {"BB-CC", "12345", "12345", NOT_TX_FORMAT},
    };
    RunSequenceCases(txCall2, txFormat, CheckTxCall2, cases, std::size(cases));
    // Generation 2 TXCALL 1 is checked the same way.
    RunSequenceCases(txCall1, txFormat, CheckTxCall1, cases, std::size(cases));
}

// NONE and BEEP pass although neither has the five tones of the format. A format without A, such
// as "RRRRR", gives no tones to follow, so "12345" is refused.
TEST_F(K6570SelcallRules, AnAutoAcknowledgeSequenceFollowsItsFormatWhileAutoAcknowledgeIsOn) {
    const SEQUENCE_CASE cases[] = {
        {"AAAAA--S", "12345-3", "12345-3", ""},
        {"AAAAA--S", "123453", "12345-3", ""},
        {"AAAAA--S", "none", "NONE", ""},
        {"AAAAA--S", "beep", "BEEP", ""},
        {"AAAAA--S", "1234", "1234", ACK_NOT_FOLLOWED},
        {"AAAAA--S", "12345-16", "12345-16", ACK_ONE_S},
        {"AAAA-SS", "1234-5", "1234-5", TWO_DIGITS},
        {"AAAA-SS", "1234-123", "1234-123", ACK_TWO_S},
        {"RRRRR", "12345", "12345", ACK_NOT_FOLLOWED},
    };
    RunSequenceCases(autoAckSeq, autoAckFormat, CheckAutoAckSeq, cases, std::size(cases));
    // The cases above need Auto Acknowledge on. With it off, "12345-3" and BEEP, both accepted a
    // moment ago, are refused, and of these cases only NONE passes.
    autoAckBeep->SetValue(0, 0);
    const SEQUENCE_CASE disabled[] = {
        {"AAAAA--S", "12345-3", "12345-3", AUTO_ACK_DISABLED},
        {"AAAAA--S", "BEEP", "BEEP", AUTO_ACK_DISABLED},
        {"AAAAA--S", "none", "NONE", ""},
    };
    RunSequenceCases(autoAckSeq, autoAckFormat, CheckAutoAckSeq, disabled, std::size(disabled));
}

// In generation 1 the field is greyed and no item holds it, yet entering Rx Decode (as the final
// validation does) sets it to BEEP: Auto Acknowledge Disabled must not stop the validation.
TEST_F(K6570SelcallRules, AGeneration1ConfigurationWithAutoAcknowledgeDisabledValidates) {
    SwitchToGeneration(1);
    autoAckBeep->SetValue(0, 0);
    EXPECT_EQ(OnRxDecodeChanged(CMD_VALIDATE), 0);
    EXPECT_STREQ(autoAckSeq->GetValue(0), "BEEP");
    // The same BEEP with Auto Acknowledge off is refused in generation 2, so the check has to let
    // generation 1 past that rule.
    EXPECT_EQ(CheckAutoAckSeq(), 0);
    EXPECT_EQ(Posted(), "");
}

TEST_F(K6570SelcallRules, EnteringRxDecodeInGeneration1SetsTheAutoAcknowledgeSequenceToBeep) {
    const struct {
        int generation;
        std::int16_t reason;
        const char* after;
    } cases[] = {
        {1, SYS_CURRENT, "BEEP"},
        {1, CMD_VALIDATE, "BEEP"},
        {1, EVT_SELECT, "NONE"},
        {2, SYS_CURRENT, "NONE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.generation << " " << c.reason);
        SwitchToGeneration(c.generation);
        // Put back in each round, or a BEEP left by the row before would hide a callback that does
        // nothing.
        autoAckSeq->SetValue("NONE", 0);
        EXPECT_EQ(OnRxDecodeChanged(c.reason), 0);
        EXPECT_STREQ(autoAckSeq->GetValue(0), c.after);
    }
}

// The status part of a format does not count here: "RRRR--S" takes four tones, so "12345" is
// refused. G is an invalid character in these sequences, where a TXCALL accepts "12GGG".
TEST_F(K6570SelcallRules, ReceivedSequencesHoldExactlyTheirFormatsPlainTones) {
    const char notRx[] = "ERROR! The sequence entered does not follow that defined by Rx Format.";
    const SEQUENCE_CASE rx[] = {
        {"RRRR--S", "1234", "1234", ""},
        {"RRRR--S", "bcdf", "BCDF", ""},
        {"RRRR--S", "123", "123", notRx},
        {"RRRR--S", "12345", "12345", notRx},
        {"RRRR--S", "12G4", "12G4", INVALID_CHARACTERS},
        {"RRRR--S", "abcd", "ABCD", INVALID_CHARACTERS},
    };
    RunSequenceCases(rxDecode, rxFormat, CheckRxDecode, rx, std::size(rx));

    const char notCaller[] =
        "ERROR! The entered sequence does not follow the Tx Format or Auto Acknowledge Format.";
    // A caller sequence is as long as the C burst of the Tx format, and this format counts only
    // when Tx has no C. Under "RRRR-CC" the length is 2 and "123" fails despite the CCC here;
    // under "RRRRR--S" it is 3 and "123" passes.
    autoAckFormat->SetValue("AA-CCC", 0);
    const SEQUENCE_CASE caller[] = {
        {"RRRR-CC", "12", "12", ""},
        {"RRRR-CC", "123", "123", notCaller},
        {"RRRR-CC", "none", "NONE", ""},
        {"RRRRR--S", "123", "123", ""},  // no C in Tx: the auto-acknowledge format's
        {"RRRRR--S", "12", "12", notCaller},
        {"RRRR-CC", "1E", "1E", INVALID_CHARACTERS},
    };
    RunSequenceCases(callerIDSeq, txFormat, CheckCallerIDSeq, caller, std::size(caller));
}

// BB asks for exactly two tones, and A is allowed here though a TXCALL refuses it. "G1" is refused
// because the tone after the G is not a G as well, not because a G comes first. Without a B burst
// in the format, "12" is refused.
TEST_F(K6570SelcallRules, ARepeaterSequenceIsNoneOrTheTxFormatsRepeaterTones) {
    const SEQUENCE_CASE cases[] = {
        {"BBRRRRR--S", "none", "NONE", ""},
        {"BBRRRRR--S", "12", "12", ""},
        {"BBRRRRR--S", "ag", "AG", ""},
        {"BBRRRRR--S", "1", "1", NOT_TX_FORMAT},
        {"BBRRRRR--S", "123", "123", NOT_TX_FORMAT},
        {"BBRRRRR--S", "1X", "1X", INVALID_CHARACTERS},
        {"BBRRRRR--S", "G1", "G1", GROUP_REST},
        {"RRRRR--S", "12", "12", NOT_TX_FORMAT},
    };
    const struct {
        FI_STRING* field;
        std::int16_t (*check)();
    } repeaters[] = {
        {repSeq1, CheckRepSeq1},
        {repSeq2, CheckRepSeq2},
        {repSeq3, CheckRepSeq3},
        {repSeq4, CheckRepSeq4},
    };
    for (const auto& r : repeaters) {
        SCOPED_TRACE(r.field->identifier);
        RunSequenceCases(r.field, txFormat, r.check, cases, std::size(cases));
    }
    grpFmt->SetValue(1, 0);  // International: a group tone may come anywhere
    // Needed again because the last case left "RRRRR--S", which has no B burst and under which two
    // tones are refused.
    txFormat->SetValue("BBRRRRR--S", 0);
    repSeq1->SetValue("G1", 0);
    EXPECT_EQ(CheckRepSeq1(), 0);
}

// Result 0 is an accepted sequence and 1 the word NONE typed as an A.N.I. sequence. -1 is a wrong
// tone, length or word, -2 a wrong status digit and -3 a misplaced group tone.
struct NORMALISE_CASE {
    int kind;
    const char* typed;
    int result;
    const char* normalised;
};

// The two kinds differ at the edges: a TXCALL drops a trailing dash, so "12345-" becomes "12345",
// and refuses NONE, while an A.N.I. sequence refuses that dash and takes NONE. A sixth character
// without a dash becomes the status, "123456" giving "12345-6". The status may be E or a blank but
// not G, and once a G appears the tones after it must be G.
TEST_F(K6570SelcallRules, Generation1SequencesHaveFiveTonesAndAnOptionalStatusDigit) {
    const NORMALISE_CASE cases[] = {
        {NORMALISE_TX_CALL, "12345", 0, "12345"},
        {NORMALISE_TX_CALL, "123456", 0, "12345-6"},
        {NORMALISE_TX_CALL, "12345-", 0, "12345"},
        {NORMALISE_TX_CALL, "12345-6", 0, "12345-6"},
        {NORMALISE_TX_CALL, "12345-e", 0, "12345-E"},
        {NORMALISE_TX_CALL, "12345- ", 0, "12345- "},
        {NORMALISE_TX_CALL, "12345-G", -2, "12345-G"},
        {NORMALISE_TX_CALL, "12ggg", 0, "12GGG"},
        {NORMALISE_TX_CALL, "bcdf0", 0, "BCDF0"},
        {NORMALISE_TX_CALL, "G2345", -3, "G2345"},
        {NORMALISE_TX_CALL, "12G4G", -3, "12G4G"},
        {NORMALISE_TX_CALL, "1234A", -1, "1234A"},
        {NORMALISE_TX_CALL, "1234", -1, "1234"},
        {NORMALISE_TX_CALL, "NONE", -1, "NONE"},
        {NORMALISE_TX_CALL, "12345-67", -1, "12345-67"},
        // Seven characters without the "-" are refused, not cut to "12345-6".
        {NORMALISE_TX_CALL, "1234567", -1, "1234567"},
        {NORMALISE_TX_CALL, "", -1, ""},
        {NORMALISE_ANI, "none", 1, "NONE"},
        {NORMALISE_ANI, "123456", 0, "12345-6"},
        {NORMALISE_ANI, "12345", 0, "12345"},
        {NORMALISE_ANI, "12345-", -1, "12345-"},
        {NORMALISE_ANI, "BEEP", -1, "BEEP"},
        {NORMALISE_ANI, "NON", -1, "NON"},
    };
    for (const NORMALISE_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " \"" << c.typed << "\"");
        std::string text = c.typed;
        EXPECT_EQ(NormaliseSequence(c.kind, text), c.result);
        EXPECT_EQ(text, c.normalised);
    }
}

TEST_F(K6570SelcallRules, Generation1TxCall1IsStoredNormalisedAndItsRefusalsNamed) {
    SwitchToGeneration(1);
    const SEQUENCE_CASE cases[] = {
        {"RRRRR--S", "123456", "12345-6", ""},     {"RRRRR--S", "12345-", "12345", ""},
        {"RRRRR--S", "1234", "1234", BAD_DIGIT},   {"RRRRR--S", "12345-g", "12345-G", BAD_STATUS},
        {"RRRRR--S", "G2345", "G2345", BAD_GROUP},
    };
    RunSequenceCases(txCall1, txFormat, CheckTxCall1, cases, std::size(cases));
}

TEST_F(K6570SelcallRules, Generation1HasOneTxCallSoChangingItResetsTheOthers) {
    for (FI_STRING* call : {txCall2, txCall5, txCall9}) call->SetValue("54321-1", 0);
    EXPECT_EQ(OnTxCall1Changed(EVT_SELECT), 0);
    EXPECT_STREQ(txCall5->GetValue(0), "54321-1") << "generation 2 keeps them";
    SwitchToGeneration(1);
    // Typed again after the switch, so that "00000-0" can only come from OnTxCall1Changed.
    for (FI_STRING* call : {txCall2, txCall5, txCall9}) call->SetValue("54321-1", 0);
    EXPECT_EQ(OnTxCall1Changed(SYS_CURRENT), 0);
    for (FI_STRING* call : {txCall2, txCall5, txCall9}) EXPECT_STREQ(call->GetValue(0), "00000-0");
}

// Result and message have separate columns because the warning is posted with result 0. The
// leading option is the one switched to tell a sequence with an A.N.I. option from one without.
struct ANI_CASE {
    int generation;
    std::int16_t leading;
    const char* typed;
    std::int16_t result;
    const char* stored;
    const char* message;
};

// With no option enabled, NONE and BEEP draw no warning but "12345-6" does. BEEP is accepted in
// generation 2, where it turns Trailing A.N.I. on by itself; in generation 1 it is refused, though
// still upper-cased.
TEST_F(K6570SelcallRules, TheAniSequenceAndItsWarningWithoutAnAniOption) {
    const ANI_CASE cases[] = {
        {2, 0, "beep", 0, "BEEP", ""},
        {2, 0, "none", 0, "NONE", ""},
        {2, 1, "123451", 0, "12345-1", ""},
        {2, 0, "12345-6", 0, "12345-6", ANI_WARNING},
        {2, 0, "12345-16", -1, "12345-16", TX_ONE_S},  // the error is shown, not the warning
        {2, 1, "1234", -1, "1234", NOT_TX_FORMAT},
        {1, 1, "123456", 0, "12345-6", ""},
        {1, 0, "123456", 0, "12345-6", ANI_WARNING},
        {1, 0, "none", 0, "NONE", ""},
        {1, 1, "beep", -1, "BEEP", BAD_DIGIT},
        {1, 1, "12345-x", -1, "12345-X", BAD_STATUS},
    };
    for (const ANI_CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.generation << " \"" << c.typed << "\"");
        SwitchToGeneration(c.generation);
        leadingAni->SetValue(c.leading, 0);
        // Cleared each round: the first case turns it on, and left on it would suppress the
        // warning expected for "12345-6".
        trailingAni->SetValue(0, 0);
        aniSeq->SetValue(c.typed, 0);
        EXPECT_EQ(CheckAniSeq(), c.result);
        EXPECT_EQ(Posted(), c.message);
        EXPECT_STREQ(aniSeq->GetValue(0), c.stored);
        // The generation is part of the condition because generation 1 also leaves BEEP in the
        // field after refusing it, with Trailing A.N.I. still off.
        const bool beepEnablesTrailing = c.generation == 2 && std::strcmp(c.stored, "BEEP") == 0;
        EXPECT_EQ(trailingAni->GetValue(0), beepEnablesTrailing ? 1 : 0);
    }
}

// Only the combination is refused: 33 passes with EIA and 20 passes with CCIR. Positions are
// looked up by text, which keeps the cases independent of the order of the choices.
TEST_F(K6570SelcallRules, TheEiaToneSetHasNo20MsTonePeriod) {
    const struct {
        const char* toneSet;
        const char* period;
        std::int16_t result;
    } cases[] = {{"EIA", "20", -1}, {"EIA", "33", 0}, {"CCIR", "20", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toneSet << " " << c.period);
        toneSet->SetEnumPosition(toneSet->FindText(c.toneSet), 0);
        tonePeriod->SetEnumPosition(tonePeriod->FindText(c.period), 0);
        EXPECT_EQ(CheckTonePeriod(), c.result);
        EXPECT_EQ(Posted(), c.result == 0 ? ""
                                          : "ERROR! The 20 ms Tone Period is not available for "
                                            "use with the EIA Tone Set.");
    }
}

struct ANI_OPTIONS_CASE {
    const char* sequence;
    std::int16_t leading, random, trailing;
    const char* message;  // "" when accepted; CheckAniOptions refuses every message
};

// BEEP requires Trailing A.N.I. and forbids the other two. A tone sequence needs an option but not
// a particular one: "12345-6" is refused with none and passes with either Leading or Trailing
// alone. NONE passes with no option.
TEST_F(K6570SelcallRules, TrailingAniOptionsFollowTheAniSequence) {
    const char beepOnly[] =
        "ERROR! If ANI Sequence is set to BEEP, then only Trailing A.N.I may be set to Enabled.";
    const ANI_OPTIONS_CASE cases[] = {
        {"BEEP", 0, 0, 1, ""},       {"BEEP", 1, 0, 1, beepOnly}, {"BEEP", 0, 1, 1, beepOnly},
        {"BEEP", 0, 0, 0, beepOnly}, {"NONE", 0, 0, 0, ""},       {"12345-6", 0, 0, 0, ANI_WARNING},
        {"12345-6", 0, 0, 1, ""},    {"12345-6", 1, 0, 0, ""},
    };
    for (const ANI_OPTIONS_CASE& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.sequence << " " << c.leading << c.random << c.trailing);
        aniSeq->SetValue(c.sequence, 0);
        leadingAni->SetValue(c.leading, 0);
        randomAni->SetValue(c.random, 0);
        trailingAni->SetValue(c.trailing, 0);
        EXPECT_EQ(CheckAniOptions(), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Posted(), c.message);
    }
}

struct ANI_OPTION_CASE {
    FI_ENUM* const* option;
    std::int16_t (*check)(std::int16_t);
    const char* sequence;
    std::int16_t reason;
    const char* message;
};

// BEEP is enough for Trailing A.N.I. but not for Leading or Random. SYS_CURRENT skips the rule:
// with BEEP and Leading enabled it returns 0 where CMD_VALIDATE returns -1.
TEST_F(K6570SelcallRules, AnEnabledAniOptionNeedsASequence) {
    const char leading[] =
        "ERROR! Leading A.N.I can only be Enabled if A.N.I Sequence is not set to NONE or BEEP.";
    const char random[] =
        "ERROR! Random A.N.I can only be Enabled if A.N.I Sequence is not set to NONE or BEEP.";
    const char trailing[] =
        "ERROR! Trailing A.N.I can only be Enabled if A.N.I Sequence is not set to NONE.";
    const ANI_OPTION_CASE cases[] = {
        {&leadingAni, CheckLeadingAni, "NONE", EVT_SELECT, leading},
        {&leadingAni, CheckLeadingAni, "BEEP", CMD_VALIDATE, leading},
        {&leadingAni, CheckLeadingAni, "BEEP", SYS_CURRENT, ""},
        {&leadingAni, CheckLeadingAni, "12345", SYS_NON_CURRENT, ""},
        {&randomAni, CheckRandomAni, "NONE", SYS_NON_CURRENT, random},
        {&randomAni, CheckRandomAni, "BEEP", EVT_SELECT, random},
        {&randomAni, CheckRandomAni, "12345", EVT_SELECT, ""},
        {&trailingAni, CheckTrailingAni, "NONE", EVT_SELECT, trailing},
        {&trailingAni, CheckTrailingAni, "BEEP", EVT_SELECT, ""},
        {&trailingAni, CheckTrailingAni, "12345", CMD_VALIDATE, ""},
    };
    for (const ANI_OPTION_CASE& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (*c.option)->identifier << " " << c.sequence << " " << c.reason);
        aniSeq->SetValue(c.sequence, 0);
        (*c.option)->SetValue(1, 0);
        EXPECT_EQ(c.check(c.reason), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Posted(), c.message);
        (*c.option)->SetValue(0, 0);
        // The same sequence and reason must pass once the option is off, which ties the refusal to
        // the option.
        EXPECT_EQ(c.check(c.reason), 0) << "Disabled";
    }
}

TEST_F(K6570SelcallRules, TheAutoAcknowledgeDelayStaysBelowTheScanHoldTimeOfAScanningChannel) {
    EXPECT_EQ(MinAutoAckDelay(), 2);
    // The rule needs a scanning channel. Rows count from 0, so two rows in use bring in row 1,
    // whose scan flag is set next.
    chan->SetRowsInUse(2);
    chan_scan->SetValue(1, 1);
    scanHoldTime->SetStoredValue(5, 0);
    const char message[] = "ERROR! Auto Acknowledge Delay must be LESS than Scan Hold Time.";
    const struct {
        std::int32_t tenths;
        std::int16_t reason;
        const char* message;
    } cases[] = {
        {55, EVT_SELECT, ""},        {60, EVT_SELECT, message}, {80, SYS_NON_CURRENT, message},
        {80, CMD_VALIDATE, message}, {80, SYS_CURRENT, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tenths << " " << c.reason);
        autoAckDelay->SetStoredValue(c.tenths, 0);
        EXPECT_EQ(CheckAutoAckDelay(c.reason), c.message[0] == '\0' ? 0 : -1);
        EXPECT_EQ(Posted(), c.message);
    }
    chan_scan->SetValue(0, 1);
    // The delay is still 80 from the last case, a value refused with SYS_NON_CURRENT while row 1
    // was scanning.
    EXPECT_EQ(CheckAutoAckDelay(EVT_SELECT), 0) << "no channel scans";
    SwitchToGeneration(1);
    EXPECT_EQ(MinAutoAckDelay(), 0);
}

// Puts one row for aniSupTime on a window, because greying is read from the flags of the field's
// view. TearDown destroys the page before the base fixture, the reverse of SetUp.
class K6570SelcallSetupPage : public K6570SelcallRules {
  protected:
    void SetUp() override {
        K6570SelcallRules::SetUp();
        AddIntegerRow(&page, aniSupTime, 0, 0, 0, 3, 0, &page, 0, 0, 0, nullptr, 0, 0, nullptr, 1);
    }
    void TearDown() override {
        page.Destroy();
        K6570SelcallRules::TearDown();
    }
    int Greyed() { return aniSupTime->GetView(0)->objectFlags & GREYED; }

    KIT_WINDOW page{0, 0, 60, 4};
};

// OnToneSetChanged also looks at the A.N.I. sequence and upper-cases it, so "none" typed in lower
// case greys the time just as NONE would. A tone sequence must then clear both flags again.
TEST_F(K6570SelcallSetupPage, TheAniSuppressionTimeIsGreyedWhileThereIsNoAniSequence) {
    aniSeq->SetValue("none", 0);
    EXPECT_EQ(OnToneSetChanged(SYS_NON_CURRENT), 0);
    EXPECT_STREQ(aniSeq->GetValue(0), "NONE");
    EXPECT_EQ(Greyed(), GREYED);
    aniSeq->SetValue("12345-6", 0);
    EXPECT_EQ(OnToneSetChanged(EVT_SELECT), 0);
    EXPECT_EQ(Greyed(), 0);
}

}  // namespace
