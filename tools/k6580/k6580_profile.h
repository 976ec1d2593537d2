// What kprog80 tells the framework about itself: its item size, its data file identity and its
// product and version check. main registers k6580Profile before anything of the framework runs.
#pragma once

#include <cstdint>

#include "framework/tool_profile.h"

// The database version of the configuration last checked: 104 at start, set from the version
// text of every file or radio checked, accepted or not. The K6580 codecs consult it.
extern std::int16_t databaseVersion;

// 1 when the product text begins with "K6580" and the version text with "0002", "0101", "0102",
// "0103" or "0104", else 0. Either way databaseVersion := the first four characters of the
// version as a decimal number ("0104" gives 104, "0105" 105). The lengths are not used.
int CheckK6580ProductVersion(const char* product, int productLength, const char* version,
                             int versionLength);

// MAX_ITEM_SIZE 4096, identity "K6580", version "0104", CheckK6580ProductVersion.
extern const TOOL_PROFILE k6580Profile;
