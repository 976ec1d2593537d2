// The rules of the "Unit - Preset Calls" and "Unit - Status Labels" pages of kprog60t: preset
// numbers, labels and call strings within the limits of each model, the two quick access keys,
// and the status numbers and labels. Labels are told apart by the keys that dial them, so two
// labels of the same keys are one label. Callbacks of the field table; the rows are those of
// `presetNum` and `statLabels`, which the field list owns.
#pragma once

#include <cstdint>
#include <string>

// The keypad keys that dial a label: per character the digit of its key group ("1QZ-", "2ABC",
// "3DEF", "4GHI", "5JKL", "6MNO", "7PRS", "8TUV", "9WXY", "0" are "0" to "9"); a character of no
// group stands for itself.
std::string LabelToKeypadDigits(const char* label);

// ---- Unit - Preset Calls (row r: the current row of `presetNum`) ----
// 0 for the first row, else the lowest number 0 .. 99 no other row has (the row being opened not
// counted), 100 when every number is taken.
std::int32_t DefaultPresetNumNum();
// SYS_CURRENT and CMD_VALIDATE: the label cell of row r editable only on the K6560. EVT_SELECT and
// CMD_VALIDATE: the model's rows and numbers. Then, with the focus leaving too, the number once.
// 1 for a single row, 0, or -1.
std::int16_t CheckPresetNumNum(std::int16_t reason);
// Any reason: the label in capitals, of the keypad characters only, dialled by no other row.
std::int16_t CheckPresetNumLabel(std::int16_t reason);
// The call string's characters, the model's rows and numbers, and not empty.
std::int16_t CheckPresetNumCallStr();
// EVT_SELECT and CMD_VALIDATE: the rows of the model.
std::int16_t CheckPresetRowLimit(std::int16_t reason);
// EVT_SELECT, CMD_VALIDATE, SYS_NON_CURRENT: the key names a preset number in use.
std::int16_t CheckQuickAccesskey1(std::int16_t reason);
std::int16_t CheckQuickAccesskey2(std::int16_t reason);

// ---- Unit - Status Labels (row r: the current row of `statLabels`) ----
// 1 for the first row, else the lowest number 1 .. 30 no other row has (the row being opened not
// counted), 30 when every number is taken.
std::int32_t DefaultStatLabelsNum();
// "STATUS" and that number in two digits; the buffer is left as it is when every number is taken.
char* DefaultStatLabelsMsg(char* buffer);
// EVT_SELECT, CMD_VALIDATE, SYS_NON_CURRENT: the number once; 1 for a single row.
std::int16_t CheckStatLabelsNum(std::int16_t reason);
// Any reason: the label in capitals, of the keypad characters only, dialled by no other row.
std::int16_t CheckStatLabelsMsg(std::int16_t reason);
