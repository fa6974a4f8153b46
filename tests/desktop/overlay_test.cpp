#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>

#include "desktop_fixture.h"
#include "engine/desktop/fonts.h"
#include "engine/desktop/picture_file.h"
#include "engine/label_layout.h"

namespace desktop_test {
namespace {

using engine::Object;
using engine::World;

Object* AddRect(World& world, Object* canvas, glm::vec2 position, glm::vec2 size) {
  Object* o = world.CreateObject("item", canvas);
  o->SetPosition(glm::vec3(position, 0.0f));
  auto* rect = o->Add<engine::UiRect>();
  rect->anchor = rect->pivot = glm::vec2(0.0f);
  rect->size = size;
  return o;
}

Object* AddPicture(World& world, Object* canvas, glm::vec2 position, glm::vec2 size,
                   const std::string& picture, glm::vec4 colour = glm::vec4(1.0f)) {
  auto* image = AddRect(world, canvas, position, size)->Add<engine::Image>();
  image->picture = picture;
  image->colour = colour;
  return image->object();
}

engine::Label* AddLabel(World& world, Object* canvas, glm::vec2 position, glm::vec2 size,
                        const std::string& text) {
  auto* label = AddRect(world, canvas, position, size)->Add<engine::Label>();
  label->text = text;
  label->font_size = 28.0f;
  label->align = engine::TextAlign::Left;
  return label;
}

engine::desktop::RgbaPicture ReadPicture(World& world, const std::string& path) {
  engine::desktop::RgbaPicture picture;
  std::string error;
  auto file = world.resources().Find(path, {".png"});
  EXPECT_TRUE(file && engine::desktop::ReadPictureFile(file->string(), &picture, &error))
      << path << ": " << error;
  return picture;
}

// Letters drawn straight from the glyph atlas look as the same text drawn
// into a picture on the processor does, where that picture would be placed:
// plain and bold, one line and wrapped, in another language and back.
TEST_F(DesktopTest, TextsFromTheAtlasMatchTheirPictureDrawnOnTheProcessor) {
  struct Case {
    const char* language;
    const char* text;
    bool bold;
    glm::vec2 box;
  };
  const Case cases[] = {{"en", "Tuvrel 42, gyre", false, {220, 60}},
                        {"en", "Tuvrel 42, gyre", true, {220, 60}},
                        {"en", "Select the size of the stage", false, {150, 90}},
                        {"ja", "ステージの大きさを選んでください", false, {200, 90}},
                        {"en", "Tuvrel 42, gyre", false, {220, 60}}};
  Open();
  int scene = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    World::PlatformTexts texts = world_.platform_texts();
    texts.language = c.language;
    world_.set_platform_texts(texts);
    engine::desktop::FontLibrary fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(world_.resources(), c.language, &error)) << error;
    const glm::vec2 at(30.0f, 40.0f);
    engine::Label* label = nullptr;
    Show(scene++, [&](World& w) {
      Object* canvas = w.CreateObject("canvas");
      canvas->Add<engine::Canvas>();
      label = AddLabel(w, canvas, at, c.box, c.text);
      label->bold = c.bold;
    });
    const engine::LabelLayout layout = engine::LabelStyle(*label, nullptr, 1.0f);
    engine::desktop::TextStyle style;
    style.pixel_size = layout.style.font_size;
    style.bold = c.bold;
    style.align = engine::TextAlign::Left;
    style.box = c.box;
    style.fit = layout.fit;
    engine::text::TextBlock block;
    const engine::desktop::RgbaPicture expected = fonts.Render(c.text, style, &block);
    ASSERT_GT(expected.size.x, 0);
    // The picture's bottom left corner, on whole pixels; its block centred
    // in the box's height.
    const float pad = static_cast<float>(engine::text::RasterPadding(block.font_size));
    const glm::ivec2 corner(
        glm::round(glm::vec2(at.x, at.y + (c.box.y - block.size.y) * 0.5f) - glm::vec2(pad)));
    const auto pixels = Pixels();
    int off = 0, worst = 0, lit = 0;
    for (int y = 0; y < expected.size.y; ++y)
      for (int x = 0; x < expected.size.x; ++x) {
        const int want = expected.rgba[(static_cast<std::size_t>(y) * expected.size.x + x) * 4 + 3];
        const int got = pixels.At(corner.x + x, corner.y + expected.size.y - 1 - y).r;
        const int difference = std::abs(want - got);
        worst = std::max(worst, difference);
        off += difference > 8;
        lit += want > 128;
      }
    EXPECT_GT(lit, 100);
    EXPECT_LE(worst, 24);
    EXPECT_LT(off, lit / 20) << "pixels off by more than a trace";
  }
}

