// What kprog80 tells the framework about itself: its item size, its data file identity, its
// product and version check and its database count. main registers k6580Profile before anything of
// the framework runs.
#pragma once

#include <cstdint>

#include "framework/tool_profile.h"

// The database version of the configuration last checked: 104 at start, set from the version
// text of every file or radio checked, accepted or not. The K6580 codecs consult it.
extern std::int16_t databaseVersion;
// The version this tool writes and starts with.
inline constexpr std::int16_t K6580_DATABASE_VERSION = 104;
// databaseVersion back to K6580_DATABASE_VERSION: the codecs of the last map entry call it when
// they end, so that a radio's version applies to the coding of that radio only.
void RestoreDatabaseVersion();

// 1 when the product text begins with "K6580" and the version text with "0002", "0101", "0102",
// "0103" or "0104", else 0. Either way databaseVersion := the first four characters of the
// version as a decimal number ("0104" gives 104, "0105" 105). The lengths are not used.
int CheckK6580ProductVersion(const char* product, int productLength, const char* version,
                             int versionLength);

// The databases a K6580 radio holds for the radio window to choose from: -1, none (the window
// skips its database step). The arguments are the radio's identity texts, not used here.
int K6580DatabaseCount(const char* radioType, int radioTypeLength, const char* version,
                       int versionLength);

// A save's encoding: a data file is stamped "0104", so it holds that version's layouts whatever
// radio or file set databaseVersion last (a programming codes for the radio's own version, which
// its identity check sets again just before). Every encoding pass ends at 104. 0.
int EncodeK6580Save(MAPLIST* mapList);

// MAX_ITEM_SIZE 4096, identity "K6580", version "0104", CheckK6580ProductVersion,
// K6580DatabaseCount, EncodeK6580Save.
extern const TOOL_PROFILE k6580Profile;
