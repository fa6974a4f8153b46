#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"

// The number of a selectable window, in front of the number painted on the
// wall: shows its window's view number and shimmers, so that the player sees
// which windows can be chosen.
class ShimmeringNumber : public engine::Behaviour {
 public:
  glm::vec3 colour{1.0f, 0.85f, 0.35f};

  void OnSceneStart() override;
  void OnFrame() override;
};
