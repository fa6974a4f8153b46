// The icons of the menu's settings summary and play records: a light disc
// with the setting's sign. Shown at 160 and at 72 pixels, untinted.
#include <cmath>
#include <string>

#include "cards.h"
#include "catalogue.h"
#include "palette.h"
#include "symbols.h"
#include "tiles.h"

namespace tuvrel::pictures {
namespace {

constexpr int kSize = 160;
// The middle of the kSize square; the two must change together, as must the fixed radii below.
const Point kCentre{80, 80};

// Drawn first in every icon, since it covers what lies beneath. The shadow is 2 pixels lower than
// the disc, so it shows only as a thin edge at the bottom, down to y = 157.
void DrawDisc(cairo_t* cr) {
  CirclePath(cr, {kCentre.x, kCentre.y + 2}, 75);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  CirclePath(cr, kCentre, 74);
  FillAndOutline(cr, colour::kTile, colour::kTileEdge, 4.0);
}

// A number in bold figures, centred on `centre`.
void DrawNumber(cairo_t* cr, const std::string& text, Point centre, double size, const Rgb& ink) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // Cairo places text by its pen origin on the baseline, so the bearings are taken off to centre
  // the visible ink instead. With centre.x 80, width 40 and x_bearing 3 the pen starts at 57 and
  // the ink covers 60 to 100.
  cairo_move_to(cr, centre.x - extents.width / 2 - extents.x_bearing,
                centre.y - extents.height / 2 - extents.y_bearing);
  SetColour(cr, ink);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

void DrawLevel(cairo_t* cr, int tiles, double radius, uint32_t seed) {
  DrawDisc(cr);
  DrawTileCluster(cr, kCentre, radius, tiles, seed);
}

void DrawTime(cairo_t* cr, int seconds) {
  DrawDisc(cr);
  ClockLook look;
  const Point centre{kCentre.x, kCentre.y + 6};
  // Zero stands for no time limit: the clock turns violet, loses its ticks and carries an infinity
  // sign in place of the number.
  if (seconds == 0) {
    look.band = colour::kViolet;
    look.face = Mix(colour::kVioletLight, colour::kWhite, 0.6);
    look.marks = colour::kViolet;
    look.ticks = false;
    DrawClock(cr, centre, 56, look);
    InfinityPath(cr, centre, 62, 22);
    SetColour(cr, colour::kInk);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    look.band = colour::kTeal;
    DrawClock(cr, centre, 56, look);
    DrawNumber(cr, std::to_string(seconds), centre, 40, colour::kInk);
  }
}

void DrawLooks(cairo_t* cr, int looks) {
  DrawDisc(cr);
  EyeLook eye;
  eye.iris = looks == 0 ? Grey(0.55) : colour::kTeal;
  eye.pupil_shown = false;
  // The digit takes the pupil's place, and its font size follows from the value DrawEye returns,
  // so it grows with the eye. No looks left, 0, gives a grey iris.
  const double iris = DrawEye(cr, kCentre, 132, eye);
  DrawNumber(cr, std::to_string(looks), kCentre, iris * 1.25, colour::kWhite);
}

void DrawCard(cairo_t* cr, CardKind kind, bool crossed) {
  DrawDisc(cr);
  cairo_save(cr);
  cairo_translate(cr, kCentre.x, kCentre.y);
  cairo_rotate(cr, -8.0 * M_PI / 180.0);
  // The box lies around the origin because the context was moved to the centre and then turned.
  // Its height is 1.4 times its width, 72 x 1.4 = 100.8, as on the other cards.
  const CardBox box{-36, -50, 72, 100.8};
  if (kind == CardKind::kHint) {
    DrawHintFace(cr, box, Passage::kCurve);
  } else {
    DrawChallengeFace(cr, box);
  }
  cairo_restore(cr);
  // Comes after the restore, so the cross is not tilted with the card. The white veil fades the
  // card first, and its radius of 72 ends where the disc's border begins: 74 less half of the 4
  // pixel line.
  if (crossed) {
    CirclePath(cr, kCentre, 72);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    DrawCrossOut(cr, kCentre, 60);
  }
}

void Add(Catalogue& pictures, const std::string& name, std::function<void(cairo_t*)> draw) {
  pictures.push_back({"Pictures/Menu/Summary/" + name, kSize, kSize, std::move(draw)});
}

}  // namespace

void AddSummaryIconPictures(Catalogue& pictures) {
  // The tile counts and seeds are those of the stage buttons in the settings menu, so change them
  // in both places. The radius shrinks as the count grows, to keep the cluster on the disc.
  Add(pictures, "level_easy", [](cairo_t* cr) { DrawLevel(cr, 7, 17, 3); });
  Add(pictures, "level_normal", [](cairo_t* cr) { DrawLevel(cr, 12, 15, 5); });
  Add(pictures, "level_hard", [](cairo_t* cr) { DrawLevel(cr, 19, 12.5, 8); });
  Add(pictures, "time_eternal", [](cairo_t* cr) { DrawTime(cr, 0); });
  // The number names the picture and is also written on it, so the two cannot drift apart.
  for (int seconds : {90, 60, 40, 20})
    Add(pictures, "time_" + std::to_string(seconds),
        [seconds](cairo_t* cr) { DrawTime(cr, seconds); });
  for (int looks = 3; looks >= 0; --looks)
    Add(pictures, "additional_" + std::to_string(looks),
        [looks](cairo_t* cr) { DrawLooks(cr, looks); });
  Add(pictures, "hint_full", [](cairo_t* cr) { DrawCard(cr, CardKind::kHint, false); });
  // The crossed card marks the restricted setting: limited hints here, unused challenge cards
  // below.
  Add(pictures, "hint_limited", [](cairo_t* cr) { DrawCard(cr, CardKind::kHint, true); });
  Add(pictures, "challenge_used", [](cairo_t* cr) { DrawCard(cr, CardKind::kChallenge, false); });
  Add(pictures, "challenge_unused", [](cairo_t* cr) { DrawCard(cr, CardKind::kChallenge, true); });
}

}  // namespace tuvrel::pictures
