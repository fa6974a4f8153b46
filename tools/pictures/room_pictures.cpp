// The room's guidance pictures and its overlay parts. The panel, the reticle
// and the next button are tinted in the scene; the challenge cards and the
// goggle are drawn in full colour.
#include <cmath>

#include "cards.h"
#include "catalogue.h"
#include "palette.h"
#include "setting_tile.h"
#include "symbols.h"
#include "tinted.h"

namespace tuvrel::pictures {
namespace {

// Stretched over whole pages and buttons: a white that darkens a little
// toward its edges.
void DrawPanel(cairo_t* cr) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(240, 135, 40, 240, 135, 290);
  cairo_pattern_add_color_stop_rgb(glow, 0.0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(glow, 1.0, 0.84, 0.84, 0.84);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

// A ring with a dot, white with a dark edge so that it shows on any stone.
void DrawReticle(cairo_t* cr) {
  const Point c{36, 36};
  CirclePath(cr, c, 24);
  cairo_set_line_width(cr, 11);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  cairo_stroke(cr);
  CirclePath(cr, c, 24);
  cairo_set_line_width(cr, 6);
  SetColour(cr, colour::kWhite);
  cairo_stroke(cr);
  CirclePath(cr, c, 5.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
  cairo_fill(cr);
  CirclePath(cr, c, 3.5);
  SetColour(cr, colour::kWhite);
  cairo_fill(cr);
}

void DrawNextButton(cairo_t* cr) {
  const Point centre{80, 76};
  DrawTintedDisc(cr, centre, 68);
  DrawChevron(cr, {centre.x + 5, centre.y}, 58, true, Grey(0.18), 15);
}

void CardAt(cairo_t* cr, Point centre, double w, double turn_deg, bool face_up) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, turn_deg * M_PI / 180.0);
  const CardBox box{-w / 2, -w * 0.7, w, w * 1.4};
  if (face_up) {
    DrawChallengeFace(cr, box);
  } else {
    DrawCardBack(cr, box, CardKind::kChallenge);
  }
  cairo_restore(cr);
}

// The rest of the challenge cards stay face down in a pile; three lie face
// up beside it.
void DrawChallengeCards(cairo_t* cr) {
  const double turns[] = {-12, -6, 3, 9, -2};
  for (int i = 0; i < 5; ++i) CardAt(cr, {150 + i * 4.0, 215 - i * 5.0}, 150, turns[i], false);
  // The arrow from the pile to the row: turn three over.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 14);
  SetColour(cr, colour::kOrange);
  cairo_move_to(cr, 250, 120);
  cairo_curve_to(cr, 280, 60, 320, 60, 345, 100);
  cairo_stroke(cr);
  PolygonPath(cr, {{368, 128}, {328, 112}, {358, 88}});
  cairo_fill(cr);
  cairo_restore(cr);
  const double row_turns[] = {-4, 0, 4};
  for (int i = 0; i < 3; ++i) CardAt(cr, {460 + i * 175.0, 215}, 150, row_turns[i], true);
}

// The goggle seen from the player's side, and the phone going in on top.
void DrawGoggle(cairo_t* cr) {
  const Point body{450, 330};
  const double bw = 470, bh = 250;
  // The strap behind.
  RoundedRectPath(cr, 60, body.y - 28, 780, 56, 20);
  FillAndOutline(cr, Grey(0.35), colour::kInk, 4);
  SoftShadow(
      cr, [&] { RoundedRectPath(cr, body.x - bw / 2, body.y - bh / 2, bw, bh, 46); }, 0, 8, 8,
      0.35);
  RoundedRectPath(cr, body.x - bw / 2, body.y - bh / 2, bw, bh, 46);
  FillAndOutline(cr, colour::kCardboard, colour::kInk, 5);
  // The slot on top, where the phone goes.
  RoundedRectPath(cr, body.x - 210, body.y - bh / 2 - 6, 420, 22, 8);
  FillAndOutline(cr, colour::kCardboardDark, colour::kInk, 4);
  // Lenses and the cut for the nose.
  for (double side : {-1.0, 1.0}) {
    const Point lens{body.x + side * 105, body.y + 5};
    CirclePath(cr, lens, 66);
    FillAndOutline(cr, colour::kCardboardDark, colour::kInk, 4);
    CirclePath(cr, lens, 52);
    FillAndOutline(cr, {0.18, 0.32, 0.40}, colour::kInk, 4);
    CirclePath(cr, {lens.x - 16, lens.y - 18}, 13);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, body.x, body.y + bh / 2 + 10, 52, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, {0.06, 0.09, 0.12}, colour::kInk, 4);

  // The phone, lying on its side, coming down into the slot.
  DrawPhone(cr, {450, 108}, 150, 390, 90.0, 1.0);
  // Arrows down beside it.
  for (double x : {190.0, 710.0}) {
    cairo_save(cr);
    cairo_translate(cr, x, 235);
    cairo_scale(cr, 1, -1);
    ArrowUpPath(cr, {0, -55}, 110, 30);
    FillAndOutline(cr, colour::kOrange, colour::kInk, 4);
    cairo_restore(cr);
  }
}

}  // namespace

void AddRoomPictures(Catalogue& pictures) {
  pictures.push_back({"Pictures/Room/panel", 480, 270, DrawPanel});
  pictures.push_back({"Pictures/Room/reticle", 72, 72, DrawReticle});
  pictures.push_back({"Pictures/Room/button_next", 160, 160, DrawNextButton});
  pictures.push_back({"Pictures/Room/challenge_cards", 900, 420, DrawChallengeCards});
  pictures.push_back({"Pictures/Room/goggle", 900, 510, DrawGoggle});
}

}  // namespace tuvrel::pictures
