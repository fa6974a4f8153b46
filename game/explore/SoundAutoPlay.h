#pragma once

#include <cstdint>

#include "engine/behaviour.h"

// Starts one sound source of its object when its scene starts, for sounds
// that run from the beginning of the scene (such as a loop whose volume
// another behaviour turns up and down).
class SoundAutoPlay : public engine::Behaviour {
 public:
  // The source's index among the object's sound sources (set in the scene).
  std::int32_t source_index = 0;

  void OnSceneStart() override;
};
