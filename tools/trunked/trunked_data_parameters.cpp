/*
 * Checks edits on the controls and data parameter pages and carries their effects over to the
 * fields that depend on them. A refusal goes back to the caller as a negative result, before the
 * check has changed anything. Both programmable keys share one routine, told apart by a small
 * record of field addresses. The option board check sets dtmfBoardFitted, then the DTMF page, then
 * the auxiliary output. The key check in turn reads the board field, so the two rules are linked
 * through shared fields, not through calls.
 */
#include "tools/trunked/trunked_data_parameters.h"

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_enum.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/trunked/trunked_call_strings.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_model_rule.h"
#include "tools/trunked/trunked_radio_page.h"

namespace {

constexpr const char* NOT_FOR_MODEL = "ERROR! This Option is not valid for this Radio Model.";
constexpr const char* NOT_FOR_BOARD =
    "ERROR! This function is not valid for the Option Board Type.";
constexpr const char* DTMF_ONLY_K6560 = "ERROR! DTMF is only for K6560 II.";
constexpr const char* KEY_CALL_CHARACTERS =
    "ERROR! FCN BUTTON CALL STRING may contain the following characters '0' - '9', '*' and '#'.";
// The program's own text, with its blank and without a full stop.
constexpr const char* ECR_CALL_CHARACTERS =
    "ERROR! ECR CALL STRING may contain the following characters '0' - '9', '*' and '#' ";
constexpr const char* SDM_CALL_CHARACTERS =
    "ERROR! SDM DESPATCHER CALL STRING may contain the following characters '0' - '9', '*' and "
    "'#'.";

// These texts are matched against what a field shows, so they must agree with the choices in the
// field table.
constexpr const char* PRESET_CALL = "Preset Call";
constexpr const char* AUXILIARY_OUTPUT = "Auxiliary Output";
constexpr const char* DTMF_BOARD = "DTMF";
constexpr const char* CTCSS_BOARD = "CTCSS Signalling";
constexpr const char* ENABLED = "Enabled";
constexpr const char* DTMF_PAGE = TRUNKED_PAGE_TITLES[9];

// The stored values of `optBrdType` besides the DTMF board.
constexpr std::int32_t BOARD_CTCSS = 1;
constexpr std::int32_t BOARD_VOX = 3;
constexpr std::int32_t BOARD_SCRAMBLER = 4;
// The key functions the K6560 does not have: "Keypress Confidence Beeps" to "Speaker".
constexpr std::int32_t FIRST_OLD_FUNCTION = 9;
constexpr std::int32_t LAST_OLD_FUNCTION = 15;
constexpr std::int16_t ACTION_NORMAL = 0;
constexpr std::int16_t MOMENTARY = 1;
constexpr std::int16_t LATCHING = 0;
constexpr std::int16_t ACTIVE_HIGH = 0;
constexpr std::int16_t BEEPS_ENABLED = 1;
constexpr std::int16_t BEEPS_DISABLED = 0;

// A programmable key: its function, its action and the call string a preset call dials.
struct PROGRAMMABLE_KEY {
    // Addresses of the global field pointers, which are read at each call; that lets the records
    // below be constexpr.
    FI_ENUM** function;
    FI_ENUM** action;
    FI_STRING** callString;
};

constexpr PROGRAMMABLE_KEY KEY_1{&pgm1KeyFcn, &pgm1KeyAction, &pgm1KeyCallStr};
constexpr PROGRAMMABLE_KEY KEY_2{&pgm2KeyFcn, &pgm2KeyAction, &pgm2KeyCallStr};

// The range test takes in both ends, so 8 and 16 pass it; the second test depends on the board
// shown at the moment of the check.
std::int16_t CheckK6560Function(FI_ENUM* function) {
    const std::int32_t value = function->GetValue(0);
    if (value >= FIRST_OLD_FUNCTION && value <= LAST_OLD_FUNCTION)
        return RefuseEdit(function, NOT_FOR_MODEL);
    if (Shows(function, AUXILIARY_OUTPUT) &&
        (Shows(optBrdType, CTCSS_BOARD) || Shows(optBrdType, DTMF_BOARD)))
        return RefuseEdit(function, NOT_FOR_BOARD);
    return 0;
}

void SetKeyCells(const PROGRAMMABLE_KEY& key, bool open) {
    // The casts give both pointers one type, without which the braced list could not be deduced
    // for the loop.
    for (FI_ITEM* cell :
         {static_cast<FI_ITEM*>(*key.callString), static_cast<FI_ITEM*>(*key.action)}) {
        if (open) {
            UngreyCell(cell, 0);
        } else {
            GreyCell(cell, 0);
        }
    }
}

std::int16_t CheckKeyFunction(const PROGRAMMABLE_KEY& key) {
    FI_ENUM* function = *key.function;
    // The refusal comes first, so a rejected function leaves the call string, the action and the
    // greying as they were.
    if (currentRadioModel == MODEL_K6560 && CheckK6560Function(function) < 0) return -1;
    const bool presetCall = Shows(function, PRESET_CALL);
    // This wipes the string itself, not just the cell: a key given another function and then set
    // back starts with an empty call string.
    if (!presetCall) {
        (*key.callString)->SetValue("", 0);
        (*key.action)->SetValue(ACTION_NORMAL, 0);
        RefreshCell(*key.callString, 0);
        RefreshCell(*key.action, 0);
    }
    // Both keys are looked at, whichever was edited: with key 2 on the auxiliary output, moving
    // key 1 to another function must not close the state cell.
    if (Shows(pgm1KeyFcn, AUXILIARY_OUTPUT) || Shows(pgm2KeyFcn, AUXILIARY_OUTPUT)) {
        UngreyCell(auxKeyOpn, 0);
        UngreyCell(auxActiveState, 0);
    } else {
        GreyCell(auxActiveState, 0);
    }
    SetKeyCells(key, presetCall);
    return 0;
}

void SetAuxiliaryOutput(std::int16_t operation) {
    auxKeyOpn->SetValue(operation, 0);
    auxActiveState->SetValue(ACTIVE_HIGH, 0);
    RefreshCell(auxKeyOpn, 0);
    RefreshCell(auxActiveState, 0);
}

std::int16_t CheckCallString(FI_STRING* field, const char* message) {
    if (CheckCallStringChars(field->GetValue(0)) < 0) return RefuseEdit(field, message);
    return 0;
}

}  // namespace

