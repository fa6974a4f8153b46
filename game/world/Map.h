#pragma once

#include <vector>

#include "game/world/Block.h"
#include "game/world/Monster.h"

// One stage. The tile and creature fields it inherits are never read for a map.
struct Map : Block {
  std::vector<Monster> monsters;
  std::vector<Block> blocks;
};
