/*
 * Draws the shape that stands for a relief colour, alone or on a coloured square. The shape is
 * built around the origin after moving and turning the coordinate system, so one set of points
 * serves every position and angle.
 */
#include "relief_symbol.h"

#include <cmath>

#include "palette.h"

namespace tuvrel::kit {
namespace {

void Polygon(cairo_t* cr, const Point* points, int count) {
  cairo_move_to(cr, points[0].x, points[0].y);
  for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

}  // namespace

// cairo_save does not set the current path aside: a path left open by the caller would be filled
// along with the symbol.
void DrawReliefSymbol(cairo_t* cr, int colour, Point centre, double radius, double turn_deg) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, turn_deg * M_PI / 180.0);
  SetColour(cr, ReliefInk(colour));
  const double r = radius;
  const Point o{0.0, 0.0};
  switch (colour) {
    case 0: {  // square
      const double s = r * 0.8;
      cairo_rectangle(cr, -s, -s, 2 * s, 2 * s);
      break;
    }
    case 1:  // circle
      cairo_arc(cr, 0, 0, r * 0.9, 0, 2 * M_PI);
      break;
    case 2: {  // triangle, pointing out of the room
      const Point p[] = {Toward(o, 0, r), Toward(o, 120, r), Toward(o, 240, r)};
      Polygon(cr, p, 3);
      break;
    }
    case 3: {  // diamond
      const Point p[] = {Toward(o, 0, r), Toward(o, 90, r * 0.7), Toward(o, 180, r),
                         Toward(o, 270, r * 0.7)};
      Polygon(cr, p, 4);
      break;
    }
    case 4: {  // five-pointed star
      Point p[10];
      // Even points lie on the outer circle, 72 degrees apart, and odd ones halfway between at
      // 0.42 of the radius.
      for (int i = 0; i < 10; ++i) p[i] = Toward(o, 36.0 * i, i % 2 == 0 ? r : r * 0.42);
      Polygon(cr, p, 10);
      break;
    }
    default: {  // cross
      const double a = r * 0.95;
      const double b = r * 0.32;
      const Point p[] = {{-b, -a}, {b, -a}, {b, -b}, {a, -b}, {a, b},   {b, b},
                         {b, a},   {-b, a}, {-b, b}, {-a, b}, {-a, -b}, {-b, -b}};
      Polygon(cr, p, 12);
      break;
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawReliefSwatch(cairo_t* cr, int colour, Point centre, double half_size) {
  cairo_rectangle(cr, centre.x - half_size, centre.y - half_size, 2 * half_size, 2 * half_size);
  SetColour(cr, ReliefColours()[colour]);
  // Keeps the square's path for the outline; the stroke then consumes it, so the symbol starts
  // with an empty path.
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kCut);
  cairo_set_line_width(cr, 0.2);
  cairo_stroke(cr);
  DrawReliefSymbol(cr, colour, centre, half_size * 0.62, 0.0);
}

}  // namespace tuvrel::kit
