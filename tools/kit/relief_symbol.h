#pragma once

#include <cairo.h>

#include "marks.h"

namespace tuvrel::kit {

// Each relief colour also has its own shape, so that players who cannot tell
// the colours apart can still match "the red wall": BLACK a square, BLUE a
// circle, GREEN a triangle, RED a diamond, WHITE a star, YELLOW a cross.
// `radius` is the shape's size; `turn_deg` turns it with its side of the tile.
void DrawReliefSymbol(cairo_t* cr, int colour, Point centre, double radius, double turn_deg);

// A relief swatch: the colour with its shape, as on the tiles.
void DrawReliefSwatch(cairo_t* cr, int colour, Point centre, double half_size);

}  // namespace tuvrel::kit
