/*
 * Draws a meeting tile and then one path per creature by random walks that start at the meeting
 * tile and are reversed at the end. PlanRoutes hands each walk the tiles that earlier paths have
 * used, so the paths depend on the order in which they are drawn. A creature whose tries all fail
 * ends the whole plan; earlier paths are not drawn again.
 */
#include "route_planner.h"

#include <algorithm>

namespace tuvrel::stages {
namespace {

constexpr int kTriesPerPath = 20;

bool Contains(const std::vector<int>& values, int v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// Weight of stepping from `walk.back()` to `next`, by the turn made there.
int TurnWeight(const TileField& field, const std::vector<int>& walk, int next) {
  if (walk.size() < 2) return 1;
  const int here = walk.back();
  const int a = *field.SideBetween(here, walk[walk.size() - 2]);
  const int b = *field.SideBetween(here, next);
  // Sides between the way in and the way out. In by 4 and out by 1 gives 3, straight on, with
  // weight 4; in by 4 and out by 5 gives 1, a sharp turn, with weight 1. A gap of 0 can't occur,
  // as the walk does not step back.
  const int gap = (b - a + kSideCount) % kSideCount;
  return gap == 1 || gap == kSideCount - 1 ? 1 : 4;
}

// A walk outward from the meeting tile; reversed it is the creature's path.
std::optional<std::vector<int>> Walk(const TileField& field, int meeting, int length,
                                     const std::vector<int>& firsts, const std::vector<int>& starts,
                                     const std::vector<int>& taken, StageRng& rng) {
  std::vector<int> walk{meeting};
  while (static_cast<int>(walk.size()) < length) {
    const bool first = walk.size() == 1;
    const bool last = static_cast<int>(walk.size()) == length - 1;
    std::vector<int> next;
    std::vector<int> weights;
    for (int s = 0; s < kSideCount; ++s) {
      const auto n = field.NeighbourOf(walk.back(), s);
      if (!n || Contains(walk, *n)) continue;
      // The first step picks the side from which the creature will reach the meeting tile, the
      // last one its start. Both must differ from those of the earlier creatures.
      if ((first && Contains(firsts, *n)) || (last && Contains(starts, *n))) continue;
      next.push_back(*n);
      weights.push_back(TurnWeight(field, walk, *n));
    }
    const int pick = rng.PickWeighted(weights);
    // No tile is left to step to; the caller tries again with a new length.
    if (pick < 0) return std::nullopt;
    walk.push_back(next[pick]);
  }
  // A creature that mostly walks where another one walks is no new thing to remember.
  int shared = 0;
  for (size_t i = 1; i < walk.size(); ++i) shared += Contains(taken, walk[i]) ? 1 : 0;
  // With length 5 there are 4 tiles before the meeting tile: 2 shared ones pass (4 > 4 is false),
  // 3 do not (6 > 4).
  if (2 * shared > length - 1) return std::nullopt;
  std::reverse(walk.begin(), walk.end());
  return walk;
}

}  // namespace

std::optional<Routes> PlanRoutes(const TileField& field, const RouteGoal& goal, StageRng& rng) {
  std::vector<int> hubs;
  for (int t = 0; t < field.size(); ++t) {
    // Each creature needs a neighbour of its own to arrive from.
    if (field.NeighbourCount(t) >= goal.creatures) hubs.push_back(t);
  }
  if (hubs.empty()) return std::nullopt;
  Routes routes;
  routes.meeting = hubs[rng.Range(0, static_cast<int>(hubs.size()) - 1)];
  std::vector<int> firsts;
  std::vector<int> starts;
  std::vector<int> taken;  // tiles of the earlier paths, the meeting tile left out
  for (int c = 0; c < goal.creatures; ++c) {
    std::optional<std::vector<int>> path;
    for (int attempt = 0; attempt < kTriesPerPath && !path; ++attempt) {
      const int length = rng.Range(goal.min_length, goal.max_length);
      path = Walk(field, routes.meeting, length, firsts, starts, taken, rng);
    }
    if (!path) return std::nullopt;
    // The tile just before the meeting tile. It exists only if paths have at least two tiles, so
    // min_length must not be below 2.
    firsts.push_back((*path)[path->size() - 2]);
    taken.insert(taken.end(), path->begin(), path->end() - 1);
    starts.push_back(path->front());
    routes.paths.push_back(std::move(*path));
  }
  return routes;
}

}  // namespace tuvrel::stages
