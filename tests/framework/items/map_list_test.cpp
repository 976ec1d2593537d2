/*
 * Checks how a MAPLIST carries values both ways between fields and numbered radio items. The tests
 * build a list of entries, then either set fields and call MapFieldsToItems to compare the item
 * bytes, or put bytes into the list's ITEM_LIST and decode them to compare the fields. Entries may
 * share an item, belong to a row array or bring their own callbacks, and these cases decide the
 * item sizes and the rows in use. Tests that check messages make their MESSAGE_RECORDER before the
 * calls that may report. The decode callbacks that log cursors share one vector, which a test
 * clears before it decodes.
 */
#include "framework/items/map_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/items/map_string.h"
#include "tests/fakes/framework/message_recorder.h"
#include "tests/framework/items/map_test_support.h"

namespace {

// A row array "table" of at most 4 rows with an integer and a text column.
struct TABLE {
    // The columns get one cell per row and the array as their parent, so the array has to exist
    // before them.
    TABLE(int rowsInUse = 0)
        : array(std::make_unique<FI_ROW_ARRAY>("table", 0, 2, 4, 0, rowsInUse, 0)),
          number(MakeInteger(1, array.get(), "table_number")),
          name(MakeString(4, 1, array.get())) {
        // Having the array as parent is not enough to be its column: a field must also stand in
        // this table, or its entry is reported and not coded, as the stranger field below shows.
        array->columns[0] = number.get();
        array->columns[1] = name.get();
    }
    // Declared first because members are built in this order and both columns take array.get();
    // they are also destroyed before the array they point to.
    std::unique_ptr<FI_ROW_ARRAY> array;
    std::unique_ptr<FI_INTEGER> number;
    std::unique_ptr<FI_STRING> name;
};

// The bit count follows from the byte count but stops at the 32 bits of an integer: 2 bytes give
// 16, while 6 bytes give 32 and not 48. The tests pass the returned pointer straight to AddEntry
// and do not delete it.
MAP_INTEGER* IntegerEntry(int item, int bytes, FI_ITEM* field, int flags = 0,
                          FI_ROW_ARRAY* rowArray = nullptr, MAP_DECODE_CALLBACK decode = nullptr,
                          MAP_ENCODE_CALLBACK encode = nullptr, int sizeItem = 0,
                          int sizeByte = 0) {
    return new MAP_INTEGER(item, bytes, 0, 8 * bytes < 32 ? 8 * bytes : 32, field, 0, 16, flags,
                           decode, encode, rowArray, sizeItem, sizeByte);
}

// Follows the list's own links, so the result shows the order of the items as well as which ones
// exist.
std::vector<int> Numbers(const ITEM_LIST& items) {
    std::vector<int> numbers;
    for (const RADIO_ITEM* item = items.FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item)) {
        numbers.push_back(item->GetNumber());
    }
    return numbers;
}

TEST(MapFieldsToItems, MakesOneItemPerNumberInTheOrderOfTheirFirstEntry) {
    auto a = MakeInteger();
    auto b = MakeInteger();
    auto c = MakeInteger();
    a->SetStoredValue(0x11, 0);
    b->SetStoredValue(0x22, 0);
    c->SetStoredValue(0x33, 0);
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(8, 1, a.get()));
    mapList.AddEntry(IntegerEntry(3, 2, b.get()));
    // Shares item 8 but is for decoding alone, so item 8 must keep the 11 of the first entry and
    // not take up bits of 33.
    mapList.AddEntry(IntegerEntry(8, 1, c.get(), MAP_DECODE_ONLY));
    mapList.AddEntry(IntegerEntry(5, 1, c.get(), MAP_READ_ONLY));
    mapList.AddEntry(IntegerEntry(6, 1, c.get(), MAP_READ_ONLY));
    mapList.AddEntry(IntegerEntry(1, 1, c.get(), MAP_ENCODE_ONLY));
    ITEM_LIST& items = *mapList.GetItemList();
    // A leftover item that no entry names. It must be gone after the mapping, which shows that the
    // list is built anew and not added to.
    items.AddItem(99, 3);
    MapFieldsToItems(&mapList);
    EXPECT_EQ(Numbers(items), (std::vector<int>{8, 3, 1}));
    EXPECT_EQ(Hex(items.FindItem(8)), "11");
    EXPECT_EQ(Hex(items.FindItem(3)), "00 22");
    EXPECT_EQ(Hex(items.FindItem(1)), "33");
    // Items 5 and 6 are not made, since their entries are read-only; the list just counts the two
    // entries.
    EXPECT_EQ(items.readOnlyCount, 2);
}

