/*
 * Decides which values the option fields may take and moves some of them between the fields and
 * the radio's items. The rules read the shared global fields by shown text or stored number, then
 * return 0 to accept, return what RefuseEdit gives, or grey a dependent cell. The encoders set the
 * item's cursor and merge bytes or single bits into it with OrData; the decoders check the item's
 * length before they trust a byte. BlankPowerUpMessage has to run before DecodePwrUpMsg, or it
 * would wipe the decoded lines.
 */
#include "tools/k6580/k6580_options.h"

#include <cstring>
#include <string>

#include "framework/fields/fi_cells.h"
#include "tools/k6580/k6580_codec_support.h"
#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_rule_support.h"
#include "tools/k6580/k6580_selcall_identity.h"

namespace {

// ---- Messages -----------------------------------------------------------------------------------
constexpr const char* SEL_MUTE_MESSAGE =
    "ERROR! SELCALL Muting can only be enabled if SELCALL Option is fitted";
constexpr const char* AUTO_MON_MESSAGE =
    "ERROR! Automatic Monitor may only be enabled when SELCALL is fitted.";
constexpr const char* POWER_UP_MESSAGE =
    "ERROR! POWER-UP MESSAGE may include the characters 'A' - 'Z', '0' - '9', '*', '/', '\\', "
    "'+', '-', '<', '>' and space.";
constexpr const char* SELCALL_MODE_MESSAGE =
    "ERROR! SELCALL may only be selected when it has been fitted and the Call Key has been "
    "enabled.";
constexpr const char* DTMF_MODE_MESSAGE =
    "ERROR! DTMF may only be selected when it has been included in the Specifications form.";
constexpr const char* STATUS_MODE_MESSAGE =
    "ERROR! Default Mode may only be Status if at least one of the SELCALL sequences must "
    "contain a variable status.";
constexpr const char* SYMBOL_MODE_MESSAGE =
    "ERROR! Default Mode may only be AlphaSymbol if there is at least one Alpha Symbol defined.";

// ---- Places -------------------------------------------------------------------------------------
constexpr int LINE_LENGTH = 16;
constexpr int LINE_PLACES[] = {0, LINE_LENGTH};
constexpr int POWER_UP_ITEM_SIZE = 2 * LINE_LENGTH;
constexpr int POWER_SAVE_BYTE = 5;
constexpr std::uint8_t POWER_SAVE_BIT = 0x20;
constexpr int LID_BYTE = 4;
// One byte of tens reaches 255 * 10 = 2550.
constexpr std::int32_t LID_UNIT = 10;

// The stored value of the auxiliary output, the same for every key.
constexpr std::int32_t AUXILIARY_OUTPUT = 5;

bool SelcallNotFitted() {
    return Shows(selcall, "Not Fitted");
}

// "Enabled" needs SELCALL.
std::int16_t CheckNeedsSelcall(FI_ENUM* field, const char* message) {
    // Any other choice passes even without SELCALL, so the option can always be switched off.
    if (Shows(field, "Enabled") && SelcallNotFitted()) return RefuseEdit(field, message);
    return 0;
}

// Works both ways, so a cell greyed earlier opens again once its condition has gone. Only cell 0
// is touched: the fields passed here are single ones, not table columns.
void GreyCellWhen(FI_ITEM* item, bool grey) {
    if (grey) {
        GreyCell(item, 0);
    } else {
        UngreyCell(item, 0);
    }
}

// The radio's display takes the blank to "Z" and the backslash.
bool IsDisplayCharacter(char c) {
    // The cast turns codes from 0x80 up into large positive numbers, which lie above 'Z' and are
    // refused.
    const auto code = static_cast<unsigned char>(c);
    return (code >= ' ' && code <= 'Z') || c == '\\';
}

std::int16_t CheckPowerUpLine(FI_STRING* line, std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    // The test below runs on the text UpperCaseField returns, so a typed "a" is judged as "A",
    // while "{" is refused.
    const char* text = UpperCaseField(line);
    RefreshCell(line, 0);
    for (; *text != '\0'; ++text)
        if (!IsDisplayCharacter(*text)) return RefuseEdit(line, POWER_UP_MESSAGE);
    return 0;
}

// A line of blanks shows nothing, whatever its length.
bool IsBlankLine(const char* text) {
    // strspn counts the leading blanks; if the terminator comes next there was nothing else. For
    // "" the count is 0 and the first character is already the terminator.
    return text[std::strspn(text, " ")] == '\0';
}

// Fills all 16 places: "ABC" becomes three letters and thirteen blanks, and text beyond 16
// characters is dropped. OrData merges, so the places must still be zero beforehand.
void PutLine(RADIO_ITEM* item, int place, const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    for (int k = 0; k < LINE_LENGTH; ++k)
        item->OrData(place + k, static_cast<std::uint8_t>(k < length ? text[k] : ' '));
}

// The characters of a line the item holds, up to a zero byte.
std::string LineOf(const RADIO_ITEM& item, int place) {
    std::string text;
    for (int k = 0; k < LINE_LENGTH && place + k < item.GetSize(); ++k) {
        const int byte = ItemByte(item, place + k);
        if (byte == 0) break;
        text += static_cast<char>(byte);
    }
    return text;
}

}  // namespace

