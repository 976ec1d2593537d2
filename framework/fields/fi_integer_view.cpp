/*
 * Shows one cell as a kit number field and carries what the user types back into the item. Events
 * are first offered to the shared key handling; a leave or select goes to EndEdit, which settles
 * the special cases itself or hands over to the kit field, whose user function leads to Edit. Edit
 * stores the new number before the check and the callbacks run and puts the old one back on
 * refusal. The item's stored integer stays the reference from which the display is rebuilt.
 */
#include "framework/fields/fi_integer_view.h"

#include <algorithm>

#include "framework/event_codes.h"
#include "framework/fields/fi_focus.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit_display.h"

// An invalid cell starts as 0 instead of reading outside the values. The extra column of width is
// what AddIntegerRow adds to its step.
FI_INTEGER_VIEW::FI_INTEGER_VIEW(FI_INTEGER* item, int x, int y, int width, int maxLength,
                                 int helpContext, int cell, int objectFlags)
    : KIT_NUMBER(x, y, width + 1, ShownNumber(*item, item->IsCell(cell) ? item->values[cell] : 0),
                 nullptr, NMF_DECIMALS(item->decimals), maxLength + 1, objectFlags,
                 &FI_INTEGER_VIEW::UserFunction),
      FI_VIEW(this, item, cell) {
    status |= OS_DISPLAY_UNITS;
    this->helpContext = helpContext;
    PrependId(ID_INTEGER_VIEW);
}

UI_BIGNUM FI_INTEGER_VIEW::ShownNumber(const FI_INTEGER& item, std::int32_t scaled) {
    const int power = item.ScalePower();
    // Only a scale finer than the big number's own places goes through a double. Otherwise the
    // integer is padded with one factor of ten for each missing place, which keeps every digit
    // exact.
    if (power > UI_BIGNUM::DECIMALS) return UI_BIGNUM(item.FromRaw(scaled));
    std::int64_t coefficient = scaled;
    for (int i = power; i < UI_BIGNUM::DECIMALS; ++i) coefficient *= 10;
    return UI_BIGNUM::FromCoefficient(coefficient);
}

// The cast holds because only this class's constructor installs the function. Just the result is
// passed on; ZeroEntry calls Edit directly since it also needs callbackRan.
int FI_INTEGER_VIEW::UserFunction(KIT_WINDOW_OBJECT* object, KIT_EVENT& /*event*/, int code) {
    auto* view = static_cast<FI_INTEGER_VIEW*>(object);
    return view->Edit(code, view->Value()).result;
}

FI_EDIT_RESULT FI_INTEGER_VIEW::Edit(int code, const UI_BIGNUM& number) {
    if (item == nullptr) return {};
    if (code != EVT_SELECT && code != SYS_CURRENT && code != SYS_NON_CURRENT) return {};
    FI_INTEGER& field = *Item();
    EditBegin(field, cell);
    // Returns before anything is stored, so a placeholder or a number left under an open help
    // window cannot reach the cell.
    if (EditRowNotInUse(field, cell) || helpWindowState != 0) return {};
    const std::int32_t old = field.values[cell];
    const std::int64_t scaled = field.ToRaw64(number);
    // Stored ahead of the check so that the callbacks find the new number in the item. The cut to
    // 32 bits hides no bad entry, because CheckBounds reads the view again at 64 bits.
    field.SetStoredValue(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(scaled, INT32_MIN, INT32_MAX)), cell);
    FI_EDIT_RULES rules;
    // Entering a cell ends no edit, so its number is not checked then.
    rules.checkRuns = code != SYS_CURRENT;
    rules.reason = static_cast<std::int16_t>(code);
    const FI_EDIT_RESULT outcome = RunEditCallbacks(
        field, cell, this, [this, &field] { return field.CheckBounds(this); }, field.notifyCallback,
        rules);
    // Cell and display go back together; restoring one alone would leave the screen and the item
    // apart.
    if (EditRefused(field, outcome)) {
        field.SetStoredValue(old, cell);
        SetValue(ShownNumber(field, old));
        KitScreenChanged();
    }
    return outcome;
}

int FI_INTEGER_VIEW::ZeroEntry(const KIT_EVENT& event, int code) {
    FI_INTEGER& field = *Item();
    const std::int32_t old = field.values[cell];
    const FI_EDIT_RESULT outcome = Edit(code, UI_BIGNUM(std::int64_t{0}));
    // The typed zero stands when a callback ran and did not answer -1. Without a callback, an old
    // 5 was overwritten with 0 by Edit, is shown again, and is stored back through the kit's
    // handling.
    if (outcome.callbackRan && outcome.result != -1) {
        SetText("");
    } else if (old != 0) {
        // The number field's own handling runs the edit again with the old value, so the cell
        // keeps it.
        SetValue(ShownNumber(field, old));
        return KIT_NUMBER::Event(event);
    } else {
        SetText("");
    }
    KitScreenChanged();
    return code;
}

