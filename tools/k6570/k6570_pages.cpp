#include "tools/k6570/k6570_pages.h"

#include "platform/kit/kit_window_manager.h"

SPECIFICATIONS_PAGE::SPECIFICATIONS_PAGE() : EDIT_PAGE(k6570PageLayouts[0]) {}
OPTIONS_I_PAGE::OPTIONS_I_PAGE() : EDIT_PAGE(k6570PageLayouts[1]) {}
OPTIONS_II_PAGE::OPTIONS_II_PAGE() : EDIT_PAGE(k6570PageLayouts[2]) {}
CHANNELS_PAGE::CHANNELS_PAGE() : EDIT_PAGE(k6570PageLayouts[3]) {}
SELCALL_IDENTITY_I_PAGE::SELCALL_IDENTITY_I_PAGE() : EDIT_PAGE(k6570PageLayouts[4]) {}
SELCALL_IDENTITY_II_PAGE::SELCALL_IDENTITY_II_PAGE() : EDIT_PAGE(k6570PageLayouts[5]) {}
SELCALL_SETUP_PAGE::SELCALL_SETUP_PAGE() : EDIT_PAGE(k6570PageLayouts[6]) {}

namespace {

template <typename PAGE>
EDIT_PAGE* Make() {
    return new PAGE;
}

using PAGE_MAKER = EDIT_PAGE* (*)();

// In page order, as the layouts are.
constexpr PAGE_MAKER PAGE_MAKERS[K6570_PAGE_COUNT] = {
    Make<SPECIFICATIONS_PAGE>, Make<OPTIONS_I_PAGE>,          Make<OPTIONS_II_PAGE>,
    Make<CHANNELS_PAGE>,       Make<SELCALL_IDENTITY_I_PAGE>, Make<SELCALL_IDENTITY_II_PAGE>,
    Make<SELCALL_SETUP_PAGE>,
};

}  // namespace

EDIT_PAGE* MakeK6570Page(int n) {
    if (n < 0 || n >= K6570_PAGE_COUNT) return nullptr;
    return PAGE_MAKERS[n]();
}

int OpenK6570Page(int n) {
    if (kitWindowManager == nullptr) return -1;
    EDIT_PAGE* page = MakeK6570Page(n);
    if (page == nullptr) return -1;
    KitWindowManagerAdd(*kitWindowManager, page);
    return 0;
}
