#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Body text is read on a phone held at arm's length or behind a lens: no
// letter's em is drawn smaller than this on the screen.
inline constexpr float kReadableEmMillimetres = 3.0f;

// The screen's pixels per millimetre: from its density where that is known
// (`dots_per_inch` > 0), else those of a six-inch phone of the screen's
// shape, the smallest screen the game is played on.
float PixelsPerMillimetre(glm::ivec2 screen, float dots_per_inch);

// The smallest em, in screen pixels, a text may be drawn at on a screen of
// `screen` pixels and `pixels_per_mm` (0 or less: a six-inch phone).
float ReadableFontSize(glm::ivec2 screen, float pixels_per_mm);

}  // namespace engine
