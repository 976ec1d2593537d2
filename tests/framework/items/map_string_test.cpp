/*
 * Checks how MAP_STRING turns the texts of a field into item bytes and back, for the codings 1 to
 * 4 and for callbacks used in their place. Two tables drive most of it: one encodes texts, spoils
 * the field and decodes again, the other decodes damaged bytes. All tests work through a MAPLIST,
 * so item sizes and shown counts are settled by MapFieldsToItems and MapItemsToFields. The
 * callback test records its calls in vectors that both callbacks share and that are emptied for
 * each coding.
 */
#include "framework/items/map_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/items/map_list.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/framework/items/map_test_support.h"

namespace {

// One field with its entry settings, the bytes that encoding must give and the texts that decoding
// these must give back.
struct CODING_CASE {
    const char* name;
    int coding;
    int bytesPerValue;
    int startByte;
    int maxLength;
    int fieldLength;
    // One text per cell; the number of texts sets the number of cells.
    std::vector<std::string> texts;
    const char* bytes;
    // Differs from texts where the coding cuts, pads or drops characters.
    std::vector<std::string> decoded;
};

// In slots, startByte counts from the start of each slot: two slots of 5 with start 1 make 10
// bytes, the texts at 1 and 6. Packed texts ignore slots and take half a byte per character, with
// * as A, # as B and F as the end. So "12" and "3*" run on as 1 2 F 3 A F, and "1#3" as 1 B 3 F.
// In coding 3, "12*a?>#9" loses ? and # and is padded with two blanks.
const CODING_CASE CODING_CASES[] = {
    {"NUL-ended texts in their slots",
     1,
     5,
     1,
     3,
     4,
     {"AB", ""},
     "00 41 42 00 00 00 00 00 00 00",
     {"AB", ""}},
    {"a NUL-ended text cut so that its NUL fits",
     1,
     4,
     0,
     8,
     8,
     {"ABCDEFG"},
     "41 42 43 00",
     {"ABC"}},
    {"a NUL-ended text cut to its maximum",
     1,
     8,
     0,
     2,
     8,
     {"ABCD"},
     "41 42 00 00 00 00 00 00",
     {"AB"}},
    {"blank-padded to the field's length", 2, 6, 1, 8, 4, {"AB"}, "00 41 42 20 20 00", {"AB  "}},
    {"blank-padded within the slot", 2, 3, 0, 8, 6, {"ABCDEF"}, "41 42 43", {"ABC"}},
    {"digits as their values, signs and letters kept",
     3,
     8,
     0,
     8,
     8,
     {"12*a?>#9"},
     "01 02 2A 61 3E 09 20 20",
     {"12*a>9  "}},
    {"packed digits run on from text to text",
     4,
     8,
     0,
     0,
     4,
     {"12", "3*"},
     "12 F3 AF",
     {"12", "3*"}},
    {"a packed text ending in a high half is padded", 4, 8, 0, 0, 4, {"1#3"}, "1B 3F", {"1#3"}},
    {"packed digits drop other characters",
     4,
     8,
     0,
     0,
     4,
     {"1-2", "", "A9"},
     "12 FF 9F",
     {"12", "", "9"}},
};

TEST(MapString, EveryCodingRoundTrips) {
    for (const CODING_CASE& c : CODING_CASES) {
        SCOPED_TRACE(c.name);
        const int cells = static_cast<int>(c.texts.size());
        auto field = MakeString(c.fieldLength, cells);
        for (int i = 0; i < cells; ++i)
            field->SetValue(c.texts[static_cast<std::size_t>(i)].c_str(), i);
        MAPLIST mapList;
        mapList.AddEntry(new MAP_STRING(9, c.coding, c.bytesPerValue, c.startByte, c.maxLength,
                                        field.get(), 0, nullptr, nullptr, nullptr, 0, 0));
        MapFieldsToItems(&mapList);
        EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(9)), c.bytes);
        // Spoils the texts, and the next step the shown count, so that a decoding that did nothing
        // could not pass.
        for (int i = 0; i < cells; ++i) field->SetValue("X", i);
        field->SetShownCount(1, 0);
        MapItemsToFields(&mapList, CMD_LOAD);
        std::vector<std::string> decoded;
        // The shown count was put to 1, so a case with more texts passes only if decoding raises
        // it again.
        for (int i = 0; i < field->GetShownCount(0); ++i) decoded.emplace_back(field->GetValue(i));
        EXPECT_EQ(decoded, c.decoded);
    }
}

// The first text takes three halves, 1 2 F, so the second starts in the low half of byte 1. Both
// encoding and decoding must carry this place over from one entry to the next; the bytes equal
// those of one field with two cells.
TEST(MapString, PackedEntriesOfOneItemShareTheHalfByte) {
    auto first = MakeString(4);
    auto second = MakeString(4);
    first->SetValue("12", 0);
    second->SetValue("3*", 0);
    MAPLIST mapList;
    mapList.AddEntry(
        new MAP_STRING(9, 4, 8, 0, 0, first.get(), 0, nullptr, nullptr, nullptr, 0, 0));
    mapList.AddEntry(
        new MAP_STRING(9, 4, 8, 0, 0, second.get(), 0, nullptr, nullptr, nullptr, 0, 0));
    MapFieldsToItems(&mapList);
    EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(9)), "12 F3 AF");
    first->SetValue("", 0);
    second->SetValue("", 0);
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_STREQ(first->GetValue(0), "12");
    EXPECT_STREQ(second->GetValue(0), "3*");
}

