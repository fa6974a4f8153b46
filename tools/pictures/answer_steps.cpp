// The big pictures of the answer walk: the six walls of a water room, each
// in its relief colour with the relief's own shape, and the step forward.
// Drawn in full colour.
#include <cmath>
#include <string>

#include "catalogue.h"
#include "creature.h"
#include "palette.h"
#include "symbols.h"

namespace tuvrel::pictures {
namespace {

constexpr double kSize = 440;
constexpr double kMargin = 8;
constexpr double kCorner = 36;

void FramePath(cairo_t* cr) {
  RoundedRectPath(cr, kMargin, kMargin, kSize - 2 * kMargin, kSize - 2 * kMargin, kCorner);
}

// Courses of sand-stone blocks with the water of the room below.
void DrawStoneWall(cairo_t* cr) {
  SoftShadow(
      cr, [&] { FramePath(cr); }, 0, 4, 5, 0.35);
  cairo_save(cr);
  FramePath(cr);
  cairo_clip(cr);
  SetColour(cr, colour::kMortar);
  cairo_paint(cr);
  Sequence shades(7);
  const double course = 56;
  for (int row = 0; row * course < kSize; ++row) {
    const double y = row * course;
    const double shift = row % 2 == 0 ? 0.0 : -55.0;
    for (double x = shift; x < kSize; x += 110) {
      RoundedRectPath(cr, x + 3, y + 3, 104, course - 6, 6);
      SetColour(cr, Mix(colour::kSandStone, colour::kSandStoneDark, shades.Range(0.0, 0.45)));
      cairo_fill(cr);
    }
  }
  // The water, with a wave on top.
  const double level = 352;
  cairo_move_to(cr, 0, level);
  for (int k = 0; k < 8; ++k) {
    const double x = k * 60.0;
    cairo_curve_to(cr, x + 15, level - 12, x + 45, level - 12, x + 60, level);
  }
  cairo_line_to(cr, kSize, kSize);
  cairo_line_to(cr, 0, kSize);
  cairo_close_path(cr);
  SetColour(cr, colour::kWater, 0.92);
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k)
    Line(cr, {70 + k * 120.0, 392 + (k % 2) * 14.0}, {120 + k * 120.0, 392 + (k % 2) * 14.0},
         colour::kWaterLight, 6, 0.8);
  cairo_restore(cr);
  FramePath(cr);
  SetColour(cr, colour::kInk);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

// The relief: a raised plaque of the colour bearing its shape.
void DrawWall(cairo_t* cr, int relief) {
  DrawStoneWall(cr);
  const Rgb& face = colour::kRelief[relief];
  const Point c{220, 188};
  const double half = 128;
  auto plaque = [&](double grow) {
    RoundedRectPath(cr, c.x - half - grow, c.y - half - grow, 2 * (half + grow), 2 * (half + grow),
                    30 + grow);
  };
  SoftShadow(
      cr, [&] { plaque(0); }, 0, 8, 8, 0.45);
  plaque(0);
  const Rgb edge = relief == 0 ? Grey(0.32) : Scaled(face, 0.78);
  FillAndOutline(cr, edge, colour::kInk, 6);
  plaque(-16);
  SetColour(cr, face);
  cairo_fill(cr);
  // A light along the top edge of the face.
  Line(cr, {c.x - half + 40, c.y - half + 28}, {c.x + half - 40, c.y - half + 28}, colour::kWhite,
       6, relief == 4 ? 0.0 : 0.35);
  ReliefSymbolPath(cr, relief, {c.x, c.y + 4}, 78);
  const Rgb ink = colour::ReliefInk(relief);
  SetColour(cr, ink);
  cairo_fill_preserve(cr);
  SetColour(cr, relief == 4 || relief == 5 ? Rgb{0.1, 0.1, 0.1} : Scaled(face, 0.6));
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// One step forward: the piece goes on to the next tile.
void DrawGoAhead(cairo_t* cr) {
  SoftShadow(
      cr, [&] { FramePath(cr); }, 0, 4, 5, 0.35);
  FramePath(cr);
  FillAndOutline(cr, Grey(0.98), colour::kInk, 5);
  const double r = 96;
  const Point here{220, 322};
  const Point next{220, 322 - 2 * kApothem * r};
  for (const Point& p : {here, next}) {
    HexPath(cr, p, r);
    FillAndOutline(cr, colour::kPassage, colour::kInk, 5);
  }
  // Where the piece goes.
  CirclePath(cr, {next.x, next.y - 22}, 38);
  const double dash[] = {14, 10};
  cairo_set_dash(cr, dash, 2, 0);
  SetColour(cr, colour::kOrange);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  DrawCreatureToken(cr, {here.x, here.y + 30}, 38);
  ArrowUpPath(cr, {220, next.y + 26}, 118, 40);
  FillAndOutline(cr, colour::kOrange, colour::kInk, 5);
}

}  // namespace

void AddAnswerStepPictures(Catalogue& pictures) {
  const char* names[colour::kReliefCount] = {"black", "blue", "green", "red", "white", "yellow"};
  for (int relief = 0; relief < colour::kReliefCount; ++relief)
    pictures.push_back({std::string("Pictures/Answer/wall_") + names[relief], 440, 440,
                        [relief](cairo_t* cr) { DrawWall(cr, relief); }});
  pictures.push_back({"Pictures/Answer/go_ahead", 440, 440, DrawGoAhead});
}

}  // namespace tuvrel::pictures
