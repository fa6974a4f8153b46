#pragma once

#include "engine/render_environment.h"

namespace engine {
class Object;
class World;
}  // namespace engine

// The room around the player: a hexagonal stone hall with a numbered window
// high up in each wall, and the room figure.
namespace room_scenery {

inline constexpr float kFloorHeight = -6.0f;
inline constexpr float kCeilingHeight = 16.0f;
// From the centre to the inner face of a wall.
inline constexpr float kWallDistance = 13.0f;

void BuildStoneRoom(engine::World& world);
// How the room is drawn: lit by the fire bowl under its ceiling, its corners
// sinking into a warm darkness.
engine::RenderEnvironment RoomLook();
// The figure with its speech balloon and the TuvrelKunManager.
engine::Object* BuildTuvrelKun(engine::World& world);

}  // namespace room_scenery
