#pragma once

#include "engine/behaviour.h"

// Keeps its object (a bubble effect) on the ruin's floor straight under the
// player.
class BubbleManager : public engine::Behaviour {
 public:
  engine::Object* player = nullptr;

  void OnSceneStart() override;
  void OnFrame() override;
};
