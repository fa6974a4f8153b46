// Every text of every language, laid out in the box where the game shows it,
// on landscape and portrait phone screens: none may be cut, run out of its box
// or off the screen, be drawn below the readable size of a six-inch phone, or
// miss a letter in the language's glyph atlas.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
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
#include "game/answer/AnswerSceneManager.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/core/GameScenes.h"
#include "game/menu/MenuSceneManager.h"
#include "game/records/RecordsNotice.h"
#include "game/text/GameText.h"
#include "game/text/TextHolder.h"
#include "game/world/StageFaultNotice.h"

namespace {

using GameDefine::LANG;
using GameDefine::SCENE;

constexpr LANG kLanguages[] = {LANG::JA, LANG::EN, LANG::NL, LANG::ZH_CN, LANG::ZH_TW, LANG::KO};
// Phones of 16:9 and of 20:9, held sideways and upright.
constexpr glm::ivec2 kScreens[] = {{1280, 720}, {1920, 1080}, {2400, 1080},
                                   {720, 1280}, {1080, 1920}, {1080, 2400}};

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

// The texts that code writes on labels of these names in the course of a
// scene: the answer's guide line and the creatures' numbers.
std::vector<std::string> WrittenTexts(const std::string& name) {
  using K = GameText::kind;
  if (name == "GuideBoard") {
    std::vector<std::string> texts;
    for (K k : {K::GO_AHEAD, K::GO_BLACK, K::GO_BLUE, K::GO_GREEN, K::GO_RED, K::GO_WHITE,
                K::GO_YELLOW, K::STOP})
      texts.push_back(GameText::GetText(k));
    return texts;
  }
  if (name == "DozoDisplay_IdText" || name == "NextDozo_IdText") return {"3"};
  return {};
}

// What a label shows: its text, or for a label not started yet the text its
// holder will give it, or for an empty one every text code will write on it.
std::vector<std::string> ShownTexts(const engine::Object& o) {
  const engine::Label* label = o.Get<engine::Label>();
  if (!label->text.empty()) return {label->text};
  if (const TextHolder* holder = o.Get<TextHolder>())
    if (GameText::HasText(holder->request_text)) return {GameText::GetText(holder->request_text)};
  return WrittenTexts(o.name());
}

std::string Describe(const std::u32string& letters) {
  return engine::text::EncodeUtf8(letters);
}

class TextFitTest : public testing::Test {
 protected:
  void SetUp() override { Condition::Reset(); }
  void TearDown() override { Condition::Reset(); }

  // Loads `scene` in `lang` on `screen`, lets `put_up` add to it, and checks
  // every label for `seconds` of game time.
  void CheckScene(SCENE scene, LANG lang, glm::ivec2 screen, float seconds,
                  const std::function<void(engine::World&)>& put_up = {}) {
    Condition::Reset();
    Condition::selected_lang = lang;
    Condition::selected_level = 700;  // a large stage: a full row of hint cards
    engine::World world;
    world.resources().AddRoot(TUVREL_ASSET_DIR);
    world.resources().AddRoot(TUVREL_GENERATED_ASSET_DIR);
    world.set_screen_size(screen);
    InstallGame(world);
    world.LoadScene(static_cast<int>(scene));
    if (put_up) put_up(world);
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
    for (const std::string& text : ShownTexts(o))
      if (!text.empty()) CheckText(world, o, text, lang, where);
  }

