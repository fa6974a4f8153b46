/*
 * Keeps a set of pixels as at most kMostRects rectangles that share no pixel. Add upholds both
 * rules by joining, so a region may cover more than was added to it, but not less. Within and
 * Moved fill their result directly, since clipping and shifting cannot make separate rectangles
 * overlap.
 */
#include "engine/desktop/pixel_region.h"

#include <limits>

namespace engine::desktop {

// `max` is not included, so rectangles that only touch, such as 0 to 4 and 4 to 8, do not overlap.
bool PixelRect::Overlaps(const PixelRect& other) const {
  return !empty() && !other.empty() && min.x < other.max.x && other.min.x < max.x &&
         min.y < other.max.y && other.min.y < max.y;
}

PixelRect PixelRect::Joined(const PixelRect& other) const {
  // An empty rectangle's corners must not count, or a default one would stretch the result to the
  // origin.
  if (empty()) return other;
  if (other.empty()) return *this;
  return PixelRect{glm::min(min, other.min), glm::max(max, other.max)};
}

PixelRect PixelRect::Within(glm::ivec2 size) const {
  const PixelRect clipped{glm::max(min, glm::ivec2(0)), glm::min(max, size)};
  return clipped.empty() ? PixelRect{} : clipped;
}

void PixelRegion::Add(const PixelRect& rect) {
  if (rect.empty()) return;
  PixelRect grown = rect;
  // Joined, a rectangle may reach others: until none overlaps it.
  for (std::size_t i = 0; i < rects_.size();) {
    if (rects_[i].Overlaps(grown)) {
      grown = grown.Joined(rects_[i]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      // The grown rectangle may now reach ones already passed. Each restart follows a removal, so
      // the loop ends.
      i = 0;
    } else {
      ++i;
    }
  }
  rects_.push_back(grown);
  if (static_cast<int>(rects_.size()) <= kMostRects) return;
  std::size_t best_a = 0, best_b = 1;
  long long least = std::numeric_limits<long long>::max();
  for (std::size_t a = 0; a < rects_.size(); ++a)
    for (std::size_t b = a + 1; b < rects_.size(); ++b) {
      // Pixels covered by neither: two 10 by 10 squares side by side with a gap of 10 give 300 -
      // 100 - 100 = 100.
      const long long growth = static_cast<long long>(rects_[a].Joined(rects_[b]).area()) -
                               rects_[a].area() - rects_[b].area();
      if (growth < least) {
        least = growth;
        best_a = a;
        best_b = b;
      }
    }
  const PixelRect joined = rects_[best_a].Joined(rects_[best_b]);
  // `best_b` is the higher index, so removing it first leaves `best_a` in place.
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best_b));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best_a));
  // The joined rectangle may overlap others, so it goes through Add again; with two of the five
  // gone, the count then stays within the limit.
  Add(joined);
}

void PixelRegion::Add(const PixelRegion& other) {
  for (const PixelRect& rect : other.rects_) Add(rect);
}

int PixelRegion::area() const {
  int sum = 0;
  for (const PixelRect& rect : rects_) sum += rect.area();
  return sum;
}

PixelRegion PixelRegion::Within(glm::ivec2 size) const {
  PixelRegion within;
  // Clipped, rectangles that did not overlap still do not.
  for (const PixelRect& rect : rects_)
    if (const PixelRect clipped = rect.Within(size); !clipped.empty())
      within.rects_.push_back(clipped);
  return within;
}

PixelRegion PixelRegion::Moved(glm::ivec2 by) const {
  PixelRegion moved;
  for (const PixelRect& rect : rects_) moved.rects_.push_back(rect.Moved(by));
  return moved;
}

}  // namespace engine::desktop