// ---- Options (I) --------------------------------------------------------------------------------
std::int16_t OnTxDcsPolarityChanged(std::int16_t) {
    return 0;
}

std::int16_t CheckSelMute() {
    return CheckNeedsSelcall(selMute, SEL_MUTE_MESSAGE);
}

std::int16_t CheckAutoMon() {
    return CheckNeedsSelcall(autoMon, AUTO_MON_MESSAGE);
}

std::int16_t OnAuxKeyOpnChanged(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    // The external key's function does not count.
    const bool keyDrivesOutput =
        pgm1KeyFcn->GetValue(0) == AUXILIARY_OUTPUT || pgm2KeyFcn->GetValue(0) == AUXILIARY_OUTPUT;
    // For example, with auxKeyOpn at 1 the cell is greyed, but it stays open if pgm2KeyFcn holds
    // 5.
    GreyCellWhen(auxActiveState, auxKeyOpn->GetValue(0) != 0 && !keyDrivesOutput);
    return 0;
}

// ---- Options (II) -------------------------------------------------------------------------------
std::int16_t CheckPwrUpMsg1(std::int16_t reason) {
    return CheckPowerUpLine(pwrUpMsg1, reason);
}

std::int16_t CheckPwrUpMsg2(std::int16_t reason) {
    return CheckPowerUpLine(pwrUpMsg2, reason);
}

std::int16_t OnPwrOffSaveChanged(std::int16_t reason) {
    if (IsValidatingReason(reason)) GreyCellWhen(econPwrUpState, Shows(pwrOffSave, "Disabled"));
    return 0;
}

// The modes exclude each other, so one test at most can refuse; a mode not named here is accepted.
std::int16_t CheckDefaultMode() {
    if (Shows(defaultMode, "SELCALL") && (SelcallNotFitted() || Shows(callKey, "Disabled")))
        return RefuseEdit(defaultMode, SELCALL_MODE_MESSAGE);
    if (Shows(defaultMode, "DTMF") && Shows(dtmf, "Not Fitted"))
        return RefuseEdit(defaultMode, DTMF_MODE_MESSAGE);
    if (Shows(defaultMode, "Status") && (!HasVariableStatus() || SelcallNotFitted()))
        return RefuseEdit(defaultMode, STATUS_MODE_MESSAGE);
    if (Shows(defaultMode, "AlphaSymbol") && numSym->GetStoredValue(0) == 0)
        return RefuseEdit(defaultMode, SYMBOL_MODE_MESSAGE);
    return 0;
}

std::int16_t EncodePwrUpMsg(FI_ITEM*, RADIO_ITEM* item, int) {
    const char* lines[] = {pwrUpMsg1->GetValue(0), pwrUpMsg2->GetValue(0)};
    item->cursor = 0;
    if (IsBlankLine(lines[0]) && IsBlankLine(lines[1])) return 0;
    for (int k = 0; k < 2; ++k) PutLine(item, LINE_PLACES[k], lines[k]);
    item->cursor = POWER_UP_ITEM_SIZE;
    return 0;
}

void DecodePwrUpMsg(RADIO_ITEM* item, FI_ITEM*, int) {
    // The answer is not needed, as LineOf stops at the item's end by itself.
    ItemHolds(*item, POWER_UP_ITEM_SIZE);
    pwrUpMsg1->SetValue(LineOf(*item, LINE_PLACES[0]).c_str(), 0);
    pwrUpMsg2->SetValue(LineOf(*item, LINE_PLACES[1]).c_str(), 0);
    EndAtValueSize(item);
}

void BlankPowerUpMessage() {
    pwrUpMsg1->SetValue("", 0);
    pwrUpMsg2->SetValue("", 0);
}

std::int16_t EncodeEconPwrUpState(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = POWER_SAVE_BYTE;
    // The bit follows pwrOffSave, not econPwrUpState; the other bits of the byte are left as they
    // are.
    if (!Shows(pwrOffSave, "Disabled")) item->OrData(POWER_SAVE_BYTE, POWER_SAVE_BIT);
    EndAtValueSize(item);
    return 0;
}

std::int16_t EncodeVLID(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = LID_BYTE;
    // The division drops the units: 250 and 257 are both stored as 25, and both come back as 250.
    item->OrData(LID_BYTE, static_cast<std::uint8_t>((vLID->GetStoredValue(0) / LID_UNIT) & 0xFF));
    EndAtValueSize(item);
    return 0;
}

void DecodeVLID(RADIO_ITEM* item, FI_ITEM*, int) {
    // Decoding started it from 0: without its byte it takes its default again.
    if (ItemHolds(*item, LID_BYTE + 1)) {
        vLID->SetStoredValue(item->GetData(LID_BYTE) * LID_UNIT, 0);
    } else {
        vLID->SetDefault(0);
    }
    EndAtValueSize(item);
}
