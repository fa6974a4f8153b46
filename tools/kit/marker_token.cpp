/*
 * Draws one round marker centred in its cell. Draw settles centre and radius, lets DrawGoal or
 * DrawViewPoint paint the picture, then adds the name and the cut circle on top. The shapes are
 * fractions of the radius and scale with it, while text sizes are in millimetres.
 */
#include "marker_token.h"

#include <cmath>
#include <string>

#include "kit_texts.h"
#include "marks.h"
#include "palette.h"

namespace tuvrel::kit {

void MarkerToken::DrawGoal(cairo_t* cr, Point centre, double radius) const {
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
  SetColour(cr, {1.0, 0.95, 0.88});
  cairo_fill(cr);
  cairo_arc(cr, centre.x, centre.y, radius * 0.88, 0, 2 * M_PI);
  SetColour(cr, ink::kGoal);
  cairo_set_line_width(cr, radius * 0.08);
  cairo_stroke(cr);
  // A flag on its pole.
  const double pole_x = centre.x - radius * 0.25;
  const double top = centre.y - radius * 0.55;
  SetColour(cr, ink::kText);
  cairo_set_line_width(cr, radius * 0.07);
  cairo_move_to(cr, pole_x, top);
  cairo_line_to(cr, pole_x, centre.y + radius * 0.25);
  cairo_stroke(cr);
  cairo_move_to(cr, pole_x, top);
  cairo_line_to(cr, pole_x + radius * 0.6, top + radius * 0.18);
  // Ends below the start on the pole, so the flag is a pennant with its tip halfway between the
  // two.
  cairo_line_to(cr, pole_x, top + radius * 0.36);
  cairo_close_path(cr);
  SetColour(cr, ink::kGoal);
  cairo_fill(cr);
}

void MarkerToken::DrawViewPoint(cairo_t* cr, const TextPainter& text, Point centre,
                                double radius) const {
  // The tinted disc stops short of the full radius and leaves a plain band inside the cut line.
  const double r = radius * 0.82;
  cairo_arc(cr, centre.x, centre.y, r, 0, 2 * M_PI);
  SetColour(cr, {0.88, 0.93, 1.0});
  cairo_fill(cr);
  // A window with its number, as in the room.
  const double w = r * 0.95;
  const double top = centre.y - r * 0.62;
  const double bottom = centre.y + r * 0.3;
  cairo_move_to(cr, centre.x - w / 2.0, bottom);
  cairo_line_to(cr, centre.x - w / 2.0, top + w / 2.0);
  // Angles from pi to two pi run over the top, because y grows downward. The radius is half the
  // window's width, so the arch meets both walls and its highest point lies at `top`.
  cairo_arc(cr, centre.x, top + w / 2.0, w / 2.0, M_PI, 2 * M_PI);
  cairo_line_to(cr, centre.x + w / 2.0, bottom);
  cairo_close_path(cr);
  SetColour(cr, ink::kView);
  cairo_fill(cr);
  TextStyle number;
  number.size = 6.0;
  number.bold = true;
  number.colour = ink::kPaper;
  text.DrawFitted(cr, std::to_string(cell_.number), {centre.x, (top + bottom) / 2.0 + 0.6}, w,
                  bottom - top, number, 3.0);
}

void MarkerToken::Draw(cairo_t* cr, const TextPainter& text) const {
  const bool goal = cell_.piece == Piece::kGoalMarker;
  // Both kinds have the same cell, but view points are cut smaller: in a cell of 22 mm the goal's
  // radius is 11 mm and the view point's 9.46 mm.
  const double radius = goal ? cell_.w / 2.0 : cell_.w / 2.0 * 0.86;
  const Point centre{cell_.x + cell_.w / 2.0, cell_.y + cell_.h / 2.0};
  if (goal) {
    DrawGoal(cr, centre, radius);
  } else {
    DrawViewPoint(cr, text, centre, radius);
  }
  TextStyle name;
  name.size = 1.7;
  // Inside the goal's ring, under the view point's window.
  const double below = goal ? 0.5 : 0.62;
  text.DrawFitted(cr, Text(PieceName(cell_.piece)), {centre.x, centre.y + radius * below},
                  radius * (goal ? 1.15 : 1.3), radius * 0.3, name, 1.1);
  // StrokeCut strokes whatever path is current, so the circle is laid down again here.
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * M_PI);
  StrokeCut(cr);
}

}  // namespace tuvrel::kit
