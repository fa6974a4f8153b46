/*
 * Turns a map's JSON text into a Map: the root and each record must be objects, and every listed
 * key goes through one JsonReader, built with the file name for its errors.
 */
#include "game/world/MapReader.h"

#include "engine/json_reader.h"

namespace {

using engine::JsonReader;
using nlohmann::json;

void ReadMonster(JsonReader& reader, const json& value, Monster& out) {
  reader.RequireObject(value);
  reader.Field(value, "steps", out.steps);
}

void ReadBlock(JsonReader& reader, const json& value, Block& out) {
  reader.RequireObject(value);
  reader.Field(value, "isWater", out.isWater);
  reader.Field(value, "x", out.x);
  reader.Field(value, "y", out.y);
  reader.Field(value, "colors", out.colors);
  reader.Field(value, "viewNo", out.viewNo);
  reader.Field(value, "gates", out.gates);
}

}  // namespace

Map ReadMapText(std::string_view text, const std::string& file_name) {
  JsonReader reader(file_name);
  json root = reader.Parse(text);
  reader.RequireObject(root);
  Map map;
  // ReadMonster and ReadBlock are handed over to fill the entries of the two lists.
  reader.Field(root, "monsters", map.monsters, ReadMonster);
  reader.Field(root, "blocks", map.blocks, ReadBlock);
  return map;
}
