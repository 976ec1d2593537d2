/*
 * Checks how map entries carry field values into the bytes of items and back. Each test builds a
 * field and a MAPLIST whose entries name an item, a bit range in it and the field.
 * MapFieldsToItems encodes into the list's items and MapItemsToFields decodes them again; between
 * the two the field is changed, so that the result can only come from the bytes. Where a test is
 * about decoding alone, the item bytes are put in directly.
 */
#include "framework/items/map_entry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/event_codes.h"
#include "framework/items/map_list.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/framework/items/map_test_support.h"

namespace {

// On the way out the value is shifted right by shift, masked, and placed at bitOffset; on the way
// back the steps are reversed. decoded can therefore differ from value where bits were masked or
// cut.
struct BITS_CASE {
    const char* name;
    int bytesPerValue;
    int bitOffset;
    int bitWidth;
    int shift;
    int valueWidth;
    std::int32_t value;
    const char* bytes;
    std::int32_t decoded;
};

// Offsets count from the lowest bit of the last byte. In 14 bytes, offset 104 is 13 whole bytes up
// from the end, which is byte 0, and offset 8 is byte 12. Twelve bits at offset 4 turn 0xABC into
// 0xABC0, stored as AB C0.
const BITS_CASE BITS_CASES[] = {
    {"14-byte value, offset 104: byte 0", 14, 104, 8, 0, 8, 0x5A,
     "5A 00 00 00 00 00 00 00 00 00 00 00 00 00", 0x5A},
    {"14-byte value, offset 8: byte 12", 14, 8, 8, 0, 8, 0x5A,
     "00 00 00 00 00 00 00 00 00 00 00 00 5A 00", 0x5A},
    {"4 bits at offset 4 of one byte", 1, 4, 4, 0, 4, 0xB, "B0", 0xB},
    {"12 bits at offset 4 of two bytes", 2, 4, 12, 0, 12, 0xABC, "AB C0", 0xABC},
    {"bit 16 of the value into bit 0", 1, 0, 1, 16, 1, 0x10000, "01", 0x10000},
    {"a width of 16 or more keeps 32 bits", 4, 0, 32, 0, 16, 0x12345678, "12 34 56 78", 0x12345678},
    {"the value is masked to its width", 2, 0, 16, 0, 8, 0x1FF, "00 FF", 0xFF},
    {"only the field's bits are written", 1, 0, 4, 0, 8, 0xFF, "0F", 0x0F},
    {"a field past the value is cut", 1, 4, 8, 0, 8, 0xFF, "F0", 0x0F},
    {"a negative value", 4, 0, 32, 0, 32, -2, "FF FF FF FE", -2},
    {"a shift of 32 or more gives nothing", 1, 0, 8, 40, 8, 0x7F, "00", 0},
};

TEST(MapBits, PlacesAndTakesBackTheFieldsBits) {
    for (const BITS_CASE& c : BITS_CASES) {
        SCOPED_TRACE(c.name);
        // Declared before the list, so the field outlives the entry that points to it.
        auto field = MakeInteger();
        field->SetStoredValue(c.value, 0);
        MAPLIST mapList;
        mapList.AddEntry(new MAP_INTEGER(7, c.bytesPerValue, c.bitOffset, c.bitWidth, field.get(),
                                         c.shift, c.valueWidth, 0, nullptr, nullptr, nullptr, 0,
                                         0));
        MapFieldsToItems(&mapList);
        EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(7)), c.bytes);
        // Replaces the encoded value; any bit of 0x5555 left over would show in the result.
        field->SetStoredValue(0x5555, 0);
        MapItemsToFields(&mapList, CMD_READ_RADIO);
        EXPECT_EQ(field->GetStoredValue(0), c.decoded);
    }
}

TEST(MapBits, FieldsSharingAByteOrTheirBitsAndDecodeApart) {
    auto low = MakeInteger();
    auto high = MakeInteger();
    low->SetStoredValue(0x3, 0);
    high->SetStoredValue(0xA, 0);
    MAPLIST mapList;
    mapList.AddEntry(
        new MAP_INTEGER(1, 1, 0, 4, low.get(), 0, 4, 0, nullptr, nullptr, nullptr, 0, 0));
    mapList.AddEntry(
        new MAP_INTEGER(1, 1, 4, 4, high.get(), 0, 4, 0, nullptr, nullptr, nullptr, 0, 0));
    MapFieldsToItems(&mapList);
    // 0xA in the upper four bits and 0x3 in the lower: neither entry clears the other's half.
    EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(1)), "A3");
    low->SetStoredValue(0, 0);
    high->SetStoredValue(0, 0);
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(low->GetStoredValue(0), 0x3);
    EXPECT_EQ(high->GetStoredValue(0), 0xA);
}

