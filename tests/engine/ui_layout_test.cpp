// Where the overlay puts a mirrored rectangle, and where it takes its taps.

#include <gtest/gtest.h>

#include "engine/world.h"

namespace {

// A rectangle mirrored by a negative width or height, or by a negative scale,
// covers the same screen pixels as its unmirrored self flipped about its
// point: a positive size, its lower corner moved, and a tap in its middle
// finds its button.
TEST(UiLayoutTest, NegativeSizesAndScalesFlipInEachAxis) {
  struct Case {
    const char* name;
    glm::vec2 size;
    glm::vec2 scale;
    glm::vec2 min, extent;
  };
  // The rectangle's point is at (520, 260); its pivot is (0.25, 0.2).
  const Case cases[] = {
      {"upright", {100, 50}, {1, 1}, {495, 250}, {100, 50}},
      {"scale mirrored in x", {100, 50}, {-1, 1}, {445, 250}, {100, 50}},
      {"scale mirrored in y", {100, 50}, {1, -1}, {495, 220}, {100, 50}},
      {"scale mirrored in both", {100, 50}, {-1, -1}, {445, 220}, {100, 50}},
      {"scaled and mirrored in x", {100, 50}, {-2, 0.5f}, {370, 255}, {200, 25}},
      {"negative width", {-100, 50}, {1, 1}, {445, 250}, {100, 50}},
      {"negative height", {100, -50}, {1, 1}, {495, 220}, {100, 50}},
      {"negative width and height", {-100, -50}, {1, 1}, {445, 220}, {100, 50}},
      {"negative width, mirrored back", {-100, 50}, {-1, 1}, {495, 250}, {100, 50}},
  };
  engine::World world;
  world.set_screen_size({1000, 500});
  engine::Object* canvas = world.CreateObject("canvas");
  canvas->Add<engine::Canvas>();
  engine::Object* panel = world.CreateObject("panel", canvas);
  panel->Add<engine::UiRect>()->size = {400, 200};  // centred: from (300, 150)
  engine::Object* mirrored = world.CreateObject("mirrored", panel);
  auto* rect = mirrored->Add<engine::UiRect>();
  rect->pivot = {0.25f, 0.2f};
  rect->SetAnchoredPosition({20, 10});
  auto* button = mirrored->Add<engine::Button>();

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rect->size = c.size;
    mirrored->SetLocalScale(glm::vec3(c.scale, 1.0f));
    auto screen = world.UiScreenRect(*mirrored);
    ASSERT_TRUE(screen.has_value());
    EXPECT_NEAR(screen->min.x, c.min.x, 1e-3f);
    EXPECT_NEAR(screen->min.y, c.min.y, 1e-3f);
    EXPECT_NEAR(screen->size.x, c.extent.x, 1e-3f);
    EXPECT_NEAR(screen->size.y, c.extent.y, 1e-3f);
    EXPECT_EQ(world.ButtonAt(c.min + 0.5f * c.extent), button);
  }
}

}  // namespace
