#pragma once

#include "stage_map.h"

namespace tuvrel::stages {

// Figures of one stage that tell how much it asks of memory.
struct StageStats {
  int tiles = 0;
  int land = 0;
  int shortest_path = 0;
  int longest_path = 0;
  int path_land = 0;     // distinct land tiles that some creature starts on or walks through
  int land_steps = 0;    // land tiles on the three paths together, counted per path
  int tunnels = 0;       // groups of land tiles joined through open sides (a lone one counts)
  int longest_walk = 0;  // most land tiles one creature walks in a row
};

// For a map that passes the stage rules.
StageStats ComputeStats(const Map& map);

}  // namespace tuvrel::stages
