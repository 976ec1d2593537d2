// Items 10, 134, 135 and 152 against bytes worked out by hand from their layouts.
#include "tools/trunked/trunked_preset_codecs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_string.h"
#include "tests/tools/trunked/trunked_config_fixture.h"

namespace {

using TrunkedPresetCodecs = TrunkedConfigTest;

struct Preset {
    std::int32_t number;
    std::string callString;
    std::string label;
    bool operator==(const Preset&) const = default;
};

void PrintTo(const Preset& p, std::ostream* out) {
    *out << "{" << p.number << " \"" << p.callString << "\" \"" << p.label << "\"}";
}

using Presets = std::vector<Preset>;

void SetPresets(std::initializer_list<Preset> presets) {
    int row = 0;
    for (const Preset& p : presets) {
        presetNum_num->SetStoredValue(p.number, row);
        presetNum_callStr->SetValue(p.callString.c_str(), row);
        presetNum_label->SetValue(p.label.c_str(), row);
        ++row;
    }
    presetNum->SetRowsInUse(row);
}

std::vector<int> Repeated(std::vector<int> bytes, int value, int times) {
    bytes.insert(bytes.end(), static_cast<std::size_t>(times), value);
    return bytes;
}

Presets PresetRows() {
    Presets rows;
    for (int row = 0; row < presetNum->RowsInUse(); ++row)
        rows.push_back({presetNum_num->GetStoredValue(row), presetNum_callStr->GetValue(row),
                        presetNum_label->GetValue(row)});
    return rows;
}

TEST_F(TrunkedPresetCodecs, TwoPresetsFillTheHundredNumbersOfItem10) {
    currentRadioModel = MODEL_K6590;
    SetPresets({{0, "12", ""}, {2, "3", ""}});
    // 1 2 F | F | 3 F | F for each of the numbers 3 to 99 | and the pad F.
    EXPECT_EQ(BytesOf(Encode(), 10), Repeated({0x12, 0xFF, 0x3F}, 0xFF, 49));
    SetPresets({{5, "9", ""}});
    Decode({{10, Repeated({0x12, 0xFF, 0x3F}, 0xFF, 49)}}, CMD_LOAD);
    EXPECT_EQ(PresetRows(), (Presets{{0, "12", ""}, {2, "3", ""}}));
}

TEST_F(TrunkedPresetCodecs, AFinalHashIsLeftOutAndAnInnerOneKept) {
    currentRadioModel = MODEL_K6595;
    SetPresets({{0, "12#", ""}, {1, "1#2", ""}, {2, "*", ""}});
    // 1 2 F | 1 B 2 F | A F | 97 end codes, the last one padded.
    EXPECT_EQ(BytesOf(Encode(), 10), Repeated({0x12, 0xF1, 0xB2, 0xFA, 0xFF}, 0xFF, 48));
    Decode({{10, Repeated({0x12, 0xF1, 0xB2, 0xFA, 0xFF}, 0xFF, 48)}}, CMD_LOAD);
    EXPECT_EQ(PresetRows(), (Presets{{0, "12", ""}, {1, "1#2", ""}, {2, "*", ""}}));
}

TEST_F(TrunkedPresetCodecs, ANumberGivenTwiceIsCodedFromItsLastRow) {
    currentRadioModel = MODEL_K6560;
    SetPresets({{1, "5", "OLD"}, {1, "6", "NEW"}});
    ITEM_LIST* items = Encode();
    EXPECT_EQ(BytesOf(items, 10), Repeated({0xF6}, 0xFF, 50));
    EXPECT_EQ(BytesOf(items, 134), Repeated({0x0F, 'N', 'E', 'W', 0x0F}, 0x0F, 98));
}

TEST_F(TrunkedPresetCodecs, DecodingStaysWithinTheHundredPresetsAndTheFieldsLength) {
    currentRadioModel = MODEL_K6560;
    // Segment 0: 40 digits 7; segment 1 empty; segment 2 "8"; then 97 empty segments to number
    // 99 and one more segment of text, number 100, which no preset can have.
    std::vector<int> item = Repeated({}, 0x77, 20);
    item.insert(item.end(), {0xFF, 0x8F});
    item = Repeated(item, 0xFF, 48);        // 96 end codes: numbers 3 to 98
    item.insert(item.end(), {0xF9, 0x9F});  // number 99 empty, number 100 "99"
    Decode({{10, item}}, CMD_LOAD);
    EXPECT_EQ(PresetRows(), (Presets{{0, std::string(31, '7'), ""}, {2, "8", ""}}));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(TrunkedPresetCodecs, OnlyTheK6560HasPresetLabels) {
    SetPresets({{0, "1", "AB"}, {2, "2", "C"}});
    currentRadioModel = MODEL_K6560;
    const std::vector<int> labels = Repeated({'A', 'B', 0x0F, 0x0F, 'C', 0x0F}, 0x0F, 97);
    EXPECT_EQ(BytesOf(Encode(), 134), labels);
    // Preset 0 takes the first segment like any other number; a segment is cut to eight bytes,
    // and a number beyond the item's segments keeps no label.
    Decode({{10, Repeated({0x1F, 0xF2, 0xF3}, 0xFF, 48)},
            {134,
             {'Z', 'E', 'R', 'O', 0x0F, 0x0F, 'T', 'W', 'O', 'L', 'O', 'N', 'G', 'E', 'R', 0x0F}}},
           CMD_LOAD);
    EXPECT_EQ(PresetRows(), (Presets{{0, "1", "ZERO"}, {2, "2", "TWOLONGE"}, {3, "3", ""}}));
    for (std::int16_t model : {MODEL_K6590, MODEL_K6595}) {
        SCOPED_TRACE(model);
        currentRadioModel = model;
        SetPresets({{0, "1", "AB"}});
        EXPECT_EQ(BytesOf(Encode(), 134), std::vector<int>{}) << "left out";
        Decode({{10, Repeated({0x1F}, 0xFF, 50)}, {134, {'A', 'B', 0x0F}}}, CMD_LOAD);
        EXPECT_EQ(PresetRows(), (Presets{{0, "1", ""}}));
    }
}

TEST_F(TrunkedPresetCodecs, OnlyTheK6560HasStatusLabels) {
    statLabels_num->SetStoredValue(3, 0);
    statLabels_msg->SetValue("X", 0);
    statLabels_num->SetStoredValue(1, 1);
    statLabels_msg->SetValue("ST1", 1);
    statLabels->SetRowsInUse(2);
    currentRadioModel = MODEL_K6560;
    EXPECT_EQ(BytesOf(Encode(), 135), Repeated({'S', 'T', '1', 0x0F, 0x0F, 'X', 0x0F}, 0x0F, 27));
    // Segment 2 is empty; segment 4 is cut to eight bytes; segment 31 has no status number.
    std::vector<int> item = {'A', 0x0F, 0x0F, 'C', 0x0F, 'D', '1', '2',
                             '3', '4',  '5',  '6', '7',  '8', 0x0F};
    item = Repeated(item, 0x0F, 26);
    item.insert(item.end(), {'Q', 0x0F});
    databaseVersion = 5;
    Decode({{135, item}}, CMD_LOAD);
    ASSERT_EQ(statLabels->RowsInUse(), 3);
    EXPECT_EQ(statLabels_num->GetStoredValue(0), 1);
    EXPECT_STREQ(statLabels_msg->GetValue(0), "A");
    EXPECT_EQ(statLabels_num->GetStoredValue(1), 3);
    EXPECT_STREQ(statLabels_msg->GetValue(1), "C");
    EXPECT_EQ(statLabels_num->GetStoredValue(2), 4);
    EXPECT_STREQ(statLabels_msg->GetValue(2), "D1234567");
    EXPECT_EQ(databaseVersion, 9) << "the status labels convert an older database";

    currentRadioModel = MODEL_K6595;
    EXPECT_EQ(BytesOf(Encode(), 135), std::vector<int>{}) << "left out";
    Decode({{135, {'A', 0x0F}}}, CMD_LOAD);
    EXPECT_EQ(statLabels->RowsInUse(), 0) << "no status rows on a K6595";
}

TEST_F(TrunkedPresetCodecs, OnlyTheK6590HasQuickAccessKeys) {
    quickAccesskey1->SetStoredValue(3, 0);
    quickAccesskey2->SetStoredValue(7, 0);
    currentRadioModel = MODEL_K6590;
    EXPECT_EQ(BytesOf(Encode(), 152), (std::vector<int>{3, 7}));
    Decode({{152, {9, 4}}}, CMD_LOAD);
    EXPECT_EQ(quickAccesskey1->GetStoredValue(0), 9);
    EXPECT_EQ(quickAccesskey2->GetStoredValue(0), 4);
    for (std::int16_t model : {MODEL_K6595, MODEL_K6560}) {
        SCOPED_TRACE(model);
        currentRadioModel = model;
        EXPECT_EQ(BytesOf(Encode(), 152), std::vector<int>{});
        Decode({{152, {9, 4}}}, CMD_LOAD);
        EXPECT_EQ(quickAccesskey1->GetStoredValue(0), 0);
        EXPECT_EQ(quickAccesskey2->GetStoredValue(0), 0);
    }
}

}  // namespace
