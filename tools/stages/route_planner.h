#pragma once

#include <optional>
#include <vector>

#include "stage_rng.h"
#include "tile_field.h"

namespace tuvrel::stages {

struct RouteGoal {
  int min_length = 3;  // tiles per path, start and meeting tile included
  int max_length = 5;
  int creatures = 3;
};

// Creature paths as tile indices, each from its start to the meeting tile.
struct Routes {
  int meeting = -1;
  std::vector<std::vector<int>> paths;
};

// Draws a meeting tile with at least as many neighbours as creatures and one
// path per creature that reaches it from its own side. No path visits a tile
// twice, the starts differ, and at most half of a path's tiles before the
// meeting tile lie on earlier paths. Walks prefer to go straight on or to bend
// gently, the turns that a passage through a land tile can make.
std::optional<Routes> PlanRoutes(const TileField& field, const RouteGoal& goal, StageRng& rng);

}  // namespace tuvrel::stages
