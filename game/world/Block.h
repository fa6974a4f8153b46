#pragma once

#include <vector>

#include "game/world/Monster.h"

// One hexagonal tile of the ruin. The creature fields it inherits are never
// read for a tile.
struct Block : Monster {
  bool isWater = false;
  // Map coordinates of the tile's centre; the world position is 11 times them.
  float x = 0.0f;
  float y = 0.0f;
  // Water tiles: the relief colour on each side, -1 for a side without one.
  std::vector<int> colors;
  // Water tiles: -1, or the view point numbered viewNo + 1.
  int viewNo = -1;
  // Land tiles (and every creature's starting tile): open sides.
  std::vector<bool> gates;
};
