/*
 * Carries out the shared steps at the end of a cell edit. A view calls EditBegin, stores its new
 * value, calls RunEditCallbacks and gives the outcome to EditRefused, whose answer tells it
 * whether to put the old value back. The steps share state through the item's flags and the global
 * dataFlags.
 */
#include "framework/fields/fi_edit.h"

#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_view.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit_window.h"

void EditNoteCell(FI_ITEM& item, int cell) {
    if (item.IsColumn()) SetTableCell(item, cell);
    item.currentCell = static_cast<std::uint16_t>(cell);
}

void EditBegin(FI_ITEM& item, int cell) {
    // A refusal from an earlier edit must not stick to this one; EditRefused sets the flag again
    // if needed.
    item.flags &= static_cast<std::uint16_t>(~FI_REJECTED);
    EditNoteCell(item, cell);
}

bool EditRowNotInUse(const FI_ITEM& item, int cell) {
    return !item.RowInUse(item.RowOf(cell));
}

FI_ITEM* NextViewItem(KIT_WINDOW_OBJECT* view) {
    if (view == nullptr) return nullptr;
    return FieldItemOf(view->NextObject());
}

namespace {

// FI_IN_CALLBACK on the item and its neighbour while a callback runs; both cleared afterwards,
// as the program does, whatever they held before.
class InCallback {
  public:
    InCallback(FI_ITEM& item, FI_ITEM* neighbour) : item_(item), neighbour_(neighbour) {
        item_.flags |= FI_IN_CALLBACK;
        if (neighbour_ != nullptr) neighbour_->flags |= FI_IN_CALLBACK;
    }
    ~InCallback() {
        item_.flags &= static_cast<std::uint16_t>(~FI_IN_CALLBACK);
        if (neighbour_ != nullptr) {
            neighbour_->flags &= static_cast<std::uint16_t>(~FI_IN_CALLBACK);
        }
    }
    InCallback(const InCallback&) = delete;
    InCallback& operator=(const InCallback&) = delete;

  private:
    FI_ITEM& item_;
    FI_ITEM* neighbour_;
};

// FI_NOTIFY_HELD and FI_VALIDATING are left out on purpose of the test: they hold the notify
// callback, while the check still runs.
bool CheckHeld(const FI_ITEM& item) {
    return item.HasFlags(FI_IN_CALLBACK | FI_CALLBACKS_HELD);
}

bool NotifyHeld(const FI_ITEM& item, const FI_EDIT_RULES& rules) {
    if (item.HasFlags(FI_NOTIFY_HELD | FI_IN_CALLBACK | FI_VALIDATING | FI_CALLBACKS_HELD)) {
        return true;
    }
    return rules.notifyHeldByFinalValidation && finalValidationActive != 0;
}

}  // namespace

FI_EDIT_RESULT RunEditCallbacks(FI_ITEM& item, int cell, KIT_WINDOW_OBJECT* view,
                                const std::function<std::int16_t()>& check,
                                FI_NOTIFY_CALLBACK notify, const FI_EDIT_RULES& rules) {
    FI_EDIT_RESULT outcome;
    FI_ITEM* neighbour = NextViewItem(view);
    if (rules.checkRuns && !CheckHeld(item) && check) {
        // This guard ends with the block. If it lived longer, NotifyHeld below would find
        // FI_IN_CALLBACK set and the notify callback would be held after every check.
        InCallback guard(item, neighbour);
        outcome.result = check();
        outcome.callbackRan = true;
    }
    if (outcome.result == -1) return outcome;
    // A check result of 1 sets the bit for most views but not under flagsOnlyOnZero; the notify
    // callback follows in both cases.
    if (!rules.flagsOnlyOnZero || outcome.result == 0) dataFlags |= DATA_FLAG_CHANGED;
    if (notify == nullptr || NotifyHeld(item, rules)) return outcome;
    InCallback guard(item, neighbour);
    // The check may have moved the focus and with it the table's current cell.
    EditNoteCell(item, cell);
    // Replaces the check's result: check 1 and notify 0 give 0. A -1 from here is a refusal too,
    // though dataFlags is already set by then.
    outcome.result = notify(rules.reason);
    outcome.callbackRan = true;
    return outcome;
}

bool EditRefused(FI_ITEM& item, const FI_EDIT_RESULT& outcome) {
    if (outcome.result != -1) return false;
    item.flags |= FI_REJECTED;
    return true;
}
