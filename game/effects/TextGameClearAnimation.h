#pragma once

#include "engine/behaviour.h"

// The success title grows in from nothing to its full size in 1.4 s, slow at
// both ends. Plays once, when the title is first shown.
class TextGameClearAnimation : public engine::Behaviour {
 public:
  void OnSceneStart() override;
};
