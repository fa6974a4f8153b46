#pragma once

namespace engine {
class World;
}

// The scene number of the creature showcase, which is not one of the six
// scenes of a game.
inline constexpr int SHOWCASE_SCENE = 100;

// Registers every template and scene of the game with the world.
void InstallGame(engine::World& world);
