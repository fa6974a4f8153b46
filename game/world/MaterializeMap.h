#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/behaviour.h"
#include "game/core/GameDefine.h"
#include "game/world/Map.h"
#include "game/world/format/TileLookup.h"

// Builds the ruin of the current stage when its object is created: a water or
// land piece for every tile, reliefs on the water tiles' sides (and flat walls
// where no passage enters, outside the answer scene), the view points and the
// creatures. Needs a MapLoader on the same object.
//
// A map that cannot be read is logged, nothing is built, the player is told
// that the stage could not be read, and the game goes back to the menu.
class MaterializeMap : public engine::Behaviour {
 public:
  // The stage's map; empty when it could not be read.
  Map map;
  // True once the map was read and the ruin built.
  bool is_built = false;

  void OnCreate() override;

  bool IsAnswerScene() const;
  void CreateTiles(const std::vector<Block>& blocks);
  void CreateWaterBlock(const Block& block, glm::vec3 pos);
  void CreateLandBase(const Block& block, glm::vec3 pos);
  void CreateLandBlock(const Block& block, glm::vec3 pos) { CreateLandBase(block, pos); }
  // Copies the land piece of `type` at `pos`, turned by angleNum * 60 degrees.
  engine::Object* InstantiateLandBlock(GameDefine::LANDTYPE type, glm::vec3 pos, int angleNum);
  std::string GetFileNameByLandType(GameDefine::LANDTYPE type) const;
  // The relief of a GameDefine::COLOR value; any other value gives white.
  std::string GetWallName(std::optional<int> colorNum = std::nullopt) const;
  void CreateLandWall(glm::vec3 pos);
  // Whether the water tile at `pos` gets a flat wall toward `search_pos`, the
  // centre of its neighbour across that side.
  bool CanPlaceWall(glm::vec3 pos, glm::vec3 search_pos) const;
  void CreateViewPoint(const Block& block, glm::vec3 pos);
  void LocateMonster();
  // The centre of the tile of step `step_id` of creature `monster_id`, at the
  // creatures' height; the point above the origin for ids outside the map.
  static glm::vec3 GetMonsterPosition(const Map& map, int monster_id, int step_id);
  // Where a creature starting on a water tile at `pos` stands instead,
  // relative to `pos`: a few units toward `next`, the centre of its next tile.
  static glm::vec3 StandAside(glm::vec3 pos, glm::vec3 next);

  // The tile geometry (shared with the hint cards through HexGrid).
  static int GetLandNumber(const std::vector<bool>& flags);
  GameDefine::LANDTYPE GetLandTypeByGates(const std::vector<bool>& gates) const;
  static glm::vec3 GetBlockPosition(const Block& block);
  static glm::vec3 GetBlockPosition(const std::vector<Block>& blocks, int id);
  static glm::vec3 GetAdjustDirctionIfCurve(int num, glm::vec3 v);
  static int GetLandBitIndex(float dx, float dz);
  static int ConvertOppositeIndex(int index);
  static const Block* GetNearestBlock(const std::vector<Block>& blocks, glm::vec3 pos);

 private:
  // "Answer" in the answer scene, "Game" otherwise.
  std::string Folder() const;
  void GiveUp(const std::string& error);

  // The tiles of `map` by place, so that finding a water tile's neighbours
  // does not search every tile; set with `map`.
  std::optional<TileLookup> tiles_;
  // The pieces made while the ruin is built that never move afterwards.
  std::vector<engine::Object*> still_pieces_;
};
