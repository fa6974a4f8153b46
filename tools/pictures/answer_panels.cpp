// The answer scene's buttons, panels, badge, title banner and guide icons.
// All are tinted in the scene, so they are drawn in whites and greys.
#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "palette.h"
#include "symbols.h"
#include "tinted.h"

namespace tuvrel::pictures {
namespace {

// A light panel with a thin frame inside its edge and a stud in each corner.
void DrawFramedPanel(cairo_t* cr, double w, double h, double radius) {
  PanelLook look;
  look.body = 1.0;
  look.rim = 0.78;
  look.rim_width = 6.0;
  look.shadow = 0.35;
  const double m = 8.0;
  DrawTintedPanel(cr, m, m, w - 2 * m, h - 2 * m, radius, look);
  // The frame runs 20 inside the panel, which itself starts 8 from the picture's edge. A 460 wide
  // picture gets a frame 404 wide.
  const double inset = m + 20.0;
  RoundedRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius * 0.6);
  SetColour(cr, Grey(0.86));
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  // The studs sit on the square corners of the frame's box, which the rounded stroke cuts across.
  // They are drawn after the stroke so that they cover it where they meet.
  for (double x : {inset, w - inset})
    for (double y : {inset, h - inset}) {
      HexPath(cr, {x, y}, 11);
      FillAndOutline(cr, Grey(0.9), Grey(0.7), 2.5);
    }
}

// The column behind the steps: a faint honeycomb, brighter along its inner
// edge.
void DrawStepBackground(cairo_t* cr) {
  // The panel fills the whole picture, so the sizes below repeat the 480 by 1080 given in
  // AddAnswerPanelPictures and must change with them.
  PanelLook look;
  look.body = 0.80;
  look.rim = 1.0;
  look.rim_width = 0.0;
  look.pattern = 0.5;
  look.cell = 44.0;
  look.shadow = 0.0;
  DrawTintedPanel(cr, 0, 0, 480, 1080, 0, look);
  cairo_rectangle(cr, 0, 0, 5, 1080);
  SetColour(cr, colour::kWhite);
  cairo_fill(cr);
}

void DrawJumpGuide(cairo_t* cr) {
  PanelLook look;
  look.body = 0.86;
  look.rim = 1.0;
  look.rim_width = 5.0;
  look.pattern = 0.22;
  look.cell = 26.0;
  look.shadow = 0.35;
  // Leaves 6 pixels free at the left, top and right and 8 at the bottom of the 460 by 210 picture.
  DrawTintedPanel(cr, 6, 6, 448, 196, 30, look);
}

// A rosette with a plain middle for the creature's number.
void DrawNumberBadge(cairo_t* cr) {
  const Point c{60, 58};
  // Adds the path only, so the same shape serves the shadow and the face. Two points at radius 54
  // alternate with two at 50; with 48 points 7.5 degrees apart that makes twelve bumps, one every
  // 30 degrees.
  auto rosette = [&] {
    std::vector<Point> points;
    for (int i = 0; i < 48; ++i) {
      const double bump = i % 4 < 2 ? 1.0 : 0.0;
      points.push_back(Toward(c, 7.5 * i, 50 + 4 * bump));
    }
    PolygonPath(cr, points);
  };
  SoftShadow(cr, rosette, 0, 3, 3, 0.35);
  // The shadow's last fill used up the path, so it has to be built again.
  rosette();
  FillAndOutline(cr, Grey(0.8), Grey(0.3), 2.5);
  CirclePath(cr, c, 42);
  FillAndOutline(cr, colour::kWhite, Grey(0.55), 3);
}

// The title banner of a success: a wide ribbon with its ends folded back.
void DrawGameClear(cairo_t* cr) {
  // Works from back to front: the two tails, their folds, the ribbon's shadow and then the ribbon,
  // which hides the tails' inner ends. The tails reach 546 from the middle at 550, so they span 4
  // to 1096 of the 1100 pixels.
  const double top = 44, bottom = 268;
  const double mid = (top + bottom) / 2;
  for (double side : {-1.0, 1.0}) {
    // x measured from the middle, mirrored for the right end.
    auto at = [side](double from_middle) { return 550 + side * from_middle; };
    // The third point is the notch, pulled in 40 from the tail's outer corners. The inner edge at
    // 430 lies under the ribbon, whose own end is at 490.
    PolygonPath(cr, {{at(430), top + 50},
                     {at(546), top + 50},
                     {at(506), mid + 50},
                     {at(546), bottom + 46},
                     {at(430), bottom + 46}});
    FillAndOutline(cr, Grey(0.72), Grey(0.28), 4);
    // The darker triangle joins the ribbon's lower edge to the tail's lower inner corner, which
    // reads as the cloth turning back.
    PolygonPath(cr, {{at(490), bottom}, {at(430), bottom + 46}, {at(430), bottom}});
    FillAndOutline(cr, Grey(0.5), Grey(0.28), 3);
  }
  SoftShadow(
      cr, [&] { RoundedRectPath(cr, 60, top, 980, bottom - top, 24); }, 0, 6, 6, 0.35);
  RoundedRectPath(cr, 60, top, 980, bottom - top, 24);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgb(face, 0.0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(face, 1.0, 0.86, 0.86, 0.86);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this gives up only ours. The path is
  // still there for the outline because the fill preserved it.
  cairo_pattern_destroy(face);
  SetColour(cr, Grey(0.28));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  for (double y : {top + 16, bottom - 16}) Line(cr, {90, y}, {1010, y}, Grey(0.72), 4);
  for (double x : {30.0, 1070.0}) DrawSparkle(cr, {x, 22}, 18, colour::kWhite, 1.0);
}

// The icons of the opening panel's guide, dark signs on round buttons.
void DrawIconDisc(cairo_t* cr) {
  const Point c{40, 39};
  // The shadow is one pixel larger than the disc and 1.5 lower, so it shows mostly as a thin dark
  // rim below.
  CirclePath(cr, {c.x, c.y + 1.5}, 36);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  CirclePath(cr, c, 35);
  FillAndOutline(cr, colour::kWhite, Grey(0.3), 2.5);
}

void DrawGoAheadIcon(cairo_t* cr) {
  DrawIconDisc(cr);
  ArrowUpPath(cr, {40, 12}, 50, 20);
  SetColour(cr, Grey(0.15));
  cairo_fill(cr);
}

// A brick wall standing on a line of water.
void DrawWallIcon(cairo_t* cr) {
  DrawIconDisc(cr);
  SetColour(cr, Grey(0.15));
  const double bw = 17, bh = 10, gap = 3;
  for (int row = 0; row < 3; ++row) {
    const double y = 20 + row * (bh + gap);
    // Odd rows start half a brick and half a gap, 10 pixels, further left, so that the joints do
    // not line up.
    const double shift = row % 2 == 0 ? 0.0 : (bw + gap) / 2;
    for (double x = 12 - shift; x < 68; x += bw + gap) {
      // Bricks are cut to the span 14 to 66, and pieces narrower than 5 are dropped. In the middle
      // row the first brick runs from 2 to 19 and keeps 5 pixels, while the last starts at 62,
      // would keep only 4 and is left out.
      const double left = std::max(x, 14.0);
      const double right = std::min(x + bw, 66.0);
      if (right - left < 5) continue;
      RoundedRectPath(cr, left, y, right - left, bh, 2);
      cairo_fill(cr);
    }
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3.5);
  cairo_move_to(cr, 16, 62);
  // Each curve starts where the one before ended, so four waves of 12 run from 16 to 64.
  for (int k = 0; k < 4; ++k) cairo_rel_curve_to(cr, 3, -4, 9, -4, 12, 0);
  cairo_stroke(cr);
}

void DrawJumpIcon(cairo_t* cr) {
  DrawIconDisc(cr);
  HexPath(cr, {40, 50}, 13);
  SetColour(cr, Grey(0.15));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, 13, 54);
  cairo_curve_to(cr, 20, 10, 60, 10, 64, 46);
  cairo_stroke(cr);
  // Drops the wide round-capped pen but keeps the dark grey, which was set before the save and
  // also fills the arrow's head below.
  cairo_restore(cr);
  PolygonPath(cr, {{64, 58}, {55, 43}, {72, 42}});
  cairo_fill(cr);
}

}  // namespace

