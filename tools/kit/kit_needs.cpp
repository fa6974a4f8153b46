/*
 * Works out how many of each piece a set of maps calls for. ReadKitNeeds gathers the numbered map
 * files of a folder, parses them in number order, counts each map with CountStagePieces and folds
 * the counts into one KitNeeds through Merge. Problems with single maps are collected so that one
 * run reports them together, but a single problem is enough to withhold the needs.
 */
#include "kit_needs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "lattice.h"

namespace tuvrel::kit {
namespace {

namespace fs = std::filesystem;

// Keeps the larger count and the first map that needs it.
void TakeMax(int count, int map_number, int& best, int& best_map) {
  // On a tie the earlier map stays: counts of 3, 5 and 5 in maps 1, 2 and 4 leave 5 and map 2. A
  // piece that no map needs keeps map number 0.
  if (count > best) {
    best = count;
    best_map = map_number;
  }
}

// Each field has its own maximum, so the result may match no single stage: 4 straight and 1 curve
// merged with 2 straight and 3 curves gives 4 and 3. `map_numbers` has the same fields but holds
// map numbers, not counts.
void Merge(const PieceCounts& stage, int map_number, KitNeeds& kit) {
  PieceCounts& c = kit.counts;
  PieceCounts& m = kit.map_numbers;
  TakeMax(stage.water_tiles, map_number, c.water_tiles, m.water_tiles);
  TakeMax(stage.straight_tiles, map_number, c.straight_tiles, m.straight_tiles);
  TakeMax(stage.curve_tiles, map_number, c.curve_tiles, m.curve_tiles);
  TakeMax(stage.dead_end_tiles, map_number, c.dead_end_tiles, m.dead_end_tiles);
  TakeMax(stage.creatures, map_number, c.creatures, m.creatures);
  TakeMax(stage.view_points, map_number, c.view_points, m.view_points);
}

// No value means that the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

StageNeeds CountStagePieces(const stages::Map& map) {
  PieceCounts counts;
  counts.creatures = static_cast<int>(map.monsters.size());
  for (size_t i = 0; i < map.blocks.size(); ++i) {
    const stages::Block& block = map.blocks[i];
    if (block.isWater) {
      ++counts.water_tiles;
      // `viewNo` counts from 0 and markers from 1, so a highest window of 2 needs 3 markers, even
      // when a lower one is not on the map.
      counts.view_points = std::max(counts.view_points, block.viewNo + 1);
      // Leaves before the gates are classified, so the gates of a water tile are not checked.
      continue;
    }
    switch (stages::ClassifyGates(block.gates)) {
      case stages::PassageKind::kStraight:
        ++counts.straight_tiles;
        break;
      case stages::PassageKind::kCurve:
        ++counts.curve_tiles;
        break;
      case stages::PassageKind::kDeadEnd:
        ++counts.dead_end_tiles;
        break;
      case stages::PassageKind::kNone:
        return {std::nullopt, "blocks[" + std::to_string(i) + "]: gates " +
                                  stages::GateString(block.gates) + " are no passage"};
    }
  }
  return {counts, ""};
}

NeedsResult ReadKitNeeds(const std::string& dir) {
  NeedsResult result;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    result.errors.push_back(dir + ": no such folder of maps");
    return result;
  }
  // Map number order, so that the first map to need the most is found.
  std::map<int, fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    std::optional<int> number = stages::MapNumberFromPath(name);
    if (number && entry.is_regular_file()) files[*number] = entry.path();
  }
  // Set when the folder could not be opened; the loop above then had nothing to walk.
  if (ec) {
    result.errors.push_back(dir + ": " + ec.message());
    return result;
  }
  if (files.empty()) {
    result.errors.push_back(dir + ": no map files (mapNNNNN.json)");
    return result;
  }
  KitNeeds kit;
  for (const auto& [number, path] : files) {
    const std::optional<std::string> text = ReadText(path);
    if (!text) {
      result.errors.push_back(path.string() + ": cannot be read");
      continue;
    }
    MapFormat::Reading read = MapFormat::ReadMapText(*text);
    for (const std::string& error : read.errors)
      result.errors.push_back(path.string() + ": " + error);
    // A reading can bring errors and still a map. Such a map is counted, but its errors withhold
    // the needs at the end.
    if (!read.map) continue;
    StageNeeds stage = CountStagePieces(*read.map);
    if (!stage.counts) {
      result.errors.push_back(path.string() + ": " + stage.error);
      continue;
    }
    Merge(*stage.counts, number, kit);
    ++kit.maps_read;
  }
  if (result.errors.empty()) result.needs = kit;
  return result;
}

std::string ShippedMapDir() {
  return TUVREL_KIT_MAP_DIR;
}

}  // namespace tuvrel::kit
