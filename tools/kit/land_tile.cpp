/*
 * Draws a hexagonal land tile in layers: rock, stones, passage, then the name and the cut line if
 * wanted. PassagePath only builds the outline for the tile's kind, in its unturned position, and
 * Draw fills and strokes it under a clip to the hexagon. TilePiece and PassageOf translate between
 * passages and pieces.
 */
#include "land_tile.h"

#include <cmath>

#include "kit_texts.h"
#include "palette.h"

namespace tuvrel::kit {
namespace {

Piece TilePiece(Passage passage) {
  switch (passage) {
    case Passage::kStraight:
      return Piece::kStraightTile;
    case Passage::kCurve:
      return Piece::kCurveTile;
    case Passage::kDeadEnd:
      return Piece::kDeadEndTile;
  }
  return Piece::kStraightTile;
}

}  // namespace

// Tiles and hint cards of a kind give the same passage. Other pieces fall through to straight, so
// the caller has to pass only pieces that have one.
Passage PassageOf(Piece piece) {
  switch (piece) {
    case Piece::kCurveTile:
    case Piece::kHintCurve:
      return Passage::kCurve;
    case Piece::kDeadEndTile:
    case Piece::kHintDeadEnd:
      return Passage::kDeadEnd;
    default:
      return Passage::kStraight;
  }
}

void LandTile::PassagePath(cairo_t* cr) const {
  const double apothem = radius_ * kApothem;
  const double half = apothem * 0.28;
  // The open ends reach 1 mm past the side, so the clip in Draw cuts off their end strokes and the
  // passage looks open there.
  const double beyond = apothem + 1.0;
  switch (passage_) {
    case Passage::kStraight:
      cairo_rectangle(cr, centre_.x - half, centre_.y - beyond, 2 * half, 2 * beyond);
      break;
    case Passage::kCurve: {
      // An arc around the centre of the neighbour across side 0; it meets
      // sides 1 and 5 square in their middles.
      const Point pivot = Toward(centre_, SideAngle(0), 2.0 * apothem);
      // The distance from the pivot to the middles of sides 1 and 5: with an apothem of 1 the
      // pivot is 2 from the centre, and 4 + 1 - 2 * 2 * 1 * cos 60 = 3, whose root is the radius.
      const double r = std::sqrt(3.0) * apothem;
      cairo_new_sub_path(cr);
      cairo_arc(cr, pivot.x, pivot.y, r + half, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      // Running the inner circle the other way leaves it unfilled under cairo's default winding
      // rule, so the two circles make a ring.
      cairo_arc_negative(cr, pivot.x, pivot.y, r - half, 2 * M_PI, 0);
      break;
    }
    case Passage::kDeadEnd:
      cairo_move_to(cr, centre_.x - half, centre_.y + beyond);
      cairo_line_to(cr, centre_.x - half, centre_.y);
      cairo_arc(cr, centre_.x, centre_.y, half, M_PI, 2 * M_PI);
      cairo_line_to(cr, centre_.x + half, centre_.y + beyond);
      cairo_close_path(cr);
      break;
  }
}

void LandTile::Draw(cairo_t* cr, const TextPainter& text, bool name, bool cut) const {
  cairo_save(cr);
  HexPath(cr, centre_, radius_);
  SetColour(cr, ink::kRock);
  cairo_fill_preserve(cr);
  // Uses up the hexagon path that the fill preserved.
  cairo_clip(cr);

  // A few stones in the rock.
  SetColour(cr, {0.62, 0.54, 0.43});
  for (int k = 0; k < 6; ++k) {
    const Point stone = Toward(centre_, 30.0 + 60.0 * k, radius_ * 0.7);
    cairo_arc(cr, stone.x, stone.y, radius_ * 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
  }

  PassagePath(cr);
  SetColour(cr, ink::kPassage);
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kPassageEdge);
  cairo_set_line_width(cr, radius_ * 0.025);
  cairo_stroke(cr);
  // Lifts the clip, which would otherwise cut away the outer half of the cut line.
  cairo_restore(cr);

  if (name) {
    // Along side 2, which is rock on all three passages.
    const double angle = SideAngle(2);
    const double at = radius_ * kApothem - 3.4;
    const Point p = Toward(centre_, angle, at);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, angle * M_PI / 180.0);
    TextStyle style;
    style.size = 2.0;
    // The width is the side of a hexagon whose apothem is `at`, less 4 mm: at 20 mm that is 23.1 -
    // 4 = 19.1 mm.
    text.DrawFitted(cr, Text(PieceName(TilePiece(passage_))), {0.0, 0.0},
                    2.0 * at * std::tan(M_PI / 6.0) - 4.0, 3.0, style, 1.3);
    cairo_restore(cr);
  }
  if (cut) {
    HexPath(cr, centre_, radius_);
    StrokeCut(cr);
  }
}

}  // namespace tuvrel::kit
