#include "framework/fields/fi_row_ops.h"

#include <algorithm>
#include <set>
#include <vector>

#include "framework/event_codes.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_view.h"
#include "framework/fields/table_window.h"
#include "framework/framework_globals.h"
#include "framework/report_message.h"
#include "platform/kit/kit_display.h"
#include "platform/kit/kit_window_manager.h"

namespace {

constexpr const char* CANNOT_INSERT_ROW = "ERROR! Cannot insert row";
constexpr const char* CANNOT_DELETE_ROW = "ERROR! Cannot delete this row";
constexpr const char* CANNOT_INSERT_OBJECT = "ERROR! Cannot insert this object";
constexpr const char* CANNOT_DELETE_OBJECT = "ERROR! Cannot delete this object";
constexpr const char* HEAP_CLOSING = "ERROR! Heap Allocation Error - Closing Window";

// The margin kept below an inserted row and above a deleted one: 2 display units in text mode
// (the only mode built; graphics mode would keep 10).
constexpr int SCROLL_MARGIN = 2;
// Space a horizontal bar takes from the visible bottom.
constexpr int HORIZONTAL_BAR_ROOM = 6;
// At most two row texts (a prompt and a unit text) stand before a row's first view.
constexpr int ROW_TEXTS = 2;

KIT_EVENT_MANAGER* Events() {
    return kitWindowManager != nullptr ? kitWindowManager->eventManager : nullptr;
}

void Put(const KIT_EVENT& event) {
    if (KIT_EVENT_MANAGER* events = Events()) KitEventPut(*events, event);
}

// A left press queued at a view makes it take the focus once the queue gets there, after the
// table has been laid out again.
void PressAt(KIT_WINDOW_OBJECT* view) {
    if (view == nullptr) return;
    KIT_EVENT press = KitEventOf(EVT_BEGIN_SELECT);
    press.position = {view->TrueRegion().left, view->TrueRegion().top};
    Put(press);
}

void Tell(KIT_WINDOW_OBJECT* object, int type) {
    if (object != nullptr) object->Event(KitEventOf(type));
}

void Finish() {
    KitEventPost(SYS_REDISPLAY);
    dataFlags |= DATA_FLAG_CHANGED;
}

void Refuse(const char* message) {
    ReportOkMessage("%s", message);
    Finish();
}

int Shown(const FI_ITEM& item, int row) {
    return item.GetShownCount(row);
}

// A row always has a view, even when it shows no cell: it shows "!".
int Views(const FI_ITEM& item, int row) {
    return std::max(Shown(item, row), 1);
}

int FirstCell(const FI_ITEM& item, int row) {
    return row * item.cellsPerRow;
}

std::vector<FI_ITEM*> Columns(const FI_ROW_ARRAY& array) {
    std::vector<FI_ITEM*> columns;
    for (FI_ITEM* column : array.columns) {
        if (column != nullptr) columns.push_back(column);
    }
    return columns;
}

// The first max(defaultShown, 1) cells of a row get their default and show it.
void DefaultRow(FI_ITEM& column, int row) {
    const int n = std::max<int>(column.defaultShown, 1);
    for (int k = 0; k < n && k < column.cellsPerRow; ++k) {
        column.SetDefault(FirstCell(column, row) + k);
        column.ShowValue(FirstCell(column, row) + k);
    }
}

// One row's shown cells (at least one) go `by` rows down (up when negative), values and views
// together, and the row's shown count with them.
void MoveRow(FI_ITEM& column, int row, int by) {
    const int n = Views(column, row);
    for (int k = 0; k < n; ++k) {
        const int from = FirstCell(column, row) + k;
        const int to = FirstCell(column, row + by) + k;
        column.MoveCell(from, to, 1);
        column.ShiftView(to, by);
        Tell(column.GetView(to), SYS_CREATE);
    }
    column.SetShownCount(Shown(column, row), row + by);
}

// The row texts (ID_ROW_OBJECT) directly before a view, nearest first.
std::vector<KIT_WINDOW_OBJECT*> RowTextsBefore(KIT_WINDOW_OBJECT* view) {
    std::vector<KIT_WINDOW_OBJECT*> texts;
    if (view == nullptr) return texts;
    for (KIT_WINDOW_OBJECT* o = view->PreviousObject();
         o != nullptr && o->HasId(ID_ROW_OBJECT) && static_cast<int>(texts.size()) < ROW_TEXTS;
         o = o->PreviousObject()) {
        texts.push_back(o);
    }
    return texts;
}

void MoveToLine(KIT_WINDOW_OBJECT* object, int top) {
    const int height = object->relative.Height();
    object->relative.top = top;
    object->relative.bottom = top + height - 1;
    Tell(object, SYS_CREATE);
}

// The views of the rows below an inserted row move down, their texts do not, so by their place
// in the window the texts would belong to other rows than by their line; a later deletion,
// which takes the texts before the row's views, would then take those of another line. Each
// row's texts are put back on their row's line, as far from its views as row 0's.
void RealignRowTexts(const FI_ROW_ARRAY& array) {
    for (FI_ITEM* column : Columns(array)) {
        KIT_WINDOW_OBJECT* first = column->GetView(0);
        const std::vector<KIT_WINDOW_OBJECT*> model = RowTextsBefore(first);
        if (model.empty()) continue;
        for (int row = 1; row < array.RowsInUse(); ++row) {
            KIT_WINDOW_OBJECT* view = column->GetView(FirstCell(*column, row));
            if (view == nullptr) continue;
            const std::vector<KIT_WINDOW_OBJECT*> texts = RowTextsBefore(view);
            for (std::size_t i = 0; i < texts.size() && i < model.size(); ++i) {
                const int offset = model[i]->relative.top - first->relative.top;
                if (texts[i]->relative.top != view->relative.top + offset) {
                    MoveToLine(texts[i], view->relative.top + offset);
                }
            }
        }
    }
}

SCROLL_WINDOW* FormOf(TABLE_WINDOW* table) {
    return table != nullptr ? dynamic_cast<SCROLL_WINDOW*>(table->Parent()) : nullptr;
}

void SendScroll(SCROLL_WINDOW* window, int delta) {
    KIT_EVENT scroll = KitEventOf(SYS_VSCROLL);
    if (window->verticalBar != nullptr) {
        scroll.delta = delta;
        window->Event(scroll);
    }
    if (window->horizontalBar != nullptr) {
        scroll.type = SYS_HSCROLL;
        scroll.delta = 0;
        window->Event(scroll);
    }
}

// After an insertion: the view's lower edge, a row and the margin must lie above the visible
// bottom of the form and then of the table.
void ScrollBelowIntoView(TABLE_WINDOW* table, KIT_WINDOW_OBJECT* view) {
    if (table == nullptr || view == nullptr) return;
    for (SCROLL_WINDOW* window : {FormOf(table), static_cast<SCROLL_WINDOW*>(table)}) {
        if (window == nullptr) continue;
        const KIT_REGION& r = view->TrueRegion();
        const int h = r.Height() + 4;
        int bottom = window->ClientRegion().bottom;
        if (window->horizontalBar != nullptr) bottom -= HORIZONTAL_BAR_ROOM;
        const int over = r.bottom + h + SCROLL_MARGIN - bottom;
        if (over > 0) SendScroll(window, over);
    }
}

// Before a deletion: the view's upper edge, less its height and the margin, must lie below the
// visible top of the form and then of the table, so that the rows below stay in sight.
void ScrollAboveIntoView(TABLE_WINDOW* table, KIT_WINDOW_OBJECT* view) {
    if (table == nullptr || view == nullptr) return;
    for (SCROLL_WINDOW* window : {FormOf(table), static_cast<SCROLL_WINDOW*>(table)}) {
        if (window == nullptr) continue;
        const KIT_REGION& r = view->TrueRegion();
        const int under = r.top - r.Height() - SCROLL_MARGIN - window->ClientRegion().top;
        if (under < 0) SendScroll(window, under);
    }
}

// Keyboard and mouse stay off until the main loop finds the queue empty; meanwhile field
// messages are dropped and bounds checks accept, while the moved views are told SYS_CREATE.
void BeginBusy() {
    busyFlag = 1;
    if (KIT_EVENT_MANAGER* events = Events()) {
        KitDeviceState(*events, DEV_KEYBOARD, DEV_STATE_OFF);
        KitDeviceState(*events, DEV_MOUSE, MOUSE_IMAGE_WAIT);
        KitDeviceState(*events, DEV_MOUSE, DEV_STATE_OFF);
    }
}

// The page cannot be kept: it closes, with the rows as they were.
void CloseForHeap() {
    ReportOkMessage("%s", HEAP_CLOSING);
    KitEventPost(EVT_CLOSE);
}

// Where the new row's objects go: after the views of rows 0 .. row of every column (one per
// shown cell, at least one a row), stepping over labels and row texts.
KIT_WINDOW_OBJECT* NewRowPlace(const FI_ROW_ARRAY& array, TABLE_WINDOW& table, int row) {
    int views = 0;
    for (FI_ITEM* column : Columns(array)) {
        for (int r = 0; r <= row; ++r) views += Views(*column, r);
    }
    KIT_WINDOW_OBJECT* o = table.First();
    for (int stepped = 0; o != nullptr && stepped < views; o = o->NextObject()) {
        const bool label = (o->objectFlags & OF_NON_SELECTABLE) != 0 && !IsFieldView(o);
        if (!label) ++stepped;
    }
    return o;
}

// Undoes an insertion whose views could not all be built: the objects it added go, and the
// rows below move back up with their values, so that no row is lost when the page closes.
void UndoInsertion(FI_ROW_ARRAY& array, TABLE_WINDOW* table, int row, int rowsBefore,
                   const std::set<KIT_WINDOW_OBJECT*>& before) {
    if (table != nullptr) {
        std::vector<KIT_WINDOW_OBJECT*> added;
        for (auto* o = table->First(); o != nullptr; o = o->NextObject()) {
            if (before.count(o) == 0) added.push_back(o);
        }
        for (KIT_WINDOW_OBJECT* o : added) delete o;
    }
    for (FI_ITEM* column : Columns(array)) {
        for (int j = row + 1; j < rowsBefore; ++j) MoveRow(*column, j + 1, -1);
    }
    array.SetRowsInUse(rowsBefore);
}

void InsertIntoEmptyTable(FI_ROW_ARRAY& array) {
    if (CheckHeap(nullptr, nullptr, nullptr) == 0) {
        CloseForHeap();
        return;
    }
    array.SetRowsInUse(1);
    for (FI_ITEM* column : Columns(array)) DefaultRow(*column, 0);
}

}  // namespace

