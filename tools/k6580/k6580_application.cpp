#include "tools/k6580/k6580_application.h"

#include "tools/k6580/k6580_field_table.h"
#include "tools/k6580/k6580_item_map.h"
#include "tools/k6580/k6580_pages.h"
#include "tools/k6580/k6580_profile.h"

// Seven lines: blank, the program and its version, what it is for, blank, the edition, blank.
const char k6580Banner[] =
    "\n"
    "             QRB6580 Version 2.00\n"
    "         Programming Software for K6580\n"
    "                  Handportables\n"
    "\n"
    "         Terminal edition for Linux 2.0\n";

namespace {

constexpr int BANNER_WIDTH = 47;
constexpr int BANNER_HEIGHT = 8;

// In Edit order, the order of the page events: every page is open at level 0, and every page
// but Specifications (whose serial numbers only a radio fills in) is validated before a save or
// a programming.
constexpr MAIN_PAGE K6580_MAIN_PAGES[K6580_PAGE_COUNT] = {
    {"Specifications", 0, false},
    {"Options (I)", 0, true},
    {"Options (II)", 0, true},
    {"Options (III)", 0, true},
    {"Channels (I)", 0, true},
    {"Channels (II)", 0, true},
    {"Scan Groups", 0, true},
    {"Alpha Symbols", 0, true},
    {"DTMF", 0, true},
    {"SELCALL Identity", 0, true},
    {"SELCALL Setup", 0, true},
    {"SELCALL Features", 0, true},
    {"Status Display", 0, true},
    {"Preset Chan Signalling", 0, true},
    {"Radio Calibration Parameters", 0, true},
};

FORM_WINDOW* MakePage(int n) {
    return MakeK6580Page(n);
}

}  // namespace

const APPLICATION_PROFILE k6580Application{
    .tool = &k6580Profile,
    .windowTitle = "Vekt Programming Tool",
    .bannerText = k6580Banner,
    .bannerWidth = BANNER_WIDTH,
    .bannerHeight = BANNER_HEIGHT,
    .pages = K6580_MAIN_PAGES,
    .makePage = MakePage,
    .heapThreshold = K6580_HEAP_THRESHOLD,
    .buildFieldTable = BuildFieldTable,
    .buildItemMap = BuildItemMap,
    .accessLevelCount = 1,
    .openPasswordWindow = nullptr,
    .fieldsReset = nullptr,
    .helpTopicCount = K6580_HELP_TOPICS,
};
