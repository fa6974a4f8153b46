#pragma once

#include <cairo.h>

#include "layout.h"
#include "text_painter.h"

namespace tuvrel::kit {

// Round markers laid on the tiles: the goal marker (a flag) and the view
// point markers, numbered like the room's windows.
class MarkerToken {
 public:
  explicit MarkerToken(const Cell& cell) : cell_(cell) {}

  void Draw(cairo_t* cr, const TextPainter& text) const;

 private:
  void DrawGoal(cairo_t* cr, Point centre, double radius) const;
  void DrawViewPoint(cairo_t* cr, const TextPainter& text, Point centre, double radius) const;

  Cell cell_;
};

}  // namespace tuvrel::kit
