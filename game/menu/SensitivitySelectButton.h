#pragma once

#include "game/menu/GroupSelectButton.h"

// A jump-sensitivity button: a phone in the goggle, held in the hand, or
// shaken.
class SensitivitySelectButton : public GroupSelectButton {
 public:
  enum class SensitivityLevel { GOGGLE = 0, HAND_HELD = 1, HANDICAP = 2 };

  SensitivityLevel jump_sensitivity = SensitivityLevel::GOGGLE;

  bool IsSelectedValue() const override;
  const engine::MessageTable* Messages() const override;

  // Tap operation.
  void UpdateJumpSensitivity();

 protected:
  void WriteValueAtStart() override { UpdateSelectedSensitivity(); }

 private:
  void UpdateSelectedSensitivity();
};
