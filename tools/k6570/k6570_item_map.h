// The K6570 item map: the map entries that bind the field items to the numbered radio items, as
// data in the order of encoding and decoding. BuildItemMap appends them to the map list once at
// start-up, right after BuildFieldTable; the map list owns them until exit.
#pragma once

#include <cstdint>

#include "framework/items/map_table.h"

inline constexpr int K6570_MAP_COUNT = 83;
extern const MAP_ROW k6570ItemMap[K6570_MAP_COUNT];

// Appends one entry per row, in order. The fields must have been built.
void BuildItemMap(MAPLIST* map);
// The encoder BuildItemMap hands the entry of a row of the K6570 map.
MAP_ENCODE_CALLBACK EncoderOf(const MAP_ROW& row);
