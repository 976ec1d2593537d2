// The fifteen K6580 edit pages: each a full-screen form built from its layout (one table of rows
// per page, in k6580_page_layouts.cpp) over the K6580 field items. Pages hold no data: they can
// be built and deleted at any time. The window manager owns a page it shows; whoever makes a
// page without showing it (the final validation, printing) deletes it.
#pragma once

#include "framework/forms/page_table.h"

inline constexpr int K6580_PAGE_COUNT = 15;

// The layouts in page order: page n opens on CMD_OPEN_PAGE + n.
extern const PAGE_LAYOUT k6580PageLayouts[K6580_PAGE_COUNT];

class SPECIFICATIONS_PAGE : public EDIT_PAGE {
  public:
    SPECIFICATIONS_PAGE();
};
class OPTIONS_I_PAGE : public EDIT_PAGE {
  public:
    OPTIONS_I_PAGE();
};
class OPTIONS_II_PAGE : public EDIT_PAGE {
  public:
    OPTIONS_II_PAGE();
};
class OPTIONS_III_PAGE : public EDIT_PAGE {
  public:
    OPTIONS_III_PAGE();
};
class CHANNELS_I_PAGE : public EDIT_PAGE {
  public:
    CHANNELS_I_PAGE();
};
class CHANNELS_II_PAGE : public EDIT_PAGE {
  public:
    CHANNELS_II_PAGE();
};
class SCAN_GROUPS_PAGE : public EDIT_PAGE {
  public:
    SCAN_GROUPS_PAGE();
};
class ALPHA_SYMBOLS_PAGE : public EDIT_PAGE {
  public:
    ALPHA_SYMBOLS_PAGE();
};
class DTMF_PAGE : public EDIT_PAGE {
  public:
    DTMF_PAGE();
};
class SELCALL_IDENTITY_PAGE : public EDIT_PAGE {
  public:
    SELCALL_IDENTITY_PAGE();
};
class SELCALL_SETUP_PAGE : public EDIT_PAGE {
  public:
    SELCALL_SETUP_PAGE();
};
class SELCALL_FEATURES_PAGE : public EDIT_PAGE {
  public:
    SELCALL_FEATURES_PAGE();
};
class STATUS_DISPLAY_PAGE : public EDIT_PAGE {
  public:
    STATUS_DISPLAY_PAGE();
};
class PRESET_CHAN_SIGNALLING_PAGE : public EDIT_PAGE {
  public:
    PRESET_CHAN_SIGNALLING_PAGE();
};
class RADIO_CALIBRATION_PARAMETERS_PAGE : public EDIT_PAGE {
  public:
    RADIO_CALIBRATION_PARAMETERS_PAGE();
};

// Builds page n (0 .. 14) without showing it; the caller owns it. Null for another n.
EDIT_PAGE* MakeK6580Page(int n);
// Builds page n and hands it to the window manager, which shows and owns it: what the main
// window does for CMD_OPEN_PAGE + n. 0, or -1 for another n or without a window manager.
int OpenK6580Page(int n);
