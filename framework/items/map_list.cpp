#include "framework/items/map_list.h"

#include <algorithm>

#include "framework/event_codes.h"
#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "framework/report_message.h"

namespace {

int Capped(long size) {
    return static_cast<int>(std::min<long>(size, RADIO_ITEM_MAX_SIZE));
}

// Rows in use of a column entry's array, never more than the array holds.
int RowsInUse(const MAP_ENTRY& entry) {
    return std::min(entry.rowArray->RowsInUse(), entry.rowArray->MaximumRows());
}

// The buffer one entry may write into: every value its field can hold.
int LargestSize(const MAP_ENTRY& entry) {
    const FI_ITEM& field = *entry.field;
    const int cells = entry.IsColumn() ? field.cellCount : field.cellsPerRow;
    return Capped(static_cast<long>(entry.bytesPerValue) * cells);
}

// The item is made, or grown, as large as the entry can write: an entry that writes past the
// values in use (a count after the rows, a flag byte) must not lose those bytes because an
// earlier entry of the same item made it smaller. Its size is the cursor afterwards; a column
// with no rows in use encodes nothing and leaves the size as the entries before it set it.
void EncodeEntry(MAP_ENTRY& entry, ITEM_LIST& items) {
    if (entry.field == nullptr) return;
    if (entry.IsColumn() && FindArrayColumn(&entry) < 0) return;
    const RADIO_ITEM* before = items.FindItem(entry.itemNumber);
    const int sizeBefore = before != nullptr ? before->GetSize() : 0;
    RADIO_ITEM& item = *items.AddItem(entry.itemNumber, LargestSize(entry));
    item.cursor = 0;
    item.bytesPerValue = entry.bytesPerValue;
    int rows = 1;
    if (entry.IsColumn()) {
        rows = RowsInUse(entry);
        // A count or flag of the whole array is written also when no row is in use.
        if (rows == 0 && entry.Has(MAP_ENCODE_ONLY) && entry.encodeCallback != nullptr) rows = 1;
    }
    for (int row = 0; row < rows; ++row) entry.Encode(item, *entry.field, row);
    item.SetSize(rows > 0 ? item.cursor : sizeBefore);
}

bool IsIntegerField(const FI_ITEM* field) {
    return field != nullptr && field->HasFlags(FI_KIND_INTEGER);
}

// Bound integers are assembled from the bits of several entries, so they start from 0.
void ZeroBoundIntegers(MAPLIST& mapList) {
    for (MAP_ENTRY* entry = mapList.FirstEntry(); entry != nullptr;
         entry = MAPLIST::NextEntry(entry)) {
        if (!IsIntegerField(entry->field)) continue;
        auto* integer = static_cast<FI_INTEGER*>(entry->field);
        for (int cell = 0; cell < integer->cellCount; ++cell) integer->SetStoredValue(0, cell);
    }
}

// The packed digit streams start at byte 0 of every item in each pass.
void ResetCodingState(ITEM_LIST& items) {
    for (RADIO_ITEM* item = items.FirstItem(); item != nullptr; item = ITEM_LIST::NextItem(item)) {
        item->cursor = 0;
        item->halfByte = 0;
        item->packedBytes = 0;
    }
}

void SetCellsToDefault(FI_ITEM& field) {
    if (field.HasFlags(FI_KIND_INTEGER)) return;
    for (int cell = 0; cell < field.cellCount; ++cell) field.SetDefault(cell);
}

// A table never holds fewer rows than its least, as its window never lets a row go below it:
// the rows an item did not fill come into use with every column at its default.
void KeepLeastRows(FI_ROW_ARRAY& array) {
    const int rows = array.RowsInUse();
    const int least = std::min<int>(array.minShown, array.MaximumRows());
    if (rows >= least) return;
    array.SetRowsInUse(least);
    for (FI_ITEM* column : array.columns) {
        if (column == nullptr) continue;
        for (int row = rows; row < least; ++row) {
            column->SetShownCount(column->defaultShown, row);
            for (int k = 0; k < column->cellsPerRow; ++k)
                column->SetDefault(row * column->cellsPerRow + k);
        }
    }
}

void DecodeColumn(MAP_ENTRY& entry, RADIO_ITEM& item, int count) {
    FI_ROW_ARRAY& array = *entry.rowArray;
    const bool sized = entry.Has(MAP_SIZE_FROM_ITEM);
    const int maximum = array.MaximumRows();
    if (sized) count = std::min(count, maximum);
    array.SetRowsInUse(sized ? count : 0);
    int rows = 0;
    for (; rows < maximum; ++rows) {
        if (item.cursor >= item.GetSize() || (sized && rows >= count)) break;
        entry.Decode(item, *entry.field, count, rows);
    }
    if (!sized && array.RowsInUse() == 0) array.SetRowsInUse(rows);
    KeepLeastRows(array);
}

void DecodeSingle(MAP_ENTRY& entry, RADIO_ITEM& item, int count) {
    const int cells = entry.field->cellsPerRow;
    if (count > cells) {
        ReportOkMessage("ERROR! Cannot map more than %d values", cells);
        count = cells;
    }
    entry.Decode(item, *entry.field, count, 0);
}

}  // namespace

