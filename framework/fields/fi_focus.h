// Focus moves of the field views: Tab and Shift+Tab walk cell by cell through a form, into and
// out of its table windows, skipping greyed objects; Ctrl+F6 and Ctrl+Tab leave a table. The
// views take these keys themselves (FieldViewKeys), with the cell scrolling keys and the row and
// cell commands that are alike for all four.
#pragma once

class FI_ITEM;
class FI_VIEW;
class KIT_WINDOW_OBJECT;
struct KIT_EVENT;

// The next (previous) selectable object after the view, entering table windows and leaving
// them at their ends, becomes current. The item argument is not used.
void FocusNextCell(FI_ITEM* item, KIT_WINDOW_OBJECT* view);
void FocusPreviousCell(FI_ITEM* item, KIT_WINDOW_OBJECT* view);
// For a view inside a table window: the next selectable object after the table becomes current.
void LeaveTable(FI_ITEM* item, KIT_WINDOW_OBJECT* view);

// The keys and commands every field view handles alike: EVT_NEXT_FIELD, EVT_PREVIOUS_FIELD, the
// raw keys Ctrl+F6 and Ctrl+Tab, KEY_CELL_LEFT and KEY_CELL_RIGHT (as SCROLL_CELL_LEFT and
// SCROLL_CELL_RIGHT to the parent window, when scrollCells), and the four row and cell commands.
// Answers the code handled, or 0 when the event is not one of them.
int FieldViewKeys(FI_VIEW& view, const KIT_EVENT& event, int logical, bool scrollCells);
