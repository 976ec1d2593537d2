/*
 * Shows choice cells on screen and turns the user's actions into edits of the item. The enum view
 * holds one list string per entry, while the button view shows a single text that a press moves
 * on. Both read the shown text back, store the matching position, run the callbacks and restore
 * the old choice on a refusal. A shown "!" stands for a row not in use, so it must not be taken
 * for an entry. The row builders at the end create the views of one row and place them side by
 * side.
 */
#include "framework/fields/fi_enum_view.h"

#include <algorithm>

#include "framework/event_codes.h"
#include "framework/fields/fi_edit.h"
#include "framework/fields/fi_focus.h"
#include "framework/framework_globals.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_scroll_bar.h"

namespace {

constexpr int TEXT_LIST_MINIMUM = 5;  // graphics mode would take 3
constexpr int LIST_MAXIMUM = 10;

const char* EntryText(const FI_CHOICE& item, int position) {
    return item.EntryText(position);
}

}  // namespace

// Three entries give a height of 5, seven give 7 and twenty give 10.
int EnumListHeight(int entryCount) {
    return std::clamp(entryCount, TEXT_LIST_MINIMUM, LIST_MAXIMUM);
}

// ---- FI_ENUM_VIEW ------------------------------------------------------------------------------

FI_ENUM_VIEW::FI_ENUM_VIEW(FI_ENUM* item, int x, int y, int width, int listHeight, int helpContext,
                           int cell)
    : KIT_COMBO_BOX(x, y, width, listHeight, nullptr, 1, OF_NO_FLAGS, OAF_NO_FLAGS),
      FI_VIEW(this, item, cell) {
    status |= OS_DISPLAY_UNITS;
    this->helpContext = helpContext;
    // Text mode always has the bar (graphics mode only above two entries).
    *this + new KIT_SCROLL_BAR(SB_VERTICAL, OF_BORDER | OF_SUPPORT | OF_TAKES_REGION);
    // The strings go in by position, so the child number equals the entry position. The lookup
    // after the loop and the counting in ShowValue both depend on that order.
    for (int position = 0; position < item->entryCount; ++position) {
        auto* entry = new KIT_STRING(0, position, width, EntryText(*item, position),
                                     KIT_TEXT_LENGTH, STF_NO_FLAGS, OF_SHARED_TEXT);
        entry->helpContext = helpContext;
        *this + entry;
    }
    auto* current = static_cast<KIT_WINDOW_OBJECT*>(Children().Get(item->PositionOf(cell)));
    if (current != nullptr) SetCurrentEntry(current);
    PrependId(ID_ENUM_VIEW);
}

int FI_ENUM_VIEW::ShownPosition() const {
    const FI_ENUM& choice = *Item();
    const char* shown = Text();
    // Only the first character is tested, so no entry text may begin with "!": it would be read as
    // the default position.
    if (shown[0] == '!') return choice.defaultPosition;
    const int position = choice.FindText(shown);
    // With texts Off, Low and High, "Low" gives 1 and an unknown text gives 2. An empty table
    // gives -1, which EndEdit tests for before storing.
    return position >= 0 ? position : choice.entryCount - 1;
}

void FI_ENUM_VIEW::SelectCellEntry() {
    FI_ENUM& choice = *Item();
    // Makes sure an entry is current even when no text below matches.
    SetCurrentEntry(First());
    if (choice.RowInUse(choice.RowOf(cell))) {
        const char* text = EntryText(choice, choice.PositionOf(cell));
        for (KIT_WINDOW_OBJECT* entry = First(); entry != nullptr; entry = entry->NextObject()) {
            // Matches by text, so of two entries with the same text the first is selected,
            // whichever position the cell holds.
            if (std::string_view(static_cast<KIT_STRING*>(entry)->Text()) == text) {
                SetCurrentEntry(entry);
                break;
            }
        }
        return;
    }
    // Every list string is overwritten, not just the current one, so no real choice can be picked.
    // ShowValue writes the entry texts back.
    for (KIT_WINDOW_OBJECT* entry = First(); entry != nullptr; entry = entry->NextObject()) {
        static_cast<KIT_STRING*>(entry)->SetText("!");
    }
}

