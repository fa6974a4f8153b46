/*
 * Draws a challenge card's face from top to bottom: title band, number in a ring, the order itself
 * and the game title. The cell's number is both printed and used to pick the order, and the cut
 * line goes on last, over the rest.
 */
#include "challenge_card.h"

#include <cmath>
#include <string>
#include <vector>

#include "hint_card.h"
#include "kit_texts.h"
#include "marks.h"
#include "palette.h"

namespace tuvrel::kit {

void ChallengeCard::Draw(cairo_t* cr, const TextPainter& text) const {
  CardPath(cr, cell_);
  SetColour(cr, ink::kCardFace);
  cairo_fill(cr);
  CardTitleBand(cr, text, cell_, ink::kChallengeBack, Text(GameText::kind::CHALLENGE_CARD));

  const Point badge{cell_.x + cell_.w / 2.0, cell_.y + 19.0};
  cairo_arc(cr, badge.x, badge.y, 6.0, 0, 2 * M_PI);
  SetColour(cr, ink::kChallengeBack);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  TextStyle number;
  number.size = 5.5;
  number.bold = true;
  number.colour = ink::kChallengeBack;
  text.DrawFitted(cr, std::to_string(cell_.number), badge, 10.0, 9.0, number, 3.0);

  const std::vector<GameText::kind>& orders = ChallengeOrders();
  // Cards count from 1 and the list from 0, so card 1 takes orders[0]. A number outside the list
  // leaves the order blank.
  const int index = cell_.number - 1;
  const std::string order =
      index >= 0 && index < static_cast<int>(orders.size()) ? Text(orders[index]) : "";
  TextStyle style;
  style.size = 4.6;
  style.bold = true;
  // The ring ends at 19 + 6 = 25, which leaves 3 units of air above the order.
  const double top = cell_.y + 28.0;
  const double bottom = cell_.y + cell_.h - 9.0;
  text.DrawFitted(cr, order, {badge.x, (top + bottom) / 2.0}, cell_.w - 8.0, bottom - top, style,
                  2.4);

  TextStyle small;
  small.size = 1.8;
  text.DrawFitted(cr, Text(GameText::kind::TITLE), {badge.x, cell_.y + cell_.h - 4.5},
                  cell_.w - 8.0, 3.0, small, 1.2);

  CardPath(cr, cell_);
  StrokeCut(cr);
}

}  // namespace tuvrel::kit