// Two entries of items 1 and 2 on one field: the first 8 bits at shift 0, the second as given.
struct TWO_ENTRIES_CASE {
    const char* name;
    std::int32_t held;  // the field before the load
    int secondShift;
    int secondWidth;
    const char* item1;
    const char* item2;
    std::int32_t decoded;
};

// In the first case the old value is cleared once, then 0x34 and bit 16 are joined to 0x10034. In
// the second both entries cover the same bits, and the later one replaces them: the result is
// 0xF0, not 0xFF.
const TWO_ENTRIES_CASE TWO_ENTRIES_CASES[] = {
    {"different shifts assemble one value from zero", 0x7FFF0000, 16, 1, "34", "01", 0x10034},
    {"the same bits keep the later entry's", 0, 0, 8, "0F", "F0", 0xF0},
};

TEST(MapBits, TwoEntriesOnOneFieldDecodeInTheirOrder) {
    for (const TWO_ENTRIES_CASE& c : TWO_ENTRIES_CASES) {
        SCOPED_TRACE(c.name);
        auto field = MakeInteger();
        field->SetStoredValue(c.held, 0);
        MAPLIST mapList;
        ITEM_LIST& items = *mapList.GetItemList();
        mapList.AddEntry(
            new MAP_INTEGER(1, 1, 0, 8, field.get(), 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
        mapList.AddEntry(new MAP_INTEGER(2, 1, 0, c.secondWidth, field.get(), c.secondShift,
                                         c.secondWidth, 0, nullptr, nullptr, nullptr, 0, 0));
        AddHex(items, 1, c.item1);
        AddHex(items, 2, c.item2);
        MapItemsToFields(&mapList, CMD_LOAD);
        EXPECT_EQ(field->GetStoredValue(0), c.decoded);
    }
}

TEST(MapBits, ChoicesCodeTheStoredValueOfTheirEntry) {
    auto choice = MakeChoice<FI_ENUM>(2);
    auto butt = MakeChoice<FI_BUTT>();
    choice->SetEnumPosition(2, 0);
    choice->SetEnumPosition(3, 1);
    butt->SetEnumPosition(1, 0);
    MAPLIST mapList;
    mapList.AddEntry(
        new MAP_ENUM(3, 2, 0, 16, choice.get(), 0, 16, 0, nullptr, nullptr, nullptr, 0, 0));
    mapList.AddEntry(
        new MAP_BUTT(4, 1, 1, 3, butt.get(), 0, 3, 0, nullptr, nullptr, nullptr, 0, 0));
    MapFieldsToItems(&mapList);
    // Two cells of two bytes each follow one another: position 2 stores 0x1234 and position 3
    // fills its 16 bits with ones. The button's three bits, 101, start at bit 1 and make 0x0A.
    EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(3)), "12 34 FF FF");
    EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(4)), "0A");
    choice->SetEnumPosition(0, 0);
    choice->SetEnumPosition(0, 1);
    butt->SetEnumPosition(0, 0);
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(choice->GetEnumPosition(0), 2);
    EXPECT_EQ(choice->GetEnumPosition(1), 3);
    EXPECT_EQ(butt->GetEnumPosition(0), 1);
}

TEST(MapBits, AValueNoEntryStoresSelectsTheLastEntry) {
    auto choice = MakeChoice<FI_ENUM>();
    MAPLIST mapList;
    mapList.AddEntry(
        new MAP_ENUM(3, 1, 0, 8, choice.get(), 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
    // None of the four entries stores 7, so decoding falls back to position 3 instead of keeping
    // the old choice.
    AddHex(*mapList.GetItemList(), 3, "07");
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(choice->GetEnumPosition(0), 3);
}

TEST(MapBits, AnEntryOfAnotherKindsFieldCodesNothing) {
    auto text = MakeString(4);
    MAPLIST mapList;
    // An integer entry on a string field: the item still gets its byte, as zero, and decoding
    // leaves the string empty.
    mapList.AddEntry(
        new MAP_INTEGER(3, 1, 0, 8, text.get(), 0, 8, 0, nullptr, nullptr, nullptr, 0, 0));
    MapFieldsToItems(&mapList);
    EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(3)), "00");
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_STREQ(text->GetValue(0), "");
}

}  // namespace
