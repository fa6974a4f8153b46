#pragma once

#include <string>

#include "engine/behaviour.h"
#include "game/world/Map.h"

namespace engine {
class World;
}

// Reads stage maps from the text resources "MapData/map" + five-digit number.
// It sits on the object of the behaviour that uses it; every call reads and
// parses the resource again.
class MapLoader : public engine::Behaviour {
 public:
  // The map of `level`. A map that cannot be read is logged and gives an
  // empty Map; TryGetMapDataByLevel tells the caller instead.
  Map GetMapDataByLevel(int level);
  // False, with `error` naming the resource, the key path and what is wrong,
  // when the resource is missing or the map format refuses it (MapFormat:
  // not JSON, a missing key, a wrong type, a step outside the tiles, a map
  // beyond the limits); `out` is left as it was then.
  bool TryGetMapDataByLevel(int level, Map& out, std::string& error);

  // The decimal digits of `num`, padded on the left with "0" to five characters.
  static std::string FormatMapName(int num);
  // "MapData/map" followed by `path`.
  static std::string ResourceName(const std::string& path);
  // The text of the resource "MapData/map" + `path` in the running world, or ""
  // (and a log line) when there is none.
  static std::string LoadResourceTextfile(const std::string& path);
  static bool TryLoadResourceTextfile(engine::World& world, const std::string& path,
                                      std::string& text, std::string& error);
};
