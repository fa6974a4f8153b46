#pragma once

#include "engine/behaviour.h"
#include "engine/components.h"

// Turns the room's camera with the player's head: by the gyroscope's
// attitude where there is one, otherwise by a horizontal pointer drag, which
// turns the view about the room's vertical axis and keeps its tilt.
class RoomScope : public engine::Behaviour {
 public:
  // Degrees per unit of horizontal pointer movement.
  static constexpr float kDragDegrees = 5.0f;

  engine::Camera* camera = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;

  // The camera's world rotation for a gyroscope attitude.
  static glm::quat RotationForAttitude(const glm::quat& attitude);
};
