/*
 * OnCreate adds the highlight; at scene start the subclass's IsSelectedValue decides whether this
 * button uses it and writes its value.
 */
#include "game/menu/GroupSelectButton.h"

#include "engine/world.h"
#include "game/menu/SelectedEffect.h"

void GroupSelectButton::OnCreate() {
  effect_ = object()->Add<SelectedEffect>();
}

void GroupSelectButton::OnSceneStart() {
  if (!IsSelectedValue()) return;
  effect_->InitSelectedStatus();
  WriteValueAtStart();
}
