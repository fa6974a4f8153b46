#include "game/explore/TimeBoard.h"

#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/explore/GameSceneManager.h"

void TimeBoard::OnSceneStart() {
  label_ = object()->Get<engine::Text3D>();
  game_ = manager ? manager->Get<GameSceneManager>() : nullptr;
  const std::string who = "TimeBoard on '" + object()->name() + "': ";
  if (!label_) world().Log("ERROR: " + who + "no three-dimensional label");
  if (!game_) world().Log("ERROR: " + who + "its manager has no GameSceneManager");
}

void TimeBoard::OnFrame() {
  if (!label_ || !game_) return;
  if (Condition::normal_game_time == 999) {
    label_->text.clear();
    return;
  }
  label_->text = std::to_string(game_->GetRestTime()) + "sec";
}
