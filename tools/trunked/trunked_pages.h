// The seventeen kprog60t edit pages: each a full-screen form built from its layout (one table of
// rows per page, in trunked_page_layouts.cpp) over the trunked field items. Pages hold no data:
// they can be built and deleted at any time. The window manager owns a page it shows; whoever
// makes a page without showing it (the final validation, printing) deletes it.
#pragma once

#include "framework/forms/page_table.h"
#include "tools/trunked/trunked_model_rule.h"

// The layouts in page order (the titles of TRUNKED_PAGE_TITLES): page n opens on
// CMD_OPEN_PAGE + n.
extern const PAGE_LAYOUT trunkedPageLayouts[TRUNKED_PAGE_COUNT];

class SPECIFICATIONS_PAGE : public EDIT_PAGE {
  public:
    SPECIFICATIONS_PAGE();
};
class UNIT_IDENTITY_PAGE : public EDIT_PAGE {
  public:
    UNIT_IDENTITY_PAGE();
};
class UNIT_ACQUISITION_DATA_PAGE : public EDIT_PAGE {
  public:
    UNIT_ACQUISITION_DATA_PAGE();
};
class UNIT_PRESET_CALLS_PAGE : public EDIT_PAGE {
  public:
    UNIT_PRESET_CALLS_PAGE();
};
class UNIT_STATUS_LABELS_PAGE : public EDIT_PAGE {
  public:
    UNIT_STATUS_LABELS_PAGE();
};
class UNIT_CONVENTIONAL_CHANNELS_PAGE : public EDIT_PAGE {
  public:
    UNIT_CONVENTIONAL_CHANNELS_PAGE();
};
class UNIT_DIALLING_FACILITIES_PAGE : public EDIT_PAGE {
  public:
    UNIT_DIALLING_FACILITIES_PAGE();
};
class UNIT_MISCELLANEOUS_CONTROLS_PAGE : public EDIT_PAGE {
  public:
    UNIT_MISCELLANEOUS_CONTROLS_PAGE();
};
class UNIT_LOOKUP_TABLE_PAGE : public EDIT_PAGE {
  public:
    UNIT_LOOKUP_TABLE_PAGE();
};
class UNIT_DTMF_PARAMETERS_PAGE : public EDIT_PAGE {
  public:
    UNIT_DTMF_PARAMETERS_PAGE();
};
class UNIT_DATA_PARAMETERS_PAGE : public EDIT_PAGE {
  public:
    UNIT_DATA_PARAMETERS_PAGE();
};
class OWN_FLEET_IDENTITY_PAGE : public EDIT_PAGE {
  public:
    OWN_FLEET_IDENTITY_PAGE();
};
class OWN_FLEET_PARAMETERS_PAGE : public EDIT_PAGE {
  public:
    OWN_FLEET_PARAMETERS_PAGE();
};
class NETWORK_IDENTITY_PAGE : public EDIT_PAGE {
  public:
    NETWORK_IDENTITY_PAGE();
};
class NETWORK_PARAMETERS_PAGE : public EDIT_PAGE {
  public:
    NETWORK_PARAMETERS_PAGE();
};
class NETWORK_HUNT_PARAMETERS_PAGE : public EDIT_PAGE {
  public:
    NETWORK_HUNT_PARAMETERS_PAGE();
};
class NETWORK_TRUNKED_CHANNEL_BLOCKS_PAGE : public EDIT_PAGE {
  public:
    NETWORK_TRUNKED_CHANNEL_BLOCKS_PAGE();
};

// Builds page n (0 .. 16) without showing it; the caller owns it. Null for another n.
EDIT_PAGE* MakeTrunkedPage(int n);
// Builds page n and hands it to the window manager, which shows and owns it: what the main
// window does for CMD_OPEN_PAGE + n. 0, or -1 for another n or without a window manager.
int OpenTrunkedPage(int n);
