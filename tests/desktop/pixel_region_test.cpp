#include "engine/desktop/pixel_region.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::desktop::PixelRect;
using engine::desktop::PixelRegion;

PixelRect Rect(int x, int y, int w, int h) {
  return PixelRect{{x, y}, {x + w, y + h}};
}

bool Holds(const PixelRegion& region, int x, int y) {
  for (const PixelRect& r : region.rects())
    if (x >= r.min.x && x < r.max.x && y >= r.min.y && y < r.max.y) return true;
  return false;
}

// Whatever is added, every pixel of it is in the region, the rectangles do
// not overlap (each is drawn once) and there are at most kMostRects; things
// far apart stay apart, overlapping ones are one rectangle.
TEST(PixelRegionTest, HoldsWhatIsAddedInAFewRectanglesThatDoNotOverlap) {
  struct Case {
    std::string name;
    std::vector<PixelRect> added;
    int area;  // the region's, -1 when only held at most kMostRects apart
  };
  const Case cases[] = {
      {"nothing", {}, 0},
      {"empty rectangles", {Rect(5, 5, 0, 10), Rect(5, 5, 10, -1)}, 0},
      {"two apart", {Rect(0, 0, 10, 10), Rect(100, 100, 10, 10)}, 200},
      {"side by side, not overlapping", {Rect(0, 0, 10, 10), Rect(10, 0, 10, 10)}, 200},
      {"overlapping: their bounds", {Rect(0, 0, 10, 10), Rect(5, 5, 10, 10)}, 225},
      {"one joins two others", {Rect(0, 0, 10, 10), Rect(30, 0, 10, 10), Rect(5, 2, 30, 4)}, 400},
      {"a row of many: the nearest are joined",
       {Rect(0, 0, 10, 10), Rect(20, 0, 10, 10), Rect(40, 0, 10, 10), Rect(60, 0, 10, 10),
        Rect(200, 0, 10, 10), Rect(400, 300, 10, 10)},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PixelRegion region;
    for (const PixelRect& r : c.added) region.Add(r);
    EXPECT_LE(static_cast<int>(region.rects().size()), PixelRegion::kMostRects);
    if (c.area >= 0) {
      EXPECT_EQ(region.area(), c.area);
    }
    for (const PixelRect& r : c.added)
      for (int y = r.min.y; y < r.max.y; ++y)
        for (int x = r.min.x; x < r.max.x; ++x) ASSERT_TRUE(Holds(region, x, y)) << x << ", " << y;
    const auto& rects = region.rects();
    for (std::size_t a = 0; a < rects.size(); ++a)
      for (std::size_t b = a + 1; b < rects.size(); ++b) EXPECT_FALSE(rects[a].Overlaps(rects[b]));
  }
}

// The far one stays a rectangle of its own when the near ones are joined.
TEST(PixelRegionTest, BeyondTheMostRectanglesTheNearestAreJoined) {
  PixelRegion region;
  for (int i = 0; i < PixelRegion::kMostRects; ++i) region.Add(Rect(20 * i, 0, 10, 10));
  region.Add(Rect(1000, 1000, 10, 10));
  ASSERT_EQ(static_cast<int>(region.rects().size()), PixelRegion::kMostRects);
  const auto& rects = region.rects();
  EXPECT_NE(std::find(rects.begin(), rects.end(), Rect(1000, 1000, 10, 10)), rects.end());
  EXPECT_EQ(region.area(), 100 + 30 * 10 + 100 * (PixelRegion::kMostRects - 2));
}

}  // namespace
