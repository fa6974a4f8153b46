// The field: lattice, connection, sizes, view points, land share.
#include <map>
#include <queue>

#include "check_context.h"
#include "stage_size.h"

namespace tuvrel::stages {
namespace {

// Rule 1, first part: each tile sits on a lattice point of its own.
void CheckLattice(CheckContext& ctx) {
  std::map<Hex, int> first_at;
  for (int t = 0; t < ctx.Tiles(); ++t) {
    const auto& point = ctx.field.PointOf(t);
    if (!point) {
      const Block& b = ctx.map.blocks[t];
      ctx.Add(1, TileName(t),
              "(" + std::to_string(b.x) + ", " + std::to_string(b.y) +
                  ") is not a lattice point x = 1.5155 q, y = 1.75 r + 0.875 q to four decimals");
      continue;
    }
    // The entry of the first tile stays in the map, so a third tile on the same point is also
    // reported against the first.
    auto [it, fresh] = first_at.emplace(*point, t);
    if (!fresh)
      ctx.Add(1, TileName(t), "shares its lattice point with tile " + std::to_string(it->second));
  }
}

// Rule 1, second part: a breadth-first search over neighbouring tiles from the first tile that has
// a lattice point. Land and gates play no role here; what counts is that tiles adjoin. Without any
// lattice point there is nothing to search from, and CheckLattice has reported each tile.
void CheckConnected(CheckContext& ctx) {
  int root = -1;
  for (int t = 0; t < ctx.Tiles() && root < 0; ++t) {
    if (ctx.field.PointOf(t)) root = t;
  }
  if (root < 0) return;
  std::vector<bool> reached(ctx.Tiles(), false);
  std::queue<int> open;
  // Tiles are marked when queued, not when taken out, so none enters the queue twice.
  reached[root] = true;
  open.push(root);
  while (!open.empty()) {
    const int t = open.front();
    open.pop();
    for (int s = 0; s < kSideCount; ++s) {
      const auto n = ctx.field.NeighbourOf(t, s);
      if (n && !reached[*n]) {
        reached[*n] = true;
        open.push(*n);
      }
    }
  }
  for (int t = 0; t < ctx.Tiles(); ++t) {
    const auto& point = ctx.field.PointOf(t);
    // Tiles off the lattice cannot be reached and already have their finding.
    if (!point || reached[t]) continue;
    // A second tile on a taken point is reported once, above.
    if (ctx.field.TileAt(*point) != t) continue;
    ctx.Add(1, TileName(t), "is not connected to tile " + std::to_string(root));
  }
}

// Besides checking the tile count, this hands the size's number of view points to CheckViews
// through `views`. It stays -1 when no map number is given or the number has no size.
void CheckSizes(CheckContext& ctx, std::optional<int> map_number, int& views) {
  views = -1;
  if (!map_number) return;
  const auto size = SizeOfMap(*map_number);
  if (!size) {
    ctx.Add(2, "map", "map number " + std::to_string(*map_number) + " is outside 0 to 999");
    return;
  }
  const SizeRule rule = RuleOf(*size);
  views = rule.views;
  if (ctx.Tiles() < rule.min_tiles || ctx.Tiles() > rule.max_tiles) {
    ctx.Add(2, "map",
            std::to_string(ctx.Tiles()) + " tiles; a " + SizeName(*size) + " map has " +
                std::to_string(rule.min_tiles) + " to " + std::to_string(rule.max_tiles));
  }
}

// Each view index 0 to views - 1 on exactly one water tile; with an unknown
// count (views < 0) the indices that are used must run from 0 without gaps.
void CheckViews(CheckContext& ctx, int views) {
  std::map<int, std::vector<int>> tiles_of;
  for (int t = 0; t < ctx.Tiles(); ++t) {
    const int v = ctx.map.blocks[t].viewNo;
    // -1 stands for no view point and is accepted on land and water alike.
    if (v == -1) continue;
    if (ctx.IsLand(t)) {
      ctx.Add(2, TileName(t), "land tile has viewNo " + std::to_string(v) + "; expected -1");
    } else if (v < 0 || (views >= 0 && v >= views)) {
      const std::string top = views >= 0 ? std::to_string(views - 1) : "the view count";
      ctx.Add(2, TileName(t), "viewNo " + std::to_string(v) + " is outside -1 and 0 to " + top);
    } else {
      // Only usable indices are collected, so a rejected one can neither fill a gap nor count as a
      // duplicate.
      tiles_of[v].push_back(t);
    }
  }
  // With a known count of 5 the loop expects indices 0 to 4. With an unknown count it goes up to
  // the highest index in use: 0, 1 and 3 report 2 as missing. No views at all give -1, and the
  // loop does not run.
  int last = views - 1;
  if (views < 0) last = tiles_of.empty() ? -1 : tiles_of.rbegin()->first;
  for (int v = 0; v <= last; ++v) {
    auto it = tiles_of.find(v);
    if (it == tiles_of.end()) {
      ctx.Add(2, "map", "view index " + std::to_string(v) + " is on no water tile");
      continue;
    }
    // If tiles 4, 9 and 12 share an index, 9 and 12 are each reported against tile 4.
    for (size_t i = 1; i < it->second.size(); ++i) {
      ctx.Add(2, TileName(it->second[i]),
              "viewNo " + std::to_string(v) + " is also on tile " + std::to_string(it->second[0]));
    }
  }
}

void CheckLandShare(CheckContext& ctx) {
  int land = 0;
  for (int t = 0; t < ctx.Tiles(); ++t) land += ctx.IsLand(t) ? 1 : 0;
  if (LandShareAllowed(land, ctx.Tiles())) return;
  ctx.Add(3, "map",
          std::to_string(land) + " of " + std::to_string(ctx.Tiles()) +
              " tiles are land; 30 % to 45 % and at least two are needed");
}

}  // namespace

void CheckFieldRules(CheckContext& ctx, std::optional<int> map_number) {
  CheckLattice(ctx);
  CheckConnected(ctx);
  int views = -1;
  // Must run before CheckViews, which needs the view count set here.
  CheckSizes(ctx, map_number, views);
  CheckViews(ctx, views);
  CheckLandShare(ctx);
}

}  // namespace tuvrel::stages
