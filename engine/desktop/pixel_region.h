#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine::desktop {

// A rectangle of whole pixels, origin at the bottom left, from `min` up to
// but not including `max`; empty when it holds no pixel.
struct PixelRect {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  bool empty() const { return min.x >= max.x || min.y >= max.y; }
  glm::ivec2 size() const { return glm::max(max - min, glm::ivec2(0)); }
  int area() const { return size().x * size().y; }
  bool Overlaps(const PixelRect& other) const;
  // The smallest rectangle that holds both.
  PixelRect Joined(const PixelRect& other) const;
  // Only what lies within a picture of `size` pixels.
  PixelRect Within(glm::ivec2 size) const;
  PixelRect Moved(glm::ivec2 by) const { return empty() ? *this : PixelRect{min + by, max + by}; }
  bool operator==(const PixelRect&) const = default;
};

// Pixels as a few rectangles that do not overlap: what changed in a frame,
// where things far apart (the selected card, figures walking along the
// bottom) make a few small rectangles rather than one large one.
class PixelRegion {
 public:
  static constexpr int kMostRects = 4;

  PixelRegion() = default;
  explicit PixelRegion(const PixelRect& rect) { Add(rect); }

  // Makes the region hold `rect` too; rectangles that overlap become one,
  // and beyond kMostRects the two that grow least by it are joined.
  void Add(const PixelRect& rect);
  void Add(const PixelRegion& other);
  void Clear() { rects_.clear(); }
  bool empty() const { return rects_.empty(); }
  int area() const;
  const std::vector<PixelRect>& rects() const { return rects_; }
  PixelRegion Within(glm::ivec2 size) const;
  PixelRegion Moved(glm::ivec2 by) const;

 private:
  std::vector<PixelRect> rects_;
};

}  // namespace engine::desktop
