#pragma once

#include "engine/behaviour.h"

// Lets its object ride on the water at its target's place, bobbing 0.3 units
// above and below its own starting height.
class WaveMotion : public engine::Behaviour {
 public:
  static constexpr float kAmplitude = 0.3f;

  // The object it rides beside (set in the scene).
  engine::Object* target = nullptr;
  float init_height = 0.0f;

  void OnSceneStart() override;
  void OnFrame() override;
};
