/*
 * Shared geometry and line work for the pieces. Angles are in degrees, clockwise from the top of
 * the page. HexPath and RoundedRectPath only add a path, which the caller fills, strokes or clips;
 * StrokeCut and FoldLine draw and put the graphics state back.
 */
#include "marks.h"

#include <cmath>

namespace tuvrel::kit {

Point Toward(Point from, double angle_deg, double distance) {
  const double a = angle_deg * M_PI / 180.0;
  // The minus is there because y grows downward: angle 0 goes up, 90 goes right.
  return {from.x + distance * std::sin(a), from.y - distance * std::cos(a)};
}

double SideAngle(int side) {
  // Side 1 faces up and side 4 down; side 0 comes out as -60, the upper left.
  return (side - 1) * 60.0;
}

void SetColour(cairo_t* cr, const Rgb& colour) {
  cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
}

void HexPath(cairo_t* cr, Point centre, double radius) {
  cairo_new_sub_path(cr);
  for (int k = 0; k < 6; ++k) {
    // Corners lie halfway between the sides, hence the offset of 30 degrees.
    const Point p = Toward(centre, 30.0 + 60.0 * k, radius);
    if (k == 0) {
      cairo_move_to(cr, p.x, p.y);
    } else {
      cairo_line_to(cr, p.x, p.y);
    }
  }
  cairo_close_path(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void StrokeCut(cairo_t* cr) {
  cairo_save(cr);
  SetColour(cr, ink::kCut);
  cairo_set_line_width(cr, 0.3);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Uses up the caller's path; the restore below does not bring it back.
  cairo_stroke(cr);
  cairo_restore(cr);
}

void FoldLine(cairo_t* cr, Point a, Point b) {
  cairo_save(cr);
  SetColour(cr, ink::kFold);
  cairo_set_line_width(cr, 0.3);
  const double dash[] = {1.5, 1.0};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace tuvrel::kit
