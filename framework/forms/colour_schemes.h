// The program's colours: four palette maps (BORDEAUX, HARVEST, STEEL, OCEAN, indexed by their
// keyword number in the settings file) and sixteen screen backgrounds (indexed by the colour
// number). "ZINC" (255) means the kit's built-in colours. main applies the settings' choice at
// start-up, before any window exists; the colour manager lets the user try and keep another.
#pragma once

#include "platform/kit/kit_palette.h"

inline constexpr int COLOUR_SCHEME_COUNT = 4;
inline constexpr int BACKGROUND_COUNT = 16;
// Entries of each scheme, not counting the end mark (ID -1).
inline constexpr int COLOUR_SCHEME_ENTRIES = 37;

// The scheme of a keyword number 0 to 3, else null (ZINC, or any other number).
const KIT_PALETTE_MAP_ENTRY* ColourScheme(int number);
// The background of a colour number 0 to 15, else null.
const KIT_PALETTE* BackgroundPalette(int number);

// FGRNDPALETTE and BGRNDPALETTE read as numbers (default 255): a number with a scheme or a
// background becomes kitPaletteMap or kitBackgroundPalette; 255, and a number out of range
// (a hand-edited file), keep the colours in force.
void ApplySettingsColours();
