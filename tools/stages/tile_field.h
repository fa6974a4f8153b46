#pragma once

#include <map>
#include <optional>
#include <vector>

#include "lattice.h"
#include "stage_map.h"

namespace tuvrel::stages {

// The tiles of a field by lattice point, for neighbour look-ups. A tile off
// the lattice has no point and no neighbours; of two tiles on one point
// only the first is found there.
class TileField {
 public:
  explicit TileField(std::vector<std::optional<Hex>> points);
  static TileField OfBlocks(const std::vector<Block>& blocks);

  int size() const { return static_cast<int>(points_.size()); }
  const std::optional<Hex>& PointOf(int tile) const { return points_[tile]; }
  std::optional<int> TileAt(Hex h) const;
  std::optional<int> NeighbourOf(int tile, int side) const;
  // The side of `from` that faces `to`, if both are on the lattice and next
  // to each other.
  std::optional<int> SideBetween(int from, int to) const;
  int NeighbourCount(int tile) const;

 private:
  std::vector<std::optional<Hex>> points_;
  std::map<Hex, int> tiles_;
};

}  // namespace tuvrel::stages
