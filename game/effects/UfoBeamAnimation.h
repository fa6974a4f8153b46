#pragma once

#include "engine/behaviour.h"

// The saucer's beam widens from nothing to twice its width in 3 s, slow at
// both ends. Plays once, when the beam is first shown.
class UfoBeamAnimation : public engine::Behaviour {
 public:
  void OnSceneStart() override;
};
