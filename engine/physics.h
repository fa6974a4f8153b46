#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Object;

struct RaycastHit {
  Collider* collider = nullptr;
  Object* object = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
};

// Ray casts against the enabled colliders of the active objects. A query
// changes nothing, so it may be asked at any point of the frame.
class Physics {
 public:
  explicit Physics(const std::vector<std::unique_ptr<Object>>& objects) : objects_(objects) {}

  // The nearest collider hit within `max_distance`; a ray that starts inside
  // a collider does not see it.
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                    float max_distance) const;

 private:
  const std::vector<std::unique_ptr<Object>>& objects_;
};

}  // namespace engine
