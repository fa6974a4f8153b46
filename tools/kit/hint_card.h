#pragma once

#include <cairo.h>

#include "layout.h"
#include "text_painter.h"

namespace tuvrel::kit {

// The face of a hint card: the passage of one land tile and its name.
class HintCard {
 public:
  explicit HintCard(const Cell& cell) : cell_(cell) {}

  void Draw(cairo_t* cr, const TextPainter& text) const;

 private:
  Cell cell_;
};

// The rounded outline shared by every card.
void CardPath(cairo_t* cr, const Cell& cell, double grow = 0.0);
// The card's kind in a band across its top.
void CardTitleBand(cairo_t* cr, const TextPainter& text, const Cell& cell, const Rgb& colour,
                   const std::string& title);

}  // namespace tuvrel::kit
