/*
 * Checks a map before anything is built from it and describes the first fault found. The helpers
 * return an empty string when all is well, so each caller passes on the first non-empty answer.
 * The order matters: an empty map is refused first, then the tiles are checked, then the
 * creatures, whose steps index into those tiles.
 */
#include "game/world/MapCheck.h"

#include <cstddef>
#include <vector>

#include "game/core/Condition.h"

namespace {

constexpr std::size_t kSides = 6;

std::string Index(const char* key, std::size_t i) {
  return std::string(key) + "[" + std::to_string(i) + "]";
}

std::string Entries(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " entry" : " entries");
}

template <class T>
std::string SideArrayFault(const std::vector<T>& values, const std::string& where) {
  // Only too few entries are a fault; a longer array passes.
  if (values.size() >= kSides) return "";
  return where + ": " + Entries(values.size()) + ", expected one per side (6)";
}

std::string TileFault(const Block& block, std::size_t i) {
  if (block.isWater) return SideArrayFault(block.colors, Index("blocks", i) + ".colors");
  return SideArrayFault(block.gates, Index("blocks", i) + ".gates");
}

std::string CreatureFault(const Map& map, std::size_t m, std::size_t min_steps) {
  const std::vector<int>& steps = map.monsters[m].steps;
  const std::string where = Index("monsters", m) + ".steps";
  if (steps.size() < min_steps) {
    return where + ": " + std::to_string(steps.size()) + (steps.size() == 1 ? " step" : " steps") +
           ", the creature needs at least " + std::to_string(min_steps);
  }
  // All steps are checked before steps[0] is used as an index below. The upper bound in the
  // message cannot wrap around, since FirstFault has already refused a map without tiles.
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (steps[k] < 0 || static_cast<std::size_t>(steps[k]) >= map.blocks.size()) {
      return Index(where.c_str(), k) + ": tile " + std::to_string(steps[k]) +
             " is outside blocks (0 to " + std::to_string(map.blocks.size() - 1) + ")";
    }
  }
  // Reached without steps only when min_steps is 0; there is then no starting tile to check.
  if (steps.empty()) return "";
  const std::size_t start = static_cast<std::size_t>(steps[0]);
  // The starting tile may be water, and for water TileFault looks at the colours only, so its
  // gates are checked here.
  return SideArrayFault(map.blocks[start].gates,
                        Index("blocks", start) + ".gates (start of " + Index("monsters", m) + ")");
}

std::string FirstFault(const Map& map, std::size_t min_steps) {
  if (map.blocks.empty()) return "blocks: the map has no tiles";
  const std::size_t capacity = Condition::dozo_storage.size();
  if (map.monsters.size() > capacity) {
    return "monsters: " + std::to_string(map.monsters.size()) + " creatures, at most " +
           std::to_string(capacity);
  }
  for (std::size_t i = 0; i < map.blocks.size(); ++i) {
    if (std::string fault = TileFault(map.blocks[i], i); !fault.empty()) return fault;
  }
  for (std::size_t m = 0; m < map.monsters.size(); ++m) {
    if (std::string fault = CreatureFault(map, m, min_steps); !fault.empty()) return fault;
  }
  return "";
}

}  // namespace

std::string FindMapFault(const Map& map, const std::string& file_name, int min_steps) {
  // A negative minimum counts as 0. Converted directly to the unsigned type it would become a huge
  // number, and every creature would seem to have too few steps.
  std::string fault = FirstFault(map, min_steps < 0 ? 0 : static_cast<std::size_t>(min_steps));
  return fault.empty() ? fault : file_name + ": " + fault;
}
