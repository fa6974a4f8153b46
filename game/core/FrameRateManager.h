#pragma once

#include <deque>

#include "engine/behaviour.h"

// Lowers the frame rate to 10 while the phone lies still, when the game
// allows it, and keeps the screen awake.
class FrameRateManager : public engine::Behaviour {
 public:
  std::deque<float> acceleration_strage;

  void OnCreate() override;
  void OnFrame() override;
  void WatchDeviceAcceleration();
  static int GetFrameRate(float average_acceleration);
};
