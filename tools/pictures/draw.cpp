/*
 * Shared drawing helpers on top of cairo: colours, shape outlines, shadows and a repeatable number
 * sequence. The functions ending in Path only add a closed shape to the context, and the caller
 * then fills or strokes it. Toward fixes the angle convention, which the hexagon and star outlines
 * build on.
 */
#include "draw.h"

#include <cmath>

namespace tuvrel::pictures {

Point Toward(Point from, double angle_deg, double distance) {
  // Sine goes to x and minus cosine to y because 0 degrees is up and y points down: 90 degrees at
  // distance 10 moves 10 to the right.
  const double a = angle_deg * M_PI / 180.0;
  return {from.x + distance * std::sin(a), from.y - distance * std::cos(a)};
}

void SetColour(cairo_t* cr, const Rgb& colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  // `t` is not limited: 0 gives `a`, 1 gives `b`, and values outside go beyond them.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scaled(const Rgb& colour, double factor) {
  return {colour.r * factor, colour.g * factor, colour.b * factor};
}

Rgb Grey(double level) {
  return {level, level, level};
}

void HexPath(cairo_t* cr, Point centre, double radius, double turn_deg) {
  cairo_new_sub_path(cr);
  for (int k = 0; k < 6; ++k) {
    // Corners start at 30 degrees, which leaves a side facing up; a turn of 30 brings a corner up
    // instead.
    const Point p = Toward(centre, turn_deg + 30.0 + 60.0 * k, radius);
    if (k == 0) {
      cairo_move_to(cr, p.x, p.y);
    } else {
      cairo_line_to(cr, p.x, p.y);
    }
  }
  cairo_close_path(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A larger radius would make the corner arcs overlap. A 100 by 40 box asked for 30 gets 20.
  r = std::min(r, std::min(w, h) / 2.0);
  // Without a new sub-path, cairo would draw a line from the current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, const std::vector<Point>& points) {
  if (points.empty()) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, Point centre, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, Point centre, double outer, double inner, int points) {
  std::vector<Point> corners;
  // Five points give ten corners 36 degrees apart, outer ones at even steps.
  for (int i = 0; i < 2 * points; ++i)
    corners.push_back(Toward(centre, 180.0 / points * i, i % 2 == 0 ? outer : inner));
  PolygonPath(cr, corners);
}

void FillAndOutline(cairo_t* cr, const Rgb& fill, const Rgb& line, double width) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, line);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void SoftShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double spread,
                double alpha) {
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Each pass adds a third of the alpha, so the overlap is darkest near the shape and fades
  // outward. A spread of 6 gives strokes 12, 8 and 4 wide, reaching 6, 4 and 2 beyond the edge.
  // The fill clears the path, so `path` runs again each time and must do nothing but add the
  // shape.
  for (int i = 3; i >= 1; --i) {
    path();
    cairo_set_source_rgba(cr, 0, 0, 0, alpha / 3.0);
    cairo_set_line_width(cr, spread * i / 1.5);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Line(cairo_t* cr, Point a, Point b, const Rgb& colour, double width, double alpha) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  SetColour(cr, colour, alpha);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
  cairo_restore(cr);
}

double Sequence::Range(double low, double high) {
  // The unsigned product wraps at 32 bits by design. Each call moves the state on, so adding or
  // reordering calls changes every later number.
  state_ = state_ * 1664525u + 1013904223u;
  // Uses the upper 24 bits, as the low bits of such a generator repeat quickly. Dividing by 2 to
  // the 24th keeps the fraction below 1.
  return low + (high - low) * static_cast<double>(state_ >> 8) / 16777216.0;
}

int Sequence::Below(int count) {
  // The cast cuts off the fraction, so a count of 6 gives 0 to 5.
  return static_cast<int>(Range(0.0, static_cast<double>(count)));
}

}  // namespace tuvrel::pictures
