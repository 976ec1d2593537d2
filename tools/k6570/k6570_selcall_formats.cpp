/*
 * Checks and measures the format texts by cutting them into runs of one repeated character.
 * FormatRuns does the cutting afresh for each question, and the measures (length, gap, order) as
 * well as the grammar check work on its result, so no parse is kept between calls. One checker
 * serves the three fields, steered by a constant grammar per field. The measures look at the first
 * run of a letter only, which tells the whole story just for a text its grammar accepts. The
 * checks between fields compare such measures and do not run the grammar themselves.
 */
#include "tools/k6570/k6570_selcall_formats.h"

#include <cstring>

#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/k6570/k6570_field_table.h"

namespace {

constexpr int LONGEST_STATUS_BURST = 2;
// Tones between two gaps, or before the first and after the last.
constexpr int LONGEST_GAP_DISTANCE = 8;

// Where the three grammars differ.
struct FORMAT_GRAMMAR {
    // The gap character has to be in the set too, since gaps are runs like the others and are
    // tested against it.
    const char* letters;
    const char* lettersMessage;
    // "BBRRRRR-CCCCC-S" counts as six runs: BB, RRRRR, -, CCCCC, - and S.
    int mostRuns;          // gaps included
    char identity;         // the burst every format of the kind must have, once
    bool repeaterAllowed;  // a B burst, first
    const char* noIdentityMessage;
};

constexpr FORMAT_GRAMMAR TX_GRAMMAR = {
    "BRSC-",
    "ERROR! The only characters which are valid in the format are 'B', 'R' 'C' 'S' and '-'.",
    8,
    'R',
    true,
    "ERROR! There must be a burst of 'R' in the format.",
};
// With no B among the letters, a repeater burst is refused as an invalid character before the
// order rules are reached.
constexpr FORMAT_GRAMMAR RX_GRAMMAR = {
    "RSC-", "ERROR! The only characters which are valid in the format are 'R' 'C' 'S' and '-'.",
    8,      'R',
    false,  "ERROR! There must be a burst of 'R' in the format.",
};
// A format without A gets the "only one burst" message: radios and users know it so.
constexpr FORMAT_GRAMMAR AUTO_ACK_GRAMMAR = {
    "BCAS-",
    "ERROR! The only characters which are valid in the format are 'B', 'A' 'C' 'S' and '-'.",
    7,
    'A',
    true,
    "ERROR! There may only be one burst of 'A' in the format.",
};

// strchr also finds the terminating NUL of the set, so without the first test a NUL would count as
// a member.
bool IsOneOf(char c, const char* set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// The pointer goes into the caller's vector and is good only while that vector lives unchanged.
const FORMAT_RUN* FirstRunOf(const std::vector<FORMAT_RUN>& runs, char letter) {
    for (const FORMAT_RUN& run : runs)
        if (run.letter == letter) return &run;
    return nullptr;
}

// Two passes, so that a run over 8 anywhere is reported before one that is too short. The upper
// limit binds gaps as well, while the lower one spares gaps and S: "RRRRR-S" passes and "R-CC"
// does not.
const char* LengthFault(const std::vector<FORMAT_RUN>& runs) {
    for (const FORMAT_RUN& run : runs)
        if (run.length > LONGEST_BURST)
            return "ERROR! The maximum length of any burst is 8 characters.";
    for (const FORMAT_RUN& run : runs)
        if (run.length == 1 && run.letter != GAP && run.letter != 'S')
            return "ERROR! The minimum length of any burst is 2 characters.";
    return nullptr;
}

// One C, one identity burst, the repeater first and the status last and short.
const char* OrderFault(const std::vector<FORMAT_RUN>& runs, const FORMAT_GRAMMAR& grammar) {
    bool seenC = false;
    bool seenIdentity = false;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const bool last = k + 1 == runs.size();
        const FORMAT_RUN& run = runs[k];
        if (run.letter == 'C') {
            if (seenC) return "ERROR! There may only be one burst of 'C' in the format.";
            seenC = true;
        } else if (run.letter == grammar.identity) {
            if (seenIdentity)
                return grammar.identity == 'R'
                           ? "ERROR! There may only be one burst of 'R' in the format."
                           : "ERROR! There may only be one burst of 'A' in the format.";
            seenIdentity = true;
        } else if (run.letter == 'B' && grammar.repeaterAllowed && k != 0) {
            // Index 0 is the only place allowed, which also rules out a second B burst.
            return "ERROR! The repeater burst must be the first burst in the format.";
        } else if (run.letter == 'S') {
            // Because S has to be last, a second S burst always fails here, and S needs no flag of
            // its own.
            if (!last) return "ERROR! The status burst must be the last burst in the format.";
            if (run.length > LONGEST_STATUS_BURST)
                return "ERROR! The status burst length must be no more than 2.";
        }
    }
    return nullptr;
}

// Adds up bursts that touch. "RRRRRCCCCC" reaches 10 and is refused although each burst is within
// 8, while "RRRRR-CCCCC" counts 5 twice and passes.
bool TonesRunTooLong(const std::vector<FORMAT_RUN>& runs) {
    int total = 0;
    for (const FORMAT_RUN& run : runs) {
        total = run.letter == GAP ? 0 : total + run.length;
        if (total > LONGEST_GAP_DISTANCE) return true;
    }
    return false;
}

// Only the first fault is answered, so the order of the tests decides which message the user sees
// for a text with several.
const char* GrammarFault(const char* text, const FORMAT_GRAMMAR& grammar) {
    const std::vector<FORMAT_RUN> runs = FormatRuns(text);
    for (const FORMAT_RUN& run : runs)
        if (!IsOneOf(run.letter, grammar.letters)) return grammar.lettersMessage;
    if (static_cast<int>(runs.size()) > grammar.mostRuns)
        return "ERROR! There may only be 5 different bursts in the format.";
    if (const char* fault = LengthFault(runs)) return fault;
    if (const char* fault = OrderFault(runs, grammar)) return fault;
    // This must stay ahead of front() and back(): an empty or null text has no runs and is turned
    // away here, and reading the ends of an empty vector would be undefined.
    if (FirstRunOf(runs, grammar.identity) == nullptr) return grammar.noIdentityMessage;
    if (runs.front().letter == GAP) return "ERROR! Format may not start with a gap burst.";
    if (runs.back().letter == GAP) return "ERROR! Format may not end with a gap burst.";
    if (TonesRunTooLong(runs))
        return "ERROR! The distance between gaps must be no more than 8 characters.";
    return nullptr;
}

std::int16_t CheckSyntax(FI_STRING* format, const FORMAT_GRAMMAR& grammar) {
    if (const char* fault = GrammarFault(format->GetValue(0), grammar))
        return RefuseEdit(format, fault);
    return 0;
}

// Upper-cases the field's text; on a validating reason runs the grammar, and redraws an accepted
// text.
std::int16_t CheckFormatOnReason(FI_STRING* format, std::int16_t reason,
                                 const FORMAT_GRAMMAR& grammar) {
    // Done for any reason, so the text is in capitals even when the grammar is not run; the
    // grammar knows capitals only.
    UpperCaseInPlace(format->GetValue(0));
    if (IsValidatingReason(reason) && CheckSyntax(format, grammar) != 0) return -1;
    RefreshCell(format, 0);
    return 0;
}

// Both formats have the letter and their first runs of it differ in length.
bool BurstsDiffer(FI_STRING* one, FI_STRING* other, char letter) {
    // A count of 0 means the letter is absent, and then there is nothing to compare: "RRRRR-S"
    // against "RRRRR" does not differ in S, but against "RRRRR-SS" it does.
    const int a = CountFormatLetter(one, letter);
    const int b = CountFormatLetter(other, letter);
    return a != 0 && b != 0 && a != b;
}

}  // namespace

