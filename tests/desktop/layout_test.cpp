/*
 * Checks the overlay's draw list and the text rasteriser without opening a window. The draw list
 * tests build a small world, turn it into draws for a 1280x720 view and compare place, order, font
 * size and visibility with what the world's layout gives. The font test opens a glyph atlas from
 * the generated assets and looks at the text block and the pixels it renders. Counts are asserted
 * before any draw is indexed, so a wrong count ends a test instead of reading past the list.
 */
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/desktop/fonts.h"
#include "engine/desktop/ui_draw_list.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace {

using engine::desktop::UiDraw;

// Every rectangle gets an Image, so each active one should give exactly one draw. Tests that need
// text add a Label to the same object.
engine::Object* MakeRect(engine::World& world, const char* name, engine::Object* parent,
                         glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size, glm::vec2 position,
                         glm::vec3 scale = glm::vec3(1.0f)) {
  engine::Object* o = world.CreateObject(name, parent);
  auto* rect = o->Add<engine::UiRect>();
  rect->anchor = anchor;
  rect->pivot = pivot;
  rect->size = size;
  rect->SetAnchoredPosition(position);
  o->SetLocalScale(scale);
  o->Add<engine::Image>();
  return o;
}

// What is drawn lies where the world finds taps: every rectangle of the
// overlay matches World::UiScreenRect, through anchors, pivots, scales
// (mirrored ones too) and the canvas's reference size.
TEST(UiDrawListTest, RectanglesMatchTheWorldsLayout) {
  engine::World world;
  // Both axes are two thirds of the reference size below (1280/1920 and 720/1080), so the canvas
  // scale is the same whichever axis decides it.
  world.set_screen_size({1280, 720});
  engine::Object* canvas = world.CreateObject("canvas");
  auto* c = canvas->Add<engine::Canvas>();
  c->reference_width = 1920.0f;
  c->reference_height = 1080.0f;
  engine::Object* panel =
      MakeRect(world, "panel", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {800, 600}, {40, -40});
  // The scale differs per axis, so a mix-up of x and y shows, and the child below inherits it.
  engine::Object* button = MakeRect(world, "button", panel, {1.0f, 0.0f}, {1.0f, 0.0f}, {200, 80},
                                    {-10, 10}, glm::vec3(1.5f, 0.5f, 1.0f));
  // The pivot is off centre on purpose. A width of 50 with pivot 0.25 spans -12.5 to 37.5 around
  // it, and mirrored -37.5 to 12.5; with a centred pivot both would be the same and a lost
  // mirroring would go unnoticed.
  engine::Object* mirrored = MakeRect(world, "mirrored", button, {0.5f, 0.5f}, {0.25f, 0.5f},
                                      {50, 50}, {5, 0}, glm::vec3(-1.0f, 1.0f, 1.0f));
  engine::Object* hidden =
      MakeRect(world, "hidden", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
  // An inactive object must give no draw, hence three draws for four rectangles.
  hidden->SetActive(false);

  std::vector<UiDraw> draws;
  engine::desktop::BuildUiDrawList(world, glm::vec2(1280, 720), draws);
  ASSERT_EQ(draws.size(), 3u);
  // Parents come before their children, so a child is painted over its parent.
  const engine::Object* expected[] = {panel, button, mirrored};
  for (std::size_t i = 0; i < draws.size(); ++i) {
    SCOPED_TRACE(expected[i]->name());
    EXPECT_EQ(draws[i].image, expected[i]->Get<engine::Image>());
    auto rect = world.UiScreenRect(*expected[i]);
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(draws[i].min.x, rect->min.x, 1e-3f);
    EXPECT_NEAR(draws[i].min.y, rect->min.y, 1e-3f);
    EXPECT_NEAR(draws[i].size.x, rect->size.x, 1e-3f);
    EXPECT_NEAR(draws[i].size.y, rect->size.y, 1e-3f);
  }
}

// An item too faint to change any pixel is not drawn; one a step of 255
// away from clear is.
TEST(UiDrawListTest, ItemsTooFaintToSeeAreLeftOut) {
  engine::World world;
  world.set_screen_size({1280, 720});
  engine::Object* canvas = world.CreateObject("canvas");
  canvas->Add<engine::Canvas>();
  // In steps of 255 these are 0, 0.4 and 1; the middle one rounds to no change at all.
  const float alphas[] = {0.0f, 0.4f / 255.0f, 1.0f / 255.0f};
  for (float alpha : alphas) {
    engine::Object* o = MakeRect(world, "cover", canvas, {0, 0}, {0, 0}, {1280, 720}, {0, 0});
    o->Get<engine::Image>()->colour = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    auto* label = o->Add<engine::Label>();
    label->text = "Gy";
    label->colour = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
  }
  std::vector<UiDraw> draws;
  engine::desktop::BuildUiDrawList(world, glm::vec2(1280, 720), draws);
  // Three objects offer an image and a label each, and just the last object's pair may remain, the
  // image before its label.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_FLOAT_EQ(draws[0].image->colour.a, 1.0f / 255.0f);
  EXPECT_FLOAT_EQ(draws[1].label->colour.a, 1.0f / 255.0f);
}

// The canvas with the higher sort order is created first, so drawing in order of creation would
// fail here.
TEST(UiDrawListTest, CanvasesDrawBySortOrderAndLabelsScaleWithTheLayout) {
  engine::World world;
  engine::Object* top = world.CreateObject("top");
  top->Add<engine::Canvas>()->sort_order = 5;
  MakeRect(world, "on top", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0});
  engine::Object* below = world.CreateObject("below");
  auto* canvas = below->Add<engine::Canvas>();
  canvas->reference_height = 360.0f;  // the screen is twice as tall
  engine::Object* text = world.CreateObject("text", below);
  text->Add<engine::UiRect>()->size = {100, 20};
  text->SetLocalScale(glm::vec3(1.5f));
  auto* label = text->Add<engine::Label>();
  label->text = "x";
  label->font_size = 10.0f;
  text->Add<engine::LetterSpacing>()->spacing = 20.0f;

  std::vector<UiDraw> draws;
  engine::desktop::BuildUiDrawList(world, glm::vec2(1280, 720), draws);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].label, label);
  EXPECT_FLOAT_EQ(draws[0].font_pixels, 10.0f * 2.0f * 1.5f);
  // The spacing is not scaled itself: 20 hundredths of the 30 pixel font already come to 6 pixels.
  EXPECT_FLOAT_EQ(draws[0].spacing, 20.0f);  // hundredths of the font size
  EXPECT_NE(draws[1].image, nullptr);
}

