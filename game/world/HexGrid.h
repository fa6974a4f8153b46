#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/core/GameDefine.h"
#include "game/world/Block.h"

namespace engine {
class World;
}

// The geometry of the ruin's hexagonal tiles, shared by the ruin builder, the
// hint cards and the answer walkthrough.
//
// Side i of a tile faces the angle (i - 1) * 60 degrees, measured from +z
// toward +x; side 1 faces +z (up on the map). A tile with map coordinates
// (x, y) stands at world (11 x, -10, 11 y).
namespace HexGrid {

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
// The passage kind of `gates`; for gates that form no passage, DEAD_END after
// the log line "ERROR!! no_land".
GameDefine::LANDTYPE GetLandTypeByGates(const std::vector<bool>& gates, engine::World& world);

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
// horizontal plane (the first of equally near ones), or nullptr.
const Block* GetNearestBlock(const std::vector<Block>& blocks, glm::vec3 pos);

// The horizontal offset of `length` toward side `side`, computed as the ruin
// builder does it: sine and cosine of the side's angle in single precision.
glm::vec3 SideOffset(int side, float length);

}  // namespace HexGrid
