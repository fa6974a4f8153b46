#pragma once

#include <vector>

namespace glyphs {

struct PackedRect {
  int width = 0, height = 0;
  int x = 0, y = 0;
};

// Places the rectangles in rows (tallest first) inside `width` pixels, one
// pixel apart; returns the height used.
int PackRows(std::vector<PackedRect>& rects, int width);

}  // namespace glyphs
