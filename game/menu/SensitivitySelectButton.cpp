/*
 * Stores the button's level as an int in Condition::jump_sensitivity, the same value
 * IsSelectedValue compares with. A tap arrives as the UpdateJumpSensitivity message, which also
 * logs the value and moves the group's highlight here with a click. WriteValueAtStart stores the
 * value without log or sound.
 */
#include "game/menu/SensitivitySelectButton.h"

#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/menu/SelectedEffect.h"

bool SensitivitySelectButton::IsSelectedValue() const {
  return Condition::jump_sensitivity == static_cast<int>(jump_sensitivity);
}

const engine::MessageTable* SensitivitySelectButton::Messages() const {
  static const engine::MessageTable table = {
      {"UpdateJumpSensitivity", engine::Handler(&SensitivitySelectButton::UpdateJumpSensitivity)},
  };
  return &table;
}

void SensitivitySelectButton::UpdateJumpSensitivity() {
  Condition::jump_sensitivity = static_cast<int>(jump_sensitivity);
  world().Log("sensitivity = " + std::to_string(Condition::jump_sensitivity));
  effect()->ButtonIsSelected();
  UpdateSelectedSensitivity();
}

void SensitivitySelectButton::UpdateSelectedSensitivity() {
  Condition::jump_sensitivity = static_cast<int>(jump_sensitivity);
}
