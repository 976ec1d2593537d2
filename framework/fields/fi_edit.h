// The edit protocol: the steps every field view runs when the edit of a cell ends (the focus
// left it, Enter, a press, or the cell became current), so that the four views follow one
// protocol. The functions below run the steps named beside them; each view does the rest itself.
//
// | step          | what happens                                              | run by           |
// | 1 begin       | FI_REJECTED cleared; currentCell := the cell, and for a   | EditBegin        |
// |               | column the table's current cell and row                   |                  |
// | 2 stop        | nothing more when the cell's row shows no cells or the    | EditRowNotInUse  |
// |               | array has no rows in use (the view shows "!"), or while   | and the view's   |
// |               | help is up (the view shows the stored value)              | help test        |
// | 3 store       | the old value kept, the value shown stored in the item    | the view         |
// | 4 check       | the check, unless this event runs none or FI_IN_CALLBACK  | RunEditCallbacks |
// |               | or FI_CALLBACKS_HELD holds it; no check counts as 0       |                  |
// | 5 notify      | unless the check refused (-1): DATA_FLAG_CHANGED set in   | RunEditCallbacks |
// |               | dataFlags, then the notify callback with the event's      |                  |
// |               | reason unless held                                        |                  |
// | 6 refuse      | a -1 of the check or the notify sets FI_REJECTED; the     | EditRefused,     |
// |               | view stores and shows the old value again                 | then the view    |
//
// Where the kinds differ (steps 4 and 5, as FI_EDIT_RULES gives them):
//
// | view    | the check            | runs on SYS_CURRENT | DATA_FLAG_CHANGED   | held by final |
// |         |                      |                     |                     | validation    |
// | enum    | check callback       | yes                 | on a 0 result only  | no            |
// | button  | check callback       | no                  | unless refused      | yes           |
// | string  | check callback       | no                  | unless refused      | yes           |
// | integer | bounds and step test | no                  | unless refused      | yes           |
//
// The enum view also sets DATA_FLAG_CHANGED in step 3 when the position changed, and gives
// SYS_NON_CURRENT or CMD_VALIDATE as the reason; the others give the event's code.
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

// How one kind runs steps 4 and 5 for one event (its row of the second table above).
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
