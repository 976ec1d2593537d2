// What kprog70's main window and start-up are made of: its banner, its seven Edit pages with the
// five the final validation covers (all but Specifications and SELCALL Setup), its page builder,
// its field table and item map, its heap threshold and its help topics. main runs it with
// RunApplication.
#pragma once

#include <cstdint>

#include "framework/main/application_profile.h"

// Below this much free heap start-up warns.
inline constexpr std::uint64_t K6570_HEAP_THRESHOLD = 100000;
// The topics of kprog70.txt the help index holds.
inline constexpr int K6570_HELP_TOPICS = 73;

extern const char k6570Banner[];
extern const APPLICATION_PROFILE k6570Application;
