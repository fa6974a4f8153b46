#include "game/menu/MenuLayout.h"

#include <algorithm>

#include "game/menu/MenuPebbetGenerator.h"

namespace menu_layout {

namespace {

constexpr float kShortSide = 1080.0f;
constexpr float kLongSide = 1920.0f;
// The logo's picture and the tallest walking figure (its picture at the
// largest of its random scales).
constexpr glm::vec2 kLogoSize{540.0f, 150.0f};
constexpr float kTallestFigure = 106.0f;
constexpr float kDotRadius = 11.0f;

bool IsUpright(glm::vec2 screen) {
  return screen.y > screen.x;
}

}  // namespace

void FitCanvas(engine::Canvas& canvas, glm::vec2 screen) {
  const bool upright = IsUpright(screen);
  canvas.reference_width = upright ? kShortSide : kLongSide;
  canvas.reference_height = upright ? kLongSide : kShortSide;
  // The whole layout on the screen: by the width on a screen narrower than
  // the layout's proportions, else by the height.
  canvas.match_width = screen.x * canvas.reference_height < screen.y * canvas.reference_width;
}

Frame FrameFor(glm::vec2 screen, float readable_px) {
  screen = glm::max(screen, glm::vec2(1.0f));
  engine::Canvas canvas;
  FitCanvas(canvas, screen);
  const float scale = canvas.ScaleFactor(screen);
  Frame f;
  f.upright = IsUpright(screen);
  f.size = screen / scale;
  f.em = std::max(kBodyText, readable_px / scale);
  f.finger = kFingerEms * f.em;
  const float figures_top = MenuPebbetGenerator::RowY(screen) / scale + kTallestFigure;
  f.dots_y = figures_top + kDotRadius + 16.0f;
  const float page_bottom = f.dots_y + kDotRadius + 24.0f;
  if (f.upright) {
    const float links = 2.0f * f.finger + 16.0f;
    f.header_size = {f.size.x, kMargin + kLogoSize.y + kMargin + links + kMargin};
    f.page_size = {f.size.x - 2.0f * kMargin, f.size.y - f.header_size.y - page_bottom};
    f.page_centre = {0.0f, 0.5f * f.size.y - f.header_size.y - 0.5f * f.page_size.y};
  } else {
    // The column stops above the figures, which walk across the whole width.
    f.header_size = {std::max(560.0f, 0.31f * f.size.x), f.size.y - page_bottom};
    f.page_size = {f.size.x - f.header_size.x - 2.0f * kMargin, f.size.y - kMargin - page_bottom};
    f.page_centre = {0.5f * f.header_size.x, 0.5f * f.size.y - kMargin - 0.5f * f.page_size.y};
  }
  // A page's neighbours wait just beyond the screen's edges.
  f.page_spacing = f.size.x;
  return f;
}

}  // namespace menu_layout
