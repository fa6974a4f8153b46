/*
 * Writes the rows of Table as indented JSON, using ordered_json because the plain json type would
 * sort the keys by name.
 */
#include <nlohmann/json.hpp>

#include "game/text/GameText.h"

std::string GameText::TableJson(GameDefine::LANG lang) {
  nlohmann::ordered_json table = nlohmann::ordered_json::object();
  for (auto& [key, text] : Table(lang)) table[key] = text;
  return table.dump(2);
}