void FI_ENUM_VIEW::EndEdit(int code) {
    FI_ENUM& choice = *Item();
    EditBegin(choice, cell);
    if (EditRowNotInUse(choice, cell)) {
        choice.ShowRowPlaceholders(choice.RowOf(cell));
        // The cell goes to the first entry, not to defaultPosition, and no callback runs.
        choice.positions[cell] = 0;
        return;
    }
    if (helpWindowState != 0) {
        ShowValue();
        return;
    }
    // Must be read before the store below, both to notice a change and to have something to go
    // back to.
    const int old = choice.PositionOf(cell);
    const int position = ShownPosition();
    if (position >= 0) choice.TrySetEnumPosition(position, cell);
    // Set ahead of the callbacks, and a refusal further down does not clear it.
    if (choice.PositionOf(cell) != old) dataFlags |= DATA_FLAG_CHANGED;
    FI_EDIT_RULES rules;
    rules.flagsOnlyOnZero = true;
    rules.notifyHeldByFinalValidation = false;
    rules.reason =
        static_cast<std::int16_t>(code == SYS_NON_CURRENT ? SYS_NON_CURRENT : CMD_VALIDATE);
    const FI_CHECK_CALLBACK check = choice.checkCallback;
    std::function<std::int16_t()> run;
    // Wrapped only when there is a check: an empty function tests false in RunEditCallbacks,
    // whereas a lambda around a null pointer would be called.
    if (check != nullptr) run = [check] { return check(); };
    const FI_EDIT_RESULT outcome =
        RunEditCallbacks(choice, cell, this, run, choice.notifyCallback, rules);
    if (EditRefused(choice, outcome)) {
        // The position has to be back before the create event, because that event runs
        // SelectCellEntry, which picks the list entry from the stored position.
        choice.TrySetEnumPosition(old, cell);
        KIT_EVENT create;
        create.type = SYS_CREATE;
        Event(create);
        KitScreenChanged();
    }
}

int FI_ENUM_VIEW::Event(const KIT_EVENT& event) {
    if (item == nullptr) return KIT_COMBO_BOX::Event(event);
    const int logical = KitLogicalEvent(*this, event);
    // A non-zero answer means the key is dealt with, and neither the edit nor the combo box sees
    // it.
    if (const int handled = FieldViewKeys(*this, event, logical, true)) return handled;
    if (logical == SYS_CREATE) {
        SelectCellEntry();
    } else if (logical == SYS_NON_CURRENT || logical == SYS_CURRENT) {
        // Runs before the combo box handles the focus event, so the callbacks have finished by
        // then.
        EndEdit(logical);
    }
    return KIT_COMBO_BOX::Event(event);
}

void FI_ENUM_VIEW::ShowValue() {
    if (item == nullptr) return;
    FI_ENUM& choice = *Item();
    int position = 0;
    KIT_WINDOW_OBJECT* current = nullptr;
    for (KIT_WINDOW_OBJECT* entry = First(); entry != nullptr;
         entry = entry->NextObject(), ++position) {
        // Each text is set again, not just the current one, since SelectCellEntry may have
        // replaced them all with "!".
        static_cast<KIT_STRING*>(entry)->SetText(EntryText(choice, position));
        if (position == choice.PositionOf(cell)) current = entry;
    }
    if (current != nullptr) SetCurrentEntry(current);
    SetText(EntryText(choice, choice.PositionOf(cell)));
}

void FI_ENUM_VIEW::ShowText(const char* text) {
    SetText(text);
}

// ---- FI_BUTT_VIEW ------------------------------------------------------------------------------

