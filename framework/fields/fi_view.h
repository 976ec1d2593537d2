// What the four field kinds and their views share: FI_CELL_ITEM holds the view table (one view
// per cell, null where a cell has no view) and the view operations that are the same for every
// kind; FI_VIEW is the part of every field view that ties it to its item and cell. A view is
// owned by the window it is added to; it enters itself in its item's table when made and leaves
// it when destroyed, so the table never points at a view that is gone.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/fields/fi_item.h"

class KIT_WINDOW;
class KIT_WINDOW_OBJECT;
class FI_CELL_ITEM;

class FI_VIEW {
  public:
    // Enters `object` (the view itself) in the item's view table at the cell.
    FI_VIEW(KIT_WINDOW_OBJECT* object, FI_CELL_ITEM* item, int cell);
    // Leaves the item's table when it still holds this view.
    virtual ~FI_VIEW();
    FI_VIEW(const FI_VIEW&) = delete;
    FI_VIEW& operator=(const FI_VIEW&) = delete;

    // Shows the cell's value.
    virtual void ShowValue() = 0;
    // Shows a text without changing the value (the "!" of a row not in use).
    virtual void ShowText(const char* text) = 0;

    KIT_WINDOW_OBJECT* object;
    // Null once the item is gone (only at exit).
    FI_CELL_ITEM* item;
    std::uint16_t cell;
};

// The four field kinds: a view table of cellCount entries and the view operations they share.
class FI_CELL_ITEM : public FI_ITEM {
  public:
    FI_CELL_ITEM(std::uint8_t kind, const char* identifier, FI_ROW_ARRAY* parentArray,
                 std::uint8_t baseFlags, std::uint8_t cellsPerRow, std::uint8_t minShown,
                 std::uint8_t defaultShown, std::uint8_t cellSpacing);
    // Views still on a page forget the item.
    ~FI_CELL_ITEM() override;

    int ShowValue(int cell) override;
    int InformView(int cell, const char* text) override;
    int MakeView(int cell, int row) override;
    int DeleteView(int cell) override;
    int InsertRow(int row, KIT_WINDOW_OBJECT* place) override;
    KIT_WINDOW_OBJECT* GetView(int cell) override;
    int MoveCell(int from, int to, int moveView) override;
    int ShiftView(int cell, int n) override;
    int ViewCell(int cell) override;

    // The cell's field view, or null.
    FI_VIEW* FieldView(int cell);
    // The row's first max(shown count, 1) views show "!" (a row not in use).
    void ShowRowPlaceholders(int row);

    std::vector<KIT_WINDOW_OBJECT*> views;

  protected:
    // Copies one cell's value to another (MoveCell, after the optional view move).
    virtual void MoveValue(int from, int to) = 0;
    // How far the next view of a row starts right of a view that is viewWidth wide, as the row
    // builders place them.
    virtual int RowStep(int viewWidth) const { return viewWidth + cellSpacing + 1; }
    // A view that MakeView built is told SYS_CREATE (all kinds but the enum, whose SYS_CREATE
    // would select its first entry before the value is known).
    virtual bool CreatesMadeView() const { return true; }

  private:
    friend class FI_VIEW;
    // The row texts (ID_ROW_OBJECT: prompts and texts, at most two) directly before row 0's
    // first view, copied before the place for a new row whose first view stands on `line`, each
    // as far from it as its model is from row 0's view (they are alike on every row).
    void CopyRowTexts(KIT_WINDOW* window, KIT_WINDOW_OBJECT* place, int line);
};

// The field view behind an object (a view of one of the four kinds), or null.
FI_VIEW* FieldViewOf(KIT_WINDOW_OBJECT* object);
// Recognised by their IDs: ID_ENUM_VIEW, ID_STRING_VIEW, ID_INTEGER_VIEW, ID_BUTT_VIEW.
bool IsFieldView(const KIT_WINDOW_OBJECT* object);
// The item behind a field view, else null.
FI_CELL_ITEM* FieldItemOf(KIT_WINDOW_OBJECT* object);
// An object of a table window (ID_TABLE_WINDOW).
bool IsTableWindow(const KIT_WINDOW_OBJECT* object);

// ---- The row builders' shared steps ------------------------------------------------------------
// Every row builder (AddEnumRow, AddButtRow, AddStringRow, AddIntegerRow) builds one row of its
// item in these steps; the functions below are the steps all four share:
//   1 the hold bits (FI_HOLD_BITS) of the item are cleared
//   2 nothing is built for build 0, or when the heap guard refuses: the answer is then 0
//   3 the prompt and the unit text are added at their tops + row
//   4 a view per shown cell of the row (at least one), made and placed by the kind; in a row
//     not in use (BuilderRowInUse) it shows "!" (the enum view sees to that itself)
//   5 each view is added greyed or by access level; the heap guard after each ends the row
//     with the answer 0

// The prompt before a row and the unit text after it (null texts: none).
struct FI_ROW_TEXTS {
    int promptLeft = 0;
    int promptTop = 0;
    const char* promptText = nullptr;
    int unitLeft = 0;
    int unitTop = 0;
    const char* unitText = nullptr;
};

// Steps 1 to 3: the hold bits cleared, nothing built for build 0 or when the heap guard refuses
// (false), else the prompt and unit texts added at their tops + row.
bool BeginFieldRow(FI_ITEM* item, KIT_WINDOW* window, int row, const FI_ROW_TEXTS& texts,
                   int build);
// Step 4's test: the row counts when it shows cells and, in a table window, the array has rows in
// use.
bool BuilderRowInUse(const FI_ITEM* item, const KIT_WINDOW* window, int row);
// Step 5: adds a built view to the window, greyed when the item is FI_GREYED, else by access level
// (always by access level too with alwaysByLevel, as rows not in use have it). false when the
// heap guard refuses after it: the caller builds no further views.
bool AddFieldView(FI_ITEM* item, KIT_WINDOW* window, KIT_WINDOW_OBJECT* view, int cell,
                  std::int16_t requiredLevel, bool alwaysByLevel);
