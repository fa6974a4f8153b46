// Where the overlay puts a mirrored rectangle, and where it takes its taps.

#include <gtest/gtest.h>

#include "engine/label_layout.h"
#include "engine/readable_text.h"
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

namespace {

// 3 mm of the screen: by its density where known, else on a six-inch phone
// of its shape (a 1280x720 one is 132.8 x 74.7 mm).
TEST(ReadableTextTest, ThreeMillimetresOfTheScreen) {
  struct Case {
    const char* name;
    glm::ivec2 screen;
    float dots_per_inch;
    float pixels;
  };
  const Case cases[] = {
      {"desktop at 96 dpi", {1920, 1080}, 96.0f, 11.34f},
      {"phone at 400 dpi", {2340, 1080}, 400.0f, 47.24f},
      {"unknown, landscape", {1280, 720}, 0.0f, 28.91f},
      {"unknown, upright", {720, 1280}, 0.0f, 28.91f},
      {"unknown, large", {1920, 1080}, 0.0f, 43.37f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float per_mm = engine::PixelsPerMillimetre(c.screen, c.dots_per_inch);
    EXPECT_NEAR(engine::ReadableFontSize(c.screen, per_mm), c.pixels, 0.01f);
    if (c.dots_per_inch == 0.0f) {
      EXPECT_NEAR(engine::ReadableFontSize(c.screen, 0.0f), c.pixels, 0.01f);
    }
  }
}

// A label laid out below the readable size is drawn at it, and shrinks no
// further; one that is large already keeps its own sizes; a label scaled to
// nothing (growing in) is left alone.
TEST(ReadableTextTest, LabelsAreRaisedToTheReadableSize) {
  struct Case {
    const char* name;
    float font_size, min_font_size, scale;
    float size, smallest;
  };
  const Case cases[] = {
      {"small body text", 28.0f, 0.0f, 0.5f, 30.0f, 30.0f},
      {"large title", 120.0f, 0.0f, 0.5f, 60.0f, 45.0f},
      {"title that may shrink a lot", 100.0f, 20.0f, 0.5f, 50.0f, 30.0f},
      {"scaled to nothing", 28.0f, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Label label;
    label.font_size = c.font_size;
    label.fit.min_font_size = c.min_font_size;
    const engine::LabelLayout layout = engine::LabelStyle(label, nullptr, c.scale, 30.0f);
    EXPECT_FLOAT_EQ(layout.style.font_size, c.size);
    EXPECT_FLOAT_EQ(engine::text::MinFontSize(layout.style, layout.fit), c.smallest);
  }
}

// In the goggle's viewer a scene drawn for it is laid out in each eye's
// picture, within the part the lenses show; the next flat scene gets the
// window back.
TEST(ReadableTextTest, ViewerScenesAreLaidOutInTheLensesField) {
  engine::World world;
  world.set_screen_size({1280, 720});
  engine::UiLayout::ViewerScreen eye;
  eye.size = {600, 640};
  eye.area = {{40.0f, 60.0f}, {500.0f, 520.0f}};
  eye.pixels_per_mm = 10.0f;
  world.set_viewer_screen(eye);
  engine::RenderEnvironment look;
  look.viewer = true;
  world.set_render_environment(look);

  engine::Object* canvas = world.CreateObject("canvas");
  auto* layout = canvas->Add<engine::Canvas>();
  layout->reference_width = 1000.0f;
  layout->reference_height = 1000.0f;
  layout->match_width = true;
  engine::Object* corner = world.CreateObject("corner", canvas);
  auto* rect = corner->Add<engine::UiRect>();
  rect->anchor = rect->pivot = {0.0f, 0.0f};
  rect->size = {100.0f, 100.0f};

  EXPECT_EQ(world.screen_size(), glm::ivec2(600, 640));
  EXPECT_FLOAT_EQ(world.readable_font_size(), 30.0f);
  auto screen = world.UiScreenRect(*corner);
  ASSERT_TRUE(screen.has_value());
  EXPECT_NEAR(screen->min.x, 40.0f, 1e-3f);
  EXPECT_NEAR(screen->min.y, 60.0f, 1e-3f);
  EXPECT_NEAR(screen->size.x, 50.0f, 1e-3f);

  world.set_render_environment(engine::RenderEnvironment{});
  EXPECT_EQ(world.screen_size(), glm::ivec2(1280, 720));
  screen = world.UiScreenRect(*corner);
  ASSERT_TRUE(screen.has_value());
  EXPECT_NEAR(screen->min.x, 0.0f, 1e-3f);
  EXPECT_NEAR(screen->size.x, 128.0f, 1e-3f);
}

}  // namespace
