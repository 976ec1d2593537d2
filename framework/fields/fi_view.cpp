#include "framework/fields/fi_view.h"

#include <algorithm>
#include <cstring>

#include "framework/event_codes.h"
#include "framework/fields/fi_cells.h"
#include "framework/fields/fi_row_array.h"
#include "framework/windows/form_prompt.h"
#include "framework/windows/form_text.h"
#include "platform/kit/kit_field.h"
#include "platform/kit/kit_window.h"

FI_VIEW::FI_VIEW(KIT_WINDOW_OBJECT* object, FI_CELL_ITEM* item, int cell)
    : object(object), item(item), cell(static_cast<std::uint16_t>(cell)) {
    if (item != nullptr && item->IsCell(cell)) {
        item->views[static_cast<std::size_t>(cell)] = object;
    }
}

FI_VIEW::~FI_VIEW() {
    if (item == nullptr || !item->IsCell(cell)) return;
    KIT_WINDOW_OBJECT*& entry = item->views[cell];
    if (entry == object) entry = nullptr;
}

FI_VIEW* FieldViewOf(KIT_WINDOW_OBJECT* object) {
    return dynamic_cast<FI_VIEW*>(object);
}

bool IsFieldView(const KIT_WINDOW_OBJECT* object) {
    if (object == nullptr) return false;
    const int id = object->ObjectId();
    return id == ID_ENUM_VIEW || id == ID_STRING_VIEW || id == ID_INTEGER_VIEW ||
           id == ID_BUTT_VIEW;
}

FI_CELL_ITEM* FieldItemOf(KIT_WINDOW_OBJECT* object) {
    if (!IsFieldView(object)) return nullptr;
    FI_VIEW* view = FieldViewOf(object);
    return view != nullptr ? view->item : nullptr;
}

bool IsTableWindow(const KIT_WINDOW_OBJECT* object) {
    return object != nullptr && object->HasId(ID_TABLE_WINDOW);
}

FI_CELL_ITEM::FI_CELL_ITEM(std::uint8_t kind, const char* identifier, FI_ROW_ARRAY* parentArray,
                           std::uint8_t baseFlags, std::uint8_t cellsPerRow, std::uint8_t minShown,
                           std::uint8_t defaultShown, std::uint8_t cellSpacing)
    : FI_ITEM(kind, identifier, parentArray, baseFlags, cellsPerRow, minShown, defaultShown,
              cellSpacing),
      views(cellCount, nullptr) {}

FI_CELL_ITEM::~FI_CELL_ITEM() {
    for (KIT_WINDOW_OBJECT* view : views) {
        if (FI_VIEW* field = FieldViewOf(view)) field->item = nullptr;
    }
}

FI_VIEW* FI_CELL_ITEM::FieldView(int cell) {
    return FieldViewOf(GetView(cell));
}

KIT_WINDOW_OBJECT* FI_CELL_ITEM::GetView(int cell) {
    return IsCell(cell) ? views[static_cast<std::size_t>(cell)] : nullptr;
}

int FI_CELL_ITEM::ShowValue(int cell) {
    FI_VIEW* view = FieldView(cell);
    if (view == nullptr) return 0;
    view->ShowValue();
    return 1;
}

int FI_CELL_ITEM::InformView(int cell, const char* text) {
    FI_VIEW* view = FieldView(cell);
    if (view == nullptr) return 0;
    view->ShowText(text != nullptr ? text : "");
    return 1;
}

void FI_CELL_ITEM::ShowRowPlaceholders(int row) {
    const int shown = std::max<int>(GetShownCount(row), 1);
    for (int i = 0; i < shown; ++i) InformView(row * cellsPerRow + i, "!");
}

int FI_CELL_ITEM::DeleteView(int cell) {
    KIT_WINDOW_OBJECT* view = GetView(cell);
    if (view == nullptr) return 0;
    if (KIT_WINDOW* window = view->ParentWindow()) window->Subtract(view);
    delete view;  // leaves the table itself
    views[static_cast<std::size_t>(cell)] = nullptr;
    return 1;
}

