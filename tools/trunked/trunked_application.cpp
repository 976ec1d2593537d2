#include "tools/trunked/trunked_application.h"

#include "framework/forms/password_window.h"
#include "tools/trunked/trunked_access_words.h"
#include "tools/trunked/trunked_field_table.h"
#include "tools/trunked/trunked_item_map.h"
#include "tools/trunked/trunked_pages.h"
#include "tools/trunked/trunked_profile.h"

// Eight lines: blank, the program and its version, blank, what it is for, blank (45 blanks
// wide), the edition, blank.
const char trunkedBanner[] =
    "\n"
    "   QRB65TRK CUSTOMER - Version 2.14\n"
    "\n"
    "   Programming Software for K6500 Series II\n"
    "            Trunked Handportables\n"
    "                                             \n"
    "   Terminal edition for Linux 2.14\n";

namespace {

constexpr int BANNER_WIDTH = 50;
constexpr int BANNER_HEIGHT = 8;

}  // namespace

// The user's pages need no word, the technician's unit pages level 2, the network plan level 4.
// The final validation covers the pages whose fields tie the configuration together (identity,
// acquisition, conventional channels, lookup table, own fleet, network), whether or not the
// level lets the user open them.
constexpr MAIN_PAGE trunkedMainPages[TRUNKED_PAGE_COUNT] = {
    {TRUNKED_PAGE_TITLES[0], 0, false},  {TRUNKED_PAGE_TITLES[1], 0, true},
    {TRUNKED_PAGE_TITLES[2], 0, true},   {TRUNKED_PAGE_TITLES[3], 0, false},
    {TRUNKED_PAGE_TITLES[4], 0, false},  {TRUNKED_PAGE_TITLES[5], 2, true},
    {TRUNKED_PAGE_TITLES[6], 2, false},  {TRUNKED_PAGE_TITLES[7], 2, false},
    {TRUNKED_PAGE_TITLES[8], 2, true},   {TRUNKED_PAGE_TITLES[9], 2, false},
    {TRUNKED_PAGE_TITLES[10], 2, false}, {TRUNKED_PAGE_TITLES[11], 0, true},
    {TRUNKED_PAGE_TITLES[12], 0, true},  {TRUNKED_PAGE_TITLES[13], 4, true},
    {TRUNKED_PAGE_TITLES[14], 4, true},  {TRUNKED_PAGE_TITLES[15], 4, true},
    {TRUNKED_PAGE_TITLES[16], 4, true},
};

KIT_WINDOW* OpenTrunkedPasswordWindow(std::int16_t* levelOut) {
    return ShowPasswordWindow(levelOut, MatchPasswordWord);
}

namespace {

FORM_WINDOW* MakePage(int n) {
    return MakeTrunkedPage(n);
}

}  // namespace

const APPLICATION_PROFILE trunkedApplication{
    .tool = &trunkedProfile,
    .windowTitle = "Vekt Programming Tool",
    .bannerText = trunkedBanner,
    .bannerWidth = BANNER_WIDTH,
    .bannerHeight = BANNER_HEIGHT,
    .pages = trunkedMainPages,
    .makePage = MakePage,
    .heapThreshold = TRUNKED_HEAP_THRESHOLD,
    .buildFieldTable = BuildFieldTable,
    .buildItemMap = BuildItemMap,
    .accessLevelCount = TRUNKED_ACCESS_LEVEL_COUNT,
    .openPasswordWindow = OpenTrunkedPasswordWindow,
    .fieldsReset = ResetRadioModel,
    .helpTopicCount = TRUNKED_HELP_TOPICS,
};