FI_BUTT_VIEW::FI_BUTT_VIEW(FI_BUTT* item, int x, int y, int width, int helpContext, int cell)
    : KIT_BUTTON(x, y, width, EntryText(*item, item->PositionOf(cell)),
                 BT_SEND_VALUE | BT_AUTO_SIZE | BT_NO_TOGGLE,
                 OF_CENTER | OF_BORDER | OF_SHARED_TEXT, &FI_BUTT_VIEW::UserFunction,
                 CMD_BUTT_PRESSED),
      FI_VIEW(this, item, cell) {
    status |= OS_DISPLAY_UNITS;
    this->helpContext = helpContext;
    PrependId(ID_BUTT_VIEW);
}

int FI_BUTT_VIEW::Event(const KIT_EVENT& event) {
    if (item != nullptr) {
        const int logical = KitLogicalEvent(*this, event);
        if (const int handled = FieldViewKeys(*this, event, logical, false)) return handled;
    }
    return KIT_BUTTON::Event(event);
}

int FI_BUTT_VIEW::UserFunction(KIT_WINDOW_OBJECT* object, KIT_EVENT& /*event*/, int code) {
    // The constructor hands this function to its own button, so the object is an FI_BUTT_VIEW and
    // the cast holds.
    return static_cast<FI_BUTT_VIEW*>(object)->Edit(code);
}

int FI_BUTT_VIEW::Edit(int code) {
    if (item == nullptr) return code;
    // Other codes go back unchanged, with no flag touched.
    if (code != EVT_SELECT && code != SYS_CURRENT && code != SYS_NON_CURRENT) return code;
    FI_BUTT& choice = *Item();
    EditBegin(choice, cell);
    const bool inUse = !EditRowNotInUse(choice, cell);
    int answer = code;
    // A press steps what the button shows; the item follows it in the protocol below.
    if (code == EVT_SELECT && inUse && !choice.HasFlags(FI_VALIDATING | FI_FOCUS_RETURNED)) {
        // With three entries the presses go 0, 1, 2 and back to 0. Only the text changes here; the
        // item still holds the old position, which is read again for `kept`.
        int next = choice.PositionOf(cell) + 1;
        if (next >= choice.entryCount) next = 0;
        SetText(EntryText(choice, next));
        KitScreenChanged();
    }
    if (inUse) {
        // A copy of the old entry's text, taken before SetValueByStr replaces the position, so
        // that a refusal can find that entry again.
        const std::string kept =
            std::string(EntryText(choice, choice.PositionOf(cell))).substr(0, 255);
        if (helpWindowState != 0) {
            ShowValue();
        } else {
            // The first matching text wins, so the entry texts must differ. With A, A, B a press
            // at position 0 shows the second A but stores 0 again, and B is never reached.
            choice.SetValueByStr(Text(), cell);
            FI_EDIT_RULES rules;
            // Becoming current changes nothing that needs checking, yet the notify callback may
            // still run.
            rules.checkRuns = code != SYS_CURRENT;
            rules.reason = static_cast<std::int16_t>(code);
            const FI_CHECK_CALLBACK check = choice.checkCallback;
            std::function<std::int16_t()> run;
            if (check != nullptr) run = [check] { return check(); };
            const FI_EDIT_RESULT outcome =
                RunEditCallbacks(choice, cell, this, run, choice.notifyCallback, rules);
            if (EditRefused(choice, outcome)) {
                // The item goes first, because ShowValue takes the text from the stored position.
                choice.SetValueByStr(kept.c_str(), cell);
                ShowValue();
            }
            // The button gets the callback's result in place of the event code; when none ran, the
            // code itself goes back.
            if (outcome.callbackRan) answer = outcome.result;
        }
    }
    // The flag suppresses the step for one pass only, so the next press moves on normally.
    choice.flags &= static_cast<std::uint16_t>(~FI_FOCUS_RETURNED);
    return answer;
}

