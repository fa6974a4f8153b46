#pragma once

#include <string>

#include "game/world/Map.h"

// What the ruin builder needs of a map before it builds from it: at least one
// tile; six gates on every land tile and on every creature's starting tile;
// six colours on every water tile; every step inside the tiles; at least
// `min_steps` steps per creature (the creature faces its second tile in the
// exploration scene); no more creatures than the genome store holds.
// Returns "" for a good map, else what is wrong and where, prefixed by
// `file_name` ("MapData/map00007: monsters[1].steps[2]: ...").
std::string FindMapFault(const Map& map, const std::string& file_name, int min_steps);
