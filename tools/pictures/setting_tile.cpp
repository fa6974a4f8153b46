/*
 * Draws the backing tile and the phone that several menu and room pictures share, straight onto
 * the caller's Cairo context. The two functions are independent and keep no state; a caller draws
 * the tile first and its own signs over it. Sizes mostly follow from the w and h passed in.
 */
#include "setting_tile.h"

#include <cmath>

#include "palette.h"

namespace tuvrel::pictures {

void DrawSettingTile(cairo_t* cr, double w, double h) {
  const double m = 5.0;
  // Taking the shorter side keeps the corners in proportion on oblong tiles: 175 x 240 gives 21.
  const double r = std::min(w, h) * 0.12;
  SoftShadow(
      cr, [&] { RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, r); }, 0, 3, 3, 0.3);
  RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, r);
  FillAndOutline(cr, colour::kTile, colour::kTileEdge, 4.0);
  RoundedRectPath(cr, m + 7, m + 7, w - 2 * m - 14, h - 2 * m - 14, r * 0.7);
  SetColour(cr, colour::kTileEdge, 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void DrawPhone(cairo_t* cr, Point centre, double w, double h, double turn_deg, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, turn_deg * M_PI / 180.0);
  // The phone is built opaque in a group and then painted once with alpha. Fading each part by
  // itself would let the body show through the screen in the faint copy of a shaken phone.
  cairo_push_group(cr);
  RoundedRectPath(cr, -w / 2, -h / 2, w, h, w * 0.16);
  FillAndOutline(cr, colour::kPhone, colour::kInk, std::max(1.5, w * 0.04));
  RoundedRectPath(cr, -w / 2 + w * 0.1, -h / 2 + h * 0.1, w * 0.8, h * 0.78, w * 0.06);
  SetColour(cr, colour::kScreen);
  cairo_fill(cr);
  // A hexagon on the screen: the game.
  HexPath(cr, {0, -h * 0.01}, w * 0.22);
  SetColour(cr, colour::kWhite, 0.85);
  cairo_fill(cr);
  CirclePath(cr, {0, h / 2 - h * 0.055}, w * 0.06);
  SetColour(cr, Grey(0.45));
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace tuvrel::pictures