// Pictures packed onto a shared page show their own pixels, the right way up
// and not shifted; the pictures and texts of an overlay, interleaved, are
// one draw call.
TEST_F(DesktopTest, AnOverlayOfPicturesAndTextsIsOneDrawCall) {
  const std::string names[] = {"Pictures/Answer/icon_jump", "Pictures/Menu/page_dot",
                               "Pictures/Answer/number_badge"};
  Open();
  Show(
      1,
      [&](World& w) {
        Object* canvas = w.CreateObject("canvas");
        canvas->Add<engine::Canvas>();
        float x = 0.0f;
        for (const std::string& name : names) {
          const glm::ivec2 size = ReadPicture(w, name).size;
          AddPicture(w, canvas, {x, 0.0f}, glm::vec2(size), name);
          AddLabel(w, canvas, {x, 130.0f}, {80, 40}, "Gy");
          x += static_cast<float>(size.x) + 4.0f;
        }
      },
      1);
  // The first frame draws it all (a still one after it may draw nothing).
  EXPECT_EQ(platform_->renderer().draw_calls(), 1);
  const auto pixels = Pixels();
  int x0 = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const engine::desktop::RgbaPicture picture = ReadPicture(world_, name);
    int worst = 0;
    for (int y = 0; y < picture.size.y; ++y)
      for (int x = 0; x < picture.size.x; ++x) {
        const std::uint8_t* p =
            &picture.rgba[(static_cast<std::size_t>(y) * picture.size.x + x) * 4];
        const glm::ivec4 got = pixels.At(x0 + x, picture.size.y - 1 - y);
        // Over the black of an empty view.
        for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(p[k] * p[3] / 255 - got[k]));
      }
    EXPECT_LE(worst, 3);
    x0 += picture.size.x + 4;
  }
}

// An opaque page over the whole view hides the scene: it is not drawn at all,
// in the flat view and for both eyes of the cardboard view. A see-through
// page, or one that leaves an edge free, lets the scene show. While the fade
// covers the screen, only the fade is drawn.
TEST_F(DesktopTest, AnOpaquePageOverTheWholeViewSparesTheScene) {
  struct Case {
    bool viewer;
    float alpha;
    glm::vec2 margin;  // beyond the view on each side
    bool faded;
    bool scene_shows;
  };
  const Case cases[] = {{false, 1.0f, {0, 0}, false, false}, {false, 0.5f, {0, 0}, false, true},
                        {false, 1.0f, {-2, 0}, false, true}, {true, 1.0f, {40, 40}, false, false},
                        {true, 0.5f, {40, 40}, false, true}, {false, 0.5f, {0, 0}, true, false}};
  int scene = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(scene));
    Open(c.viewer);
    // The same frame with no scene behind the page: the calls of what is
    // left when the scene is spared.
    auto build = [&](bool with_scene) {
      return [&c, with_scene](World& w) {
        engine::RenderEnvironment environment = w.render_environment();
        environment.viewer = true;
        w.set_render_environment(environment);
        if (with_scene) {
          AddCamera(w, {0, 0, -10}, {0, 0, 0})->stereo_capable = true;
          AddBox(w, {0, 0, 0}, glm::vec3(4.0f), {1, 0, 0, 1});
        }
        Object* canvas = w.CreateObject("canvas");
        canvas->Add<engine::Canvas>();
        const glm::vec2 screen(w.screen_size());
        AddPicture(w, canvas, -c.margin, screen + 2.0f * c.margin, "", {0, 0, 1, c.alpha});
        AddLabel(w, canvas, {10, 10}, {200, 40}, "Preparing");
        if (c.faded) {
          w.fade().Queue({engine::ScreenFade::Kind::Cover, 0.0f});
          w.fade().Queue({engine::ScreenFade::Kind::Hold, 60.0f});
        }
      };
    };
    // Four frames each: by the fourth a still overlay is drawn from its
    // layer in both.
    Show(scene++, build(false), 4);
    const int overlay_alone = platform_->renderer().draw_calls();
    Show(scene++, build(true), 4);
    const int calls = platform_->renderer().draw_calls();
    const auto pixels = Pixels();
    const glm::ivec2 centre =
        c.viewer ? glm::ivec2(glm::round(platform_->renderer().viewer_layout().eyes[0].lens_centre))
                 : glm::ivec2(kWidth / 2, kHeight / 2);
    const glm::ivec4 middle = pixels.At(centre.x, centre.y);
    if (c.scene_shows) {
      EXPECT_GT(calls, overlay_alone) << "the scene's draw calls";
      if (c.alpha < 1.0f) {
        EXPECT_GT(middle.r, 40) << "the box through the page";
      }
    } else if (c.faded) {
      EXPECT_EQ(middle, glm::ivec4(0, 0, 0, 255));
      EXPECT_EQ(calls, 1) << "the fade alone";
      EXPECT_EQ(overlay_alone, 1);
    } else {
      EXPECT_EQ(middle, glm::ivec4(0, 0, 255, 255));
      EXPECT_EQ(calls, overlay_alone);
    }
  }
}

