#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "desktop_fixture.h"

namespace desktop_test {
namespace {

using engine::Object;
using engine::World;

Object* AddImage(World& world, Object* canvas, glm::vec2 anchor, glm::vec2 size,
                 const std::string& picture, glm::vec4 colour) {
  Object* o = world.CreateObject("image", canvas);
  auto* rect = o->Add<engine::UiRect>();
  rect->anchor = anchor;
  rect->pivot = anchor;
  rect->size = size;
  auto* image = o->Add<engine::Image>();
  image->picture = picture;
  image->colour = colour;
  return o;
}

// The scene's meshes, the overlay's pictures and labels all reach the frame;
// a picture that does not exist is logged once and drawn in its colour.
TEST_F(DesktopTest, FrameShowsTheSceneAndTheOverlay) {
  Open();
  std::vector<std::string> logs;
  world_.set_log_observer([&logs](const std::string& line) { logs.push_back(line); });
  Show(
      1,
      [](World& w) {
        AddCamera(w, {0, 0, -10}, {0, 0, 0});
        AddBox(w, {0, 0, 0}, glm::vec3(4.0f), {1, 0, 0, 1});
        Object* canvas = w.CreateObject("canvas");
        canvas->Add<engine::Canvas>();
        AddImage(w, canvas, {0, 0}, {60, 40}, "Pictures/not_there", {0, 1, 0, 1});
        Object* text = w.CreateObject("label", canvas);
        auto* rect = text->Add<engine::UiRect>();
        rect->anchor = rect->pivot = {1, 1};
        rect->size = {120, 40};
        auto* label = text->Add<engine::Label>();
        label->text = "TUVREL";
        label->font_size = 30.0f;
      },
      3);
  const auto pixels = Pixels();
  ASSERT_EQ(pixels.size, glm::ivec2(kWidth, kHeight));
  EXPECT_TRUE(Reddish(pixels.At(kWidth / 2, kHeight / 2)));
  const glm::ivec4 corner = pixels.At(10, 10);
  EXPECT_GT(corner.g, 200);
  EXPECT_LT(corner.r, 40);
  int light = 0;  // the label's letters in the top right corner
  for (int y = kHeight - 40; y < kHeight; ++y)
    for (int x = kWidth - 120; x < kWidth; ++x)
      if (pixels.At(x, y).r > 200 && pixels.At(x, y).b > 200) ++light;
  EXPECT_GT(light, 100);
  int missing = 0;
  for (const std::string& line : logs)
    if (line.find("Pictures/not_there") != std::string::npos) ++missing;
  EXPECT_EQ(missing, 1);
}

// Copies of one mesh in one look take one call between them, each drawn
// where it stands; what lies behind the camera takes none, and a copy beyond
// its far distance with no far mesh is not drawn.
TEST_F(DesktopTest, CopiesOfAMeshShareOneCallAndWhatIsOutOfSightTakesNone) {
  Open();
  Show(1, [](World& w) {
    AddCamera(w, {0, 0, -10}, {0, 0, 0}, {0, 0, 0, 1});
    const auto cube = engine::shapes::Box(glm::vec3(1.0f));
    for (int i = 0; i < 5; ++i) {
      Object* o = w.CreateObject("copy");
      o->SetPosition({-6.0f + 3.0f * static_cast<float>(i), 0.0f, 0.0f});
      auto* mesh = o->Add<engine::MeshRenderer>();
      mesh->mesh = cube;
      mesh->colour = {1, 0, 0, 1};
    }
    AddBox(w, {0, 0, -20}, glm::vec3(1.0f), {0, 1, 0, 1});  // behind the camera
    Object* far = AddBox(w, {0, 3, 0}, glm::vec3(1.0f), {1, 0, 0, 1});
    far->Get<engine::MeshRenderer>()->far_distance = 5.0f;
  });
  EXPECT_EQ(platform_->renderer().draw_calls(), 1);
  const auto pixels = Pixels();
  for (int i = 0; i < 5; ++i) {
    const int x =
        kWidth / 2 +
        static_cast<int>(std::lround((-6.0 + 3.0 * i) / 10.0 * (kHeight / 2) / std::tan(0.5236)));
    EXPECT_TRUE(Reddish(pixels.At(x, kHeight / 2))) << "copy " << i << " at x " << x;
  }
}

// Below the full render scale the three-dimensional view is drawn smaller
// and brought up with filtering, so the box's edges blur over a few pixels;
// the overlay stays at the window's resolution with its edges sharp, and the
// frame (what a screenshot saves) is the window's size.
TEST_F(DesktopTest, RenderScaleBlursTheSceneButNotTheOverlay) {
  const std::pair<float, bool> cases[] = {{1.0f, false}, {0.5f, true}};
  for (const auto& [scale, blurred] : cases) {
    SCOPED_TRACE(scale);
    Open();
    platform_->renderer().set_render_scale(scale);
    Show(1, [](World& w) {
      AddCamera(w, {0, 0, -10}, {0, 0, 0});
      AddBox(w, {0, 0, 0}, glm::vec3(4.0f), {1, 0, 0, 1});
      Object* canvas = w.CreateObject("canvas");
      canvas->Add<engine::Canvas>();
      AddImage(w, canvas, {0, 0}, {61, 41}, "", {0, 1, 0, 1});
    });
    const auto pixels = Pixels();
    ASSERT_EQ(pixels.size, glm::ivec2(kWidth, kHeight));
    // Along the middle row: pixels neither the box's red nor the background.
    const int red = pixels.At(kWidth / 2, kHeight / 2).r;
    const int background = pixels.At(kWidth - 2, kHeight / 2).r;
    int between = 0;
    for (int x = 0; x < kWidth; ++x) {
      const int r = pixels.At(x, kHeight / 2).r;
      if (r > background + 12 && r < red - 12) ++between;
    }
    if (blurred)
      EXPECT_GE(between, 2);
    else
      EXPECT_EQ(between, 0);
    // The overlay's rectangle ends from one pixel to the next.
    EXPECT_GT(pixels.At(60, 20).g, 240);
    EXPECT_LT(pixels.At(61, 20).g, 40);
    EXPECT_GT(pixels.At(20, 40).g, 240);
    EXPECT_LT(pixels.At(20, 41).g, 40);
  }
}

// Below the water's height that the scene sets, the water's fog and tint take
// over the background, and a coloured box can still be told from it. A scene
// without water keeps its own background at any height.
TEST_F(DesktopTest, UnderWaterTheBoxStaysDistinguishable) {
  Open();
  const glm::vec4 grey(0.5f, 0.5f, 0.5f, 1.0f);
  for (bool water : {true, false}) {
    SCOPED_TRACE(water ? "water" : "no water");
    Show(water ? 1 : 2, [grey, water](World& w) {
      engine::RenderEnvironment look;
      look.has_water = water;
      look.water_height = 2.0f;
      look.water_fog_colour = {0.03f, 0.20f, 0.28f};
      look.water_fog_density = 0.045f;
      look.water_tint = {0.62f, 0.9f, 1.0f};
      w.set_render_environment(look);
      AddCamera(w, {0, 1, -10}, {0, 1, 0}, grey);
      AddBox(w, {0, 1, 0}, glm::vec3(4.0f), {1, 0, 0, 1});
    });
    const auto pixels = Pixels();
    const glm::ivec4 box = pixels.At(kWidth / 2, kHeight / 2);
    const glm::ivec4 background = pixels.At(5, 5);
    if (water) {
      EXPECT_GT(background.b, background.r + 30) << "the water's colour, not the grey";
      EXPECT_GT(box.r, background.r + 40);
    } else {
      EXPECT_NEAR(background.r, 128, 2);
      EXPECT_NEAR(background.b, 128, 2);
    }
    EXPECT_GT(box.r, box.g);
    EXPECT_GT(box.r, box.b);
  }
}

// Near the surface, above it or below, the water's colour washes over the
// whole view (the red box too), most at the surface; farther away nothing
// does, and a scene without a band changes at once.
TEST_F(DesktopTest, TheSurfaceWashesOverTheViewNearTheWaterHeight) {
  Open();
  struct Case {
    float eye_height;
    float band;
    bool washed;
  };
  const Case cases[] = {
      {2.2f, 1.0f, true}, {1.9f, 1.0f, true}, {4.0f, 1.0f, false}, {2.2f, 0.0f, false}};
  int scene = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "eye " << c.eye_height << " band " << c.band);
    Show(scene++, [c](World& w) {
      engine::RenderEnvironment look;
      look.has_water = true;
      look.water_height = 2.0f;
      look.water_fog_colour = {0.03f, 0.20f, 0.28f};
      look.water_tint = {0.62f, 0.9f, 1.0f};
      look.surface_band = c.band;
      w.set_render_environment(look);
      AddCamera(w, {0, c.eye_height, -10}, {0, c.eye_height, 0});
      AddBox(w, {0, c.eye_height, 0}, glm::vec3(4.0f), {1, 0, 0, 1});
    });
    const glm::ivec4 box = Pixels().At(kWidth / 2, kHeight / 2);
    if (c.washed) {
      EXPECT_LT(box.r, 140) << "the water over the box";
      EXPECT_GT(box.b, 15);
    } else {
      EXPECT_TRUE(Reddish(box));
    }
  }
}

