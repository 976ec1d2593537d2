/*
 * Ties each page class to its layout by index and lists the same classes in a table of makers, so
 * page n is made by entry n from layout n. The two orders have to agree: a class moved in one but
 * not in the other would open under another page's number.
 */
#include "tools/k6570/k6570_pages.h"

#include "framework/forms/page_makers.h"

SPECIFICATIONS_PAGE::SPECIFICATIONS_PAGE() : EDIT_PAGE(k6570PageLayouts[0]) {}
OPTIONS_I_PAGE::OPTIONS_I_PAGE() : EDIT_PAGE(k6570PageLayouts[1]) {}
OPTIONS_II_PAGE::OPTIONS_II_PAGE() : EDIT_PAGE(k6570PageLayouts[2]) {}
CHANNELS_PAGE::CHANNELS_PAGE() : EDIT_PAGE(k6570PageLayouts[3]) {}
SELCALL_IDENTITY_I_PAGE::SELCALL_IDENTITY_I_PAGE() : EDIT_PAGE(k6570PageLayouts[4]) {}
SELCALL_IDENTITY_II_PAGE::SELCALL_IDENTITY_II_PAGE() : EDIT_PAGE(k6570PageLayouts[5]) {}
SELCALL_SETUP_PAGE::SELCALL_SETUP_PAGE() : EDIT_PAGE(k6570PageLayouts[6]) {}

namespace {

// In page order, as the layouts are.
constexpr PAGE_MAKER PAGE_MAKERS[K6570_PAGE_COUNT] = {
    NewPage<SPECIFICATIONS_PAGE>,     NewPage<OPTIONS_I_PAGE>,
    NewPage<OPTIONS_II_PAGE>,         NewPage<CHANNELS_PAGE>,
    NewPage<SELCALL_IDENTITY_I_PAGE>, NewPage<SELCALL_IDENTITY_II_PAGE>,
    NewPage<SELCALL_SETUP_PAGE>,
};

}  // namespace

EDIT_PAGE* MakeK6570Page(int n) {
    // For example, 3 makes a CHANNELS_PAGE, which takes k6570PageLayouts[3].
    return MakeListedPage(PAGE_MAKERS, n);
}

int OpenK6570Page(int n) {
    return OpenListedPage(PAGE_MAKERS, n);
}
