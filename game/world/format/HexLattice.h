#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/core/GameDefine.h"
#include "game/world/Block.h"

// The geometry of the ruin's hexagonal tiles, shared by the ruin builder, the
// hint cards, the answer walkthrough and the content tools.
//
// Side i of a tile faces the angle (i - 1) * 60 degrees, measured from +z
// toward +x; side 1 faces +z (up on the map), and the sides follow each other
// clockwise seen from above. A tile with map coordinates (x, y) stands at
// world (11 x, -10, 11 y).
namespace HexGrid {

inline constexpr int kSideCount = 6;

// The passage on a land tile: its kind and how many 60-degree turns its
// model gets.
struct Passage {
  GameDefine::LANDTYPE kind;
  int turn_number;
};

// `flags` read as a base-2 number with flags[0] as the highest digit.
int GetLandNumber(const std::vector<bool>& flags);
// The land number in base 2, padded on the left with "0" to six characters.
std::string BitString(int land_number);
// The passage a land number forms, or nothing for a number that forms none
// (no open side, two neighbouring open sides, three or more).
std::optional<Passage> FindPassage(int land_number);

glm::vec3 GetBlockPosition(const Block& block);
// The same for blocks[id]; an id outside the array gives the origin of the floor.
glm::vec3 GetBlockPosition(const std::vector<Block>& blocks, int id);
// For a curve's land number, `v` turned by the angle of the curve's middle
// side about the vertical axis; the zero vector for any other number.
glm::vec3 GetAdjustDirctionIfCurve(int num, glm::vec3 v);
// The side of a tile that a horizontal direction points through.
int GetLandBitIndex(float dx, float dz);
int ConvertOppositeIndex(int index);
// The tile whose centre lies within 0.2 world units of `pos` in the
// horizontal plane (the first of equally near ones), or nullptr. Searches
// every tile; the ruin builder uses a TileLookup instead.
const Block* GetNearestBlock(const std::vector<Block>& blocks, glm::vec3 pos);
// How near a tile's centre must be to count as found.
inline constexpr float kNearestLimit = 0.2f;

// The horizontal offset of `length` toward side `side`, computed as the ruin
// builder does it: sine and cosine of the side's angle in single precision.
glm::vec3 SideOffset(int side, float length);

// A point of the lattice of tile centres: map x = 1.5155 q,
// map y = 1.75 r + 0.875 q.
struct Hex {
  int q = 0;
  int r = 0;
  auto operator<=>(const Hex&) const = default;
};

// The lattice point across `side` (0 to 5).
Hex Neighbour(Hex h, int side);
// The side of `from` across which `to` lies, if they are neighbours.
std::optional<int> SideToward(Hex from, Hex to);
// Map coordinates of a lattice point in ten-thousandths of a map unit; exact.
long long LatticeXUnits(Hex h);
long long LatticeYUnits(Hex h);
double LatticeX(Hex h);
double LatticeY(Hex h);
// The lattice point at map (x, y), if (x, y) is one to within the last of
// four decimals.
std::optional<Hex> LatticePointOf(double x, double y);

}  // namespace HexGrid
