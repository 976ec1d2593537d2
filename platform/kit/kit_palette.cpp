#include "platform/kit/kit_palette.h"

#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_window.h"

namespace {

// Colours by name, for the tables below.
constexpr std::uint8_t kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kLightGray = 7,
                       kDarkGray = 8, kYellow = 14, kWhite = 15;

constexpr int kAll = PAL_ALL_STATES;
constexpr int kHotCurrent = PAL_HOTKEY | PAL_CURRENT;

}  // namespace

// The kit's colours: grey windows on a blue desk, blue fields, green buttons, red hot keys.
const KIT_PALETTE_MAP_ENTRY kitBuiltInPaletteMap[] = {
    {OBJ_WINDOW, kAll, {kBlack, kLightGray}},
    {OBJ_BORDER, PAL_ACTIVE, {kWhite, kLightGray}},
    {OBJ_BORDER, kAll, {kBlack, kLightGray}},
    {OBJ_TITLE, PAL_ACTIVE, {kWhite, kBlue}},
    {OBJ_TITLE, kAll, {kLightGray, kDarkGray}},
    {OBJ_SYSTEM_BUTTON, kAll, {kBlack, kLightGray}},
    {OBJ_MAXIMIZE_BUTTON, kAll, {kBlack, kLightGray}},
    {OBJ_MINIMIZE_BUTTON, kAll, {kBlack, kLightGray}},
    {OBJ_BUTTON, kHotCurrent, {kYellow, kGreen}},
    {OBJ_BUTTON, PAL_CURRENT, {kWhite, kGreen}},
    {OBJ_BUTTON, PAL_HOTKEY, {kYellow, kGreen}},
    {OBJ_BUTTON, PAL_NON_SELECTABLE, {kDarkGray, kGreen}},
    {OBJ_BUTTON, kAll, {kBlack, kGreen}},
    {OBJ_STRING, PAL_CURRENT, {kBlack, kCyan}},
    {OBJ_STRING, PAL_MARKED, {kWhite, kBlack}},
    {OBJ_STRING, PAL_NON_SELECTABLE, {kDarkGray, kLightGray}},
    {OBJ_STRING, kAll, {kWhite, kBlue}},
    {OBJ_NUMBER, PAL_CURRENT, {kBlack, kCyan}},
    {OBJ_NUMBER, PAL_MARKED, {kWhite, kBlack}},
    {OBJ_NUMBER, PAL_NON_SELECTABLE, {kDarkGray, kLightGray}},
    {OBJ_NUMBER, kAll, {kWhite, kBlue}},
    {OBJ_COMBO_BOX, PAL_CURRENT, {kBlack, kCyan}},
    {OBJ_COMBO_BOX, PAL_NON_SELECTABLE, {kDarkGray, kLightGray}},
    {OBJ_COMBO_BOX, kAll, {kWhite, kBlue}},
    {OBJ_TEXT, kAll, {kBlack, kLightGray}},
    {OBJ_VLIST, PAL_CURRENT, {kWhite, kBlue}},
    {OBJ_VLIST, kAll, {kBlack, kCyan}},
    {OBJ_SCROLL_BAR, kAll, {kBlue, kCyan}},
    {OBJ_MENU_BAR, kAll, {kBlack, kLightGray}},
    {OBJ_MENU_BAR_ITEM, kHotCurrent, {kYellow, kGreen}},
    {OBJ_MENU_BAR_ITEM, PAL_CURRENT, {kWhite, kGreen}},
    {OBJ_MENU_BAR_ITEM, PAL_HOTKEY, {kRed, kLightGray}},
    {OBJ_MENU_BAR_ITEM, PAL_NON_SELECTABLE, {kDarkGray, kLightGray}},
    {OBJ_MENU_BAR_ITEM, kAll, {kBlack, kLightGray}},
    {OBJ_POPUP_MENU, kAll, {kBlack, kLightGray}},
    {OBJ_POPUP_ITEM, kHotCurrent, {kYellow, kGreen}},
    {OBJ_POPUP_ITEM, PAL_CURRENT, {kWhite, kGreen}},
    {OBJ_POPUP_ITEM, PAL_HOTKEY, {kRed, kLightGray}},
    {OBJ_POPUP_ITEM, PAL_NON_SELECTABLE, {kDarkGray, kLightGray}},
    {OBJ_POPUP_ITEM, kAll, {kBlack, kLightGray}},
    {PALETTE_PROGRESS_FILLED, kAll, {kWhite, kBlue}},
    {OBJ_WINDOW_OBJECT, PAL_CURRENT, {kWhite, kBlue}},
    {OBJ_WINDOW_OBJECT, PAL_HOTKEY, {kRed, kLightGray}},
    {OBJ_WINDOW_OBJECT, PAL_NON_SELECTABLE, {kDarkGray, kLightGray}},
    {OBJ_WINDOW_OBJECT, PAL_MARKED, {kWhite, kBlack}},
    {OBJ_WINDOW_OBJECT, kAll, {kBlack, kLightGray}},
    {-1, 0, {}},
};