int FI_CELL_ITEM::MoveCell(int from, int to, int moveView) {
    if (!IsCell(from) || !IsCell(to)) return 0;
    if (moveView != 0) {
        KIT_WINDOW_OBJECT* view = views[static_cast<std::size_t>(from)];
        views[static_cast<std::size_t>(to)] = view;
        if (FI_VIEW* field = FieldViewOf(view)) field->cell = static_cast<std::uint16_t>(to);
        views[static_cast<std::size_t>(from)] = nullptr;
    }
    MoveValue(from, to);
    return 1;
}

int FI_CELL_ITEM::ShiftView(int cell, int n) {
    KIT_WINDOW_OBJECT* view = GetView(cell);
    if (view == nullptr) return 0;
    view->relative.top += n;
    view->relative.bottom += n;
    return 1;
}

int FI_CELL_ITEM::ViewCell(int cell) {
    FI_VIEW* view = FieldView(cell);
    return view != nullptr ? view->cell : -1;
}

int FI_CELL_ITEM::MakeView(int /*cell*/, int row) {
    const int rowStart = row * cellsPerRow;
    const int shown = GetShownCount(row);
    KIT_WINDOW_OBJECT* first = GetView(rowStart);
    KIT_WINDOW_OBJECT* last = GetView(rowStart + std::max(shown - 1, 0));
    const int newCell = rowStart + shown;
    if (first == nullptr || last == nullptr || !IsCell(newCell) || shown >= cellsPerRow) return 0;
    // A row showing no cell still has its "!" view at the row start: a second view there would
    // orphan the first, left in the window with no table entry.
    if (GetView(newCell) != nullptr) return 0;
    const KIT_REGION& region = first->relative;
    const int step = RowStep(region.Width());
    // CreateView makes a view one wider than it is told, as the row builders' views are.
    KIT_WINDOW_OBJECT* view = CreateView(region.left + shown * step, region.top, region.Width() - 1,
                                         first->helpContext, newCell);
    if (view == nullptr) return 0;
    if (CheckHeap(this, view, nullptr) == 0) return 0;
    KIT_WINDOW* window = last->ParentWindow();
    if (window != nullptr) window->Insert(view, last->NextObject());
    KIT_EVENT event;
    event.type = SYS_INITIALIZE;
    view->Event(event);
    if (CreatesMadeView()) {
        event.type = SYS_CREATE;
        view->Event(event);
    }
    return 1;
}

namespace {

// A row text of either kind, same text, column and size, at another top; null for an object
// of another class.
KIT_WINDOW_OBJECT* CopyRowText(KIT_WINDOW_OBJECT* text, int top) {
    // The model's region is where it stands now, scrolled like the views beside it; the new
    // row's views are placed from their neighbours' regions too.
    const KIT_REGION& r = text->relative;
    if (auto* prompt = dynamic_cast<FORM_PROMPT*>(text)) {
        // A prompt stands one column right of the left edge it is given.
        return new FORM_PROMPT(r.left - 1, top, r.Width(), prompt->Text(), false,
                               prompt->MaxLength(), true);
    }
    if (auto* form = dynamic_cast<FORM_TEXT*>(text)) {
        return new FORM_TEXT(r.left, top, r.Width(), r.Height(), form->Text(), false, KIT_UNLIMITED,
                             true);
    }
    return nullptr;
}

}  // namespace

void FI_CELL_ITEM::CopyRowTexts(KIT_WINDOW* window, KIT_WINDOW_OBJECT* place, int line) {
    KIT_WINDOW_OBJECT* first = GetView(0);
    if (first == nullptr) return;
    KIT_WINDOW_OBJECT* text = first->PreviousObject();
    std::vector<KIT_WINDOW_OBJECT*> copies;
    for (int i = 0; i < 2 && text != nullptr && text->HasId(ID_ROW_OBJECT); ++i) {
        const int top = line + text->relative.top - first->relative.top;
        if (KIT_WINDOW_OBJECT* copy = CopyRowText(text, top)) copies.insert(copies.begin(), copy);
        text = text->PreviousObject();
    }
    for (KIT_WINDOW_OBJECT* copy : copies) window->Insert(copy, place);
}

