#pragma once

#include <string>
#include <string_view>

#include "game/world/Map.h"

// Reads the text of a map file into a Map. Unknown keys are ignored and a
// missing key keeps the record's default. Text that is not JSON, or a value
// of the wrong type, throws engine::JsonError naming `file_name`, the key
// path ("blocks[3].gates[2]") and the expected type.
Map ReadMapText(std::string_view text, const std::string& file_name);
