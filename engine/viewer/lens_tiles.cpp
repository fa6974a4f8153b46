#include "engine/viewer/lens_tiles.h"

#include <algorithm>

namespace engine::viewer {

namespace {

// Points along each side of a tile whose places in the picture bound it;
// between them the side's curve bulges by far less than kSlack.
constexpr int kSidePoints = 8;
constexpr float kSlack = 1.0f;  // picture pixels

}  // namespace

std::vector<LensTile> LensTiles(const ViewerLayout& layout, int eye, int pixels) {
  std::vector<LensTile> tiles;
  const EyeLayout& e = layout.eyes[eye];
  const int side = std::max(1, pixels);
  const glm::vec2 size(layout.picture_size);
  // Where in the picture the lens shows the screen's point `s`.
  auto picture_at = [&](glm::vec2 s) {
    const glm::vec2 tan = layout.lens.Distort((s - e.lens_centre) / e.pixels_per_tan);
    return e.PictureAt(tan, layout.picture_size);
  };
  for (int y = e.viewport.y; y < e.viewport.y + e.viewport.w; y += side) {
    for (int x = e.viewport.x; x < e.viewport.x + e.viewport.z; x += side) {
      LensTile tile;
      tile.screen = glm::ivec4(x, y, std::min(side, e.viewport.x + e.viewport.z - x),
                               std::min(side, e.viewport.y + e.viewport.w - y));
      // The lens maps the tile's inside within the curve its sides map to.
      const glm::vec2 lo(tile.screen.x, tile.screen.y);
      const glm::vec2 hi = lo + glm::vec2(tile.screen.z, tile.screen.w);
      glm::vec2 min(1e30f), max(-1e30f);
      for (int i = 0; i <= kSidePoints; ++i) {
        const float t = static_cast<float>(i) / kSidePoints;
        for (const glm::vec2 s :
             {glm::vec2(glm::mix(lo.x, hi.x, t), lo.y), glm::vec2(glm::mix(lo.x, hi.x, t), hi.y),
              glm::vec2(lo.x, glm::mix(lo.y, hi.y, t)), glm::vec2(hi.x, glm::mix(lo.y, hi.y, t))}) {
          const glm::vec2 p = picture_at(s);
          min = glm::min(min, p);
          max = glm::max(max, p);
        }
      }
      min -= kSlack;
      max += kSlack;
      if (max.x <= 0.0f || max.y <= 0.0f || min.x >= size.x || min.y >= size.y) continue;
      tile.picture = glm::vec4(min, max);
      tiles.push_back(tile);
    }
  }
  return tiles;
}

}  // namespace engine::viewer
