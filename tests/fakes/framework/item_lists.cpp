/*
 * Turns item lists and map lists into plain vectors that a test can compare in one expression, and
 * fills an item list from such vectors. The readers follow the list's own chain to the null that
 * ends it, so an empty list gives an empty vector. ReplaceItems empties the list before it hands
 * each pair to PutItemBytes, and ExpectEntryAsRow leaves the class check to IsEntryKind.
 */
#include "tests/fakes/framework/item_lists.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/fields/fi_item.h"

#include "framework/items/map_list.h"
#include "framework/items/map_string.h"
#include "framework/items/radio_item.h"

// An absent item and an item of size 0 both give an empty vector; NumbersOf tells the two apart.
std::vector<int> BytesOf(const ITEM_LIST* items, int number) {
    std::vector<int> bytes;
    const RADIO_ITEM* item = items->FindItem(number);
    if (item == nullptr) return bytes;
    for (int i = 0; i < item->GetSize(); ++i) bytes.push_back(item->GetBuffer()[i]);
    return bytes;
}

std::vector<int> NumbersOf(const ITEM_LIST* items) {
    std::vector<int> numbers;
    for (RADIO_ITEM* item = items->FirstItem(); item != nullptr; item = ITEM_LIST::NextItem(item))
        numbers.push_back(item->GetNumber());
    return numbers;
}

std::vector<int> SavedItemNumbers(const ITEM_LIST* items) {
    std::vector<int> numbers;
    for (RADIO_ITEM* item = items->FirstItem(); item != nullptr; item = ITEM_LIST::NextItem(item))
        if (item->GetSize() > 0) numbers.push_back(item->GetNumber());
    return numbers;
}

void PutItemBytes(ITEM_LIST* items, int number, const std::vector<int>& bytes) {
    RADIO_ITEM* item = items->AddItem(number, static_cast<int>(bytes.size()));
    item->SetSize(static_cast<int>(bytes.size()));
    // Each int keeps only its low eight bits: 256 would be stored as 0 and -1 as 255.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        item->GetBuffer()[i] = static_cast<std::uint8_t>(bytes[i]);
}

void ReplaceItems(ITEM_LIST* items, const std::vector<std::pair<int, std::vector<int>>>& put) {
    items->DeleteAll();
    for (const auto& [number, bytes] : put) PutItemBytes(items, number, bytes);
}

std::vector<MAP_ENTRY*> MapEntries(const MAPLIST* map) {
    std::vector<MAP_ENTRY*> entries;
    for (MAP_ENTRY* entry = map->FirstEntry(); entry != nullptr; entry = MAPLIST::NextEntry(entry))
        entries.push_back(entry);
    return entries;
}

// A null entry fails for every kind, since dynamic_cast of null gives null.
bool IsEntryKind(const MAP_ENTRY* entry, MAP_ROW_KIND kind) {
    switch (kind) {
        case ENTRY_INTEGER:
            return dynamic_cast<const MAP_INTEGER*>(entry) != nullptr;
        case ENTRY_ENUM:
            return dynamic_cast<const MAP_ENUM*>(entry) != nullptr;
        case ENTRY_BUTT:
            return dynamic_cast<const MAP_BUTT*>(entry) != nullptr;
        // Every kind not named above must be a string entry.
        default:
            return dynamic_cast<const MAP_STRING*>(entry) != nullptr;
    }
}

void ExpectEntryAsRow(const MAP_ENTRY* entry, const MAP_ROW& row, MAP_ENCODE_CALLBACK encoder) {
    EXPECT_TRUE(IsEntryKind(entry, row.kind));
    EXPECT_EQ(entry->itemNumber, row.item);
    EXPECT_EQ(entry->bytesPerValue, row.bytesPerValue);
    EXPECT_EQ(entry->flags, row.flags);
    // ASSERT_NE leaves this function at once, so the next line cannot read through a null field.
    ASSERT_NE(entry->field, nullptr);
    EXPECT_STREQ(entry->field->identifier, row.field);
    EXPECT_EQ(entry->encodeCallback, encoder);
    EXPECT_EQ(entry->decodeCallback, DecoderOf(row));
}
