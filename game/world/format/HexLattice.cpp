/*
 * Numbers a tile's open sides as bits, matches such a number to a passage model and its turn, and
 * converts between tiles, world positions and lattice points. The passage and bend tables are
 * searched for an exact land number, while the side steps drive Neighbour, which SideToward tries
 * side by side. Lattice coordinates are computed in whole ten-thousandths first, and
 * LatticePointOf checks its rounded guess against them. Nothing is kept between calls.
 */
#include "game/world/format/HexLattice.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace HexGrid {
namespace {

using GameDefine::LANDTYPE;

struct PassageRow {
  int land_number;
  // Each turn adds 60 degrees to the unturned model's openings: the dead end's 180 plus two turns
  // is 300, the angle of side 0, so 0b100000 takes 2.
  Passage passage;
};

// The unturned models: the straight passage joins the sides at 0 and 180
// degrees, the curve those at 0 and 240, the dead end opens at 180.
constexpr PassageRow kPassages[] = {
    {0b100000, {LANDTYPE::DEAD_END, 2}}, {0b010000, {LANDTYPE::DEAD_END, 3}},
    {0b001000, {LANDTYPE::DEAD_END, 4}}, {0b000100, {LANDTYPE::DEAD_END, 5}},
    {0b000010, {LANDTYPE::DEAD_END, 6}}, {0b000001, {LANDTYPE::DEAD_END, 7}},
    {0b100100, {LANDTYPE::STRAIGHT, 2}}, {0b010010, {LANDTYPE::STRAIGHT, 3}},
    {0b001001, {LANDTYPE::STRAIGHT, 4}}, {0b101000, {LANDTYPE::CURVE, 1}},
    {0b010100, {LANDTYPE::CURVE, 2}},    {0b001010, {LANDTYPE::CURVE, 3}},
    {0b000101, {LANDTYPE::CURVE, 4}},    {0b100010, {LANDTYPE::CURVE, 5}},
    {0b010001, {LANDTYPE::CURVE, 6}},
};

// A creature on a curve stands toward the side between the two open ones.
struct BendRow {
  int land_number;
  float bend_degrees;
};
constexpr BendRow kBends[] = {
    {0b101000, 0.0f},   {0b010100, 60.0f},  {0b001010, 120.0f},
    {0b000101, 180.0f}, {0b100010, 240.0f}, {0b010001, 300.0f},
};

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Lattice steps of the six sides, in (q, r).
constexpr int kSideDq[kSideCount] = {-1, 0, 1, 1, 0, -1};
// Opposite sides hold opposite steps, so crossing side 0, (-1, 1), and then side 3, (1, -1), leads
// back to the start.
constexpr int kSideDr[kSideCount] = {1, 1, 0, -1, -1, 0};

// Half of the last of four decimals, with room for the rounding of a float.
constexpr double kLatticeTolerance = 0.00006;

}  // namespace

int GetLandNumber(const std::vector<bool>& flags) {
  // Unsigned, so that an overlong array wraps instead of overflowing.
  unsigned number = 0;
  for (bool flag : flags) number = number * 2u + (flag ? 1u : 0u);
  return static_cast<int>(number);
}

std::string BitString(int land_number) {
  unsigned number = static_cast<unsigned>(land_number);
  std::string bits;
  // Digits come out lowest first, so each goes in at the front; 0 skips the loop and becomes all
  // padding.
  for (; number != 0; number /= 2u) bits.insert(bits.begin(), number % 2u ? '1' : '0');
  if (bits.size() < 6) bits.insert(0, 6 - bits.size(), '0');
  return bits;
}

std::optional<Passage> FindPassage(int land_number) {
  for (const PassageRow& row : kPassages)
    if (row.land_number == land_number) return row.passage;
  return std::nullopt;
}

