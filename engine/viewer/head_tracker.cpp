#include "engine/viewer/head_tracker.h"

#include <algorithm>
#include <cmath>

namespace engine::viewer {

namespace {

constexpr float kPi = 3.14159265358979f;

const glm::quat& DeviceToWorld() {
  static const glm::quat a = glm::angleAxis(kPi * 0.5f, glm::vec3(1.0f, 0.0f, 0.0f));
  return a;
}
const glm::quat& ScreenToCamera() {
  static const glm::quat b = glm::angleAxis(kPi, glm::vec3(0.0f, 0.0f, 1.0f));
  return b;
}

// The rotation vector (axis times angle, radians) of `q`.
glm::vec3 RotationVector(glm::quat q) {
  if (q.w < 0.0f) q = -q;
  const glm::vec3 axis(q.x, q.y, q.z);
  const float s = glm::length(axis);
  if (s < 1e-9f) return axis * 2.0f;
  return axis / s * (2.0f * std::atan2(s, q.w));
}

float Smoothing(float cutoff, float dt) {
  const float tau = 1.0f / (2.0f * kPi * cutoff);
  return 1.0f / (1.0f + tau / dt);
}

}  // namespace

glm::quat CameraRotationForAttitude(const glm::quat& attitude) {
  return DeviceToWorld() * attitude * ScreenToCamera();
}

float CameraHeading(const glm::quat& camera) {
  // The forward axis's heading; looking straight up or down, the right
  // axis's, which stays level then.
  const glm::vec3 forward = camera * glm::vec3(0.0f, 0.0f, 1.0f);
  if (forward.x * forward.x + forward.z * forward.z > 0.01f)
    return glm::degrees(std::atan2(forward.x, forward.z));
  const glm::vec3 right = camera * glm::vec3(1.0f, 0.0f, 0.0f);
  return glm::degrees(std::atan2(-right.z, right.x));
}

glm::quat RotationFilter::Filter(const glm::quat& raw, float dt) {
  if (!started_ || dt <= 0.0f) {
    if (!started_) smooth_ = raw;
    started_ = true;
    raw_ = raw;
    return smooth_;
  }
  // The signed angular velocity of the raw stream, smoothed: noise averages
  // out of it, a real turn does not.
  const glm::vec3 velocity = RotationVector(glm::inverse(raw_) * raw) / dt;
  velocity_ += (velocity - velocity_) * Smoothing(kSpeedCutoff, dt);
  raw_ = raw;
  const float cutoff = kRestCutoff + kCutoffPerSpeed * glm::length(velocity_);
  smooth_ = glm::normalize(glm::slerp(smooth_, raw, Smoothing(cutoff, dt)));
  return smooth_;
}

HeadTracker::HeadTracker() {
  // Looking ahead: the attitude whose camera rotation is none.
  raw_ = glm::normalize(glm::inverse(DeviceToWorld()) * glm::inverse(ScreenToCamera()));
  filtered_ = raw_;
  at_step_ = raw_;
  filter_.Filter(raw_, 0.0f);
}

void HeadTracker::AddRate(glm::vec3 rate, float dt) {
  const float speed = glm::length(rate);
  if (speed > 1e-6f && dt > 0.0f)
    raw_ = glm::normalize(raw_ * glm::angleAxis(speed * dt, rate / speed));
  filtered_ = filter_.Filter(raw_, dt);
}

void HeadTracker::SetAttitude(const glm::quat& raw, float dt) {
  raw_ = glm::normalize(raw);
  filtered_ = filter_.Filter(raw_, dt);
}

void HeadTracker::Recentre() {
  // Turning the camera by -heading about the world's vertical is, on the
  // attitude, a turn by A⁻¹ · that · A from the left.
  const float heading = CameraHeading(CameraRotationForAttitude(attitude()));
  const glm::quat level = glm::angleAxis(glm::radians(-heading), glm::vec3(0.0f, 1.0f, 0.0f));
  recentre_ = glm::normalize(glm::inverse(DeviceToWorld()) * level * DeviceToWorld() * recentre_);
}

glm::quat HeadTracker::LateTurn() const {
  // A · step · B · turn = A · now · B.
  return glm::normalize(glm::inverse(ScreenToCamera()) * glm::inverse(at_step_) * attitude() *
                        ScreenToCamera());
}

bool LongTouch::Update(bool held, glm::vec2 position, float dt) {
  if (!held) {
    holding_ = false;
    return false;
  }
  if (!holding_) {
    holding_ = true;
    fired_ = false;
    seconds_ = 0.0f;
    start_ = position;
    return false;
  }
  if (glm::length(position - start_) > kStillPixels) {
    // A drag, not a hold: the hold starts again from here.
    start_ = position;
    seconds_ = 0.0f;
    return false;
  }
  seconds_ += dt;
  if (fired_ || seconds_ < kSeconds) return false;
  fired_ = true;
  return true;
}

}  // namespace engine::viewer
