/*
 * Requests the gyroscope at scene start, then chooses its input anew each frame, so the pointer
 * takes over whenever the gyroscope is off or unavailable.
 */
#include "game/room/RoomScope.h"

#include "engine/world.h"
#include "game/explore/SubmarineScope.h"

void RoomScope::OnSceneStart() {
  world().input().set_gyro_enabled(true);
  camera = object()->Get<engine::Camera>();
}

void RoomScope::OnFrame() {
  engine::Input& input = world().input();
  const engine::InputState& state = input.state();
  if (input.gyro_enabled() && state.gyro_available) {
    // Replaces the rotation outright, so an earlier drag leaves no offset.
    object()->SetRotation(RotationForAttitude(state.attitude));
    return;
  }
  if (state.pointer_held) {
    // Adds to the rotation: an axis value of 0.2 turns the view by 1 degree.
    object()->Rotate(glm::vec3(0.0f, kDragDegrees * state.pointer_axis_x, 0.0f),
                     engine::Space::World);
  }
}

// The head turns the room's camera exactly as it turns the diver's.
glm::quat RoomScope::RotationForAttitude(const glm::quat& attitude) {
  return SubmarineScope::RotationForAttitude(attitude);
}
