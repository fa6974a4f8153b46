#include "game/room/RoomOverlay.h"

#include <algorithm>
#include <string>

#include "engine/world.h"
#include "game/core/UiBuilder.h"
#include "game/room/HintCardsGenerateManager.h"
#include "game/room/PageController.h"
#include "game/room/RoomLook.h"
#include "game/room/RoomTemplates.h"
#include "game/world/MapLoader.h"

namespace room_overlay {
namespace {

using engine::Object;
using engine::World;

// Layout pixels of a 1920x1080 screen are scaled by this to the screen.
float LayoutScale(const World& w) {
  const glm::vec2 screen(w.screen_size());
  return std::min(screen.x / 1920.0f, screen.y / 1080.0f);
}

glm::vec2 ScreenSize(const World& w) {
  return glm::vec2(w.screen_size());
}

Object* Ui(World& w, const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size) {
  return ui::MakeUi(w, name, parent, position, size);
}

Object* Picture(World& w, const std::string& name, Object* parent, glm::vec2 position,
                glm::vec2 size, const char* picture, glm::vec4 colour) {
  return ui::MakeImage(w, name, parent, position, size, picture, colour);
}

Object* Text(World& w, const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size,
             GameText::kind key, float font_size, glm::vec4 colour) {
  return ui::MakeText(w, name, parent, position, size, key, ui::TextStyle{font_size, colour});
}

Object* Button(World& w, const std::string& name, Object* parent, glm::vec2 position,
               glm::vec2 size, const char* picture, glm::vec4 colour, Object* manager,
               const char* operation) {
  return ui::MakeMessageButton(w, name, parent, position, size, picture, colour, manager,
                               operation);
}

// A full-screen page, hidden until the PageController shows it.
Object* Page(World& w, const std::string& name, Object* canvas) {
  Object* page = Picture(w, name, canvas, glm::vec2(0.0f), ScreenSize(w), room_look::kPanelPicture,
                         room_look::kPageBack);
  page->SetActive(false);
  return page;
}

struct Layout {
  float s;       // layout scale
  glm::vec2 sz;  // screen size
  float TextWidth() const { return sz.x * 0.9f; }
};

Object* BuildGeneratingPage(World& w, Object* canvas, const Layout& l) {
  Object* page = Page(w, "PageGenerating", canvas);
  Text(w, "Text", page, glm::vec2(0.0f), glm::vec2(l.TextWidth(), 200 * l.s),
       GameText::kind::GENERATEING_SATAGE, 64 * l.s, room_look::kPageText);
  return page;
}

Object* BuildChallengePage(World& w, Object* canvas, Object* manager, const Layout& l) {
  Object* page = Page(w, "PageChallenge", canvas);
  Text(w, "Title", page, glm::vec2(0.0f, 400 * l.s), glm::vec2(l.TextWidth(), 120 * l.s),
       GameText::kind::CHALLENGE_CARD, 72 * l.s, room_look::kPageTitle);
  Picture(w, "Cards", page, glm::vec2(0.0f, 80 * l.s), glm::vec2(900, 420) * l.s,
          room_look::kChallengeCardsPicture, glm::vec4(1.0f));
  Text(w, "Text", page, glm::vec2(0.0f, -250 * l.s), glm::vec2(l.TextWidth(), 160 * l.s),
       GameText::kind::USE_CHALLENGE, 48 * l.s, room_look::kPageText);
  Button(w, "ChallengeNextButton", page, glm::vec2(0.0f, -420 * l.s), glm::vec2(160) * l.s,
         room_look::kNextButtonPicture, room_look::kButton, manager, "MoveToHint");
  return page;
}

Object* BuildHintPage(World& w, Object* canvas, Object* manager, const Layout& l) {
  Object* page = Page(w, "PageHint", canvas);
  Text(w, "Title", page, glm::vec2(0.0f, 420 * l.s), glm::vec2(l.TextWidth(), 120 * l.s),
       GameText::kind::HINT_CARD, 72 * l.s, room_look::kPageTitle);
  Text(w, "Text", page, glm::vec2(0.0f, 300 * l.s), glm::vec2(l.TextWidth(), 120 * l.s),
       GameText::kind::USE_HINT, 48 * l.s, room_look::kPageText);
  // The cards stand in a row centred on this point.
  Object* row = Ui(w, "CardRow", page, glm::vec2(0.0f, -40 * l.s), glm::vec2(0.0f));
  Object* button =
      Button(w, "HintNextButton", page, glm::vec2(0.0f, -420 * l.s), glm::vec2(160) * l.s,
             room_look::kNextButtonPicture, room_look::kButton, manager, "MoveToVisoro");
  button->SetActive(false);
  Object* cards = w.CreateObject("HintCards", page);
  cards->Add<MapLoader>();
  auto* generator = cards->Add<HintCardsGenerateManager>();
  generator->hint_card_seed = room_templates::kHintCardSeed;
  generator->page = row;
  generator->button = button;
  return page;
}

Object* BuildVisoroPage(World& w, Object* canvas, const Layout& l) {
  Object* page = Page(w, "PageVisoro", canvas);
  Picture(w, "Goggle", page, glm::vec2(0.0f, 100 * l.s), glm::vec2(900, 510) * l.s,
          room_look::kGogglePicture, glm::vec4(1.0f));
  Text(w, "Text", page, glm::vec2(0.0f, -300 * l.s), glm::vec2(l.TextWidth(), 160 * l.s),
       GameText::kind::VISORO, 56 * l.s, room_look::kPageText);
  return page;
}

}  // namespace

Object* BuildGuidanceCanvas(World& world, Object* manager) {
  const Layout l{LayoutScale(world), ScreenSize(world)};
  Object* canvas = world.CreateObject("RoomCanvas");
  canvas->Add<engine::Canvas>();
  canvas->Add<engine::TapDispatcher>();
  auto* pages = canvas->Add<PageController>();
  pages->page_generating = BuildGeneratingPage(world, canvas, l);
  pages->page_challenge = BuildChallengePage(world, canvas, manager, l);
  pages->page_hint = BuildHintPage(world, canvas, manager, l);
  pages->page_visoro = BuildVisoroPage(world, canvas, l);

  // Giving up is always possible, also on later visits without pages.
  const glm::vec2 size = glm::vec2(300, 80) * l.s;
  const glm::vec2 corner(-l.sz.x / 2 + size.x / 2 + 24 * l.s, l.sz.y / 2 - size.y / 2 - 24 * l.s);
  Object* give_up = Button(world, "EndGameButton", canvas, corner, size, room_look::kButtonPicture,
                           room_look::kGiveUpButton, manager, "EndThisGame");
  Text(world, "Text", give_up, glm::vec2(0.0f), size, GameText::kind::BACK_TO_MENU, 32 * l.s,
       room_look::kPageText);
  return canvas;
}

Hud BuildHud(World& world) {
  const float s = LayoutScale(world);
  Object* hud = world.CreateObject("RoomHud");
  hud->Add<engine::Canvas>()->sort_order = 1;
  Hud parts;
  parts.white_panel = Picture(world, "WhitePanel", hud, glm::vec2(0.0f), ScreenSize(world),
                              room_look::kPanelPicture, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  parts.reticle = Picture(world, "Reticle", hud, glm::vec2(0.0f), glm::vec2(36) * s,
                          room_look::kReticlePicture, glm::vec4(1.0f));
  return parts;
}

}  // namespace room_overlay
