#include "game/menu/MenuScene.h"

#include <algorithm>
#include <string>

#include "engine/world.h"
#include "game/menu/ArrowController.h"
#include "game/menu/MenuLayout.h"
#include "game/menu/MenuPages.h"
#include "game/menu/MenuPebbetGenerator.h"
#include "game/menu/MenuSceneManager.h"
#include "game/menu/MenuWidgets.h"
#include "game/menu/PageIndicator.h"

namespace {

using engine::Object;
using engine::World;
using Kind = GameText::kind;
namespace w = menu_widgets;

// The title and the links: sideways in a column at the left, upright in a
// band at the top. The band hides the pages sliding under it.
Object* BuildHeader(World& world, Object* canvas, const menu_layout::Frame& f) {
  const glm::vec2 size = f.header_size;
  return w::MakeImage(world, "Header", canvas, {0.5f * size.x, -0.5f * size.y}, size, "",
                      w::kSeaColour, {0.0f, 1.0f});
}

// The title logos at the top; the menu shows the one of its language.
void BuildLogos(World& world, Object* header, MenuSceneManager* m, const menu_layout::Frame& f) {
  const char* names[] = {"logo_jp", "logo_en"};
  const glm::vec2 size{std::min(540.0f, f.header_size.x - 2.0f * menu_layout::kMargin), 150.0f};
  for (const char* name : names) {
    Object* logo = w::MakeImage(world, name, header,
                                {0.0f, 0.5f * f.header_size.y - menu_layout::kMargin - 75.0f}, size,
                                std::string("Pictures/Menu/") + name, w::kTitleColour);
    w::MakeText(world, std::string(name) + "_Title", logo, {0.0f, 0.0f},
                size - glm::vec2(40.0f, 30.0f), Kind::TITLE,
                w::TextStyle{menu_layout::kTitleText, w::kInkColour, true});
    logo->SetActive(false);
  }
  m->logo_jp = header->FindChild("logo_jp");
  m->logo_en = header->FindChild("logo_en");
}

// The game's pages and the credits, under the logo: sideways one under the
// other, upright two rows of two, the privacy policy's long name the widest.
void BuildLinks(World& world, Object* header, MenuSceneManager* m, const menu_layout::Frame& f) {
  struct Link {
    const char* name;
    Kind caption;
    void (MenuSceneManager::*action)();
  };
  const Link links[] = {
      {"Link_GamePlay", Kind::URL_GAME_PLAY, &MenuSceneManager::OpenBrowserGamePlay},
      {"Link_Goggle", Kind::URL_VISORO, &MenuSceneManager::OpenBrowserVisoro},
      {"Link_Privacy", Kind::PRIVACY, &MenuSceneManager::OpenBrowserPrivacy},
      {"CreditButton", Kind::CREDIT, &MenuSceneManager::MoveToCredit},
  };
  constexpr float kGap = 16.0f;
  const float m2 = 2.0f * menu_layout::kMargin;
  const float inner = f.header_size.x - m2;
  const float top = 0.5f * f.header_size.y - menu_layout::kMargin - 150.0f - menu_layout::kMargin;
  const float left = -0.5f * f.header_size.x + menu_layout::kMargin;
  for (int i = 0; i < 4; ++i) {
    glm::vec2 at;
    glm::vec2 size{inner, f.finger};
    if (f.upright) {
      const int row = i / 2;
      const float share = row == 0 ? 0.5f : (i == 2 ? 0.63f : 0.37f);
      size.x = share * (inner - kGap);
      const float x = (i % 2 == 0) ? left : left + inner - size.x;
      at = {x + 0.5f * size.x, top - static_cast<float>(row) * (f.finger + kGap) - 0.5f * f.finger};
    } else {
      at = {0.0f, top - static_cast<float>(i) * (f.finger + kGap) - 0.5f * f.finger};
    }
    auto action = links[i].action;
    Object* b = w::MakeButton(world, links[i].name, header, at, size, "Pictures/Menu/button_link",
                              w::kLinkColour, m->Tap([m, action] { (m->*action)(); }));
    w::MakeText(world, std::string(links[i].name) + "_Caption", b, {0.0f, 0.0f},
                size - glm::vec2(20.0f, 10.0f), links[i].caption,
                w::TextStyle{menu_layout::kBodyText, w::kBodyColour, true});
  }
}

// An arrow in a bottom corner. Its holder is placed so that the arrow's own
// y of -300 shows it and -450 hides it below the screen's edge.
Object* BuildArrow(World& world, Object* canvas, MenuSceneManager* m, bool right) {
  const std::string name = right ? "arrow_right" : "arrow_left";
  Object* holder = w::MakeUi(world, name + "_Holder", canvas, {right ? -130.0f : 130.0f, 375.0f},
                             glm::vec2(0.0f), {right ? 1.0f : 0.0f, 0.0f});
  Object* arrow = w::MakeButton(world, name, holder, {0.0f, ArrowController::kShownY},
                                {150.0f, 150.0f}, "Pictures/Menu/" + name, w::kGold,
                                m->Tap([m, right] { right ? m->MoveRright() : m->MoveLeft(); }));
  arrow->Add<ArrowController>();
  return arrow;
}

// The dots under the pages, above the walking figures.
void BuildPageDots(World& world, Object* canvas, MenuSceneManager* m, int pages,
                   const menu_layout::Frame& f) {
  Object* row = w::MakeUi(world, "PageDots", canvas, {f.page_centre.x, f.dots_y}, glm::vec2(0.0f),
                          {0.5f, 0.0f});
  auto* indicator = row->Add<PageIndicator>();
  indicator->manager = m;
  for (int i = 0; i < pages; ++i) {
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(pages - 1)) * 44.0f;
    Object* dot = w::MakeImage(world, "PageDot_" + std::to_string(i), row, {x, 0.0f},
                               {22.0f, 22.0f}, "Pictures/Menu/page_dot", w::kGold);
    indicator->dots.push_back(dot->Get<engine::Image>());
  }
}

}  // namespace

