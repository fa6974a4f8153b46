#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lattice.h"

namespace tuvrel::stages {

// One creature: its path as tile indices, from its starting tile to the
// tile where its walk ends.
struct Monster {
  std::vector<int> steps;
};

// One hexagonal tile of the ruin.
struct Block {
  bool is_water = true;
  double x = 0.0;
  double y = 0.0;
  std::array<int, kSideCount> colors{-1, -1, -1, -1, -1, -1};
  int view_no = -1;
  Gates gates{};
};

// One stage: its creatures and its tiles.
struct Map {
  std::vector<Monster> monsters;
  std::vector<Block> blocks;
};

// The map file's number part: at least five digits, zero padded.
std::string FormatMapName(int num);
// "map" + FormatMapName(num) + ".json".
std::string MapFileName(int num);
// The number in a file name of the form mapNNNNN.json (any folder), if any.
std::optional<int> MapNumberFromPath(const std::string& path);

struct MapReadResult {
  std::optional<Map> map;
  // One line per problem, each naming the key concerned.
  std::vector<std::string> errors;
};

// Reads a map file's text. Keys besides those of the records are ignored;
// missing keys and wrong types are errors.
MapReadResult ReadMap(const std::string& text);

// The map file text: one line per creature and per tile, x and y with
// exactly four decimals, so that equal maps give equal bytes.
std::string WriteMap(const Map& map);

}  // namespace tuvrel::stages
