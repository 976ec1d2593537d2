/*
 * Checks and tidies what a user enters for the SELCALL formats and sequences, and keeps the Status
 * Display page in step with them. Formats are split into bursts and judged by a Tx or an Rx
 * grammar; sequences are then measured against the burst lengths of the current txFormat or
 * rxFormat, so those fields must be valid before the sequence checks mean anything. A field
 * callback capitalises the text, runs its check and refreshes the cell once the text is accepted,
 * or answers -1 after a refusal. Call sequences may also gain a missing '-' and, once accepted,
 * may empty the Status Display.
 */
#include "tools/k6580/k6580_selcall_identity.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "platform/kit/kit_codes.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_rule_support.h"

namespace {

// ---- Messages -----------------------------------------------------------------------------------
constexpr const char* NOT_TX_FORMAT = "ERROR! The sequence entered does not follow TX Format.";
constexpr const char* NOT_RX_FORMAT =
    "ERROR! The sequence entered does not follow that defined by Rx Format.";
constexpr const char* INVALID_CHARACTERS =
    "ERROR! The sequence entered contains invalid characters.";
constexpr const char* GROUP_TONE_REST =
    "ERROR! Once a group tone is entered the rest of the SELCALL sequence must be 'G' as well.";
constexpr const char* GROUP_TONE_FIRST =
    "ERROR! A group tone cannot be the first tone in the sequence";
constexpr const char* INVALID_STATUS = "ERROR! The sequence contains invalid status digits.";
constexpr const char* VARIABLE_STATUS_ALONE =
    "ERROR! When 'V' is entered for status it must be the only status digit entered";
constexpr const char* ONE_S_RANGE =
    "ERROR! When there is one 'S' in the TX Format the status must be between 0 and 15.";
constexpr const char* TWO_S_RANGE =
    "ERROR! When there are two 'S's in the TX Format the status must be between 0 and 99.";
constexpr const char* CALLER_NONE =
    "ERROR! This sequence cannot be 'NONE' if there are any C's in the Tx Format";
constexpr const char* CALLER_LENGTH =
    "ERROR! This sequence must have the same number of characters as there are C's in the Tx "
    "Format";
constexpr const char* STATUS_COUNTS_DIFFER =
    "ERROR! The number of status digits must be the same as those in the Tx Format";
constexpr const char* TOO_MANY_CALLER_TONES =
    "ERROR! The number of 'C's in the Rx Format must be less than or equal to the number of 'R's "
    "in the TX Format.";

// ---- Tones --------------------------------------------------------------------------------------
constexpr const char* PLAIN_TONES = "0123456789BCDF";
// The group tone G only where the Tx format's identity tones are checked.
constexpr const char* CALL_TONES = "0123456789BCDFG";
// Digits for a fixed status and V for a variable one; CheckTxSequence afterwards rules out a
// mixture of the two.
constexpr const char* STATUS_CHARACTERS = "0123456789V";
constexpr const char* NONE_TEXT = "NONE";
constexpr const char* BEEP_TEXT = "BEEP";
constexpr char GAP = '-';
constexpr char GROUP_TONE = 'G';
constexpr char VARIABLE = 'V';

// strchr also finds the terminating 0 of the set, so a 0 character has to be excluded first.
bool IsOneOf(char c, const char* set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

bool IsText(const char* text, const char* expected) {
    return std::strcmp(text, expected) == 0;
}

int Length(const char* text) {
    return static_cast<int>(std::strlen(text));
}

// The value of the leading decimal digits (0 for none), held at 100000 so that a long run of
// digits cannot overflow.
long LeadingValue(const char* text) {
    // The cap lies far above the limits 15 and 99, so a capped number is still refused, and 100000
    // * 10 + 9 fits a 32-bit long.
    long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        value = std::min(value * 10 + (*text - '0'), 100000L);
    return value;
}

// The first `count` characters of the text (those it has) are among the plain tones.
std::int16_t CheckPlainTones(const char* text, int count, FI_ITEM* item) {
    // Characters beyond count are not looked at and a short text passes; callers compare the
    // length themselves.
    for (int i = 0; i < count && text[i] != '\0'; ++i)
        if (!IsOneOf(text[i], PLAIN_TONES)) return RefuseEdit(item, INVALID_CHARACTERS);
    return 0;
}

// The same with the group tone: never first, and once given, to the end of the tones.
std::int16_t CheckCallTones(const char* text, int count, FI_ITEM* item) {
    // "12GG" passes; "1G2" is refused because a tone follows the group tone, and "G12" because the
    // group tone comes first. As in CheckPlainTones, the length is left to the caller.
    bool groupSeen = false;
    for (int i = 0; i < count && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (!IsOneOf(c, CALL_TONES)) return RefuseEdit(item, INVALID_CHARACTERS);
        if (groupSeen && c != GROUP_TONE) return RefuseEdit(item, GROUP_TONE_REST);
        if (c == GROUP_TONE) {
            if (i == 0) return RefuseEdit(item, GROUP_TONE_FIRST);
            groupSeen = true;
        }
    }
    return 0;
}

// ---- Format grammars ----------------------------------------------------------------------------
struct BURST {
    char letter;
    int length;
};

// "BBB-RRRRR-S" gives B 3, '-' 1, R 5, '-' 1, S 1. Neighbouring bursts differ in letter, gaps are
// bursts too, and an empty text gives an empty list.
std::vector<BURST> Bursts(const char* text) {
    std::vector<BURST> bursts;
    for (const char* c = text; *c != '\0'; ++c) {
        if (!bursts.empty() && bursts.back().letter == *c) {
            ++bursts.back().length;
        } else {
            bursts.push_back({*c, 1});
        }
    }
    return bursts;
}

// Where the two grammars differ.
struct FORMAT_GRAMMAR {
    // The permitted letters, the gap among them; a character outside this set is refused before
    // the order rules run.
    const char* letters;
    const char* lettersMessage;
    // Counts gaps as bursts, since each gap takes a pair of its own when the format is packed.
    int maximumBursts;
    const char* burstsMessage;
    const char* startGapMessage;
    const char* endGapMessage;
};

// The limit of 7 equals TX_FORMAT_PAIRS of the item 14 codec. Raising it here alone would let a
// format through whose last bursts the encoder drops.
constexpr FORMAT_GRAMMAR TX_GRAMMAR = {
    "BRSC-",
    "ERROR! The only characters which are valid in the format are 'B', 'R' 'C' 'S' and '-'.",
    7,
    "ERROR! There may only be 7 different bursts in the format.",
    "ERROR! Tx Format may not start with a gap burst.",
    "ERROR! Tx Format may not end with a gap burst.",
};
// No 'B', so an Rx format cannot have a repeater burst; the limit of 5 equals RX_FORMAT_PAIRS and
// has to move together with it.
constexpr FORMAT_GRAMMAR RX_GRAMMAR = {
    "RSC-",
    "ERROR! The only characters which are valid in the format are 'R' 'C' 'S' and '-'.",
    5,
    "ERROR! There may only be 5 different bursts in the format.",
    "ERROR! Rx Format may not start with a gap burst.",
    "ERROR! Rx Format may not end with a gap burst.",
};

// Applies to each burst, gaps included, so a gap may be up to 8 dashes wide.
constexpr int MAXIMUM_BURST = 8;
constexpr int MAXIMUM_STATUS_BURST = 2;
// Tones between two gaps, or before the first and after the last.
constexpr int MAXIMUM_GAP_DISTANCE = 8;

// The order rules: one C and one R burst, the status last and short, the repeater first (only
// the Tx grammar allows a B at all). Null when the bursts keep them.
const char* OrderFault(const std::vector<BURST>& bursts) {
    // Because Bursts joins equal neighbours, meeting a letter twice means it occurs in two
    // separate places, as in "RR-C-RR".
    bool seenC = false;
    bool seenR = false;
    // For an empty list this would wrap round to a huge value; CheckFormatSyntax turns an empty
    // format away before calling.
    const std::size_t last = bursts.size() - 1;
    for (std::size_t k = 0; k < bursts.size(); ++k) {
        const BURST& burst = bursts[k];
        if (burst.letter == 'C') {
            if (seenC) return "ERROR! There may only be one burst of 'C' in the format.";
            seenC = true;
        } else if (burst.letter == 'R') {
            if (seenR) return "ERROR! There may only be one burst of 'R' in the format.";
            seenR = true;
        } else if (burst.letter == 'S') {
            // This also limits the format to one status burst: in "R-S-S" the first S is not the
            // last burst.
            if (k != last) return "ERROR! The status burst must be the last burst in the format.";
            if (burst.length > MAXIMUM_STATUS_BURST)
                return "ERROR! The status burst length must be no more than 2.";
        } else if (burst.letter == 'B' && k != 0) {
            return "ERROR! The repeater burst must be the first burst in the format.";
        }
    }
    return nullptr;
}

bool TonesRunTooLong(const std::vector<BURST>& bursts) {
    // The sum runs over neighbouring bursts and starts again at each gap: "RRRRRCCCC" reaches 9
    // and is too long though neither burst is, while "RRRRR-CCCC" stays at 5 and 4.
    int total = 0;
    for (const BURST& burst : bursts) {
        total = burst.letter == GAP ? 0 : total + burst.length;
        if (total > MAXIMUM_GAP_DISTANCE) return true;
    }
    return false;
}

std::int16_t CheckFormatSyntax(const char* text, FI_ITEM* item, const FORMAT_GRAMMAR& grammar) {
    // The first broken rule decides the message, so the order of these checks is what the user
    // sees when a format has several faults.
    const std::vector<BURST> bursts = Bursts(text);
    for (const BURST& burst : bursts)
        if (!IsOneOf(burst.letter, grammar.letters))
            return RefuseEdit(item, grammar.lettersMessage);
    if (static_cast<int>(bursts.size()) > grammar.maximumBursts)
        return RefuseEdit(item, grammar.burstsMessage);
    for (const BURST& burst : bursts)
        if (burst.length > MAXIMUM_BURST)
            return RefuseEdit(item, "ERROR! The maximum length of any burst is 8 characters.");
    // Must stand before the order rules and before front() and back(), which need at least one
    // burst.
    if (bursts.empty())
        return RefuseEdit(item, "ERROR! There must be a burst of 'R' in the format.");
    if (const char* fault = OrderFault(bursts)) return RefuseEdit(item, fault);
    // R is compulsory because the length of the call sequences and of rxDecode is taken from it.
    if (std::none_of(bursts.begin(), bursts.end(), [](const BURST& b) { return b.letter == 'R'; }))
        return RefuseEdit(item, "ERROR! There must be a burst of 'R' in the format.");
    if (bursts.front().letter == GAP) return RefuseEdit(item, grammar.startGapMessage);
    if (bursts.back().letter == GAP) return RefuseEdit(item, grammar.endGapMessage);
    if (TonesRunTooLong(bursts))
        return RefuseEdit(item,
                          "ERROR! The distance between gaps must be no more than 8 characters.");
    return 0;
}

// For a reason that is no validation the text is accepted unread and unchanged. The field is
// refreshed after a pass alone, to show its capitals.
std::int16_t CheckFormatField(std::int16_t reason, FI_STRING* field,
                              const FORMAT_GRAMMAR& grammar) {
    if (!IsValidatingReason(reason)) return 0;
    if (CheckFormatSyntax(UpperCaseField(field), field, grammar) != 0) return -1;
    RefreshCell(field, 0);
    return 0;
}

// ---- Status Display ----------------------------------------------------------------------------
constexpr const char* STATUS_DISPLAY_PAGE = "Status Display";

// Gives a new row its number and a default message, "STATUS4" for row 4.
void NameStatusRow(int row) {
    UseDecodedRow(statDisp, row);
    statDisp_no->SetStoredValue(row, row);
    statDisp_msg->SetValue(("STATUS" + std::to_string(row)).c_str(), row);
}

// A call sequence edit that leaves no variable status leaves no status values either. It runs
// only after an accepted edit: a refused text is put back afterwards, and judging by it would
// drop the Status Display the old text still needs.
void DropStatusesWithoutVariable() {
    // One V left in another call is enough to keep the values.
    if (HasVariableStatus()) return;
    // With 0 stored, UpdateStatusDisplayRows sets no rows in use and closes the page.
    maxStatusDigit->SetStoredValue(0, 0);
    UpdateStatusDisplayRows();
}

// ---- Sequence rules -----------------------------------------------------------------------------
std::int16_t CheckCallOf(FI_STRING* field) {
    // The text is handed on writable because CheckTxSequence may insert the '-' into it; the
    // refresh has to follow the check so that the cell shows it.
    char* text = UpperCaseField(field);
    if (CheckTxSequence(text, field->MaxLength(), field) != 0) return -1;
    RefreshCell(field, 0);
    DropStatusesWithoutVariable();
    return 0;
}

std::int16_t CheckRepeaterOf(FI_STRING* field) {
    if (CheckRepeaterSequence(UpperCaseField(field), field) != 0) return -1;
    RefreshCell(field, 0);
    return 0;
}

// "NONE" and "BEEP" stand for no call and a beep; anything else is a call.
std::int16_t CheckAcknowledgeOf(FI_STRING* field) {
    // Neither word contains a V, so HasVariableStatus does not take them for a variable status and
    // the drop below can follow at once.
    char* text = UpperCaseField(field);
    if (!IsText(text, NONE_TEXT) && !IsText(text, BEEP_TEXT) &&
        CheckTxSequence(text, field->MaxLength(), field) != 0)
        return -1;
    RefreshCell(field, 0);
    DropStatusesWithoutVariable();
    return 0;
}

}  // namespace

// ---- Operations ---------------------------------------------------------------------------------
std::int16_t CountFormatLetter(FI_STRING* format, char letter) {
    // Without a format the answer is 0, which the sequence checks treat like a format without that
    // letter.
    if (format == nullptr) return 0;
    // Counts the first run of the letter in either case and stops there: 'R' in "BBB-RRRRR-S"
    // gives 5. The first run is the whole count for B, R, C and S because the grammars allow each
    // of them one burst.
    const char* text = format->GetValue(0);
    const int wanted = std::toupper(static_cast<unsigned char>(letter));
    auto same = [wanted](char c) { return std::toupper(static_cast<unsigned char>(c)) == wanted; };
    while (*text != '\0' && !same(*text)) ++text;
    std::int16_t count = 0;
    while (text[count] != '\0' && same(text[count])) ++count;
    return count;
}

// Searching the whole text is enough: V is not among the tones, so a V in a checked call is its
// status.
bool HasVariableStatus() {
    FI_STRING* const calls[] = {txCall1, txCall2, txCall3, txCall4, txCall5, aniSeq, autoAckSeq};
    for (FI_STRING* call : calls)
        if (std::strchr(call->GetValue(0), VARIABLE) != nullptr) return true;
    return false;
}

void UpdateStatusDisplayRows() {
    // Rows that stay in use keep the messages they have. Going from 4 rows to 6 names rows 4 and
    // 5; going from 4 to 2 names none and cuts the table.
    const int rows = statDisp->RowsInUse();
    const int wanted =
        std::clamp<int>(maxStatusDigit->GetStoredValue(0), 0, statDisp->MaximumRows());
    for (int row = rows; row < wanted; ++row) NameStatusRow(row);
    statDisp->SetRowsInUse(wanted);
    // The page is open exactly while at least one row is in use.
    EnablePage(statDisp, wanted != 0 ? 1 : 0, STATUS_DISPLAY_PAGE);
    GreyField(statDisp_no);
}

std::int16_t CheckTxFormatSyntax(const char* text, FI_ITEM* item) {
    return CheckFormatSyntax(text, item, TX_GRAMMAR);
}

std::int16_t CheckRxFormatSyntax(const char* text, FI_ITEM* item) {
    return CheckFormatSyntax(text, item, RX_GRAMMAR);
}

// With 5 R and two S in txFormat, "1234507" has the tones "12345" and the status "07" and is
// rewritten as "12345-07". The text buffer must hold maxLength characters and the terminating 0,
// as the dash is inserted in place.
std::int16_t CheckTxSequence(char* text, int maxLength, FI_ITEM* item) {
    const int tones = CountFormatLetter(txFormat, 'R');
    const int statusDigits = CountFormatLetter(txFormat, 'S');
    const int length = Length(text);
    if (length < tones) return RefuseEdit(item, NOT_TX_FORMAT);
    if (CheckCallTones(text, tones, item) != 0) return -1;
    // Without S in the format nothing may follow the tones.
    if (statusDigits == 0) return length == tones ? 0 : RefuseEdit(item, NOT_TX_FORMAT);
    // The status is optional: the bare tones are a complete call, packed later as no status.
    if (length == tones) return 0;
    // Reading text[tones] is within the text, since the length is known to exceed tones here.
    const bool dashed = text[tones] == GAP;
    const char* status = text + tones + (dashed ? 1 : 0);
    for (const char* c = status; *c != '\0'; ++c)
        if (!IsOneOf(*c, STATUS_CHARACTERS)) return RefuseEdit(item, INVALID_STATUS);
    // The tones have passed CheckCallTones, which knows no V, so a V found here belongs to the
    // status and has to be all of it.
    if (std::strchr(text, VARIABLE) != nullptr) {
        if (!IsText(status, "V")) return RefuseEdit(item, VARIABLE_STATUS_ALONE);
    } else {
        // The value is limited, not the number of digits: with one S "15" passes and "16" is
        // refused.
        const long value = LeadingValue(status);
        if (statusDigits == 1 && value > 15) return RefuseEdit(item, ONE_S_RANGE);
        if (statusDigits == 2 && value > 99) return RefuseEdit(item, TWO_S_RANGE);
    }
    if (!dashed) {
        // The status is shown behind its "-"; a call that fills its field has no room for it.
        if (length + 1 > maxLength) return RefuseEdit(item, NOT_TX_FORMAT);
        // Source and target overlap, hence memmove; the extra 1 carries the terminating 0 along.
        // For "1234507" that moves 3 bytes.
        std::memmove(text + tones + 1, text + tones, static_cast<std::size_t>(length - tones + 1));
        text[tones] = GAP;
    }
    return 0;
}

// Characters are judged before the length, so a text with both faults reports the invalid
// character. No group tone and no status is accepted here.
std::int16_t CheckRxSequence(const char* text, FI_ITEM* item) {
    const int tones = CountFormatLetter(rxFormat, 'R');
    if (CheckPlainTones(text, tones, item) != 0) return -1;
    return Length(text) == tones ? 0 : RefuseEdit(item, NOT_RX_FORMAT);
}

// "NONE" passes whatever the format says; another text needs one plain tone per B, so "123" fits
// "BBB-RRRRR".
std::int16_t CheckRepeaterSequence(const char* text, FI_ITEM* item) {
    if (IsText(text, NONE_TEXT)) return 0;
    const int tones = CountFormatLetter(txFormat, 'B');
    if (CheckPlainTones(text, tones, item) != 0) return -1;
    return Length(text) == tones ? 0 : RefuseEdit(item, NOT_TX_FORMAT);
}

// Ties "NONE" to the format both ways: with no C it is the one text accepted, with 4 C it is
// refused and exactly 4 plain tones are wanted.
std::int16_t CheckCallerIdentSequence(const char* text, FI_ITEM* item) {
    const int tones = CountFormatLetter(txFormat, 'C');
    if (IsText(text, NONE_TEXT)) return tones == 0 ? 0 : RefuseEdit(item, CALLER_NONE);
    if (tones == 0) return RefuseEdit(item, CALLER_NONE);
    if (Length(text) != tones) return RefuseEdit(item, CALLER_LENGTH);
    return CheckPlainTones(text, tones, item);
}

// Like a call without its status part: as many tones as txFormat has R, with the group tone
// allowed after the first.
std::int16_t CheckSignalSequence(const char* text, FI_ITEM* item) {
    const int tones = CountFormatLetter(txFormat, 'R');
    if (CheckCallTones(text, tones, item) != 0) return -1;
    return Length(text) == tones ? 0 : RefuseEdit(item, NOT_TX_FORMAT);
}

// ---- Field callbacks ----------------------------------------------------------------------------
std::int16_t OnTxFormatChanged() {
    return 0;
}

// Judges the Tx format by itself; sequences already entered are not measured again here.
std::int16_t CheckTxFormat(std::int16_t reason) {
    return CheckFormatField(reason, txFormat, TX_GRAMMAR);
}

// Without S in txFormat the Rx status is free. Otherwise both counts must agree, so "SS" against
// "S" is refused.
std::int16_t CheckRxFormatAgainstTxFormat() {
    const int txStatus = CountFormatLetter(txFormat, 'S');
    if (txStatus != 0 && txStatus != CountFormatLetter(rxFormat, 'S'))
        return RefuseEdit(rxFormat, STATUS_COUNTS_DIFFER);
    // Up to as many C as the Tx format has R: 5 R allow 5 C, a sixth is refused.
    if (CountFormatLetter(txFormat, 'R') < CountFormatLetter(rxFormat, 'C'))
        return RefuseEdit(rxFormat, TOO_MANY_CALLER_TONES);
    return 0;
}

// Checks the syntax alone; the comparison with txFormat is the separate check above.
std::int16_t CheckRxFormat(std::int16_t reason) {
    return CheckFormatField(reason, rxFormat, RX_GRAMMAR);
}

// The call checks differ in their field alone, and each may close the Status Display when its edit
// removes the last V.
std::int16_t CheckTxCall1() {
    return CheckCallOf(txCall1);
}
std::int16_t CheckTxCall2() {
    return CheckCallOf(txCall2);
}
std::int16_t CheckTxCall3() {
    return CheckCallOf(txCall3);
}
std::int16_t CheckTxCall4() {
    return CheckCallOf(txCall4);
}
std::int16_t CheckTxCall5() {
    return CheckCallOf(txCall5);
}

// Repeater sequences hold no status, so these checks leave the Status Display alone.
std::int16_t CheckRepSeq1() {
    return CheckRepeaterOf(repSeq1);
}
std::int16_t CheckRepSeq2() {
    return CheckRepeaterOf(repSeq2);
}
std::int16_t CheckRepSeq3() {
    return CheckRepeaterOf(repSeq3);
}
std::int16_t CheckRepSeq4() {
    return CheckRepeaterOf(repSeq4);
}
std::int16_t CheckRepSeq5() {
    return CheckRepeaterOf(repSeq5);
}

// Measured against rxFormat, and "NONE" gets no exception here, unlike in CheckMonSeq.
std::int16_t CheckRxDecode() {
    if (CheckRxSequence(UpperCaseField(rxDecode), rxDecode) != 0) return -1;
    RefreshCell(rxDecode, 0);
    return 0;
}

std::int16_t CheckAniSeq() {
    // Without an ANI sequence there is nothing to send before, after or at random.
    if (IsText(UpperCaseField(aniSeq), NONE_TEXT)) {
        // Clearing the three before the check is harmless to a refused edit, because
        // CheckAcknowledgeOf accepts "NONE" without further tests. "BEEP" leaves them as they are.
        leadingAni->SetValue(0, 0);
        randomAni->SetValue(0, 0);
        trailingAni->SetValue(0, 0);
    }
    return CheckAcknowledgeOf(aniSeq);
}

std::int16_t CheckAutoAckSeq() {
    return CheckAcknowledgeOf(autoAckSeq);
}

// Shares the Rx rule with rxDecode, so its length follows the R burst of rxFormat; "NONE" is let
// through before that rule, which would refuse its letters.
std::int16_t CheckMonSeq() {
    char* text = UpperCaseField(monSeq);
    if (!IsText(text, NONE_TEXT) && CheckRxSequence(text, monSeq) != 0) return -1;
    RefreshCell(monSeq, 0);
    return 0;
}

// "NONE" is left to CheckCallerIdentSequence, because whether it is allowed depends on the C burst
// of txFormat.
std::int16_t CheckCallIdentSeq() {
    if (CheckCallerIdentSequence(UpperCaseField(callIdentSeq), callIdentSeq) != 0) return -1;
    RefreshCell(callIdentSeq, 0);
    return 0;
}
