/*
 * Checks the byte buffer of RADIO_ITEM and the ITEM_LIST that holds such items by number. The item
 * tests cover the two ways of writing, SetData with its report for a bad index and OrData without
 * one, and the changes of size. The list tests show that a number stands for one item, which grows
 * in place when it is added again.
 */
#include "framework/items/radio_item.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/fakes/framework/message_recorder.h"

namespace {

// Copies exactly GetSize() bytes, so a comparison checks the size along with the contents.
std::vector<int> Bytes(const RADIO_ITEM& item) {
    return std::vector<int>(item.GetBuffer(), item.GetBuffer() + item.GetSize());
}

TEST(RadioItem, StartsZeroedWithItsNumberAndSize) {
    RADIO_ITEM item(25, 4);
    EXPECT_EQ(item.GetNumber(), 25);
    EXPECT_EQ(item.GetSize(), 4);
    EXPECT_EQ(Bytes(item), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(item.cursor, 0);
    EXPECT_EQ(item.bytesPerValue, 0);
    EXPECT_EQ(item.halfByte, 0);
    EXPECT_EQ(item.packedBytes, 0);
}

struct BOUNDS_CASE {
    int size;
    int index;
    const char* message;  // empty: in range
};

// The message gives the last valid index, which is the size less 1; for an item without bytes this
// is -1, so index 0 is already outside.
const BOUNDS_CASE BOUNDS_CASES[] = {
    {4, 0, ""},
    {4, 3, ""},
    {4, 4, "index 4 out of bounds, index should be no greater than 3"},
    {4, -1, "index -1 out of bounds, index should be no greater than 3"},
    {0, 0, "index 0 out of bounds, index should be no greater than -1"},
};

TEST(RadioItem, GetDataAndSetDataReportAnIndexOutsideTheItem) {
    for (const BOUNDS_CASE& c : BOUNDS_CASES) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " index " << c.index);
        MESSAGE_RECORDER recorder;
        RADIO_ITEM item(1, c.size);
        const bool inRange = c.message[0] == '\0';
        // SetData tells by its result whether it stored the byte, and GetData gives 0 for a place
        // outside.
        EXPECT_EQ(item.SetData(c.index, 0xA5), inRange ? 1 : 0);
        EXPECT_EQ(item.GetData(c.index), inRange ? 0xA5 : 0);
        if (inRange) {
            EXPECT_TRUE(recorder.messages.empty());
            continue;
        }
        // One message from SetData, then one from GetData. The assertion stops here if one is
        // lacking, as the next lines index both.
        ASSERT_EQ(recorder.messages.size(), 2u);
        EXPECT_EQ(recorder.messages[0].text, std::string("ERROR! SetData ") + c.message);
        EXPECT_EQ(recorder.messages[1].text, std::string("ERROR! GetData ") + c.message);
        EXPECT_EQ(recorder.messages[0].okText, " &OK ");
        EXPECT_EQ(Bytes(item), std::vector<int>(static_cast<std::size_t>(c.size), 0));
    }
}

// 0F and 30 in one byte give 3F, which is how entries can share a byte. Index 2 is just past the
// end and -1 just before the start; both are dropped without a message.
TEST(RadioItem, OrDataSharesBytesAndIgnoresPlacesOutsideSilently) {
    MESSAGE_RECORDER recorder;
    RADIO_ITEM item(1, 2);
    item.OrData(0, 0x0F);
    item.OrData(0, 0x30);
    item.OrData(2, 0xFF);
    item.OrData(-1, 0xFF);
    EXPECT_EQ(Bytes(item), (std::vector<int>{0x3F, 0}));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST(RadioItem, GrowKeepsTheBytesZeroesTheNewOnesAndNeverShrinks) {
    RADIO_ITEM item(1, 2);
    item.SetData(0, 1);
    item.SetData(1, 2);
    // A smaller size than the present one changes nothing.
    item.Grow(1);
    EXPECT_EQ(Bytes(item), (std::vector<int>{1, 2}));
    item.Grow(4);
    EXPECT_EQ(Bytes(item), (std::vector<int>{1, 2, 0, 0}));
}

// The 7 at index 2 must not come back when the size returns to 3, so lengthening has to zero what
// it adds.
TEST(RadioItem, SetSizeDropsTheBytesPastTheNewSize) {
    RADIO_ITEM item(1, 3);
    item.SetData(2, 7);
    item.SetSize(2);
    item.SetSize(3);
    EXPECT_EQ(Bytes(item), (std::vector<int>{0, 0, 0}));
    item.SetSize(0);
    EXPECT_EQ(item.GetSize(), 0);
}

TEST(RadioItem, ItemValueSizeIsTheEntrysBytesPerValue) {
    RADIO_ITEM item(1, 0);
    item.bytesPerValue = 14;
    EXPECT_EQ(ItemValueSize(item), 14);
}

// Pointers to an item stay valid when its number is added again, even if it grows. Adding size 1
// to an item of 2 keeps it at 2, and size 4 adds two zero bytes behind the 9.
TEST(ItemList, AddingANumberTwiceGrowsTheFirstItemInPlace) {
    ITEM_LIST list;
    RADIO_ITEM* first = list.AddItem(5, 2);
    first->SetData(1, 9);
    list.AddItem(3, 1);
    EXPECT_EQ(list.AddItem(5, 1), first);
    EXPECT_EQ(list.AddItem(5, 4), first);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(Bytes(*first), (std::vector<int>{0, 9, 0, 0}));
    // Adding number 5 again does not move it behind number 3.
    EXPECT_EQ(list.FirstItem(), first);
    EXPECT_EQ(ITEM_LIST::NextItem(first)->GetNumber(), 3);
    EXPECT_EQ(list.FindItem(3), ITEM_LIST::NextItem(first));
    EXPECT_EQ(list.FindItem(4), nullptr);
}

TEST(ItemList, DeleteAllEmptiesTheList) {
    ITEM_LIST list;
    list.AddItem(1, 1);
    list.AddItem(2, 1);
    list.readOnlyCount = 3;
    list.DeleteAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FindItem(1), nullptr);
    // Number 1 can be added anew after the deletion and gets a fresh item.
    EXPECT_EQ(list.AddItem(1, 1)->GetSize(), 1);
}

}  // namespace
