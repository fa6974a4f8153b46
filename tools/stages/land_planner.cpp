/*
 * Turns the creatures' paths into a choice of land tiles, each with the list of passages it may
 * take. CollectDemands reads off what the paths need of each tile and LandOptions turns that into
 * passages. PlanLand then draws path tiles at random until MeetsGoal accepts them and fills up
 * with tiles off the paths. All draws come from the one rng, so changing their order changes the
 * stage a seed gives.
 */
#include "land_planner.h"

#include <algorithm>

namespace tuvrel::stages {
namespace {

constexpr int kSubsetTries = 30;

bool IsTurn(const Gates& gates) {
  const PassageKind kind = ClassifyGates(gates);
  return kind == PassageKind::kStraight || kind == PassageKind::kCurve;
}

// What the paths ask of one tile if it is to be land.
struct Demand {
  bool on_path = false;
  bool water_only = false;
  std::optional<Gates> through;  // the passage the paths walk through
  std::vector<int> start_exits;  // sides a starting creature leaves by
};

std::vector<Demand> CollectDemands(const TileField& field, const Routes& routes) {
  std::vector<Demand> demands(field.size());
  for (const auto& path : routes.paths) {
    const int last = static_cast<int>(path.size()) - 1;
    for (int i = 0; i <= last; ++i) {
      Demand& d = demands[path[i]];
      d.on_path = true;
      if (i == last) {
        d.water_only = true;
      } else if (i == 0) {
        d.start_exits.push_back(*field.SideBetween(path[0], path[1]));
      } else {
        const Gates g = GatesOf(
            {*field.SideBetween(path[i], path[i - 1]), *field.SideBetween(path[i], path[i + 1])});
        // Two paths can share a land tile only by using the same two sides, in either direction.
        // Entering by side 4 and leaving by 5 is too sharp for a passage, so that tile must be
        // water too.
        if (!IsTurn(g) || (d.through && *d.through != g)) d.water_only = true;
        d.through = g;
      }
    }
  }
  return demands;
}

std::vector<Gates> LandOptions(const Demand& d) {
  if (d.water_only) return {};
  if (d.through) {
    // A creature may start where another one walks through, but only if that passage opens on the
    // side it leaves by.
    for (int side : d.start_exits) {
      if (!(*d.through)[side]) return {};
    }
    return {*d.through};
  }
  std::vector<Gates> options;
  for (const Gates& g : AllPassages()) {
    if (!d.on_path) {
      options.push_back(g);
    } else if (IsTurn(g) && g[d.start_exits.front()]) {
      // An exit by side 1 leaves three choices: {1, 4}, {1, 3} and {5, 1}. Reading the first exit
      // is enough, as PlanRoutes gives no two creatures the same start.
      options.push_back(g);
    }
  }
  return options;
}

bool MeetsGoal(const Routes& routes, const std::vector<bool>& land, const LandGoal& goal) {
  bool two = false;
  bool pair = false;
  for (const auto& path : routes.paths) {
    int on_land = 0;
    int on_water = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      if (land[path[i]]) {
        ++on_land;
        pair = pair || (i + 2 < path.size() && land[path[i + 1]]);
      } else {
        ++on_water;
      }
    }
    // Each path needs a water tile besides the meeting tile, which the loop above leaves out.
    if (on_land < goal.min_land_per_path || on_water == 0) return false;
    two = two || on_land >= 2;
  }
  return (two || !goal.two_land_path) && (pair || !goal.land_pair);
}

}  // namespace

std::optional<std::vector<std::vector<Gates>>> PlanLand(const TileField& field,
                                                        const Routes& routes, const LandGoal& goal,
                                                        StageRng& rng) {
  const std::vector<Demand> demands = CollectDemands(field, routes);
  std::vector<std::vector<Gates>> options(field.size());
  std::vector<int> on_path;
  std::vector<int> off_path;
  for (int t = 0; t < field.size(); ++t) {
    options[t] = LandOptions(demands[t]);
    if (options[t].empty()) continue;
    (demands[t].on_path ? on_path : off_path).push_back(t);
  }
  const int path_count = static_cast<int>(on_path.size());
  // The bounds keep enough tiles off the paths for the rest. With 5 land tiles, 2 usable tiles off
  // the paths, 6 on them, min_path_land 2 and min_decoys 1, lo is max(2, 3) = 3 and hi is min(4,
  // 6) = 4.
  const int lo = std::max(goal.min_path_land, goal.land - static_cast<int>(off_path.size()));
  const int hi = std::min(goal.land - goal.min_decoys, path_count);
  if (lo > hi) return std::nullopt;
  std::vector<bool> land;
  bool found = false;
  for (int attempt = 0; attempt < kSubsetTries && !found; ++attempt) {
    const int take = rng.Range(lo, hi);
    rng.Shuffle(on_path);
    land.assign(field.size(), false);
    for (int i = 0; i < take; ++i) land[on_path[i]] = true;
    found = MeetsGoal(routes, land, goal);
  }
  if (!found) return std::nullopt;
  // Because of lo and hi this is at least min_decoys and at most the size of off_path, so the loop
  // below stays in range.
  const int missing = goal.land - static_cast<int>(std::count(land.begin(), land.end(), true));
  rng.Shuffle(off_path);
  for (int i = 0; i < missing; ++i) land[off_path[i]] = true;
  for (int t = 0; t < field.size(); ++t) {
    if (!land[t]) options[t].clear();
  }
  return options;
}

}  // namespace tuvrel::stages
