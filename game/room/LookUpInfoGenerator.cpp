/*
 * Puts two signs on a ring as children of this object, so that turning the object each frame
 * carries both.
 */
#include "game/room/LookUpInfoGenerator.h"

#include <cmath>

#include "engine/world.h"
#include "game/core/Condition.h"

void LookUpInfoGenerator::OnSceneStart() {
  const std::string& seed = Condition::IsExtraLookPhase() ? look_up_info_addtional : look_up_info;
  for (int k = 0; k < 2; ++k) {
    // The first sign stands at x 0, z 8, the second a third of a turn on, at about x 6.9, z -4.
    const float angle = glm::radians(120.0f * static_cast<float>(k));
    const glm::vec3 position(kRingRadius * std::sin(angle), kSignHeight,
                             kRingRadius * std::cos(angle));
    engine::Object* sign = world().Copy(seed, position, object()->Rotation());
    sign->SetParent(object(), true);
    sign->LookAt(object()->Position());
    // Its face toward the centre, so that it reads from there.
    sign->Rotate(glm::vec3(0.0f, 180.0f, 0.0f), engine::Space::Self);
  }
}

void LookUpInfoGenerator::OnFrame() {
  // The step is per frame, not per second: 60 frames a second give 2.4 degrees.
  object()->Rotate(glm::vec3(0.0f, kTurnPerFrame, 0.0f), engine::Space::Self);
}
