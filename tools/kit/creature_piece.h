#pragma once

#include <cairo.h>

#include "layout.h"
#include "text_painter.h"

namespace tuvrel::kit {

// A fold-up Dizuradu: a strip with a foot, the creature seen from behind
// (upside down), the fold that becomes its head, the creature seen from the
// front, and the other foot. Glued back to back with the feet bent outward it
// stands and shows which way it faces. Told apart by number and shade.
class CreaturePiece {
 public:
  explicit CreaturePiece(const Cell& cell) : cell_(cell) {}

  void Draw(cairo_t* cr, const TextPainter& text) const;

 private:
  // One side of the creature in a panel whose top edge is the fold.
  void DrawFigure(cairo_t* cr, const TextPainter& text, bool front) const;
  void DrawFoot(cairo_t* cr, const TextPainter& text) const;

  Cell cell_;
};

}  // namespace tuvrel::kit
