#include "game/world/MapLoader.h"

#include <optional>

#include "engine/json_reader.h"
#include "engine/world.h"
#include "game/world/MapReader.h"

Map MapLoader::GetMapDataByLevel(int level) {
  Map map;
  std::string error;
  if (!TryGetMapDataByLevel(level, map, error)) world().Log("ERROR!! " + error);
  return map;
}

bool MapLoader::TryGetMapDataByLevel(int level, Map& out, std::string& error) {
  const std::string number = FormatMapName(level);
  std::string text;
  if (!TryLoadResourceTextfile(world(), number, text, error)) return false;
  try {
    out = ReadMapText(text, ResourceName(number));
  } catch (const engine::JsonError& e) {
    error = e.what();
    return false;
  }
  return true;
}

std::string MapLoader::FormatMapName(int num) {
  std::string digits = std::to_string(num);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return digits;
}

std::string MapLoader::ResourceName(const std::string& path) {
  return "MapData/map" + path;
}

std::string MapLoader::LoadResourceTextfile(const std::string& path) {
  if (!engine::World::HasCurrent()) return "";
  engine::World& world = engine::World::Current();
  std::string text, error;
  if (!TryLoadResourceTextfile(world, path, text, error)) world.Log("ERROR!! " + error);
  return text;
}

bool MapLoader::TryLoadResourceTextfile(engine::World& world, const std::string& path,
                                        std::string& text, std::string& error) {
  const std::string name = ResourceName(path);
  // The resources' own message names the path.
  std::optional<std::string> loaded = world.resources().LoadText(name, &error);
  if (!loaded) return false;
  text = std::move(*loaded);
  return true;
}
