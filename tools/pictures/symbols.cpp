/*
 * Builds small vector symbols in a cairo context. Functions whose names end in Path only add an
 * outline, so the caller picks the colour and then fills or strokes, while the Draw functions
 * paint straight away. Positions around a centre come from Toward, where 0 degrees is up and
 * angles grow clockwise; y grows downwards as usual in cairo. Proportions are fractions of the
 * sizes passed in, so a symbol scales as a whole, apart from the least line widths set for the eye
 * and the clock.
 */
#include "symbols.h"

#include <cmath>
#include <vector>

#include "palette.h"

namespace tuvrel::pictures {

// Any relief outside 0 to 4 ends in the cross. The radius is a nominal size, not a limit: at
// radius 10 the square has a half side of 8, so its corners lie about 11.3 from the centre.
void ReliefSymbolPath(cairo_t* cr, int relief, Point centre, double radius) {
  const double r = radius;
  const Point o = centre;
  switch (relief) {
    case 0: {  // square
      const double s = r * 0.8;
      cairo_new_sub_path(cr);
      cairo_rectangle(cr, o.x - s, o.y - s, 2 * s, 2 * s);
      break;
    }
    case 1:  // circle
      CirclePath(cr, o, r * 0.9);
      break;
    case 2:  // triangle
      PolygonPath(cr, {Toward(o, 0, r * 1.05), Toward(o, 120, r * 1.05), Toward(o, 240, r * 1.05)});
      break;
    case 3:  // diamond
      PolygonPath(cr, {Toward(o, 0, r), Toward(o, 90, r * 0.7), Toward(o, 180, r),
                       Toward(o, 270, r * 0.7)});
      break;
    case 4:  // five-pointed star
      StarPath(cr, o, r, r * 0.42, 5);
      break;
    default: {  // cross
      const double a = r * 0.95;
      const double b = r * 0.32;
      // Twelve corners, clockwise from the top left of the upper arm. An arm reaches a and is 2 *
      // b thick, so radius 100 gives a reach of 95 and a thickness of 64.
      PolygonPath(cr, {{o.x - b, o.y - a},
                       {o.x + b, o.y - a},
                       {o.x + b, o.y - b},
                       {o.x + a, o.y - b},
                       {o.x + a, o.y + b},
                       {o.x + b, o.y + b},
                       {o.x + b, o.y + a},
                       {o.x - b, o.y + a},
                       {o.x - b, o.y + b},
                       {o.x - a, o.y + b},
                       {o.x - a, o.y - b},
                       {o.x - b, o.y - b}});
      break;
    }
  }
}

void DrawChevron(cairo_t* cr, Point centre, double size, bool right, const Rgb& colour,
                 double width) {
  // The sign mirrors the x offsets about the centre. With size 20 and right set, the line runs
  // from (-7, -12) to the tip at (7, 0) and on to (-7, 12), relative to the centre.
  const double d = right ? 1.0 : -1.0;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  SetColour(cr, colour);
  cairo_move_to(cr, centre.x - d * size * 0.35, centre.y - size * 0.6);
  cairo_line_to(cr, centre.x + d * size * 0.35, centre.y);
  cairo_line_to(cr, centre.x - d * size * 0.35, centre.y + size * 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The tip is the topmost point and the rest hangs below it. The width is not the full breadth: 10
// gives a head 19 across and a shaft 8.4 across.
void ArrowUpPath(cairo_t* cr, Point tip, double length, double width) {
  const double head = width * 0.95;
  const double shaft = width * 0.42;
  const double neck = tip.y + length * 0.45;
  PolygonPath(cr, {tip,
                   {tip.x + head, neck},
                   {tip.x + shaft, neck},
                   {tip.x + shaft, tip.y + length},
                   {tip.x - shaft, tip.y + length},
                   {tip.x - shaft, neck},
                   {tip.x - head, neck}});
}

void DrawCrossOut(cairo_t* cr, Point centre, double radius) {
  const Point a = Toward(centre, -45.0, radius);
  const Point b = Toward(centre, 135.0, radius);
  // The narrower red on top of the white leaves a white edge of 0.07 radius on each side, and the
  // ring below gets the same edge. The ring must follow the slash, because its white stroke cuts
  // the slash off just inside the red rim.
  Line(cr, a, b, colour::kWhite, radius * 0.36);
  Line(cr, a, b, colour::kCrossRed, radius * 0.22);
  cairo_save(cr);
  CirclePath(cr, centre, radius);
  cairo_set_line_width(cr, radius * 0.34);
  SetColour(cr, colour::kWhite);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, radius * 0.2);
  SetColour(cr, colour::kCrossRed);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void InfinityPath(cairo_t* cr, Point centre, double width, double height) {
  // A lemniscate sampled finely enough to look smooth at any size here.
  const int steps = 120;
  cairo_new_sub_path(cr);
  for (int i = 0; i <= steps; ++i) {
    const double t = 2.0 * M_PI * i / steps;
    const double s = std::sin(t);
    const double c = std::cos(t);
    const double k = 1.0 / (1.0 + s * s);
    // The factor s * c * k peaks at about 0.354, so 1.4 brings the curve to roughly half of height
    // above and below the centre. The last step returns to the first point, which lets the closed
    // path join there without line ends.
    const Point p{centre.x + width / 2.0 * c * k, centre.y + height * 1.4 * s * c * k};
    if (i == 0) {
      cairo_move_to(cr, p.x, p.y);
    } else {
      cairo_line_to(cr, p.x, p.y);
    }
  }
  cairo_close_path(cr);
}

double DrawEye(cairo_t* cr, Point centre, double width, const EyeLook& look) {
  const double w = width / 2.0;
  const double h = width * 0.3;
  // Needed twice, because cairo_clip uses up the path and the outline has to be traced again at
  // the end.
  auto almond = [&] {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, centre.x - w, centre.y);
    cairo_curve_to(cr, centre.x - w * 0.5, centre.y - h * 1.25, centre.x + w * 0.5,
                   centre.y - h * 1.25, centre.x + w, centre.y);
    cairo_curve_to(cr, centre.x + w * 0.5, centre.y + h * 1.25, centre.x - w * 0.5,
                   centre.y + h * 1.25, centre.x - w, centre.y);
    cairo_close_path(cr);
  };
  // Nearly fills the opening: at width 100 the lids rise about 28.1 above the centre and the iris
  // radius is 27.6.
  const double iris = h * 0.92;
  cairo_save(cr);
  almond();
  SetColour(cr, look.white, look.alpha);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  CirclePath(cr, centre, iris);
  SetColour(cr, look.iris, look.alpha);
  cairo_fill(cr);
  if (look.pupil_shown) {
    CirclePath(cr, centre, iris * 0.48);
    SetColour(cr, look.pupil, look.alpha);
    cairo_fill(cr);
    CirclePath(cr, {centre.x + iris * 0.32, centre.y - iris * 0.32}, iris * 0.18);
    SetColour(cr, colour::kWhite, look.alpha);
    cairo_fill(cr);
  }
  // Lifts the clip before the outline is stroked; otherwise the outer half of that line would be
  // cut away.
  cairo_restore(cr);
  almond();
  SetColour(cr, look.line, look.alpha);
  cairo_set_line_width(cr, std::max(1.5, width * 0.045));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  return iris;
}

void DrawClock(cairo_t* cr, Point centre, double radius, const ClockLook& look) {
  const double band = radius * 0.16;
  // The knob and two little feet of an alarm clock.
  const Point knob = Toward(centre, 0.0, radius + band * 0.5);
  RoundedRectPath(cr, knob.x - radius * 0.16, knob.y - band * 0.9, radius * 0.32, band * 1.3,
                  band * 0.35);
  FillAndOutline(cr, look.band, colour::kInk, std::max(1.5, radius * 0.035));
  for (double side : {-1.0, 1.0}) {
    const Point ear = Toward(centre, side * 40.0, radius * 0.98);
    CirclePath(cr, ear, radius * 0.2);
    FillAndOutline(cr, look.band, colour::kInk, std::max(1.5, radius * 0.035));
  }

  // Painted after the knob and the two side circles so that it hides their inner parts. The
  // smaller face disc then leaves a rim 0.16 radius thick.
  CirclePath(cr, centre, radius);
  FillAndOutline(cr, look.band, colour::kInk, std::max(1.5, radius * 0.04));
  CirclePath(cr, centre, radius - band);
  FillAndOutline(cr, look.face, colour::kInk, std::max(1.0, radius * 0.025));

  const double inner = radius - band;
  for (int k = 0; k < 12; ++k) {
    const double angle = 30.0 * k;
    if (look.ticks) {
      // True at 0, 90, 180 and 270 degrees, where the marks are longer and thicker.
      const bool hour = k % 3 == 0;
      const Point a = Toward(centre, angle, inner * 0.93);
      const Point b = Toward(centre, angle, inner * (hour ? 0.76 : 0.83));
      Line(cr, a, b, look.marks, std::max(1.5, inner * (hour ? 0.07 : 0.04)));
    } else if (k % 2 == 0) {
      // Only even k get here, giving six stars 60 degrees apart, starting at 15 degrees.
      StarPath(cr, Toward(centre, angle + 15.0, inner * 0.84), inner * 0.09, inner * 0.04, 5);
      SetColour(cr, look.marks);
      cairo_fill(cr);
    }
  }
}

void DrawSparkle(cairo_t* cr, Point centre, double radius, const Rgb& colour, double alpha) {
  StarPath(cr, centre, radius, radius * 0.25, 4);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

}  // namespace tuvrel::pictures
