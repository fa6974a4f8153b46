#pragma once

namespace engine {
class World;
}

// The answer scene: the ruin seen from above for the walkthrough, the
// creature line-up, and the overlay that guides the players.
void BuildAnswerScene(engine::World& world);

// Only the ruin ("Map", with its MapLoader and MaterializeMap) and the plain
// main camera above it, for checking the ruin builder on its own.
void BuildAnswerRuin(engine::World& world);
