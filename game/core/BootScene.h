#pragma once

namespace engine {
class World;
}

// The first scene: the persistent root with the whole-game behaviours.
void BuildBootScene(engine::World& world);
