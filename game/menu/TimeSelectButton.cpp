/*
 * Stores game_time in Condition::normal_game_time, and counts as selected while the two are equal.
 * Both the tap and WriteValueAtStart store it, but only the tap logs it and moves the highlight
 * here with a click.
 */
#include "game/menu/TimeSelectButton.h"

#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/menu/SelectedEffect.h"

bool TimeSelectButton::IsSelectedValue() const {
  return Condition::normal_game_time == game_time;
}

const engine::MessageTable* TimeSelectButton::Messages() const {
  static const engine::MessageTable table = {
      {"UpdateNormalGameTime", engine::Handler(&TimeSelectButton::UpdateNormalGameTime)},
  };
  return &table;
}

void TimeSelectButton::UpdateNormalGameTime() {
  Condition::normal_game_time = game_time;
  world().Log("updated " + std::to_string(game_time));
  effect()->ButtonIsSelected();
}

void TimeSelectButton::WriteValueAtStart() {
  Condition::normal_game_time = game_time;
}
