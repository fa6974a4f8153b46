#pragma once

#include <vector>

#include "game/core/GameDefine.h"
#include "game/world/format/HexLattice.h"

namespace engine {
class World;
}

namespace HexGrid {

// The passage kind of `gates`; for gates that form no passage, DEAD_END after
// the log line "ERROR!! no_land".
GameDefine::LANDTYPE GetLandTypeByGates(const std::vector<bool>& gates, engine::World& world);

}  // namespace HexGrid