// Starts at byte 0 whatever the cursor is and leaves the cursor at the field's value: 4 writes 10
// 11 12 13 and ends at 4. Two entries that use it on one item OR equal values into the same bytes,
// so the overlap changes nothing.
std::int16_t EncodeCursorTo(FI_ITEM* field, RADIO_ITEM* item, int) {
    const int end = static_cast<FI_INTEGER*>(field)->GetStoredValue(0);
    for (int i = 0; i < end; ++i) item->OrData(i, static_cast<std::uint8_t>(0x10 + i));
    item->cursor = static_cast<std::uint16_t>(end);
    return 0;
}

TEST(MapFieldsToItems, TheLastEntryOfASharedItemSetsItsSize) {
    // The first entry writes four bytes each time. A second entry ending at 2 cuts the item to 10
    // 11, one ending at 6 lengthens it, and one ending at 0 leaves an item without bytes.
    for (int last : {2, 6, 0}) {
        SCOPED_TRACE(last);
        auto first = MakeInteger();
        auto second = MakeInteger();
        first->SetStoredValue(4, 0);
        second->SetStoredValue(last, 0);
        MAPLIST mapList;
        mapList.AddEntry(IntegerEntry(2, 6, first.get(), 0, nullptr, nullptr, EncodeCursorTo));
        mapList.AddEntry(IntegerEntry(2, 6, second.get(), 0, nullptr, nullptr, EncodeCursorTo));
        MapFieldsToItems(&mapList);
        // Indexed by last, so the places 0, 2 and 6 are the ones read and the others are filler.
        const char* expected[] = {"", "", "10 11", "", "", "", "10 11 12 13 14 15"};
        EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(2)), expected[last]);
    }
}

TEST(MapFieldsToItems, AColumnEncodesItsRowsInUse) {
    TABLE table(3);
    // Row 3 gets a value too, though three rows are in use; 00 43 must not turn up in the item.
    for (int row = 0; row < 4; ++row) table.number->SetStoredValue(0x40 + row, row);
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(12, 2, table.number.get(), 0, table.array.get()));
    MapFieldsToItems(&mapList);
    // Three rows of two bytes, high byte first: 0x40 becomes 00 40.
    EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(12)), "00 40 00 41 00 42");
    table.array->SetRowsInUse(0);
    MapFieldsToItems(&mapList);
    // An empty text means that the item exists with no bytes; Hex would give "-" if there were no
    // item.
    EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(12)), "");
}

// A count of the whole array after six bytes that an earlier entry wrote, as kprog80's item 1.
std::int16_t EncodeRowCount(FI_ITEM* field, RADIO_ITEM* item, int) {
    // The top bit is set beside the count, so two rows give 82 and no rows give 80. Place and
    // cursor are fixed, so a second call would leave the same bytes.
    item->OrData(6, static_cast<std::uint8_t>(0x80 | field->parentArray->RowsInUse()));
    item->cursor = 7;
    return 0;
}

// The entry names a column, yet its callback must run with no rows in use as well, because the 80
// for zero rows is part of the item.
TEST(MapFieldsToItems, AnArraysCountIsWrittenAlsoWithNoRowsInUse) {
    for (int rows : {0, 2}) {
        SCOPED_TRACE(rows);
        TABLE table(rows);
        auto counts = MakeInteger();
        // Makes EncodeCursorTo fill bytes 0 to 5, which leaves byte 6 free for the row count.
        counts->SetStoredValue(6, 0);
        MAPLIST mapList;
        mapList.AddEntry(
            IntegerEntry(1, 7, counts.get(), MAP_ENCODE_ONLY, nullptr, nullptr, EncodeCursorTo));
        mapList.AddEntry(IntegerEntry(1, 7, table.number.get(), MAP_ENCODE_ONLY, table.array.get(),
                                      nullptr, EncodeRowCount));
        MapFieldsToItems(&mapList);
        EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(1)),
                  rows == 0 ? "10 11 12 13 14 15 80" : "10 11 12 13 14 15 82");
    }
}

