#pragma once

#include <string>

#include "engine/behaviour.h"

// Places two signs that tell the player where to look, on a ring around the
// room centre, and turns the ring slowly. The extra-look phase has its own
// sign.
class LookUpInfoGenerator : public engine::Behaviour {
 public:
  static constexpr float kRingRadius = 8.0f;
  static constexpr float kSignHeight = -2.0f;
  static constexpr float kTurnPerFrame = 0.04f;  // degrees, every frame

  // Template paths.
  std::string look_up_info;
  std::string look_up_info_addtional;

  void OnSceneStart() override;
  void OnFrame() override;
};
