#pragma once

#include "engine/behaviour.h"

// Turns its object slowly about its own x axis, by a fixed step each frame.
class EarthManager : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerFrame = 0.04f;

  void OnFrame() override;
};
