#include "game/world/Teleportation.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/world/MaterializeMap.h"
#include "game/world/ViewPointProperty.h"
#include "game/world/format/HexLattice.h"

namespace {

// From a tile's centre to its neighbour's across a side.
constexpr float kNeighbourDistance = GameDefine::HEX_SIZE * 1.75f;

glm::vec3 Level(glm::vec3 v) {
  v.y = 0.0f;
  const float length = glm::length(v);
  return length > 1e-4f ? v / length : glm::vec3(0.0f);
}

// Whether a passage enters the tile at `point` across `side`: its neighbour
// there is land whose open sides include the one facing back.
bool PassageEnters(const Map& map, glm::vec3 point, int side) {
  const glm::vec3 across = point + HexGrid::SideOffset(side, kNeighbourDistance);
  const Block* neighbour = HexGrid::GetNearestBlock(map.blocks, across);
  if (neighbour == nullptr || neighbour->isWater) return false;
  const std::string bits = HexGrid::BitString(HexGrid::GetLandNumber(neighbour->gates));
  const int toward = HexGrid::GetLandBitIndex(across.x - point.x, across.z - point.z);
  return bits[static_cast<std::size_t>(HexGrid::ConvertOppositeIndex(toward))] == '1';
}

}  // namespace

glm::vec3 Teleportation::StartHeading(const Map& map, glm::vec3 point) {
  // The nearest creature's way, and the ways of those that start on this
  // tile: they stand beside the eye toward their next tile and would fill
  // the first view.
  std::optional<glm::vec3> creature;
  std::vector<glm::vec3> beside;
  float nearest = 0.0f;
  for (std::size_t m = 0; m < map.monsters.size(); ++m) {
    const int id = static_cast<int>(m);
    const glm::vec3 way = MaterializeMap::GetMonsterPosition(map, id, 0) - point;
    const float d = glm::length(glm::vec2(way.x, way.z));
    if (d < 1e-3f) {
      if (map.monsters[m].steps.size() < 2) continue;
      const glm::vec3 aside = Level(MaterializeMap::GetMonsterPosition(map, id, 1) - point);
      if (glm::length(aside) > 0.5f) beside.push_back(aside);
      continue;
    }
    if (creature && d >= nearest) continue;
    nearest = d;
    creature = Level(way);
  }
  std::optional<glm::vec3> best;
  float best_score = 0.0f;
  for (int side = 0; side < HexGrid::kSideCount; ++side) {
    if (!PassageEnters(map, point, side)) continue;
    const glm::vec3 way = Level(HexGrid::SideOffset(side, 1.0f));
    // Without creatures the first passage found; a passage with a creature
    // standing in it comes after every other.
    float score = creature ? glm::dot(way, *creature) : 0.0f;
    for (const glm::vec3& b : beside)
      if (glm::dot(way, b) > 0.9f) score -= 4.0f;
    if (!best || score > best_score) {
      best = way;
      best_score = score;
    }
  }
  if (best) return *best;
  if (creature) return *creature;
  return glm::vec3(0.0f, 0.0f, 1.0f);
}

void Teleportation::OnSceneStart() {
  for (engine::Object* point : world().FindAllWithTag("ViewPoint")) {
    auto* property = point->Get<ViewPointProperty>();
    if (!property || !property->IsDestination(Condition::selected_view_number)) continue;
    object()->SetPosition(point->Position() +
                          glm::vec3(0.0f, GameDefine::PLAYER_START_HEIGHT, 0.0f));
    engine::Object* ruin = world().FindByName("Map");
    const MaterializeMap* built = ruin ? ruin->Get<MaterializeMap>() : nullptr;
    if (built != nullptr && built->is_built) {
      const glm::vec3 heading = StartHeading(built->map, point->Position());
      object()->SetRotation(engine::LookRotation(heading, engine::kUp));
    }
    return;
  }
}
