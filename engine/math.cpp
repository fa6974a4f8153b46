#include "engine/math.h"

#include <cmath>

namespace engine {

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(glm::vec3 degrees) {
  // The axes are unit vectors already, and a turn of 0 is the identity,
  // whose product changes nothing: most turns are about one axis only.
  glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
  if (degrees.y != 0.0f) q = glm::angleAxis(glm::radians(degrees.y), kUp);
  if (degrees.x != 0.0f) q = q * glm::angleAxis(glm::radians(degrees.x), kRight);
  if (degrees.z != 0.0f) q = q * glm::angleAxis(glm::radians(degrees.z), kForward);
  return q;
}

static float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

glm::vec3 EulerAngles(const glm::quat& q) {
  // Rotation matrix of Ry * Rx * Rz; read the angles back from its entries.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]
  float sx = -m[2][1];
  sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: put the whole turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  float len = glm::length(forward);
  if (len < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  glm::vec3 f = forward / len;
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Forward is parallel to up: any right axis will do; keep x when we can.
    r = kRight - f * glm::dot(f, kRight);
    if (glm::length(r) < 1e-6f) r = glm::cross(kUp, f);
  }
  r = glm::normalize(r);
  glm::vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

}  // namespace engine
