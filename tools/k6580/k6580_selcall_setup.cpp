/*
 * Keeps the SELCALL setup and feature fields in line with the formats and call sequences they
 * depend on. A check upper-cases a typed text in place where case matters, compares it with
 * txFormat, rxFormat or other fields, and then either returns 0 or hands back what RefuseEdit
 * gives for the first rule broken. The bounds of the dialling length and status count are worked
 * out from txFormat at each request, so they follow a format change with no copy to update. The
 * status count and the Status Display rows mirror each other: OnToneSetChanged takes the count
 * from the rows, CheckMaxStatusDigit sizes the rows from the count. The four special statuses
 * share one routine driven by a table of rules.
 */
#include "tools/k6580/k6580_selcall_setup.h"

#include <cctype>
#include <cstring>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "platform/kit/kit_codes.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"
#include "tools/k6580/k6580_rule_support.h"
#include "tools/k6580/k6580_selcall_codecs.h"
#include "tools/k6580/k6580_selcall_identity.h"

namespace {

constexpr const char* NONE_TEXT = "NONE";
constexpr const char* ENABLED_TEXT = "Enabled";
constexpr const char* STATUS_DISPLAY_PAGE = "Status Display";
constexpr const char* NO_KEY_STATUS = "N";
constexpr const char* LEAD_IN_TONES = "0123456789ABCDEFN";
constexpr std::int32_t LEAD_IN_DELAY = 500;
constexpr std::int32_t ONE_S_STATUSES = 16;
constexpr std::int32_t TWO_S_STATUSES = 100;

bool IsText(const char* text, const char* expected) {
    return std::strcmp(text, expected) == 0;
}

// The comparison is exact, so a typed "none" counts as "NONE" only once its field has been
// upper-cased.
bool IsNone(FI_STRING* field) {
    return IsText(field->GetValue(0), NONE_TEXT);
}

bool IsEnabled(FI_ENUM* field) {
    return IsText(field->GetEnumString(0), ENABLED_TEXT);
}

bool RxFormatHas(char letter) {
    return CountFormatLetter(rxFormat, letter) != 0;
}

// Redraws the cell because the check may have changed the text in place by upper-casing it.
std::int16_t Accept(FI_ITEM* item) {
    RefreshCell(item, 0);
    return 0;
}

// ---- SELCALL Setup -----------------------------------------------------------------------------
// Without an ANI sequence the three ways of sending it are off and cannot be chosen.
void LineUpAniOptions() {
    // DecodeTrailingAni applies the same link in the other direction: with all three options off,
    // the sequence becomes "NONE".
    FI_ENUM* const options[] = {leadingAni, randomAni, trailingAni};
    const bool noSequence = IsNone(aniSeq);
    for (FI_ENUM* option : options) {
        if (noSequence) {
            // Greying only blocks editing, so an option that was "Enabled" has to be put to 0,
            // "Disabled", as well.
            option->SetValue(0, 0);
            RefreshCell(option, 0);
            GreyCell(option, 0);
        } else {
            UngreyCell(option, 0);
        }
    }
}

// Rows inserted or deleted on the Status Display page become the status count; with none left
// the keys can send no status.
void TakeStatusCountFromRows() {
    const int rows = statDisp->RowsInUse();
    // With the counts equal there is nothing to carry over, and the key statuses and the page are
    // left as they are.
    if (maxStatusDigit->GetStoredValue(0) == rows) return;
    maxStatusDigit->SetStoredValue(rows, 0);
    if (rows == 0) {
        pgm1Status->SetValue(NO_KEY_STATUS, 0);
        pgm2Status->SetValue(NO_KEY_STATUS, 0);
        externStatus->SetValue(NO_KEY_STATUS, 0);
    }
    // The last row may just have been deleted, so the page is switched here too and not only when
    // the count is edited.
    EnablePage(maxStatusDigit, rows != 0 ? 1 : 0, STATUS_DISPLAY_PAGE);
    RefreshCell(maxStatusDigit, 0);
}

// ---- Enabled options ----------------------------------------------------------------------------
std::int16_t RefuseEnabledUnless(FI_ENUM* field, bool allowed, const char* message) {
    // A field that is not "Enabled" passes whatever the configuration, so an option can be
    // switched off even after the format it needed is gone.
    return IsEnabled(field) && !allowed ? RefuseEdit(field, message) : 0;
}

// ---- Special statuses ---------------------------------------------------------------------------
constexpr const char* STUN_PAIR =
    "ERROR! Deactivate Stun Control Status must not be 'NONE' if Activate Control Stun Status is "
    "not 'NONE'.";

// What differs between the four statuses; each must differ from the statuses before it.
struct STATUS_RULE {
    // The address of the field pointer, not the pointer itself: the tables stay compile-time
    // constants, and the field is looked up when a check runs.
    FI_STRING** field;
    const char* noStatusMessage;
    const char* invalidMessage;
    const char* oneSMessage;
    const char* twoSMessage;
    const char* sameMessage;
    // Unused places are null and are skipped by CheckStatusOf.
    FI_STRING** earlier[3];
    // Deactivation goes with activation: both "NONE" or neither.
    bool pairedWithActivation;
};

// First in the order, so it has no earlier status to differ from. The null sameMessage is never
// used because all its earlier places are null.
constexpr STATUS_RULE DIVERSION_STATUS_RULE = {
    &diversionStatus,
    "ERROR! Diversion Status must be 'NONE' when there are no 'S's in the RX Format.",
    "ERROR! Diversion Status contains invalid characters.",
    "ERROR! Diversion Status must be between 0 and 15 when there is one 'S' in the Rx Format.",
    "ERROR! Diversion Status must be between 0 and 99 when there are two 'S's in the RX Format.",
    nullptr,
    {},
    false,
};
constexpr STATUS_RULE QUIET_STATUS_RULE = {
    &quietStatus,
    "ERROR! Quiet Interrogation Control Status must be 'NONE' when there are no 'S's in the RX "
    "Format.",
    "ERROR! Quiet Interrogation Control Status contains invalid characters.",
    "ERROR! Quiet Interrogation Control Status must be between 0 and 15 when there is one 'S' in "
    "the RX Format.",
    "ERROR! Quiet Interrogation Control Status must be between 0 and 99 when there is two 'S' in "
    "the RX Format.",
    "ERROR! Quiet Interrogation Control Status cannot be the same as Diversion Status.",
    {&diversionStatus},
    false,
};
constexpr STATUS_RULE ACTIVATE_STUN_STATUS_RULE = {
    &activateStunStatus,
    "ERROR! Activate Stun Control Status must be 'NONE' when there are no 'S's in the RX Format.",
    "ERROR! Activate Stun Control Status contains invalid characters.",
    "ERROR! Activate Stun Control Status must be between 0 and 15 when there is one 'S' in the RX "
    "Format.",
    "ERROR! Activate Stun Control Status must be between 0 and 99 when there is two 'S' in the RX "
    "Format.",
    "ERROR! Activate Stun Control Status cannot be the same as Diversion Status or Quiet "
    "Interrogation Control Status.",
    {&diversionStatus, &quietStatus},
    false,
};
// The only rule paired with activation, and the last in the order, so it is compared with all
// three other statuses.
constexpr STATUS_RULE DEACTIVATE_STUN_STATUS_RULE = {
    &deactivateStunStatus,
    "ERROR! Deactivate Stun Control Status must be 'NONE' when there are no 'S's in the RX "
    "Format.",
    "ERROR! Deactivate Stun Control Status contains invalid characters.",
    "ERROR! Deactivate Stun Control Status must be between 0 and 15 when there is one 'S' in the "
    "RX Format.",
    "ERROR! Deactivate Stun Control Status must be between 0 and 99 when there are two 'S's in "
    "the RX Format.",
    "ERROR! Deactivate Stun Control Status cannot be the same as Diversion Status,Quiet "
    "Interrogation Control Status or Activate Stun Status.",
    {&diversionStatus, &quietStatus, &activateStunStatus},
    true,
};

// The status a text stands for: "0", or the value of its leading digits (16-bit); 0 when it
// has none, or none but zeros.
int StatusValue(const char* text) {
    // Returns the same 0 the loop would give; callers that must tell "0" from a text without
    // digits compare the text themselves.
    if (IsText(text, "0")) return 0;
    std::int16_t value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        value = static_cast<std::int16_t>(value * 10 + (*text - '0'));
    return value;
}

// Two statuses are the same when they stand for the same value: "5" and "05" would send one
// status for two functions.
bool SameStatus(const char* text, FI_STRING* other) {
    // "NONE" has no digits and would count as 0, so without the first test a status "0" would
    // clash with every status that is not set.
    return !IsNone(other) && StatusValue(other->GetValue(0)) == StatusValue(text);
}

// The order of the tests decides which message is shown. With one S in rxFormat and Diversion
// Status "5", a Quiet Interrogation status of "16" fails the 0 to 15 range, while "05" passes the
// range, stands for 5 and is refused as the same status. A clash is found by the check of the
// later status, since a rule looks only at the ones before it.
std::int16_t CheckStatusOf(const STATUS_RULE& rule) {
    FI_STRING* field = *rule.field;
    const char* text = UpperCaseField(field);
    const int digits = CountFormatLetter(rxFormat, 'S');
    const bool activated = !IsNone(activateStunStatus);
    // "NONE" is settled before the format is looked at, so it stays allowed without any S. For the
    // deactivation status it is refused while an activation status is set.
    if (IsText(text, NONE_TEXT))
        return rule.pairedWithActivation && activated ? RefuseEdit(field, STUN_PAIR)
                                                      : Accept(field);
    if (digits == 0) return RefuseEdit(field, rule.noStatusMessage);
    // The other half of the pairing: a deactivation status needs an activation status to undo.
    if (rule.pairedWithActivation && !activated) return RefuseEdit(field, STUN_PAIR);
    const int value = StatusValue(text);
    // Zero is accepted only when written "0". "ABC" and "00" both come out as 0 here and are
    // refused as invalid characters.
    if (value == 0 && !IsText(text, "0")) return RefuseEdit(field, rule.invalidMessage);
    if (digits == 1 && value > 15) return RefuseEdit(field, rule.oneSMessage);
    if (digits == 2 && value > 99) return RefuseEdit(field, rule.twoSMessage);
    for (FI_STRING** earlier : rule.earlier)
        if (earlier != nullptr && SameStatus(text, *earlier))
            return RefuseEdit(field, rule.sameMessage);
    return Accept(field);
}

}  // namespace

