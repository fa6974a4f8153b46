/*
 * Turns a screen's density, or its size in pixels when the density is unusable, into pixels per
 * millimetre and a smallest font size.
 */
#include "engine/readable_text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMillimetresPerInch = 25.4f;
constexpr float kAssumedDiagonalInches = 6.0f;

}  // namespace

float PixelsPerMillimetre(glm::ivec2 screen, float dots_per_inch) {
  if (std::isfinite(dots_per_inch) && dots_per_inch > 0.0f)
    return dots_per_inch / kMillimetresPerInch;
  const glm::vec2 s(std::max(1, screen.x), std::max(1, screen.y));
  // For 1080 x 1920 the diagonal is about 2203 pixels over 152.4 mm: 14.5 per millimetre, so a
  // 43-pixel em.
  return std::sqrt(s.x * s.x + s.y * s.y) / (kAssumedDiagonalInches * kMillimetresPerInch);
}

float ReadableFontSize(glm::ivec2 screen, float pixels_per_mm) {
  const float per_mm = pixels_per_mm > 0.0f ? pixels_per_mm : PixelsPerMillimetre(screen, 0.0f);
  return kReadableEmMillimetres * per_mm;
}

}  // namespace engine
