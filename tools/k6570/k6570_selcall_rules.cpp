/*
 * Checks the typed SELCALL sequences against the format texts, and the A.N.I., tone and delay
 * settings against each other. A sequence callback upper-cases its field in place, passes it to a
 * shared check and redraws the cell on acceptance; a refusal is posted where it is found and
 * travels up as -1. Tone counts are read from the format fields at each check, so a sequence
 * accepted earlier can fail once a format changes. Generation 1 sequences follow a fixed layout
 * through NormaliseSequence instead. A few callbacks also write to other fields, so the order in
 * which fields are checked can matter.
 */
#include "tools/k6570/k6570_selcall_rules.h"

#include <cstring>

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_generation.h"
#include "tools/k6570/k6570_options.h"
#include "tools/k6570/k6570_selcall_formats.h"

namespace {

// This word and the next are compared case-sensitively, so a text has to be upper-cased before it
// is tested against them.
constexpr const char* NONE_TEXT = "NONE";
constexpr const char* BEEP_TEXT = "BEEP";
constexpr const char* FIXED_TX_CALL = "00000-0";
constexpr char GROUP_TONE = 'G';

// Tones a transmitted sequence may hold, those a received one may, and a repeater's.
constexpr const char* TX_TONES = "0123456789BCDEFGR";
// There is no G here, so a received sequence cannot hold a group tone, and CheckRxSequence needs
// no group rule.
constexpr const char* RX_TONES = "0123456789BCDF";
// The transmitted set with A added.
constexpr const char* REPEATER_TONES = "0123456789ABCDEFGR";
// Generation 1: the five tones and the status digit.
constexpr const char* GENERATION_1_TONES = "0123456789GBCDF";
// The blank at the end is a member, so "12345- " has a valid status.
constexpr const char* GENERATION_1_STATUS = "0123456789ABCDEF ";
constexpr std::size_t GENERATION_1_TONE_COUNT = 5;
// Five tones, the "-" and one status character.
constexpr std::size_t GENERATION_1_WITH_STATUS = 7;

constexpr int MOST_STATUS_DIGITS = 2;
// The limit is on the value and not on the digits typed: a single S still takes a status of two
// decimal digits, as in "12345-15".
constexpr int ONE_DIGIT_STATUS_LIMIT = 15;
constexpr int TWO_DIGIT_STATUS_LIMIT = 99;
constexpr std::int16_t TONE_SET_EIA = 6;
constexpr std::int16_t TONE_PERIOD_20_MS = 1;
constexpr std::int16_t SIGTEC = 0;
constexpr std::int16_t ENABLED = 1;
constexpr std::int16_t DISABLED = 0;
constexpr std::int32_t GENERATION_2_LEAST_DELAY = 2;  // 0.2 s

constexpr const char* INVALID_CHARACTERS =
    "ERROR! The sequence entered contains invalid characters.";
constexpr const char* GROUP_TONE_FIRST =
    "ERROR! A group tone cannot be the first tone in the sequence";
constexpr const char* GROUP_TONE_REST =
    "ERROR! Once a group tone is entered the rest of the SELCALL sequence must be 'G' as well.";
constexpr const char* NOT_TX_FORMAT = "ERROR! The sequence entered does not follow TX Format.";
constexpr const char* ANI_WARNING =
    "WARNING! If A.N.I Sequence is set then one of the following fields must be Enabled Leading "
    "A.N.I, Random A.N.I, Trailing A.N.I.";

// The messages of a transmitted sequence, by the format it follows.
struct TX_SEQUENCE_MESSAGES {
    const char* notFollowed;
    const char* twoDigitRange;
    const char* oneDigitRange;
};

constexpr TX_SEQUENCE_MESSAGES TX_FORMAT_MESSAGES = {
    NOT_TX_FORMAT,
    "ERROR! When there are two 'S's in the TX Format the status must be between 0 and 99.",
    "ERROR! When there is one 'S' in the TX Format the status must be between 0 and 15.",
};
constexpr TX_SEQUENCE_MESSAGES AUTO_ACK_FORMAT_MESSAGES = {
    "ERROR! The Sequence entered does not follow the Auto Acknowledge Format.",
    "ERROR! When there are two 'S's in the Tx Format or Auto Acknowledge Format the status value "
    "must be between 0 and 99.",
    "ERROR! When there is one 'S' in the Tx Format or Auto Acknowledge Format the status value "
    "must be between 0 and 15.",
};

// The messages of NormaliseSequence's refusals -1, -2 and -3.
constexpr const char* NORMALISE_MESSAGES[] = {
    "ERROR! Invalid SELCALL digit found in the SELCALL sequence.",
    "ERROR! Invalid SELCALL digit used for status.",
    "ERROR! Invalid positioning of GROUP digit within the sequence.",
};

// NUL is excluded because strchr would find the terminator of the set.
bool IsOneOf(char c, const char* set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Is(const char* text, const char* word) {
    return std::strcmp(text, word) == 0;
}

int Length(const char* text) {
    return static_cast<int>(std::strlen(text));
}

// The cell's text, upper-cased in place: every SELCALL text rule starts so.
char* UpperText(FI_STRING* field) {
    // The upper-casing changes the field's own text, so it stays in capitals even when the rule
    // then refuses it.
    char* text = field->GetValue(0);
    UpperCaseInPlace(text);
    return text;
}

std::int16_t Accept(FI_STRING* field) {
    RefreshCell(field, 0);
    return 0;
}

// The first `count` characters the text has are tones of the set; with `groupRule` a group tone
// is never first and only group tones follow it.
std::int16_t CheckTones(FI_STRING* field, const char* text, int count, const char* tones,
                        bool groupRule) {
    bool groupSeen = false;
    // A text shorter than `count` ends the loop without a fault; judging the length is left to the
    // caller.
    for (int i = 0; i < count && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (!IsOneOf(c, tones)) return RefuseEdit(field, INVALID_CHARACTERS);
        if (!groupRule) continue;
        // With the group rule "12GGG" passes, "12G45" is refused here at the 4, and "GGGGG" is
        // refused below at its first tone.
        if (groupSeen && c != GROUP_TONE) return RefuseEdit(field, GROUP_TONE_REST);
        if (c == GROUP_TONE) {
            if (i == 0) return RefuseEdit(field, GROUP_TONE_FIRST);
            groupSeen = true;
        }
    }
    return 0;
}

// The status after the tones: an optional "-", then at most two decimal digits in the S burst's
// range. More digits than the burst holds are refused by its range, so that the text, with the
// "-" put in, still fits its cell.
std::int16_t CheckStatus(FI_STRING* field, int tones, int statusBurst,
                         const TX_SEQUENCE_MESSAGES& messages) {
    // A copy, so that a refused text is not changed in the field. The caller has made sure that
    // the text is longer than `tones`, which the index on the next line relies on.
    std::string text = field->GetValue(0);
    const bool dashTyped = text[static_cast<std::size_t>(tones)] == GAP;
    const std::string digits = text.substr(static_cast<std::size_t>(tones) + (dashTyped ? 1 : 0));
    for (char c : digits)
        if (!IsDigit(c))
            return RefuseEdit(field, "ERROR! The sequence contains invalid status digits.");
    // The S burst's length picks both the range and its message: 0 to 99 for two, 0 to 15 for one.
    const char* range = statusBurst >= 2 ? messages.twoDigitRange : messages.oneDigitRange;
    // Comes before the conversion, so that std::stoi gets two digits at most and cannot overflow.
    if (static_cast<int>(digits.size()) > MOST_STATUS_DIGITS) return RefuseEdit(field, range);
    // A text that ends in the "-" leaves no digits and counts as 0; std::stoi would throw on an
    // empty string.
    const int value = digits.empty() ? 0 : std::stoi(digits);
    if (statusBurst >= 2) {
        // With two S positions a lone 7 has to be typed as 07, while a lone 0 is let through.
        if (digits.size() == 1 && digits[0] != '0')
            return RefuseEdit(field,
                              "ERROR! For two status digits 1 is entered as 01 and 99 as 99.");
        if (value > TWO_DIGIT_STATUS_LIMIT) return RefuseEdit(field, range);
    } else if (value > ONE_DIGIT_STATUS_LIMIT) {
        return RefuseEdit(field, range);
    }
    if (dashTyped) return 0;
    // With five tones "1234507" is stored as "12345-07", so an accepted status always stands
    // behind a "-". The length is tested after the insertion, since the "-" can be the character
    // that no longer fits.
    text.insert(static_cast<std::size_t>(tones), 1, GAP);
    if (static_cast<int>(text.size()) > field->MaxLength())
        return RefuseEdit(field, messages.notFollowed);
    field->SetValue(text.c_str(), 0);
    return 0;
}

// The text is "NONE" or "BEEP", which stand for no sequence.
bool IsNoSequence(const char* text) {
    return Is(text, NONE_TEXT) || Is(text, BEEP_TEXT);
}

bool AllAniOptionsDisabled() {
    return leadingAni->GetValue(0) == DISABLED && trailingAni->GetValue(0) == DISABLED &&
           randomAni->GetValue(0) == DISABLED;
}

// Generation 1: the text normalised and stored, or the refusal of its result.
std::int16_t CheckGeneration1Sequence(FI_STRING* field, int kind) {
    // Works on a copy: NormaliseSequence may change the text before it refuses it, and only an
    // accepted text is written back.
    std::string text = UpperText(field);
    const int result = NormaliseSequence(kind, text);
    // Results -1, -2 and -3 map to entries 0, 1 and 2. Both 0 and 1 are acceptance, 1 being the
    // answer for an A.N.I. of "NONE".
    if (result < 0) return RefuseEdit(field, NORMALISE_MESSAGES[-result - 1]);
    field->SetValue(text.c_str(), 0);
    return Accept(field);
}

// The check may have put a "-" into the field, so the redraw has to come after it. "NONE" has no
// special meaning here and fails as invalid tones.
std::int16_t CheckTxCall(FI_STRING* call) {
    UpperText(call);
    if (CheckTxSequence(call, txFormat, 'R') != 0) return -1;
    return Accept(call);
}

std::int16_t CheckRepeater(FI_STRING* sequence) {
    UpperText(sequence);
    if (CheckRepeaterSequence(sequence) != 0) return -1;
    return Accept(sequence);
}

bool AniSequenceIs(const char* word) {
    return Is(aniSeq->GetValue(0), word);
}

// On a validating reason: an Enabled option needs an A.N.I. sequence that is none of the words.
std::int16_t CheckAniOption(FI_ENUM* option, std::int16_t reason, bool beepAllowed,
                            const char* message) {
    // Only switching an option on has a condition; a disabled option passes whatever the sequence
    // is.
    if (!IsValidatingReason(reason) || option->GetValue(0) != ENABLED) return 0;
    if (AniSequenceIs(NONE_TEXT) || (!beepAllowed && AniSequenceIs(BEEP_TEXT)))
        return RefuseEdit(option, message);
    return 0;
}

}  // namespace

// ---- Shared checks ------------------------------------------------------------------------------
std::int16_t CheckTxSequence(FI_STRING* sequence, FI_STRING* format, char letter) {
    // The letter names the burst that sets the tone count and also picks the messages: A for the
    // auto-acknowledge format, any other for the Tx format.
    const TX_SEQUENCE_MESSAGES& messages =
        letter == 'A' ? AUTO_ACK_FORMAT_MESSAGES : TX_FORMAT_MESSAGES;
    const char* text = sequence->GetValue(0);
    const int tones = CountFormatLetter(format, letter);
    const int statusBurst = CountFormatLetter(format, 'S');
    const int length = Length(text);
    // A format without the letter has to be refused here: with 0 tones the tone check would look
    // at nothing and the whole text would be read as a status.
    if (tones == 0 || length < tones) return RefuseEdit(sequence, messages.notFollowed);
    if (CheckTones(sequence, text, tones, TX_TONES, true) != 0) return -1;
    // The status may be left out even if the format has an S burst: with RRRRR-SS the text "12345"
    // passes.
    if (length == tones) return 0;
    if (statusBurst == 0) return RefuseEdit(sequence, messages.notFollowed);
    return CheckStatus(sequence, tones, statusBurst, messages);
}

// With R the tone count comes from the Rx format. With any other letter it is the length of the C
// burst, taken from the Tx format first and from the auto-acknowledge format when the Tx format
// has none.
std::int16_t CheckRxSequence(FI_STRING* sequence, char letter) {
    int tones = 0;
    const char* notFollowed = nullptr;
    if (letter == 'R') {
        tones = CountFormatLetter(rxFormat, 'R');
        notFollowed = "ERROR! The sequence entered does not follow that defined by Rx Format.";
    } else {
        tones = CountFormatLetter(txFormat, 'C');
        if (tones == 0) tones = CountFormatLetter(autoAckFormat, 'C');
        notFollowed =
            "ERROR! The entered sequence does not follow the Tx Format or Auto Acknowledge "
            "Format.";
    }
    const char* text = sequence->GetValue(0);
    // Tones are tested before the length, so a wrong character is reported as such even in a text
    // of the wrong length.
    if (CheckTones(sequence, text, tones, RX_TONES, false) != 0) return -1;
    // The length must match exactly, as no status may follow. A format without the burst gives 0,
    // and then only an empty text passes.
    if (Length(text) != tones) return RefuseEdit(sequence, notFollowed);
    return 0;
}

std::int16_t CheckRepeaterSequence(FI_STRING* sequence) {
    const char* text = sequence->GetValue(0);
    if (Is(text, NONE_TEXT)) return 0;
    const int tones = CountFormatLetter(txFormat, 'B');
    if (CheckTones(sequence, text, tones, REPEATER_TONES, false) != 0) return -1;
    if (Length(text) != tones) return RefuseEdit(sequence, NOT_TX_FORMAT);
    // The group rule binds only this setting of the group format. Unlike in a transmitted sequence
    // the G may come first: "GGGGG" passes, "12G45" does not.
    if (grpFmt->GetValue(0) != SIGTEC) return 0;
    const char* group = std::strchr(text, GROUP_TONE);
    for (const char* c = group; c != nullptr && *c != '\0'; ++c)
        if (*c != GROUP_TONE) return RefuseEdit(sequence, GROUP_TONE_REST);
    return 0;
}

// Brings a generation 1 text into the form of five tones, or five tones, "-" and status. Answers 0
// for a good text, 1 for an A.N.I. of "NONE", and -1, -2 or -3 for a fault in the characters or
// layout, the status, or the place of a group tone. The text may have been changed even when the
// answer is negative.
int NormaliseSequence(int kind, std::string& text) {
    UpperCaseInPlace(text.data());
    if (kind == NORMALISE_ANI && text == NONE_TEXT) return 1;
    // Only a sixth character can move behind a "-": a longer text is never cut to fit.
    const std::size_t statusAt = GENERATION_1_TONE_COUNT;
    // "123457" becomes "12345-7". A text that already has "-" in sixth place is left alone.
    if (text.size() == statusAt + 1 && text[statusAt] != GAP) text.insert(statusAt, 1, GAP);
    // Only a bare "-" can still make six characters here, so for a Tx call "12345-" is cut to
    // "12345". For an A.N.I. it stays six long and is refused below.
    if (kind == NORMALISE_TX_CALL && text.size() == statusAt + 1) text.erase(statusAt);
    // Past this test the text has at least five characters, which the tone loop needs for its
    // indexing.
    if (text.size() != GENERATION_1_TONE_COUNT && text.size() != GENERATION_1_WITH_STATUS)
        return -1;
    if (text.size() == GENERATION_1_WITH_STATUS) {
        if (text[statusAt] != GAP) return -1;
        if (!IsOneOf(text[statusAt + 1], GENERATION_1_STATUS)) return -2;
    }
    bool groupSeen = false;
    for (std::size_t i = 0; i < GENERATION_1_TONE_COUNT; ++i) {
        const char c = text[i];
        if (!IsOneOf(c, GENERATION_1_TONES)) return -1;
        // The test reads the flag before this tone updates it, so the first G is allowed anywhere
        // but in front, and each later tone has to be G.
        if ((c == GROUP_TONE && i == 0) || (groupSeen && c != GROUP_TONE)) return -3;
        groupSeen = groupSeen || c == GROUP_TONE;
    }
    return 0;
}

// ---- SELCALL Identity (I) -----------------------------------------------------------------------
std::int16_t CheckRepSeq1() {
    return CheckRepeater(repSeq1);
}
std::int16_t CheckRepSeq2() {
    return CheckRepeater(repSeq2);
}
std::int16_t CheckRepSeq3() {
    return CheckRepeater(repSeq3);
}
std::int16_t CheckRepSeq4() {
    return CheckRepeater(repSeq4);
}

std::int16_t CheckRxDecode() {
    UpperText(rxDecode);
    if (CheckRxSequence(rxDecode, 'R') != 0) return -1;
    return Accept(rxDecode);
}

std::int16_t OnRxDecodeChanged(std::int16_t reason) {
    UpperText(rxDecode);
    // Generation 1 gets a fixed "BEEP" here, and only for these two reasons. CheckAutoAckSeq
    // accepts any text in that generation, so the value is not refused later for a disabled
    // auto-acknowledge setting.
    if (radioGeneration == GENERATION_1 && (reason == SYS_CURRENT || reason == CMD_VALIDATE)) {
        autoAckSeq->SetValue(BEEP_TEXT, 0);
        RefreshCell(autoAckSeq, 0);
    }
    return 0;
}

std::int16_t CheckAniSeq() {
    // Used for the generation 2 tests only. The warning reads the field again, since by then
    // either check may have stored a changed text.
    const char* text = UpperText(aniSeq);
    std::int16_t result = 0;
    if (radioGeneration == GENERATION_1) {
        result = CheckGeneration1Sequence(aniSeq, NORMALISE_ANI);
    } else {
        // CheckAniOptions demands Trailing A.N.I. together with "BEEP", so it is switched on here
        // along with the word. Leading and Random A.N.I. are left as they are.
        if (Is(text, BEEP_TEXT)) trailingAni->SetValue(ENABLED, 0);
        if (!IsNoSequence(text)) result = CheckTxSequence(aniSeq, txFormat, 'R');
        if (result == 0) Accept(aniSeq);
    }
    // Only a warning: what the check decided stands.
    if (!IsNoSequence(aniSeq->GetValue(0)) && AllAniOptionsDisabled()) Tell(aniSeq, ANI_WARNING);
    return result;
}

std::int16_t CheckAutoAckSeq() {
    const char* text = UpperText(autoAckSeq);
    // Greyed in generation 1, where no item holds it: the final validation must not stop on it.
    if (radioGeneration == GENERATION_1) return Accept(autoAckSeq);
    // While auto-acknowledge is disabled "NONE" is the only text accepted; "BEEP" is refused like
    // a sequence.
    if (autoAckBeep->GetValue(0) == DISABLED && !Is(text, NONE_TEXT))
        return RefuseEdit(autoAckSeq,
                          "ERROR! The Auto Acknowledge field in form SELCALL Setup, must be set to "
                          "Enable before values can be entered in this field.");
    // The two words skip the format check, where their letters would be read as tones.
    if (!IsNoSequence(text) && CheckTxSequence(autoAckSeq, autoAckFormat, 'A') != 0) return -1;
    return Accept(autoAckSeq);
}

std::int16_t CheckCallerIDSeq() {
    const char* text = UpperText(callerIDSeq);
    // Only "NONE" is exempt. "BEEP" is read as tones and refused, E being no received tone.
    if (!Is(text, NONE_TEXT) && CheckRxSequence(callerIDSeq, 'C') != 0) return -1;
    return Accept(callerIDSeq);
}

// ---- SELCALL Identity (II) ----------------------------------------------------------------------
std::int16_t CheckTxCall1() {
    // Generation 1 does not look at the Tx format: its layout of five tones and an optional status
    // is fixed.
    if (radioGeneration == GENERATION_1)
        return CheckGeneration1Sequence(txCall1, NORMALISE_TX_CALL);
    return CheckTxCall(txCall1);
}

std::int16_t OnTxCall1Changed(std::int16_t) {
    // In generation 1 only the first call can be chosen: a change to it sets the other eight back
    // to the same fixed text. Generation 2 leaves them alone.
    if (radioGeneration != GENERATION_1) return 0;
    for (FI_STRING* call :
         {txCall2, txCall3, txCall4, txCall5, txCall6, txCall7, txCall8, txCall9}) {
        call->SetValue(FIXED_TX_CALL, 0);
        RefreshCell(call, 0);
    }
    return 0;
}

std::int16_t CheckTxCall2() {
    return CheckTxCall(txCall2);
}
std::int16_t CheckTxCall3() {
    return CheckTxCall(txCall3);
}
std::int16_t CheckTxCall4() {
    return CheckTxCall(txCall4);
}
std::int16_t CheckTxCall5() {
    return CheckTxCall(txCall5);
}
std::int16_t CheckTxCall6() {
    return CheckTxCall(txCall6);
}
std::int16_t CheckTxCall7() {
    return CheckTxCall(txCall7);
}
std::int16_t CheckTxCall8() {
    return CheckTxCall(txCall8);
}
std::int16_t CheckTxCall9() {
    return CheckTxCall(txCall9);
}

// ---- SELCALL Setup ------------------------------------------------------------------------------
std::int16_t CheckTonePeriod() {
    // Only the pair is refused; either value is accepted with another partner. The refusal is
    // posted on the period, so that is the field to correct.
    if (toneSet->GetValue(0) == TONE_SET_EIA && tonePeriod->GetValue(0) == TONE_PERIOD_20_MS)
        return RefuseEdit(tonePeriod,
                          "ERROR! The 20 ms Tone Period is not available for use with the EIA Tone "
                          "Set.");
    return 0;
}

std::int16_t OnToneSetChanged(std::int16_t) {
    // The text is upper-cased first so that a typed "none" also greys the cell. The else branch is
    // needed to bring the cell back once there is a sequence or "BEEP".
    if (Is(UpperText(aniSeq), NONE_TEXT)) {
        GreyCell(aniSupTime, 0);
    } else {
        UngreyCell(aniSupTime, 0);
    }
    return 0;
}

std::int32_t MinAutoAckDelay() {
    // The unit is a tenth of a second, so the 2 is 0.2 s; other generations may go down to 0.
    return radioGeneration == GENERATION_2 ? GENERATION_2_LEAST_DELAY : 0;
}

std::int16_t CheckAutoAckDelay(std::int16_t reason) {
    if (IsValidatingReason(reason) && ScanHoldBelowAutoAckDelay())
        return RefuseEdit(autoAckDelay,
                          "ERROR! Auto Acknowledge Delay must be LESS than Scan Hold Time.");
    return 0;
}

std::int16_t CheckAniOptions() {
    // "BEEP" allows exactly one combination: Trailing enabled, Leading and Random disabled. Any
    // other is refused on the Trailing field, even when one of the other two is at fault.
    if (AniSequenceIs(BEEP_TEXT) &&
        (randomAni->GetValue(0) == ENABLED || leadingAni->GetValue(0) == ENABLED ||
         trailingAni->GetValue(0) == DISABLED))
        return RefuseEdit(
            trailingAni,
            "ERROR! If ANI Sequence is set to BEEP, then only Trailing A.N.I may be set "
            "to Enabled.");
    // A warning, yet the edit is refused: the option stays as it was.
    if (!IsNoSequence(aniSeq->GetValue(0)) && AllAniOptionsDisabled())
        return RefuseEdit(trailingAni, ANI_WARNING);
    return 0;
}

std::int16_t CheckLeadingAni(std::int16_t reason) {
    // The false makes "BEEP" as unacceptable as "NONE", in keeping with CheckAniOptions.
    return CheckAniOption(leadingAni, reason, false,
                          "ERROR! Leading A.N.I can only be Enabled if A.N.I Sequence is not set "
                          "to NONE or BEEP.");
}

std::int16_t CheckRandomAni(std::int16_t reason) {
    return CheckAniOption(randomAni, reason, false,
                          "ERROR! Random A.N.I can only be Enabled if A.N.I Sequence is not set "
                          "to NONE or BEEP.");
}

std::int16_t CheckTrailingAni(std::int16_t reason) {
    // Trailing is the one option that goes with "BEEP", hence the true; only "NONE" rules it out.
    return CheckAniOption(trailingAni, reason, true,
                          "ERROR! Trailing A.N.I can only be Enabled if A.N.I Sequence is not set "
                          "to NONE.");
}
