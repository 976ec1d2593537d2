// The state the framework shares between its parts and the tools for the whole run: the help,
// busy and final-validation marks that hold back callbacks and messages, the pending field
// message, the changed-data flags and the access level. Plain globals, as the program has them;
// the widths are the program's (16-bit words, two 8-bit bytes).
#pragma once

#include <cstdint>

class KIT_MENU_BAR_ITEM;

// Non-zero while the help window is shown or was just closed; the main loop clears it. Views
// then neither store nor check, and field messages are dropped.
extern std::int16_t helpWindowState;
// Set by row insertion while keyboard and mouse are off; the main loop clears it when the event
// queue has run empty. Field messages are dropped and bounds checks accept meanwhile.
extern std::int16_t busyFlag;
// 1 while the main window's final validation runs.
extern std::int16_t finalValidationActive;
// 1 from the moment a field message is queued until its handler has shown it.
extern std::uint8_t fieldMessagePending;
// Non-zero while BuildFieldItems makes the field items or ResetAllFields gives them their
// defaults. A default provider that also sets up the configuration (pages, a radio generation)
// does that only then, not whenever help or a page merely asks it for the default.
extern std::int16_t resettingFields;
// DATA_FLAG_PALETTES and DATA_FLAG_CHANGED.
extern std::uint8_t dataFlags;
// The level chosen in the password window (0 until a word is accepted).
extern std::int16_t accessLevel;
// 1 in kprog80 and kprog70, 4 in kprog60t; the password window is shown only above 1.
extern std::int16_t accessLevelCount;

inline constexpr std::uint8_t DATA_FLAG_PALETTES = 0x01;  // the colours were changed
inline constexpr std::uint8_t DATA_FLAG_CHANGED = 0x02;   // the configuration was changed

// The main window's Edit menu, where EnablePage finds the pages by title; the main window sets
// it when it builds its menu and clears it when it goes. Null: no page can be found.
extern KIT_MENU_BAR_ITEM* editMenu;
