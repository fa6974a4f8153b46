/*
 * Adds the same angle every frame, so a full turn takes 9000 frames.
 */
#include "game/explore/EarthManager.h"

void EarthManager::OnFrame() {
  object()->Rotate(glm::vec3(kDegreesPerFrame, 0.0f, 0.0f), engine::Space::Self);
}