// A plain column with nothing to encode must not cut the shared item back to zero bytes, unlike a
// callback that leaves the cursor at 0.
TEST(MapFieldsToItems, AColumnWithNoRowsKeepsTheBytesOfItsItem) {
    TABLE table(0);
    auto single = MakeInteger();
    single->SetStoredValue(0x7F, 0);
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(4, 1, single.get()));
    mapList.AddEntry(IntegerEntry(4, 1, table.number.get(), 0, table.array.get()));
    MapFieldsToItems(&mapList);
    EXPECT_EQ(Hex(mapList.GetItemList()->FindItem(4)), "7F");
}

TEST(MapFieldsToItems, AFieldThatIsNoColumnOfTheArrayIsNotCoded) {
    MESSAGE_RECORDER recorder;
    TABLE table(2);
    // Names the array as its parent but is not entered in array->columns, which is what the lookup
    // goes by.
    auto stranger = MakeInteger(1, table.array.get());
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(4, 1, stranger.get(), 0, table.array.get()));
    MapFieldsToItems(&mapList);
    EXPECT_EQ(mapList.GetItemList()->FindItem(4), nullptr);
    // Encoding made no item, so one is added by hand; otherwise decoding would meet a missing item
    // instead of the unknown column.
    AddHex(*mapList.GetItemList(), 4, "01 02");
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(table.array->RowsInUse(), 2);
    // One message comes from encoding and one from decoding. The rows in use stay at 2 although
    // the item holds two values.
    EXPECT_EQ(recorder.Texts(),
              (std::vector<std::string>{"ERROR! Item does not exist in array, error in MAPLIST",
                                        "ERROR! Item does not exist in array, error in MAPLIST"}));
    EXPECT_EQ(recorder.messages[0].okText, " &OK ");
    EXPECT_EQ(FindArrayColumn(mapList.FirstEntry()), -1);
}

// Rows are the item's bytes divided by the entry's two bytes per value: 6 bytes give 3 rows, and
// 12 bytes would give 6 but stop at the array's 4. An item without bytes gives 0 rows.
TEST(MapItemsToFields, AColumnTakesItsRowsFromTheItemUpToTheArraysMaximum) {
    struct ROWS_CASE {
        const char* bytes;
        int rows;
    };
    const ROWS_CASE cases[] = {{"00 01 00 02 00 03", 3},
                               {"00 01", 1},
                               {"", 0},
                               {"00 01 00 02 00 03 00 04 00 05 00 06", 4}};
    for (const ROWS_CASE& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Starts with two rows, a number that none of the cases expects, so an unchanged count
        // would fail.
        TABLE table(2);
        MAPLIST mapList;
        mapList.AddEntry(IntegerEntry(12, 2, table.number.get(), 0, table.array.get()));
        AddHex(*mapList.GetItemList(), 12, c.bytes);
        MapItemsToFields(&mapList, CMD_LOAD);
        EXPECT_EQ(table.array->RowsInUse(), c.rows);
        for (int row = 0; row < c.rows; ++row)
            EXPECT_EQ(table.number->GetStoredValue(row), row + 1);
    }
}

