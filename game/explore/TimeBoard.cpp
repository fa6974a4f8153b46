#include "game/explore/TimeBoard.h"

#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/core/GameDefine.h"
#include "game/explore/GameSceneManager.h"
#include "game/world/WorldMeshes.h"

namespace {

// Under the water: this far ahead of the eye, level.
constexpr float kUnderwaterAhead = 5.0f;
// Half the height of the board's line of text, and a margin.
constexpr float kHalfHeight = 0.3f;
// The nearest that the face of a relief's figure comes to the eye over a
// view point (a water tile's centre).
constexpr float kNearestFigure =
    WorldMeshes::kReliefDistance - WorldMeshes::kReliefSetForward - 0.5f;

}  // namespace

glm::vec3 TimeBoard::UnderwaterPlace(glm::vec3 eye, glm::vec3 heading) {
  // The line from the resting eye, the lowest it goes, to the lower edge of
  // the nearest panel: the board's top stays below it. From higher up, and
  // toward farther reliefs, the panels only sink higher above the board's
  // line of sight.
  const float rest = GameDefine::PLAYER_LOW_POS;
  const float panel_bottom = GameDefine::MAP_BOTTOM_HEIGHT + WorldMeshes::kReliefPanelCentre -
                             WorldMeshes::kReliefPanelHeight * 0.5f;
  const float top = rest + (panel_bottom - rest) * kUnderwaterAhead / kNearestFigure;
  return glm::vec3(eye.x, top - kHalfHeight, eye.z) + heading * kUnderwaterAhead;
}

void TimeBoard::OnSceneStart() {
  ahead_ = object()->LocalPosition();
  facing_ = object()->LocalRotation();
  label_ = object()->Get<engine::Text3D>();
  if (label_) size_ = label_->character_size;
  game_ = manager ? manager->Get<GameSceneManager>() : nullptr;
  const std::string who = "TimeBoard on '" + object()->name() + "': ";
  if (!label_) world().Log("ERROR: " + who + "no three-dimensional label");
  if (!game_) world().Log("ERROR: " + who + "its manager has no GameSceneManager");
}

void TimeBoard::OnFrame() {
  Place();
  if (!label_ || !game_) return;
  if (Condition::normal_game_time == 999) {
    label_->text.clear();
    return;
  }
  label_->text = std::to_string(game_->GetRestTime()) + "sec";
}

void TimeBoard::Place() {
  engine::Object* eye = object()->Parent();
  const engine::RenderEnvironment& look = world().render_environment();
  if (eye == nullptr || !look.has_water || eye->Position().y >= look.water_height) {
    object()->SetLocalPosition(ahead_);
    object()->SetLocalRotation(facing_);
    if (label_) label_->character_size = size_;
    return;
  }
  // As large in the view as above the water, at its distance there.
  const float above = glm::length(ahead_);
  if (label_ && above > 1e-3f) label_->character_size = size_ * kUnderwaterAhead / above;
  glm::vec3 heading = eye->Forward();
  heading.y = 0.0f;
  // Looking straight up or down keeps the last heading.
  if (glm::length(heading) > 1e-3f) heading_ = glm::normalize(heading);
  object()->SetPosition(UnderwaterPlace(eye->Position(), heading_));
  // Its forward axis toward the eye, upright: read from there.
  object()->LookAt(eye->Position());
}
