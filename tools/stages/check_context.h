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

  // A map's report stops at kMaxFindings lines; the last says how many more.
  static constexpr size_t kMaxFindings = 50;
  void Add(int rule, std::string where, std::string text) {
    if (findings.size() + 1 < kMaxFindings)
      findings.push_back({rule, std::move(where), std::move(text)});
    else
      ++dropped;
  }
  // Called once all rules are checked.
  void CloseReport() {
    if (dropped > 0)
      findings.push_back({0, "map", "and " + std::to_string(dropped) + " more findings"});
  }
  bool IsLand(int tile) const { return !map.blocks[tile].isWater; }
  bool IsViewTile(int tile) const {
    return map.blocks[tile].isWater && map.blocks[tile].viewNo >= 0;
  }
  int Tiles() const { return static_cast<int>(map.blocks.size()); }

  const Map& map;
  TileField field;
  std::vector<Finding>& findings;
  size_t dropped = 0;
};

std::string TileName(int tile);
std::string CreatureName(int creature);

void CheckFieldRules(CheckContext& ctx, std::optional<int> map_number);
void CheckTileRules(CheckContext& ctx);
void CheckCreatureRules(CheckContext& ctx);
void CheckPracticeRules(CheckContext& ctx);

}  // namespace tuvrel::stages
