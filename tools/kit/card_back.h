#pragma once

#include <cairo.h>

#include "layout.h"
#include "text_painter.h"

namespace tuvrel::kit {

// The common back of a kind of card. It reaches a little past the card's
// cut line, so that a sheet that slips a little in the printer still shows
// no white edge.
class CardBack {
 public:
  explicit CardBack(const Cell& cell) : cell_(cell) {}

  void Draw(cairo_t* cr, const TextPainter& text) const;

 private:
  Cell cell_;
};

}  // namespace tuvrel::kit
