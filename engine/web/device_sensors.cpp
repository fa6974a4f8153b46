#include "engine/web/device_sensors.h"

#include "engine/math.h"

namespace engine::web {

namespace {

constexpr float kStandardGravity = 9.80665f;

glm::quat Turn(double degrees, glm::vec3 axis) {
  return glm::angleAxis(glm::radians(static_cast<float>(degrees)), axis);
}

// The earth's east, north and up as the game's right, forward and up.
glm::vec3 EarthToGame(glm::vec3 v) {
  return glm::vec3(v.x, v.z, v.y);
}

}  // namespace

glm::quat HeadFromDeviceOrientation(double alpha, double beta, double gamma, double screen_angle) {
  const glm::vec3 x(1.0f, 0.0f, 0.0f), y(0.0f, 1.0f, 0.0f), z(0.0f, 0.0f, 1.0f);
  // The device's frame in the earth's: about z by alpha, then about the new
  // x by beta, then about the newest y by gamma.
  const glm::quat device = Turn(alpha, z) * Turn(beta, x) * Turn(gamma, y);
  // The screen's frame: the device's turned back by the screen's own turn.
  const glm::quat screen = device * Turn(-screen_angle, z);
  const glm::vec3 look = EarthToGame(screen * -z);
  const glm::vec3 up = EarthToGame(screen * y);
  return LookRotation(look, up);
}

glm::vec3 RotationRateFromDeviceMotion(double alpha, double beta, double gamma) {
  return glm::radians(
      glm::vec3(static_cast<float>(beta), static_cast<float>(gamma), static_cast<float>(alpha)));
}

glm::vec3 AccelerationFromDeviceMotion(double x, double y, double z) {
  return -glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) /
         kStandardGravity;
}

}  // namespace engine::web
