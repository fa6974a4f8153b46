/*
 * Measures a finished map: it counts tiles and land, follows each creature's steps for path
 * lengths and land walks, and groups the land tiles into tunnels. Tiles are matched by index, so
 * the field built from the blocks must number them as the map does.
 */
#include "stage_stats.h"

#include <algorithm>
#include <set>

#include "tile_field.h"

namespace tuvrel::stages {
namespace {

// A flood fill from each land tile not yet seen. Only the gate on the near side is read, so the
// count relies on neighbours agreeing about the side between them.
int CountTunnels(const Map& map, const TileField& field) {
  const int n = field.size();
  std::vector<bool> seen(n, false);
  int groups = 0;
  for (int t = 0; t < n; ++t) {
    if (map.blocks[t].isWater || seen[t]) continue;
    ++groups;
    std::vector<int> open{t};
    seen[t] = true;
    while (!open.empty()) {
      const int here = open.back();
      open.pop_back();
      for (int s = 0; s < kSideCount; ++s) {
        const auto next = field.NeighbourOf(here, s);
        if (map.blocks[here].gates[s] && next && !map.blocks[*next].isWater && !seen[*next]) {
          seen[*next] = true;
          open.push_back(*next);
        }
      }
    }
  }
  return groups;
}

}  // namespace

StageStats ComputeStats(const Map& map) {
  const TileField field = TileField::OfBlocks(map.blocks);
  StageStats stats;
  stats.tiles = static_cast<int>(map.blocks.size());
  for (const Block& b : map.blocks) stats.land += b.isWater ? 0 : 1;
  // A high starting value lets the first path set the minimum; without creatures it would remain,
  // hence the 0.
  stats.shortest_path = map.monsters.empty() ? 0 : 1 << 20;
  std::set<int> on_paths;
  for (const Monster& m : map.monsters) {
    const int length = static_cast<int>(m.steps.size());
    stats.shortest_path = std::min(stats.shortest_path, length);
    stats.longest_path = std::max(stats.longest_path, length);
    int run = 0;
    for (int t : m.steps) {
      if (t < 0 || t >= stats.tiles) continue;
      if (map.blocks[t].isWater) {
        run = 0;
        continue;
      }
      // The set counts a tile once however many creatures use it. Two creatures crossing the same
      // land tile add 1 to path_land but 2 to land_steps.
      on_paths.insert(t);
      ++stats.land_steps;
      // Land, land, water, land gives 2, because water sets the run back to 0.
      stats.longest_walk = std::max(stats.longest_walk, ++run);
    }
  }
  stats.path_land = static_cast<int>(on_paths.size());
  stats.tunnels = CountTunnels(map, field);
  return stats;
}

}  // namespace tuvrel::stages