void FollowDtmfPage() {
    EnablePage(nullptr, ModelOpensPage(DTMF_PAGE), DTMF_PAGE);
}

std::int16_t CheckPgm1KeyFcn(std::int16_t) {
    return CheckKeyFunction(KEY_1);
}

std::int16_t CheckPgm2KeyFcn(std::int16_t) {
    return CheckKeyFunction(KEY_2);
}

std::int16_t CheckOptBrdType(std::int16_t) {
    const bool dtmf = Shows(optBrdType, DTMF_BOARD);
    // Refused ahead of the assignment below, so a rejected DTMF board leaves dtmfBoardFitted and
    // the page alone.
    if (dtmf && currentRadioModel != MODEL_K6560) return RefuseEdit(optBrdType, DTMF_ONLY_K6560);
    // The page follows only once the flag is set; the callbacks of item 150 read the same flag.
    dtmfBoardFitted = dtmf ? 1 : 0;
    FollowDtmfPage();
    const std::int32_t board = optBrdType->GetValue(0);
    // A board other than these four leaves the auxiliary output as it is. For these, operation and
    // state are written anew each time the check runs.
    if (board == BOARD_VOX || board == BOARD_SCRAMBLER) SetAuxiliaryOutput(LATCHING);
    if (board == BOARD_CTCSS || board == OPTION_BOARD_DTMF) SetAuxiliaryOutput(MOMENTARY);
    return 0;
}

std::int16_t CheckPgm1KeyCallStr() {
    return CheckCallString(pgm1KeyCallStr, KEY_CALL_CHARACTERS);
}

std::int16_t CheckPgm2KeyCallStr() {
    return CheckCallString(pgm2KeyCallStr, KEY_CALL_CHARACTERS);
}

std::int16_t CheckEcrCallStr() {
    return CheckCallString(ecrCallStr, ECR_CALL_CHARACTERS);
}

std::int16_t CheckSDMDespCallStr() {
    return CheckCallString(SDMDespCallStr, SDM_CALL_CHARACTERS);
}

std::int16_t CheckPwrUpMsg1(std::int16_t reason) {
    return CheckDisplayText(pwrUpMsg1, reason);
}

std::int16_t CheckPwrUpMsg2(std::int16_t reason) {
    return CheckDisplayText(pwrUpMsg2, reason);
}

std::int16_t OnAllConBeepsChanged(std::int16_t reason) {
    if (reason != SYS_CURRENT && reason != CMD_VALIDATE) return 0;
    const bool enabled = Shows(allConBeeps, ENABLED);
    // The value is written on the K6560 too; only the greying below differs by model.
    keyConBeeps->SetValue(enabled ? BEEPS_ENABLED : BEEPS_DISABLED, 0);
    RefreshCell(keyConBeeps, 0);
    // A K6560 has no keypress beeps of its own: its cell stays greyed as the model has it.
    if (enabled && currentRadioModel != MODEL_K6560) {
        UngreyCell(keyConBeeps, 0);
    } else {
        GreyCell(keyConBeeps, 0);
    }
    return 0;
}
