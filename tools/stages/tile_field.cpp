/*
 * Indexes tiles by lattice point once, at construction, then finds a tile's neighbours by stepping
 * from its point to the adjacent one and looking that up. Tile numbers index the point list
 * unchecked, so callers must pass 0 to size() - 1.
 */
#include "tile_field.h"

namespace tuvrel::stages {

TileField::TileField(std::vector<std::optional<Hex>> points) : points_(std::move(points)) {
  for (int i = 0; i < size(); ++i) {
    // emplace leaves an existing entry alone, so the lower index keeps a shared point.
    if (points_[i]) tiles_.emplace(*points_[i], i);
  }
}

TileField TileField::OfBlocks(const std::vector<Block>& blocks) {
  std::vector<std::optional<Hex>> points;
  points.reserve(blocks.size());
  for (const Block& b : blocks) points.push_back(LatticePointOf(b.x, b.y));
  return TileField(std::move(points));
}

std::optional<int> TileField::TileAt(Hex h) const {
  auto it = tiles_.find(h);
  if (it == tiles_.end()) return std::nullopt;
  return it->second;
}

std::optional<int> TileField::NeighbourOf(int tile, int side) const {
  if (!points_[tile]) return std::nullopt;
  return TileAt(Neighbour(*points_[tile], side));
}

std::optional<int> TileField::SideBetween(int from, int to) const {
  if (!points_[from] || !points_[to]) return std::nullopt;
  return SideToward(*points_[from], *points_[to]);
}

int TileField::NeighbourCount(int tile) const {
  int count = 0;
  for (int s = 0; s < kSideCount; ++s) {
    if (NeighbourOf(tile, s)) ++count;
  }
  return count;
}

}  // namespace tuvrel::stages
