#pragma once

#include "game/menu/GroupSelectButton.h"

// A stage-size button. Choosing a size also draws the map of the next game
// from that size's range of map numbers.
class StageSelectButton : public GroupSelectButton {
 public:
  enum class StageLevel { EASY = 0, NORMAL = 1, HARD = 2 };

  StageLevel stage_complexity = StageLevel::EASY;

  bool IsSelectedValue() const override;
  const engine::MessageTable* Messages() const override;

  // Tap operation.
  void UpdateStageComplexity();

 protected:
  void WriteValueAtStart() override { UpdateSelectedLevel(); }

 private:
  // Draws a map number of the button's size: EASY 1-299, NORMAL 300-599,
  // HARD 600-999. Map 0 is the practice and never drawn.
  void UpdateSelectedLevel();
};