// The letters come from the atlas the build made for the language; a text
// is fitted to the box it is drawn in.
TEST(FontLibraryTest, DrawsFromTheLanguagesAtlasInsideItsBox) {
  engine::Resources resources;
  resources.AddRoot(TUVREL_GENERATED_ASSET_DIR);
  engine::desktop::FontLibrary fonts;
  std::string error;
  ASSERT_TRUE(fonts.Open(resources, "ja", &error)) << error;
  EXPECT_TRUE(error.empty()) << error;
  engine::desktop::TextStyle style;
  style.pixel_size = 20.0f;
  style.box = glm::vec2(100.0f, 90.0f);
  engine::text::TextBlock block;
  const engine::desktop::RgbaPicture picture =
      fonts.Render("ステージの大きさを選んでください", style, &block);
  ASSERT_GT(picture.size.x, 0);
  // The picture has this padding on both sides of the text, so the limits below are the box plus
  // twice the padding.
  const int pad = engine::text::RasterPadding(block.font_size);
  // Sixteen full-width characters of 20 pixels would take about 320 pixels in one line, far more
  // than the box's 100.
  EXPECT_GE(block.lines.size(), 3u);
  EXPECT_TRUE(block.missing.empty());
  EXPECT_FALSE(block.cut);
  EXPECT_LE(picture.size.x, 100 + 2 * pad);
  EXPECT_LE(picture.size.y, 90 + 2 * pad);
  // Something is drawn: some pixel is (nearly) fully covered.
  int covered = 0;
  // Starts at the fourth byte and steps by four, so it reads alpha alone; each comparison adds 0
  // or 1.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) covered += picture.rgba[i] > 200;
  EXPECT_GT(covered, 50);

  // A language without an atlas of its own draws with the English letters.
  engine::desktop::FontLibrary other;
  // Open succeeds and still fills the error text, so a caller cannot take a non-empty text for a
  // failure.
  EXPECT_TRUE(other.Open(resources, "xx", &error));
  EXPECT_NE(error.find("\"xx\""), std::string::npos) << error;
  EXPECT_EQ(other.font()->language, "en");
}

}  // namespace
