// What kprog80's main window and start-up are made of: its banner, its fifteen Edit pages with
// the fourteen the final validation covers (all but Specifications), its page builder, its field
// table and item map, its heap threshold and its help topics. main runs it with RunApplication.
#pragma once

#include "framework/main/application_profile.h"

// Below this much free heap start-up warns.
inline constexpr std::uint64_t K6580_HEAP_THRESHOLD = 150000;
inline constexpr int K6580_HELP_TOPICS = 130;

extern const char k6580Banner[];
extern const APPLICATION_PROFILE k6580Application;