// "RRR-CC" gives R of 3 at 0, "-" of 1 at 3 and C of 2 at 4. A null or empty text gives no runs,
// and characters are taken unchecked.
std::vector<FORMAT_RUN> FormatRuns(const char* text) {
    std::vector<FORMAT_RUN> runs;
    for (int i = 0; text != nullptr && text[i] != '\0'; ++i) {
        // Only the run just before is looked at, so a letter that returns after a gap opens a new
        // run.
        if (!runs.empty() && runs.back().letter == text[i]) {
            ++runs.back().length;
        } else {
            runs.push_back({text[i], 1, i});
        }
    }
    return runs;
}

// Later runs of the letter are not added: "RR-RRR" gives 2 for R.
int CountFormatLetter(const char* text, char letter) {
    const std::vector<FORMAT_RUN> runs = FormatRuns(text);
    const FORMAT_RUN* run = FirstRunOf(runs, letter);
    return run != nullptr ? run->length : 0;
}

int CountFormatLetter(FI_STRING* format, char letter) {
    return CountFormatLetter(format->GetValue(0), letter);
}

int FormatGapAfter(const char* text, char letter) {
    const std::vector<FORMAT_RUN> runs = FormatRuns(text);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (runs[k].letter != letter) continue;
        // The first run of the letter settles the answer. In "RRRRR--CCCCC" R gives 2 and C, which
        // ends the text, gives 0.
        return k + 1 < runs.size() && runs[k + 1].letter == GAP ? runs[k + 1].length : 0;
    }
    return 0;
}

int FormatGapAfter(FI_STRING* format, char letter) {
    return FormatGapAfter(format->GetValue(0), letter);
}

