/*
 * Paints a card's back in layers: a coloured ground, a honeycomb clipped to it, then a framed
 * plate with the card's kind and the game title. The piece in the cell decides both the colour and
 * the label.
 */
#include "card_back.h"

#include <cmath>

#include "hint_card.h"
#include "kit_texts.h"
#include "marks.h"
#include "palette.h"

namespace tuvrel::kit {

void CardBack::Draw(cairo_t* cr, const TextPainter& text) const {
  // Every piece other than a challenge card gets the hint back.
  const bool hint = cell_.piece != Piece::kChallengeCard;
  const Rgb base = hint ? ink::kHintBack : ink::kChallengeBack;
  const double bleed = 1.5;

  cairo_save(cr);
  CardPath(cr, cell_, bleed);
  SetColour(cr, base);
  // The path is kept after filling so that it can also clip the hexagons.
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  // A honeycomb of faint hexagons, the ruin's field.
  SetColour(cr, {base.r + 0.12, base.g + 0.12, base.b + 0.12});
  cairo_set_line_width(cr, 0.35);
  const double r = 5.0;
  // Columns stand 1.5 * 5 = 7.5 apart, and odd ones sit half a hexagon lower. Both loops start at
  // -1 so that the pattern also covers the left and top edges.
  for (int col = -1; col * 1.5 * r < cell_.w + 2 * r; ++col) {
    for (int row = -1; row * 2 * kApothem * r < cell_.h + 2 * r; ++row) {
      const Point c{cell_.x + col * 1.5 * r,
                    cell_.y + row * 2 * kApothem * r + (col % 2 != 0 ? kApothem * r : 0.0)};
      HexPath(cr, c, r * 0.92);
      cairo_stroke(cr);
    }
  }
  // Lifts the clip before the plate is drawn.
  cairo_restore(cr);

  const Point centre{cell_.x + cell_.w / 2.0, cell_.y + cell_.h / 2.0};
  RoundedRectPath(cr, cell_.x + 6.0, centre.y - 11.0, cell_.w - 12.0, 22.0, 3.0);
  SetColour(cr, base);
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kPaper);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);

  TextStyle label;
  label.size = 4.4;
  label.bold = true;
  label.colour = ink::kPaper;
  const GameText::kind kind = hint ? GameText::kind::HINT_CARD : GameText::kind::CHALLENGE_CARD;
  text.DrawFitted(cr, Text(kind), {centre.x, centre.y - 2.5}, cell_.w - 16.0, 11.0, label, 2.2);
  TextStyle title;
  title.size = 2.2;
  title.colour = ink::kPaper;
  text.DrawFitted(cr, Text(GameText::kind::TITLE), {centre.x, centre.y + 6.0}, cell_.w - 16.0, 4.0,
                  title, 1.4);
}

}  // namespace tuvrel::kit
