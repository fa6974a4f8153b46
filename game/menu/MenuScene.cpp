#include "game/menu/MenuScene.h"

#include "engine/world.h"
#include "game/text/GameText.h"

namespace {

// An overlay with the scene's tap dispatcher and one title label.
void BuildTitleOverlay(engine::World& world, const char* name, GameText::kind title) {
  engine::Object* canvas = world.CreateObject(name);
  canvas->Add<engine::Canvas>();
  canvas->Add<engine::TapDispatcher>();
  engine::Object* label = world.CreateObject("Title", canvas);
  label->Add<engine::UiRect>();
  label->Add<engine::Label>()->text = GameText::GetText(title);
}

}  // namespace

void BuildMenuScene(engine::World& world) {
  world.CreateObject("Main Camera")->Add<engine::Camera>();
  BuildTitleOverlay(world, "MenuCanvas", GameText::kind::TITLE);
}

void BuildCreditScene(engine::World& world) {
  world.CreateObject("Main Camera")->Add<engine::Camera>();
  BuildTitleOverlay(world, "CreditCanvas", GameText::kind::CREDIT_VERNO_ROLE);
}