void InsertArrayRow(FI_ITEM* item, int cell) {
    FI_ROW_ARRAY* array = item != nullptr ? item->parentArray : nullptr;
    if (array == nullptr || array->RowsInUse() >= array->MaximumRows()) {
        Refuse(CANNOT_INSERT_ROW);
        return;
    }
    if (array->RowsInUse() == 0) {
        // The table shows row 0 with "!": it only comes into use.
        InsertIntoEmptyTable(*array);
        Finish();
        return;
    }
    if (CheckHeap(nullptr, nullptr, nullptr) == 0) {
        CloseForHeap();
        Finish();
        return;
    }
    const int row = item->RowOf(cell);
    const int rowsBefore = array->RowsInUse();
    TABLE_WINDOW* table = array->tableWindow;
    const std::vector<FI_ITEM*> columns = Columns(*array);
    BeginBusy();

    for (FI_ITEM* column : columns) {
        for (int j = rowsBefore - 1; j > row; --j) MoveRow(*column, j, 1);
        column->SetShownCount(column->defaultShown, row + 1);
    }

    std::set<KIT_WINDOW_OBJECT*> before;
    KIT_WINDOW_OBJECT* place = nullptr;
    if (table != nullptr) {
        for (auto* o = table->First(); o != nullptr; o = o->NextObject()) before.insert(o);
        place = NewRowPlace(*array, *table, row);
    }
    array->SetRowsInUse(rowsBefore + 1);
    bool built = true;
    for (FI_ITEM* column : columns) {
        if (column->InsertRow(row, place) == 0) {
            built = false;
            break;
        }
    }
    if (!built) {
        UndoInsertion(*array, table, row, rowsBefore, before);
        Tell(table, SYS_CREATE);
        PressAt(item->GetView(FirstCell(*item, row)));
        CloseForHeap();
        Finish();
        return;
    }
    RealignRowTexts(*array);
    Tell(table, SYS_CREATE);
    for (FI_ITEM* column : columns) DefaultRow(*column, row + 1);
    ScrollBelowIntoView(table, item->GetView(FirstCell(*item, row)));
    FI_ITEM* first = columns.empty() ? item : columns.front();
    PressAt(first->GetView(FirstCell(*first, row + 1)));
    Finish();
}

