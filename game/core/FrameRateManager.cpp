/*
 * Sets the target frame rate on every frame: normal while low rates are not allowed, otherwise
 * chosen from the average rotation rate over the last samples.
 */
#include "game/core/FrameRateManager.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/world.h"
#include "game/core/Condition.h"

void FrameRateManager::OnCreate() {
  world().SetTargetFrameRate(GameDefine::FRAME_RATE_NORMAL);
  world().system().KeepScreenAwake(true);
  // Starting with ones keeps the rate normal until stillness is proven: after 119 motionless
  // frames a single 1 is left, the average is 1/120, about 0.0083, and the rate drops.
  acceleration_strage.assign(GameDefine::FRAME_RATE_SAMPLE_COUNT, 1.0f);
}

void FrameRateManager::OnFrame() {
  if (Condition::is_low_frame_allowed) {
    WatchDeviceAcceleration();
  } else {
    world().SetTargetFrameRate(GameDefine::FRAME_RATE_NORMAL);
  }
}

void FrameRateManager::WatchDeviceAcceleration() {
  acceleration_strage.push_back(glm::length(world().input().state().rotation_rate));
  if (static_cast<int>(acceleration_strage.size()) > GameDefine::FRAME_RATE_SAMPLE_COUNT) {
    acceleration_strage.pop_front();
  }
  float sum = 0.0f;
  for (float sample : acceleration_strage) sum += sample;
  world().SetTargetFrameRate(GetFrameRate(sum / static_cast<float>(acceleration_strage.size())));
}

int FrameRateManager::GetFrameRate(float average_acceleration) {
  return std::fabs(average_acceleration) < GameDefine::LOW_MODE_MOTION_VALUE
             ? GameDefine::FRAME_RATE_LOW
             : GameDefine::FRAME_RATE_NORMAL;
}
