#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage_map.h"
#include "tile_field.h"
#include "validator.h"

namespace tuvrel::stages {

// What the rule checks share while checking one map.
struct CheckContext {
  CheckContext(const Map& checked, std::vector<Finding>& out)
      : map(checked), field(TileField::OfBlocks(checked.blocks)), findings(out) {}

  void Add(int rule, std::string where, std::string text) {
    findings.push_back({rule, std::move(where), std::move(text)});
  }
  bool IsLand(int tile) const { return !map.blocks[tile].is_water; }
  bool IsViewTile(int tile) const {
    return map.blocks[tile].is_water && map.blocks[tile].view_no >= 0;
  }
  int Tiles() const { return static_cast<int>(map.blocks.size()); }

  const Map& map;
  TileField field;
  std::vector<Finding>& findings;
};

std::string TileName(int tile);
std::string CreatureName(int creature);

void CheckFieldRules(CheckContext& ctx, std::optional<int> map_number);
void CheckTileRules(CheckContext& ctx);
void CheckCreatureRules(CheckContext& ctx);
void CheckPracticeRules(CheckContext& ctx);

}  // namespace tuvrel::stages
