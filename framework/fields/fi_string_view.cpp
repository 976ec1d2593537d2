/*
 * Joins a kit text field to one cell of a FI_STRING. Event deals with field keys and placeholder
 * rows before the kit gets the event; through UserFunction, Edit stores the typed text, runs the
 * field's callbacks and puts the old bytes back on a refusal. The view shows its own copy, so a
 * change to the stored text needs ShowValue to reach the screen. AddStringRow builds the views of
 * one row.
 */
#include "framework/fields/fi_string_view.h"

#include <algorithm>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_edit.h"
#include "framework/fields/fi_focus.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit_display.h"

// The item must not be null. A bad cell starts with an empty text here, without asking GetValue,
// which would report it.
FI_STRING_VIEW::FI_STRING_VIEW(FI_STRING* item, int x, int y, int width, int helpContext, int cell)
    : KIT_STRING(x, y, width, item->IsCell(cell) ? item->GetValue(cell) : "", item->textSize,
                 STF_NO_FLAGS, OF_MARK_ON_ENTRY | OF_BORDER, &FI_STRING_VIEW::UserFunction),
      FI_VIEW(this, item, cell) {
    status |= OS_DISPLAY_UNITS;
    this->helpContext = helpContext;
    PrependId(ID_STRING_VIEW);
}

int FI_STRING_VIEW::Event(const KIT_EVENT& event) {
    // The item's destructor clears this pointer, and the view then lives on as a plain kit field.
    if (item == nullptr) return KIT_STRING::Event(event);
    FI_STRING& field = *Item();
    const int logical = KitLogicalEvent(*this, event);
    if (const int handled = FieldViewKeys(*this, event, logical, true)) return handled;
    const int row = field.RowOf(cell);
    if (logical == SYS_NON_CURRENT || logical == EVT_SELECT) {
        if (EditRowNotInUse(field, cell)) {
            field.ShowRowPlaceholders(row);
        } else if (helpWindowState != 0) {
            // Edit stores nothing while helpWindowState is set, so the typed text gives way to the
            // stored one.
            ShowValue();
        }
    } else if (logical == SYS_CREATE && field.GetShownCount(row) == 0) {
        ShowText("!");
    }
    return KIT_STRING::Event(event);
}

int FI_STRING_VIEW::UserFunction(KIT_WINDOW_OBJECT* object, KIT_EVENT& /*event*/, int code) {
    return static_cast<FI_STRING_VIEW*>(object)->Edit(code);
}

int FI_STRING_VIEW::Edit(int code) {
    if (item == nullptr) return 0;
    if (code != EVT_SELECT && code != SYS_CURRENT && code != SYS_NON_CURRENT) return 0;
    FI_STRING& field = *Item();
    EditBegin(field, cell);
    if (EditRowNotInUse(field, cell) || helpWindowState != 0) return 0;
    char* text = field.GetValue(cell);
    // All textSize bytes are kept before SetValue, since a rule may also change the text in place.
    const std::vector<char> old(text, text + field.textSize);
    field.SetValue(Text(), cell);
    FI_EDIT_RULES rules;
    rules.checkRuns = code != SYS_CURRENT;
    rules.reason = static_cast<std::int16_t>(code);
    const FI_CHECK_CALLBACK check = field.checkCallback;
    std::function<std::int16_t()> run;
    if (check != nullptr) run = [check] { return check(); };
    const FI_EDIT_RESULT outcome =
        RunEditCallbacks(field, cell, this, run, field.notifyCallback, rules);
    if (EditRefused(field, outcome)) {
        std::copy(old.begin(), old.end(), field.GetValue(cell));
        ShowValue();
        KIT_EVENT redisplay;
        redisplay.type = SYS_REDISPLAY;
        // Sent straight to KIT_STRING, so this view's own key and row handling is not run again.
        KIT_STRING::Event(redisplay);
    }
    return outcome.result;
}

void FI_STRING_VIEW::ShowValue() {
    if (item == nullptr || !item->IsCell(cell)) return;
    SetText(Item()->GetValue(cell));
    KitScreenChanged();
}

void FI_STRING_VIEW::ShowText(const char* text) {
    SetText(text);
    KitScreenChanged();
}

int AddStringRow(KIT_WINDOW* /*page*/, FI_STRING* item, std::int16_t requiredLevel, int left,
                 int top, int /*width*/, int helpContext, KIT_WINDOW* window, int row,
                 int promptLeft, int promptTop, const char* promptText, int unitLeft, int unitTop,
                 const char* unitText, int build) {
    const FI_ROW_TEXTS texts{promptLeft, promptTop, promptText, unitLeft, unitTop, unitText};
    if (!BeginFieldRow(item, window, row, texts, build)) return 0;
    const bool inUse = BuilderRowInUse(item, window, row);
    // A row showing no cell still gets one view, which holds the "!".
    const int count = std::max<int>(item->GetShownCount(row), 1);
    const int viewWidth = item->MaxLength() + 3;
    int x = left;
    for (int i = 0; i < count; ++i) {
        const int cell = i + item->cellsPerRow * row;
        auto* view = new FI_STRING_VIEW(item, x, top, viewWidth, helpContext, cell);
        if (!inUse) view->ShowText("!");
        if (!AddFieldView(item, window, view, cell, requiredLevel, !inUse)) return 0;
        // With maxLength 8 and no cellSpacing, a view is 11 wide and the next one starts 12
        // further right.
        x += viewWidth + item->cellSpacing + 1;
    }
    return 1;
}
