/*
 * Finds the colours of an object for a given state. A lookup goes through the object's own map and
 * then the built-in table, trying specific ids before the general OBJ_WINDOW_OBJECT rows within
 * each map. Inside a map a row for exactly the state beats one whose mask merely includes it. The
 * result is stamped with the state asked for, so the caller gets both colours and state in one
 * value.
 */
#include "platform/kit/kit_palette.h"

#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_window.h"

namespace {

// Colours by name, for the tables below.
constexpr std::uint8_t BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, RED = 4, LIGHT_GRAY = 7,
                       DARK_GRAY = 8, YELLOW = 14, WHITE = 15;

// A mask that includes every kit state, which makes such a row the fallback for its id.
constexpr int ALL_STATES = PAL_ALL_STATES;
constexpr int HOT_CURRENT = PAL_HOTKEY | PAL_CURRENT;

}  // namespace

// The kit's colours: grey windows on a blue desk, blue fields, green buttons, red hot keys.
const KIT_PALETTE_MAP_ENTRY kitBuiltInPaletteMap[] = {
    {OBJ_WINDOW, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {OBJ_BORDER, PAL_ACTIVE, {WHITE, LIGHT_GRAY}},
    {OBJ_BORDER, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {OBJ_TITLE, PAL_ACTIVE, {WHITE, BLUE}},
    {OBJ_TITLE, ALL_STATES, {LIGHT_GRAY, DARK_GRAY}},
    {OBJ_SYSTEM_BUTTON, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {OBJ_MAXIMIZE_BUTTON, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {OBJ_MINIMIZE_BUTTON, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {OBJ_BUTTON, HOT_CURRENT, {YELLOW, GREEN}},
    {OBJ_BUTTON, PAL_CURRENT, {WHITE, GREEN}},
    {OBJ_BUTTON, PAL_HOTKEY, {YELLOW, GREEN}},
    {OBJ_BUTTON, PAL_NON_SELECTABLE, {DARK_GRAY, GREEN}},
    {OBJ_BUTTON, ALL_STATES, {BLACK, GREEN}},
    {OBJ_STRING, PAL_CURRENT, {BLACK, CYAN}},
    {OBJ_STRING, PAL_MARKED, {WHITE, BLACK}},
    {OBJ_STRING, PAL_NON_SELECTABLE, {DARK_GRAY, LIGHT_GRAY}},
    {OBJ_STRING, ALL_STATES, {WHITE, BLUE}},
    {OBJ_NUMBER, PAL_CURRENT, {BLACK, CYAN}},
    {OBJ_NUMBER, PAL_MARKED, {WHITE, BLACK}},
    {OBJ_NUMBER, PAL_NON_SELECTABLE, {DARK_GRAY, LIGHT_GRAY}},
    {OBJ_NUMBER, ALL_STATES, {WHITE, BLUE}},
    {OBJ_COMBO_BOX, PAL_CURRENT, {BLACK, CYAN}},
    {OBJ_COMBO_BOX, PAL_NON_SELECTABLE, {DARK_GRAY, LIGHT_GRAY}},
    {OBJ_COMBO_BOX, ALL_STATES, {WHITE, BLUE}},
    {OBJ_TEXT, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {OBJ_VLIST, PAL_CURRENT, {WHITE, BLUE}},
    {OBJ_VLIST, ALL_STATES, {BLACK, CYAN}},
    {OBJ_SCROLL_BAR, ALL_STATES, {BLUE, CYAN}},
    {OBJ_MENU_BAR, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {OBJ_MENU_BAR_ITEM, HOT_CURRENT, {YELLOW, GREEN}},
    {OBJ_MENU_BAR_ITEM, PAL_CURRENT, {WHITE, GREEN}},
    {OBJ_MENU_BAR_ITEM, PAL_HOTKEY, {RED, LIGHT_GRAY}},
    {OBJ_MENU_BAR_ITEM, PAL_NON_SELECTABLE, {DARK_GRAY, LIGHT_GRAY}},
    {OBJ_MENU_BAR_ITEM, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {OBJ_POPUP_MENU, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {OBJ_POPUP_ITEM, HOT_CURRENT, {YELLOW, GREEN}},
    {OBJ_POPUP_ITEM, PAL_CURRENT, {WHITE, GREEN}},
    {OBJ_POPUP_ITEM, PAL_HOTKEY, {RED, LIGHT_GRAY}},
    {OBJ_POPUP_ITEM, PAL_NON_SELECTABLE, {DARK_GRAY, LIGHT_GRAY}},
    {OBJ_POPUP_ITEM, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {PALETTE_PROGRESS_FILLED, ALL_STATES, {WHITE, BLUE}},
    {OBJ_WINDOW_OBJECT, PAL_CURRENT, {WHITE, BLUE}},
    {OBJ_WINDOW_OBJECT, PAL_HOTKEY, {RED, LIGHT_GRAY}},
    {OBJ_WINDOW_OBJECT, PAL_NON_SELECTABLE, {DARK_GRAY, LIGHT_GRAY}},
    {OBJ_WINDOW_OBJECT, PAL_MARKED, {WHITE, BLACK}},
    {OBJ_WINDOW_OBJECT, ALL_STATES, {BLACK, LIGHT_GRAY}},
    {-1, 0, {}},
};

// The help window: cyan, so it stands apart from the page beside it.
const KIT_PALETTE_MAP_ENTRY kitHelpPaletteMap[] = {
    {OBJ_WINDOW, ALL_STATES, {BLACK, CYAN}},
    {OBJ_BORDER, PAL_ACTIVE, {WHITE, CYAN}},
    {OBJ_BORDER, ALL_STATES, {BLACK, CYAN}},
    {OBJ_TITLE, PAL_ACTIVE, {WHITE, BLUE}},
    {OBJ_TITLE, ALL_STATES, {LIGHT_GRAY, DARK_GRAY}},
    {OBJ_TEXT, ALL_STATES, {BLACK, CYAN}},
    {OBJ_SCROLL_BAR, ALL_STATES, {CYAN, BLUE}},
    {OBJ_MAXIMIZE_BUTTON, ALL_STATES, {BLACK, CYAN}},
    {OBJ_SYSTEM_BUTTON, ALL_STATES, {BLACK, CYAN}},
    {-1, 0, {}},
};

// Text colour first, ground second, as in the tables above.
const KIT_PALETTE kitBuiltInBackgroundPalette = {LIGHT_GRAY, BLUE};

// Starts at the built-in table. The lookups below do not read this pointer: they take the object's
// paletteMap, then the built-in table by name.
const KIT_PALETTE_MAP_ENTRY* kitPaletteMap = kitBuiltInPaletteMap;
const KIT_PALETTE* kitBackgroundPalette = &kitBuiltInBackgroundPalette;

// Leaves out untouched when nothing fits, which lets callers preset a default. A null map is
// simply a miss, and a map must end with id -1 or the loop runs past it.
bool KitPaletteFind(const KIT_PALETTE_MAP_ENTRY* map, int id, int state, KIT_PALETTE& out) {
    if (map == nullptr) return false;
    const KIT_PALETTE_MAP_ENTRY* holding = nullptr;
    for (const KIT_PALETTE_MAP_ENTRY* e = map; e->id != -1; ++e) {
        if (e->id != id) continue;
        // An exact row wins even after a wider one was seen. For a menu bar item in state
        // PAL_HOTKEY, the HOT_CURRENT row (yellow on green) is remembered first, but the later
        // PAL_HOTKEY row returns red on light grey.
        if (e->stateMask == state) {
            out = e->palette;
            return true;
        }
        // Among rows that include all bits of the state, the first in the table is kept, so
        // narrower masks belong above wider ones. A state without any bits fits every mask.
        if (holding == nullptr && (e->stateMask & state) == state) holding = e;
    }
    if (holding == nullptr) return false;
    out = holding->palette;
    return true;
}

namespace {

KIT_PALETTE Tagged(KIT_PALETTE palette, int state) {
    // Records the state requested, not the mask of the row found, and drops bits outside the kit's
    // states.
    palette.state = static_cast<std::uint8_t>(state & PAL_ALL_STATES);
    return palette;
}

bool FindByChain(const KIT_PALETTE_MAP_ENTRY* map, const KIT_WINDOW_OBJECT& object, int state,
                 KIT_PALETTE& out) {
    // The order of Ids() sets the priority: an id with any fitting row ends the search, even if a
    // later id has an exact one.
    for (int id : object.Ids()) {
        if (KitPaletteFind(map, id, state, out)) return true;
    }
    return KitPaletteFind(map, OBJ_WINDOW_OBJECT, state, out);
}

}  // namespace

KIT_PALETTE KitPaletteLookup(const KIT_WINDOW_OBJECT& object, int state) {
    // Remains the answer if both searches miss.
    KIT_PALETTE out{LIGHT_GRAY, BLACK};
    // The object's whole chain comes first, its general row included. The help map has no
    // OBJ_WINDOW_OBJECT row, so ids it lacks fall through to the built-in colours.
    if (!FindByChain(object.paletteMap, object, state, out)) {
        FindByChain(kitBuiltInPaletteMap, object, state, out);
    }
    return Tagged(out, state);
}

// For a part with an id of its own, such as PALETTE_PROGRESS_FILLED, instead of the object's chain
// of ids.
KIT_PALETTE KitPaletteLookup(const KIT_WINDOW_OBJECT& object, int id, int state) {
    KIT_PALETTE out;
    for (const KIT_PALETTE_MAP_ENTRY* map : {object.paletteMap, &kitBuiltInPaletteMap[0]}) {
        if (KitPaletteFind(map, id, state, out)) return Tagged(out, state);
        // Tried before moving to the next map, so a general row in the object's map hides even a
        // specific built-in row.
        if (KitPaletteFind(map, OBJ_WINDOW_OBJECT, state, out)) return Tagged(out, state);
    }
    return Tagged(KIT_PALETTE{LIGHT_GRAY, BLACK}, state);
}