void BuildMenuScene(World& world) {
  world.CreateObject("Main Camera")->Add<engine::Camera>()->clear_colour = w::kSeaColour;
  Object* canvas = w::MakeCanvas(world, "MenuCanvas");
  const glm::vec2 screen(world.screen_size());
  menu_layout::FitCanvas(*canvas->Get<engine::Canvas>(), screen);
  const menu_layout::Frame frame = menu_layout::FrameFor(screen, world.readable_font_size());

  Object* manager_object = world.CreateObject("MenuSceneManager");
  // Source 0 is kept free; 1 page forward and credits, 2 page back, 3 start.
  manager_object->Add<engine::SoundSource>();
  manager_object->Add<engine::SoundSource>()->clip = "Sound/menu_page_forward";
  manager_object->Add<engine::SoundSource>()->clip = "Sound/menu_page_back";
  manager_object->Add<engine::SoundSource>()->clip = "Sound/menu_game_start";
  auto* m = manager_object->Add<MenuSceneManager>();
  m->page_spacing = frame.page_spacing;

  // The container slides from x 0; its holder puts the pages in their place.
  Object* holder = w::MakeUi(world, "PageHolder", canvas, frame.page_centre);
  Object* container = w::MakeUi(world, "PageContainer", holder, {0.0f, 0.0f});
  menu_pages::PageContext ctx{world, container, m, frame};
  Object* first = menu_pages::BuildStagePage(ctx, 0);
  menu_pages::BuildTimePage(ctx, 1);
  menu_pages::BuildAdditionalPage(ctx, 2);
  menu_pages::BuildCardsPage(ctx, 3);
  menu_pages::BuildJumpPage(ctx, 4);
  menu_pages::BuildLogPage(ctx, 5);
  Object* summary = nullptr;
  menu_pages::BuildSummaryPage(ctx, 6, summary);

  Object* header = BuildHeader(world, canvas, frame);
  BuildLogos(world, header, m, frame);
  BuildLinks(world, header, m, frame);

  // The figures' row rides with the first page, so it slides with the pages
  // without becoming a page itself.
  Object* row = w::MakeUi(world, "FigureRow", first, {0.0f, 0.0f});
  Object* base = w::MakeUi(world, "PebbetBase", row, {0.0f, 0.0f});
  auto* figures = manager_object->Add<MenuPebbetGenerator>();
  figures->seed_sprite = "Pictures/Menu/pebbet";
  figures->pebbet_base = base;

  BuildPageDots(world, canvas, m, container->ChildCount(), frame);
  m->page_controller = container;
  m->summary = summary;
  m->arrow_left = BuildArrow(world, canvas, m, false);
  m->arrow_right = BuildArrow(world, canvas, m, true);
}