// ---- SELCALL Setup -----------------------------------------------------------------------------
std::int16_t OnToneSetChanged(std::int16_t reason) {
    // Other reasons leave the fields alone.
    if (reason != SYS_CURRENT && reason != CMD_VALIDATE) return 0;
    LineUpAniOptions();
    // Without a variable status the bounds of maxStatusDigit are 0 to 0, so there is nothing to
    // choose and the field is greyed.
    if (HasVariableStatus()) {
        UngreyCell(maxStatusDigit, 0);
    } else {
        GreyCell(maxStatusDigit, 0);
    }
    TakeStatusCountFromRows();
    return 0;
}

std::int16_t CheckLIT(std::int16_t reason) {
    // For a reason that does not validate, the text is neither upper-cased nor tested, and the
    // cell is just redrawn.
    if (IsValidatingReason(reason)) {
        const char* text = UpperCaseField(lIT);
        // The empty text needs its own test: strchr also finds the terminating zero of
        // LEAD_IN_TONES and would accept it. Only the first character is looked at, the same one
        // LeadInByte stores.
        if (text[0] == '\0' || std::strchr(LEAD_IN_TONES, text[0]) == nullptr)
            return RefuseEdit(
                lIT,
                "ERROR! The Lead in Tone must be one of the following characters '0' - "
                "'9', 'A' - 'F' or 'N'");
    }
    return Accept(lIT);
}

