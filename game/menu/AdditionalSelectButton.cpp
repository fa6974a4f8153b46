/*
 * Ties one button to Condition::additional_count: a tap message stores the button's value there
 * and then has its SelectedEffect mark it as chosen.
 */
#include "game/menu/AdditionalSelectButton.h"

#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"
#include "game/menu/SelectedEffect.h"

bool AdditionalSelectButton::IsSelectedValue() const {
  return Condition::additional_count == additional_count;
}

const engine::MessageTable* AdditionalSelectButton::Messages() const {
  static const engine::MessageTable table = {
      {"UpdateAddtionalCount", engine::Handler(&AdditionalSelectButton::UpdateAddtionalCount)},
  };
  return &table;
}

void AdditionalSelectButton::UpdateAddtionalCount() {
  Condition::additional_count = additional_count;
  world().Log("updated " + std::to_string(additional_count));
  // The effect exists only once GroupSelectButton::OnCreate has run, so no tap may be delivered
  // before that.
  effect()->ButtonIsSelected();
}

void AdditionalSelectButton::WriteValueAtStart() {
  Condition::additional_count = additional_count;
}
