#pragma once

#include "engine/behaviour.h"
#include "engine/components.h"

// The viewing camera of a look: it opens from a narrow zoom to 60 degrees in
// the first frames, then follows the head by the gyroscope, or turns about
// its own vertical axis with a horizontal pointer drag where there is none.
// Its rotation is the player's, which faces into the ruin, turned by the
// head: the heading the head has at the first reading counts as straight
// ahead, so that a look begins facing the way the player faces.
class SubmarineScope : public engine::Behaviour {
 public:
  static constexpr float kFullView = 70.0f;
  static constexpr float kZoomStep = 0.95f;
  static constexpr float kZoomEnd = 10.0f;
  // Degrees of turn per unit of horizontal pointer movement.
  static constexpr float kDragDegrees = 5.0f;

  engine::Camera* camera = nullptr;
  // The part of the 70 degree view that is still zoomed away.
  float field_of_view_adjustment = kFullView;

  void OnSceneStart() override;
  void OnFrame() override;

  // The camera's rotation for a gyroscope attitude, in the frame whose
  // straight ahead is the attitude's zero heading.
  static glm::quat RotationForAttitude(const glm::quat& attitude);

 private:
  // The turn about the vertical that makes the first reading's heading
  // straight ahead; set at the first reading.
  glm::quat centre_{1.0f, 0.0f, 0.0f, 0.0f};
  bool centred_ = false;
};
