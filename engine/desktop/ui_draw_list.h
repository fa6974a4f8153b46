#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/components.h"

namespace engine {
class World;
}

namespace engine::desktop {

// A picture or a text of the overlay, in screen pixels (origin at the
// bottom left), in the order they are drawn.
struct UiDraw {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  const Image* image = nullptr;  // one of image and label is set
  const Label* label = nullptr;
  float font_pixels = 0.0f;
  float font_scale = 1.0f;  // screen pixels per layout pixel of the label
  float spacing = 0.0f;     // hundredths of the font size after each wide letter
};

// The overlays of the active canvases, lowest sort order first, each in the
// order of its hierarchy (a parent below its children); items too faint to
// change a pixel are left out. Rectangles follow
// the same layout as World::UiScreenRect, so what is drawn is what is tapped.
void BuildUiDrawList(const World& world, glm::vec2 screen, std::vector<UiDraw>& out);

}  // namespace engine::desktop
