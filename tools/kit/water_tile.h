#pragma once

#include <cairo.h>

#include "marks.h"
#include "text_painter.h"

namespace tuvrel::kit {

// A water room: the six reliefs along its sides in their clockwise order
// (BLACK on side 0, BLUE on side 1, and so on; any room of a map is this tile
// turned), each with its shape and its colour's name.
class WaterTile {
 public:
  WaterTile(Point centre, double radius) : centre_(centre), radius_(radius) {}

  // `labels` adds the colours' names, the piece's name and the arrow of the
  // clockwise order.
  void Draw(cairo_t* cr, const TextPainter& text, bool labels = true) const;

  // A point inside the relief of `colour`, clear of its shape.
  Point ReliefSample(int colour) const;

 private:
  void DrawCentre(cairo_t* cr, const TextPainter& text) const;
  double Band() const { return radius_ * 0.22; }

  Point centre_;
  double radius_;
};

}  // namespace tuvrel::kit
