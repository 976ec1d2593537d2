/*
 * Resets a row array through its columns and records the cell last edited; the values themselves
 * stay in the columns.
 */
#include "framework/fields/fi_row_array.h"

// The null parent gives the array a single shown count, its rows in use, capped at maximumRows.
FI_ROW_ARRAY::FI_ROW_ARRAY(const char* identifier, std::uint8_t baseFlags, std::uint8_t columnCount,
                           std::uint8_t maximumRows, std::uint8_t leastRows,
                           std::uint8_t rowsAtStart, std::uint8_t cellSpacing)
    : FI_ITEM(FI_KIND_ARRAY, identifier, nullptr, baseFlags, maximumRows, leastRows, rowsAtStart,
              cellSpacing),
      columns(columnCount, nullptr),
      columnCount(columnCount) {}

FI_ITEM* FI_ROW_ARRAY::Column(int index) const {
    if (index < 0 || index >= static_cast<int>(columns.size())) return nullptr;
    return columns[static_cast<std::size_t>(index)];
}

int FI_ROW_ARRAY::SetDefault(int /*cell*/) {
    SetRowsInUse(defaultShown);
    for (FI_ITEM* column : columns) {
        if (column == nullptr) continue;
        // Rows not in use are reset too, so they keep no old values.
        for (int row = 0; row < MaximumRows(); ++row) {
            column->SetShownCount(column->defaultShown, row);
            for (int k = 0; k < column->cellsPerRow; ++k) {
                // With 4 cells per row, k = 1 in row 2 is cell 9.
                column->SetDefault(row * column->cellsPerRow + k);
            }
        }
    }
    return 0;
}

void SetTableCell(FI_ITEM& column, int cell) {
    FI_ROW_ARRAY* array = column.parentArray;
    if (array == nullptr) return;
    array->tableCurrentCell = static_cast<std::uint8_t>(cell);
    // The row comes from the full cell number, not from the 8-bit copy.
    array->tableCurrentRow = static_cast<std::uint8_t>(column.RowOf(cell));
}