// The help window: cyan, so it stands apart from the page beside it.
const KIT_PALETTE_MAP_ENTRY kitHelpPaletteMap[] = {
    {OBJ_WINDOW, kAll, {kBlack, kCyan}},        {OBJ_BORDER, PAL_ACTIVE, {kWhite, kCyan}},
    {OBJ_BORDER, kAll, {kBlack, kCyan}},        {OBJ_TITLE, PAL_ACTIVE, {kWhite, kBlue}},
    {OBJ_TITLE, kAll, {kLightGray, kDarkGray}}, {OBJ_TEXT, kAll, {kBlack, kCyan}},
    {OBJ_SCROLL_BAR, kAll, {kCyan, kBlue}},     {OBJ_MAXIMIZE_BUTTON, kAll, {kBlack, kCyan}},
    {OBJ_SYSTEM_BUTTON, kAll, {kBlack, kCyan}}, {-1, 0, {}},
};

const KIT_PALETTE kitBuiltInBackgroundPalette = {kLightGray, kBlue};

const KIT_PALETTE_MAP_ENTRY* kitPaletteMap = kitBuiltInPaletteMap;
const KIT_PALETTE* kitBackgroundPalette = &kitBuiltInBackgroundPalette;

bool KitPaletteFind(const KIT_PALETTE_MAP_ENTRY* map, int id, int state, KIT_PALETTE& out) {
    if (map == nullptr) return false;
    const KIT_PALETTE_MAP_ENTRY* holding = nullptr;
    for (const KIT_PALETTE_MAP_ENTRY* e = map; e->id != -1; ++e) {
        if (e->id != id) continue;
        if (e->stateMask == state) {
            out = e->palette;
            return true;
        }
        if (holding == nullptr && (e->stateMask & state) == state) holding = e;
    }
    if (holding == nullptr) return false;
    out = holding->palette;
    return true;
}

namespace {

bool FindByChain(const KIT_PALETTE_MAP_ENTRY* map, const KIT_WINDOW_OBJECT& object, int state,
                 KIT_PALETTE& out) {
    for (int id : object.Ids()) {
        if (KitPaletteFind(map, id, state, out)) return true;
    }
    return KitPaletteFind(map, OBJ_WINDOW_OBJECT, state, out);
}

}  // namespace

KIT_PALETTE KitPaletteLookup(const KIT_WINDOW_OBJECT& object, int state) {
    KIT_PALETTE out;
    if (FindByChain(object.paletteMap, object, state, out)) return out;
    if (FindByChain(kitBuiltInPaletteMap, object, state, out)) return out;
    return KIT_PALETTE{kLightGray, kBlack};
}

KIT_PALETTE KitPaletteLookup(const KIT_WINDOW_OBJECT& object, int id, int state) {
    KIT_PALETTE out;
    for (const KIT_PALETTE_MAP_ENTRY* map : {object.paletteMap, &kitBuiltInPaletteMap[0]}) {
        if (KitPaletteFind(map, id, state, out)) return out;
        if (KitPaletteFind(map, OBJ_WINDOW_OBJECT, state, out)) return out;
    }
    return KIT_PALETTE{kLightGray, kBlack};
}
