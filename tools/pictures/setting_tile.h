#pragma once

#include <cairo.h>

#include "draw.h"

namespace tuvrel::pictures {

// The light tile of a menu setting button, filling a w x h picture. The
// scene tints it white when chosen and light grey otherwise; its captions
// are dark.
void DrawSettingTile(cairo_t* cr, double w, double h);

// A phone seen from the front, centred, `turn_deg` clockwise.
void DrawPhone(cairo_t* cr, Point centre, double w, double h, double turn_deg, double alpha);

}  // namespace tuvrel::pictures
