// What the main window, start-up and shut-down need to know about the tool they run: its title
// and banner, its Edit menu (the pages with their events, required levels and whether the final
// validation covers them), its page builder, its field table and item map builders, its heap
// threshold, its access levels and its help topics. Data a tool writes once and registers at
// start-up (RunApplication does it); a test registers its own. The framework never owns it.
#pragma once

#include <cstdint>
#include <span>

class FI_LIST;
class FORM_WINDOW;
class KIT_WINDOW;
class MAPLIST;
struct TOOL_PROFILE;

// One entry of the Edit menu, in menu order: entry n opens page n on CMD_OPEN_PAGE + n, and the
// same order is that of printing and of the final validation.
struct MAIN_PAGE {
    // The Edit item's text, which is also the page's title.
    const char* title;
    // The access level the Edit item needs (the access-level pass greys it below).
    std::int16_t requiredLevel;
    // The final validation before a save or a programming builds and checks this page.
    bool validated;
};

// Builds page n (0 .. pages - 1) without showing it; the caller owns it. Null for another n.
using MAKE_MAIN_PAGE = FORM_WINDOW* (*)(int n);
// Make every field item of the tool into the list, and every map entry into the map list; each
// is called once, at start-up, in this order.
using BUILD_FIELD_TABLE = void (*)(FI_LIST* list);
using BUILD_ITEM_MAP = void (*)(MAPLIST* map);
// Shows the tool's password window for the main window's level variable and answers it (the
// window manager owns it), or null when none was shown.
using OPEN_PASSWORD_WINDOW = KIT_WINDOW* (*)(std::int16_t* levelOut);
// What a tool must set up again whenever every field has just been given its default: once at
// start-up after the builders, and after each Load and New.
using FIELDS_RESET = void (*)();

struct APPLICATION_PROFILE {
    // The hooks and constants the rest of the framework reads; registered with this profile.
    const TOOL_PROFILE* tool = nullptr;
    // The main window's title and its banner: lines separated by LF, in a framed text of this
    // size at column 11, line 2.
    const char* windowTitle = nullptr;
    const char* bannerText = nullptr;
    int bannerWidth = 0;
    int bannerHeight = 0;
    std::span<const MAIN_PAGE> pages;
    MAKE_MAIN_PAGE makePage = nullptr;
    // Start-up warns when less heap than this is free.
    std::uint64_t heapThreshold = 0;
    BUILD_FIELD_TABLE buildFieldTable = nullptr;
    BUILD_ITEM_MAP buildItemMap = nullptr;
    // accessLevelCount for the run. Above 1 the main window asks for the level at its first
    // display: through openPasswordWindow, or a password window without words when that is null.
    std::int16_t accessLevelCount = 1;
    OPEN_PASSWORD_WINDOW openPasswordWindow = nullptr;
    // Null: nothing to set up again.
    FIELDS_RESET fieldsReset = nullptr;
    // Topics the help index holds (the help file may have fewer).
    int helpTopicCount = 0;
};

// Registers the running tool's profile (it must stay alive while registered; null clears it) and
// answers the one registered before, so that a test can put it back.
const APPLICATION_PROFILE* SetApplicationProfile(const APPLICATION_PROFILE* profile);

// The registered profile; aborts with "application profile not registered" when there is none.
const APPLICATION_PROFILE& GetApplicationProfile();

// The number of Edit pages of the registered profile.
int MainPageCount();
