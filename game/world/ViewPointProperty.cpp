/*
 * Holds the number by which Teleportation finds the chosen view point; SetUp stores it in every
 * scene but writes the label only for answers.
 */
#include "game/world/ViewPointProperty.h"

#include <string>

#include "engine/components.h"

void ViewPointProperty::SetUp(int requested_view_number, bool is_answer) {
  view_number = requested_view_number;
  if (!is_answer || !text_object) return;
  text_object->SetActive(true);
  if (auto* label = text_object->Get<engine::Text3D>()) label->text = std::to_string(view_number);
}

bool ViewPointProperty::IsDestination(int requested_view_number) const {
  return requested_view_number == view_number;
}
