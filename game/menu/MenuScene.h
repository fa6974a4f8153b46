/*
 * Declares the two functions that build scenes into a given world.
 */
#pragma once

namespace engine {
class World;
}

void BuildMenuScene(engine::World& world);
void BuildCreditScene(engine::World& world);