// An overlay that holds still is drawn once into a layer of its own and
// shown from there: over a bare background in the flat view, over the view
// brought up from a lower render scale, and through the lens. Whatever
// changes in it (a colour, a place) shows in the very next frame.
TEST_F(DesktopTest, AStillOverlayIsKeptUntilItChanges) {
  struct Case {
    bool viewer;
    bool box;  // a scene behind the overlay
    float scale;
  };
  const Case cases[] = {
      {false, false, 1.0f}, {false, true, 0.5f}, {true, true, 1.0f}, {true, true, 0.5f}};
  int scene = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(scene));
    Open(c.viewer);
    platform_->renderer().set_render_scale(c.scale);
    engine::Image* page = nullptr;
    glm::vec2 screen(0.0f);
    Show(
        scene++,
        [&](World& w) {
          engine::RenderEnvironment environment = w.render_environment();
          environment.viewer = true;
          w.set_render_environment(environment);
          if (c.box) AddCamera(w, {0, 0, -10}, {0, 0, 0})->stereo_capable = true;
          if (c.box) AddBox(w, {0, 0, 0}, glm::vec3(40.0f), {1, 0, 0, 1});
          Object* canvas = w.CreateObject("canvas");
          canvas->Add<engine::Canvas>();
          screen = glm::vec2(w.screen_size());
          page = AddPicture(w, canvas, screen * 0.25f, screen * 0.5f, "", {0, 0, 1, 1})
                     ->Get<engine::Image>();
        },
        4);
    // Where the middle of the overlay's screen shows.
    const glm::ivec2 middle =
        c.viewer ? glm::ivec2(glm::round(platform_->renderer().viewer_layout().eyes[0].lens_centre))
                 : glm::ivec2(kWidth / 2, kHeight / 2);
    EXPECT_EQ(Pixels().At(middle.x, middle.y), glm::ivec4(0, 0, 255, 255));
    page->colour = {0, 1, 0, 1};
    platform_->Frame(world_, 1.0f / 60.0f);
    EXPECT_EQ(Pixels().At(middle.x, middle.y), glm::ivec4(0, 255, 0, 255)) << "a new colour";
    platform_->Frame(world_, 1.0f / 60.0f);
    page->object()->SetPosition(glm::vec3(screen * 0.25f + glm::vec2(screen.x, 0.0f), 0.0f));
    platform_->Frame(world_, 1.0f / 60.0f);
    const glm::ivec4 behind = Pixels().At(middle.x, middle.y);
    EXPECT_NE(behind, glm::ivec4(0, 255, 0, 255)) << "the page moved away";
    if (c.box) {
      EXPECT_TRUE(Reddish(behind));
    }
  }
}