// The work done here matters as much as the number: replacing this provider with a plain constant
// would leave the registry stale and the channel columns open.
std::int32_t DefaultLID() {
    RebuildIdRegistry();
    GreyField(chan1_txCodeNum);
    GreyField(chan2_txCodeNum);
    GreyField(chan1_repNum);
    GreyField(chan2_repNum);
    return LEAD_IN_DELAY;
}

// The codecs use it too: item 14 stores the dialling length as its distance from this count, so a
// change here changes the stored byte.
std::int32_t MaxDialLen() {
    return CountFormatLetter(txFormat, 'R');
}

std::int32_t MinMaxStatusDigit() {
    return HasVariableStatus() ? 1 : 0;
}

// The limits are counts of values: one S sends 0 to 15, which makes 16 statuses, and two S send 0
// to 99, which makes 100. DecodeMaxStatusDigit caps the count read from a radio with the same
// limit.
std::int32_t MaxMaxStatusDigit() {
    if (!HasVariableStatus()) return 0;
    return CountFormatLetter(txFormat, 'S') == 2 ? TWO_S_STATUSES : ONE_S_STATUSES;
}

// The reason is ignored: the rows are brought into line whenever the field notifies.
std::int16_t CheckMaxStatusDigit(std::int16_t) {
    UpdateStatusDisplayRows();
    return 0;
}

