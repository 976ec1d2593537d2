// What kprog60t tells the framework about itself: its item size, its data file identity (the
// model's, from GetModelIdText) and version, its identity check, its database count and how a
// save encodes. main registers trunkedProfile before anything of the framework runs.
#pragma once

#include "framework/tool_profile.h"

// The version text a save stamps: major version 02, database version 09.
inline constexpr const char* TRUNKED_VERSION_TEXT = "0209";

// A trunked radio holds four databases for the radio window to choose from, whatever its
// identity texts.
int TrunkedDatabaseCount(const char* radioType, int radioTypeLength, const char* version,
                         int versionLength);

// A save: refused with a message when no radio model is chosen (nothing is encoded or written);
// else the fields are encoded as version 9, the version the save stamps, and databaseVersion is
// given back its value afterwards.
int EncodeTrunkedSave(MAPLIST* mapList);

// MAX_ITEM_SIZE 3000, no fixed identity (GetModelIdText), version "0209",
// CheckTrunkedProductVersion, TrunkedDatabaseCount, EncodeTrunkedSave and
// CheckTrunkedProgramTarget.
extern const TOOL_PROFILE trunkedProfile;
