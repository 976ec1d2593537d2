// The K6580 specifications rules and codecs: the radio type and its band, the counts that size
// the channel, group and symbol tables, and the first bytes of the counts item. Callbacks of the
// field table and the item map.
#pragma once

#include <cstdint>

// The default of `numChan1`, asked whenever the fields take their defaults (start-up, every new
// or loaded configuration): clears the ID registry, disables the optional pages and gives one
// channel.
std::int32_t DefaultNumChan1();