// ---- SELCALL Features ---------------------------------------------------------------------------
std::int16_t CheckGrpDial() {
    return RefuseEnabledUnless(grpDial, IsSelcallFitted() && dialLen->GetStoredValue(0) != 0,
                               "ERROR! Group Dialling may only be Enabled if SELCALL is fitted and "
                               "the Car to Car Dialling Length is not 0.");
}

std::int16_t CheckDeferCall() {
    return RefuseEnabledUnless(deferCall,
                               IsSelcallFitted() && !IsText(txI->GetEnumString(0), NONE_TEXT),
                               "ERROR! Deferred Calling may only be Enabled if SELCALL is fitted "
                               "and the Tx Inhibit is not set to 'None'.");
}

std::int16_t CheckThirdToneReset() {
    // Compares the stored value, where 1 is "Enabled". Three R tones are not enough: "RRR" is
    // refused, while "RRRRR" counts 5 and passes.
    if (thirdToneReset->GetValue(0) == 1 && CountFormatLetter(rxFormat, 'R') <= 3)
        return RefuseEdit(
            thirdToneReset,
            "ERROR! Third Tone Reset may only be Enabled if the number of R's in the RX "
            "FORMAT is more than 3.");
    return 0;
}

std::int16_t CheckAutoCallIdent() {
    return RefuseEnabledUnless(autoCallIdent, RxFormatHas('C'),
                               "ERROR! Automatic Caller Identification may only be Enabled if "
                               "there is at least one C in the Rx Format.");
}

// The reverse of the condition in CheckAutoCallIdent: against one and the same Rx format, the two
// options cannot both pass as "Enabled".
std::int16_t CheckAniDecoding() {
    return RefuseEnabledUnless(
        aniDecoding, !RxFormatHas('C'),
        "ERROR! A.N.I. Decoding may only be Enabled when there are no C's in the Rx Format.");
}

std::int16_t CheckCUSD() {
    return RefuseEnabledUnless(cUSD, RxFormatHas('S'),
                               "ERROR! Called Unit Status Display may only be Enabled if there is "
                               "at least one S in the Rx Format.");
}

std::int16_t CheckRxCallQ() {
    return RefuseEnabledUnless(rxCallQ, RxFormatHas('C'),
                               "ERROR! Received Call Stacking may only be 'Enabled' if there is at "
                               "least one 'C' in the RX Format.");
}

std::int16_t CheckDiversionChannel() {
    const char* text = UpperCaseField(diversionChannel);
    // "NONE" needs no channel, so it is accepted before the registry is rebuilt.
    if (IsText(text, NONE_TEXT)) return Accept(diversionChannel);
    // The channels as they stand now: the registry may still hold those before a read or load.
    RebuildIdRegistry();
    // The entry has to be marked as a channel; an ID registered as anything else is refused like
    // an unknown one.
    if (idRegistry[ParseChannelId(text)] != ID_CHANNEL)
        return RefuseEdit(diversionChannel, "ERROR! The ID entered is not a current channel ID.");
    return Accept(diversionChannel);
}

std::int16_t CheckDiversionStatus() {
    return CheckStatusOf(DIVERSION_STATUS_RULE);
}

std::int16_t CheckQuietStatus() {
    return CheckStatusOf(QUIET_STATUS_RULE);
}

std::int16_t CheckActivateStunStatus() {
    return CheckStatusOf(ACTIVATE_STUN_STATUS_RULE);
}

std::int16_t CheckDeactivateStunStatus() {
    return CheckStatusOf(DEACTIVATE_STUN_STATUS_RULE);
}
