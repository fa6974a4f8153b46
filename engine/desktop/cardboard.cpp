#include "engine/desktop/cardboard.h"

#include "engine/math.h"
#include "engine/world.h"

namespace engine::desktop {

bool CardboardActive(const World& world, bool viewer_mode) {
  return viewer_mode && world.render_environment().viewer;
}

glm::vec3 EyePosition(glm::vec3 position, const glm::quat& rotation, float offset) {
  return position + rotation * kRight * offset;
}

viewer::ViewerLayout LayOutWindow(const viewer::ViewerProfile& profile, glm::ivec2 window,
                                  float dots_per_inch, bool fills_display) {
  return viewer::LayOutViewer(
      profile, viewer::ScreenForWindow(window.x, window.y, dots_per_inch, fills_display));
}

}  // namespace engine::desktop
