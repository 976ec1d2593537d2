// The colour manager: the user tries the colour schemes and screen backgrounds on a sample window
// and keeps a choice in ZHL.INI (FGRNDPALETTE, BGRNDPALETTE). Cancel and Exit put back the
// colours in force when it opened. The main window makes it with the kit's built-in colours, and
// hands it to the window manager, which owns and deletes it; once it is gone the main window
// gives its own objects the colours in force with RefreshPalettes.
#pragma once

#include "framework/forms/form_window.h"
#include "platform/kit/kit_palette.h"

// The names written to the keys hold this many characters with their NUL.
inline constexpr int COLOUR_NAME_SIZE = 32;

class COLOUR_MANAGER : public FORM_WINDOW {
  public:
    // builtInMap and builtInBackground are what "DEFAULT" gives (the kit's own colours, as main
    // noted them before applying the settings). Reads FGRNDPALETTE and BGRNDPALETTE (default
    // "ZINC") and builds the sample.
    COLOUR_MANAGER(const KIT_PALETTE_MAP_ENTRY* builtInMap, const KIT_PALETTE* builtInBackground);

    // CMD_SET_BACKGROUND + n, CMD_SET_PALETTE + n: the colours change, the sample is built again
    // and the screen redrawn. CMD_CANCEL puts back the colours and names of the opening; CMD_OK
    // writes the names and closes (a key that cannot be written is reported and the window
    // stays); CMD_EXIT cancels and closes.
    int Event(const KIT_EVENT& event) override;

    KIT_WINDOW* sampleWindow = nullptr;
    const KIT_PALETTE_MAP_ENTRY* builtInMap;
    const KIT_PALETTE* builtInBackground;
    const KIT_PALETTE_MAP_ENTRY* openedMap;
    const KIT_PALETTE* openedBackground;
    char paletteName[COLOUR_NAME_SIZE] = {};
    char backgroundName[COLOUR_NAME_SIZE] = {};

  private:
    void AddMenus();
    void BuildSample();
    void ColoursChanged();
    void SetBackground(int colour);
    void SetPalette(int entry);
    void PutBack();
    void Ok();
    // The names read at the opening, which Cancel puts back with the colours.
    char openedPaletteName_[COLOUR_NAME_SIZE] = {};
    char openedBackgroundName_[COLOUR_NAME_SIZE] = {};
};

// Gives every object of the window, its menus and nested windows included, the current
// kitPaletteMap: the main window's step once the colours changed. The window itself, and objects
// of kinds that carry no palette of their own, keep theirs.
void RefreshPalettes(KIT_WINDOW* window);
