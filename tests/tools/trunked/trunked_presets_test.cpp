#include "tools/trunked/trunked_presets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/trunked/trunked_table_fixture.h"
#include "tools/trunked/trunked_field_table.h"

namespace {

const char ROWS_10[] =
    "ERROR! The Maximum number of rows for this Radio Model is 10. The rows which are after 10 "
    "should be deleted.";
const char ROWS_20[] =
    "ERROR! The Maximum number of rows for this Radio Model is 20. The rows which are after 20 "
    "should be deleted.";
const char K6590_NUMBERS[] =
    "ERROR! K6590 only can have 10 preset numbers. This row should be deleted.";
const char K6595_NUMBERS[] =
    "ERROR! K6595 only can have 20 preset numbers. This row should be deleted.";
const char RANGE_0_9[] = "ERROR! The valid Preset Number range is from 0 to 9.";
const char RANGE_0_19[] = "ERROR! The valid Preset Number range is from 0 to 19.";
const char NUMBER_USED[] = "ERROR! Invalid Number - it has already been used";
const char CALL_CHARACTERS[] =
    "ERROR! CALL STRINGS may contain the following characters '0' - '9', '*' and '#'.";
const char CALL_EMPTY[] = "ERROR! A Empty CALL STRING is not Valid.";

struct PresetCase {
    const char* name;
    std::int16_t model;
    int rows;
    std::int32_t number;  // of the last row, the one edited
    std::int16_t reason;
    std::int16_t result;
    const char* message;  // "" for none
};

class TrunkedPresets : public TrunkedTableTest {
  protected:
    // Rows numbered 0, 1, 2 ... with the call string "1", the row under edit holding `number`.
    void SetPresets(int rows, int editedRow, std::int32_t number) {
        for (int row = 0; row < rows; ++row) {
            presetNum_num->SetStoredValue(row, row);
            presetNum_callStr->SetValue("1", row);
        }
        presetNum->SetRowsInUse(rows);
        presetNum_num->SetStoredValue(number, editedRow);
        AtRow(presetNum, editedRow);
    }
    // Each case with its model and rows, the last row edited and checked for the case's reason.
    template <typename CHECK>
    void ExpectPresetCases(const std::vector<PresetCase>& cases, CHECK check) {
        for (const PresetCase& c : cases) {
            SCOPED_TRACE(c.name);
            currentRadioModel = c.model;
            SetPresets(c.rows, c.rows - 1, c.number);
            EXPECT_EQ(check(c.reason), c.result);
            EXPECT_EQ(TakeFieldMessage(), c.message);
        }
    }
};

TEST_F(TrunkedPresets, ThePresetNumberIsHeldToTheModelsTable) {
    const std::vector<PresetCase> cases = {
        {"K6590 eleventh row", MODEL_K6590, 11, 10, EVT_SELECT, -1, ROWS_10},
        {"K6590 number 10", MODEL_K6590, 3, 10, EVT_SELECT, -1, K6590_NUMBERS},
        {"K6590 number 9", MODEL_K6590, 10, 9, CMD_VALIDATE, 0, ""},
        {"K6595 21st row", MODEL_K6595, 21, 20, CMD_VALIDATE, -1, RANGE_0_19},
        {"K6595 number 20", MODEL_K6595, 3, 20, EVT_SELECT, -1, K6595_NUMBERS},
        {"K6595 number 19", MODEL_K6595, 20, 19, EVT_SELECT, 0, ""},
        {"K6560 number 99", MODEL_K6560, 100, 99, EVT_SELECT, 0, ""},
        {"the model limits only on a press or validation", MODEL_K6590, 11, 10, SYS_NON_CURRENT, 0,
         ""},
        {"a number twice", MODEL_K6560, 3, 1, SYS_NON_CURRENT, -1, NUMBER_USED},
        {"a number twice, pressed", MODEL_K6595, 3, 0, EVT_SELECT, -1, NUMBER_USED},
        {"a single row", MODEL_K6590, 1, 7, EVT_SELECT, 1, ""},
        {"entering the field", MODEL_K6560, 3, 1, SYS_CURRENT, 0, ""},
    };
    ExpectPresetCases(cases, CheckPresetNumNum);
}

TEST_F(TrunkedPresets, TheCallStringIsCheckedAfterTheModelsTable) {
    const std::vector<PresetCase> cases = {
        {"K6590 eleventh row", MODEL_K6590, 11, 3, 0, -1, ROWS_10},
        {"K6590 number 10", MODEL_K6590, 3, 10, 0, -1, RANGE_0_9},
        {"K6595 21st row", MODEL_K6595, 21, 3, 0, -1, ROWS_20},
        {"K6595 number 20", MODEL_K6595, 3, 20, 0, -1, RANGE_0_19},
        {"K6560 number 99", MODEL_K6560, 100, 99, 0, 0, ""},
    };
    ExpectPresetCases(cases, [](std::int16_t) { return CheckPresetNumCallStr(); });
    struct TextCase {
        const char* text;
        std::int16_t result;
        const char* message;
    } texts[] = {
        {"0123456789*#", 0, ""},
        {"12A", -1, CALL_CHARACTERS},
        {"1 2", -1, CALL_CHARACTERS},
        {"", -1, CALL_EMPTY},
    };
    currentRadioModel = MODEL_K6590;
    for (const TextCase& c : texts) {
        SCOPED_TRACE(c.text);
        // Characters come before the model's table: an eleventh row with a bad text.
        SetPresets(11, 10, 3);
        presetNum_callStr->SetValue(c.text, 10);
        EXPECT_EQ(CheckPresetNumCallStr(), -1);
        EXPECT_EQ(TakeFieldMessage(), c.message == CALL_CHARACTERS ? CALL_CHARACTERS : ROWS_10);
        SetPresets(2, 1, 1);
        presetNum_callStr->SetValue(c.text, 1);
        EXPECT_EQ(CheckPresetNumCallStr(), c.result);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

TEST_F(TrunkedPresets, TheRowLimitOfTheCallStringKnowsEachModel) {
    const std::vector<PresetCase> cases = {
        {"K6590 eleventh row", MODEL_K6590, 11, 10, EVT_SELECT, -1, ROWS_10},
        {"no model, eleventh row", MODEL_NONE, 11, 10, CMD_VALIDATE, -1, ROWS_10},
        {"K6595 eleventh row", MODEL_K6595, 11, 10, EVT_SELECT, 0, ""},
        {"K6595 21st row", MODEL_K6595, 21, 20, EVT_SELECT, -1, ROWS_20},
        {"K6560 21st row", MODEL_K6560, 21, 20, EVT_SELECT, 0, ""},
        {"leaving the field", MODEL_K6590, 11, 10, SYS_NON_CURRENT, 0, ""},
    };
    ExpectPresetCases(cases, CheckPresetRowLimit);
}

TEST_F(TrunkedPresets, OnlyTheK6560EditsTheLabelOfAPreset) {
    SetPresets(2, 1, 1);
    ShowRows(presetNum_label, 2);
    for (std::int16_t model : {MODEL_K6590, MODEL_K6595, MODEL_K6560}) {
        SCOPED_TRACE(model);
        currentRadioModel = model;
        EXPECT_EQ(CheckPresetNumNum(SYS_CURRENT), 0);
        EXPECT_EQ(CellGreyed(presetNum_label, 1), model != MODEL_K6560);
        EXPECT_FALSE(CellGreyed(presetNum_label, 0)) << "the row edited alone";
    }
}

TEST_F(TrunkedPresets, ANewPresetTakesTheLowestFreeNumber) {
    EXPECT_EQ(DefaultPresetNumNum(), 0) << "no row yet";
    // Rows 0, 1, 3 and the row just opened below row 1, which still holds row 2's old 3.
    for (int row = 0; row < 4; ++row) presetNum_num->SetStoredValue(row, row);
    presetNum_num->SetStoredValue(3, 2);
    presetNum->SetRowsInUse(4);
    AtRow(presetNum, 1);
    EXPECT_EQ(DefaultPresetNumNum(), 2);
    for (int row = 0; row < 100; ++row) presetNum_num->SetStoredValue(row, row);
    presetNum->SetRowsInUse(100);
    AtRow(presetNum, 98);
    EXPECT_EQ(DefaultPresetNumNum(), 99);
}

TEST_F(TrunkedPresets, LabelsAreKeypadCharactersDialledByNoOtherPreset) {
    struct LabelCase {
        const char* typed;
        const char* other;
        std::int16_t result;
        const char* stored;
        const char* message;
    } cases[] = {
        {"abc", "ABD", 0, "ABC", ""},
        {"2bc", "ABC", -1, "2BC",
         "ERROR! The preset call string label entered has already been used by another call "
         "string number."},
        {"Q-Z1", "ZQ1-", -1, "Q-Z1",
         "ERROR! The preset call string label entered has already been used by another call "
         "string number."},
        {"AB", "ABC", 0, "AB", ""},
        {"", "", 0, "", ""},
        {"A.B", "X", -1, "A.B",
         "ERROR! The preset call string label entered contains invalid characters."},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.typed);
        SetPresets(2, 1, 1);
        presetNum_label->SetValue(c.other, 0);
        presetNum_label->SetValue(c.typed, 1);
        EXPECT_EQ(CheckPresetNumLabel(SYS_CURRENT), c.result) << "any reason";
        EXPECT_STREQ(presetNum_label->GetValue(1), c.stored);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

TEST_F(TrunkedPresets, KeypadDigitsFollowTheKeyGroups) {
    EXPECT_EQ(LabelToKeypadDigits("1QZ-2ABC"), "00001111");
    EXPECT_EQ(LabelToKeypadDigits("SWY0"), "6889");
    EXPECT_EQ(LabelToKeypadDigits(""), "");
    EXPECT_EQ(LabelToKeypadDigits("A.B"), "1.1") << "a character of no group stands for itself";
}

TEST_F(TrunkedPresets, AQuickAccessKeyNamesAPresetInUse) {
    SetPresets(3, 2, 5);
    quickAccesskey1->SetStoredValue(5, 0);
    EXPECT_EQ(CheckQuickAccesskey1(EVT_SELECT), 0);
    quickAccesskey2->SetStoredValue(4, 0);
    EXPECT_EQ(CheckQuickAccesskey2(SYS_NON_CURRENT), -1);
    EXPECT_EQ(TakeFieldMessage(), "ERROR! This number does not exist.");
    EXPECT_EQ(CheckQuickAccesskey2(SYS_CURRENT), 0) << "entering it";
    presetNum->SetRowsInUse(2);
    EXPECT_EQ(CheckQuickAccesskey1(CMD_VALIDATE), -1) << "the row of 5 is no longer in use";
    EXPECT_EQ(TakeFieldMessage(), "ERROR! This number does not exist.");
}

// ---- Status labels ------------------------------------------------------------------------------

class TrunkedStatusLabels : public TrunkedTableTest {
  protected:
    // A row inserted below the current one, as the table window makes it: the rows in use grow,
    // and the new row takes its column defaults.
    void InsertRow() {
        const int rows = statLabels->RowsInUse();
        if (rows > 0) AtRow(statLabels, rows - 1);
        statLabels->SetRowsInUse(rows + 1);
        statLabels_num->SetDefault(rows);
        statLabels_msg->SetDefault(rows);
    }
};

TEST_F(TrunkedStatusLabels, RowsAddedOneAfterAnotherTakeTheNextNumbersAndLabels) {
    for (int k = 0; k < 3; ++k) InsertRow();
    EXPECT_EQ(statLabels_num->GetStoredValue(0), 1);
    EXPECT_EQ(statLabels_num->GetStoredValue(1), 2);
    EXPECT_EQ(statLabels_num->GetStoredValue(2), 3);
    EXPECT_STREQ(statLabels_msg->GetValue(0), "STATUS01");
    EXPECT_STREQ(statLabels_msg->GetValue(1), "STATUS02");
    EXPECT_STREQ(statLabels_msg->GetValue(2), "STATUS03");
    while (statLabels->RowsInUse() < 30) InsertRow();
    EXPECT_EQ(statLabels_num->GetStoredValue(29), 30);
    EXPECT_STREQ(statLabels_msg->GetValue(29), "STATUS30");
    // Every number taken: 30 again, and the text provider leaves its buffer alone.
    AtRow(statLabels, 29);
    EXPECT_EQ(DefaultStatLabelsNum(), 30);
    char buffer[9] = "KEPT";
    EXPECT_STREQ(DefaultStatLabelsMsg(buffer), "KEPT");
}

TEST_F(TrunkedStatusLabels, AStatusNumberIsUsedOnceForEveryNumber) {
    for (std::int32_t number = 1; number <= 30; ++number) {
        SCOPED_TRACE(number);
        statLabels_num->SetStoredValue(number, 0);
        statLabels_num->SetStoredValue(number == 30 ? 1 : number + 1, 1);
        statLabels_num->SetStoredValue(number, 2);
        statLabels->SetRowsInUse(3);
        AtRow(statLabels, 2);
        EXPECT_EQ(CheckStatLabelsNum(SYS_NON_CURRENT), -1);
        EXPECT_EQ(TakeFieldMessage(), NUMBER_USED);
        AtRow(statLabels, 1);
        EXPECT_EQ(CheckStatLabelsNum(EVT_SELECT), 0);
    }
    statLabels->SetRowsInUse(1);
    AtRow(statLabels, 0);
    EXPECT_EQ(CheckStatLabelsNum(CMD_VALIDATE), 1);
    EXPECT_EQ(CheckStatLabelsNum(SYS_CURRENT), 0);
}

TEST_F(TrunkedStatusLabels, LabelsAreKeypadCharactersDialledByNoOtherStatusEvenEmpty) {
    struct LabelCase {
        const char* typed;
        const char* other;
        std::int16_t result;
        const char* stored;
        const char* message;
    } cases[] = {
        {"go-on", "GOON", 0, "GO-ON", ""},
        {"abc", "2BC", -1, "ABC",
         "ERROR! The status label entered has already been used by another status number."},
        {"", "", -1, "",
         "ERROR! The status label entered has already been used by another status number."},
        {"OK!", "X", -1, "OK!", "ERROR! The status label entered contains invalid characters."},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.typed);
        statLabels->SetRowsInUse(2);
        AtRow(statLabels, 0);
        statLabels_msg->SetValue(c.typed, 0);
        statLabels_msg->SetValue(c.other, 1);
        EXPECT_EQ(CheckStatLabelsMsg(SYS_NON_CURRENT), c.result);
        EXPECT_STREQ(statLabels_msg->GetValue(0), c.stored);
        EXPECT_EQ(TakeFieldMessage(), c.message);
    }
}

}  // namespace
