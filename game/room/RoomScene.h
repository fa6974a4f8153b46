/*
 * Declares the one call that builds the whole room scene in a world.
 */
#pragma once

namespace engine {
class World;
}

void BuildRoomScene(engine::World& world);