  void CheckText(const engine::World& world, const engine::Object& o, const std::string& text,
                 LANG lang, const std::string& where) {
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
      if (o->Get<engine::Label>() == nullptr) continue;
      auto layout = engine::LayOutLabel(world, *o);
      if (!layout) continue;
      // Each text the label may show, in its place.
      for (const std::string& text : ShownTexts(*o)) {
        if (text.empty()) continue;
        const auto block = engine::text::FitText(FontOf(lang), text, layout->style, layout->fit,
                                                 layout->rect.size);
        texts.push_back({o->name(), TextExtent(*layout, block), o.get()});
      }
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
        if (t.object != texts[j].object && Overlap(t.rect, texts[j].rect))
          fail(t.name + " overlaps " + texts[j].name);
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
  for (LANG lang : kLanguages) {
    for (glm::ivec2 screen : kScreens) {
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

// The room's buttons, on every page it shows of a large stage, are large
// enough for a fingertip on a six-inch phone of each screen's shape.
TEST_F(MenuPagesTest, TheRoomsButtonsAreLargeEnoughForAFingertip) {
  for (glm::ivec2 screen : kScreens) {
    Condition::Reset();
    Condition::selected_level = 700;
    engine::World world;
    world.resources().AddRoot(TUVREL_ASSET_DIR);
    world.resources().AddRoot(TUVREL_GENERATED_ASSET_DIR);
    world.set_screen_size(screen);
    InstallGame(world);
    world.LoadScene(static_cast<int>(SCENE::ROOM));
    const float per_mm = std::hypot(float(screen.x), float(screen.y)) / (6.0f * 25.4f);
    for (float t = 0.0f; t <= 20.0f; t += 0.25f) {
      world.Step(0.25f);
      for (const auto& o : world.objects()) {
        const engine::Button* button = o->Get<engine::Button>();
        if (!button || !button->interactable || !o->ActiveInHierarchy()) continue;
        auto rect = world.UiScreenRect(*o);
        if (!rect || std::min(rect->size.x, rect->size.y) >= 7.0f * per_mm - 0.5f) continue;
        const std::string what = std::to_string(screen.x) + "x" + std::to_string(screen.y) + " " +
                                 o->name() + " is smaller than 7 mm on a six-inch phone";
        if (reported_.insert(what).second) ADD_FAILURE() << what;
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
}

// The notices that come over any scene, each of its texts on show: a stage
// that could not be read, play records that could not be saved or were
// found damaged.
TEST_F(TextFitTest, TheNoticesFitEveryLanguageAndScreen) {
  for (GameText::kind told : {GameText::kind::RECORDS_NOT_SAVED, GameText::kind::RECORDS_DAMAGED})
    for (LANG lang : kLanguages)
      for (glm::ivec2 screen : kScreens)
        CheckScene(SCENE::MENU, lang, screen, 1.0f, [told](engine::World& world) {
          StageFaultNotice::Show(world);
          world.CreateObject("Notices")->Add<RecordsNotice>()->Show(told);
        });
}

// What a look at a scene's overlay sees: each text's own extent and each
// shown picture, in the order they are drawn.
class CoverTest : public TextFitTest {
 protected:
  struct Drawn {
    const engine::Object* object;
    engine::ScreenRect rect;  // the text's own extent for a label
    bool text;
  };

  static bool Meet(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    constexpr float kInset = 2.0f;
    return a.min.x + kInset < b.min.x + b.size.x && b.min.x + kInset < a.min.x + a.size.x &&
           a.min.y + kInset < b.min.y + b.size.y && b.min.y + kInset < a.min.y + a.size.y;
  }
  static bool Holds(const engine::ScreenRect& outer, const engine::ScreenRect& inner) {
    constexpr float kSlack = 1.0f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.min.x + inner.size.x <= outer.min.x + outer.size.x + kSlack &&
           inner.min.y + inner.size.y <= outer.min.y + outer.size.y + kSlack;
  }
  static bool IsAncestor(const engine::Object* a, const engine::Object* o) {
    for (const engine::Object* p = o->Parent(); p; p = p->Parent())
      if (p == a) return true;
    return false;
  }

  // Whether a picture of the text's own (an ancestor's), drawn between the
  // picture j below and the text i, holds the text: then j is hidden there.
  static bool OnOwnPicture(const std::vector<Drawn>& drawn, std::size_t i, std::size_t j) {
    for (std::size_t k = j + 1; k < i; ++k)
      if (!drawn[k].text && IsAncestor(drawn[k].object, drawn[i].object) &&
          Holds(drawn[k].rect, drawn[i].rect))
        return true;
    return false;
  }

  void Collect(const engine::World& world, const engine::Object& o, LANG lang,
               std::vector<Drawn>& drawn) {
    if (!o.ActiveSelf()) return;
    const auto rect = world.UiScreenRect(o);
    const bool shown = rect && rect->size.x > 0.5f && rect->size.y > 0.5f;
    if (const auto* image = o.Get<engine::Image>(); image && shown && image->colour.a > 0.0f)
      drawn.push_back({&o, *rect, false});
    if (const auto* label = o.Get<engine::Label>();
        label && shown && !label->text.empty() && label->colour.a > 0.0f) {
      const auto layout = engine::LayOutLabel(world, o);
      const engine::text::TextBlock block = engine::text::FitText(
          FontOf(lang), label->text, layout->style, layout->fit, layout->rect.size);
      const glm::vec2 centre = layout->rect.min + layout->rect.size * 0.5f;
      engine::ScreenRect extent;
      extent.size = block.size;
      extent.min = centre - block.size * 0.5f;
      if (layout->style.align == engine::text::Align::Left) extent.min.x = layout->rect.min.x;
      drawn.push_back({&o, extent, true});
    }
    for (const engine::Object* c : o.Children()) Collect(world, *c, lang, drawn);
  }

  // No text is drawn over by a picture or another text, and none runs over
  // the edge of a picture below it that is not its own.
  void CheckCovers(const engine::World& world, LANG lang, const std::string& where) {
    std::vector<std::pair<int, const engine::Object*>> canvases;
    for (const auto& o : world.objects())
      if (const auto* c = o->Get<engine::Canvas>(); c && o->ActiveInHierarchy())
        canvases.push_back({c->sort_order, o.get()});
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Drawn> drawn;
    for (const auto& [order, canvas] : canvases) Collect(world, *canvas, lang, drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      if (!drawn[i].text) continue;
      const Drawn& text = drawn[i];
      for (std::size_t j = 0; j < drawn.size(); ++j) {
        const Drawn& other = drawn[j];
        if (j == i || IsAncestor(other.object, text.object) ||
            IsAncestor(text.object, other.object) || !Meet(text.rect, other.rect))
          continue;
        std::string problem;
        if (j > i)
          problem = "is drawn over by " + other.object->name();
        else if (other.text)
          problem = "runs into " + other.object->name();
        else if (!Holds(other.rect, text.rect) && !OnOwnPicture(drawn, i, j))
          problem = "runs over the edge of " + other.object->name();
        if (problem.empty()) continue;
        const std::string key = where + text.object->name() + problem;
        if (reported_.insert(key).second)
          ADD_FAILURE() << where << text.object->name() << " \""
                        << text.object->Get<engine::Label>()->text << "\" " << problem;
      }
    }
  }

  // Loads `scene` of stage `level` in `lang` on `screen`; `watch` steps it
  // and looks every quarter of a second.
  struct Look {
    engine::World world;
    std::string where;
  };
  std::unique_ptr<Look> Open(SCENE scene, int level, LANG lang, glm::ivec2 screen,
                             const std::string& what) {
    Condition::Reset();
    Condition::selected_lang = lang;
    Condition::selected_level = level;
    auto look = std::make_unique<Look>();
    engine::World& world = look->world;
    world.resources().AddRoot(TUVREL_ASSET_DIR);
    world.resources().AddRoot(TUVREL_GENERATED_ASSET_DIR);
    world.set_screen_size(screen);
    InstallGame(world);
    world.LoadScene(static_cast<int>(scene));
    look->where = std::string(GameDefine::SceneName(scene)) + " " + GameDefine::LangCode(lang) +
                  " " + std::to_string(screen.x) + "x" + std::to_string(screen.y) + " " + what;
    return look;
  }
  void Watch(Look& look, LANG lang, float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.25f) {
      look.world.Step(0.25f);
      CheckCovers(look.world, lang, look.where);
    }
  }

  // The answer scene from its opening to its end, YES or NO.
  void PlayAnswer(LANG lang, glm::ivec2 screen, bool yes) {
    // Stage 7 has a land tile on the way: the jump guide shows.
    auto look = Open(SCENE::ANSWER, 7, lang, screen, yes ? "YES " : "NO ");
    engine::World& world = look->world;
    auto watch = [&](float seconds) { Watch(*look, lang, seconds); };
    watch(1.0f);
    engine::Object* opening = world.FindByName("OpeningStartButton");
    ASSERT_NE(opening, nullptr);
    opening->Get<engine::Button>()->on_click();
    engine::Object* map = world.FindByName("Map");
    ASSERT_NE(map, nullptr);
    for (int k = 0; k < 3; ++k) {
      watch(1.0f);
      map->SendMessage("ShowNextLapa");
      watch(1.0f);
      map->SendMessage("StartAnswer");
      watch(40.0f);
    }
    ASSERT_TRUE(map->Get<AnswerSceneManager>() != nullptr);
    map->SendMessage(yes ? "Success" : "Failure");
    watch(9.0f);
  }
};

constexpr glm::ivec2 kCoverScreens[] = {{1280, 720}, {2400, 1080}, {720, 1280}, {1080, 2400}};

TEST_F(CoverTest, NoAnswerTextIsDrawnOverOrRunsOverAPictureInAnyState) {
  for (LANG lang : kLanguages)
    for (glm::ivec2 screen : kCoverScreens)
      for (bool yes : {true, false}) PlayAnswer(lang, screen, yes);
}

// A stage of eight land tiles: two rows of hint cards under the page's text.
TEST_F(CoverTest, TheHintCardsOfALargeStageLeaveThePageTextFree) {
  for (LANG lang : kLanguages)
    for (glm::ivec2 screen : kCoverScreens) {
      auto look = Open(SCENE::ROOM, 600, lang, screen, "");
      Watch(*look, lang, 15.0f);
    }
}

}  // namespace

// Every page of the menu at rest, sideways and upright: its texts lie on
// their own pictures and on the page, under nothing.
TEST_F(CoverTest, NoMenuTextIsDrawnOverOrRunsOverAPictureOnAnyPage) {
  for (LANG lang : kLanguages)
    for (glm::ivec2 screen : kCoverScreens) {
      auto look = Open(SCENE::MENU, 1, lang, screen, "");
      Watch(*look, lang, 1.0f);
      auto* manager = look->world.FindByName("MenuSceneManager")->Get<MenuSceneManager>();
      for (int page = 1; page < manager->page_controller->ChildCount(); ++page) {
        // The page comes to rest (it slides under the title's column).
        manager->MoveRright();
        look->world.Step(0.5f);
        look->where = std::string("MENU ") + GameDefine::LangCode(lang) + " " +
                      std::to_string(screen.x) + "x" + std::to_string(screen.y) + " page " +
                      std::to_string(page) + " ";
        Watch(*look, lang, 1.0f);
      }
    }
}