void FI_BUTT_VIEW::ShowValue() {
    if (item == nullptr) return;
    SetText(EntryText(*Item(), Item()->PositionOf(cell)));
    KitScreenChanged();
}

void FI_BUTT_VIEW::ShowText(const char* text) {
    // The button shares its text; one handed in from outside may not live as long.
    shown_ = text;
    SetText(shown_.c_str());
    KitScreenChanged();
}

// ---- Row builders ------------------------------------------------------------------------------

namespace {

struct ChoiceRow {
    FI_CHOICE* item;
    std::int16_t requiredLevel;
    int left;
    int top;
    int helpContext;
    KIT_WINDOW* window;
    int row;
};

// Views of a row, each built by `make` at (x, y) for a cell; placeholders show "!".
template <typename Make>
int BuildChoiceRow(const ChoiceRow& r, int count, bool placeholders, Make make) {
    FI_CHOICE& item = *r.item;
    const int width = item.textWidth + 5;
    int x = r.left;
    for (int i = 0; i < count; ++i) {
        // With four cells per row, row 2 starts at cell 8.
        const int cell = i + item.cellsPerRow * r.row;
        KIT_WINDOW_OBJECT* view = make(x, r.top, width, cell);
        if (placeholders) item.InformView(cell, "!");
        // Stops at the first failure; views added before it are not taken back here.
        if (!AddFieldView(&item, r.window, view, cell, r.requiredLevel, placeholders)) return 0;
        // With textWidth 8 and cellSpacing 2 the width is 13, so the views start at left, left +
        // 16 and left + 32.
        x += width + item.cellSpacing + 1;
    }
    return 1;
}

}  // namespace

int AddEnumRow(KIT_WINDOW* /*page*/, FI_ENUM* item, std::int16_t requiredLevel, int left, int top,
               int helpContext, KIT_WINDOW* window, int row, int promptLeft, int promptTop,
               const char* promptText, int unitLeft, int unitTop, const char* unitText, int build) {
    const FI_ROW_TEXTS texts{promptLeft, promptTop, promptText, unitLeft, unitTop, unitText};
    if (!BeginFieldRow(item, window, row, texts, build)) return 0;
    // A row that shows no cells still gets one view, which gives the "!" a place to appear.
    const int count = std::max<int>(item->GetShownCount(row), 1);
    const int listHeight = EnumListHeight(item->entryCount);
    const ChoiceRow r{item, requiredLevel, left, top, helpContext, window, row};
    // No placeholders are asked for, since the enum view puts up "!" itself in SelectCellEntry.
    // The lambda runs only inside this call, so its references to the arguments stay valid.
    return BuildChoiceRow(r, count, false, [&](int x, int y, int width, int cell) {
        return new FI_ENUM_VIEW(item, x, y, width, listHeight, helpContext, cell);
    });
}

int AddButtRow(KIT_WINDOW* /*page*/, FI_BUTT* item, std::int16_t requiredLevel, int left, int top,
               int helpContext, KIT_WINDOW* window, int row, int promptLeft, int promptTop,
               const char* promptText, int unitLeft, int unitTop, const char* unitText, int build) {
    const FI_ROW_TEXTS texts{promptLeft, promptTop, promptText, unitLeft, unitTop, unitText};
    if (!BeginFieldRow(item, window, row, texts, build)) return 0;
    const bool inUse = BuilderRowInUse(item, window, row);
    const int count = std::max<int>(item->GetShownCount(row), 1);
    const ChoiceRow r{item, requiredLevel, left, top, helpContext, window, row};
    // The button view's own code does not put up "!" when created, so the builder is told to do it
    // for a row not in use.
    return BuildChoiceRow(r, count, !inUse, [&](int x, int y, int width, int cell) {
        return new FI_BUTT_VIEW(item, x, y, width, helpContext, cell);
    });
}