// Bytes that encoding would not have produced for this field, with the texts that may still be
// taken from them.
struct DAMAGED_CASE {
    const char* name;
    int coding;
    const char* bytes;
    std::vector<std::string> decoded;
};

// A field of 3 characters in two cells; slots of 4 bytes.
const DAMAGED_CASE DAMAGED_CASES[] = {
    {"a NUL-ended text without its NUL stops at the field's length",
     1,
     "41 42 43 44 45 46 47 48",
     {"ABC", "EFG"}},
    {"a blank-padded slot cut by the item's end", 2, "41 42", {"AB"}},
    {"a packed text without its end is dropped", 4, "12 3F 45", {"123"}},
    {"a packed text longer than the field is cut", 4, "12 34 5F", {"123"}},
    {"packed halves no text holds are dropped", 4, "1C DE 2F", {"12"}},
};

// The codings differ in what they save. Without a NUL, the slots ABCD and EFGH give "ABC" and
// "EFG". The packed 12 3F 45 gives "123" and drops 4 5, which has no end mark; 12 34 5F is cut to
// "123"; 1C DE 2F skips C, D and E and gives "12".
TEST(MapString, DamagedTextsNeverExceedTheField) {
    for (const DAMAGED_CASE& c : DAMAGED_CASES) {
        SCOPED_TRACE(c.name);
        MESSAGE_RECORDER recorder;
        auto field = MakeString(3, 2);
        MAPLIST mapList;
        mapList.AddEntry(
            new MAP_STRING(9, c.coding, 4, 0, 8, field.get(), 0, nullptr, nullptr, nullptr, 0, 0));
        AddHex(*mapList.GetItemList(), 9, c.bytes);
        MapItemsToFields(&mapList, CMD_LOAD);
        std::vector<std::string> decoded;
        for (int i = 0; i < field->GetShownCount(0); ++i) decoded.emplace_back(field->GetValue(i));
        EXPECT_EQ(decoded, c.decoded);
        // Damage is put up with silently: no message may appear.
        EXPECT_EQ(recorder.Texts(), std::vector<std::string>{});
    }
}

// Filled by both callbacks, so the entry of the encoder comes before that of the decoder.
std::vector<int> callbackRows;
std::vector<int> callbackCursors;
// Holds two kinds of number: the encoder adds the item's bytes per value, the decoder the field's
// shown count.
std::vector<int> callbackValueSizes;

// Sets one byte but moves the cursor by two, so the item's size of 2 must come from the cursor.
std::int16_t EncodeTwoBytes(FI_ITEM*, RADIO_ITEM* item, int row) {
    callbackRows.push_back(row);
    callbackCursors.push_back(item->cursor);
    callbackValueSizes.push_back(ItemValueSize(*item));
    item->OrData(item->cursor, 0xC0);
    item->cursor = static_cast<std::uint16_t>(item->cursor + 2);
    return 0;
}

// Uses up two bytes and stores no text, so whatever the field holds afterwards is not its doing.
void DecodeTwoBytes(RADIO_ITEM* item, FI_ITEM* field, int row) {
    callbackRows.push_back(row);
    callbackCursors.push_back(item->cursor);
    callbackValueSizes.push_back(field->GetShownCount(row));
    item->cursor = static_cast<std::uint16_t>(item->cursor + 2);
}

// Codings 0, 1 and 4 must act alike once callbacks are given. The encoder runs once for the whole
// field of three cells, not once per cell.
TEST(MapString, CallbacksTakeThePlaceOfTheCoding) {
    for (int coding : {0, 1, 4}) {
        SCOPED_TRACE(coding);
        callbackRows.clear();
        callbackCursors.clear();
        callbackValueSizes.clear();
        auto field = MakeString(4, 3);
        field->SetValue("12", 0);
        field->SetValue("34", 1);
        MAPLIST mapList;
        mapList.AddEntry(new MAP_STRING(9, coding, 6, 0, 4, field.get(), 0, DecodeTwoBytes,
                                        EncodeTwoBytes, nullptr, 0, 0));
        MapFieldsToItems(&mapList);
        EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(9)), "C0 00");
        EXPECT_EQ(callbackValueSizes, std::vector<int>{6});
        // Lengthens the item of two bytes to 18, which is three values of 6 bytes.
        AddHex(*mapList.GetItemList(), 9, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
        MapItemsToFields(&mapList, CMD_LOAD);
        // One row 0 from encoding and one from decoding: the decoder is not called again although
        // it used just 2 of the 18 bytes.
        EXPECT_EQ(callbackRows, (std::vector<int>{0, 0}));
        EXPECT_EQ(callbackValueSizes, (std::vector<int>{6, 3}));
        // The "12" from before is gone although the decoder wrote nothing, so the cells are
        // emptied as part of the decoding.
        EXPECT_STREQ(field->GetValue(0), "");
    }
}

}  // namespace
