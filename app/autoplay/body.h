#pragma once

#include "engine/input.h"
#include "engine/math.h"

namespace autoplay {

// A finger on the touch screen: a tap is a press and, a few frames later, a
// release at the same point.
class Finger {
 public:
  static constexpr int kHeldFrames = 3;

  void Tap(glm::vec2 point);
  bool busy() const { return phase_ != Phase::kIdle; }
  // Writes this frame's pointer into `state`.
  void Move(engine::InputState& state);

 private:
  enum class Phase { kIdle, kPress, kHold, kRelease };
  Phase phase_ = Phase::kIdle;
  glm::vec2 point_{0.0f};
  int held_ = 0;
};

// The head, seen through the phone's gyroscope. The game turns its camera by
// A × attitude × B (A a quarter turn about x, B a half turn about z), so the
// attitude that gives a camera rotation R is A⁻¹ × R × B⁻¹.
class Head {
 public:
  // Degrees per second that a head turns at most.
  static constexpr float kTurnSpeed = 150.0f;

  static glm::quat AttitudeFor(const glm::quat& camera_rotation);
  static glm::quat CameraFor(const glm::quat& attitude);
  // The camera rotation that looks from `eye` toward `point`.
  static glm::quat Facing(glm::vec3 eye, glm::vec3 point, const glm::quat& now);
  // The rotation that looks along a horizontal angle (degrees from +z toward
  // +x) and a pitch (degrees, up positive).
  static glm::quat Looking(float yaw_degrees, float pitch_degrees);

  const glm::quat& rotation() const { return rotation_; }
  // Where the head wants to look; it gets there at its own pace.
  void Aim(const glm::quat& target) { target_ = target; }
  // Degrees between where it looks and where it aims.
  float AimError() const;
  // Turns for one frame of `dt` seconds and writes the gyroscope into `state`.
  void Move(engine::InputState& state, float dt);

 private:
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat target_{1.0f, 0.0f, 0.0f, 0.0f};
};

// The legs, felt by the accelerometer: standing reads 1 g; a jump pushes
// off, flies with almost no weight and lands hard.
class Legs {
 public:
  static constexpr float kPushSeconds = 0.15f;
  static constexpr float kFlightSeconds = 0.30f;
  static constexpr float kLandingSeconds = 0.10f;

  void Jump(double now);
  bool busy(double now) const;
  void Move(engine::InputState& state, double now);

 private:
  double jump_at_ = -1.0;
};

}  // namespace autoplay
