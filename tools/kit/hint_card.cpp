/*
 * Draws the face of a hint card and provides the outline and title band that other cards use too.
 * The face is built in layers, with the cut line last so that nothing covers it.
 */
#include "hint_card.h"

#include "kit_texts.h"
#include "land_tile.h"
#include "marks.h"
#include "palette.h"

namespace tuvrel::kit {

// Growing moves every side outward and widens the corners with them: 1.5 adds 3 to width and
// height and makes the radius 4.5.
void CardPath(cairo_t* cr, const Cell& cell, double grow) {
  RoundedRectPath(cr, cell.x - grow, cell.y - grow, cell.w + 2 * grow, cell.h + 2 * grow,
                  3.0 + grow);
}

void CardTitleBand(cairo_t* cr, const TextPainter& text, const Cell& cell, const Rgb& colour,
                   const std::string& title) {
  const double band = 9.0;
  cairo_save(cr);
  // The clip gives the square band the card's rounded top corners; it is lifted again before the
  // title is written.
  CardPath(cr, cell);
  cairo_clip(cr);
  cairo_rectangle(cr, cell.x, cell.y, cell.w, band);
  SetColour(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
  TextStyle style;
  style.size = 3.4;
  style.bold = true;
  style.colour = ink::kPaper;
  text.DrawFitted(cr, title, {cell.x + cell.w / 2.0, cell.y + band / 2.0}, cell.w - 6.0, band - 2.0,
                  style, 2.0);
}

void HintCard::Draw(cairo_t* cr, const TextPainter& text) const {
  CardPath(cr, cell_);
  SetColour(cr, ink::kCardFace);
  cairo_fill(cr);
  CardTitleBand(cr, text, cell_, ink::kHintBack, Text(GameText::kind::HINT_CARD));

  const Point centre{cell_.x + cell_.w / 2.0, cell_.y + cell_.h * 0.47};
  LandTile(PassageOf(cell_.piece), centre, cell_.w * 0.4).Draw(cr, text, false, false);
  // Uses the tile's own centre and size, so the line runs along its edge.
  HexPath(cr, centre, cell_.w * 0.4);
  SetColour(cr, ink::kPassageEdge);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);

  TextStyle name;
  name.size = 4.6;
  name.bold = true;
  text.DrawFitted(cr, Text(PieceName(cell_.piece)), {centre.x, cell_.y + cell_.h - 9.0},
                  cell_.w - 6.0, 10.0, name, 2.4);

  CardPath(cr, cell_);
  StrokeCut(cr);
}

}  // namespace tuvrel::kit