// An item with fewer values than the array's least of 2 rows is filled up with default rows. For
// 00 01, row 0 gets 1 and keeps its old name, and row 1 gets 7 and "x". Three values are above the
// least, so nothing is filled in.
TEST(MapItemsToFields, AnArrayKeepsItsLeastRowsWithEveryColumnAtItsDefault) {
    struct LEAST_CASE {
        const char* bytes;
        std::vector<std::int32_t> numbers;
        // The column no entry decodes: the rows the item filled keep their text.
        std::vector<std::string> names;
    };
    const LEAST_CASE cases[] = {{"", {7, 7}, {"x", "x"}},
                                {"00 01", {1, 7}, {"old", "x"}},
                                {"00 01 00 02 00 03", {1, 2, 3}, {"old", "old", "old"}}};
    for (const LEAST_CASE& c : cases) {
        SCOPED_TRACE(c.bytes);
        // At most 4 rows, at least 2.
        FI_ROW_ARRAY array("least", 0, 2, 4, 2, 2, 0);
        // The default 7 differs from the zero of an unset integer and from the values in the
        // items, so a filled-up row can be told apart.
        FI_INTEGER number(7, nullptr, 0, 100, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
                          "least_number", &array);
        auto name = MakeString(4, 1, &array, "x");
        array.columns[0] = &number;
        array.columns[1] = name.get();
        MAPLIST mapList;
        mapList.AddEntry(IntegerEntry(12, 2, &number, 0, &array));
        AddHex(*mapList.GetItemList(), 12, c.bytes);
        // Written to all four rows, so a name of "x" afterwards proves that the row was reset to
        // its default.
        for (int row = 0; row < 4; ++row) name->SetValue("old", row);
        MapItemsToFields(&mapList, CMD_LOAD);
        // Stops the test on a wrong count, because the loop below uses the row as an index into
        // the expected vectors.
        ASSERT_EQ(array.RowsInUse(), static_cast<int>(c.numbers.size()));
        for (int row = 0; row < array.RowsInUse(); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(number.GetStoredValue(row), c.numbers[static_cast<std::size_t>(row)]);
            EXPECT_EQ(name->GetValue(row), c.names[static_cast<std::size_t>(row)]);
            // A row filled up from defaults must show its value just as a decoded one does.
            EXPECT_EQ(number.GetShownCount(row), 1);
        }
    }
}

// The rows come from byte 1 of item 30 and not from the length of item 12. A size of 2 gives two
// rows although six bytes are there, and a size of 9 is cut to 4.
TEST(MapItemsToFields, ASizeFromAnItemGivesTheRowsCappedAtTheMaximum) {
    MESSAGE_RECORDER recorder;
    for (const char* size : {"00 02", "00 09"}) {
        SCOPED_TRACE(size);
        TABLE table(0);
        MAPLIST mapList;
        mapList.AddEntry(IntegerEntry(12, 1, table.number.get(), MAP_SIZE_FROM_ITEM,
                                      table.array.get(), nullptr, nullptr, 30, 1));
        AddHex(*mapList.GetItemList(), 12, "05 06 07 08 09 0A");
        AddHex(*mapList.GetItemList(), 30, size);
        MapItemsToFields(&mapList, CMD_LOAD);
        // Character 4 of the text is the last hex digit of the size, so '2' picks the first case.
        EXPECT_EQ(table.array->RowsInUse(), size[4] == '2' ? 2 : 4);
        EXPECT_EQ(table.number->GetStoredValue(1), 6);
    }
    // Cutting the size to the array's maximum is not reported.
    EXPECT_EQ(recorder.Texts(), std::vector<std::string>{});
}

// The two bytes of item 12 are no substitute for the size: the count drops from 3 to 0 and the
// message names item 30.
TEST(MapItemsToFields, AMissingSizeItemIsReportedAndGivesNoRows) {
    MESSAGE_RECORDER recorder;
    TABLE table(3);
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(12, 1, table.number.get(), MAP_SIZE_FROM_ITEM, table.array.get(),
                                  nullptr, nullptr, 30, 1));
    AddHex(*mapList.GetItemList(), 12, "05 06");
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(table.array->RowsInUse(), 0);
    EXPECT_EQ(recorder.Last(), "ERROR! Item does not exist, cannot Read Size From Item no 30");
}

// Five values of two bytes meet four cells. The first four are stored, the fifth is dropped and
// the excess is reported once.
TEST(MapItemsToFields, ASingleFieldTakesAtMostItsCells) {
    MESSAGE_RECORDER recorder;
    auto field = MakeInteger(4);
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(7, 2, field.get()));
    AddHex(*mapList.GetItemList(), 7, "00 01 00 02 00 03 00 04 00 05");
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(recorder.Texts(), std::vector<std::string>{"ERROR! Cannot map more than 4 values"});
    EXPECT_EQ(field->GetShownCount(0), 4);
    EXPECT_EQ(field->GetStoredValue(3), 4);
}

// MakeInteger shows all four cells at first, so a count of 2 must come from the item's four bytes
// at two per value.
TEST(MapItemsToFields, ASingleFieldShowsTheValuesItsItemHolds) {
    auto field = MakeInteger(4);
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(7, 2, field.get()));
    AddHex(*mapList.GetItemList(), 7, "00 01 00 02");
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(field->GetShownCount(0), 2);
    EXPECT_EQ(field->GetStoredValue(1), 2);
}

