#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class World;

// Every object of the world in creation order, inactive ones included: id,
// parent, name, tag, active (in the hierarchy), template, world position,
// forward and up, local scale, behaviour class names and the text of its
// label or three-dimensional text.
nlohmann::json DumpObjects(const World& world);

}  // namespace engine