// What changes every frame in a still overlay (the menu's selected card
// pulsing over its page) is drawn again over the rest, which stays.
TEST_F(DesktopTest, AMovingItemIsDrawnOverTheStillRest) {
  Open();
  Object* marker = nullptr;
  Show(
      1,
      [&](World& w) {
        AddCamera(w, {0, 0, -10}, {0, 0, 0});
        Object* canvas = w.CreateObject("canvas");
        canvas->Add<engine::Canvas>();
        AddPicture(w, canvas, {40, 40}, {200, 100}, "", {0, 0, 1, 1});
        marker = AddPicture(w, canvas, {60, 60}, {10, 10}, "", {1, 0, 0, 1});
      },
      4);
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    marker->SetPosition(glm::vec3(60.0f + 20.0f * static_cast<float>(step), 60.0f, 0.0f));
    platform_->Frame(world_, 1.0f / 60.0f);
    // Where the window keeps its frame, only where the marker was and is
    // is drawn again.
    if (platform_->renderer().window_shows_parts()) {
      const auto& part = platform_->renderer().changed_part();
      ASSERT_TRUE(part.has_value());
      EXPECT_LE(part->area(), 2 * 11 * 11) << "the marker alone";
    }
    const auto& pixels = Pixels();
    EXPECT_EQ(pixels.At(65 + 20 * step, 65), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(pixels.At(45 + 20 * step, 65), glm::ivec4(0, 0, 255, 255)) << "where it was";
    const glm::ivec4 background = pixels.At(20, 20);
    EXPECT_LE(std::abs(background.b - 77), 1) << "the camera's background";
  }
}

// What a menu-like overlay over a plain background shows in one frame.
struct Look {
  glm::vec2 marker;
  glm::vec4 colour;
  std::string text;
  bool spot;  // a yellow square, or nothing at all where it was
};

struct LookItems {
  Object* marker = nullptr;
  engine::Label* label = nullptr;
  engine::Image* spot = nullptr;

  void Set(const Look& look) const {
    marker->SetPosition(glm::vec3(look.marker, 0.0f));
    marker->Get<engine::Image>()->colour = look.colour;
    label->text = look.text;
    spot->colour = look.spot ? glm::vec4(1, 1, 0, 1) : glm::vec4(0.0f);
  }
};

// `page`: over an opaque page beyond the view's edges, seen through the
// lens, rather than over the camera's plain background.
engine::SceneBuilder BuildLook(const Look& look, LookItems* items, bool page = false) {
  return [look, items, page](World& w) {
    if (page) {
      engine::RenderEnvironment environment = w.render_environment();
      environment.viewer = true;
      w.set_render_environment(environment);
    }
    AddCamera(w, {0, 0, -10}, {0, 0, 0})->stereo_capable = page;
    Object* canvas = w.CreateObject("canvas");
    canvas->Add<engine::Canvas>();
    if (page)
      AddPicture(w, canvas, {-40, -40}, glm::vec2(w.screen_size()) + 80.0f, "",
                 {0.2f, 0.3f, 0.6f, 1});
    AddPicture(w, canvas, {20, 20}, {260, 120}, "", {0, 0, 1, 0.5f});
    items->spot = AddPicture(w, canvas, {200, 100}, {30, 30}, "")->Get<engine::Image>();
    items->label = AddLabel(w, canvas, {150, 30}, {120, 40}, "");
    items->marker = AddPicture(w, canvas, {0, 0}, {20, 20}, "");
    items->Set(look);
  };
}

// The largest difference of a colour channel between two frames, and where.
std::string Differs(const engine::desktop::GlRenderer::Pixels& a,
                    const engine::desktop::GlRenderer::Pixels& b, int* worst) {
  *worst = 0;
  std::string where;
  for (int y = 0; y < a.size.y; ++y)
    for (int x = 0; x < a.size.x; ++x) {
      const glm::ivec4 d4 = glm::abs(a.At(x, y) - b.At(x, y));
      const int d = std::max(std::max(d4.r, d4.g), std::max(d4.b, d4.a));
      if (d > *worst) {
        *worst = d;
        where = "at " + std::to_string(x) + ", " + std::to_string(y);
      }
    }
  return where;
}

