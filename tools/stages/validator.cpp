/*
 * Collects the broken rules of one map as findings, words a finding as text, and builds a text key
 * for comparing stages. CheckMap tests the block shape first and runs the rule groups over one
 * shared context only if that passes. StageKey does not rely on those checks, so it copes with
 * off-lattice tiles and path steps outside the field.
 */
#include "validator.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "check_context.h"

namespace tuvrel::stages {

std::string TileName(int tile) {
  return "tile " + std::to_string(tile);
}
std::string CreatureName(int creature) {
  return "creature " + std::to_string(creature);
}

const char* RuleTitle(int rule) {
  static const char* const kTitles[] = {
      "format",         "lattice", "sizes",       "land share", "passages", "open sides",
      "land colors",    "reliefs", "water gates", "paths",      "meeting",  "following passages",
      "starts in view", "the set", "practice"};
  // Rules 0 to 14 index the 15 titles; a new title needs this bound raised too.
  if (rule < 0 || rule > 14) return "?";
  return kTitles[rule];
}

std::string DescribeFinding(const std::string& file, const Finding& finding) {
  return file + ": rule " + std::to_string(finding.rule) + " (" + RuleTitle(finding.rule) +
         "): " + finding.where + ": " + finding.text;
}

std::vector<Finding> CheckMap(const Map& map, std::optional<int> map_number) {
  std::vector<Finding> findings;
  // The rules read six colours and six gates of every tile, as the map
  // format gives them; a map made otherwise is not checked further.
  for (int t = 0; t < static_cast<int>(map.blocks.size()); ++t) {
    const Block& b = map.blocks[t];
    if (b.colors.size() != kSideCount || b.gates.size() != kSideCount)
      findings.push_back({0, TileName(t), "needs six colours and six gates"});
  }
  if (!findings.empty()) return findings;
  CheckContext ctx(map, findings);
  CheckFieldRules(ctx, map_number);
  CheckTileRules(ctx);
  CheckCreatureRules(ctx);
  // An empty optional never equals 0, so a map without a number skips these.
  if (map_number == 0) CheckPracticeRules(ctx);
  ctx.CloseReport();
  return findings;
}

std::string StageKey(const Map& map) {
  const TileField field = TileField::OfBlocks(map.blocks);
  int min_q = INT_MAX;
  int min_r = INT_MAX;
  bool on_lattice = true;
  for (int t = 0; t < field.size(); ++t) {
    if (!field.PointOf(t)) {
      on_lattice = false;
      break;
    }
    min_q = std::min(min_q, field.PointOf(t)->q);
  }
  // Moving the field by whole lattice steps keeps the stage the same.
  for (int t = 0; on_lattice && t < field.size(); ++t) {
    const Hex h = *field.PointOf(t);
    // Only tiles with the smallest q count, so the anchor is a real tile and lands on 0,0. Points
    // (2,5), (2,3), (3,1) give min_q 2 and min_r 3, and become 0,2, 0,0 and 1,-2.
    if (h.q == min_q) min_r = std::min(min_r, h.r);
  }
  auto place = [&](int tile) {
    if (tile < 0 || tile >= field.size()) return "?" + std::to_string(tile);
    const Block& b = map.blocks[tile];
    // One off-lattice tile switches the whole field to raw x,y, so such a key changes when the
    // field moves.
    if (!on_lattice) return std::to_string(b.x) + "," + std::to_string(b.y);
    const Hex h = *field.PointOf(tile);
    return std::to_string(h.q - min_q) + "," + std::to_string(h.r - min_r);
  };
  std::vector<std::string> tiles;
  for (int t = 0; t < field.size(); ++t) {
    const Block& b = map.blocks[t];
    std::ostringstream out;
    out << place(t) << (b.isWater ? " w" : " l") << GateString(b.gates) << " v" << b.viewNo;
    for (int c : b.colors) out << " " << c;
    tiles.push_back(out.str());
  }
  // Sorting removes the block order from the key; paths are written as places, not tile numbers,
  // for the same reason.
  std::sort(tiles.begin(), tiles.end());
  std::ostringstream key;
  for (const std::string& t : tiles) key << t << ";";
  for (const Monster& m : map.monsters) {
    key << "|";
    for (int s : m.steps) key << place(s) << ";";
  }
  return key.str();
}

}  // namespace tuvrel::stages
