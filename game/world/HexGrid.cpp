/*
 * Classifies a tile's gates by turning them into a land number and looking that up among the known
 * passages.
 */
#include "game/world/HexGrid.h"

#include "engine/world.h"

namespace HexGrid {

GameDefine::LANDTYPE GetLandTypeByGates(const std::vector<bool>& gates, engine::World& world) {
  if (std::optional<Passage> passage = FindPassage(GetLandNumber(gates))) return passage->kind;
  world.Log("ERROR!! no_land");
  return GameDefine::LANDTYPE::DEAD_END;
}

}  // namespace HexGrid
