// What kprog70 tells the framework about itself: its item size, its data file identity, the
// version text of the current radio generation, its product and version check and its database
// count. main registers k6570Profile before anything of the framework runs.
#pragma once

#include "framework/tool_profile.h"

// 1 when the product text, cut at productLength and at its first NUL, is "K6570" and the version
// text, cut the same way, holds at least four characters of which the first four are "0100",
// "0101", "0200" or "0201" (characters after them are not looked at); else 0. An accepted version
// runs the generation switch: generation 2 for "02", generation 1 for "01". A refused identity
// changes nothing at all.
int CheckK6570ProductVersion(const char* product, int productLength, const char* version,
                             int versionLength);

// The databases a K6570 radio holds for the radio window to choose from: -1, none.
int K6570DatabaseCount(const char* radioType, int radioTypeLength, const char* version,
                       int versionLength);

// MAX_ITEM_SIZE 3000, identity "K6570", the version of the generation (K6570VersionText),
// CheckK6570ProductVersion, K6570DatabaseCount.
extern const TOOL_PROFILE k6570Profile;
