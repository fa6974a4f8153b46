/*
 * Draws the backs and faces of the cards into a box of any size. Measures are fractions of the
 * box, with lower limits for some lines, so a card keeps its look when scaled. Each card is built
 * in layers: shadow, base colour, decoration clipped to the rounded shape, the kind's own content,
 * and the ink outline last, which covers the seam where the clipped parts meet the edge.
 */
#include "cards.h"

#include <algorithm>
#include <cmath>

#include "palette.h"

namespace tuvrel::pictures {
namespace {

double Corner(const CardBox& b) {
  return b.w * 0.08;
}

double LineWidth(const CardBox& b) {
  // The lower limit takes over for cards narrower than about 83 pixels.
  return std::max(1.5, b.w * 0.018);
}

void CardPath(cairo_t* cr, const CardBox& b) {
  RoundedRectPath(cr, b.x, b.y, b.w, b.h, Corner(b));
}

void CardShadow(cairo_t* cr, const CardBox& b) {
  // The shadow falls outside the box, so the caller needs spare room around it. For a card 200
  // wide it reaches about 9 pixels to the right and 12 below.
  SoftShadow(
      cr, [&] { CardPath(cr, b); }, b.w * 0.015, b.w * 0.03, b.w * 0.03, 0.22);
}

// Starts one cell before the box and runs past its far sides so that no edge is left bare. The
// caller must therefore clip to the card.
void Honeycomb(cairo_t* cr, const CardBox& b, const Rgb& line, double cell) {
  SetColour(cr, line);
  cairo_set_line_width(cr, std::max(1.0, cell * 0.12));
  for (int col = -1; col * 1.5 * cell < b.w + 2 * cell; ++col) {
    for (int row = -1; row * 2 * kApothem * cell < b.h + 2 * cell; ++row) {
      // Columns stand 1.5 cells apart and odd ones drop by half a row, which makes the hexagons
      // interlock. Comparing with 0 also catches column -1, whose remainder is -1.
      const Point c{b.x + col * 1.5 * cell,
                    b.y + row * 2 * kApothem * cell + (col % 2 != 0 ? kApothem * cell : 0.0)};
      HexPath(cr, c, cell * 0.9);
      cairo_stroke(cr);
    }
  }
}

// The face with its coloured band on top.
void Face(cairo_t* cr, const CardBox& b, const Rgb& band) {
  CardShadow(cr, b);
  CardPath(cr, b);
  SetColour(cr, colour::kCardFace);
  cairo_fill(cr);
  cairo_save(cr);
  // The clip gives the square-cornered band the card's rounded top corners; the restore below
  // lifts it again.
  CardPath(cr, b);
  cairo_clip(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h * 0.12);
  SetColour(cr, band);
  cairo_fill(cr);
  // Three little hexagons on the band.
  for (int k = -1; k <= 1; ++k) {
    HexPath(cr, {b.x + b.w / 2.0 + k * b.w * 0.11, b.y + b.h * 0.06}, b.h * 0.028);
    SetColour(cr, colour::kCardFace, 0.85);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Outline(cairo_t* cr, const CardBox& b) {
  CardPath(cr, b);
  SetColour(cr, colour::kInk);
  cairo_set_line_width(cr, LineWidth(b));
  cairo_stroke(cr);
}

}  // namespace

void DrawCardBack(cairo_t* cr, const CardBox& b, CardKind kind) {
  const Rgb base = kind == CardKind::kHint ? colour::kHintBack : colour::kChallengeBack;
  const Rgb light = Mix(base, colour::kWhite, 0.18);
  CardShadow(cr, b);
  CardPath(cr, b);
  SetColour(cr, base);
  cairo_fill(cr);
  cairo_save(cr);
  CardPath(cr, b);
  cairo_clip(cr);
  Honeycomb(cr, b, light, b.w * 0.07);
  cairo_restore(cr);

  // A frame inside the edge.
  const double inset = b.w * 0.06;
  RoundedRectPath(cr, b.x + inset, b.y + inset, b.w - 2 * inset, b.h - 2 * inset, Corner(b) * 0.6);
  SetColour(cr, colour::kCardFace, 0.85);
  cairo_set_line_width(cr, LineWidth(b));
  cairo_stroke(cr);

  // The medallion: a hexagon with the kind's mark.
  const Point centre{b.x + b.w / 2.0, b.y + b.h / 2.0};
  const double r = b.w * 0.3;
  HexPath(cr, centre, r);
  FillAndOutline(cr, Scaled(base, 0.8), colour::kCardFace, LineWidth(b) * 1.6);
  SetColour(cr, colour::kCardFace);
  if (kind == CardKind::kHint) {
    // Three tiles of a ruin.
    const double small = r * 0.3;
    const double step = 2 * kApothem * small * 1.08;
    for (double angle : {-60.0, 60.0, 180.0}) {
      HexPath(cr, Toward(centre, angle, step * 0.58), small);
      cairo_fill(cr);
    }
  } else {
    StarPath(cr, centre, r * 0.62, r * 0.27, 5);
    cairo_fill(cr);
  }
  Outline(cr, b);
}

void DrawHintFace(cairo_t* cr, const CardBox& b, Passage passage) {
  Face(cr, b, colour::kHintBack);
  // The band takes the top 12 percent, so the middle of what remains is at 56 percent, close to
  // this centre.
  const Point centre{b.x + b.w / 2.0, b.y + b.h * 0.55};
  DrawLandTile(cr, passage, centre, b.w * 0.4, 0.0, b.w >= 120.0);
  Outline(cr, b);
}

void DrawChallengeFace(cairo_t* cr, const CardBox& b) {
  Face(cr, b, colour::kChallengeBack);
  const Point badge{b.x + b.w / 2.0, b.y + b.h * 0.32};
  const double r = b.w * 0.2;
  CirclePath(cr, badge, r);
  FillAndOutline(cr, colour::kCardFace, colour::kChallengeBack, LineWidth(b) * 1.5);
  StarPath(cr, badge, r * 0.7, r * 0.3, 5);
  SetColour(cr, colour::kChallengeBack);
  cairo_fill(cr);
  // Lines of the order written on the card.
  const double widths[] = {0.72, 0.6, 0.66};
  for (int i = 0; i < 3; ++i) {
    // The lines sit at 58, 69 and 80 percent of the height, each centred on the card.
    const double y = b.y + b.h * (0.58 + 0.11 * i);
    const double half = b.w * widths[i] / 2.0;
    Line(cr, {b.x + b.w / 2.0 - half, y}, {b.x + b.w / 2.0 + half, y}, Grey(0.55),
         std::max(2.0, b.h * 0.04));
  }
  Outline(cr, b);
}

}  // namespace tuvrel::pictures
