#pragma once

#include <cstdint>
#include <vector>

#include "engine/behaviour.h"

// Dives the player under the water and brings it back up when the phone's
// accelerometer sees a jump: the short fall makes the mean of the last three
// readings drop below the limit of the chosen jump sensitivity. The height
// approaches its resting value exponentially and snaps to it at the end.
class SubmarineEngine : public engine::Behaviour {
 public:
  enum class State : std::int32_t { FLOATED = 0, DIVED = 1, FLOATING = 2, DIVING = 3 };

  static constexpr int kSampleCount = 3;

  State state = State::FLOATING;
  // Magnitudes of the last accelerometer readings in g, oldest first.
  std::vector<float> acceleration_strage;

  void OnFrame() override;

  bool IsJumped() const;
  float GetFloatingLimit() const;
  // Moves one frame's step towards `height`; true once it is there.
  bool IsReachedDestinationHeight(float height);

  static const char* StateName(State state);

 private:
  engine::Sequence WaitForSplash();
  void SetState(State next);
  void TakeSample();
};
