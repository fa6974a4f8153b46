#include <string>

#include "engine/world.h"
#include "game/menu/CreditSceneManger.h"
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

  Object* panel = w::MakeImage(world, "CreditPanel", canvas, {0.0f, 20.0f}, {1400.0f, 860.0f},
                               "Pictures/Menu/credit_panel", w::kPanelColour);
  w::MakeText(world, "CreditTitle", panel, {0.0f, 370.0f}, {1300.0f, 80.0f}, Kind::CREDIT,
              w::TextStyle{60.0f, w::kTitleColour, true});

  // Ten role and name pairs in two columns.
  const int first_role = static_cast<int>(Kind::CREDIT_VERNO_ROLE);
  for (int i = 0; i < 10; ++i) {
    const float x = i < 5 ? -340.0f : 340.0f;
    const float y = 250.0f - 125.0f * static_cast<float>(i % 5);
    const auto role = static_cast<Kind>(first_role + 2 * i);
    const auto name = static_cast<Kind>(first_role + 2 * i + 1);
    const std::string id = "Credit_" + std::to_string(i);
    w::MakeText(world, id + "_Role", panel, {x, y + 22.0f}, {620.0f, 44.0f}, role,
                w::TextStyle{26.0f, w::kTitleColour});
    w::MakeText(world, id + "_Name", panel, {x, y - 22.0f}, {620.0f, 52.0f}, name,
                w::TextStyle{38.0f, w::kBodyColour, true});
  }
  w::MakeText(world, "Copyright", panel, {0.0f, -360.0f}, {1300.0f, 40.0f}, Kind::COPYRIGHT,
              w::TextStyle{22.0f, w::kBodyColour});

  Object* back = w::MakeButton(world, "BackButton", canvas, {0.0f, 75.0f}, {380.0f, 100.0f},
                               "Pictures/Menu/button_back", w::kGold,
                               [manager] { manager->ReturnMenuScene(); }, {0.5f, 0.0f});
  w::MakeText(world, "BackButton_Caption", back, {0.0f, 0.0f}, {360.0f, 90.0f}, Kind::BACK_TO_MENU,
              w::TextStyle{36.0f, w::kInkColour, true});
}
