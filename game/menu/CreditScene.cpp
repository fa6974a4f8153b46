#include <algorithm>
#include <string>

#include "engine/world.h"
#include "game/menu/CreditSceneManger.h"
#include "game/menu/MenuLayout.h"
#include "game/menu/MenuScene.h"
#include "game/menu/MenuWidgets.h"

namespace {

using engine::Object;
using Kind = GameText::kind;
namespace w = menu_widgets;

}  // namespace

void BuildCreditScene(engine::World& world) {
  world.CreateObject("Main Camera")->Add<engine::Camera>()->clear_colour = w::kSeaColour;
  Object* canvas = w::MakeCanvas(world, "CreditCanvas");

  Object* manager_object = world.CreateObject("CreditSceneManger");
  manager_object->Add<engine::SoundSource>();
  manager_object->Add<engine::SoundSource>()->clip = "Sound/menu_page_back";
  auto* manager = manager_object->Add<CreditSceneManger>();

  // Upright, the overlay is a 1080x1920 layout with the pairs in one column;
  // sideways, the 1920x1080 one with two columns. Every text is at least
  // 44 layout pixels, 3 mm on a six-inch phone of either shape.
  const glm::vec2 screen(world.screen_size());
  const bool upright = screen.y > screen.x;
  auto* c = canvas->Get<engine::Canvas>();
  menu_layout::FitCanvas(*c, screen);
  // A phone wider than 16:9 gives the two columns its extra width: the
  // readable size grows with such a screen and the longer roles need it.
  const glm::vec2 shown = glm::max(screen, glm::vec2(1.0f));
  const float layout_width = shown.x / c->ScaleFactor(shown);
  const glm::vec2 panel_size = upright
                                   ? glm::vec2(1020.0f, 1640.0f)
                                   : glm::vec2(std::min(layout_width - 160.0f, 2240.0f), 860.0f);
  const float top = panel_size.y * 0.5f;
  Object* panel = w::MakeImage(world, "CreditPanel", canvas, {0.0f, upright ? 80.0f : 20.0f},
                               panel_size, "Pictures/Menu/credit_panel", w::kPanelColour);
  w::MakeText(world, "CreditTitle", panel, {0.0f, top - 60.0f}, {panel_size.x - 100.0f, 90.0f},
              Kind::CREDIT, w::TextStyle{60.0f, w::kTitleColour, true});

  // Ten role and name pairs, in one column or two.
  const int first_role = static_cast<int>(Kind::CREDIT_VERNO_ROLE);
  const int rows = upright ? 10 : 5;
  const float row_height = upright ? 130.0f : 125.0f;
  const float width = upright ? 940.0f : panel_size.x * 0.5f - 60.0f;
  const float column_x = panel_size.x * 0.5f - 450.0f;
  for (int i = 0; i < 10; ++i) {
    const float x = upright ? 0.0f : (i < 5 ? -column_x : column_x);
    const float y = top - 190.0f - row_height * static_cast<float>(i % rows);
    const auto role = static_cast<Kind>(first_role + 2 * i);
    const auto name = static_cast<Kind>(first_role + 2 * i + 1);
    const std::string id = "Credit_" + std::to_string(i);
    w::MakeText(world, id + "_Role", panel, {x, y + 30.0f}, {width, 62.0f}, role,
                w::TextStyle{44.0f, w::kTitleColour});
    w::MakeText(world, id + "_Name", panel, {x, y - 30.0f}, {width, 64.0f}, name,
                w::TextStyle{46.0f, w::kBodyColour, true});
  }
  w::MakeText(world, "Copyright", panel, {0.0f, -top + 50.0f}, {panel_size.x - 100.0f, 62.0f},
              Kind::COPYRIGHT, w::TextStyle{44.0f, w::kBodyColour});

  Object* back = w::MakeButton(world, "BackButton", canvas, {0.0f, upright ? 110.0f : 75.0f},
                               {440.0f, 100.0f}, "Pictures/Menu/button_back", w::kGold,
                               [manager] { manager->ReturnMenuScene(); }, {0.5f, 0.0f});
  w::MakeText(world, "BackButton_Caption", back, {0.0f, 0.0f}, {420.0f, 90.0f}, Kind::BACK_TO_MENU,
              w::TextStyle{36.0f, w::kInkColour, true});
}