void MapFieldsToItems(MAPLIST* mapList) {
    if (mapList == nullptr) return;
    ITEM_LIST& items = *mapList->GetItemList();
    items.DeleteAll();
    int readOnly = 0;
    for (MAP_ENTRY* entry = mapList->FirstEntry(); entry != nullptr;
         entry = MAPLIST::NextEntry(entry)) {
        if (entry->Has(MAP_READ_ONLY)) ++readOnly;
        if (entry->Has(MAP_DECODE_ONLY) || entry->Has(MAP_READ_ONLY)) continue;
        EncodeEntry(*entry, items);
    }
    items.readOnlyCount = static_cast<std::int16_t>(readOnly);
}

void MapItemsToFields(MAPLIST* mapList, int event) {
    if (mapList == nullptr) return;
    ZeroBoundIntegers(*mapList);
    ResetCodingState(*mapList->GetItemList());
    for (MAP_ENTRY* entry = mapList->FirstEntry(); entry != nullptr;
         entry = MAPLIST::NextEntry(entry)) {
        if (entry->Has(MAP_ENCODE_ONLY)) continue;
        if (entry->Has(MAP_READ_ONLY) && event == CMD_LOAD) continue;
        DecodeEntry(entry, mapList->GetItemList());
    }
}

void MapReadOnlyItems(MAPLIST* mapList) {
    if (mapList == nullptr) return;
    ResetCodingState(*mapList->GetItemList());
    for (MAP_ENTRY* entry = mapList->FirstEntry(); entry != nullptr;
         entry = MAPLIST::NextEntry(entry)) {
        if (entry->Has(MAP_READ_ONLY)) DecodeEntry(entry, mapList->GetItemList());
    }
}

void DecodeEntry(MAP_ENTRY* entry, ITEM_LIST* itemList) {
    if (entry == nullptr || itemList == nullptr || entry->field == nullptr) return;
    RADIO_ITEM* item = itemList->FindItem(entry->itemNumber);
    if (item == nullptr) return;
    item->bytesPerValue = entry->bytesPerValue;
    if (entry->bytesPerValue == 0) {
        ReportOkMessage("ERROR! Size in mapList is 0  - Item %d not read", entry->itemNumber);
        return;
    }
    if (entry->IsColumn() && FindArrayColumn(entry) < 0) return;
    int count = item->GetSize() > entry->bytesPerValue ? item->GetSize() / entry->bytesPerValue : 1;
    if (entry->Has(MAP_SIZE_FROM_ITEM)) count = ReadSizeItem(entry, itemList);
    SetCellsToDefault(*entry->field);
    item->cursor = 0;
    if (entry->IsColumn()) {
        DecodeColumn(*entry, *item, count);
    } else {
        DecodeSingle(*entry, *item, count);
    }
}

int ReadSizeItem(MAP_ENTRY* entry, ITEM_LIST* itemList) {
    const RADIO_ITEM* item = itemList->FindItem(entry->sizeItem);
    if (item == nullptr) {
        ReportOkMessage("ERROR! Item does not exist, cannot Read Size From Item no %d",
                        entry->sizeItem);
        return 0;
    }
    return item->GetData(entry->sizeByte);
}

int FindArrayColumn(MAP_ENTRY* entry) {
    const FI_ROW_ARRAY* array = entry->rowArray;
    if (array != nullptr) {
        for (std::size_t index = 0; index < array->columns.size(); ++index) {
            if (array->columns[index] == entry->field) return static_cast<int>(index);
        }
    }
    ReportOkMessage("ERROR! Item does not exist in array, error in MAPLIST");
    return -1;
}
