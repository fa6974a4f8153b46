#pragma once

#include <cairo.h>

#include "layout.h"
#include "text_painter.h"

namespace tuvrel::kit {

// The face of a challenge card: one order for the player who looks into the
// ruin, in the chosen language.
class ChallengeCard {
 public:
  explicit ChallengeCard(const Cell& cell) : cell_(cell) {}

  void Draw(cairo_t* cr, const TextPainter& text) const;

 private:
  Cell cell_;
};

}  // namespace tuvrel::kit
