/*
 * Draws random stages until one passes the same checks that maps are validated with. An attempt
 * picks a tile count, grows the field, plans the creatures' routes, lays land around them, solves
 * the gates and places the view points; a step that finds no solution abandons the whole attempt.
 * Up to assembly, tiles are numbered by their place in `cells`; Assemble then shuffles them and
 * translates the routes.
 */
#include "generator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "field_shape.h"
#include "land_planner.h"
#include "passage_solver.h"
#include "route_planner.h"
#include "stage_rng.h"
#include "stage_size.h"
#include "tile_field.h"
#include "validator.h"

namespace tuvrel::stages {
namespace {

constexpr int kMaxAttempts = 100000;

// How much a stage of each size asks of the players' memory.
struct StageGoal {
  RouteGoal routes;
  LandGoal land;
};

// Must be called after the tile count is drawn, because the land range depends on it. The land
// count is itself a draw from `rng`.
StageGoal GoalOf(StageSize size, int tiles, StageRng& rng) {
  StageGoal goal;
  const int lo = MinLandTiles(tiles);
  const int hi = MaxLandTiles(tiles);
  switch (size) {
    case StageSize::kPractice:  // made by hand, never drawn
    case StageSize::kEasy:
      goal.routes = {3, 5, 3};
      goal.land = {rng.Range(lo, hi), 1, 2, false, false, 0};
      break;
    case StageSize::kNormal:
      goal.routes = {4, 7, 3};
      goal.land = {rng.Range(lo, hi), 1, 3, true, false, 1};
      break;
    case StageSize::kHard:
      goal.routes = {5, 9, 3};
      // Takes the largest or second largest land count, but not less than the minimum: when both
      // limits are 5, the range is 5 to 5.
      goal.land = {rng.Range(std::max(lo, hi - 1), hi), 2, 4, true, true, 1};
      break;
  }
  return goal;
}

bool Contains(const std::vector<int>& values, int v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// View tiles: for each creature its own water tile, or a water tile that a
// passage of its land tile opens into, so that it is seen from there; the
// rest drawn among the other water tiles.
std::optional<std::vector<int>> PlaceViews(const TileField& field, const Routes& routes,
                                           const std::vector<Gates>& gates,
                                           const std::vector<bool>& land, int views,
                                           StageRng& rng) {
  std::vector<int> chosen;
  for (const auto& path : routes.paths) {
    const int start = path.front();
    std::vector<int> seen_from;
    if (!land[start]) {
      seen_from.push_back(start);
    } else {
      for (int s = 0; s < kSideCount; ++s) {
        const auto n = field.NeighbourOf(start, s);
        // Stricter than the validator, which accepts any neighbouring view tile: here the gate
        // towards the water must be open.
        if (gates[start][s] && n && !land[*n]) seen_from.push_back(*n);
      }
    }
    // A land start with no open side onto water cannot be seen, so the attempt is given up.
    if (seen_from.empty()) return std::nullopt;
    const int pick = seen_from[rng.Range(0, static_cast<int>(seen_from.size()) - 1)];
    // Two creatures may be seen from the same tile, which then takes up one view point.
    if (!Contains(chosen, pick)) chosen.push_back(pick);
  }
  std::vector<int> others;
  for (int t = 0; t < field.size(); ++t) {
    if (!land[t] && !Contains(chosen, t)) others.push_back(t);
  }
  // Gives up when the creatures already need more view points than the size has, or when there are
  // too few water tiles. The second test also keeps others[i] in range below: with 4 views, 3
  // chosen and no others, 3 < 4 ends here.
  if (static_cast<int>(chosen.size()) > views ||
      static_cast<int>(chosen.size() + others.size()) < views) {
    return std::nullopt;
  }
  rng.Shuffle(others);
  for (size_t i = 0; static_cast<int>(chosen.size()) < views; ++i) chosen.push_back(others[i]);
  return chosen;
}

Map Assemble(const std::vector<Hex>& cells, const Routes& routes, const std::vector<Gates>& gates,
             const std::vector<bool>& land, const std::vector<int>& view_tiles, StageRng& rng) {
  const int n = static_cast<int>(cells.size());
  long long sum_q = 0;
  long long sum_r = 0;
  for (const Hex& h : cells) {
    sum_q += h.q;
    sum_r += h.r;
  }
  // The rounded mean of the coordinates becomes the origin. Subtracting a whole lattice point
  // moves the field without changing who neighbours whom; a q sum of 7 over 10 cells rounds to 1.
  const Hex centre{static_cast<int>(std::lround(static_cast<double>(sum_q) / n)),
                   static_cast<int>(std::lround(static_cast<double>(sum_r) / n))};
  std::vector<int> view_of(n, -1);
  std::vector<int> numbers(view_tiles.size());
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i);
  // PlaceViews lists the creatures' view tiles first, so without this shuffle the low view numbers
  // would point at the starts.
  rng.Shuffle(numbers);
  for (size_t i = 0; i < view_tiles.size(); ++i) view_of[view_tiles[i]] = numbers[i];

  // The order of the tiles is drawn too, so that it tells nothing of the field.
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  rng.Shuffle(order);
  // The inverse of `order`, needed because routes use the old numbers. With order 2, 0, 1 it is 1,
  // 2, 0, and a route 0, 2 becomes 1, 0.
  std::vector<int> index_of(n);
  Map map;
  for (int i = 0; i < n; ++i) {
    const int t = order[i];
    index_of[t] = i;
    const Hex h{cells[t].q - centre.q, cells[t].r - centre.r};
    Block b = NewBlock();
    b.isWater = !land[t];
    b.x = LatticeX(h);
    b.y = LatticeY(h);
    if (land[t]) {
      b.gates = GateList(gates[t]);
    } else {
      const int k = rng.Range(0, kSideCount - 1);
      // Turns the colour circle by k sides, the form ReliefsInOrder accepts: k = 2 gives 4, 5, 0,
      // 1, 2, 3. Adding kSideCount keeps the remainder from going negative.
      for (int s = 0; s < kSideCount; ++s) b.colors[s] = (s - k + kSideCount) % kSideCount;
      b.viewNo = view_of[t];
    }
    map.blocks.push_back(b);
  }
  // Has to follow the loop above, which fills index_of.
  for (const auto& path : routes.paths) {
    Monster m;
    for (int t : path) m.steps.push_back(index_of[t]);
    map.monsters.push_back(std::move(m));
  }
  return map;
}

std::optional<Map> TryStage(StageSize size, StageRng& rng) {
  const SizeRule rule = RuleOf(size);
  const int tiles = rng.Range(rule.min_tiles, rule.max_tiles);
  const StageGoal goal = GoalOf(size, tiles, rng);
  const std::vector<Hex> cells = GrowField(tiles, rng);
  const TileField field(std::vector<std::optional<Hex>>(cells.begin(), cells.end()));
  const auto routes = PlanRoutes(field, goal.routes, rng);
  if (!routes) return std::nullopt;
  auto options = PlanLand(field, *routes, goal.land, rng);
  if (!options) return std::nullopt;
  std::vector<bool> land(tiles);
  // A tile is land when it has at least one passage to choose from. This must be read before the
  // options are moved into SolvePassages.
  for (int t = 0; t < tiles; ++t) land[t] = !(*options)[t].empty();
  const auto gates = SolvePassages(field, std::move(*options), rng);
  if (!gates) return std::nullopt;
  const auto views = PlaceViews(field, *routes, *gates, land, rule.views, rng);
  if (!views) return std::nullopt;
  return Assemble(cells, *routes, *gates, land, *views, rng);
}

}  // namespace

Map GenerateStage(std::uint64_t seed, int map_number) {
  const auto size = SizeOfMap(map_number);
  if (!size || *size == StageSize::kPractice) {
    throw std::out_of_range("map number " + std::to_string(map_number) + " is not 1 to 999");
  }
  // One random stream runs on through the attempts, so a failed try is followed by different draws
  // instead of the same ones.
  StageRng rng = StageRng::ForMap(seed, map_number);
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    auto map = TryStage(*size, rng);
    // The finished map must have no findings at all, which catches what the planning steps do not
    // guarantee.
    if (map && CheckMap(*map, map_number).empty()) return *map;
  }
  throw std::runtime_error("no stage found for map " + std::to_string(map_number));
}

}  // namespace tuvrel::stages
