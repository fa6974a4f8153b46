#pragma once

#include <cairo.h>

#include "layout.h"
#include "marks.h"
#include "text_painter.h"

namespace tuvrel::kit {

enum class Passage { kStraight, kCurve, kDeadEnd };

// A land tile with its passage as the game's unturned pieces have it: the
// straight passage joins sides 1 and 4, the curve sides 1 and 5 (bending
// toward side 0), the dead end opens at side 4. Turned on the table it gives
// every passage of its kind.
class LandTile {
 public:
  LandTile(Passage passage, Point centre, double radius)
      : passage_(passage), centre_(centre), radius_(radius) {}

  // `name` adds the piece's name in small print; `cut` the cut line.
  void Draw(cairo_t* cr, const TextPainter& text, bool name, bool cut) const;

 private:
  void PassagePath(cairo_t* cr) const;

  Passage passage_;
  Point centre_;
  double radius_;
};

Passage PassageOf(Piece piece);

}  // namespace tuvrel::kit