// The scene's point light falls off with distance: of two like boxes, the
// one beside the flame is the brighter; without the light they look alike.
TEST_F(DesktopTest, APointLightLightsWhatIsNearItMost) {
  Open();
  for (bool lamp : {true, false}) {
    SCOPED_TRACE(lamp ? "lamp" : "no lamp");
    Show(lamp ? 3 : 4, [lamp](World& w) {
      AddCamera(w, {0, 0, -20}, {0, 0, 0});
      AddBox(w, {-4, 0, 0}, glm::vec3(3.0f), {0.5f, 0.5f, 0.5f, 1});
      AddBox(w, {4, 0, 0}, glm::vec3(3.0f), {0.5f, 0.5f, 0.5f, 1});
      if (lamp) {
        Object* flame = w.CreateObject("flame");
        flame->SetPosition({-4, 0, -4});
        auto* light = flame->Add<engine::PointLight>();
        light->colour = {1.0f, 0.8f, 0.5f};
        light->range = 3.0f;
      }
    });
    const auto pixels = Pixels();
    // The camera looks along +z: the box at x = -4, beside the flame, is on
    // the left of the screen.
    const glm::ivec4 left = pixels.At(kWidth / 2 - 40, kHeight / 2);
    const glm::ivec4 right = pixels.At(kWidth / 2 + 40, kHeight / 2);
    if (lamp) {
      EXPECT_GT(left.r, right.r + 40);
    } else {
      EXPECT_NEAR(left.r, right.r, 3);
    }
  }
}

