// What kprog60t's main window and start-up are made of: its banner, its seventeen Edit pages with
// the access levels they need and the ten the final validation covers, its page builder, its
// field table and item map, its four access levels with the password window over the hashed
// access words, the start-up state of the pages after every reset of the fields, its heap
// threshold and its help topics. main runs it with RunApplication.
#pragma once

#include <cstdint>

#include "framework/main/application_profile.h"
#include "tools/trunked/trunked_model_rule.h"

class KIT_WINDOW;

// Below this much free heap start-up warns.
inline constexpr std::uint64_t TRUNKED_HEAP_THRESHOLD = 150000;
inline constexpr int TRUNKED_HELP_TOPICS = 174;
// Levels 0, 2, 4 and 6.
inline constexpr std::int16_t TRUNKED_ACCESS_LEVEL_COUNT = 4;

extern const char trunkedBanner[];
// In Edit order, the order of the page events.
extern const MAIN_PAGE trunkedMainPages[TRUNKED_PAGE_COUNT];
extern const APPLICATION_PROFILE trunkedApplication;

// The password window over the run's access words (LoadAccessWordSetting), for the main
// window's level variable; the window manager owns it. Null when none is shown.
KIT_WINDOW* OpenTrunkedPasswordWindow(std::int16_t* levelOut);
