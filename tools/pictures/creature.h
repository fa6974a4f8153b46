#pragma once

#include <cairo.h>

#include "draw.h"

namespace tuvrel::pictures {

// One of the little yellow creatures, standing, facing the viewer, `height`
// pixels tall from its feet at `feet` to the tips of its horns.
void DrawCreature(cairo_t* cr, Point feet, double height);

// The creature as a round token seen from above (a game piece).
void DrawCreatureToken(cairo_t* cr, Point centre, double radius);

}  // namespace tuvrel::pictures
