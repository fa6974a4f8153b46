// The menu's setting buttons, in full colour on light tiles. Where the scene
// writes a caption or a number over a picture, that part is kept plain.
#include <cmath>
#include <string>

#include "cards.h"
#include "catalogue.h"
#include "palette.h"
#include "setting_tile.h"
#include "symbols.h"
#include "tiles.h"

namespace tuvrel::pictures {
namespace {

// Stage sizes: the bigger stage, the bigger ruin. The bottom 90 pixels carry
// the caption.
void DrawStageButton(cairo_t* cr, int tiles, double radius, uint32_t seed) {
  DrawSettingTile(cr, 320, 300);
  DrawTileCluster(cr, {160, 108}, radius, tiles, seed);
}

// A clock; the scene writes the seconds in its middle and the caption in the
// bottom 80 pixels.
void DrawTimeButton(cairo_t* cr, bool eternal) {
  DrawSettingTile(cr, 220, 250);
  ClockLook look;
  if (eternal) {
    look.band = colour::kViolet;
    look.face = Mix(colour::kVioletLight, colour::kWhite, 0.6);
    look.marks = colour::kViolet;
    look.ticks = false;
  } else {
    look.band = colour::kTeal;
  }
  DrawClock(cr, {110, 105}, 78, look);
}

// A digit is written on it; the eye that looks again stays faint behind it.
void DrawAdditionalButton(cairo_t* cr) {
  DrawSettingTile(cr, 240, 240);
  const Point centre{120, 120};
  // A circling arrow: one more look.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 9);
  SetColour(cr, colour::kTeal, 0.45);
  cairo_new_sub_path(cr);
  cairo_arc(cr, centre.x, centre.y, 92, -0.35 * M_PI, 1.45 * M_PI);
  cairo_stroke(cr);
  const Point tip = Toward(centre, 27.0, 92);
  PolygonPath(cr, {{tip.x + 14, tip.y - 14}, {tip.x + 8, tip.y + 16}, {tip.x - 18, tip.y - 6}});
  cairo_fill(cr);
  cairo_restore(cr);
  EyeLook eye;
  eye.alpha = 0.4;
  eye.pupil_shown = false;
  eye.iris = colour::kTealLight;
  DrawEye(cr, centre, 170, eye);
}

void DrawCardAt(cairo_t* cr, Point centre, double w, double turn_deg,
                const std::function<void(const CardBox&)>& draw) {
  cairo_save(cr);
  cairo_translate(cr, centre.x, centre.y);
  cairo_rotate(cr, turn_deg * M_PI / 180.0);
  draw({-w / 2, -w * 0.7, w, w * 1.4});
  cairo_restore(cr);
}

// A back and a face of the kind, fanned; the caption takes the bottom 60.
void DrawCardsButton(cairo_t* cr, CardKind kind) {
  DrawSettingTile(cr, 250, 180);
  DrawCardAt(cr, {100, 66}, 70, -14.0, [&](const CardBox& b) { DrawCardBack(cr, b, kind); });
  DrawCardAt(cr, {150, 64}, 70, 9.0, [&](const CardBox& b) {
    if (kind == CardKind::kHint) {
      DrawHintFace(cr, b, Passage::kCurve);
    } else {
      DrawChallengeFace(cr, b);
    }
  });
}

// Small arrows beside a picture: jumping.
void DrawJumpMarks(cairo_t* cr, Point centre, double spread) {
  for (double side : {-1.0, 1.0}) {
    const double x = centre.x + side * spread;
    for (int k = 0; k < 2; ++k) {
      const double y = centre.y - 6 + k * 16;
      cairo_move_to(cr, x - 8, y + 6);
      cairo_line_to(cr, x, y - 3);
      cairo_line_to(cr, x + 8, y + 6);
    }
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 5);
  SetColour(cr, colour::kOrange);
  cairo_stroke(cr);
}

// A player wearing the goggle.
void DrawGoggleWearer(cairo_t* cr) {
  DrawSettingTile(cr, 175, 240);
  const Point head{87, 84};
  cairo_save(cr);
  RoundedRectPath(cr, 5, 5, 165, 165, 20);
  cairo_clip(cr);
  // Shoulders.
  cairo_new_sub_path(cr);
  cairo_arc(cr, head.x, 178, 58, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, colour::kTeal, colour::kInk, 3);
  cairo_restore(cr);
  CirclePath(cr, head, 40);
  FillAndOutline(cr, colour::kSkin, colour::kSkinLine, 3);
  // Hair.
  cairo_new_sub_path(cr);
  cairo_arc(cr, head.x, head.y, 40, 1.08 * M_PI, 1.92 * M_PI);
  cairo_close_path(cr);
  FillAndOutline(cr, colour::kHair, colour::kInk, 2.5);
  // The strap and the goggle over the eyes.
  Line(cr, {head.x - 40, head.y - 4}, {head.x + 40, head.y - 4}, colour::kInk, 7);
  RoundedRectPath(cr, head.x - 38, head.y - 22, 76, 34, 9);
  FillAndOutline(cr, colour::kCardboard, colour::kInk, 3);
  Line(cr, {head.x - 30, head.y - 16}, {head.x + 30, head.y - 16}, colour::kCardboardDark, 3);
  // A smile.
  cairo_new_sub_path(cr);
  cairo_arc(cr, head.x, head.y + 20, 10, 0.15 * M_PI, 0.85 * M_PI);
  SetColour(cr, colour::kSkinLine);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  DrawJumpMarks(cr, {head.x, 60}, 62);
}

// The phone held in the hand.
void DrawHeldPhone(cairo_t* cr) {
  DrawSettingTile(cr, 175, 240);
  const Point centre{87, 80};
  DrawPhone(cr, centre, 58, 102, 0.0, 1.0);
  // Palm and fingers around the lower part.
  RoundedRectPath(cr, centre.x - 40, centre.y + 22, 80, 62, 26);
  FillAndOutline(cr, colour::kSkin, colour::kSkinLine, 3);
  for (int k = 0; k < 3; ++k) {
    RoundedRectPath(cr, centre.x + 20, centre.y - 4 + k * 15, 22, 13, 6.5);
    FillAndOutline(cr, colour::kSkin, colour::kSkinLine, 2.5);
  }
  RoundedRectPath(cr, centre.x - 42, centre.y - 2, 20, 40, 10);
  FillAndOutline(cr, colour::kSkin, colour::kSkinLine, 2.5);
  DrawJumpMarks(cr, {centre.x, 46}, 66);
}

// The phone being shaken.
void DrawShakenPhone(cairo_t* cr) {
  DrawSettingTile(cr, 175, 240);
  const Point centre{87, 86};
  DrawPhone(cr, centre, 56, 98, -18.0, 0.3);
  DrawPhone(cr, centre, 56, 98, 14.0, 1.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 5);
  SetColour(cr, colour::kOrange);
  for (double side : {-1.0, 1.0}) {
    for (int k = 0; k < 2; ++k) {
      const double r = 62 + k * 12;
      const double mid = side > 0 ? 0.0 : M_PI;
      cairo_new_sub_path(cr);
      cairo_arc(cr, centre.x, centre.y, r, mid - 0.22, mid + 0.22);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

void AddMenuSettingPictures(Catalogue& pictures) {
  pictures.push_back(
      {"Pictures/Menu/stage_easy", 320, 300, [](cairo_t* cr) { DrawStageButton(cr, 7, 30, 3); }});
  pictures.push_back({"Pictures/Menu/stage_normal", 320, 300,
                      [](cairo_t* cr) { DrawStageButton(cr, 12, 26, 5); }});
  pictures.push_back(
      {"Pictures/Menu/stage_hard", 320, 300, [](cairo_t* cr) { DrawStageButton(cr, 19, 22, 8); }});
  pictures.push_back(
      {"Pictures/Menu/time_button", 220, 250, [](cairo_t* cr) { DrawTimeButton(cr, false); }});
  pictures.push_back(
      {"Pictures/Menu/time_eternal", 220, 250, [](cairo_t* cr) { DrawTimeButton(cr, true); }});
  pictures.push_back(
      {"Pictures/Menu/additional_button", 240, 240, [](cairo_t* cr) { DrawAdditionalButton(cr); }});
  pictures.push_back({"Pictures/Menu/card_challenge", 250, 180,
                      [](cairo_t* cr) { DrawCardsButton(cr, CardKind::kChallenge); }});
  pictures.push_back({"Pictures/Menu/card_hint", 250, 180,
                      [](cairo_t* cr) { DrawCardsButton(cr, CardKind::kHint); }});
  pictures.push_back(
      {"Pictures/Menu/sensitivity_goggle", 175, 240, [](cairo_t* cr) { DrawGoggleWearer(cr); }});
  pictures.push_back(
      {"Pictures/Menu/sensitivity_hand", 175, 240, [](cairo_t* cr) { DrawHeldPhone(cr); }});
  pictures.push_back(
      {"Pictures/Menu/sensitivity_shake", 175, 240, [](cairo_t* cr) { DrawShakenPhone(cr); }});
}

}  // namespace tuvrel::pictures
