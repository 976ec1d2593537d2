/*
 * Turns a page number into a form object and, on request, puts it on the screen. Each constructor
 * only ties its class to one fixed layout, and a table of maker functions lets MakeK6580Page build
 * any of them by number; OpenK6580Page builds through it as well. The constructor indexes, the
 * maker table and the layouts must keep the same order.
 */
#include "tools/k6580/k6580_pages.h"

#include "platform/kit/kit_window_manager.h"

SPECIFICATIONS_PAGE::SPECIFICATIONS_PAGE() : EDIT_PAGE(k6580PageLayouts[0]) {}
OPTIONS_I_PAGE::OPTIONS_I_PAGE() : EDIT_PAGE(k6580PageLayouts[1]) {}
OPTIONS_II_PAGE::OPTIONS_II_PAGE() : EDIT_PAGE(k6580PageLayouts[2]) {}
OPTIONS_III_PAGE::OPTIONS_III_PAGE() : EDIT_PAGE(k6580PageLayouts[3]) {}
CHANNELS_I_PAGE::CHANNELS_I_PAGE() : EDIT_PAGE(k6580PageLayouts[4]) {}
CHANNELS_II_PAGE::CHANNELS_II_PAGE() : EDIT_PAGE(k6580PageLayouts[5]) {}
SCAN_GROUPS_PAGE::SCAN_GROUPS_PAGE() : EDIT_PAGE(k6580PageLayouts[6]) {}
ALPHA_SYMBOLS_PAGE::ALPHA_SYMBOLS_PAGE() : EDIT_PAGE(k6580PageLayouts[7]) {}
DTMF_PAGE::DTMF_PAGE() : EDIT_PAGE(k6580PageLayouts[8]) {}
SELCALL_IDENTITY_PAGE::SELCALL_IDENTITY_PAGE() : EDIT_PAGE(k6580PageLayouts[9]) {}
SELCALL_SETUP_PAGE::SELCALL_SETUP_PAGE() : EDIT_PAGE(k6580PageLayouts[10]) {}
SELCALL_FEATURES_PAGE::SELCALL_FEATURES_PAGE() : EDIT_PAGE(k6580PageLayouts[11]) {}
STATUS_DISPLAY_PAGE::STATUS_DISPLAY_PAGE() : EDIT_PAGE(k6580PageLayouts[12]) {}
PRESET_CHAN_SIGNALLING_PAGE::PRESET_CHAN_SIGNALLING_PAGE() : EDIT_PAGE(k6580PageLayouts[13]) {}
RADIO_CALIBRATION_PARAMETERS_PAGE::RADIO_CALIBRATION_PARAMETERS_PAGE()
    : EDIT_PAGE(k6580PageLayouts[14]) {}

namespace {

// Wraps a constructor in a plain function, since a constructor's address cannot be put in a table;
// all instances share one signature.
template <typename PAGE>
EDIT_PAGE* Make() {
    return new PAGE;
}

using PAGE_MAKER = EDIT_PAGE* (*)();

// In page order, as the layouts are.
constexpr PAGE_MAKER PAGE_MAKERS[K6580_PAGE_COUNT] = {
    Make<SPECIFICATIONS_PAGE>,
    Make<OPTIONS_I_PAGE>,
    Make<OPTIONS_II_PAGE>,
    Make<OPTIONS_III_PAGE>,
    Make<CHANNELS_I_PAGE>,
    Make<CHANNELS_II_PAGE>,
    Make<SCAN_GROUPS_PAGE>,
    Make<ALPHA_SYMBOLS_PAGE>,
    Make<DTMF_PAGE>,
    Make<SELCALL_IDENTITY_PAGE>,
    Make<SELCALL_SETUP_PAGE>,
    Make<SELCALL_FEATURES_PAGE>,
    Make<STATUS_DISPLAY_PAGE>,
    Make<PRESET_CHAN_SIGNALLING_PAGE>,
    Make<RADIO_CALIBRATION_PARAMETERS_PAGE>,
};

}  // namespace

EDIT_PAGE* MakeK6580Page(int n) {
    // Keeps a number such as -1 or 15 from reading outside the table.
    if (n < 0 || n >= K6580_PAGE_COUNT) return nullptr;
    return PAGE_MAKERS[n]();
}

int OpenK6580Page(int n) {
    // Tested before the page is built, so that no page is left without an owner.
    if (kitWindowManager == nullptr) return -1;
    EDIT_PAGE* page = MakeK6580Page(n);
    if (page == nullptr) return -1;
    KitWindowManagerAdd(*kitWindowManager, page);
    return 0;
}
