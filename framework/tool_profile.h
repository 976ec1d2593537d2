// What differs between the three tools while the framework is compiled once for all of them: the
// per-tool constants and hooks. A tool registers its profile once at start-up, before anything
// of the framework runs; a test registers its own. The framework never owns the profile.
#pragma once

class MAPLIST;

// The tool's product and version check: 1 accepts the identity and version texts of a data file
// or a radio, anything else refuses them. It may set the tool's version state either way.
using CHECK_PRODUCT_VERSION = int (*)(const char* product, int productLength, const char* version,
                                      int versionLength);
// The identity text of a tool whose identity is a configuration value (the radio model of
// kprog60t): writes it into text (room for 32 characters and a NUL) and answers 0,
// or answers -1 when the configuration has none, which refuses the save.
using GET_MODEL_ID_TEXT = int (*)(char* text);
// The number of databases a radio holds for the radio window to choose from, given the radio's
// type and database version texts (with their lengths): -1 when there is none to choose.
using DATABASE_COUNT = int (*)(const char* radioType, int radioTypeLength, const char* version,
                               int versionLength);
// Before a programming, with the radio's product text (and its length): 0 when that radio may
// take the configuration; -1 stops the programming before the radio enters programming mode,
// the hook having told the user why. Called before the product and version check.
using CHECK_PROGRAM_TARGET = int (*)(const char* product, int productLength);
// The version text of a tool whose version follows the configuration (kprog70 writes the radio
// generation's): the text a save writes now.
using GET_VERSION_TEXT = const char* (*)();
// A save's encoding, where the layout depends on the tool's state: MapFieldsToItems in the layout
// of the version text the save stamps. 0 goes on; -1 refuses the save before any file is
// touched, the hook having told the user why.
using ENCODE_FOR_SAVE = int (*)(MAPLIST* mapList);

struct TOOL_PROFILE {
    // MAX_ITEM_SIZE: 4096 in kprog80, 3000 in kprog60t and kprog70. It sizes every item buffer
    // of the link and of the data file, so it also fixes the largest item a tool can exchange.
    int maxItemSize = 0;
    // Data file identity and version texts that a save writes; with getModelIdText set the
    // identity comes from it instead, with getVersionText the version.
    const char* identityText = nullptr;
    const char* versionText = nullptr;
    CHECK_PRODUCT_VERSION checkProductVersion = nullptr;
    GET_MODEL_ID_TEXT getModelIdText = nullptr;
    // -1 in kprog80 and kprog70, 4 in kprog60t.
    DATABASE_COUNT databaseCount = nullptr;
    GET_VERSION_TEXT getVersionText = nullptr;
    // Null: a save encodes with MapFieldsToItems as the tool's state stands.
    ENCODE_FOR_SAVE encodeForSave = nullptr;
    // Null: every radio the product and version check accepts may be programmed.
    CHECK_PROGRAM_TARGET checkProgramTarget = nullptr;
};

// Registers the running tool's profile (it must stay alive while registered; null clears it)
// and returns the one registered before, so that a test can put it back.
const TOOL_PROFILE* SetToolProfile(const TOOL_PROFILE* profile);

// The registered profile; aborts with "tool profile not registered" when there is none, since
// no size would be right for all three tools.
const TOOL_PROFILE& GetToolProfile();

// The registered tool's product and version check; 0 (refused) when the tool has none.
int CheckProductVersion(const char* product, int productLength, const char* version,
                        int versionLength);

// The registered tool's check of the radio a programming is about to write; 0 (go on) when the
// tool has none.
int CheckProgramTarget(const char* product, int productLength);

// The version text a save of the registered tool writes now: getVersionText's answer when the
// tool has the hook, else versionText (null when neither gives one).
const char* ToolVersionText();

// The registered tool's database count; -1 (none to choose) when the tool has no hook.
int DatabaseCount(const char* radioType, int radioTypeLength, const char* version,
                  int versionLength);
