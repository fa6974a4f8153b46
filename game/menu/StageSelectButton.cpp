/*
 * Handles a tap, sent as the UpdateStageComplexity message, by storing the size, moving the
 * highlight here and drawing a map number. WriteValueAtStart only draws the number and leaves
 * stage_complexity as it is.
 */
#include "game/menu/StageSelectButton.h"

#include <string>

#include "engine/random.h"
#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/menu/SelectedEffect.h"

bool StageSelectButton::IsSelectedValue() const {
  return Condition::stage_complexity == static_cast<int>(stage_complexity);
}

const engine::MessageTable* StageSelectButton::Messages() const {
  static const engine::MessageTable table = {
      {"UpdateStageComplexity", engine::Handler(&StageSelectButton::UpdateStageComplexity)},
  };
  return &table;
}

void StageSelectButton::UpdateStageComplexity() {
  Condition::stage_complexity = static_cast<int>(stage_complexity);
  world().Log("stage = " + std::to_string(Condition::stage_complexity));
  effect()->ButtonIsSelected();
  UpdateSelectedLevel();
}

// The upper bound of Range is exclusive, so 300 can come from NORMAL but not from EASY. Each call
// draws afresh, so tapping the size already chosen can change the map.
void StageSelectButton::UpdateSelectedLevel() {
  switch (stage_complexity) {
    case StageLevel::EASY:
      Condition::selected_level = engine::Random::Range(1, 300);
      break;
    case StageLevel::NORMAL:
      Condition::selected_level = engine::Random::Range(300, 600);
      break;
    case StageLevel::HARD:
      Condition::selected_level = engine::Random::Range(600, 1000);
      break;
  }
}
