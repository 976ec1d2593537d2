// What the tools' rules do to cells and pages beyond their values: grey and ungrey single cells
// (at once, unlike GreyField), grey them by access level, open and close edit pages in the main
// window's Edit menu, and find the field that has the focus on the item's page.
#pragma once

#include <cstdint>

class FI_ITEM;
class KIT_WINDOW_OBJECT;

// The cell's view is greyed (not selectable, not editable); it shows at the next repaint. A cell
// at or beyond cellCount posts "Error! Index %d does not exist in field" and changes nothing; a
// cell without a view is left alone.
void GreyCell(FI_ITEM* item, int cell);
void UngreyCell(FI_ITEM* item, int cell);
// GreyCell below the required level (signed), else UngreyCell.
void GreyCellByAccessLevel(FI_ITEM* item, std::int16_t requiredLevel, int cell);

// Finds the first item of the Edit menu whose text is the title (case-sensitive, over at most
// 255 characters), marks it locked (the access-level pass leaves it alone), and for enable 0
// greys it, for 1 makes it selectable, an ACCESS_ITEM only while accessLevel reaches its
// required level (greyed below it); other values only lock it. So a page is open when its rule
// and the level both allow it, whichever rule opens it. 0 when found, else non-zero and nothing
// changes. The item argument is the calling rule's and not used.
int EnablePage(FI_ITEM* item, int enable, const char* title);
// 1 when the Edit menu has an item with the title that can be chosen; 0 when it is greyed or
// there is none.
int PageIsOpen(const char* title);

// The focused child of the window holding the view of cell 0; null without that view.
KIT_WINDOW_OBJECT* GetCurrentView(FI_ITEM* item);
// The cell of that focused object when it is a field view, else 0.
int GetCurrentIndex(FI_ITEM* item);
// The identifier of the item behind that focused field view, else null.
const char* GetCurrentFieldIdentifier(FI_ITEM* item);
// SetFieldFlag for the item behind a field view; nothing for other objects.
void SetViewFieldFlag(FI_ITEM* item, KIT_WINDOW_OBJECT* view, int on, std::uint16_t bits);
