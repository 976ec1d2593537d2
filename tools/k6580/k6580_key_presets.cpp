/*
 * Checks and codes the preset call that each of three keys can make: a channel or group, a status,
 * a signalling kind with its sequence, and an action. The shared functions take a K6580_KEY, a row
 * of pointers to one key's fields, and the public functions only choose the row. The key's
 * function rules the rest: the checks open or clear the preset fields by it, and the codecs skip
 * the preset unless it is a preset call, so it has to be decoded first. Channel checks and
 * encoding also rebuild the tool-wide ID registry.
 */
#include "tools/k6580/k6580_key_presets.h"

#include <cstring>

#include "framework/fields/fi_cells.h"
#include "tools/k6580/k6580_call_record.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_id_registry.h"
#include "tools/k6580/k6580_profile.h"
#include "tools/k6580/k6580_rule_support.h"
#include "tools/k6580/k6580_selcall_identity.h"

namespace {

// ---- Messages -----------------------------------------------------------------------------------
constexpr const char* EMERGENCY_MESSAGE =
    "ERROR! SELCALL must be fitted before emergency mode may be selected";
constexpr const char* AUXILIARY_MESSAGE =
    "ERROR! Auxiliary Output may not be selected when Selcall or DTMF is Fitted";
// The same text, naming the "[ ]" key, for all three keys.
constexpr const char* CHANNEL_NOT_ZERO_MESSAGE =
    "ERROR! Channel must be 0 if [ ] Function Key is not set to a 'Preset Call'.";
constexpr const char* CHANNEL_UNKNOWN_MESSAGE =
    "ERROR! Channel must be a current channel or group ID.";
constexpr const char* STATUS_MESSAGE =
    "ERROR! Status must be either 'N' or a value between 0 and one less than Max Status Digit.";

// These three are compared with the text the function field shows, so they have to match its
// choices letter for letter; a changed choice text would make IsPresetCall answer false and the
// preset would be cleared.
constexpr const char* NORMAL_CALL = "Preset Call (Normal)";
constexpr const char* EMERGENCY_CALL = "Preset Call (Emergency)";
constexpr const char* AUXILIARY_OUTPUT = "Auxiliary Output";

// The preset item: byte 0 the action, bytes 1-7 blanks, the call from byte 8.
constexpr int ACTION_BYTE = 0;
// Bytes 1 + 0 to 1 + 6 are the blanks, which ends them at byte 7, just before the call.
constexpr int BLANKS_BYTE = 1;
constexpr int BLANKS = 7;
// These are the values of the action field; in the item, encoding writes 1 for the long action and
// decoding takes any nonzero byte as long.
constexpr std::int32_t NORMAL_ACTION = 0;
constexpr std::int32_t LONG_ACTION = 1;

// The index has to agree with the order of the rows in k6580Keys, here and in the two functions
// below.
const K6580_KEY& PgmOne() {
    return k6580Keys[0];
}
const K6580_KEY& PgmTwo() {
    return k6580Keys[1];
}
const K6580_KEY& External() {
    return k6580Keys[2];
}

// ---- Function -----------------------------------------------------------------------------------
void OpenPresetFields(const K6580_KEY& key) {
    // The fields are of different types, and a braced list in a range-for needs one common type,
    // hence the casts to the base pointer.
    for (FI_ITEM* field :
         {static_cast<FI_ITEM*>(*key.channel), static_cast<FI_ITEM*>(*key.status),
          static_cast<FI_ITEM*>(*key.signalling), static_cast<FI_ITEM*>(*key.sequence),
          static_cast<FI_ITEM*>(*key.action)})
        UngreyCell(field, 0);
}

// For a field whose value the code has just replaced: the cell is refreshed with the new value and
// then greyed.
void ShowGreyed(FI_ITEM* field) {
    RefreshCell(field, 0);
    GreyCell(field, 0);
}

// A key that makes no call has no preset: its fields go back to none.
void ClearPresetFields(const K6580_KEY& key) {
    (*key.channel)->SetValue("0", 0);
    // "0" is the one channel text that CheckKeyChannel accepts on a key without a preset call, so
    // the cleared field passes its own check.
    ShowGreyed(*key.channel);
    (*key.status)->SetValue("N", 0);
    ShowGreyed(*key.status);
    (*key.signalling)->SetValue(static_cast<std::int16_t>(CALL_NO_SIGNALLING), 0);
    ShowGreyed(*key.signalling);
    (*key.sequence)->SetValue("", 0);
    // An empty sequence goes with the signalling kind set above, the same pair that
    // CheckKeySignalling leaves when no signalling is chosen.
    ShowGreyed(*key.sequence);
    (*key.action)->SetValue(static_cast<std::int16_t>(NORMAL_ACTION), 0);
    ShowGreyed(*key.action);
}

// Both refusals come before any change, so a refused function leaves the preset fields as they
// were. For a reason that does not validate, nothing is checked or cleared.
std::int16_t CheckKeyFunction(const K6580_KEY& key, std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    FI_ENUM* function = *key.function;
    if (Shows(function, EMERGENCY_CALL) && !Shows(selcall, "Fitted"))
        return RefuseEdit(function, EMERGENCY_MESSAGE);
    // One of the two being fitted is enough to refuse: with Selcall not fitted and DTMF fitted,
    // the auxiliary output is still turned down.
    if (Shows(function, AUXILIARY_OUTPUT) && (Shows(selcall, "Fitted") || Shows(dtmf, "Fitted")))
        return RefuseEdit(function, AUXILIARY_MESSAGE);
    // An emergency call is always set to Selcall signalling, which the first check has just found
    // to be fitted.
    if (Shows(function, EMERGENCY_CALL)) {
        (*key.signalling)->SetValue(static_cast<std::int16_t>(CALL_SELCALL), 0);
        RefreshCell(*key.signalling, 0);
    }
    if (IsPresetCall(key)) {
        // The values stay, so a change from a normal to an emergency call keeps the channel,
        // status, sequence and action already entered.
        OpenPresetFields(key);
    } else {
        ClearPresetFields(key);
    }
    return 0;
}

// ---- Preset fields ------------------------------------------------------------------------------
// The registry as the rows stand now, so that a deleted channel is no preset.
bool IsChannelOrGroupInUse(const char* text) {
    // A full rebuild rather than RefreshIdRegistry, which compares only the number of rows and
    // does nothing when an ID has changed but the count has not.
    RebuildIdRegistry();
    // Text that is empty, not all digits or above 255 gives 0, so the index stays inside the
    // registry: "300" becomes 0 and is refused.
    const int id = ParseChannelId(text);
    return id != 0 && (idRegistry[id] == ID_CHANNEL || idRegistry[id] == ID_GROUP);
}

// The text "0" is accepted first, whatever the key's function. Only that exact text counts: "00"
// on a preset call gets as far as the registry check, parses to 0 and is refused as unknown.
std::int16_t CheckKeyChannel(const K6580_KEY& key) {
    FI_STRING* channel = *key.channel;
    const char* text = channel->GetValue(0);
    if (std::strcmp(text, "0") == 0) return 0;
    if (!IsPresetCall(key)) return RefuseEdit(channel, CHANNEL_NOT_ZERO_MESSAGE);
    if (!IsChannelOrGroupInUse(text)) return RefuseEdit(channel, CHANNEL_UNKNOWN_MESSAGE);
    return 0;
}

std::int16_t CheckKeyStatus(const K6580_KEY& key) {
    FI_STRING* status = *key.status;
    // The text is put into upper case before the check, so a typed "n" is judged as "N"; the
    // refresh below then shows the accepted form.
    if (!IsStatusText(UpperCaseField(status), maxStatusDigit->GetStoredValue(0)))
        return RefuseEdit(status, STATUS_MESSAGE);
    RefreshCell(status, 0);
    return 0;
}

// Selcall or DTMF can be chosen only if it is not shown as "Not Fitted". The choice also decides
// whether the sequence field is open, so this check changes a second field.
std::int16_t CheckKeySignalling(const K6580_KEY& key) {
    FI_ENUM* signalling = *key.signalling;
    const std::int32_t kind = signalling->GetValue(0);
    if (kind == CALL_SELCALL && Shows(selcall, "Not Fitted"))
        return RefuseEdit(signalling, SELCALL_NOT_INCLUDED_MESSAGE);
    if (kind == CALL_DTMF && Shows(dtmf, "Not Fitted"))
        return RefuseEdit(signalling, DTMF_NOT_INCLUDED_MESSAGE);
    // A call without signalling has no sequence to send, so the old text is removed and not just
    // greyed.
    if (kind == CALL_NO_SIGNALLING) {
        (*key.sequence)->SetValue("", 0);
        ShowGreyed(*key.sequence);
    } else {
        UngreyCell(*key.sequence, 0);
    }
    return 0;
}

// The signalling kind picks the rule for the text, since Selcall and DTMF sequences are checked
// differently. With no signalling neither rule applies and the text is accepted.
std::int16_t CheckKeySequence(const K6580_KEY& key) {
    FI_STRING* sequence = *key.sequence;
    const char* text = UpperCaseField(sequence);
    const std::int32_t kind = (*key.signalling)->GetValue(0);
    // CheckSignalSequence is given the field itself, so no message is raised here; its failure is
    // passed on as -1.
    if (kind == CALL_SELCALL && CheckSignalSequence(text, sequence) != 0) return -1;
    if (kind == CALL_DTMF && !IsDtmfSequence(text))
        return RefuseEdit(sequence, DTMF_SEQUENCE_MESSAGE);
    RefreshCell(sequence, 0);
    return 0;
}

// ---- Item -------------------------------------------------------------------------------------
CALL_FIELDS CallOf(const K6580_KEY& key) {
    // The values are matched by position, so their order has to follow the members of CALL_FIELDS.
    return {(*key.channel)->GetValue(0), (*key.status)->GetValue(0), (*key.signalling)->GetValue(0),
            (*key.sequence)->GetValue(0)};
}

// The cursor is set to 0 before anything else, so a key without a preset call leaves the item with
// no bytes written and still answers 0, which is no error.
std::int16_t EncodeKeyPreset(const K6580_KEY& key, RADIO_ITEM* item) {
    item->cursor = 0;
    if (!IsPresetCall(key)) return 0;
    // The normal action is 0, and or-ing 0 into the byte would change nothing, so only the long
    // action is written.
    if ((*key.action)->GetValue(0) == LONG_ACTION) item->OrData(ACTION_BYTE, 1);
    for (int k = 0; k < BLANKS; ++k) item->OrData(BLANKS_BYTE + k, ' ');
    // The registry may still be the one RebuildIdRegistryWithout left during an ID edit, short of
    // one row; rebuilding first lets the call be encoded against all rows in use.
    RebuildIdRegistry();
    item->cursor = static_cast<std::uint16_t>(EncodeCall(item, 0, CallOf(key)));
    return 0;
}

// Reads the key's function field, which must therefore be decoded already. If the key makes no
// preset call, or the item is shorter than the record head, the preset fields keep their values.
void DecodeKeyPreset(const K6580_KEY& key, RADIO_ITEM* item) {
    if (IsPresetCall(key) && ItemHolds(*item, CALL_RECORD_HEAD)) {
        (*key.action)
            ->SetValue(static_cast<std::int16_t>(item->GetData(ACTION_BYTE) != 0 ? LONG_ACTION
                                                                                 : NORMAL_ACTION),
                       0);
        // When DecodeCall fails, ItemHolds is asked for the full call length only for its report
        // and its answer is dropped; the fields are still filled below from what was read.
        DECODED_CALL call;
        // A sequence the item cuts short is taken as far as it goes, and reported.
        if (!DecodeCall(*item, 0, call)) ItemHolds(*item, call.length);
        StoreDecodedText(*key.channel, call.channel, 0);
        StoreDecodedText(*key.status, call.status, 0);
        (*key.signalling)->SetValue(static_cast<std::int16_t>(call.signalling), 0);
        StoreDecodedText(*key.sequence, call.sequence, 0);
    }
    // The item counts as read to its end in every case, also when the preset was skipped, so no
    // bytes are left over.
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

}  // namespace

// The columns are function, action, channel, status, signalling and sequence. Each holds the
// address of a field pointer, not the pointer itself, so the table can be constant while the
// fields are created at run time; hence the double dereference wherever a key is used.
constexpr K6580_KEY k6580Keys[K6580_KEY_COUNT] = {
    {&pgm1KeyFcn, &pgm1KeyAction, &pgm1Chan, &pgm1Status, &pgm1SigType, &pgm1SigNo},
    {&pgm2KeyFcn, &pgm2KeyAction, &pgm2Chan, &pgm2Status, &pgm2SigType, &pgm2SigNo},
    {&externKeyFcn, &externKeyAction, &externChan, &externStatus, &externSigType, &externSigNo},
};

bool IsPresetCall(const K6580_KEY& key) {
    return Shows(*key.function, NORMAL_CALL) || Shows(*key.function, EMERGENCY_CALL);
}

// The rules and codecs are called without a key, so each key has its own set of functions that do
// nothing but name it.
std::int16_t CheckPgm1KeyFcn(std::int16_t reason) {
    return CheckKeyFunction(PgmOne(), reason);
}
std::int16_t CheckPgm2KeyFcn(std::int16_t reason) {
    return CheckKeyFunction(PgmTwo(), reason);
}
std::int16_t CheckExternKeyFcn(std::int16_t reason) {
    return CheckKeyFunction(External(), reason);
}
// Unlike the function check, the checks from here on take no reason and so judge the field at
// every call.
std::int16_t CheckPgm1Chan() {
    return CheckKeyChannel(PgmOne());
}
std::int16_t CheckPgm2Chan() {
    return CheckKeyChannel(PgmTwo());
}
std::int16_t CheckExternChan() {
    return CheckKeyChannel(External());
}
std::int16_t CheckPgm1Status() {
    return CheckKeyStatus(PgmOne());
}
std::int16_t CheckPgm2Status() {
    return CheckKeyStatus(PgmTwo());
}
std::int16_t CheckExternStatus() {
    return CheckKeyStatus(External());
}
std::int16_t CheckPgm1SigType() {
    return CheckKeySignalling(PgmOne());
}
std::int16_t CheckPgm2SigType() {
    return CheckKeySignalling(PgmTwo());
}
std::int16_t CheckExternSigType() {
    return CheckKeySignalling(External());
}
std::int16_t CheckPgm1SigNo() {
    return CheckKeySequence(PgmOne());
}
std::int16_t CheckPgm2SigNo() {
    return CheckKeySequence(PgmTwo());
}
std::int16_t CheckExternSigNo() {
    return CheckKeySequence(External());
}

// The field and row arguments go unused: the map entry is bound to the channel field alone, but
// the preset spans several fields, which are reached through the key.
std::int16_t EncodePgm1KeyPreset(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeKeyPreset(PgmOne(), item);
}
std::int16_t EncodePgm2KeyPreset(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeKeyPreset(PgmTwo(), item);
}
// Entry 113 of the item map decodes pgm1KeyFcn just before entry 114 calls this, and entries 115
// and 116 do the same for the second key. Swapping such a pair would judge the preset by an old
// function value.
void DecodePgm1KeyPreset(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeKeyPreset(PgmOne(), item);
}
void DecodePgm2KeyPreset(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeKeyPreset(PgmTwo(), item);
}

// This is the encoder of the last map entry, so the restore runs after all other items have been
// encoded. It runs whether or not the key makes a preset call, as EncodeKeyPreset returns normally
// in both cases.
std::int16_t EncodeExternKeyPreset(FI_ITEM*, RADIO_ITEM* item, int) {
    const std::int16_t result = EncodeKeyPreset(External(), item);
    RestoreDatabaseVersion();
    return result;
}

// As in encoding, the last map entry calls this, so another entry placed behind it would be
// decoded after the database version has been restored.
void DecodeExternKeyPreset(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeKeyPreset(External(), item);
    RestoreDatabaseVersion();
}
