#pragma once

#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "game/world/Block.h"

// Finds the tile whose centre lies within 0.2 world units of a point in the
// horizontal plane, with the same answer as HexGrid::GetNearestBlock (the
// nearest, the first of equally near ones), but without searching every tile:
// the tiles are sorted into square cells one world unit wide, and only the
// cells around the point are searched. Keeps a reference to `blocks`, which
// must outlive it unchanged.
class TileLookup {
 public:
  explicit TileLookup(const std::vector<Block>& blocks);

  const Block* Nearest(glm::vec3 pos) const;

 private:
  static long long CellKey(long long cx, long long cz);

  const std::vector<Block>& blocks_;
  std::unordered_map<long long, std::vector<int>> cells_;
  // Tiles too far out for a cell number; searched one by one.
  std::vector<int> outliers_;
};
