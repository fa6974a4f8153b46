#pragma once

#include <string>

#include "app/autoplay/tactic.h"

namespace autoplay {

// In a look into the ruin: looks around while sinking to the water, dives
// and surfaces once or twice by jumping, then ends the look as the plan says:
// by looking up at the flame, or by looking around until the time is up.
class LookTactic : public Tactic {
 public:
  // Seconds of looking around above and under the water.
  static constexpr double kLookAround = 3.0;
  static constexpr double kUnderWater = 1.5;
  // The rest time at which the player stops everything else to look up.
  static constexpr int kHurryAt = 6;

  void Begin(Context& context) override;
  void Act(Context& context) override;
  double LongestWait(Context& context) const override;
  std::string Waiting() const override;

 private:
  enum class Phase { kSinking, kLooking, kDiving, kUnder, kSurfacing, kEnding };

  void Enter(Phase phase, Context& context);
  // Turns the head slowly round, pitched a little down.
  void LookAround(Context& context, float pitch);
  // Reads the player's height: true while it has not changed for a while.
  bool Settled(float height);
  // The seconds shown on the time board, or -1 when it shows none.
  int RestTime(Context& context) const;

  Phase phase_ = Phase::kSinking;
  double phase_since_ = 0.0;
  double begun_ = 0.0;
  float start_yaw_ = 0.0f;
  int dives_left_ = 1;
  float last_height_ = 0.0f;
  int still_frames_ = 0;
  double jumped_at_ = -1.0;
  int longest_board_ = 0;
};

}  // namespace autoplay
