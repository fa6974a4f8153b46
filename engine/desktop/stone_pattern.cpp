#include "engine/desktop/stone_pattern.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop::stone_pattern {

namespace {

// Wear's grain: about 1.7 lattice cells a world unit, a whole number of
// them across each repeat.
constexpr float kGrainPerUnit = 1.7f;

float Fract(float v) {
  return v - std::floor(v);
}

// A cheap hash of a lattice point, from 0 to 1.
float Hash(glm::vec2 p) {
  glm::vec3 q(Fract(p.x * 0.1031f), Fract(p.y * 0.1031f), Fract(p.x * 0.1031f));
  q += glm::dot(q, glm::vec3(q.y, q.z, q.x) + 33.33f);
  return Fract((q.x + q.y) * q.z);
}

int Wrap(int i, int n) {
  return ((i % n) + n) % n;
}

// Value noise at `p` in lattice cells, its lattice repeating every `cells`.
float Noise(glm::vec2 p, glm::ivec2 cells) {
  const glm::vec2 i = glm::floor(p);
  glm::vec2 f = p - i;
  f = f * f * (3.0f - 2.0f * f);
  auto at = [&](int dx, int dy) {
    return Hash(glm::vec2(Wrap(static_cast<int>(i.x) + dx, cells.x),
                          Wrap(static_cast<int>(i.y) + dy, cells.y)));
  };
  const float bottom = at(0, 0) + (at(1, 0) - at(0, 0)) * f.x;
  const float top = at(0, 1) + (at(1, 1) - at(0, 1)) * f.x;
  return bottom + (top - bottom) * f.y;
}

float SmoothStep(float low, float high, float v) {
  const float t = std::clamp((v - low) / (high - low), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

struct ShadeWear {
  float shade = 0.0f;
  float wear = 0.0f;
};

// Staggered blocks of `block` units, `blocks` of them a repeat, at the
// point `uv` (world units) of the pattern.
ShadeWear Dressed(glm::vec2 uv, glm::vec2 block, glm::ivec2 blocks) {
  glm::vec2 cell = uv / block;
  cell.x += 0.5f * static_cast<float>(Wrap(static_cast<int>(std::floor(cell.y)), 2));
  const glm::vec2 id = glm::floor(cell);
  const glm::vec2 f = cell - id;
  const glm::vec2 edge = glm::min(f, 1.0f - f) * block;
  const float joint = SmoothStep(0.03f, 0.09f, std::min(edge.x, edge.y));
  const float tone = 0.82f + 0.3f * Hash(glm::vec2(Wrap(static_cast<int>(id.x), blocks.x),
                                                   Wrap(static_cast<int>(id.y), blocks.y)));
  const glm::vec2 period = block * glm::vec2(blocks);
  const glm::ivec2 grain_cells(glm::round(period * kGrainPerUnit));
  const float wear = Noise(uv / period * glm::vec2(grain_cells), grain_cells);
  const float shade = tone * (0.78f + 0.4f * wear) * (0.5f + 0.5f * joint);
  return {shade, wear};
}

}  // namespace

Picture Stone(int size) {
  Picture picture{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
  std::uint8_t* out = picture.data.data();
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec2 at = (glm::vec2(x, y) + 0.5f) / static_cast<float>(size);
      const ShadeWear wall = Dressed(at * kWallPeriod, kWallBlock, kWallBlocks);
      const ShadeWear floor = Dressed(at * kFloorPeriod, kFloorBlock, kFloorBlocks);
      *out++ = Byte(wall.shade / kShadeRange);
      *out++ = Byte(wall.wear);
      *out++ = Byte(floor.shade / kShadeRange);
      *out++ = Byte(floor.wear);
    }
  return picture;
}

}  // namespace engine::desktop::stone_pattern
