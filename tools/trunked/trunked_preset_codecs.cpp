/*
 * Converts preset calls, status labels and quick access keys between their fields and the radio's
 * items. Call strings and labels are coded by number and not by row: each number gets its text, if
 * any, and an end mark, so the place in the item alone tells the number. Decoding call strings
 * builds the preset rows, and decoding preset labels then fills rows already there, so the call
 * strings must come first. Labels and quick keys follow `currentRadioModel`, which must be set
 * beforehand. Encoders leave the coded size in the item's cursor.
 */
#include "tools/trunked/trunked_preset_codecs.h"

#include <cstring>
#include <string>
#include <vector>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_rules.h"
#include "framework/fields/fi_string.h"
#include "framework/items/radio_item.h"
#include "tools/trunked/trunked_call_strings.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_identity.h"
#include "tools/trunked/trunked_radio_page.h"

namespace {

constexpr int PRESET_NUMBERS = 100;
constexpr int FIRST_STATUS = 1;
constexpr int STATUS_NUMBERS = 30;
constexpr int LABEL_LENGTH = 8;
// Lies below the printable ASCII characters, so no printable label character can be taken for it.
constexpr std::uint8_t LABEL_END = 0x0F;
constexpr int QUICK_KEY_1_BYTE = 0;
constexpr int QUICK_KEY_2_BYTE = 1;

constexpr PRESET_MODEL_ITEMS presetModelItems[] = {
    {MODEL_K6590, false, true, false},
    {MODEL_K6595, false, false, false},
    {MODEL_K6560, true, false, true},
};

// The last row in use whose cell holds the number, or -1: a number given twice is coded once.
int LastRowOf(const FI_ROW_ARRAY* array, FI_INTEGER* column, std::int32_t number) {
    // Searches from the end, so the later of two equal numbers wins: with 7 in rows 2 and 5, row 5
    // is coded.
    for (int row = RowsOf(array) - 1; row >= 0; --row)
        if (column->GetStoredValue(row) == number) return row;
    return -1;
}

std::int16_t EndItemAt(RADIO_ITEM* item, int size) {
    item->cursor = static_cast<std::uint16_t>(size);
    return 0;
}

void DecodeDone(RADIO_ITEM* item) {
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

// The codes of a preset's call string: a "#" that ends it is left out, as the radio dials it
// anyway.
void PutPresetCodes(CALL_DIGIT_WRITER& writer, const char* text) {
    std::size_t length = std::strlen(text);
    // Drops a single "#": "12##" is coded as "12#", and "#" alone as nothing. The length test
    // keeps an empty text from being read before its start.
    if (length > 0 && text[length - 1] == '#') --length;
    for (std::size_t k = 0; k < length; ++k) writer.Put(CallDigitCode(text[k]));
}

// Per number first .. first + count - 1 the label of its row and the end byte.
int EncodeLabels(RADIO_ITEM* item, const FI_ROW_ARRAY* array, FI_INTEGER* numbers,
                 FI_STRING* labels, int first, int count) {
    int at = 0;
    for (int number = first; number < first + count; ++number) {
        const int row = LastRowOf(array, numbers, number);
        if (row >= 0)
            for (const char* ch = labels->GetValue(row); *ch != '\0'; ++ch)
                item->SetData(at++, static_cast<std::uint8_t>(*ch));
        // Written for a number without a row too, or the labels after it would move to lower
        // numbers. With no labels at all, the 30 statuses give 30 end bytes.
        item->SetData(at++, LABEL_END);
    }
    return at;
}

// The labels of an item, segment by segment up to `count` of them; a segment is cut to what a
// label holds, and one the item ends in before its end byte is none.
std::vector<std::string> LabelSegments(const RADIO_ITEM& item, int count) {
    std::vector<std::string> segments;
    std::string label;
    for (int at = 0; at < item.GetSize() && static_cast<int>(segments.size()) < count; ++at) {
        const int byte = ItemByte(item, at);
        if (byte == LABEL_END) {
            segments.push_back(label);
            label.clear();
        } else if (byte != 0 && static_cast<int>(label.size()) < LABEL_LENGTH) {
            // Characters beyond the eighth are dropped while the scan runs on to the end byte, so
            // the next label still starts in the right place.
            label += static_cast<char>(byte);
        }
    }
    return segments;
}

std::int16_t EncodeQuickKey(RADIO_ITEM* item, FI_INTEGER* key, int byte) {
    if (!PresetItemsOf(currentRadioModel).quickAccessKeys) return EndItemAt(item, 0);
    item->OrData(byte, static_cast<std::uint8_t>(key->GetStoredValue(0)));
    // The size comes from the item and not from the byte just written, so it does not depend on
    // which key was coded.
    return EndItemAt(item, ItemValueSize(*item));
}

void DecodeQuickKey(RADIO_ITEM* item, FI_INTEGER* key, int byte) {
    // On a model without these keys the field keeps the value it had.
    if (PresetItemsOf(currentRadioModel).quickAccessKeys)
        key->SetStoredValue(ItemByte(*item, byte), 0);
    DecodeDone(item);
}

}  // namespace

PRESET_MODEL_ITEMS PresetItemsOf(std::int16_t model) {
    for (const PRESET_MODEL_ITEMS& row : presetModelItems)
        if (row.model == model) return row;
    // A model not listed has none of the optional items, so its labels and quick keys are coded
    // with size 0.
    return {model, false, false, false};
}

std::int16_t EncodePresetNumCallStr(FI_ITEM*, RADIO_ITEM* item, int) {
    CALL_DIGIT_WRITER writer(*item);
    for (int number = 0; number < PRESET_NUMBERS; ++number) {
        const int row = LastRowOf(presetNum, presetNum_num, number);
        if (row >= 0) PutPresetCodes(writer, presetNum_callStr->GetValue(row));
        writer.Put(CALL_STRING_END);
    }
    writer.Finish();
    return EndItemAt(item, writer.Position());
}

void DecodePresetNumCallStr(RADIO_ITEM* item, FI_ITEM*, int) {
    CALL_DIGIT_READER reader(*item);
    int segment = 0;
    int rows = 0;
    std::string text;
    for (int code = reader.Next(); code >= 0; code = reader.Next()) {
        if (code != CALL_STRING_END) {
            if (static_cast<int>(text.size()) < CALL_STRING_LENGTH) text += CallDigitChar(code);
            continue;
        }
        // Empty segments advance the number but take no row: if the first two are empty and the
        // third holds "5", preset 2 goes into row 0. Text after the last end code is not stored.
        if (!text.empty() && segment < PRESET_NUMBERS && rows < presetNum->MaximumRows()) {
            UseDecodedRow(presetNum, rows);
            presetNum_num->SetStoredValue(segment, rows);
            presetNum_callStr->SetValue(text.c_str(), rows);
            ++rows;
        }
        text.clear();
        ++segment;
    }
    // Set last, when the count is known; rows beyond it drop out of use.
    presetNum->SetRowsInUse(rows);
    DecodeDone(item);
}

std::int16_t EncodePresetNumLabel(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!PresetItemsOf(currentRadioModel).presetLabels) return EndItemAt(item, 0);
    return EndItemAt(
        item, EncodeLabels(item, presetNum, presetNum_num, presetNum_label, 0, PRESET_NUMBERS));
}

