// The own individual number and the own group address numbers of the "Unit - Identity" page hold
// up to ten decimal digits, so that a whole interfleet number can be typed into them; their check
// stands where a number field's bounds check would, before the unit identity rules run.
#pragma once

#include <cstdint>

// The text made canonical in place (leading zeros dropped, "0" kept): true for 1 to 10 digits and
// nothing else; a refused text is left as it was.
bool NormaliseOwnNumber(char* text);

// The checks of `ownIndNum` and of the edited cell of `ownGpAdr_number`: 0, or -1 after the field
// message for anything but a number 0 .. 9999999999.
std::int16_t CheckOwnIndNumText();
std::int16_t CheckOwnGpAdrNumberText();
