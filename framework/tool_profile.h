// What differs between the three tools while the framework is compiled once for all of them: the
// per-tool constants and hooks. A tool registers its profile once at start-up, before anything
// of the framework runs; a test registers its own. The framework never owns the profile.
#pragma once

struct TOOL_PROFILE {
    // MAX_ITEM_SIZE: 4096 in kprog80, 3000 in kprog60t and kprog70. It sizes every item buffer
    // of the link and of the data file, so it also fixes the largest item a tool can exchange.
    int maxItemSize = 0;
};

// Registers the running tool's profile (it must stay alive while registered; null clears it)
// and returns the one registered before, so that a test can put it back.
const TOOL_PROFILE* SetToolProfile(const TOOL_PROFILE* profile);

// The registered profile; aborts with "tool profile not registered" when there is none, since
// no size would be right for all three tools.
const TOOL_PROFILE& GetToolProfile();
