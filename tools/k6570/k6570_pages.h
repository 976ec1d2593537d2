// The seven K6570 edit pages: each a full-screen form built from its layout (one table of rows
// per page, in k6570_page_layouts.cpp) over the K6570 field items. Pages hold no data: they can
// be built and deleted at any time. The window manager owns a page it shows; whoever makes a
// page without showing it (the final validation, printing) deletes it.
#pragma once

#include "framework/forms/page_table.h"

inline constexpr int K6570_PAGE_COUNT = 7;

// The layouts in page order: page n opens on CMD_OPEN_PAGE + n.
extern const PAGE_LAYOUT k6570PageLayouts[K6570_PAGE_COUNT];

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
class CHANNELS_PAGE : public EDIT_PAGE {
  public:
    CHANNELS_PAGE();
};
class SELCALL_IDENTITY_I_PAGE : public EDIT_PAGE {
  public:
    SELCALL_IDENTITY_I_PAGE();
};
class SELCALL_IDENTITY_II_PAGE : public EDIT_PAGE {
  public:
    SELCALL_IDENTITY_II_PAGE();
};
class SELCALL_SETUP_PAGE : public EDIT_PAGE {
  public:
    SELCALL_SETUP_PAGE();
};

// Builds page n (0 .. 6) without showing it; the caller owns it. Null for another n.
EDIT_PAGE* MakeK6570Page(int n);
// Builds page n and hands it to the window manager, which shows and owns it: what the main
// window does for CMD_OPEN_PAGE + n. 0, or -1 for another n or without a window manager.
int OpenK6570Page(int n);
