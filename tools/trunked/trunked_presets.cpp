#include "tools/trunked/trunked_presets.h"

#include <cstring>

#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "tools/trunked/trunked_call_strings.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"

namespace {

constexpr const char* ROWS_10 =
    "ERROR! The Maximum number of rows for this Radio Model is 10. The rows which are after 10 "
    "should be deleted.";
constexpr const char* ROWS_20 =
    "ERROR! The Maximum number of rows for this Radio Model is 20. The rows which are after 20 "
    "should be deleted.";
constexpr const char* K6590_NUMBERS =
    "ERROR! K6590 only can have 10 preset numbers. This row should be deleted.";
constexpr const char* K6595_NUMBERS =
    "ERROR! K6595 only can have 20 preset numbers. This row should be deleted.";
constexpr const char* RANGE_0_9 = "ERROR! The valid Preset Number range is from 0 to 9.";
constexpr const char* RANGE_0_19 = "ERROR! The valid Preset Number range is from 0 to 19.";
constexpr const char* NUMBER_USED = "ERROR! Invalid Number - it has already been used";
constexpr const char* CALL_CHARACTERS =
    "ERROR! CALL STRINGS may contain the following characters '0' - '9', '*' and '#'.";
constexpr const char* CALL_EMPTY = "ERROR! A Empty CALL STRING is not Valid.";
constexpr const char* PRESET_LABEL_CHARACTERS =
    "ERROR! The preset call string label entered contains invalid characters.";
constexpr const char* PRESET_LABEL_USED =
    "ERROR! The preset call string label entered has already been used by another call string "
    "number.";
constexpr const char* STATUS_LABEL_CHARACTERS =
    "ERROR! The status label entered contains invalid characters.";
constexpr const char* STATUS_LABEL_USED =
    "ERROR! The status label entered has already been used by another status number.";
constexpr const char* NO_SUCH_PRESET = "ERROR! This number does not exist.";

constexpr std::int32_t HIGHEST_PRESET = 99;
constexpr std::int32_t FIRST_STATUS = 1;
constexpr std::int32_t LAST_STATUS = 30;
constexpr const char* LABEL_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";

// The K6590's and K6595's preset tables are smaller than the page's: their rows, their highest
// number, and what the number rule (too many rows: both texts posted, the first one shown) and
// the call string rule say when a row goes past them. The two rules word the same limits apart.
struct PRESET_REFUSALS {
    std::int16_t model;
    int rows;
    std::int32_t highest;
    const char* numberRows[2];
    const char* numberTooHigh;
    const char* callRows;
    const char* callTooHigh;
};

constexpr PRESET_REFUSALS presetRefusals[] = {
    {MODEL_K6590, 10, 9, {ROWS_10, K6590_NUMBERS}, K6590_NUMBERS, ROWS_10, RANGE_0_9},
    {MODEL_K6595, 20, 19, {RANGE_0_19, K6595_NUMBERS}, K6595_NUMBERS, ROWS_20, RANGE_0_19},
};

const PRESET_REFUSALS* RefusalsOf(std::int16_t model) {
    for (const PRESET_REFUSALS& row : presetRefusals)
        if (row.model == model) return &row;
    return nullptr;
}

// Groups of the radio's keypad, in key order.
constexpr const char* KEYPAD_GROUPS[] = {"1QZ-", "2ABC", "3DEF", "4GHI", "5JKL",
                                         "6MNO", "7PRS", "8TUV", "9WXY", "0"};

bool OfLabelCharacters(const char* label) {
    for (const char* ch = label; *ch != '\0'; ++ch)
        if (std::strchr(LABEL_CHARACTERS, *ch) == nullptr) return false;
    return true;
}

// Another row in use whose label the same keys dial.
bool DialledByAnotherRow(const FI_ROW_ARRAY* array, FI_STRING* column, int row) {
    const std::string keys = LabelToKeypadDigits(column->GetValue(row));
    for (int other = 0; other < RowsOf(array); ++other)
        if (other != row && LabelToKeypadDigits(column->GetValue(other)) == keys) return true;
    return false;
}

std::int16_t CheckLabel(const FI_ROW_ARRAY* array, FI_STRING* column, bool emptyCounts,
                        const char* characters, const char* used) {
    const int row = CurrentRowOf(array);
    char* label = column->GetValue(row);
    UpperCaseInPlace(label);
    if (!OfLabelCharacters(label)) return RefuseEdit(column, characters);
    if ((emptyCounts || label[0] != '\0') && DialledByAnotherRow(array, column, row))
        return RefuseEdit(column, used);
    RefreshCell(column, row);
    return 0;
}

// A number no other row in use has; 1 for a single row.
std::int16_t CheckNumberOnce(const FI_ROW_ARRAY* array, FI_INTEGER* column) {
    if (RowsOf(array) <= 1) return 1;
    const int row = CurrentRowOf(array);
    if (OtherRowsHolding(array, column, column->GetStoredValue(row), row) > 0)
        return RefuseEdit(column, NUMBER_USED);
    return 0;
}

std::int32_t PresetNumberOf(int row) {
    return presetNum_num->GetStoredValue(row);
}

// Both texts are posted; only one field message is pending at a time, so the first is shown.
std::int16_t RefuseWithBoth(const char* const (&messages)[2]) {
    PostFieldMessage(presetNum_num, messages[0], nullptr);
    PostFieldMessage(presetNum_num, messages[1], nullptr);
    return -1;
}

std::int16_t CheckModelPresets(const PRESET_REFUSALS& limits, int row) {
    if (RowsOf(presetNum) > limits.rows) return RefuseWithBoth(limits.numberRows);
    if (PresetNumberOf(row) > limits.highest)
        return RefuseEdit(presetNum_num, limits.numberTooHigh);
    return 0;
}

std::int16_t CheckQuickAccessKey(FI_INTEGER* key, std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    if (OtherRowsHolding(presetNum, presetNum_num, key->GetStoredValue(0), -1) > 0) return 0;
    PostFieldMessage(key, NO_SUCH_PRESET, nullptr);
    RefreshCell(key, 0);
    return -1;
}

// The number a new status row takes, or -1 when every number is taken.
std::int32_t FreeStatusNumber() {
    if (RowsOf(statLabels) <= 1 || statLabels_num == nullptr) return FIRST_STATUS;
    return LowestFreeNumber(statLabels, statLabels_num, FIRST_STATUS, LAST_STATUS,
                            CurrentRowOf(statLabels) + 1);
}

}  // namespace

