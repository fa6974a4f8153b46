#pragma once

namespace engine {
class World;
}

// The creature showcase: a camera over a field where DozoDozoLand sets out
// a thousand creatures.
void BuildShowcaseScene(engine::World& world);
