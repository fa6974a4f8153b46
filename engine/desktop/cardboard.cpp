/*
 * Decides when a frame is drawn for two eyes and works out the geometry for it. SetWorldScreen
 * takes the layout that LayOutWindow made, and both derive the phone's screen from the window by
 * the same call, so both need the same window, density and fill flag.
 */
#include "engine/desktop/cardboard.h"

#include "engine/math.h"
#include "engine/readable_text.h"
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

void SetWorldScreen(World& world, const viewer::ViewerLayout& layout, glm::ivec2 window,
                    bool viewer, float dots_per_inch, bool fills_display) {
  world.set_screen_size(window);
  world.set_pixels_per_mm(fills_display ? PixelsPerMillimetre(window, dots_per_inch) : 0.0f);
  if (!viewer) {
    // Clears what an earlier call with the viewer on may have left.
    world.set_viewer_screen(std::nullopt);
    return;
  }
  // The middle of each eye's picture has the screen's own pixels, so a
  // text is as large on the screen as in the picture.
  const viewer::PhoneScreen phone =
      viewer::ScreenForWindow(window.x, window.y, dots_per_inch, fills_display);
  const glm::vec4 field = layout.OverlayField(viewer::kOverlayDepth);
  UiLayout::ViewerScreen eye;
  eye.size = layout.picture_size;
  eye.area = ScreenRect{{field.x, field.y}, {field.z - field.x, field.w - field.y}};
  // The phone's width is in metres: 2240 pixels over 0.14 give 16 pixels per millimetre.
  eye.pixels_per_mm = static_cast<float>(phone.width_pixels) / (phone.width * 1000.0f);
  world.set_viewer_screen(eye);
}

}  // namespace engine::desktop
