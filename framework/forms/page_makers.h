// A tool's edit pages made by their number: the tool lists one maker per page class, in page
// order, and asks for page n. Whoever makes a page without showing it owns it (the final
// validation, printing); a page opened is the window manager's.
#pragma once

#include <span>

#include "framework/forms/page_table.h"

using PAGE_MAKER = EDIT_PAGE* (*)();

// The maker of one page class.
template <typename PAGE>
EDIT_PAGE* NewPage() {
    return new PAGE;
}

// Page n of the makers, built without showing it; the caller owns it. Null for another n.
EDIT_PAGE* MakeListedPage(std::span<const PAGE_MAKER> makers, int n);

// Page n built and handed to the window manager, which shows and owns it: what the main window
// does for CMD_OPEN_PAGE + n. 0, or -1 for another n or without a window manager.
int OpenListedPage(std::span<const PAGE_MAKER> makers, int n);
