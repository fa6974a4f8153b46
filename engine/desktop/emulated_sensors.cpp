/*
 * Keeps a head's yaw and pitch and answers with the attitude and turning rate of a gyroscope, and
 * plays a short fall as an accelerometer's reading. The rate comes from the attitude stored at the
 * last RotationRate call, so that call belongs in each frame exactly once.
 */
#include "engine/desktop/emulated_sensors.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace engine::desktop {

namespace {

const glm::quat& DeviceToCameraA() {
  static const glm::quat a = AngleAxis(90.0f, kRight);
  return a;
}
const glm::quat& DeviceToCameraB() {
  static const glm::quat b = AngleAxis(180.0f, kForward);
  return b;
}

}  // namespace

glm::quat DeviceAttitude(const glm::quat& head) {
  return glm::normalize(glm::inverse(DeviceToCameraA()) * head * glm::inverse(DeviceToCameraB()));
}

void EmulatedHead::Turn(float yaw_degrees, float pitch_degrees) {
  yaw_ = std::fmod(yaw_ + yaw_degrees, 360.0f);
  pitch_ = std::clamp(pitch_ + pitch_degrees, -kMaxPitch, kMaxPitch);
}

void EmulatedHead::Reset() {
  yaw_ = 0.0f;
  pitch_ = 0.0f;
}

void EmulatedHead::Recentre() {
  yaw_ = 0.0f;
  last_ = Attitude();
}

glm::quat EmulatedHead::HeadRotation() const {
  return Euler(pitch_, yaw_, 0.0f);
}

glm::quat EmulatedHead::Attitude() const {
  return DeviceAttitude(HeadRotation());
}

glm::vec3 EmulatedHead::RotationRate(float dt) {
  const glm::quat now = Attitude();
  glm::vec3 rate(0.0f);
  if (dt > 0.0f) {
    // The turn is taken in the device's own axes, since the old attitude's inverse stands on the
    // left.
    glm::quat delta = glm::inverse(last_) * now;
    // A quaternion and its negative are the same rotation; w at or above 0 picks the short way, at
    // most 180°.
    if (delta.w < 0.0f) delta = -delta;
    const float angle = 2.0f * std::acos(std::clamp(delta.w, -1.0f, 1.0f));
    const glm::vec3 axis(delta.x, delta.y, delta.z);
    const float length = glm::length(axis);
    if (length > 1e-7f) rate = axis / length * (angle / dt);
  }
  last_ = now;
  return rate;
}

void EmulatedJump::Start() {
  if (frames_left_ == 0) frames_left_ = kFallFrames;
}

glm::vec3 EmulatedJump::Next(glm::vec3 rest) {
  if (frames_left_ == 0) return rest;
  --frames_left_;
  return glm::vec3(0.0f, -kFallGravity, 0.0f);
}

}  // namespace engine::desktop
