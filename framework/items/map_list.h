// The map list: every map entry of the tool in the order of its item map, and the item list of
// the configuration being moved. MapFieldsToItems encodes the field items into fresh items for a
// save or a programming; MapItemsToFields decodes items read or loaded; MapReadOnlyItems decodes
// what the radio gave back after programming. main makes the map list; it owns the entries and
// the item list.
#pragma once

#include "framework/items/map_entry.h"
#include "framework/items/radio_item.h"
#include "platform/kit/kit_element.h"

class MAPLIST : public KIT_LIST {
  public:
    MAPLIST() = default;

    ITEM_LIST* GetItemList() { return &itemList_; }
    // Appends an entry (the item map's add): the list owns it from now on.
    void AddEntry(MAP_ENTRY* entry) { Add(entry); }

    MAP_ENTRY* FirstEntry() const { return static_cast<MAP_ENTRY*>(First()); }
    static MAP_ENTRY* NextEntry(const MAP_ENTRY* entry) {
        return static_cast<MAP_ENTRY*>(entry->Next());
    }

  private:
    ITEM_LIST itemList_;
};

// Empties the item list and encodes every entry that is neither decode-only nor read-only, in
// list order, into the item of its number (made at the first entry of that number): each entry
// starts at byte 0 of its item and ORs its bits in, and the item ends as long as the last of its
// entries left the cursor. A column entry encodes its rows in use; an encode-only column entry
// with an encoder (a count or flag of the whole array) runs once with row 0 when no row is in
// use, so that such figures are never dropped. Counts the read-only entries into readOnlyCount.
void MapFieldsToItems(MAPLIST* mapList);

// Zeroes every cell of every FI_INTEGER an entry binds, then decodes every entry that is not
// encode-only, leaving out the read-only ones when event is CMD_LOAD (a data file holds none of
// the radio's own items). Values and shown counts change; no view is refreshed.
void MapItemsToFields(MAPLIST* mapList, int event);

// Decodes the read-only entries alone (the items read back after programming).
void MapReadOnlyItems(MAPLIST* mapList);

// Decodes one entry from the item of its number; a missing item leaves the field as it is.
// Rows are capped at the array's maximum and values at the field's cells, whatever the item
// holds; an array keeps at least its least rows (minShown), those no record filled at their
// defaults.
void DecodeEntry(MAP_ENTRY* entry, ITEM_LIST* itemList);

// Byte sizeByte of item sizeItem; 0 with "ERROR! Item does not exist, cannot Read Size From
// Item no %d" when that item is missing.
int ReadSizeItem(MAP_ENTRY* entry, ITEM_LIST* itemList);

// The entry's field's place among its row array's columns; -1 with "ERROR! Item does not exist
// in array, error in MAPLIST" when it is none of them (the entry is then not coded).
int FindArrayColumn(MAP_ENTRY* entry);
