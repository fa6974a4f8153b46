/*
 * Drives the camera each frame: first the opening zoom, then the rotation, from the gyroscope if
 * it is enabled and available, otherwise from a pointer drag.
 */
#include "game/explore/SubmarineScope.h"

#include <cmath>

#include "engine/world.h"

void SubmarineScope::OnSceneStart() {
  world().input().set_gyro_enabled(true);
  camera = object()->Get<engine::Camera>();
  if (!camera) world().Log("ERROR: SubmarineScope on '" + object()->name() + "': no camera");
}

void SubmarineScope::OnFrame() {
  // Shrinks per frame, not per second: 70 falls below 10 after 38 frames, at about 9.97, and the
  // floor leaves a view of 60.
  if (field_of_view_adjustment > kZoomEnd) {
    field_of_view_adjustment *= kZoomStep;
    if (camera) camera->field_of_view = std::floor(kFullView - field_of_view_adjustment);
  }
  const engine::Input& input = world().input();
  const engine::InputState& state = input.state();
  if (input.gyro_enabled() && state.gyro_available) {
    const glm::quat head = RotationForAttitude(state.attitude);
    if (!centred_) {
      const glm::vec3 f = head * engine::kForward;
      // Looking straight up or down at the first reading: no heading to take.
      if (f.x * f.x + f.z * f.z > 1e-6f)
        centre_ = engine::AngleAxis(-glm::degrees(std::atan2(f.x, f.z)), engine::kUp);
      centred_ = true;
    }
    // Multiplying from the left turns only the heading, so the head's pitch and roll are kept.
    object()->SetLocalRotation(centre_ * head);
    return;
  }
  if (state.pointer_held) {
    object()->Rotate(glm::vec3(0.0f, kDragDegrees * state.pointer_axis_x, 0.0f),
                     engine::Space::Self);
  }
}

// The rightmost turn acts first. An identity attitude gives a camera looking straight down.
glm::quat SubmarineScope::RotationForAttitude(const glm::quat& attitude) {
  static const glm::quat kDeviceToWorld = engine::AngleAxis(90.0f, engine::kRight);
  static const glm::quat kScreenToCamera = engine::AngleAxis(180.0f, engine::kForward);
  return kDeviceToWorld * attitude * kScreenToCamera;
}
