#pragma once

#include <cairo.h>

#include "draw.h"

namespace tuvrel::pictures {

// Each relief colour also has its own shape, as on the printed tiles, so that
// players who cannot tell the colours apart can still match a wall: BLACK a
// square, BLUE a circle, GREEN a triangle, RED a diamond, WHITE a star,
// YELLOW a cross. Adds the shape's path of size `radius`.
void ReliefSymbolPath(cairo_t* cr, int relief, Point centre, double radius);

// A chevron pointing right (or left), drawn with round ends.
void DrawChevron(cairo_t* cr, Point centre, double size, bool right, const Rgb& colour,
                 double width);
// An arrow pointing up: a shaft and a head, filled.
void ArrowUpPath(cairo_t* cr, Point tip, double length, double width);

// A bold red slash across a circle of `radius`, with a white edge, saying
// "not used".
void DrawCrossOut(cairo_t* cr, Point centre, double radius);

// The figure eight lying down, as a stroked path.
void InfinityPath(cairo_t* cr, Point centre, double width, double height);

struct EyeLook {
  Rgb white{1.0, 1.0, 1.0};
  Rgb iris{0.20, 0.55, 0.60};
  Rgb pupil{0.08, 0.08, 0.10};
  Rgb line{0.13, 0.15, 0.19};
  double alpha = 1.0;
  bool pupil_shown = true;
};
// An almond-shaped open eye `width` wide; its iris has the radius returned.
double DrawEye(cairo_t* cr, Point centre, double width, const EyeLook& look);

struct ClockLook {
  Rgb face{1.0, 1.0, 1.0};
  Rgb band{0.20, 0.55, 0.60};
  Rgb marks{0.13, 0.15, 0.19};
  bool ticks = true;  // hour ticks, or stars for a time without end
};
// A round clock face with a thick rim and a knob on top; the middle is left
// plain for a number.
void DrawClock(cairo_t* cr, Point centre, double radius, const ClockLook& look);

// A sparkle: a four-pointed star.
void DrawSparkle(cairo_t* cr, Point centre, double radius, const Rgb& colour, double alpha);

}  // namespace tuvrel::pictures
