#pragma once

#include "engine/render_environment.h"

namespace engine {
class World;
}

// The exploration scene: one look into the ruin from a view point.
void BuildGameScene(engine::World& world);

// How the ruin is drawn: the cavern's haze, the water and its fog below the
// surface (docs/LOOK.md).
engine::RenderEnvironment CavernLook();
