// Every text of every language, laid out in the box where the game shows it,
// on landscape and portrait phone screens: none may be cut, run out of its box
// or off the screen, be drawn below the readable size of a six-inch phone, or
// miss a letter in the language's glyph atlas.
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/label_layout.h"
#include "engine/readable_text.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/core/GameScenes.h"
#include "game/menu/MenuSceneManager.h"
#include "game/text/GameText.h"
#include "game/text/TextHolder.h"

namespace {

using GameDefine::LANG;
using GameDefine::SCENE;

constexpr LANG kLanguages[] = {LANG::JA, LANG::EN, LANG::NL, LANG::ZH_CN, LANG::ZH_TW, LANG::KO};
constexpr glm::ivec2 kScreens[] = {{1280, 720}, {1920, 1080}, {720, 1280}, {1080, 1920}};
// The long phones the menu is laid out for as well, sideways and upright.
constexpr glm::ivec2 kLongPhones[] = {{2400, 1080}, {1080, 2400}};

const engine::text::Font& FontOf(LANG lang) {
  static std::map<LANG, engine::text::Font> fonts;
  auto it = fonts.find(lang);
  if (it == fonts.end()) {
    const std::string path = std::string(TUVREL_GENERATED_ASSET_DIR) + "/Fonts/glyphs-" +
                             GameDefine::LangCode(lang) + ".json";
    std::ifstream in(path);
    std::stringstream json;
    json << in.rdbuf();
    std::string error;
    auto font = engine::text::Font::Parse(json.str(), &error);
    if (!font) ADD_FAILURE() << path << ": " << error;
    it = fonts.emplace(lang, font ? std::move(*font) : engine::text::Font{}).first;
  }
  return it->second;
}

// What a label shows: its text, or for a label not started yet the text its
// holder will give it.
std::string ShownText(const engine::Object& o) {
  const engine::Label* label = o.Get<engine::Label>();
  if (!label->text.empty()) return label->text;
  if (const TextHolder* holder = o.Get<TextHolder>())
    if (GameText::HasText(holder->request_text)) return GameText::GetText(holder->request_text);
  return "";
}

std::string Describe(const std::u32string& letters) {
  return engine::text::EncodeUtf8(letters);
}

class TextFitTest : public testing::Test {
 protected:
  void SetUp() override { Condition::Reset(); }
  void TearDown() override { Condition::Reset(); }

  // Loads `scene` in `lang` on `screen` and checks every label for `seconds`
  // of game time.
  void CheckScene(SCENE scene, LANG lang, glm::ivec2 screen, float seconds) {
    Condition::Reset();
    Condition::selected_lang = lang;
    Condition::selected_level = 700;  // a large stage: a full row of hint cards
    engine::World world;
    world.resources().AddRoot(TUVREL_ASSET_DIR);
    world.resources().AddRoot(TUVREL_GENERATED_ASSET_DIR);
    world.set_screen_size(screen);
    InstallGame(world);
    world.LoadScene(static_cast<int>(scene));
    const std::string where = std::string(GameDefine::SceneName(scene)) + " " +
                              GameDefine::LangCode(lang) + " " + std::to_string(screen.x) + "x" +
                              std::to_string(screen.y) + " ";
    constexpr float kStep = 0.25f;
    for (float t = 0.0f; t <= seconds; t += kStep) {
      world.Step(kStep);
      for (const auto& o : world.objects()) CheckLabel(world, *o, lang, where);
    }
  }

  void CheckLabel(const engine::World& world, const engine::Object& o, LANG lang,
                  const std::string& where) {
    if (o.Get<engine::Label>() == nullptr) return;
    const std::string text = ShownText(o);
    if (text.empty()) return;
    auto layout = engine::LayOutLabel(world, o);
    // A label scaled to nothing (one yet to grow in) shows nothing.
    if (!layout || layout->rect.size.x <= 0.0f || layout->rect.size.y <= 0.0f) return;
    const engine::text::TextBlock block =
        engine::text::FitText(FontOf(lang), text, layout->style, layout->fit, layout->rect.size);
    std::string problem;
    if (!block.missing.empty())
      problem = "has no glyph for \"" + Describe(block.missing) + "\"";
    else if (block.cut)
      problem = "is cut";
    else if (block.overflow)
      problem = "overflows its box";
    else if (KeepsReadable(world, o) && block.font_size < ReadableOnPhone(world.screen_size()))
      problem = "is smaller than 3 mm on a six-inch phone";
    else if (o.ActiveInHierarchy() && !OnScreen(world, *layout, block))
      problem = "runs off the screen";
    if (problem.empty()) return;
    const std::string line = where + o.name() + " \"" + text + "\" " + problem + " (box " +
                             std::to_string(static_cast<int>(layout->rect.size.x)) + "x" +
                             std::to_string(static_cast<int>(layout->rect.size.y)) + ", " +
                             std::to_string(static_cast<int>(layout->style.font_size)) + " px)";
    if (reported_.insert(where + o.name() + text).second) ADD_FAILURE() << line;
  }

