// Item lists and map lists as the tools' tests look at them: an item's bytes, the numbers in
// list order, items put in as a file or a radio would give them. Plain functions; the lists
// keep owning their items and entries.
#pragma once

#include <utility>
#include <vector>

#include "framework/items/map_table.h"

class ITEM_LIST;
class MAP_ENTRY;
class MAPLIST;

// The item's bytes, or none when the item is not in the list.
std::vector<int> BytesOf(const ITEM_LIST* items, int number);
// The item numbers in list order.
std::vector<int> NumbersOf(const ITEM_LIST* items);
// The numbers of the items a save writes (an item left out has no bytes), in list order.
std::vector<int> SavedItemNumbers(const ITEM_LIST* items);
// Puts an item of exactly these bytes into the list, as a file or a radio would give it.
void PutItemBytes(ITEM_LIST* items, int number, const std::vector<int>& bytes);
// Replaces every item of the list by these.
void ReplaceItems(ITEM_LIST* items, const std::vector<std::pair<int, std::vector<int>>>& put);
// The map list's entries in order.
std::vector<MAP_ENTRY*> MapEntries(const MAPLIST* map);
// The entry is of the class a map row of that kind makes.
bool IsEntryKind(const MAP_ENTRY* entry, MAP_ROW_KIND kind);
// What every entry shares with the row it was built from: its class, item, bytes per value,
// flags, field and codecs (`encoder` as the tool's table hands it). Call it inside
// ASSERT_NO_FATAL_FAILURE: an entry without a field stops the test.
void ExpectEntryAsRow(const MAP_ENTRY* entry, const MAP_ROW& row, MAP_ENCODE_CALLBACK encoder);
