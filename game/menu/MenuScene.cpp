#include "game/menu/MenuScene.h"

#include <string>

#include "engine/world.h"
#include "game/menu/ArrowController.h"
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

// The title logos at the top left; the menu shows the one of its language.
void BuildLogos(World& world, Object* canvas, MenuSceneManager* m) {
  const char* names[] = {"logo_jp", "logo_en"};
  for (const char* name : names) {
    Object* logo =
        w::MakeImage(world, name, canvas, {310.0f, -95.0f}, {540.0f, 150.0f},
                     std::string("Pictures/Menu/") + name, w::kTitleColour, {0.0f, 1.0f});
    w::MakeText(world, std::string(name) + "_Title", logo, {0.0f, 0.0f}, {520.0f, 130.0f},
                Kind::TITLE, w::TextStyle{56.0f, w::kInkColour, true});
    logo->SetActive(false);
  }
  m->logo_jp = canvas->FindChild("logo_jp");
  m->logo_en = canvas->FindChild("logo_en");
}

// The game's pages and the credits, at the top right, on every menu page.
void BuildLinks(World& world, Object* canvas, MenuSceneManager* m) {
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
  float x = -970.0f;
  for (const Link& link : links) {
    auto action = link.action;
    Object* b = w::MakeButton(world, link.name, canvas, {x, -72.0f}, {250.0f, 80.0f},
                              "Pictures/Menu/button_link", w::kLinkColour,
                              m->Tap([m, action] { (m->*action)(); }), {1.0f, 1.0f});
    w::MakeText(world, std::string(link.name) + "_Caption", b, {0.0f, 0.0f}, {240.0f, 70.0f},
                link.caption, w::TextStyle{28.0f, w::kBodyColour, true});
    x += 270.0f;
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

// The dots stand above the walking figures: their row's feet are 40 screen
// pixels up (60 layout pixels on the smallest window) and the tallest figure
// is 106 layout pixels high.
constexpr float kPageDotsY = 180.0f;

void BuildPageDots(World& world, Object* canvas, MenuSceneManager* m, int pages) {
  Object* row =
      w::MakeUi(world, "PageDots", canvas, {0.0f, kPageDotsY}, glm::vec2(0.0f), {0.5f, 0.0f});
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
  // The pages have no room yet for texts at a phone's readable size.
  canvas->Get<engine::Canvas>()->readable_text = false;

  Object* manager_object = world.CreateObject("MenuSceneManager");
  // Source 0 is kept free; 1 page forward and credits, 2 page back, 3 start.
  manager_object->Add<engine::SoundSource>();
  manager_object->Add<engine::SoundSource>()->clip = "Sound/menu_page_forward";
  manager_object->Add<engine::SoundSource>()->clip = "Sound/menu_page_back";
  manager_object->Add<engine::SoundSource>()->clip = "Sound/menu_game_start";
  auto* m = manager_object->Add<MenuSceneManager>();

  BuildLogos(world, canvas, m);
  BuildLinks(world, canvas, m);

  Object* container = w::MakeUi(world, "PageContainer", canvas, {0.0f, -20.0f});
  menu_pages::PageContext ctx{world, container, m};
  Object* first = menu_pages::BuildStagePage(ctx, 0);
  menu_pages::BuildTimePage(ctx, 1);
  menu_pages::BuildAdditionalPage(ctx, 2);
  menu_pages::BuildCardsPage(ctx, 3);
  menu_pages::BuildLogPage(ctx, 4);
  Object* summary = nullptr;
  menu_pages::BuildSummaryPage(ctx, 5, summary);

  // The figures' row rides with the first page, so it slides with the pages
  // without becoming a page itself.
  Object* row = w::MakeUi(world, "FigureRow", first, {0.0f, 0.0f});
  Object* base = w::MakeUi(world, "PebbetBase", row, {0.0f, 0.0f});
  auto* figures = manager_object->Add<MenuPebbetGenerator>();
  figures->seed_sprite = "Pictures/Menu/pebbet";
  figures->pebbet_base = base;

  BuildPageDots(world, canvas, m, container->ChildCount());
  m->page_controller = container;
  m->summary = summary;
  m->arrow_left = BuildArrow(world, canvas, m, false);
  m->arrow_right = BuildArrow(world, canvas, m, true);
}
