// What the tools' page tests ask of a page on the test desk: its top border, the cell in focus,
// the cells Tab should reach by its layout; and the set-up they share: bounds whose providers
// come with the pages' rules stand aside, the windows still shown go before their items.
// Plain functions; the windows belong to the window manager until CloseAllWindows deletes them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class FI_ITEM;
class FI_LIST;
class KIT_WINDOW;
class KIT_TEST_DESK;
class KIT_WINDOW_MANAGER;
struct PAGE_LAYOUT;
struct PAGE_ROW;

// The top border of a window of that width: the system button, the title centred between it
// and the maximize button.
std::string WindowTopBorder(const std::string& title, int width);
// The top border of a full-screen page.
std::string PageTitleRow(const std::string& title);

// "identifier@cell" of the focused view of the window, "(none)" when no field view has focus.
std::string FocusedCell(KIT_WINDOW* window);

// The focused cell of the front window, then after each of `tabs` presses of Tab.
std::vector<std::string> TabWalk(KIT_TEST_DESK& desk, std::size_t tabs);

// A bound whose provider is not filled in yet reads 0 and would refuse a default; tests about
// the pages let such bounds stand aside (the lowest and highest 32-bit values).
void StandAsideUnfilledBounds(FI_LIST* fields);

// Removes every window from the manager front first and deletes it, but for `kept` (a window
// someone else owns, such as the help window), which is only removed.
void CloseAllWindows(KIT_WINDOW_MANAGER& windowManager, const KIT_WINDOW* kept = nullptr);

// Whether the page made the cell of the item, shown by that row, not selectable.
using CELL_GREYED = std::function<bool(const FI_ITEM* item, const PAGE_ROW& row, int cell)>;
// The cells Tab should reach, in the layout's order: every view that is not greyed, a table's
// row by row (one row when none is in use), each row's shown cells (at least one).
std::vector<std::string> LayoutWalk(const PAGE_LAYOUT& layout, const CELL_GREYED& greyed);
