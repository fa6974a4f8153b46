/*
 * Draws a hexagonal room tile whose six sides each carry a coloured band with a symbol, and finds
 * a test point in each band. Draw lays the fill first, then the bands, then the optional
 * lettering, and strokes the outer hexagon last so that the edge lies over everything. Draw and
 * ReliefSample take the band's depth from Band() and use the side's number as the colour's number,
 * so they must change together.
 */
#include "water_tile.h"

#include <cmath>

#include "kit_texts.h"
#include "palette.h"
#include "relief_symbol.h"

namespace tuvrel::kit {
namespace {

void ClockwiseArrow(cairo_t* cr, Point centre, double radius) {
  cairo_save(cr);
  SetColour(cr, ink::kWaterLine);
  cairo_set_line_width(cr, radius * 0.16);
  // Angles grow clockwise on the page, as the reliefs do.
  const double from = -M_PI * 0.95;
  const double to = M_PI * 0.35;
  cairo_arc(cr, centre.x, centre.y, radius, from, to);
  cairo_stroke(cr);
  const Point tip{centre.x + radius * std::cos(to), centre.y + radius * std::sin(to)};
  const double along = to + M_PI / 2.0;  // the way the arc runs at its end
  const double head = radius * 0.45;
  // The head's base lies one `head` behind the arc's end and its point half a `head` beyond it.
  // For radius 10, `head` is 4.5, so the triangle is 6.75 long and 5.4 wide.
  const Point back{tip.x - head * std::cos(along), tip.y - head * std::sin(along)};
  const Point side{-std::sin(along) * head * 0.6, std::cos(along) * head * 0.6};
  cairo_move_to(cr, tip.x + head * 0.5 * std::cos(along), tip.y + head * 0.5 * std::sin(along));
  cairo_line_to(cr, back.x + side.x, back.y + side.y);
  cairo_line_to(cr, back.x - side.x, back.y - side.y);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void WaterTile::Draw(cairo_t* cr, const TextPainter& text, bool labels) const {
  const double apothem = radius_ * kApothem;
  const double band = Band();
  // A corner radius, while the band's depth is measured square to the side, hence the division.
  // For radius 100 the band is 22 deep and `inner` is about 74.6.
  const double inner = radius_ - band / kApothem;

  HexPath(cr, centre_, radius_);
  SetColour(cr, ink::kWater);
  cairo_fill(cr);

  for (int side = 0; side < 6; ++side) {
    const int colour = side;  // clockwise: BLACK, BLUE, GREEN, RED, WHITE, YELLOW
    const double angle = SideAngle(side);
    const Point a = Toward(centre_, angle - 30.0, radius_);
    const Point b = Toward(centre_, angle + 30.0, radius_);
    const Point c = Toward(centre_, angle + 30.0, inner);
    const Point d = Toward(centre_, angle - 30.0, inner);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
    SetColour(cr, ReliefColours()[colour]);
    cairo_fill_preserve(cr);
    SetColour(cr, ink::kFold);
    cairo_set_line_width(cr, 0.15);
    cairo_stroke(cr);
    DrawReliefSymbol(cr, colour, Toward(centre_, angle, apothem - band / 2.0), band * 0.36, angle);

    if (!labels) continue;
    // The colour's name, read from inside the room facing the wall.
    const double at = apothem - band - 2.0;
    cairo_save(cr);
    const Point p = Toward(centre_, angle, at);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, angle * M_PI / 180.0);
    // The hexagon's side is this long at distance `at` from the centre; 3 is taken off so the name
    // stays clear of the slanted ends.
    const double width = 2.0 * at * std::tan(M_PI / 6.0) - 3.0;
    TextStyle style;
    style.size = 2.4;
    text.DrawFitted(cr, Text(ReliefName(colour)), {0.0, 0.0}, width, 3.2, style, 1.4);
    cairo_restore(cr);
  }

  if (labels) DrawCentre(cr, text);
  HexPath(cr, centre_, radius_);
  StrokeCut(cr);
}

void WaterTile::DrawCentre(cairo_t* cr, const TextPainter& text) const {
  ClockwiseArrow(cr, {centre_.x, centre_.y - radius_ * 0.06}, radius_ * 0.16);
  TextStyle name;
  name.size = 2.0;
  text.DrawFitted(cr, Text(PieceName(Piece::kWaterTile)), {centre_.x, centre_.y + radius_ * 0.27},
                  radius_ * 0.9, 3.0, name, 1.3);
}

Point WaterTile::ReliefSample(int colour) const {
  const double angle = SideAngle(colour);
  const double across = radius_ * kApothem - Band() / 2.0;
  const Point mid = Toward(centre_, angle, across);
  // Along the side, between the shape and the corner.
  return Toward(mid, angle + 90.0, across * std::tan(M_PI / 6.0) * 0.55);
}

}  // namespace tuvrel::kit