// The sizes listed here are the surfaces the functions draw into, and the functions repeat them as
// plain coordinates, so change both sides together. Lambdas bind the sizes where one function
// serves several pictures.
void AddAnswerPanelPictures(Catalogue& pictures) {
  pictures.push_back({"Pictures/Answer/button", 440, 170,
                      [](cairo_t* cr) { DrawTintedButton(cr, 440, 170, 40); }});
  pictures.push_back({"Pictures/Answer/number_badge", 120, 120, DrawNumberBadge});
  pictures.push_back({"Pictures/Answer/opening_panel", 1100, 860,
                      [](cairo_t* cr) { DrawFramedPanel(cr, 1100, 860, 44); }});
  pictures.push_back({"Pictures/Answer/judgment_panel", 460, 460,
                      [](cairo_t* cr) { DrawFramedPanel(cr, 460, 460, 34); }});
  pictures.push_back({"Pictures/Answer/step_bg", 480, 1080, DrawStepBackground});
  pictures.push_back({"Pictures/Answer/jump_guide", 460, 210, DrawJumpGuide});
  pictures.push_back({"Pictures/Answer/game_clear", 1100, 320, DrawGameClear});
  pictures.push_back({"Pictures/Answer/icon_go_ahead", 80, 80, DrawGoAheadIcon});
  pictures.push_back({"Pictures/Answer/icon_wall", 80, 80, DrawWallIcon});
  pictures.push_back({"Pictures/Answer/icon_jump", 80, 80, DrawJumpIcon});
}

}  // namespace tuvrel::pictures
