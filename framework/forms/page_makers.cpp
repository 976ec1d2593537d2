/*
 * Picks page makers by number from a tool's list, to build a page or open it.
 */
#include "framework/forms/page_makers.h"

#include "platform/kit/kit_window_manager.h"

EDIT_PAGE* MakeListedPage(std::span<const PAGE_MAKER> makers, int n) {
    if (n < 0 || n >= static_cast<int>(makers.size())) return nullptr;
    return makers[static_cast<std::size_t>(n)]();
}

int OpenListedPage(std::span<const PAGE_MAKER> makers, int n) {
    // Tested before the page is made, which would otherwise have no owner.
    if (kitWindowManager == nullptr) return -1;
    EDIT_PAGE* page = MakeListedPage(makers, n);
    if (page == nullptr) return -1;
    KitWindowManagerAdd(*kitWindowManager, page);
    return 0;
}
