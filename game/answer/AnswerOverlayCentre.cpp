#include <string>

#include "engine/world.h"
#include "game/answer/AnswerOverlay.h"
#include "game/answer/AnswerSceneManager.h"
#include "game/answer/AnswerWidgets.h"
#include "game/effects/FlashingAnimation.h"
#include "game/effects/SpreadingEffect.h"
#include "game/effects/TextGameClearAnimation.h"

namespace answer_overlay {

namespace {

using engine::Object;
using engine::World;
using Kind = GameText::kind;
namespace w = answer_widgets;

// The opening panel's texts across, clear of its frame (about 25 of its
// 1000 layout pixels at each side).
constexpr float kTextWidth = 860.0f;

// One line of the opening panel's short guide: a small sign and its text.
void AddGuideLine(World& world, Object* panel, const std::string& name, float y, Kind text) {
  w::MakeImage(world, "Opening_Icon_" + name, panel, {-430.0f, y}, {80.0f, 80.0f},
               "Pictures/Answer/icon_" + name, w::kOrange);
  w::MakeText(world, "Opening_Line_" + name, panel, {50.0f, y}, {840.0f, 118.0f}, text,
              {44.0f, w::kInk, false, engine::TextAlign::Left});
}

// What the players read first; its button announces the first creature and
// takes the panel away, once.
void BuildOpening(World& world, Object* canvas, AnswerSceneManager& manager) {
  // Every text at least 44 layout pixels, 3 mm on a six-inch phone, with
  // room for two lines of the 52 of a tall one, and kept off the frame.
  Object* panel = w::MakeImage(world, "OpeningPanel", canvas, {0.0f, 0.0f}, {1000.0f, 1000.0f},
                               "Pictures/Answer/opening_panel", w::kCream);
  panel->Add<SpreadingEffect>();
  w::MakeText(world, "Opening_Title", panel, {0.0f, 425.0f}, {kTextWidth, 90.0f},
              Kind::ANSWER_TITLE, {76.0f, w::kInk, true});
  w::MakeText(world, "Opening_RemovePhone", panel, {0.0f, 315.0f}, {kTextWidth, 118.0f},
              Kind::ANSWER_REMOVE_PHONE, {44.0f, w::kRed, true});
  w::MakeText(world, "Opening_Description", panel, {0.0f, 192.0f}, {kTextWidth, 118.0f},
              Kind::ANSWER_DESCRIPTION, {44.0f, w::kInk});
  AddGuideLine(world, panel, "go_ahead", 68.0f, Kind::ANSWER_DOZO_START);
  AddGuideLine(world, panel, "wall", -52.0f, Kind::ANSWER_DOZO_MOVE);
  AddGuideLine(world, panel, "jump", -172.0f, Kind::ANSWER_DOZO_JUMP);
  Object* start =
      w::MakeCaptionedButton(world, "OpeningStartButton", panel, {0.0f, -350.0f}, {600.0f, 130.0f},
                             w::kWhite, nullptr, "", Kind::ANSWER_START, {56.0f, w::kInk, true});
  Object* map = manager.object();
  start->Get<engine::Button>()->on_click = [panel, map] {
    panel->SetActive(false);
    map->SendMessage("ReadyNextLapa");
  };
  start->Add<FlashingAnimation>();
}

// The title after a success; it grows in when it is first shown. Upright it
// stands in the middle of the ruin's area, clear of the columns below.
void BuildGameClearTitle(World& world, Object* canvas, AnswerSceneManager& manager) {
  const bool upright = w::IsUpright(glm::vec2(world.screen_size()));
  const glm::vec2 at{0.0f, upright ? w::kColumnSize.y * 0.5f : 80.0f};
  Object* title = w::MakeImage(world, "TextGameClear", canvas, at, {940.0f, 320.0f},
                               "Pictures/Answer/game_clear", w::kGold);
  w::MakeText(world, "TextGameClear_Text", title, {0.0f, 0.0f}, {900.0f, 280.0f},
              Kind::TITLE_GAME_CLEAR, {150.0f, w::kRed, true});
  title->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
  title->Add<TextGameClearAnimation>();
  title->SetActive(false);
  manager.text_game_clear = title;
}

}  // namespace

void BuildCentre(World& world, AnswerSceneManager& manager) {
  BuildOpening(world, manager.canvas, manager);
  BuildGameClearTitle(world, manager.canvas, manager);
}

}  // namespace answer_overlay
