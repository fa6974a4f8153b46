/*
 * Decides at scene start whether the balloon is shown and writes its number then; nothing here
 * updates it later in the visit.
 */
#include "game/room/TuvrelKunManager.h"

#include <string>

#include "engine/world.h"
#include "game/core/Condition.h"

void TuvrelKunManager::OnSceneStart() {
  if (!fukidashi) {
    world().Log("TuvrelKunManager on '" + object()->name() + "': no speech balloon set");
    return;
  }
  if (!IsAddtionalAttempt()) {
    fukidashi->SetActive(false);
    return;
  }
  fukidashi->SetActive(true);
  auto* label = least_of_addtional ? least_of_addtional->Get<engine::Text3D>() : nullptr;
  if (!label) {
    world().Log("TuvrelKunManager on '" + object()->name() + "': the balloon has no number label");
    return;
  }
  label->text = std::to_string(GetLeastOfAdditionalNumber());
}

std::int32_t TuvrelKunManager::GetLeastOfAdditionalNumber() const {
  // With 4 stage views and 2 extra looks, a view_count of 4 gives 2 and a view_count of 5 gives 1.
  return Condition::StageViewCount() + Condition::additional_count - Condition::view_count;
}

bool TuvrelKunManager::IsAddtionalAttempt() const {
  return Condition::IsExtraLookPhase();
}