std::string LabelToKeypadDigits(const char* label) {
    std::string keys;
    for (const char* ch = label; ch != nullptr && *ch != '\0'; ++ch) {
        char key = *ch;
        for (int group = 0; group < static_cast<int>(std::size(KEYPAD_GROUPS)); ++group)
            if (std::strchr(KEYPAD_GROUPS[group], *ch) != nullptr)
                key = static_cast<char>('0' + group);
        keys += key;
    }
    return keys;
}

// ---- Unit - Preset Calls ------------------------------------------------------------------------
// The label column is greyed by the model rule whenever a model is set (K6590 and K6595 greyed,
// the K6560 not), so this default, which help may ask at any time, changes nothing else.
std::int32_t DefaultPresetNumNum() {
    if (RowsOf(presetNum) <= 1 || presetNum_num == nullptr) return 0;
    const std::int32_t free =
        LowestFreeNumber(presetNum, presetNum_num, 0, HIGHEST_PRESET, CurrentRowOf(presetNum) + 1);
    return free < 0 ? HIGHEST_PRESET + 1 : free;
}

std::int16_t CheckPresetNumNum(std::int16_t reason) {
    const int row = CurrentRowOf(presetNum);
    if (reason == SYS_CURRENT || reason == CMD_VALIDATE) {
        if (currentRadioModel == MODEL_K6560) {
            UngreyCell(presetNum_label, row);
        } else {
            GreyCell(presetNum_label, row);
        }
    }
    if (reason == EVT_SELECT || reason == CMD_VALIDATE) {
        const PRESET_REFUSALS* limits = RefusalsOf(currentRadioModel);
        if (limits != nullptr && CheckModelPresets(*limits, row) < 0) return -1;
    }
    if (!IsValidatingReason(reason)) return 0;
    return CheckNumberOnce(presetNum, presetNum_num);
}

std::int16_t CheckPresetNumLabel(std::int16_t) {
    return CheckLabel(presetNum, presetNum_label, false, PRESET_LABEL_CHARACTERS,
                      PRESET_LABEL_USED);
}

std::int16_t CheckPresetNumCallStr() {
    const int row = CurrentRowOf(presetNum);
    const char* text = presetNum_callStr->GetValue(row);
    if (CheckCallStringChars(text) < 0) return RefuseEdit(presetNum_callStr, CALL_CHARACTERS);
    if (const PRESET_REFUSALS* limits = RefusalsOf(currentRadioModel)) {
        if (RowsOf(presetNum) > limits->rows)
            return RefuseEdit(presetNum_callStr, limits->callRows);
        if (PresetNumberOf(row) > limits->highest)
            return RefuseEdit(presetNum_callStr, limits->callTooHigh);
    }
    if (text[0] == '\0') return RefuseEdit(presetNum_callStr, CALL_EMPTY);
    return 0;
}

// A model the page knows no limit of (none chosen) is held to the K6590's ten rows.
std::int16_t CheckPresetRowLimit(std::int16_t reason) {
    if (reason != EVT_SELECT && reason != CMD_VALIDATE) return 0;
    const int rows = RowsOf(presetNum);
    const bool largerTable = currentRadioModel == MODEL_K6595 || currentRadioModel == MODEL_K6560;
    if (rows > 10 && !largerTable) return RefuseEdit(presetNum_callStr, ROWS_10);
    if (rows > 20 && currentRadioModel == MODEL_K6595)
        return RefuseEdit(presetNum_callStr, ROWS_20);
    return 0;
}

std::int16_t CheckQuickAccesskey1(std::int16_t reason) {
    return CheckQuickAccessKey(quickAccesskey1, reason);
}

std::int16_t CheckQuickAccesskey2(std::int16_t reason) {
    return CheckQuickAccessKey(quickAccesskey2, reason);
}

// ---- Unit - Status Labels -----------------------------------------------------------------------
std::int32_t DefaultStatLabelsNum() {
    const std::int32_t free = FreeStatusNumber();
    return free < 0 ? LAST_STATUS : free;
}

char* DefaultStatLabelsMsg(char* buffer) {
    const std::int32_t free = FreeStatusNumber();
    if (free < FIRST_STATUS || free > LAST_STATUS) return buffer;
    // "STATUS" and the number in two digits: the eight characters the cell holds.
    std::memcpy(buffer, "STATUS", 6);
    buffer[6] = static_cast<char>('0' + free / 10);
    buffer[7] = static_cast<char>('0' + free % 10);
    buffer[8] = '\0';
    return buffer;
}

std::int16_t CheckStatLabelsNum(std::int16_t reason) {
    if (!IsValidatingReason(reason)) return 0;
    return CheckNumberOnce(statLabels, statLabels_num);
}

std::int16_t CheckStatLabelsMsg(std::int16_t) {
    return CheckLabel(statLabels, statLabels_msg, true, STATUS_LABEL_CHARACTERS, STATUS_LABEL_USED);
}