// False also when either letter is absent, so it does not prove the opposite order; the gap
// measures below test for both bursts first.
bool ComesBefore(const char* text, char first, char second) {
    const std::vector<FORMAT_RUN> runs = FormatRuns(text);
    const FORMAT_RUN* a = FirstRunOf(runs, first);
    const FORMAT_RUN* b = FirstRunOf(runs, second);
    return a != nullptr && b != nullptr && a->start < b->start;
}

bool ComesBefore(FI_STRING* format, char first, char second) {
    return ComesBefore(format->GetValue(0), first, second);
}

// The burst table uses 0 as the letter of a burst a format lacks, and that answers false here.
bool HasBurst(const char* text, char letter) {
    return letter != 0 && CountFormatLetter(text, letter) != 0;
}

// The order of the two arguments does not matter: "RRRRR-CCCCC--S" gives 1 for R and C either way
// round.
int GapAfterFirst(const char* text, char one, char other) {
    if (!HasBurst(text, one) || !HasBurst(text, other)) return 0;
    return FormatGapAfter(text, ComesBefore(text, one, other) ? one : other);
}

int GapBeforeStatus(const char* text, char one, char other) {
    if (!HasBurst(text, one) || !HasBurst(text, 'S')) return 0;
    if (!HasBurst(text, other)) return FormatGapAfter(text, one);
    // The burst that comes second is the one next to S, so its gap is the answer: 2 for
    // "RRRRR-CCCCC--S", measured after C.
    return FormatGapAfter(text, ComesBefore(text, one, other) ? other : one);
}

std::int16_t CheckTxFormatSyntax(FI_STRING* format) {
    return CheckSyntax(format, TX_GRAMMAR);
}

std::int16_t CheckRxFormatSyntax(FI_STRING* format) {
    return CheckSyntax(format, RX_GRAMMAR);
}

std::int16_t CheckAutoAckFormatSyntax(FI_STRING* format) {
    return CheckSyntax(format, AUTO_ACK_GRAMMAR);
}

std::int16_t CheckTxFormat(std::int16_t reason) {
    return CheckFormatOnReason(txFormat, reason, TX_GRAMMAR);
}

std::int16_t CheckRxFormatAgainstTxFormat() {
    UpperCaseInPlace(rxFormat->GetValue(0));
    if (BurstsDiffer(txFormat, rxFormat, 'S'))
        return RefuseEdit(rxFormat,
                          "ERROR! RxFormat must have the same nunber of S's as TxFormat.");
    // A Tx format without R counts 0, so any C burst in the Rx format is then refused.
    if (CountFormatLetter(rxFormat, 'C') > CountFormatLetter(txFormat, 'R'))
        return RefuseEdit(rxFormat, "ERROR! RxFormat may not have more C's than R's in TxFormat.");
    RefreshCell(rxFormat, 0);
    return 0;
}

std::int16_t CheckRxFormat(std::int16_t reason) {
    return CheckFormatOnReason(rxFormat, reason, RX_GRAMMAR);
}

std::int16_t CheckAutoAckFormatAgainstFormats() {
    UpperCaseInPlace(autoAckFormat->GetValue(0));
    if (BurstsDiffer(autoAckFormat, txFormat, 'S'))
        return RefuseEdit(autoAckFormat,
                          "ERROR! If the Auto Acknowledge Format and the Tx Format contain an 'S' "
                          "burst, it must be the same length in both formats.");
    // Not covered by the test against the Tx format: when that has no S, the Rx format alone fixes
    // the length.
    if (BurstsDiffer(autoAckFormat, rxFormat, 'S'))
        return RefuseEdit(autoAckFormat,
                          "ERROR! If the Auto Acknowledge Format and the Rx Format contain an 'S' "
                          "burst, it must be the same length in both formats.");
    if (BurstsDiffer(autoAckFormat, txFormat, 'B'))
        return RefuseEdit(autoAckFormat,
                          "ERROR! If the Auto Acknowledge Format and the Tx Format contain a 'B' "
                          "burst, it must be the same length in both formats.");
    // CheckRxSequence takes the caller's tone count from the Tx format's C burst, or from this one
    // when there is none; equal lengths keep the two sources in agreement.
    if (BurstsDiffer(autoAckFormat, txFormat, 'C'))
        return RefuseEdit(autoAckFormat,
                          "ERROR! If the Auto Acknowledge Format and the Tx Format contain a 'C' "
                          "burst, it must be the same length in both formats.");
    RefreshCell(autoAckFormat, 0);
    return 0;
}

std::int16_t CheckAutoAckFormat(std::int16_t reason) {
    return CheckFormatOnReason(autoAckFormat, reason, AUTO_ACK_GRAMMAR);
}
