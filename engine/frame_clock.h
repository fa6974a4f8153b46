#pragma once

namespace engine {

// The time of the frame that runs: its number (the first frame is frame 0),
// the game time at its start and the time since the frame before.
struct FrameClock {
  long long frame = -1;
  double time = 0.0;
  float delta = 0.0f;
};

}  // namespace engine
