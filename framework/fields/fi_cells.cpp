/*
 * Changes whether single cells and Edit menu pages can be used, and finds which field has the
 * focus. The cell functions go through CheckedView, so a bad index is reported in one place and a
 * cell without a view is skipped. EnablePage and PageIsOpen share EditItem, so the same title
 * leads both to the same menu entry. The focus functions build on GetCurrentView. What is greyed
 * is kept in the objectFlags of the views and menu items, not in the field items.
 */
#include "framework/fields/fi_cells.h"

#include <cstring>

#include "framework/fields/fi_item.h"
#include "framework/fields/fi_view.h"
#include "framework/framework_globals.h"
#include "framework/windows/access_item.h"
#include "platform/kit/kit_menu.h"
#include "platform/kit/kit_window.h"

namespace {

// The view of a cell the caller named, or null after posting the index message.
KIT_WINDOW_OBJECT* CheckedView(FI_ITEM* item, int cell) {
    if (item == nullptr) return nullptr;
    if (!item->IsCell(cell)) {
        // The message is handed the address of a 16-bit copy, so an index has to fit 16 bits to be
        // shown as given.
        const auto number = static_cast<std::int16_t>(cell);
        PostFieldMessage(item, "Error! Index %d does not exist in field", &number);
        return nullptr;
    }
    return item->GetView(cell);
}

constexpr int GREY_FLAGS = OF_NON_SELECTABLE | OF_VIEW_ONLY;

}  // namespace

void GreyCell(FI_ITEM* item, int cell) {
    if (KIT_WINDOW_OBJECT* view = CheckedView(item, cell)) view->objectFlags |= GREY_FLAGS;
}

void UngreyCell(FI_ITEM* item, int cell) {
    // Clears both bits whoever set them, so a cell made view-only for another reason becomes
    // editable too.
    if (KIT_WINDOW_OBJECT* view = CheckedView(item, cell)) view->objectFlags &= ~GREY_FLAGS;
}

void GreyCellByAccessLevel(FI_ITEM* item, std::int16_t requiredLevel, int cell) {
    // Reaching the level is enough: with 3 required, level 2 greys and levels 3 and 4 ungrey. Both
    // branches act, so a repeated call after a level change corrects the earlier state.
    if (accessLevel < requiredLevel) {
        GreyCell(item, cell);
    } else {
        UngreyCell(item, cell);
    }
}

namespace {

// The first item of the Edit menu with the title, compared over at most 255 characters.
KIT_POPUP_ITEM* EditItem(const char* title) {
    if (editMenu == nullptr || title == nullptr || editMenu->Menu() == nullptr) return nullptr;
    for (KIT_WINDOW_OBJECT* entry = editMenu->Menu()->First(); entry != nullptr;
         entry = entry->NextObject()) {
        auto* menuItem = dynamic_cast<KIT_POPUP_ITEM*>(entry);
        if (menuItem == nullptr || menuItem->Text() == nullptr) continue;
        // The terminating null is compared too, so a title that is only the start of an entry's
        // text does not match.
        if (std::strncmp(menuItem->Text(), title, 255) == 0) return menuItem;
    }
    return nullptr;
}

}  // namespace

int EnablePage(FI_ITEM* /*item*/, int enable, const char* title) {
    KIT_POPUP_ITEM* menuItem = EditItem(title);
    if (menuItem == nullptr) return 1;
    auto* access = dynamic_cast<ACCESS_ITEM*>(menuItem);
    // Set before enable is looked at, and nothing here clears it again.
    if (access != nullptr) access->locked = 1;
    if (enable == 0) {
        menuItem->objectFlags |= OF_NON_SELECTABLE;
    } else if (enable == 1 && access != nullptr) {
        // The access-level pass leaves a locked item alone, so the level is applied here: no
        // rule opens a page the user's word does not reach.
        access->EnableByAccessLevel(accessLevel);
    } else if (enable == 1) {
        menuItem->objectFlags &= ~OF_NON_SELECTABLE;
    }
    return 0;
}

int PageIsOpen(const char* title) {
    const KIT_POPUP_ITEM* menuItem = EditItem(title);
    return menuItem != nullptr && (menuItem->objectFlags & OF_NON_SELECTABLE) == 0 ? 1 : 0;
}

KIT_WINDOW_OBJECT* GetCurrentView(FI_ITEM* item) {
    if (item == nullptr) return nullptr;
    // Cell 0 only serves to reach the window, so the focused child may belong to a different field
    // than the item passed.
    KIT_WINDOW_OBJECT* view = item->GetView(0);
    if (view == nullptr) return nullptr;
    KIT_WINDOW* window = view->ParentWindow();
    return window != nullptr ? window->Current() : nullptr;
}

int GetCurrentIndex(FI_ITEM* item) {
    KIT_WINDOW_OBJECT* current = GetCurrentView(item);
    // 0 is also a real cell number, so a result of 0 does not tell whether a field view has the
    // focus.
    if (!IsFieldView(current)) return 0;
    FI_VIEW* view = FieldViewOf(current);
    return view != nullptr ? view->cell : 0;
}

const char* GetCurrentFieldIdentifier(FI_ITEM* item) {
    FI_ITEM* behind = FieldItemOf(GetCurrentView(item));
    return behind != nullptr ? behind->identifier : nullptr;
}

void SetViewFieldFlag(FI_ITEM* /*item*/, KIT_WINDOW_OBJECT* view, int on, std::uint16_t bits) {
    SetFieldFlag(FieldItemOf(view), on, bits);
}
