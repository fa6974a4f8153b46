#pragma once

#include "engine/input.h"
#include "engine/math.h"

namespace engine {

// What a platform's devices did between two steps of the world, handed over
// to the world's input once a step. The pointer is the left mouse button or
// the first finger; a press and a release within one step both reach the
// world, and the pointer axis sums every move of the step. The platform
// keeps its devices (and their emulations) and gives the sensors' readings
// at each hand-over.
class DeviceInput {
 public:
  // What the sensors (or their emulations) read for the step.
  struct Readings {
    glm::vec3 acceleration{0.0f, -1.0f, 0.0f};  // in units of gravity
    glm::quat attitude{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 rotation_rate{0.0f};  // radians per second
  };

  // Positions are the game's screen pixels (origin at the bottom left).
  void PointerDown(glm::vec2 position);
  // A release without a press (it began outside the game) is not one.
  void PointerUp(glm::vec2 position);
  // `axis` is the move along the pointer axis, in pointer units.
  void PointerMove(glm::vec2 position, float axis);
  // The window lost the focus: a held pointer is let go where it is.
  void LetGo();
  void SpacePressed() { space_ = true; }

  bool held() const { return held_; }
  glm::vec2 position() const { return position_; }

  // Fills the world's state for one step and forgets what lasts one step.
  void HandOver(InputState& state, const Readings& readings);

 private:
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  glm::vec2 position_{0.0f};
  float axis_x_ = 0.0f;
  bool space_ = false;
};

}  // namespace engine
