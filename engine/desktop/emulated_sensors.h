#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::desktop {

// The device attitude that the game's head tracking turns into `head`: it
// sets the camera to A · attitude · B with A a turn of 90° about x and B of
// 180° about z, so the attitude is A⁻¹ · head · B⁻¹.
glm::quat DeviceAttitude(const glm::quat& head);

// A head turned with the mouse or the keys, for a device without a
// gyroscope. It reports what a gyroscope would: an attitude that the game's
// head tracking turns into the camera's rotation, and the rotation rate.
class EmulatedHead {
 public:
  static constexpr float kMaxPitch = 85.0f;

  EmulatedHead() : last_(Attitude()) {}

  // Turns by degrees: yaw to the right, pitch downward (as a turn about x).
  void Turn(float yaw_degrees, float pitch_degrees);
  void Reset();
  // Back to heading 0, the pitch kept; no turn is reported for it.
  void Recentre();
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }

  // The camera rotation the head stands for.
  glm::quat HeadRotation() const;
  // The device attitude of the head (DeviceAttitude).
  glm::quat Attitude() const;
  // Once a frame: the rotation rate (radians per second) since the last call.
  glm::vec3 RotationRate(float dt);

 private:
  float yaw_ = 0.0f;
  float pitch_ = 0.0f;
  glm::quat last_;
};

// A jump for a device without an accelerometer: a short fall (near 0 g for
// a few frames) and then 1 g again, which the game's jump detector sees.
class EmulatedJump {
 public:
  static constexpr int kFallFrames = 8;
  static constexpr float kFallGravity = 0.05f;

  // Starts a jump unless one is under way.
  void Start();
  bool active() const { return frames_left_ > 0; }
  // The reading for the next frame: `rest` unless a jump is falling.
  glm::vec3 Next(glm::vec3 rest);

 private:
  int frames_left_ = 0;
};

}  // namespace engine::desktop