int FI_CELL_ITEM::InsertRow(int row, KIT_WINDOW_OBJECT* place) {
    KIT_WINDOW_OBJECT* above = GetView(row * cellsPerRow);
    if (above == nullptr) return 0;
    // Below the last row there are no cells: views made for them would read and write past the
    // item's values on every edit.
    if (!IsCell((row + 1) * cellsPerRow)) return 0;
    KIT_WINDOW* window = above->ParentWindow();
    if (window == nullptr) return 0;
    const KIT_REGION& region = above->relative;
    CopyRowTexts(window, place, region.top + 1);
    const int newRow = row + 1;
    const int shownCount = GetShownCount(newRow);
    const int n = std::max(shownCount, 1);
    const int step = RowStep(region.Width());
    const int helpContext = GetView(0) != nullptr ? GetView(0)->helpContext : 0;
    for (int i = 0; i < n; ++i) {
        const int cell = newRow * cellsPerRow + i;
        KIT_WINDOW_OBJECT* view = CreateView(region.left + i * step, region.top + 1,
                                             region.Width() - 1, helpContext, cell);
        if (view == nullptr) return 0;
        if (CheckHeap(this, view, nullptr) == 0) return 0;
        // As the row builders make them: a greyed field's cells of a new row are as out of
        // reach as those of the rows above, or a value no configuration may hold could be typed.
        if (HasFlags(FI_GREYED)) view->objectFlags |= OF_NON_SELECTABLE;
        window->Insert(view, place);
        SetDefault(cell);
        if (shownCount == 0) {
            InformView(cell, "!");
        } else {
            ShowValue(cell);
        }
        KIT_EVENT event;
        event.type = SYS_INITIALIZE;
        view->Event(event);
        event.type = SYS_CREATE;
        view->Event(event);
    }
    return 1;
}

bool BeginFieldRow(FI_ITEM* item, KIT_WINDOW* window, int row, const FI_ROW_TEXTS& texts,
                   int build) {
    if (item == nullptr || window == nullptr) return false;
    item->flags &= static_cast<std::uint16_t>(~FI_HOLD_BITS);
    if (build == 0) return false;
    if (CheckHeap(item, nullptr, nullptr) == 0) return false;
    const bool rowObject = IsTableWindow(window);
    // Prompts are as wide as their text (plus 2 in graphics mode, which is not built).
    if (texts.promptText != nullptr) {
        *window + new FORM_PROMPT(texts.promptLeft, texts.promptTop + row,
                                  static_cast<int>(std::strlen(texts.promptText)), texts.promptText,
                                  false, KIT_TEXT_LENGTH, rowObject);
    }
    if (texts.unitText != nullptr) {
        *window + new FORM_PROMPT(texts.unitLeft, texts.unitTop + row,
                                  static_cast<int>(std::strlen(texts.unitText)), texts.unitText,
                                  false, KIT_TEXT_LENGTH, rowObject);
    }
    return true;
}

bool BuilderRowInUse(const FI_ITEM* item, const KIT_WINDOW* window, int row) {
    if (item->GetShownCount(row) == 0) return false;
    if (!IsTableWindow(window)) return true;
    return item->parentArray == nullptr || item->parentArray->RowsInUse() > 0;
}

bool AddFieldView(FI_ITEM* item, KIT_WINDOW* window, KIT_WINDOW_OBJECT* view, int cell,
                  std::int16_t requiredLevel, bool alwaysByLevel) {
    *window + view;
    const bool greyed = item->HasFlags(FI_GREYED);
    if (greyed) view->objectFlags |= OF_NON_SELECTABLE;
    if (!greyed || alwaysByLevel) GreyCellByAccessLevel(item, requiredLevel, cell);
    return CheckHeap(item, nullptr, nullptr) != 0;
}