  static bool KeepsReadable(const engine::World& world, const engine::Object& o) {
    const engine::Canvas* canvas = world.layout().CanvasOf(o);
    return canvas && canvas->readable_text;
  }

  // 3 mm measured on a six-inch phone of the screen's shape, less a hair for
  // the layout's rounding.
  static float ReadableOnPhone(glm::ivec2 screen) {
    const float diagonal_mm = 6.0f * 25.4f;
    const float pixels_per_mm = std::hypot(float(screen.x), float(screen.y)) / diagonal_mm;
    return engine::kReadableEmMillimetres * pixels_per_mm - 0.01f;
  }

  // The text's own extent (centred in its box, grown boxes too) lies wholly
  // on the screen, or its middle is off it (a menu page peeking in beside).
  static bool OnScreen(const engine::World& world, const engine::LabelLayout& layout,
                       const engine::text::TextBlock& block) {
    const glm::vec2 screen(world.screen_size());
    const glm::vec2 centre = layout.rect.min + layout.rect.size * 0.5f;
    glm::vec2 half(layout.rect.size.x * 0.5f, block.box_height * 0.5f);
    if (layout.style.align == engine::text::Align::Center) half.x = block.size.x * 0.5f;
    const glm::vec2 lo = centre - half;
    const glm::vec2 hi = centre + half;
    constexpr float kSlack = 1.0f;
    const bool off =
        centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y;
    const bool on = lo.x >= -kSlack && lo.y >= -kSlack && hi.x <= screen.x + kSlack &&
                    hi.y <= screen.y + kSlack;
    return on || off;
  }

  std::set<std::string> reported_;
};

// The menu, page by page, in every language on landscape and portrait
// screens: what shows of a page lies on the screen, no two texts and no two
// buttons overlap, no text lies on another's button, every button is large
// enough for a fingertip, the walking figures stay under the page dots and a
// corner or an edge's middle is left free of buttons for the desktop's hint.
class MenuPagesTest : public TextFitTest {
 protected:
  struct Piece {
    std::string name;
    engine::World::ScreenRect rect;
    const engine::Object* object;
  };

  static bool Overlap(const engine::World::ScreenRect& a, const engine::World::ScreenRect& b) {
    constexpr float kSlack = 1.0f;
    const glm::vec2 lo = glm::max(a.min, b.min);
    const glm::vec2 hi = glm::min(a.min + a.size, b.min + b.size);
    return hi.x - lo.x > kSlack && hi.y - lo.y > kSlack;
  }
  static bool Inside(const engine::World::ScreenRect& r, glm::vec2 screen) {
    constexpr float kSlack = 1.0f;
    return r.min.x >= -kSlack && r.min.y >= -kSlack && r.min.x + r.size.x <= screen.x + kSlack &&
           r.min.y + r.size.y <= screen.y + kSlack;
  }
  static bool Shows(const engine::World::ScreenRect& r, glm::vec2 screen) {
    return Overlap(r, {{0.0f, 0.0f}, screen});
  }
  static bool Within(const engine::Object* o, const engine::Object* ancestor) {
    for (; o; o = o->Parent())
      if (o == ancestor) return true;
    return false;
  }

  // Where a label's text covers its box.
  static engine::World::ScreenRect TextExtent(const engine::LabelLayout& layout,
                                              const engine::text::TextBlock& block) {
    const glm::vec2 centre = layout.rect.min + 0.5f * layout.rect.size;
    engine::World::ScreenRect r;
    r.size = block.size;
    r.min = centre - 0.5f * block.size;
    if (layout.style.align == engine::text::Align::Left) r.min.x = layout.rect.min.x;
    if (layout.style.align == engine::text::Align::Right)
      r.min.x = layout.rect.min.x + layout.rect.size.x - block.size.x;
    return r;
  }

