#pragma once

#include <cairo.h>

#include "palette.h"

namespace tuvrel::kit {

// Drawing happens in millimetres on the page, y pointing down. Directions on
// a tile are angles in degrees, clockwise from "up" (map +y), as the game
// measures them.
struct Point {
  double x = 0.0;
  double y = 0.0;
};

Point Toward(Point from, double angle_deg, double distance);
// The angle that side `side` of a tile faces: (side - 1) * 60 degrees.
double SideAngle(int side);
// sqrt(3) / 2: the apothem of a hexagon of circumradius 1.
inline constexpr double kApothem = 0.86602540378;

void SetColour(cairo_t* cr, const Rgb& colour);
// A hexagon with one side up (side 1) and circumradius `radius`.
void HexPath(cairo_t* cr, Point centre, double radius);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

// A solid cut line along the current path (the path is consumed).
void StrokeCut(cairo_t* cr);
// A dashed fold line from a to b.
void FoldLine(cairo_t* cr, Point a, Point b);

}  // namespace tuvrel::kit
