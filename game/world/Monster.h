#pragma once

#include <vector>

// One creature of a stage: the tiles of its walk, as indices into the map's
// blocks, from the starting tile to the tile where the walk ends.
struct Monster {
  std::vector<int> steps;
};
