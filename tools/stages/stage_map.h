#pragma once

#include <string>

#include "game/world/Map.h"
#include "game/world/format/MapFormat.h"
#include "lattice.h"

namespace tuvrel::stages {

// The map records and their reading are the game's own (MapFormat).
using ::Block;
using ::Map;
using ::Monster;
using MapFormat::FormatMapName;
using MapFormat::MapFileName;
using MapFormat::MapNumberFromPath;

// A tile as the generator starts one: water, no reliefs, no view point, every
// gate closed.
Block NewBlock();

// The map file text: one line per creature and per tile, x and y with
// exactly four decimals, so that equal maps give equal bytes.
std::string WriteMap(const Map& map);

}  // namespace tuvrel::stages
