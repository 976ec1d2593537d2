#include "tools/k6570/k6570_application.h"

#include "tools/k6570/k6570_field_table.h"
#include "tools/k6570/k6570_item_map.h"
#include "tools/k6570/k6570_pages.h"
#include "tools/k6570/k6570_profile.h"

// Five lines: blank, the program and its version, what it is for, blank.
const char k6570Banner[] =
    "\n"
    "          QRB6570 - Version 2.11\n"
    "     Programming Software for K6570 Series II\n"
    "               Handportables.\n"
    "\n";

namespace {

constexpr int BANNER_WIDTH = 47;
constexpr int BANNER_HEIGHT = 8;

// In Edit order, the order of the page events: every page is open at level 0 (the SELCALL
// pages follow the SELCALL option instead). Specifications, whose identity only a radio fills
// in, and SELCALL Setup are not validated before a save or a programming.
constexpr MAIN_PAGE K6570_MAIN_PAGES[K6570_PAGE_COUNT] = {
    {"Specifications", 0, false},      {"Options (I)", 0, true},
    {"Options (II)", 0, true},         {"Channels", 0, true},
    {"SELCALL Identity (I)", 0, true}, {"SELCALL Identity (II)", 0, true},
    {"SELCALL Setup", 0, false},
};

FORM_WINDOW* MakePage(int n) {
    return MakeK6570Page(n);
}

}  // namespace

const APPLICATION_PROFILE k6570Application{
    .tool = &k6570Profile,
    .windowTitle = "Vekt Programming Tool",
    .bannerText = k6570Banner,
    .bannerWidth = BANNER_WIDTH,
    .bannerHeight = BANNER_HEIGHT,
    .pages = K6570_MAIN_PAGES,
    .makePage = MakePage,
    .heapThreshold = K6570_HEAP_THRESHOLD,
    .buildFieldTable = BuildFieldTable,
    .buildItemMap = BuildItemMap,
    .accessLevelCount = 1,
    .openPasswordWindow = nullptr,
    // The default of txTimer sets the generation and the SELCALL pages whenever the fields are
    // reset.
    .fieldsReset = nullptr,
    .helpTopicCount = K6570_HELP_TOPICS,
};
