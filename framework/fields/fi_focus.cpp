#include "framework/fields/fi_focus.h"

#include "framework/event_codes.h"
#include "framework/fields/fi_row_ops.h"
#include "framework/fields/fi_view.h"
#include "platform/kit/kit_window.h"

namespace {

bool InTable(const KIT_WINDOW_OBJECT* object) {
    return IsTableWindow(object->Parent());
}

bool IsEnteredTable(const KIT_WINDOW_OBJECT* object) {
    return IsTableWindow(object) && static_cast<const KIT_WINDOW*>(object)->First() != nullptr;
}

// The container an object lies in (a table window's objects: the table).
KIT_WINDOW* Holder(const KIT_WINDOW_OBJECT* object) {
    return object->ParentWindow();
}

// One step forward (backward) from an object, as the table walk goes.
KIT_WINDOW_OBJECT* Step(KIT_WINDOW_OBJECT* object, bool forward) {
    KIT_WINDOW_OBJECT* sibling = forward ? object->NextObject() : object->PreviousObject();
    if (sibling != nullptr || IsEnteredTable(object) || InTable(object)) {
        if (sibling == nullptr && InTable(object)) {
            // The end of a table: on to the table's neighbour, or round to the form's end.
            KIT_WINDOW* table = Holder(object);
            KIT_WINDOW_OBJECT* beside = forward ? table->NextObject() : table->PreviousObject();
            if (beside != nullptr) return beside;
            KIT_WINDOW* form = Holder(table);
            if (form == nullptr) return nullptr;
            return forward ? form->First() : form->Last();
        }
        if (IsEnteredTable(object) && object->IsSelectable()) {
            auto* table = static_cast<KIT_WINDOW*>(object);
            return forward ? table->First() : table->Last();
        }
        if (sibling != nullptr) return sibling;
    }
    KIT_WINDOW* window = Holder(object);
    if (window == nullptr) return nullptr;
    return forward ? window->First() : window->Last();
}

bool Stops(const KIT_WINDOW_OBJECT* object) {
    return object->IsSelectable() && !IsTableWindow(object);
}

// Tab on the only open cell of a form still ends its edit as leaving it would, and begins it
// again: otherwise a choice made there (the radio model, alone at the lowest access level) could
// never be taken.
void LeaveAndReturn(KIT_WINDOW_OBJECT* view) {
    KIT_EVENT leave;
    leave.type = SYS_NON_CURRENT;
    view->Event(leave);
    KIT_EVENT enter;
    enter.type = SYS_CURRENT;
    view->Event(enter);
}

void FocusCell(KIT_WINDOW_OBJECT* view, bool forward) {
    if (view == nullptr) return;
    KIT_WINDOW_OBJECT* object = view;
    // Every object is visited at most twice (once as a table, once inside it) per lap.
    for (int guard = 0; guard < 100000; ++guard) {
        object = Step(object, forward);
        if (object == view) {
            LeaveAndReturn(view);
            return;
        }
        if (object == nullptr) return;
        if (Stops(object)) {
            KitFocus(object);
            return;
        }
    }
}

}  // namespace

void FocusNextCell(FI_ITEM* /*item*/, KIT_WINDOW_OBJECT* view) {
    FocusCell(view, true);
}

void FocusPreviousCell(FI_ITEM* /*item*/, KIT_WINDOW_OBJECT* view) {
    FocusCell(view, false);
}

void LeaveTable(FI_ITEM* /*item*/, KIT_WINDOW_OBJECT* view) {
    if (view == nullptr || !InTable(view)) return;
    KIT_WINDOW* table = Holder(view);
    KIT_WINDOW* form = Holder(table);
    if (form == nullptr) return;
    KIT_WINDOW_OBJECT* object = table;
    for (int guard = 0; guard < 100000; ++guard) {
        object = object->NextObject() != nullptr ? object->NextObject() : form->First();
        if (object == nullptr || object == table) return;
        if (object->IsSelectable()) {
            KitFocus(object);
            return;
        }
    }
}

int FieldViewKeys(FI_VIEW& view, const KIT_EVENT& event, int logical, bool scrollCells) {
    KIT_WINDOW_OBJECT* object = view.object;
    if (logical == EVT_NEXT_FIELD) {
        FocusNextCell(view.item, object);
        return logical;
    }
    if (logical == EVT_PREVIOUS_FIELD) {
        FocusPreviousCell(view.item, object);
        return logical;
    }
    if (event.type == DEV_KEYBOARD &&
        (event.rawCode == RAW_CTRL_F6 || event.rawCode == RAW_CTRL_TAB)) {
        LeaveTable(view.item, object);
        return event.rawCode;
    }
    if (scrollCells && (logical == KEY_CELL_LEFT || logical == KEY_CELL_RIGHT)) {
        if (KIT_WINDOW* parent = object->ParentWindow()) {
            KIT_EVENT scroll;
            scroll.type = logical == KEY_CELL_LEFT ? SCROLL_CELL_LEFT : SCROLL_CELL_RIGHT;
            parent->Event(scroll);
        }
        return logical;
    }
    switch (logical) {
        case CMD_INSERT_ROW:
            InsertArrayRow(view.item, view.cell);
            return logical;
        case CMD_DELETE_ROW:
            DeleteArrayRow(view.item, view.cell);
            return logical;
        case CMD_INSERT_OBJECT:
            InsertArrayObject(view.item, view.cell);
            return logical;
        case CMD_DELETE_OBJECT:
            DeleteArrayObject(view.item, view.cell);
            return logical;
        default:
            return 0;
    }
}
