#include "game/world/format/TileLookup.h"

#include <cmath>

#include "game/core/GameDefine.h"
#include "game/world/format/HexLattice.h"

namespace {

// Cells are at least as wide as the search radius, so the 3 x 3 cells around
// a point hold every tile near enough to it.
constexpr float kCellSize = 1.0f;
// Beyond this a coordinate gets no cell; no map that can be read gets there.
constexpr float kCellRange = 1.0e8f;

bool InCellRange(float x, float z) {
  return std::abs(x) < kCellRange && std::abs(z) < kCellRange;
}

long long CellOf(float v) {
  return static_cast<long long>(std::floor(v / kCellSize));
}

}  // namespace

TileLookup::TileLookup(const std::vector<Block>& blocks) : blocks_(blocks) {
  const float size = static_cast<float>(GameDefine::HEX_SIZE);
  cells_.reserve(blocks.size());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const float x = size * blocks[i].x;
    const float z = size * blocks[i].y;
    if (InCellRange(x, z))
      cells_[CellKey(CellOf(x), CellOf(z))].push_back(static_cast<int>(i));
    else
      outliers_.push_back(static_cast<int>(i));
  }
}

long long TileLookup::CellKey(long long cx, long long cz) {
  return cx * 1000000007LL + cz;
}

const Block* TileLookup::Nearest(glm::vec3 pos) const {
  const float size = static_cast<float>(GameDefine::HEX_SIZE);
  float best_distance = 999.0f;
  int best = -1;
  auto consider = [&](int i) {
    const Block& block = blocks_[static_cast<std::size_t>(i)];
    const float d = std::hypot(size * block.x - pos.x, size * block.y - pos.z);
    if (d < best_distance || (d == best_distance && i < best)) {
      best_distance = d;
      best = i;
    }
  };
  if (InCellRange(pos.x, pos.z)) {
    const long long cx = CellOf(pos.x);
    const long long cz = CellOf(pos.z);
    for (long long dx = -1; dx <= 1; ++dx) {
      for (long long dz = -1; dz <= 1; ++dz) {
        auto it = cells_.find(CellKey(cx + dx, cz + dz));
        if (it == cells_.end()) continue;
        for (int i : it->second) consider(i);
      }
    }
  }
  for (int i : outliers_) consider(i);
  if (best < 0 || !(best_distance < HexGrid::kNearestLimit)) return nullptr;
  return &blocks_[static_cast<std::size_t>(best)];
}
