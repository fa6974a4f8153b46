#include "engine/desktop/cardboard.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/world.h"

namespace engine::desktop {

bool CardboardScene(int scene) {
  return scene == 2 || scene == 3;
}

bool CardboardActive(const World& world, bool viewer_mode) {
  return viewer_mode && CardboardScene(world.active_scene());
}

glm::ivec2 EyeSize(glm::ivec2 window) {
  return glm::ivec2(std::max(1, window.x / 2), std::max(1, window.y));
}

glm::vec3 EyePosition(glm::vec3 position, const glm::quat& rotation, int eye, float separation) {
  const float side = eye == 0 ? -0.5f : 0.5f;
  return position + rotation * kRight * (side * separation);
}

}  // namespace engine::desktop