// In viewer mode the scenes that send their cameras to the viewer show two
// eyes with black around their lenses, and the overlay (here a reticle) on
// each lens's axis; other scenes stay flat. Each built-in viewer.
TEST_F(DesktopTest, CardboardViewShowsTwoEyes) {
  auto scene = [](bool viewer) {
    return [viewer](World& w) {
      engine::RenderEnvironment environment = w.render_environment();
      environment.viewer = viewer;
      w.set_render_environment(environment);
      AddCamera(w, {0, 0, -10}, {0, 0, 0})->stereo_capable = true;
      AddBox(w, {0, 0, 0}, glm::vec3(4.0f), {1, 0, 0, 1});
      Object* canvas = w.CreateObject("canvas");
      canvas->Add<engine::Canvas>();
      AddImage(w, canvas, {0.5f, 0.5f}, {8, 8}, "", {0, 1, 0, 1});
    };
  };
  for (const auto& profile : engine::viewer::BuiltInProfiles()) {
    SCOPED_TRACE(profile.name);
    Open(/*viewer_mode=*/true, profile);
    Show(3, scene(true));
    auto pixels = Pixels();
    const auto& layout = platform_->renderer().viewer_layout();
    ASSERT_TRUE(layout.problem.empty()) << layout.problem;
    for (const auto& eye : layout.eyes) {
      const glm::ivec2 centre(glm::round(eye.lens_centre));
      SCOPED_TRACE(centre.x);
      EXPECT_GT(pixels.At(centre.x, centre.y).g, 200) << "the reticle";
      EXPECT_TRUE(Reddish(pixels.At(centre.x + 16, centre.y))) << "the box";
      // Beside the picture, on the screen, there is only black.
      const glm::ivec4 v = eye.viewport;
      for (glm::ivec2 p :
           {glm::ivec2(v.x + v.z / 2, v.y - 2), glm::ivec2(v.x + v.z / 2, v.y + v.w + 1)}) {
        if (p.y < 0 || p.y >= kHeight) continue;
        EXPECT_EQ(pixels.At(p.x, p.y), glm::ivec4(0, 0, 0, 255)) << p.x << "," << p.y;
      }
    }
    EXPECT_EQ(pixels.At(1, 1), glm::ivec4(0, 0, 0, 255)) << "the corner is outside both lenses";

    Show(1, scene(false));
    pixels = Pixels();
    EXPECT_TRUE(Reddish(pixels.At(kWidth / 2 + 16, kHeight / 2)))
        << "flat outside the viewer's scenes";
  }
}

// A camera that renders into a picture: the overlay shows it the right way up.
TEST_F(DesktopTest, CameraRendersIntoAPicture) {
  Open();
  Show(1, [](World& w) {
    AddCamera(w, {0, 100, -10}, {0, 100, 0}, {0, 0, 0, 1});
    engine::Camera* lens = AddCamera(w, {50, 0, -10}, {50, 0, 0}, {0, 0, 0, 1});
    lens->target_picture = "creature";
    AddBox(w, {50, 2, 0}, glm::vec3(3.0f), {1, 0, 0, 1});
    AddBox(w, {50, -2, 0}, glm::vec3(3.0f), {0, 0, 1, 1});
    Object* canvas = w.CreateObject("canvas");
    canvas->Add<engine::Canvas>();
    AddImage(w, canvas, {0.5f, 0.5f}, {kWidth, kHeight}, "creature", {1, 1, 1, 1});
  });
  const auto pixels = Pixels();
  EXPECT_TRUE(Reddish(pixels.At(kWidth / 2, kHeight * 3 / 4)));
  const glm::ivec4 lower = pixels.At(kWidth / 2, kHeight / 4);
  EXPECT_GT(lower.b, 2 * lower.r + 40);
}

}  // namespace
}  // namespace desktop_test
