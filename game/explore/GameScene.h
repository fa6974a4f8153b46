#pragma once

namespace engine {
class World;
}

// The exploration scene: one look into the ruin from a view point.
void BuildGameScene(engine::World& world);
