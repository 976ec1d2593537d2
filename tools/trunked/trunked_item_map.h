// The trunked item map: the map entries that bind the field items to the numbered radio items, as
// data in the order of encoding and decoding. BuildItemMap appends them to the map list once at
// start-up, right after BuildFieldTable; the map list owns them until exit. An entry whose field
// is coded by callbacks names them beside their functions.
#pragma once

#include <cstdint>

#include "framework/items/map_table.h"

inline constexpr int TRUNKED_MAP_COUNT = 163;
extern const MAP_ROW trunkedItemMap[TRUNKED_MAP_COUNT];

// Appends one entry per row, in order. The fields must have been built.
void BuildItemMap(MAPLIST* map);
// The encoder and decoder BuildItemMap hands the entry of a row of the trunked map.
MAP_ENCODE_CALLBACK EncoderOf(const MAP_ROW& row);
