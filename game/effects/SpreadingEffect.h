#pragma once

#include "engine/behaviour.h"

// Pops its object in: every time the object is enabled it grows from nothing
// to 1.01 times its size in 0.15 s, fast at first.
class SpreadingEffect : public engine::Behaviour {
 public:
  void OnEnable() override;
};