void DeleteArrayRow(FI_ITEM* item, int cell) {
    FI_ROW_ARRAY* array = item != nullptr ? item->parentArray : nullptr;
    if (array == nullptr || array->RowsInUse() <= array->minShown) {
        Refuse(CANNOT_DELETE_ROW);
        return;
    }
    const std::vector<FI_ITEM*> columns = Columns(*array);
    TABLE_WINDOW* table = array->tableWindow;
    if (array->RowsInUse() == 1) {
        // The table keeps one row of views showing "!" and counts no rows.
        array->SetRowsInUse(0);
        bool pressed = false;
        for (FI_ITEM* column : columns) {
            const int d = std::max<int>(column->defaultShown, 1);
            int views = Views(*column, 0);
            if (Shown(*column, 0) > d) {
                if (!pressed) PressAt(item->GetView(0));
                pressed = true;
                for (int k = d; k < Shown(*column, 0); ++k) column->DeleteView(k);
                views = d;
            }
            // The row holds max(shown, 1) views already: only the missing ones are built.
            while (views < d) {
                column->SetShownCount(views, 0);
                if (column->MakeView(0, 0) == 0) break;
                ++views;
            }
            column->SetShownCount(std::min(views, d), 0);
            for (int k = 0; k < std::min(views, d); ++k) {
                column->InformView(k, "!");
                column->SetDefault(k);
                Tell(column->GetView(k), SYS_CREATE);
            }
        }
        Finish();
        return;
    }

    const int row = item->RowOf(cell);
    const int rows = array->RowsInUse();
    ScrollAboveIntoView(table, item->GetView(FirstCell(*item, row)));
    for (FI_ITEM* column : columns) {
        for (KIT_WINDOW_OBJECT* text : RowTextsBefore(column->GetView(FirstCell(*column, row)))) {
            delete text;
        }
        for (int later = row + 1; later < rows; ++later) {
            for (KIT_WINDOW_OBJECT* text :
                 RowTextsBefore(column->GetView(FirstCell(*column, later)))) {
                MoveToLine(text, text->relative.top - 1);
            }
        }
        const int n = Views(*column, row);
        for (int k = 0; k < n; ++k) column->DeleteView(FirstCell(*column, row) + k);
    }
    for (FI_ITEM* column : columns) {
        for (int j = row + 1; j < rows; ++j) MoveRow(*column, j, -1);
    }
    array->SetRowsInUse(rows - 1);

    Tell(table, SYS_CREATE);
    const int focusRow = row == rows - 1 ? row - 1 : row;
    KIT_WINDOW_OBJECT* focus = item->GetView(FirstCell(*item, focusRow));
    PressAt(focus);
    if (focus != nullptr) Put(KitEventOf(SYS_CURRENT));
    Finish();
}

