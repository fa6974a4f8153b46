#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::viewer {

// The device's attitude as the input reports it: the game turns its
// cameras to A · attitude · B, A a turn of 90° about x and B of 180° about
// z (the phone's screen faces the player, its top to the player's left).
glm::quat CameraRotationForAttitude(const glm::quat& attitude);
// The camera's heading (degrees about the vertical, 0 looking along +z).
float CameraHeading(const glm::quat& camera);

// Smooths a stream of attitudes against the sensor's noise without lag when
// the head moves: a low-pass filter whose cut-off rises with the speed of
// the turn (the "one euro" filter, on rotations). A head at rest sees its
// slow cut-off, which stills the noise; a turning head a fast one, so the
// view keeps up with it.
class RotationFilter {
 public:
  // Cut-off at rest (Hz), its rise per radian a second of turning, and the
  // cut-off of the speed's own smoothing.
  static constexpr float kRestCutoff = 0.8f;
  static constexpr float kCutoffPerSpeed = 12.0f;
  static constexpr float kSpeedCutoff = 1.0f;

  glm::quat Filter(const glm::quat& raw, float dt);
  void Reset() { started_ = false; }

 private:
  bool started_ = false;
  glm::quat raw_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat smooth_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 velocity_{0.0f};  // smoothed, radians per second
};

// The head as the game reads it: the gyroscope's rates summed into an
// attitude (starting from looking ahead), filtered, and turned by the
// player's recentring. It also tells the renderer how far the head turned
// after the frame's step read it.
class HeadTracker {
 public:
  HeadTracker();

  // Sums a rotation rate (radians per second, the device's axes) over dt.
  void AddRate(glm::vec3 rate, float dt);
  // Or takes an attitude the platform measured itself (the browser's device
  // orientation), dt after the last one.
  void SetAttitude(const glm::quat& raw, float dt);
  // The attitude the game reads now.
  glm::quat attitude() const { return recentre_ * filtered_; }
  // Turns the heading so that the camera looks along +z now; the tilt and
  // the roll stay as they are.
  void Recentre();

  // The step reads the head: the attitude it used is kept, and the newest
  // attitude read later (just before drawing) gives the late turn.
  void MarkStep() { at_step_ = attitude(); }
  // The turn of the camera from the step's attitude to the newest one, to
  // multiply onto the camera's rotation from the right.
  glm::quat LateTurn() const;

 private:
  glm::quat raw_;
  glm::quat filtered_;
  glm::quat recentre_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat at_step_;
  RotationFilter filter_;
};

// A long touch: the pointer held still for a while. Recentres the view on
// a phone in the viewer, where a touch is all there is.
class LongTouch {
 public:
  static constexpr float kSeconds = 0.8f;
  // How far (pixels) the pointer may wander and still be still.
  static constexpr float kStillPixels = 24.0f;

  // Once a frame; true in the one frame the hold becomes long.
  bool Update(bool held, glm::vec2 position, float dt);

 private:
  bool holding_ = false;
  bool fired_ = false;
  float seconds_ = 0.0f;
  glm::vec2 start_{0.0f};
};

}  // namespace engine::viewer