int FI_INTEGER_VIEW::EndEdit(const KIT_EVENT& event, int code) {
    FI_INTEGER& field = *Item();
    // Comes first so that text typed over the "!" is replaced; the kit's handling may follow, as
    // Edit stores nothing for such a row.
    if (EditRowNotInUse(field, cell)) {
        field.ShowRowPlaceholders(field.RowOf(cell));
        return KIT_NUMBER::Event(event);
    }
    const UI_BIGNUM number =
        helpWindowState != 0 ? ShownNumber(field, field.values[cell]) : Value();
    // The bit is there to absorb the one leave that putting the focus back causes. Our kit puts
    // it back without one when the refusal's message was shown inside the check (a bounds
    // error), so the next leave may be the user's correction, which would be lost: a number
    // other than the stored one is an edit.
    if (field.HasFlags(FI_FOCUS_RETURNED) && number != ShownNumber(field, field.values[cell])) {
        field.flags &= static_cast<std::uint16_t>(~FI_FOCUS_RETURNED);
    }
    // Runs before the help window test. With help open the number is the stored one, so a stored
    // zero reaches ZeroEntry, where Edit does nothing and the field ends up blank.
    if (number.IsZero() && field.BlankWhenZero() && !field.HasFlags(FI_FOCUS_RETURNED)) {
        return ZeroEntry(event, code);
    }
    if (helpWindowState != 0) {
        ShowValue();
        return code;
    }
    // Uses the bit up: this leave is answered without the kit field, so no edit runs, and the next
    // one is handled normally.
    if (field.HasFlags(FI_FOCUS_RETURNED)) {
        field.flags &= static_cast<std::uint16_t>(~FI_FOCUS_RETURNED);
        return code;
    }
    return KIT_NUMBER::Event(event);
}

int FI_INTEGER_VIEW::Event(const KIT_EVENT& event) {
    if (item == nullptr) return KIT_NUMBER::Event(event);
    const int logical = KitLogicalEvent(*this, event);
    if (const int handled = FieldViewKeys(*this, event, logical, true)) return handled;
    if (logical == SYS_NON_CURRENT || logical == EVT_SELECT) return EndEdit(event, logical);
    if (logical == SYS_CREATE) {
        // The kit creates the field first; the value or the "!" then replaces the text it set up.
        const int answer = KIT_NUMBER::Event(event);
        if (Item()->RowInUse(Item()->RowOf(cell))) {
            ShowValue();
        } else {
            ShowText("!");
        }
        return answer;
    }
    return KIT_NUMBER::Event(event);
}

void FI_INTEGER_VIEW::ShowValue() {
    if (item == nullptr || !item->IsCell(cell)) return;
    FI_INTEGER& field = *Item();
    const std::int32_t value = field.values[cell];
    // Decided from the present value at every call, whatever blank flag the view was built with.
    if (value == 0 && field.BlankWhenZero()) {
        SetText("");
    } else {
        SetValue(ShownNumber(field, value));
    }
    KitScreenChanged();
}

void FI_INTEGER_VIEW::ShowText(const char* text) {
    SetText(text);
    KitScreenChanged();
}

int AddIntegerRow(KIT_WINDOW* /*page*/, FI_INTEGER* item, std::int16_t requiredLevel, int left,
                  int top, int width, int helpContext, KIT_WINDOW* window, int row, int promptLeft,
                  int promptTop, const char* promptText, int unitLeft, int unitTop,
                  const char* unitText, int build) {
    const FI_ROW_TEXTS texts{promptLeft, promptTop, promptText, unitLeft, unitTop, unitText};
    if (!BeginFieldRow(item, window, row, texts, build)) return 0;
    const bool inUse = BuilderRowInUse(item, window, row);
    // Even a row with no shown cells gets one view.
    const int count = std::max<int>(item->GetShownCount(row), 1);
    int x = left;
    for (int i = 0; i < count; ++i) {
        // Cells run on from row to row: with 4 cells per row, row 2 starts at cell 8.
        const int cell = i + item->cellsPerRow * row;
        int objectFlags = OF_MARK_ON_ENTRY | OF_BORDER;
        if (inUse && item->BlankWhenZero() && item->IsCell(cell) && item->values[cell] == 0) {
            objectFlags |= OF_BLANK_ZERO;
        }
        auto* view =
            new FI_INTEGER_VIEW(item, x, top, width, width, helpContext, cell, objectFlags);
        if (!inUse) view->ShowText("!");
        if (!AddFieldView(item, window, view, cell, requiredLevel, !inUse)) return 0;
        // The 1 covers the view's extra column: width 8 and spacing 2 put views at 10, 21 and 32,
        // each 9 wide with 2 free between them. RowStep gives the same 11 from the view's width,
        // so the two must change together.
        x += width + item->cellSpacing + 1;
    }
    return 1;
}
