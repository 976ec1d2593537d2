// Row arrays: a FI_ROW_ARRAY groups column items that share one row count; only the rows in use
// count (and are coded into the radio items). Its base fields hold the maximum rows
// (cellsPerRow), the least rows in use (minShown), the rows at start (defaultShown) and the rows
// in use (the shown count). The field table owns it like any item; a TABLE_WINDOW shows it while
// its page is open and points tableWindow at itself.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/fields/fi_item.h"

class TABLE_WINDOW;

class FI_ROW_ARRAY : public FI_ITEM {
  public:
    FI_ROW_ARRAY(const char* identifier, std::uint8_t baseFlags, std::uint8_t columnCount,
                 std::uint8_t maximumRows, std::uint8_t leastRows, std::uint8_t rowsAtStart,
                 std::uint8_t cellSpacing);

    // Any cell: rows in use := defaultShown; every row of every column gets the column's
    // default shown count and every cell its default.
    int SetDefault(int cell) override;
    // The array has no views of its own: the rest do nothing and answer 0 or null.
    int ShowValue(int) override { return 0; }
    int InformView(int, const char*) override { return 0; }
    int MakeView(int, int) override { return 0; }
    int DeleteView(int) override { return 0; }
    int InsertRow(int, KIT_WINDOW_OBJECT*) override { return 0; }
    KIT_WINDOW_OBJECT* GetView(int) override { return nullptr; }
    int MoveCell(int, int, int) override { return 0; }
    int ShiftView(int, int) override { return 0; }
    int ViewCell(int) override { return 0; }
    KIT_WINDOW_OBJECT* CreateView(int, int, int, int, int) override { return nullptr; }

    int MaximumRows() const { return cellsPerRow; }
    int RowsInUse() const { return GetShownCount(0); }
    void SetRowsInUse(int rows) { SetShownCount(rows, 0); }
    // The column at an index, or null (also while the tool has not filled it yet).
    FI_ITEM* Column(int index) const;

    // The columns in column order; the tool fills them after making each column.
    std::vector<FI_ITEM*> columns;
    std::uint8_t columnCount;
    // The table window showing the array while its page is open, else null.
    TABLE_WINDOW* tableWindow = nullptr;
    // The table window's current cell (within a column, 8-bit) and row: the last cell of the
    // array that took part in an edit. The views set them without knowing the table window's
    // class, so they are kept here; the table window resets them when it is made.
    std::uint8_t tableCurrentCell = 0;
    std::uint8_t tableCurrentRow = 0;
};

// Step 1 of the edit protocol (fi_edit.h) for a column: the table window's current cell and
// row := the cell's.
void SetTableCell(FI_ITEM& column, int cell);
