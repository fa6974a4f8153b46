#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage_map.h"

namespace tuvrel::stages {

// One broken stage rule (see docs/STAGES.md for the numbered rules).
struct Finding {
  int rule = 0;
  std::string where;  // "tile 3", "creature 1" or "map"
  std::string text;
};

const char* RuleTitle(int rule);
// "FILE: rule 4 (passages): tile 3: ..."
std::string DescribeFinding(const std::string& file, const Finding& finding);

// Every rule that one map breaks. Without a map number the size rules that
// depend on it (tile and view counts, the practice rules) are left out.
std::vector<Finding> CheckMap(const Map& map, std::optional<int> map_number);

// Two maps have the same key exactly when they are the same stage: the same
// tiles at the same places, up to moving the whole field, and the same paths.
std::string StageKey(const Map& map);

}  // namespace tuvrel::stages
