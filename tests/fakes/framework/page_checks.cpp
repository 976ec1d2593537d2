/*
 * Gives page tests text they can compare: border rows, the focused cell, and the cells visited by
 * Tab beside those the layout predicts. TabWalk presses real keys on the desk, while LayoutWalk
 * only reads the page's rows; both write a cell as identifier@number, so their results can be
 * compared directly. The remaining helpers change state, either giving number fields wide bounds
 * or emptying the window manager.
 */
#include "tests/fakes/framework/page_checks.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "framework/fields/fi_integer.h"
#include "framework/fields/fi_item.h"
#include "framework/fields/fi_row_array.h"
#include "framework/fields/fi_view.h"
#include "framework/forms/form_window.h"
#include "framework/forms/page_table.h"
#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

std::int32_t Lowest() {
    return INT32_MIN;
}
std::int32_t Highest() {
    return INT32_MAX;
}

}  // namespace

// The two corner pieces take four columns each, hence the 8. For "Alpha" at width 80 the padded
// title takes 7, leaving 65: 32 bars go left and 33 right, so an odd bar falls on the right. The
// title's size is counted in bytes, so it must use one byte per column.
std::string WindowTopBorder(const std::string& title, int width) {
    const std::string text = " " + title + " ";
    const int room = width - 8 - static_cast<int>(text.size());
    std::string row = "╔[≡]";
    for (int i = 0; i < room / 2; ++i) row += "═";
    row += text;
    for (int i = 0; i < room - room / 2; ++i) row += "═";
    return row + "[↑]╗";
}

std::string PageTitleRow(const std::string& title) {
    return WindowTopBorder(title, 80);
}

std::string FocusedCell(KIT_WINDOW* window) {
    FI_VIEW* view = FieldViewOf(CurrentFormView(window));
    if (view == nullptr || view->item == nullptr) return "(none)";
    return std::string(view->item->identifier) + "@" + std::to_string(view->cell);
}

std::vector<std::string> TabWalk(KIT_TEST_DESK& desk, std::size_t tabs) {
    std::vector<std::string> walk{FocusedCell(desk.windowManager->Front())};
    for (std::size_t k = 0; k < tabs; ++k) {
        desk.Key(RAW_TAB);
        walk.push_back(FocusedCell(desk.windowManager->Front()));
    }
    return walk;
}

void StandAsideUnfilledBounds(FI_LIST* fields) {
    for (FI_ITEM* item = fields->First(); item != nullptr; item = FI_LIST::Next(item)) {
        auto* number = dynamic_cast<FI_INTEGER*>(item);
        if (number == nullptr) continue;
        // Only a bound marked as provided but still without a provider is changed; one already
        // filled in keeps its rule.
        if (number->lowerSlot.provided && number->lowerSlot.provider == nullptr)
            number->lowerSlot.provider = Lowest;
        if (number->upperSlot.provided && number->upperSlot.provider == nullptr)
            number->upperSlot.provider = Highest;
    }
}

void CloseAllWindows(KIT_WINDOW_MANAGER& windowManager, const KIT_WINDOW* kept) {
    while (KIT_WINDOW* window = windowManager.Front()) {
        // The window leaves the manager before it is deleted, so the manager never holds a freed
        // pointer.
        KitWindowManagerRemove(windowManager, window);
        if (window != kept) delete window;
    }
}

std::vector<std::string> LayoutWalk(const PAGE_LAYOUT& layout, const CELL_GREYED& greyed) {
    std::vector<std::string> walk;
    const std::span<const PAGE_ROW> rows = layout.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PAGE_ROW& row = rows[i];
        if (row.kind == PAGE_ROW_KIND::TABLE) {
            const auto* array = static_cast<const FI_ROW_ARRAY*>(PageRowItem(row));
            // The rows flagged inTable directly after the table row are its columns: with the
            // table at index 2 and three columns, end becomes 6.
            std::size_t end = i + 1;
            while (end < rows.size() && rows[end].inTable) ++end;
            for (int r = 0; r < std::max(array->RowsInUse(), 1); ++r) {
                for (std::size_t c = i + 1; c < end; ++c) {
                    const FI_ITEM* item = PageRowItem(rows[c]);
                    for (int k = 0; k < std::max<int>(item->GetShownCount(r), 1); ++k) {
                        // Cells are numbered through the whole table: with 4 cells per row, the
                        // second cell of row 2 is 2 * 4 + 1 = 9.
                        const int cell = r * item->cellsPerRow + k;
                        if (greyed(item, rows[c], cell)) continue;
                        walk.push_back(std::string(item->identifier) + "@" + std::to_string(cell));
                    }
                }
            }
            // The loop's own increment then moves on to end, the first row after the table.
            i = end - 1;
        } else if (row.IsView() && !greyed(PageRowItem(row), row, 0)) {
            walk.push_back(std::string(PageRowItem(row)->identifier) + "@0");
        }
    }
    return walk;
}
