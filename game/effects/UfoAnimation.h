#pragma once

#include "engine/behaviour.h"

// The flying saucer rises across the screen, its local height going from -600
// to 600 in 1.2 s, slow at both ends. Plays once, when the saucer is first
// shown.
class UfoAnimation : public engine::Behaviour {
 public:
  void OnSceneStart() override;
};
