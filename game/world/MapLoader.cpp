/*
 * Loads a stage's map from its text resource. The level number is formatted into a name, the
 * resource is read as text, and MapFormat parses that into a Map. The Try methods report failure
 * through their result and an error string, while the other two log the error and return an empty
 * value.
 */
#include "game/world/MapLoader.h"

#include <optional>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/world/format/MapFormat.h"

// Every creature of a map that can be read has a place in the genome store.
static_assert(MapFormat::MAX_CREATURES <= std::tuple_size_v<decltype(Condition::dozo_storage)>);

Map MapLoader::GetMapDataByLevel(int level) {
  Map map;
  std::string error;
  // On failure the caller gets a map without tiles, which FindMapFault reports as a fault.
  if (!TryGetMapDataByLevel(level, map, error)) world().Log("ERROR!! " + error);
  return map;
}

bool MapLoader::TryGetMapDataByLevel(int level, Map& out, std::string& error) {
  const std::string number = FormatMapName(level);
  std::string text;
  if (!TryLoadResourceTextfile(world(), number, text, error)) return false;
  MapFormat::Reading reading = MapFormat::ReadMapText(text);
  if (!reading.map) {
    // Parse errors get the resource name put in front here, because the parser is given only the
    // text.
    error = ResourceName(number) + ": " + MapFormat::JoinErrors(reading.errors);
    return false;
  }
  // Reached only after a successful reading, so on failure the caller's map keeps its old content.
  out = std::move(*reading.map);
  return true;
}

std::string MapLoader::FormatMapName(int num) {
  return MapFormat::FormatMapName(num);
}

std::string MapLoader::ResourceName(const std::string& path) {
  return "MapData/map" + path;
}

std::string MapLoader::LoadResourceTextfile(const std::string& path) {
  // Without a current world there is neither a resource store nor a log, so this case returns
  // empty text silently.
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
