// The edit protocol: the steps every field view runs when the edit of a cell ends (the focus
// left it, Enter, a press, or the cell became current). The views keep and restore the old
// value themselves; these functions run the rest, so that the four views follow one protocol:
//   1 EditBegin         clear FI_REJECTED, note the current cell (and the table's cell and row)
//   2 EditStops         the row shows nothing, the table has no rows, or help is up
//   4 RunEditCallbacks  check (held by FI_IN_CALLBACK, FI_CALLBACKS_HELD), dataFlags, notify
//   6 EditRefused       a -1 sets FI_REJECTED; the view puts the old value back
// While a callback runs, FI_IN_CALLBACK is set on the item and on the item of the view that
// follows in the window, so that focus events a callback causes start no second pass.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/fields/fi_item.h"

class KIT_WINDOW_OBJECT;

// Step 1.
void EditBegin(FI_ITEM& item, int cell);
// Step 1 without clearing FI_REJECTED: currentCell, and for a column the table's cell and row.
void EditNoteCell(FI_ITEM& item, int cell);
// Step 2 without the help test, which each view answers in its own way: true when the cell's row
// shows no cells, or the item is a column of an array with no rows in use.
bool EditRowNotInUse(const FI_ITEM& item, int cell);

// The item behind the object that follows the view in its window, when that is a field view.
FI_ITEM* NextViewItem(KIT_WINDOW_OBJECT* view);

// How one kind runs steps 4 and 5 for one event (the view's column of the protocol's table).
struct FI_EDIT_RULES {
    bool checkRuns = true;         // the check runs on this event
    bool flagsOnlyOnZero = false;  // dataFlags only for a result of 0 (the enum), else unless -1
    bool notifyHeldByFinalValidation = true;
    std::int16_t reason = 0;  // given to the notify callback
};

// The outcome of steps 4 and 5.
struct FI_EDIT_RESULT {
    std::int16_t result = 0;  // the check's, else the notify callback's; 0 when none ran
    bool callbackRan = false;
};

// Steps 4 and 5: the check (a null check counts as 0), then, unless it refused, dataFlags bit
// 0x02 and the notify callback with the rules' reason, unless held.
FI_EDIT_RESULT RunEditCallbacks(FI_ITEM& item, int cell, KIT_WINDOW_OBJECT* view,
                                const std::function<std::int16_t()>& check,
                                FI_NOTIFY_CALLBACK notify, const FI_EDIT_RULES& rules);

// Step 6: true for a refusal (-1), which also sets FI_REJECTED.
bool EditRefused(FI_ITEM& item, const FI_EDIT_RESULT& outcome);
