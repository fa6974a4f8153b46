/*
 * Draws the creature as a standing figure and as a round token, both using the same Face. The
 * figure is laid out in units of a hundredth of its height, measured up from the feet, and painted
 * from back to front, so the order of the blocks decides what hides what. Ellipse only adds a
 * path, which the caller then paints.
 */
#include "creature.h"

#include <algorithm>
#include <cmath>

#include "palette.h"

namespace tuvrel::pictures {
namespace {

// Scales a unit circle, then restores before anything is painted. The path survives the restore,
// and the caller's stroke keeps an even width instead of being stretched. Both radii must be
// non-zero, or cairo puts the context into an error state.
void Ellipse(cairo_t* cr, Point centre, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void Face(cairo_t* cr, Point centre, double size, double line) {
  for (double side : {-1.0, 1.0}) {
    const Point eye{centre.x + side * size * 0.3, centre.y};
    Ellipse(cr, eye, size * 0.13, size * 0.17);
    SetColour(cr, colour::kEye);
    cairo_fill(cr);
    // The glint is shifted the same way in both eyes, not mirrored, as if lit from one side.
    CirclePath(cr, {eye.x + size * 0.04, eye.y - size * 0.06}, size * 0.05);
    SetColour(cr, colour::kWhite);
    cairo_fill(cr);
  }
  cairo_new_sub_path(cr);
  // With y pointing down, angles from 27 to 153 degrees cover the bottom of the circle, which
  // gives a smile.
  cairo_arc(cr, centre.x, centre.y + size * 0.2, size * 0.16, 0.15 * M_PI, 0.85 * M_PI);
  SetColour(cr, colour::kMouth);
  cairo_set_line_width(cr, line);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void DrawCreature(cairo_t* cr, Point feet, double height) {
  const double u = height / 100.0;  // the figure is 100 units tall
  // The lower limit keeps the lines visible on figures under about 46 pixels tall.
  const double line = std::max(1.2, 2.6 * u);
  const Rgb& edge = colour::kCreatureLine;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // Shadow on the ground.
  Ellipse(cr, {feet.x, feet.y - 3 * u}, 28 * u, 5 * u);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_fill(cr);

  // Legs.
  for (double side : {-1.0, 1.0}) {
    RoundedRectPath(cr, feet.x + side * 12 * u - 7 * u, feet.y - 24 * u, 14 * u, 20 * u, 6 * u);
    FillAndOutline(cr, colour::kCreatureShade, edge, line);
    Ellipse(cr, {feet.x + side * 14 * u, feet.y - 6 * u}, 10 * u, 5 * u);
    FillAndOutline(cr, colour::kCreatureShade, edge, line);
  }
  // Horns.
  const Point head{feet.x, feet.y - 58 * u};
  for (double side : {-1.0, 1.0}) {
    PolygonPath(cr, {{head.x + side * 10 * u, head.y - 26 * u},
                     {head.x + side * 22 * u, head.y - 42 * u},
                     {head.x + side * 24 * u, head.y - 20 * u}});
    FillAndOutline(cr, colour::kCreatureHorn, edge, line);
  }
  // Arms.
  for (double side : {-1.0, 1.0}) {
    Ellipse(cr, {feet.x + side * 33 * u, feet.y - 46 * u}, 8 * u, 12 * u);
    FillAndOutline(cr, colour::kCreature, edge, line);
  }
  // Body: a round, egg-like shape.
  Ellipse(cr, {feet.x, feet.y - 48 * u}, 30 * u, 32 * u);
  FillAndOutline(cr, colour::kCreature, edge, line);
  // A light belly.
  Ellipse(cr, {feet.x, feet.y - 36 * u}, 17 * u, 14 * u);
  SetColour(cr, colour::kCreatureHorn, 0.8);
  cairo_fill(cr);
  Face(cr, {feet.x, feet.y - 58 * u}, 34 * u, line);
  cairo_restore(cr);
}

void DrawCreatureToken(cairo_t* cr, Point centre, double radius) {
  const double line = std::max(1.5, radius * 0.08);
  SoftShadow(
      cr, [&] { CirclePath(cr, centre, radius); }, 0, radius * 0.1, radius * 0.1, 0.25);
  CirclePath(cr, centre, radius);
  FillAndOutline(cr, colour::kCreature, colour::kCreatureLine, line);
  CirclePath(cr, centre, radius * 0.75);
  SetColour(cr, colour::kCreatureShade, 0.5);
  cairo_set_line_width(cr, line * 0.6);
  cairo_stroke(cr);
  // Drawn last, over the inner ring; the face is sized from the radius and set slightly above the
  // middle.
  Face(cr, {centre.x, centre.y - radius * 0.1}, radius * 1.1, line * 0.8);
}

}  // namespace tuvrel::pictures
