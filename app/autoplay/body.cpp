/*
 * Turns intended taps, looks and jumps into one frame's pointer, gyroscope and accelerometer
 * readings. Tap, Aim and Jump only record what is wanted; the Move methods carry it out step by
 * step and write it into the input state, so they have to run every frame.
 */
#include "app/autoplay/body.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

const glm::quat& DeviceToWorld() {
  static const glm::quat q = engine::AngleAxis(90.0f, engine::kRight);
  return q;
}
const glm::quat& ScreenToCamera() {
  static const glm::quat q = engine::AngleAxis(180.0f, engine::kForward);
  return q;
}

// A quaternion and its negative are the same rotation, so abs picks the shorter angle, 0 to 180
// degrees. The min keeps rounding from pushing acos out of its range.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(d));
}

}  // namespace

// ------------------------------------------------------------------ finger

void Finger::Tap(glm::vec2 point) {
  // A tap still under way is dropped without a release and starts again as a new press, so ask
  // busy() first.
  point_ = point;
  phase_ = Phase::kPress;
  held_ = 0;
}

void Finger::Move(engine::InputState& state) {
  switch (phase_) {
    case Phase::kIdle:
      state.pointer_held = false;
      return;
    case Phase::kPress:
      state.pointer_position = point_;
      state.pointer_pressed = true;
      state.pointer_held = true;
      phase_ = Phase::kHold;
      return;
    case Phase::kHold:
      state.pointer_position = point_;
      state.pointer_held = true;
      // A whole tap takes five frames: one press, three held, one release.
      if (++held_ >= kHeldFrames) phase_ = Phase::kRelease;
      return;
    case Phase::kRelease:
      state.pointer_position = point_;
      state.pointer_released = true;
      state.pointer_held = false;
      phase_ = Phase::kIdle;
      return;
  }
}

// -------------------------------------------------------------------- head

glm::quat Head::AttitudeFor(const glm::quat& camera_rotation) {
  return glm::normalize(glm::inverse(DeviceToWorld()) * camera_rotation *
                        glm::inverse(ScreenToCamera()));
}

glm::quat Head::CameraFor(const glm::quat& attitude) {
  return glm::normalize(DeviceToWorld() * attitude * ScreenToCamera());
}

glm::quat Head::Facing(glm::vec3 eye, glm::vec3 point, const glm::quat& now) {
  glm::vec3 forward = point - eye;
  // An eye almost on the point gives no direction to normalize, so the present rotation is kept.
  if (glm::length(forward) < 1e-4f) return now;
  forward = glm::normalize(forward);
  // Straight up or down, the head keeps facing the way it faced.
  glm::vec3 up = engine::kUp;
  // Within about 2.6 degrees of the vertical, world up is nearly parallel to the view and would
  // leave the roll undefined. The level heading replaces it: the top of the head points backward
  // when looking up and forward when looking down.
  if (std::abs(forward.y) > 0.999f) {
    up = now * engine::kForward;
    up.y = 0.0f;
    if (glm::length(up) < 1e-4f) up = engine::kForward;
    up = glm::normalize(up) * (forward.y > 0.0f ? -1.0f : 1.0f);
  }
  return engine::LookRotation(forward, up);
}

glm::quat Head::Looking(float yaw_degrees, float pitch_degrees) {
  const float yaw = glm::radians(yaw_degrees);
  const float pitch = glm::radians(pitch_degrees);
  // Yaw 0 with pitch 0 gives +z, and yaw 90 gives +x. Keep the pitch short of 90 either way, or
  // forward becomes parallel to the up vector below.
  const glm::vec3 forward(std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                          std::cos(yaw) * std::cos(pitch));
  return engine::LookRotation(forward, engine::kUp);
}

float Head::AimError() const {
  return AngleBetween(rotation_, target_);
}

void Head::Move(engine::InputState& state, float dt) {
  const glm::quat before = rotation_;
  const float error = AimError();
  const float step = kTurnSpeed * std::max(dt, 0.0f);
  // At 60 frames a second a step is 2.5 degrees, so an error of 10 turns a quarter of the way.
  // Snapping on small errors also avoids dividing by almost zero.
  if (error <= step || error < 1e-3f) {
    rotation_ = target_;
  } else {
    rotation_ = glm::normalize(glm::slerp(rotation_, target_, step / error));
  }
  state.gyro_available = true;
  state.attitude = AttitudeFor(rotation_);
  // The rate of turn, about the device's own axes.
  const glm::quat delta = glm::inverse(AttitudeFor(before)) * state.attitude;
  const float angle = glm::radians(AngleBetween(before, rotation_));
  glm::vec3 axis(delta.x, delta.y, delta.z);
  // The vector part of delta supplies only the axis; the size is the angle over dt. No turn or no
  // elapsed time reads as zero.
  state.rotation_rate = glm::length(axis) > 1e-6f && dt > 0.0f ? glm::normalize(axis) * (angle / dt)
                                                               : glm::vec3(0.0f);
}

// -------------------------------------------------------------------- legs

void Legs::Jump(double now) {
  jump_at_ = now;
}

bool Legs::busy(double now) const {
  // A negative jump_at_ means no jump yet; otherwise the legs are busy for 0.55 s.
  return jump_at_ >= 0.0 && now < jump_at_ + kPushSeconds + kFlightSeconds + kLandingSeconds;
}

void Legs::Move(engine::InputState& state, double now) {
  float g = 1.0f;
  if (jump_at_ >= 0.0) {
    const double t = now - jump_at_;
    if (t < kPushSeconds)
      g = 1.6f;
    else if (t < kPushSeconds + kFlightSeconds)
      g = 0.05f;
    else if (t < kPushSeconds + kFlightSeconds + kLandingSeconds)
      g = 2.2f;
  }
  state.acceleration = glm::vec3(0.0f, -g, 0.0f);
}

}  // namespace autoplay