// The item does hold a byte; it is the entry's size of 0 that stops the reading and brings the
// message.
TEST(MapItemsToFields, AnEntryOfSizeZeroIsReportedAndNotRead) {
    MESSAGE_RECORDER recorder;
    auto field = MakeInteger();
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(7, 0, field.get()));
    AddHex(*mapList.GetItemList(), 7, "05");
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(recorder.Texts(),
              std::vector<std::string>{"ERROR! Size in mapList is 0  - Item 7 not read"});
}

// The list has no items at all. The integer still goes from 9 to 0, while the text keeps what it
// had.
TEST(MapItemsToFields, AMissingItemLeavesTheFieldsButIntegersAreZeroed) {
    auto number = MakeInteger();
    // The default "DEF" differs from "KEPT", so a reset to the default would be noticed.
    auto text = MakeString(4, 1, nullptr, "DEF");
    number->SetStoredValue(9, 0);
    text->SetValue("KEPT", 0);
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(7, 1, number.get()));
    mapList.AddEntry(new MAP_STRING(8, 2, 4, 0, 4, text.get(), 0, nullptr, nullptr, nullptr, 0, 0));
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(number->GetStoredValue(0), 0);
    EXPECT_STREQ(text->GetValue(0), "KEPT");
}

// Under CMD_LOAD the read-only integer is zeroed and the read-only text stays. Under
// CMD_READ_RADIO both take their items' bytes, 5 and "ABCD".
TEST(MapItemsToFields, ALoadLeavesReadOnlyEntriesOutAndARadioReadDecodesThem) {
    for (int event : {CMD_LOAD, CMD_READ_RADIO}) {
        SCOPED_TRACE(event);
        auto number = MakeInteger();
        auto text = MakeString(4);
        auto counted = MakeInteger();
        number->SetStoredValue(9, 0);
        text->SetValue("KEPT", 0);
        counted->SetStoredValue(9, 0);
        MAPLIST mapList;
        mapList.AddEntry(IntegerEntry(7, 1, number.get(), MAP_READ_ONLY));
        mapList.AddEntry(new MAP_STRING(8, 2, 4, 0, 4, text.get(), MAP_READ_ONLY, nullptr, nullptr,
                                        nullptr, 0, 0));
        mapList.AddEntry(IntegerEntry(9, 1, counted.get(), MAP_ENCODE_ONLY));
        AddHex(*mapList.GetItemList(), 7, "05");
        AddHex(*mapList.GetItemList(), 8, "41 42 43 44");
        AddHex(*mapList.GetItemList(), 9, "05");
        MapItemsToFields(&mapList, event);
        EXPECT_EQ(number->GetStoredValue(0), event == CMD_LOAD ? 0 : 5);
        EXPECT_STREQ(text->GetValue(0), event == CMD_LOAD ? "KEPT" : "ABCD");
        // An encode-only entry is not decoded for either event, so its item's 05 is ignored, but
        // its integer is zeroed like the others.
        EXPECT_EQ(counted->GetStoredValue(0), 0);
    }
}

TEST(MapReadOnlyItems, DecodesTheReadOnlyEntriesAlone) {
    auto own = MakeInteger();
    auto radio = MakeInteger();
    own->SetStoredValue(9, 0);
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(7, 1, own.get()));
    mapList.AddEntry(IntegerEntry(8, 1, radio.get(), MAP_READ_ONLY));
    AddHex(*mapList.GetItemList(), 7, "05");
    AddHex(*mapList.GetItemList(), 8, "06");
    MapReadOnlyItems(&mapList);
    // The ordinary entry is passed over completely: its field keeps 9, where MapItemsToFields
    // would have read 5 or zeroed it.
    EXPECT_EQ(own->GetStoredValue(0), 9);
    EXPECT_EQ(radio->GetStoredValue(0), 6);
}

// The callbacks get no argument for a test's own data, so they leave the cursors they saw here. A
// test clears the vector before it decodes.
std::vector<int> decodedCursors;

