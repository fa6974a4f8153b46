#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace tuvrel::pictures {

struct Rgb {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

// Pixels of the picture, y pointing down. Directions are angles in degrees,
// clockwise from "up", as the game measures them on its map.
struct Point {
  double x = 0.0;
  double y = 0.0;
};

Point Toward(Point from, double angle_deg, double distance);
// sqrt(3) / 2: the apothem of a hexagon of circumradius 1.
inline constexpr double kApothem = 0.86602540378;

void SetColour(cairo_t* cr, const Rgb& colour, double alpha = 1.0);
Rgb Mix(const Rgb& a, const Rgb& b, double t);
// The colour with each part multiplied by `factor` (darker below 1).
Rgb Scaled(const Rgb& colour, double factor);
// A grey of brightness `level`.
Rgb Grey(double level);

// A hexagon with one side up and circumradius `radius`, turned clockwise.
void HexPath(cairo_t* cr, Point centre, double radius, double turn_deg = 0.0);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void PolygonPath(cairo_t* cr, const std::vector<Point>& points);
void CirclePath(cairo_t* cr, Point centre, double radius);
// A star of `points` points between the two radii, one point up.
void StarPath(cairo_t* cr, Point centre, double outer, double inner, int points);

// Fills the current path and strokes its outline on top.
void FillAndOutline(cairo_t* cr, const Rgb& fill, const Rgb& line, double width);
// A soft shadow under a shape: `path` adds the shape to the context, which is
// then drawn a few times, wider and fainter, offset by (dx, dy).
void SoftShadow(cairo_t* cr, const std::function<void()>& path, double dx, double dy, double spread,
                double alpha);

// A line of round caps from a to b.
void Line(cairo_t* cr, Point a, Point b, const Rgb& colour, double width, double alpha = 1.0);

// A small fixed-sequence generator, so that every run draws the same picture.
class Sequence {
 public:
  explicit Sequence(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // A number in [low, high).
  double Range(double low, double high);
  int Below(int count);

 private:
  uint32_t state_;
};

}  // namespace tuvrel::pictures
