// What kprog70 tells its start-up and main window: the figures it runs with.
#pragma once

#include <cstdint>

// Start-up warns when less heap than this is free.
inline constexpr std::uint64_t K6570_HEAP_THRESHOLD = 100000;
// The topics of kprog70.txt the help index holds.
inline constexpr int K6570_HELP_TOPICS = 73;