glm::vec3 GetBlockPosition(const Block& block) {
  const float size = static_cast<float>(GameDefine::HEX_SIZE);
  return {size * block.x, GameDefine::MAP_BOTTOM_HEIGHT, size * block.y};
}

glm::vec3 GetBlockPosition(const std::vector<Block>& blocks, int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= blocks.size())
    return {0.0f, GameDefine::MAP_BOTTOM_HEIGHT, 0.0f};
  return GetBlockPosition(blocks[static_cast<std::size_t>(id)]);
}

glm::vec3 GetAdjustDirctionIfCurve(int num, glm::vec3 v) {
  for (const BendRow& row : kBends) {
    if (row.land_number != num) continue;
    return glm::angleAxis(glm::radians(row.bend_degrees), glm::vec3(0.0f, 1.0f, 0.0f)) * v;
  }
  return glm::vec3(0.0f);
}

int GetLandBitIndex(float dx, float dz) {
  if (dz > 0.0f) {
    if (dx < 0.0f) return 0;
    if (dx > 0.0f) return 2;
    return 1;
  }
  // Below the middle the left test is against -0.1, not 0.
  if (dx < -0.1f) return 5;
  if (dx > 0.0f) return 3;
  // A dx from -0.1 to 0 ends here, so SideOffset(4, 1), whose dx rounds to about -0.00000009
  // instead of 0, still gives side 4.
  return 4;
}

int ConvertOppositeIndex(int index) {
  return index < 3 ? index + 3 : index - 3;
}

const Block* GetNearestBlock(const std::vector<Block>& blocks, glm::vec3 pos) {
  const float size = static_cast<float>(GameDefine::HEX_SIZE);
  float best_distance = 999.0f;
  const Block* best = nullptr;
  for (const Block& block : blocks) {
    const float d = std::hypot(size * block.x - pos.x, size * block.y - pos.z);
    if (d < best_distance) {
      best_distance = d;
      best = &block;
    }
  }
  // The result points into `blocks`, so it holds only until that vector reallocates or is
  // destroyed.
  return best_distance < kNearestLimit ? best : nullptr;
}

glm::vec3 SideOffset(int side, float length) {
  const float theta = static_cast<float>(side - 1) * 60.0f * kDegreesToRadians;
  return {std::sin(theta) * length, 0.0f, std::cos(theta) * length};
}

Hex Neighbour(Hex h, int side) {
  return {h.q + kSideDq[side], h.r + kSideDr[side]};
}

std::optional<int> SideToward(Hex from, Hex to) {
  for (int s = 0; s < kSideCount; ++s)
    if (Neighbour(from, s) == to) return s;
  return std::nullopt;
}

long long LatticeXUnits(Hex h) {
  return 15155LL * h.q;
}
long long LatticeYUnits(Hex h) {
  return 17500LL * h.r + 8750LL * h.q;
}
double LatticeX(Hex h) {
  return static_cast<double>(LatticeXUnits(h)) / 10000.0;
}
double LatticeY(Hex h) {
  return static_cast<double>(LatticeYUnits(h)) / 10000.0;
}

std::optional<Hex> LatticePointOf(double x, double y) {
  // The bound keeps both rounded quotients within an int; lround has no usable result for
  // infinities or NaN.
  if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
    return std::nullopt;
  Hex h;
  // q comes first because y depends on it: (3.031, 3.5) gives q = 2, then r = (3.5 - 1.75) / 1.75
  // = 1.
  h.q = static_cast<int>(std::lround(x / 1.5155));
  h.r = static_cast<int>(std::lround((y - 0.875 * h.q) / 1.75));
  // Rounding finds a candidate for any point, so the distance decides: x = 1.516 also rounds to q
  // = 1 but lies 0.0005 off and is refused.
  if (std::abs(x - LatticeX(h)) > kLatticeTolerance ||
      std::abs(y - LatticeY(h)) > kLatticeTolerance)
    return std::nullopt;
  return h;
}

}  // namespace HexGrid
