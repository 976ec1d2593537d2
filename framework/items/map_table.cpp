#include "framework/items/map_table.h"

#include "framework/fields/fi_item.h"
#include "framework/items/map_string.h"
#include "framework/items/radio_item.h"

namespace {

// Must match the entries MapFieldsToItems skips, or a row that is never encoded would count as a
// writer of its item.
bool Encodes(const MAP_ROW& row) {
    return (row.flags & (MAP_DECODE_ONLY | MAP_READ_ONLY)) == 0;
}

// Another entry of the row's item writes it already: by its own bits or by a built encoder.
bool ItemCodedElsewhere(std::span<const MAP_ROW> table, const MAP_ROW& row) {
    for (const MAP_ROW& other : table)
        if (&other != &row && other.item == row.item && Encodes(other) && !other.EncodeWaits())
            return true;
    return false;
}

MAP_ENTRY* MakeEntry(std::span<const MAP_ROW> table, FIELD_LOOKUP fieldOf, const MAP_ROW& row) {
    FI_ITEM* field = fieldOf(row.field);
    const MAP_DECODE_CALLBACK decode = DecoderOf(row);
    const MAP_ENCODE_CALLBACK encode = EncoderOf(table, row);
    // The row holds the address of the array pointer, read only now, so the arrays must exist
    // before the map is built.
    FI_ROW_ARRAY* rows = row.rowArray != nullptr ? *row.rowArray : nullptr;
    switch (row.kind) {
        case ENTRY_INTEGER:
            return new MAP_INTEGER(row.item, row.bytesPerValue, row.bitOffset, row.bitWidth, field,
                                   row.shift, row.ValueWidth(), row.flags, decode, encode, rows,
                                   row.sizeItem, row.sizeByte);
        case ENTRY_ENUM:
            return new MAP_ENUM(row.item, row.bytesPerValue, row.bitOffset, row.bitWidth, field,
                                row.shift, row.ValueWidth(), row.flags, decode, encode, rows,
                                row.sizeItem, row.sizeByte);
        case ENTRY_BUTT:
            return new MAP_BUTT(row.item, row.bytesPerValue, row.bitOffset, row.bitWidth, field,
                                row.shift, row.ValueWidth(), row.flags, decode, encode, rows,
                                row.sizeItem, row.sizeByte);
        default:
            return new MAP_STRING(row.item, row.coding, row.bytesPerValue, row.startByte,
                                  row.maxLength, field, row.flags, decode, encode, rows,
                                  row.sizeItem, row.sizeByte);
    }
}

}  // namespace

std::int16_t EncodeWaitingInItem(FI_ITEM*, RADIO_ITEM* item, int) {
    // EncodeEntry makes the cursor the item's size after each entry, so a 0 here would cut off
    // what earlier entries wrote.
    item->cursor = static_cast<std::uint16_t>(ItemValueSize(*item));
    return 0;
}

std::int16_t EncodeWaitingAlone(FI_ITEM*, RADIO_ITEM* item, int) {
    item->cursor = 0;
    return 0;
}

void DecodeWaiting(RADIO_ITEM* item, FI_ITEM* field, int) {
    // Decoding cleared the numbers; until its codec reads the item the field keeps its default.
    if (!field->IsColumn())
        for (int cell = 0; cell < field->cellCount; ++cell) field->SetDefault(cell);
    // DecodeColumn stops once the cursor reaches the item's end, so a column runs this for its
    // first row only.
    item->cursor = static_cast<std::uint16_t>(item->GetSize());
}

MAP_ENCODE_CALLBACK EncoderOf(std::span<const MAP_ROW> table, const MAP_ROW& row) {
    if (!row.EncodeWaits()) return row.encode.function;
    return ItemCodedElsewhere(table, row) ? EncodeWaitingInItem : EncodeWaitingAlone;
}

// A read-only integer row with a waiting decoder gets DecodeWaiting, as its bits were never
// encoded here; with flags 0 and no encoder named it gets null.
MAP_DECODE_CALLBACK DecoderOf(const MAP_ROW& row) {
    if (!row.DecodeWaits()) return row.decode.function;
    // Its own bits are what its own encoding wrote, so a load keeps them.
    if (row.kind != ENTRY_STRING && row.encode.name == nullptr && Encodes(row)) return nullptr;
    return DecodeWaiting;
}

void BuildMapEntries(std::span<const MAP_ROW> table, FIELD_LOOKUP fieldOf, MAPLIST* map) {
    for (const MAP_ROW& row : table) KitListAdd(*map, MakeEntry(table, fieldOf, row));
}
