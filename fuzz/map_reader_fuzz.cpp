// The map reader and the checks the ruin builder makes before it builds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/json_reader.h"
#include "game/world/MapCheck.h"
#include "game/world/MapReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const Map map = ReadMapText(text, "MapData/map00001");
    const std::string fault = FindMapFault(map, "MapData/map00001", 2);
    if (!fault.empty() && fault.rfind("MapData/map00001", 0) != 0) std::abort();
  } catch (const engine::JsonError& e) {
    // A refused map must say which file it was.
    if (std::string(e.what()).find("MapData/map00001") == std::string::npos) std::abort();
  }
  return 0;
}