void InsertArrayObject(FI_ITEM* item, int cell) {
    if (item == nullptr) return;
    const int row = item->RowOf(cell);
    const int shown = Shown(*item, row);
    if (shown >= item->cellsPerRow ||
        (item->parentArray != nullptr && item->parentArray->RowsInUse() == 0)) {
        Refuse(CANNOT_INSERT_OBJECT);
        return;
    }
    if (CheckHeap(nullptr, nullptr, nullptr) == 0) {
        Finish();
        return;
    }
    if (shown == 0) {
        // The row showed "!": its one view comes into use.
        item->SetDefault(cell);
        item->ShowValue(cell);
        item->SetShownCount(1, row);
        Finish();
        return;
    }
    const int first = FirstCell(*item, row);
    if (item->MakeView(first, row) == 0) {
        Finish();
        return;
    }
    for (int k = first + shown - 1; k > cell; --k) {
        item->MoveCell(k, k + 1, 0);
        item->ShowValue(k + 1);
    }
    item->SetShownCount(shown + 1, row);
    item->SetDefault(cell + 1);
    item->ShowValue(cell + 1);
    if (item->parentArray != nullptr) Tell(item->parentArray->tableWindow, SYS_CREATE);
    PressAt(item->GetView(cell + 1));
    Finish();
}

void DeleteArrayObject(FI_ITEM* item, int cell) {
    if (item == nullptr) return;
    const int row = item->RowOf(cell);
    const int shown = Shown(*item, row);
    if (shown <= item->minShown ||
        (item->parentArray != nullptr && item->parentArray->RowsInUse() == 0)) {
        Refuse(CANNOT_DELETE_OBJECT);
        return;
    }
    const int first = FirstCell(*item, row);
    const int last = first + shown - 1;
    for (int k = cell; k < last; ++k) {
        item->MoveCell(k + 1, k, 0);
        item->ShowValue(k);
    }
    item->SetShownCount(shown - 1, row);
    if (shown - 1 == 0) {
        item->InformView(cell, "!");
    } else {
        if (cell == last) PressAt(item->GetView(last - 1));
        item->DeleteView(last);
        Tell(item->GetView(first), SYS_CREATE);
    }
    Finish();
}