void DecodePresetNumLabel(RADIO_ITEM* item, FI_ITEM*, int) {
    if (PresetItemsOf(currentRadioModel).presetLabels) {
        const std::vector<std::string> labels = LabelSegments(*item, PRESET_NUMBERS);
        for (int row = 0; row < RowsOf(presetNum); ++row) {
            const std::int32_t number = presetNum_num->GetStoredValue(row);
            // A row whose number has no segment, as in a short item, keeps its label.
            if (number >= 0 && number < static_cast<std::int32_t>(labels.size()))
                presetNum_label->SetValue(labels[static_cast<std::size_t>(number)].c_str(), row);
        }
    }
    DecodeDone(item);
}

std::int16_t EncodeStatLabelsMsg(FI_ITEM*, RADIO_ITEM* item, int) {
    if (!PresetItemsOf(currentRadioModel).statusLabels) return EndItemAt(item, 0);
    return EndItemAt(item, EncodeLabels(item, statLabels, statLabels_num, statLabels_msg,
                                        FIRST_STATUS, STATUS_NUMBERS));
}

void DecodeStatusLabelRows(const RADIO_ITEM& item) {
    int rows = 0;
    // Without status labels the row count stays 0 and the table is emptied, whereas preset labels
    // are left as they were.
    if (PresetItemsOf(currentRadioModel).statusLabels) {
        const std::vector<std::string> labels = LabelSegments(item, STATUS_NUMBERS);
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (labels[k].empty()) continue;
            UseDecodedRow(statLabels, rows);
            // Segments count from 0 and statuses from 1, so segment 4 is status 5.
            statLabels_num->SetStoredValue(FIRST_STATUS + static_cast<std::int32_t>(k), rows);
            statLabels_msg->SetValue(labels[k].c_str(), rows);
            ++rows;
        }
    }
    statLabels->SetRowsInUse(rows);
}

std::int16_t EncodeQuickAccesskey1(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeQuickKey(item, quickAccesskey1, QUICK_KEY_1_BYTE);
}

void DecodeQuickAccesskey1(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeQuickKey(item, quickAccesskey1, QUICK_KEY_1_BYTE);
}

std::int16_t EncodeQuickAccesskey2(FI_ITEM*, RADIO_ITEM* item, int) {
    return EncodeQuickKey(item, quickAccesskey2, QUICK_KEY_2_BYTE);
}

void DecodeQuickAccesskey2(RADIO_ITEM* item, FI_ITEM*, int) {
    DecodeQuickKey(item, quickAccesskey2, QUICK_KEY_2_BYTE);
}