  void CheckPage(const engine::World& world, LANG lang, const std::string& where) {
    const glm::vec2 screen(world.screen_size());
    const float per_mm = std::hypot(screen.x, screen.y) / (6.0f * 25.4f);
    std::vector<Piece> buttons, texts, dots, figures;
    for (const auto& o : world.objects()) {
      if (!o->ActiveInHierarchy()) continue;
      auto rect = world.UiScreenRect(*o);
      if (!rect || !Shows(*rect, screen)) continue;
      const engine::Button* button = o->Get<engine::Button>();
      if (button && button->interactable) buttons.push_back({o->name(), *rect, o.get()});
      if (o->name().rfind("PageDot_", 0) == 0) dots.push_back({o->name(), *rect, o.get()});
      if (o->name() == "Pebbet") figures.push_back({o->name(), *rect, o.get()});
      if (o->Get<engine::Label>() == nullptr || ShownText(*o).empty()) continue;
      auto layout = engine::LayOutLabel(world, *o);
      if (!layout) continue;
      const auto block = engine::text::FitText(FontOf(lang), ShownText(*o), layout->style,
                                               layout->fit, layout->rect.size);
      texts.push_back({o->name(), TextExtent(*layout, block), o.get()});
    }
    auto fail = [&](const std::string& what) {
      if (reported_.insert(where + what).second) ADD_FAILURE() << where << what;
    };
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Piece& b = buttons[i];
      if (!Inside(b.rect, screen)) fail(b.name + " runs off the screen");
      if (std::min(b.rect.size.x, b.rect.size.y) < 7.0f * per_mm - 0.5f)
        fail(b.name + " is smaller than 7 mm on a six-inch phone");
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        if (Overlap(b.rect, buttons[j].rect)) fail(b.name + " overlaps " + buttons[j].name);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const Piece& t = texts[i];
      if (!Inside(t.rect, screen)) fail(t.name + " runs off the screen");
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        if (Overlap(t.rect, texts[j].rect)) fail(t.name + " overlaps " + texts[j].name);
      for (const Piece& b : buttons)
        if (!Within(t.object, b.object) && Overlap(t.rect, b.rect))
          fail(t.name + " lies on the button " + b.name);
    }
    for (const Piece& d : dots)
      for (const Piece& f : figures)
        if (Overlap(d.rect, f.rect)) fail("a walking figure covers " + d.name);
    // The hint's box (its text at 20 pixels) at the bottom corners and the
    // bottom edge's middle, where the desktop looks first.
    const glm::vec2 hint{180.0f, 44.0f};
    const glm::vec2 places[] = {
        {6.0f, 6.0f}, {screen.x - hint.x - 6.0f, 6.0f}, {0.5f * (screen.x - hint.x), 6.0f}};
    bool free_place = false;
    for (glm::vec2 p : places) {
      bool clear = true;
      for (const Piece& b : buttons) clear = clear && !Overlap({p, hint}, b.rect);
      free_place = free_place || clear;
    }
    if (!free_place) fail("leaves no bottom corner free of buttons for the desktop's hint");
  }
};

TEST_F(MenuPagesTest, EveryPageKeepsItsTextsAndButtonsApart) {
  std::vector<glm::ivec2> screens(std::begin(kScreens), std::end(kScreens));
  screens.insert(screens.end(), std::begin(kLongPhones), std::end(kLongPhones));
  for (LANG lang : kLanguages) {
    for (glm::ivec2 screen : screens) {
      Condition::Reset();
      Condition::selected_lang = lang;
      engine::World world;
      world.resources().AddRoot(TUVREL_ASSET_DIR);
      world.resources().AddRoot(TUVREL_GENERATED_ASSET_DIR);
      world.set_screen_size(screen);
      InstallGame(world);
      world.LoadScene(static_cast<int>(SCENE::MENU));
      world.Step(0.25f);
      auto* manager = world.FindByName("MenuSceneManager")->Get<MenuSceneManager>();
      const int pages = manager->page_controller->ChildCount();
      for (int page = 0; page < pages; ++page) {
        if (page > 0) manager->MoveRright();
        for (int i = 0; i < 4; ++i) world.Step(0.25f);
        ASSERT_EQ(manager->current_page, page);
        CheckPage(world, lang,
                  std::string(GameDefine::LangCode(lang)) + " " + std::to_string(screen.x) + "x" +
                      std::to_string(screen.y) + " page " + std::to_string(page) + ": ");
      }
    }
  }
}

TEST_F(TextFitTest, EveryTextFitsItsBoxInEveryLanguageAndScreen) {
  struct SceneRun {
    SCENE scene;
    float seconds;
  };
  const SceneRun runs[] = {
      {SCENE::MENU, 2.0f}, {SCENE::CREDIT, 2.0f},  {SCENE::ROOM, 20.0f},
      {SCENE::GAME, 3.0f}, {SCENE::ANSWER, 40.0f},
  };
  for (const SceneRun& run : runs)
    for (LANG lang : kLanguages)
      for (glm::ivec2 screen : kScreens) CheckScene(run.scene, lang, screen, run.seconds);
  for (LANG lang : kLanguages)
    for (glm::ivec2 screen : kLongPhones) CheckScene(SCENE::MENU, lang, screen, 2.0f);
}

}  // namespace
