#include "engine/viewer/lens_tiles.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/viewer/viewer_profile.h"

namespace {

using engine::viewer::LensTile;
using engine::viewer::PhoneScreen;

// Every pixel of an eye's rectangle that shows some of the picture lies in
// exactly one tile (what is blended over it is blended once), and the tile's
// rectangle of the picture holds the point the lens shows there (so an
// overlay drawn only in the tiles that reach it loses none of its pixels).
// Each built-in viewer, on the desktop's window and on a larger phone.
TEST(LensTilesTest, TilesCoverWhatTheLensShowsOnceAndBoundIt) {
  PhoneScreen large;
  large.width = 0.110f;
  large.height = 0.062f;
  large.width_pixels = 1920;
  large.height_pixels = 1080;
  for (const PhoneScreen& screen : {PhoneScreen{}, large}) {
    for (const auto& profile : engine::viewer::BuiltInProfiles()) {
      SCOPED_TRACE(profile.name + " on " + std::to_string(screen.width_pixels));
      const auto layout = engine::viewer::LayOutViewer(profile, screen);
      ASSERT_TRUE(layout.problem.empty()) << layout.problem;
      for (int eye = 0; eye < 2; ++eye) {
        const auto& e = layout.eyes[eye];
        const std::vector<LensTile> tiles = engine::viewer::LensTiles(layout, eye, 32);
        std::vector<int> cover(static_cast<std::size_t>(e.viewport.z) * e.viewport.w, 0);
        int outside_bounds = 0;
        for (const LensTile& tile : tiles) {
          for (int y = tile.screen.y; y < tile.screen.y + tile.screen.w; ++y) {
            for (int x = tile.screen.x; x < tile.screen.x + tile.screen.z; ++x) {
              ++cover[static_cast<std::size_t>(y - e.viewport.y) * e.viewport.z +
                      (x - e.viewport.x)];
              const glm::vec2 centre(x + 0.5f, y + 0.5f);
              const glm::vec2 at =
                  e.PictureAt(layout.lens.Distort((centre - e.lens_centre) / e.pixels_per_tan),
                              layout.picture_size);
              if (at.x < tile.picture.x || at.y < tile.picture.y || at.x > tile.picture.z ||
                  at.y > tile.picture.w)
                ++outside_bounds;
            }
          }
        }
        EXPECT_EQ(outside_bounds, 0);
        int missed = 0, twice = 0;
        for (int y = 0; y < e.viewport.w; ++y) {
          for (int x = 0; x < e.viewport.z; ++x) {
            const int n = cover[static_cast<std::size_t>(y) * e.viewport.z + x];
            twice += n > 1;
            const glm::vec2 centre(e.viewport.x + x + 0.5f, e.viewport.y + y + 0.5f);
            const glm::vec2 at =
                e.PictureAt(layout.lens.Distort((centre - e.lens_centre) / e.pixels_per_tan),
                            layout.picture_size);
            const bool shows = at.x >= 0.0f && at.y >= 0.0f && at.x <= layout.picture_size.x &&
                               at.y <= layout.picture_size.y;
            missed += shows && n == 0;
          }
        }
        EXPECT_EQ(twice, 0);
        EXPECT_EQ(missed, 0);
      }
    }
  }
}

}  // namespace
