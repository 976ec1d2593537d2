// Field items: every value a user edits lives in one, as cells of a single item or as the
// columns of a row array. FI_ITEM is the base all kinds share (identity, kind and state flags,
// cells and rows, shown counts, the virtual operations each kind fills); FI_LIST holds every item
// of a tool in the order the field table made them and owns them. Items are made once at start-up
// and live for the whole run; their views come and go with the pages.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/kit/kit_element.h"

class FI_ROW_ARRAY;
class KIT_EVENT_MANAGER;
struct KIT_EVENT;
class KIT_WINDOW_OBJECT;

// ---- Callbacks the tools hand to the item constructors (null = none) ---------------------------
// 0 accepts the edit, -1 refuses it (the old value comes back).
using FI_CHECK_CALLBACK = std::int16_t (*)();
// Runs after an accepted edit with the event that ended it; -1 refuses as a check does.
using FI_NOTIFY_CALLBACK = std::int16_t (*)(std::int16_t reason);
// A scaled value that depends on other fields (a band's limits, a default).
using FI_VALUE_PROVIDER = std::int32_t (*)();
// The default text, usually written into the buffer it is given (textSize bytes).
using FI_TEXT_PROVIDER = char* (*)(char* buffer);

// ---- Flags: kind bits and state bits -----------------------------------------------------------
inline constexpr std::uint16_t FI_NOTIFY_HELD = 0x0001;
inline constexpr std::uint16_t FI_IN_CALLBACK = 0x0002;
inline constexpr std::uint16_t FI_KIND_INTEGER = 0x0004;
inline constexpr std::uint16_t FI_KIND_STRING = 0x0008;
inline constexpr std::uint16_t FI_KIND_ENUM = 0x0010;
inline constexpr std::uint16_t FI_KIND_BUTT = 0x0020;
inline constexpr std::uint16_t FI_KIND_ARRAY = 0x0040;
inline constexpr std::uint16_t FI_IN_ARRAY = 0x0080;
inline constexpr std::uint16_t FI_REJECTED = 0x0100;
inline constexpr std::uint16_t FI_VALIDATING = 0x0200;
inline constexpr std::uint16_t FI_FOCUS_RETURNED = 0x0400;
inline constexpr std::uint16_t FI_GREYED = 0x0800;
inline constexpr std::uint16_t FI_CALLBACKS_HELD = 0x1000;

// The hold bits the row builders clear whenever a page is built.
inline constexpr std::uint16_t FI_HOLD_BITS =
    FI_IN_CALLBACK | FI_NOTIFY_HELD | FI_CALLBACKS_HELD | FI_VALIDATING;

// Notify reasons besides the kit's SYS_NON_CURRENT, EVT_SELECT and SYS_CURRENT: CMD_VALIDATE.

class FI_ITEM : public KIT_ELEMENT {
  public:
    // kind is one FI_KIND_* bit; base flags go into the low byte of flags. With a parent array
    // the item is a column: one row of cells per possible table row, one shown count per row.
    // The array must exist before its columns (they read its maximum row count).
    FI_ITEM(std::uint8_t kind, const char* identifier, FI_ROW_ARRAY* parentArray,
            std::uint8_t baseFlags, std::uint8_t cellsPerRow, std::uint8_t minShown,
            std::uint8_t defaultShown, std::uint8_t cellSpacing);
    ~FI_ITEM() override;

    // ---- The operations every kind fills, in this order ----
    // Sets the cell to the item's default.
    virtual int SetDefault(int cell) = 0;
    // Copies the cell's value into its view.
    virtual int ShowValue(int cell) = 0;
    // Makes the cell's view show a text without changing the value.
    virtual int InformView(int cell, const char* text) = 0;
    // Builds the view of the next cell of a row right of the row's last shown view (cell: the
    // row's first cell). 1 when built; 0 when the heap guard refused, the row is full or that
    // cell has a view already (a row showing no cell keeps its "!" view).
    virtual int MakeView(int cell, int row) = 0;
    // Takes the cell's view out of its window, destroys it and forgets it.
    virtual int DeleteView(int cell) = 0;
    // Builds the views of a new row below `row`, inserted before `place` in the table window.
    // 1 when every view was built, 0 when the heap guard refused.
    virtual int InsertRow(int row, KIT_WINDOW_OBJECT* place) = 0;
    // The cell's view, or null.
    virtual KIT_WINDOW_OBJECT* GetView(int cell) = 0;
    // Copies a cell's value to another cell; with moveView the view goes along and is renumbered.
    virtual int MoveCell(int from, int to, int moveView) = 0;
    // Moves the cell's view n character rows down (negative: up).
    virtual int ShiftView(int cell, int n) = 0;
    // The cell number the cell's view holds (-1 without a view).
    virtual int ViewCell(int cell) = 0;
    // Creates the cell's view at (x, y), enters it in the view table and answers it.
    virtual KIT_WINDOW_OBJECT* CreateView(int x, int y, int width, int helpContext, int cell) = 0;