// A frame that changes a little of an overlay over a plain background, or of
// an opaque page seen through the lens, draws only that: over the last frame
// where the window kept it (and shows only that part), else into the layer,
// where it changed. Either way it shows what the same overlay drawn anew
// shows, also after the fade and the help panel came and went.
TEST_F(DesktopTest, AFrameDrawnWhereItChangedShowsWhatOneDrawnAnewShows) {
  const glm::vec4 red(1, 0, 0, 1), green(0, 1, 0, 1);
  enum class Then { Nothing, Fade, Help };
  struct Step {
    Look look;
    Then then;
  };
  const Step steps[] = {
      {{{60, 60}, red, "Gy", true}, Then::Nothing},     // nothing changes
      {{{120, 70}, red, "Gy", true}, Then::Nothing},    // the marker moves
      {{{120, 70}, green, "Gy", true}, Then::Nothing},  // its colour changes
      {{{120, 70}, green, "Gap", true}, Then::Nothing},
      {{{120, 70}, green, "Gap", false}, Then::Nothing},  // an item goes
      {{{10, 150}, green, "Gap", true}, Then::Nothing},   // two apart
      {{{130, 70}, green, "Gap", false}, Then::Fade},
      {{{140, 70}, green, "Gap", false}, Then::Help},
  };
  for (const bool page : {false, true}) {
    SCOPED_TRACE(page ? "a page through the lens" : "a plain background");
    std::vector<engine::desktop::GlRenderer::Pixels> drawn_anew;
    int scene = 1;
    for (const Step& step : steps) {
      Open(page);
      LookItems items;
      Show(scene++, BuildLook(step.look, &items, page), 1);
      drawn_anew.push_back(Pixels());
    }
    for (const bool parts : {true, false}) {
      SCOPED_TRACE(parts ? "over the kept window" : "from the layer");
      Open(page);
      engine::desktop::GlRenderer& renderer = platform_->renderer();
      const bool kept = parts && renderer.window_shows_parts();
      if (!parts) renderer.set_window_shows_parts(false);
      LookItems items;
      Show(scene++, BuildLook(steps[0].look, &items, page), 3);
      for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        items.Set(steps[i].look);
        platform_->Frame(world_, 1.0f / 60.0f);
        if (kept) {
          const auto& part = renderer.changed_part();
          ASSERT_TRUE(part.has_value());
          if (i == 0) {
            EXPECT_TRUE(part->empty()) << "nothing changed";
          } else {
            // Through the lens, what the eyes do not see of the page (the
            // spot beyond the lens's reach) changes nothing on the screen.
            EXPECT_TRUE(page || !part->empty());
            // Through the lens: whole tiles of both eyes.
            EXPECT_LT(part->area(), kWidth * kHeight / (page ? 3 : 8)) << "the parts that changed";
          }
        }
        if (steps[i].then == Then::Fade) {
          world_.fade().Queue({engine::ScreenFade::Kind::Cover, 0.05f});
          world_.fade().Queue({engine::ScreenFade::Kind::Uncover, 0.05f});
          for (int frame = 0; frame < 12; ++frame) platform_->Frame(world_, 1.0f / 60.0f);
          ASSERT_EQ(world_.fade().cover(), 0.0f);
        }
        if (steps[i].then == Then::Help) {
          for (int shown = 0; shown < 2; ++shown) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_F1;
            SDL_PushEvent(&e);
            platform_->Frame(world_, 1.0f / 60.0f);
            EXPECT_NE(platform_->help_visible(), shown == 1);
          }
        }
        int worst = 0;
        const std::string where = Differs(Pixels(), drawn_anew[i], &worst);
        // Drawn by other paths, see-through colours and letters' edges may
        // round a little apart; a pixel left from an earlier frame is far off.
        EXPECT_LE(worst, 8) << where;
      }
    }
  }
}

}  // namespace
}  // namespace desktop_test
