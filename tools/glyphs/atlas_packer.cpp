/*
 * Packs rectangles into rows, tallest first, with one-unit gaps, and returns the height used.
 */
#include "atlas_packer.h"

#include <algorithm>
#include <numeric>

namespace glyphs {

int PackRows(std::vector<PackedRect>& rects, int width) {
  std::vector<std::size_t> order(rects.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorting indices leaves the caller's order intact; ties keep input order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rects[a].height > rects[b].height; });
  int x = 1, y = 1, row = 0;
  for (std::size_t i : order) {
    PackedRect& r = rects[i];
    // Keeps the last column free: at width 10, widths 4 and 3 share a row.
    if (x + r.width + 1 > width) {
      x = 1;
      y += row + 1;
      row = 0;
    }
    r.x = x;
    r.y = y;
    x += r.width + 1;
    row = std::max(row, r.height);
  }
  return y + row + 1;
}

}  // namespace glyphs