    // ---- Accessors ----
    // The row's shown count for a column, the item's own otherwise (a row array: rows in use).
    std::uint8_t GetShownCount(int row) const;
    // Stores n, or cellsPerRow when n is not below it.
    void SetShownCount(int n, int row);
    // For a row array the row of the last cell of it that took part in an edit, while a table
    // window shows the array; 0 otherwise and for every other item.
    std::uint8_t GetCurrentRow() const;
    // 1 when cell 0 has a view (the item's page is open), else 0.
    int IsShown();

    bool IsColumn() const { return (flags & FI_IN_ARRAY) != 0; }
    bool HasFlags(std::uint16_t bits) const { return (flags & bits) != 0; }
    // A cell this item has.
    bool IsCell(int cell) const { return cell >= 0 && cell < cellCount; }
    // The row a cell lies in.
    int RowOf(int cell) const { return cellsPerRow == 0 ? 0 : cell / cellsPerRow; }
    // A row that counts: it shows at least one cell and, for a column, its array has rows in use.
    bool RowInUse(int row) const;

    FI_ROW_ARRAY* parentArray;
    std::uint16_t flags;
    std::uint8_t cellsPerRow;
    std::uint8_t minShown;
    std::uint8_t cellSpacing;
    std::uint16_t cellCount;
    std::uint8_t defaultShown;
    // The tool's constant string ID ("radioType", "chan1_chanId"); not copied.
    const char* identifier;
    // The cell whose view last took part in an edit.
    std::uint16_t currentCell = 0;

  private:
    std::uint8_t shownCount_ = 0;         // a single item or a row array
    std::vector<std::uint8_t> rowShown_;  // a column: one per row of the parent
};

// Every field item of a tool, in the order the field table appends them (row arrays before their
// columns). Deleting it deletes every item.
class FI_LIST : public KIT_LIST {
  public:
    FI_LIST() : KIT_LIST(nullptr) {}
    FI_ITEM* First() const { return static_cast<FI_ITEM*>(KIT_LIST::First()); }
    static FI_ITEM* Next(const FI_ITEM* item) { return static_cast<FI_ITEM*>(item->Next()); }
};

// ---- Helpers the tools' rules call (the item argument first, as the program has them) -------
// FI_ITEM::ShowValue of the cell: after a rule changed a value that is on the screen.
void RefreshCell(FI_ITEM* item, int cell);
// Sets (on non-zero) or clears bits of the item's flags.
void SetFieldFlag(FI_ITEM* item, int on, std::uint16_t bits);
// FI_GREYED: the row builders grey the item's cells when its page is next built.
void GreyField(FI_ITEM* item);
void UngreyField(FI_ITEM* item);
// FI_ITEM::SetDefault of cell 0 of every item that is not a column (a row array resets all of
// its columns). The main window calls it for a new configuration.
void ResetAllFields(FI_LIST* list);

// Queues a field message (only one at a time; dropped while the help window is up or rows are
// being inserted). With a number, its signed decimal takes the place of the first "%d"; no other
// part of the text is interpreted. The text is cut at 1023 characters. The handler of
// CMD_SHOW_FIELD_MESSAGE shows it (ShowFieldMessage). Answers 1 when queued, 0 when dropped.
int PostFieldMessage(FI_ITEM* item, const char* text, const std::int16_t* number);
// The bytes of a field message's buffer, its terminating NUL included. The buffer is the
// framework's, one for the one message that can be pending; the event only points at it.
inline constexpr int FIELD_MESSAGE_SIZE = 1024;
// The handlers' part of CMD_SHOW_FIELD_MESSAGE: shows the event's text in the message box with
// " &OK " (as text, never as a format) and clears fieldMessagePending.
void ShowFieldMessage(const KIT_EVENT& event);

// 1 while at least 4000 bytes of heap are free. Else destroys newObject (when given), turns the
// keyboard on and the mouse image to normal (row insertion had turned them off), shows the heap
// overflow message and answers 0: the caller then builds no further views. Without an event
// manager the window manager's is used.
int CheckHeap(FI_ITEM* item, KIT_WINDOW_OBJECT* newObject, KIT_EVENT_MANAGER* eventManager);
inline constexpr std::uint64_t FI_HEAP_RESERVE = 4000;
