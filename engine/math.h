#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// World axes: x right, y up, z forward. A turn of +a degrees about y moves
// the forward axis (0, 0, 1) toward +x: the direction of angle a is
// (sin a, 0, cos a).
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Turns in degrees about x, y and z, applied about z first, then x, then y.
glm::quat Euler(glm::vec3 degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
// The inverse of Euler: degrees in [0, 360).
glm::vec3 EulerAngles(const glm::quat& rotation);
// A turn of `degrees` about `axis`.
glm::quat AngleAxis(float degrees, glm::vec3 axis);
// The rotation whose forward axis points along `forward`, with its up axis as
// close to `up` as possible.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = kUp);

}  // namespace engine