// Takes one byte of the record and then steps over the whole of it, ItemValueSize bytes. Moving
// the cursor is the callback's duty, as the decoding goes on from where it stands.
void DecodeRecord(RADIO_ITEM* item, FI_ITEM* field, int row) {
    decodedCursors.push_back(item->cursor);
    static_cast<FI_INTEGER*>(field)->SetStoredValue(item->GetData(item->cursor), row);
    item->cursor = static_cast<std::uint16_t>(item->cursor + ItemValueSize(*item));
}

// Leaves the cursor where it was, to check that the row loop still ends.
void DecodeNothing(RADIO_ITEM* item, FI_ITEM*, int) {
    decodedCursors.push_back(item->cursor);
}

// Seven bytes at three per record put the cursor at 0, 3 and 6. The third record has one byte left
// and still counts as a row; the cursor is then 9, past the end, and the loop stops.
TEST(DecodeEntry, AColumnDecoderRunsPerRowUntilTheItemEnds) {
    TABLE table(0);
    decodedCursors.clear();
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(12, 3, table.number.get(), 0, table.array.get(), DecodeRecord));
    AddHex(*mapList.GetItemList(), 12, "07 00 00 08 00 00 09");
    DecodeEntry(mapList.FirstEntry(), mapList.GetItemList());
    EXPECT_EQ(decodedCursors, (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(table.array->RowsInUse(), 3);
    EXPECT_EQ(table.number->GetStoredValue(2), 9);
}

// The cursor stays at 0, so the end of the item is not reached and the array's four rows are what
// ends the loop.
TEST(DecodeEntry, ADecoderThatReadsNothingStopsAtTheArraysMaximum) {
    TABLE table(0);
    decodedCursors.clear();
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(12, 3, table.number.get(), 0, table.array.get(), DecodeNothing));
    AddHex(*mapList.GetItemList(), 12, "07 00 00");
    DecodeEntry(mapList.FirstEntry(), mapList.GetItemList());
    EXPECT_EQ(decodedCursors, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(table.array->RowsInUse(), 4);
}

// Sets more rows than it decodes: one byte is used up, yet four rows are in use.
void DecodeAndSetRows(RADIO_ITEM* item, FI_ITEM* field, int) {
    field->parentArray->SetRowsInUse(4);
    item->cursor = static_cast<std::uint16_t>(item->cursor + 1);
}

// Counting the decoded rows would give 1 here; the 4 set by the callback has to survive the rest
// of MapItemsToFields.
TEST(DecodeEntry, RowsThatTheDecoderSetStay) {
    TABLE table(0);
    MAPLIST mapList;
    mapList.AddEntry(
        IntegerEntry(12, 1, table.number.get(), 0, table.array.get(), DecodeAndSetRows));
    AddHex(*mapList.GetItemList(), 12, "01");
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(table.array->RowsInUse(), 4);
}

// Item 12 gives two rows first, then the twelve bytes of item 13 in slots of four give three, and
// the later count holds.
TEST(DecodeEntry, EachColumnDecodedSetsTheRowsAgain) {
    TABLE table(0);
    MAPLIST mapList;
    mapList.AddEntry(IntegerEntry(12, 1, table.number.get(), 0, table.array.get()));
    mapList.AddEntry(new MAP_STRING(13, 1, 4, 0, 4, table.name.get(), 0, nullptr, nullptr,
                                    table.array.get(), 0, 0));
    AddHex(*mapList.GetItemList(), 12, "01 02");
    AddHex(*mapList.GetItemList(), 13, "41 00 00 00 42 00 00 00 43 00 00 00");
    MapItemsToFields(&mapList, CMD_LOAD);
    EXPECT_EQ(table.array->RowsInUse(), 3);
    EXPECT_STREQ(table.name->GetValue(2), "C");
}

// The entry names item 30 and byte 2. The byte comes back as 243, so a high top bit does not make
// it negative.
TEST(ReadSizeItem, GivesTheByteOfTheSizeItem) {
    auto field = MakeInteger();
    MAPLIST mapList;
    mapList.AddEntry(
        IntegerEntry(12, 1, field.get(), MAP_SIZE_FROM_ITEM, nullptr, nullptr, nullptr, 30, 2));
    AddHex(*mapList.GetItemList(), 30, "01 02 F3");
    EXPECT_EQ(ReadSizeItem(mapList.FirstEntry(), mapList.GetItemList()), 0xF3);
}

}  // namespace
