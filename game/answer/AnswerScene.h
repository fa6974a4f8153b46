#pragma once

namespace engine {
class World;
}

// The answer scene: the ruin seen from above for the walkthrough.
void BuildAnswerScene(engine::World& world);
