#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage_map.h"

namespace tuvrel::kit {

// What the table needs to play one stage, or, for a whole set of stages, the
// most that any one of them needs of each piece.
struct PieceCounts {
  int water_tiles = 0;
  int straight_tiles = 0;
  int curve_tiles = 0;
  int dead_end_tiles = 0;
  int creatures = 0;
  // View point markers run from 1 to this number (the highest window).
  int view_points = 0;

  bool operator==(const PieceCounts&) const = default;
};

// The pieces of one stage. A land tile whose gates are no passage is an error
// naming the tile ("blocks[3]: gates 110000 are no passage").
struct StageNeeds {
  std::optional<PieceCounts> counts;
  std::string error;
};
StageNeeds CountStagePieces(const stages::Map& map);

// The kit for a set of stages: the most of each piece any stage needs, and
// the map number that needs it (the first such map).
struct KitNeeds {
  PieceCounts counts;
  PieceCounts map_numbers;
  int maps_read = 0;
};

struct NeedsResult {
  std::optional<KitNeeds> needs;
  // One line per problem, each naming the file.
  std::vector<std::string> errors;
};

// Reads every mapNNNNN.json in `dir`.
NeedsResult ReadKitNeeds(const std::string& dir);

// The folder of the maps the game ships with.
std::string ShippedMapDir();

}  // namespace tuvrel::kit
