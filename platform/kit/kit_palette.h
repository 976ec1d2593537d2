// Colours: a palette is a foreground and a background of the 16 text colours; a palette map
// gives palettes by object ID and state. Objects take kitPaletteMap when made; the kit's built-in
// map is the last resort of every lookup. The program's schemes and backgrounds are its tables.
#pragma once

#include <cstdint>

class KIT_WINDOW_OBJECT;

struct KIT_PALETTE {
    std::uint8_t foreground = 7;  // 0-15
    std::uint8_t background = 0;  // 0-15
    // The PAL_ states a lookup found it for; 0 in the tables. Not a colour: it tells a terminal
    // without colours which cells are hot letters, current, marked or greyed.
    std::uint8_t state = 0;
    // Palettes are equal when their colours are.
    friend bool operator==(const KIT_PALETTE& a, const KIT_PALETTE& b) {
        return a.foreground == b.foreground && a.background == b.background;
    }
};

// {ID, state mask, palette}; a map ends with ID -1.
struct KIT_PALETTE_MAP_ENTRY {
    int id;
    int stateMask;
    KIT_PALETTE palette;
};

// The kit's own colours ("ZINC"), and those of its help window.
extern const KIT_PALETTE_MAP_ENTRY kitBuiltInPaletteMap[];
extern const KIT_PALETTE_MAP_ENTRY kitHelpPaletteMap[];
extern const KIT_PALETTE kitBuiltInBackgroundPalette;

// The current map (taken by objects when made and by RefreshPalettes) and the screen
// background's palette. Both start as the built-in ones.
extern const KIT_PALETTE_MAP_ENTRY* kitPaletteMap;
extern const KIT_PALETTE* kitBackgroundPalette;

// The palette of an object in a state: its map, trying its IDs in chain order and then
// OBJ_WINDOW_OBJECT; then the built-in map the same way. Within an ID an entry whose mask equals
// the state wins, else the first whose mask holds every bit of it.
KIT_PALETTE KitPaletteLookup(const KIT_WINDOW_OBJECT& object, int state);
// The same for one palette ID (the program's 2, 17, 1007, 2100-2106), then OBJ_WINDOW_OBJECT.
KIT_PALETTE KitPaletteLookup(const KIT_WINDOW_OBJECT& object, int id, int state);
// A lookup in one map only; false when nothing matched.
bool KitPaletteFind(const KIT_PALETTE_MAP_ENTRY* map, int id, int state, KIT_PALETTE& out);
