// The one reading of a map file, shared by the game and the content tools:
// whatever the text, it either gives a map within the limits or says why
// not, in a bounded number of lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/world/format/MapFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const MapFormat::Reading reading = MapFormat::ReadMapText(text);
  if (reading.map.has_value() == !reading.errors.empty()) std::abort();
  if (reading.errors.size() > MapFormat::MAX_ERRORS) std::abort();
  if (!reading.map) return 0;
  const Map& map = *reading.map;
  if (map.blocks.empty() || map.blocks.size() > MapFormat::MAX_TILES) std::abort();
  if (map.monsters.size() > MapFormat::MAX_CREATURES) std::abort();
  for (const Monster& monster : map.monsters) {
    if (monster.steps.size() < MapFormat::MIN_STEPS || monster.steps.size() > MapFormat::MAX_STEPS)
      std::abort();
    for (int step : monster.steps)
      if (step < 0 || static_cast<std::size_t>(step) >= map.blocks.size()) std::abort();
  }
  for (const Block& block : map.blocks)
    if (block.gates.size() != 6 || block.colors.size() != 6) std::abort();
  return 0;
}
