#pragma once

#include <optional>
#include <vector>

#include "lattice.h"
#include "route_planner.h"
#include "stage_rng.h"
#include "tile_field.h"

namespace tuvrel::stages {

struct LandGoal {
  int land = 3;                // land tiles in the field
  int min_land_per_path = 1;   // land tiles each creature walks through or starts on
  int min_path_land = 2;       // distinct land tiles on the paths
  bool two_land_path = false;  // some creature walks through two land tiles
  bool land_pair = false;      // some creature goes straight from land to land
  int min_decoys = 0;          // land tiles off the paths, only to be remembered
};

// Picks the land tiles and, for each, the passages it may take: one tile on
// a path takes the passage that its paths walk through (or, for a start,
// any straight or curve that opens toward the creature's next tile); a tile
// off the paths takes any of the fifteen. The meeting tile and tiles where a
// path turns sharply stay water. The result has an empty list for water.
std::optional<std::vector<std::vector<Gates>>> PlanLand(const TileField& field,
                                                        const Routes& routes, const LandGoal& goal,
                                                        StageRng& rng);

}  // namespace tuvrel::stages
